#!/usr/bin/env bash
# The manual pages as man shows them: no warning from man or groff (the check lintian makes), and each
# program's pages in both languages kept in step with its --help: every option the help names is described
# in the pages' options, every option the pages describe is one the help names, and the exit statuses the
# help lists are those the pages list. A new program or check is one more line at the end.
# Usage: manpages.sh MAN_DIR ZORVEK_CLI MARKVIEW ZORVEK
set -euo pipefail
dir=$1 cli=$2 viewer=$3 desktop=$4
fail() { echo "manpages: $*" >&2; exit 1; }
pages=("$dir"/*.1 "$dir"/es/*.1)
[ ${#pages[@]} -eq 6 ] || fail "expected three pages in each language, found ${#pages[@]}"
for page in "${pages[@]}"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

rendered() { LC_ALL=C.UTF-8 MANWIDTH=200 man -l -Tutf8 "$1" 2>/dev/null | sed 's/.\x08//g'; }
# The lines of a rendered page's section (its heading in either language) up to the next heading.
section() { # TEXT HEADING_EN HEADING_ES
    awk -v en="$2" -v es="$3" '/^[^ ]/ { inside = ($0 == en || $0 == es); next } inside' <<<"$1"
}
# The pages of PAGE_NAME in both languages.
pages_of() { echo "$dir/$1.1" "$dir/es/$1.1"; }

# Every option of PROGRAM --help is described in the options of its pages, and the other way round.
options_in_step() { # PROGRAM PAGE_NAME
    local help_options text page_options option page
    help_options=$("$1" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$help_options" ] || fail "$1 --help lists no option"
    for page in $(pages_of "$2"); do
        text=$(rendered "$page")
        for option in $help_options; do
            grep -q -e "^ *$option\b" <<<"$text" || fail "$page does not describe $option"
        done
        page_options=$(section "$text" OPTIONS OPCIONES | grep -o -e '^       --[a-z][a-z-]*' | tr -d ' ' | sort -u)
        for option in $page_options; do
            grep -qx -- "$option" <<<"$help_options" || fail "$page describes $option, which $1 --help does not name"
        done
    done
}

# The exit statuses PROGRAM --help lists ("  0  ..." after its heading) are those its pages list.
exit_statuses_in_step() { # PROGRAM PAGE_NAME
    local help_statuses page_statuses page
    help_statuses=$("$1" --help | awk '/^Exit status:/ { inside = 1; next } /^[^ ]/ { inside = 0 } inside' |
                    grep -o -e '^  [0-9]\+' | tr -d ' ' | sort -u | tr '\n' ' ')
    [ -n "$help_statuses" ] || fail "$1 --help lists no exit status"
    for page in $(pages_of "$2"); do
        page_statuses=$(section "$(rendered "$page")" "EXIT STATUS" "ESTADO DE SALIDA" |
                        grep -o -e '^       [0-9]\+' | tr -d ' ' | sort -u | tr '\n' ' ')
        [ "$page_statuses" = "$help_statuses" ] || fail "$page lists exit statuses '$page_statuses', $1 --help '$help_statuses'"
    done
}

options_in_step "$cli" zorvek-cli
options_in_step "$viewer" markview
options_in_step "$desktop" zorvek
exit_statuses_in_step "$cli" zorvek-cli
echo "manpages: passed"

#!/usr/bin/env bash
# Checks an installed ZORVEK tree as a user meets it: its files in place, zorvek-cli solving a case and
# writing the printed pages as PDF, markview writing a report as PDF, and the desktop program starting
# from the tree under Xvfb, finding its data folder and keeping its temporary files in the per-user
# cache. Usage: check_tree.sh PREFIX [APP_ID] [--no-marker]
#   --no-marker: leave PREFIX/share/zorvek untouched (a system install) and expect English.
set -euo pipefail
prefix=$1
app_id=${2:-org.example.zorvek}
marker=yes
[ "${3:-}" = "--no-marker" ] && marker=no
bin=$prefix/bin
data=$prefix/share/zorvek
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; [ "$marker" = yes ] && rm -f "$data/esp.txt"' EXIT
fail() {
    echo "check_tree: $*" >&2
    [ -s "$scratch/gui.log" ] && sed 's/^/  gui: /' "$scratch/gui.log" >&2
    exit 1
}

# Files, where the run-time lookup and the desktop look for them.
for f in bin/zorvek bin/zorvek-cli bin/markview; do [ -x "$prefix/$f" ] || fail "missing $f"; done
for f in share/zorvek/Manual_ZORVEK_ES.pdf share/zorvek/Manual_ZORVEK_EN.pdf \
         share/applications/$app_id.desktop share/mime/packages/$app_id.xml \
         share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg \
         share/man/man1/zorvek.1.gz share/man/man1/zorvek-cli.1.gz share/man/man1/markview.1.gz \
         share/man/es/man1/zorvek.1.gz share/doc/zorvek/copyright share/doc/zorvek/changelog.gz \
         share/zorvek/thermo/zorvek_thermo.txt share/zorvek/thermo/ARTISTIC-LICENSE-2.0.txt \
         share/zorvek/thermo/MIT-LICENSE-thermo.txt; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "missing ${size}px icon"
done
if compgen -G "$bin/*.pdf" >/dev/null; then fail "manuals in bin/"; fi

export XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$scratch"

# The command-line solver, without a display.
env -u DISPLAY -u QT_QPA_PLATFORM "$bin/zorvek-cli" --json >cli.json || fail "zorvek-cli --json failed"
grep -q '"ok": true' cli.json || fail "zorvek-cli --json did not solve the start-up case"
env -u DISPLAY -u QT_QPA_PLATFORM "$bin/zorvek-cli" --pdf case.pdf >/dev/null || fail "zorvek-cli --pdf failed"
[ "$(head -c 5 case.pdf)" = "%PDF-" ] || fail "zorvek-cli --pdf wrote no PDF"
[ "$(pdfinfo case.pdf | awk '/^Pages:/ {print $2}')" = 2 ] || fail "zorvek-cli --pdf: not two pages"

# The equilibrium from components, with the library of the installed tree.
env -u DISPLAY -u QT_QPA_PLATFORM "$bin/zorvek-cli" --system ethanol/water --txy --json >vle.json ||
    fail "zorvek-cli --system failed"
grep -q '"kind": "minimum-boiling"' vle.json || fail "zorvek-cli --system found no azeotrope"

# The viewer writes a worked solution as PDF, without a display either.
mkdir report
"$bin/zorvek-cli" --report report >/dev/null || fail "zorvek-cli --report failed"
env -u DISPLAY -u QT_QPA_PLATFORM "$bin/markview" report/restemp*.rex --pdf report.pdf 2>/dev/null ||
    fail "markview --pdf failed"
[ "$(head -c 5 report.pdf)" = "%PDF-" ] || fail "markview --pdf wrote no PDF"

# The desktop program: the main window appears (its title names the language the marker file chose)
# with its icon; Help > User's Manual hands the manual of that language to the desktop's opener (a
# stand-in xdg-open that notes what it is given); File > Exit closes the program normally, which
# writes the settings and cleans the temporary folder.
if [ "$marker" = yes ]; then
    touch "$data/esp.txt"
    title="Diseño de columnas"; file_menu=alt+a; exit_key=s; help_menu=alt+u; lang=ESP; suffix=ES
else
    title="Design of distillation"; file_menu=alt+f; exit_key=e; help_menu=alt+h; lang=ENG; suffix=EN
fi
mkdir opener
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$scratch/opened" >opener/xdg-open
chmod +x opener/xdg-open
cat >gui.sh <<GUI
set -u
"$bin/zorvek" "\$@" & pid=\$!
win=\$(timeout 30 xdotool search --sync --name "^KestrovaSoftware - $title" | head -1)
[ -n "\$win" ] || { kill \$pid; exit 3; }
xprop -id "\$win" -len 100000000 _NET_WM_ICON | grep -q "Icon (256 x 256)" || { kill \$pid; exit 5; }
# Each menu command is retried: the window takes its keys once it is mapped and focused.
menu() { # menu keys, entry key, then a condition that says the command was done
    for try in 1 2 3 4 5 6 7 8 9 10; do
        sleep 0.5
        xdotool windowfocus --sync "\$win" 2>/dev/null
        xdotool key --window "\$win" "\$1" && sleep 0.3 && xdotool key "\$2"
        for i in 1 2 3 4 5 6 7 8 9 10; do eval "\$3" && return 0; sleep 0.1; done
    done
    return 1
}
menu $help_menu m '[ -s "$scratch/opened" ]' || { kill \$pid; exit 6; }
menu $file_menu $exit_key '! kill -0 \$pid 2>/dev/null' || { kill \$pid; exit 4; }
wait \$pid
GUI
# A virtual display of our own: Xvfb picks a free display number itself (-displayfd), so runs beside
# other virtual displays on the machine never share one.
run_gui() {
    rm -f display
    Xvfb -displayfd 5 -screen 0 1400x1000x24 -nolisten tcp 5>display 2>xvfb.log &
    local xvfb=$! status=0
    for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
    [ -s display ] || { kill $xvfb; fail "Xvfb did not start: $(cat xvfb.log)"; }
    DISPLAY=:$(cat display) PATH="$scratch/opener:$PATH" env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
        -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u DBUS_SESSION_BUS_ADDRESS bash gui.sh "$@" 2>gui.log ||
        status=$?
    kill $xvfb; wait $xvfb 2>/dev/null || true
    return $status
}
# Keys sent by xdotool can be lost while a busy machine maps the window: a failed run is tried once
# more (a real fault fails both), with what the first one printed kept for the record.
gui_twice() {
    local status=0
    run_gui "$@" || status=$?
    if [ $status -ne 0 ]; then
        echo "check_tree: the desktop program's run ended with status $status; trying once more" >&2
        sed 's/^/  gui: /' gui.log >&2 || true
        rm -f "$scratch/opened"
        status=0
        run_gui "$@" || status=$?
    fi
    return $status
}
status=0; gui_twice || status=$?
case $status in
    0) ;;
    3) fail "the main window did not appear (expected the $lang title)" ;;
    4) fail "File > Exit did not close the program" ;;
    5) fail "the main window has no icon" ;;
    6) fail "Help > User's Manual handed nothing to the desktop's opener" ;;
    *) fail "the desktop program ended with status $status" ;;
esac
[ "$(cat opened)" = "file://$data/Manual_ZORVEK_$suffix.pdf" ] || fail "Help opened $(cat opened)"
conf=$XDG_CONFIG_HOME/ZORVEK/ZORVEK.conf
grep -q "^LANG=$lang" "$conf" || fail "settings not written at exit"
[ -d "$XDG_CACHE_HOME/ZORVEK/temp" ] || fail "no temporary folder in the per-user cache"
[ ! -e "$bin/temp" ] || fail "the installed program wrote into bin/temp"

# Opening a case given on the command line: "zorvek FILE.mct" opens it as File > Open does, which
# remembers its folder (PATH_FILE) in the settings at exit.
mkdir cases
"$bin/zorvek-cli" --xd 0.9 --save cases/column.mct >/dev/null || fail "zorvek-cli --save failed"
rm -rf "$XDG_CONFIG_HOME"
gui_twice "$scratch/cases/column.mct" || fail "zorvek cases/column.mct: status $?"
grep -q "^PATH_FILE=$scratch/cases\$" "$conf" || fail "zorvek FILE.mct did not open the case"
echo "check_tree: $prefix passed"

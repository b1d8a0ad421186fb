#!/usr/bin/env bash
# The browser edition's tests: builds the site (scripts/web.sh), then node's test runner on the module's
# replies against the native zorvek-cli, byte for byte, and on the page in Debian's chromium (driven by
# puppeteer-core on 127.0.0.1). Prints how long each part took. Where emscripten cannot be installed it
# says so and tests nothing (exit 0).
# Usage: scripts/web-test.sh [NATIVE_BUILD_DIR]   (default build; it holds app/zorvek-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
if [ ! -x "$native/app/zorvek-cli" ]; then
    echo "scripts/web-test.sh: $native/app/zorvek-cli is needed (build the native program first)" >&2
    exit 2
fi
start=$SECONDS
# Without emscripten there is no module to test: said plainly, and the rest of test.sh goes on. Anything
# else missing (chromium, npm's packages) is a failure.
if ! scripts/deps.sh --web || ! command -v emcc >/dev/null; then
    echo "web: SKIPPED: emscripten (Debian's package) could not be installed, so the browser edition was neither built nor tested" >&2
    exit 0
fi
scripts/deps.sh --web-tests
scripts/web.sh --build-only
built=$SECONDS
export ZORVEK_CLI=$PWD/$native/app/zorvek-cli ZORVEK_SITE=$PWD/build-web/site
export ZORVEK_EXERCISE_REPLIES=$PWD/$native/tests/web/exercise_replies
node --test web/tests/*.test.mjs
tested=$SECONDS
node --test web/tests/browser/*.test.mjs
echo "web: dependencies and build $((built - start)) s, module tests $((tested - built)) s, browser tests $((SECONDS - tested)) s"

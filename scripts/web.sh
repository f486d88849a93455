#!/usr/bin/env bash
# Builds the program for the browser into build-web/site/ (index.html; jfet.js, the loader and the program;
# jfet.wasm, the module a served page fetches; jfet-wasm.js, the module for a page opened from disk;
# favicon.ico) and prints that folder as its last line. The site is a release build, without the tests'
# assertions: the one that ships.
#   scripts/web.sh          the site
#   scripts/web.sh --test   the site, then the unit and component tests under node (built with their
#                           assertions in build-web/tests/) and the site itself end to end in headless Chromium
#                           through the cases of tests/conformance/cases.txt, held to the headless render of
#                           the native snapshot tool, and the checks only a page and a site have
# The native snapshot tool is JFET_NATIVE_SNAPSHOT when set (scripts/test.sh sets it to its build's), else one
# built for this script alone. JFET_JOBS sets the build's and the tests' jobs (6 by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
testing=false
[ "${1:-}" = "--test" ] && testing=true

# What is missing is installed: the compiler, GoogleTest's sources, and for the tests node, npm and a browser.
# A node or npm already on PATH (from wherever) is used as it is.
source "$root/scripts/packages.sh"
JFET_PACKAGES=(cmake make emscripten googletest)
if $testing; then
    JFET_PACKAGES+=(g++ chromium)
    command -v node >/dev/null || JFET_PACKAGES+=(nodejs)
    command -v npm >/dev/null || JFET_PACKAGES+=(npm)
else
    command -v node >/dev/null || JFET_PACKAGES+=(nodejs)
fi
jfet_install_packages

# Debian's emscripten finds its JavaScript modules there; its library cache may need a writable place.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
build="$root/build-web"
cache="$(em-config CACHE 2>/dev/null || true)"
if [ -n "$cache" ] && [ ! -w "$cache" ]; then
    export EM_CACHE="$build/emscripten-cache"
fi

# Node 18 and later would fetch() the tests' .wasm by its path; the tests read it from disk without that.
node="$(command -v node)"
emulator="$node"
"$node" --no-experimental-fetch -e '' 2>/dev/null && emulator="$node;--no-experimental-fetch"
jobs="${JFET_JOBS:-6}"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DJFET_BUILD_BENCHMARKS=OFF \
    -DJFET_BUILD_TESTS=OFF -DJFET_ASSERTIONS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target jfet_web
site="$build/site"
gzipped() { echo "$1 $(gzip -9c "$site/$1" | wc -c)"; }
echo "Site: $(ls "$site" | tr '\n' ' '); gzipped bytes: $(gzipped index.html), $(gzipped jfet.js), $(gzipped jfet.wasm)"

if $testing; then
    # Both kinds of test run, whatever the first gives; the script fails if either failed.
    failed=0
    # The unit and component tests keep their assertions, in a build of their own.
    tests="$build/tests"
    emcmake cmake -S "$root" -B "$tests" -DCMAKE_BUILD_TYPE=Release -DJFET_BUILD_BENCHMARKS=OFF \
        -DJFET_BUILD_TESTS=ON -DJFET_ASSERTIONS=ON "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" >/dev/null
    cmake --build "$tests" -j "$jobs"
    ctest --test-dir "$tests" --output-on-failure -j "$jobs" || failed=1
    # The reference renders come from the native snapshot tool.
    source "$root/scripts/native-snapshot.sh"
    snapshot="$(jfet_native_snapshot "$build/native" "$jobs")"
    harness="$build/end-to-end"
    mkdir -p "$harness"
    cp "$root"/tests/web/package.json "$root"/tests/web/package-lock.json "$root"/tests/web/*.js "$harness/"
    (cd "$harness" && npm ci --no-audit --no-fund --loglevel=error)
    # The table of cases every host's window is held to reads; the page is held to it, and to the checks only
    # a page has.
    cases="$root/tests/conformance/cases.txt"
    node "$harness/case_table_test.js" "$cases" > "$build/case-table-test.log" || {
        cat "$build/case-table-test.log"
        failed=1
    }
    node "$harness/conformance.js" "$cases" "$site" "$snapshot" "$build/end-to-end-failures" || failed=1
    if [ "$failed" -ne 0 ]; then
        echo "Some tests failed"
        echo "$site"
        exit 1
    fi
fi
echo "$site"

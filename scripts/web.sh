#!/usr/bin/env bash
# Builds the program for the browser into build-web/site/ (index.html and jfet.js, which carries the
# WebAssembly module) and prints that folder as its last line.
#   scripts/web.sh          the site
#   scripts/web.sh --test   the site, then the unit and component tests under node and the page end to end
#                           in headless Chromium through the cases of tests/conformance/cases.txt, held to the
#                           headless render of the native snapshot tool
# The native snapshot tool is JFET_NATIVE_SNAPSHOT when set (scripts/test.sh sets it to its build's), else one
# built for this script alone.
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
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DJFET_BUILD_BENCHMARKS=OFF \
    -DJFET_BUILD_TESTS="$($testing && echo ON || echo OFF)" "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" >/dev/null
if $testing; then
    cmake --build "$build" -j 6
else
    cmake --build "$build" -j 6 --target jfet_web
fi
site="$build/site"
echo "Site: $(ls "$site" | tr '\n' ' '); jfet.js gzipped: $(gzip -9c "$site/jfet.js" | wc -c) bytes"

if $testing; then
    # Both kinds of test run, whatever the first gives; the script fails if either failed.
    failed=0
    ctest --test-dir "$build" --output-on-failure -j 6 || failed=1
    # The reference renders come from the native snapshot tool.
    source "$root/scripts/native-snapshot.sh"
    snapshot="$(jfet_native_snapshot "$build/native" 6)"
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

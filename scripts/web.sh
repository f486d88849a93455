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
#   scripts/web.sh --build-tests   everything --test runs, built (the end-to-end harness installed), not run
# The native snapshot tool is JFET_NATIVE_SNAPSHOT when set (scripts/test.sh sets it to its build's), else one
# built for this script alone. JFET_JOBS sets the build's and the tests' jobs (the cores, 6 at most, by
# default); the end-to-end checks run in as many browsers side by side unless JFET_BROWSERS says otherwise.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
testing=false running=false
case "${1:-}" in
--test) testing=true running=true ;;
--build-tests) testing=true ;;
esac

# What is missing is installed: the compiler, GoogleTest's sources, and for the tests node, npm and a browser.
source "$root/scripts/packages.sh"
read -r -a JFET_PACKAGES <<< "$(jfet_web_packages "$($testing && echo test)")"
jfet_install_packages

# Debian's emscripten finds its JavaScript modules there; its library cache may need a writable place.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
build="$root/build-web"
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6
cache="$(em-config CACHE 2>/dev/null || true)"
if [ -n "$cache" ] && [ ! -w "$cache" ]; then
    export EM_CACHE="$build/emscripten-cache"
fi

# Node 18 and later would fetch() the tests' .wasm by its path; the tests read it from disk without that.
node="$(command -v node)"
emulator="$node"
"$node" --no-experimental-fetch -e '' 2>/dev/null && emulator="$node;--no-experimental-fetch"
jobs="${JFET_JOBS:-$jobs}"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DJFET_BUILD_BENCHMARKS=OFF \
    -DJFET_BUILD_TESTS=OFF -DJFET_ASSERTIONS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target jfet_web
site="$build/site"
gzipped() { echo "$1 $(gzip -9c "$site/$1" | wc -c)"; }
echo "Site: $(ls "$site" | tr '\n' ' '); gzipped bytes: $(gzipped index.html), $(gzipped jfet.js), $(gzipped jfet.wasm)"

if $testing; then
    # The unit and component tests keep their assertions, in a build of their own.
    tests="$build/tests"
    emcmake cmake -S "$root" -B "$tests" -DCMAKE_BUILD_TYPE=Release -DJFET_BUILD_BENCHMARKS=OFF \
        -DJFET_BUILD_TESTS=ON -DJFET_ASSERTIONS=ON "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" >/dev/null
    cmake --build "$tests" -j "$jobs"
    # The reference renders come from the native snapshot tool.
    source "$root/scripts/native-snapshot.sh"
    snapshot="$(jfet_native_snapshot "$build/native" "$jobs")"
    # The harness's packages are installed again only when their lock changed.
    harness="$build/end-to-end"
    mkdir -p "$harness"
    if ! cmp -s "$root/tests/web/package-lock.json" "$harness/installed-lock.json"; then
        cp "$root"/tests/web/package.json "$root"/tests/web/package-lock.json "$harness/"
        (cd "$harness" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$root/tests/web/package-lock.json" "$harness/installed-lock.json"
    fi
    cp "$root"/tests/web/*.js "$harness/"
fi
if $running; then
    # Both kinds of test run, whatever the first gives; the script fails if either failed. The unit and
    # component tests run beside the page's end-to-end checks, then those checks that time the ticks run
    # alone.
    failed=0
    ctest --test-dir "$tests" --output-on-failure -j "$jobs" > "$build/unit-tests.log" 2>&1 &
    unit_tests=$!
    # The table of cases every host's window is held to reads; the page is held to it, and to the checks only
    # a page has.
    cases="$root/tests/conformance/cases.txt"
    node "$harness/case_table_test.js" "$cases" > "$build/case-table-test.log" || {
        cat "$build/case-table-test.log"
        failed=1
    }
    end_to_end() { # WHICH (untimed or timed)
        JFET_CHECKS="$1" JFET_BROWSERS="${JFET_BROWSERS:-$jobs}" \
            node "$harness/conformance.js" "$cases" "$site" "$snapshot" "$build/end-to-end-failures"
    }
    end_to_end untimed || failed=1
    wait "$unit_tests" || failed=1
    cat "$build/unit-tests.log"
    end_to_end timed || failed=1
    if [ "$failed" -ne 0 ]; then
        echo "Some tests failed"
        echo "$site"
        exit 1
    fi
fi
echo "$site"

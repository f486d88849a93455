#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             a normal build, in build-test/, then every other host's build and tests:
#                               the browser's (scripts/web.sh --test) and Windows' under Wine
#                               (scripts/windows.sh --test)
#   scripts/test.sh --sanitize  the native tests with AddressSanitizer and UndefinedBehaviorSanitizer, in
#                               build-sanitize/
# The other hosts' builds compile while the native tests run, and their tests run side by side; what each
# printed follows once it is done, in build-test/other-hosts/ too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
# Every host's packages at once, before the hosts' builds start side by side.
if [ "${1:-}" != "--sanitize" ]; then
    read -r -a web_packages <<< "$(jfet_web_packages test)"
    JFET_PACKAGES+=("${web_packages[@]}" "${JFET_WINDOWS_PACKAGES[@]}")
fi
jfet_install_packages

# The tests' build is optimised as the program ships, assertions kept, without debug information: that takes
# about a third of the compiling. The sanitizers' reports want it, to name the lines. The sanitized build
# compiles each test file alone, not in batches, so a file that lacks an include of its own fails there.
build="$root/build-test"
options=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build-sanitize"
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DJFET_SANITIZE=ON -DJFET_TESTS_IN_BATCHES=OFF)
fi
cmake -S "$root" -B "$build" "${options[@]}"
cmake --build "$build" -j "$(nproc)"
times="native build ${SECONDS} s"
# Tests of the Qt host use Qt's offscreen platform; nothing needs a display.
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    exit 0
fi

# The other hosts' end-to-end tests take this build's snapshot tool rather than build one each.
export JFET_NATIVE_SNAPSHOT="$build/tools/snapshot/jfet_snapshot"
logs="$build/other-hosts"
mkdir -p "$logs"
failed=()
# Runs a script of the other hosts in the background, its output to logs/NAME.log: sets `started`.
start() { # NAME COMMAND...
    local name="$1"
    shift
    (
        status=0
        "$@" > "$logs/$name.log" 2>&1 < /dev/null || status=$?
        echo "$SECONDS" > "$logs/$name.end"
        exit "$status"
    ) &
    started=$!
}
# Waits for a script started so, prints what it printed, and notes NAME when it failed.
finish() { # NAME PID
    local status=0
    wait "$2" || status=$?
    echo "==== $1 ===="
    cat "$logs/$1.log"
    [ "$status" -eq 0 ] || failed+=("$1")
    times+=", $1 done at $(cat "$logs/$1.end") s"
    return "$status"
}

# The other hosts' builds at a lower priority than the native tests, whose window cases count real time.
start web-build nice -n 10 bash "$root/scripts/web.sh" --build-tests
web_build=$started
start windows-build nice -n 10 bash "$root/scripts/windows.sh" --build-tests
windows_build=$started
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || failed+=(native)
times+=", native tests done at ${SECONDS} s"

web_built=0 windows_built=0
finish web-build "$web_build" || web_built=$?
finish windows-build "$windows_build" || windows_built=$?
# Each host's window cases run on displays of their own, so the two hosts' tests run side by side.
[ "$web_built" -ne 0 ] || { start web bash "$root/scripts/web.sh" --test; web_tests=$started; }
[ "$windows_built" -ne 0 ] || { start windows bash "$root/scripts/windows.sh" --test; windows_tests=$started; }
[ "$web_built" -ne 0 ] || finish web "$web_tests" || true
[ "$windows_built" -ne 0 ] || finish windows "$windows_tests" || true

echo "Times: $times (since the start)"
if [ "${#failed[@]}" -ne 0 ]; then
    echo "Failed: ${failed[*]}"
    exit 1
fi
echo "Every test passed: native, browser and Windows"

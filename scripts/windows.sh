#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows program with mingw-w64 into build-windows/ and prints the
# executable's path as its last line: the program as it ships (scripts/windows-release.sh), built with the
# tests, which test that very file and its objects.
#   scripts/windows.sh          the program (and the tests, built but not run)
#   scripts/windows.sh --test   also runs the tests under Wine: the unit and component tests, and the program
#                               in a real window on a virtual X display, compared with headless renders
#   scripts/windows.sh --build-tests   the program and the tests, and the tests' Wine prefix made, not run
# The native snapshot tool is JFET_NATIVE_SNAPSHOT when set (scripts/test.sh sets it to its build's), else one
# built for this script alone.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
JFET_PACKAGES=("${JFET_WINDOWS_PACKAGES[@]}")
jfet_install_packages

build="$root/build-windows"
jobs="$(nproc)"
[ "$jobs" -gt 6 ] && jobs=6

# The end-to-end test compares the window with renders of the headless snapshot tool, built natively.
source "$root/scripts/native-snapshot.sh"
snapshot="$(jfet_native_snapshot "$build/native" "$jobs")"

# One build: the program as it ships (scripts/windows-release.sh), and beside it the tests, which so test
# the very objects that ship (no assertions; the native builds keep them) and the shipped file itself.
source "$root/scripts/windows-release.sh"
program="$build/hosts/win32/jfet.exe"
jfet_windows_configure "$root" "$build" -DJFET_NATIVE_SNAPSHOT="$snapshot" -DJFET_WINDOWS_PROGRAM="$program"
# Wine quiet, nothing read from a terminal. The tests' prefix is made while the build compiles: Wine's first
# start spends its time waiting more than computing.
export CI=true WINEDEBUG=-all
prefix_made=""
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--build-tests" ]; then
    "$build/run-under-wine.sh" --init-only < /dev/null &
    prefix_made=$!
fi
cmake --build "$build" -j "$jobs"
[ -z "$prefix_made" ] || wait "$prefix_made"

if [ "${1:-}" = "--test" ]; then
    ctest --test-dir "$build" --output-on-failure -j "$jobs" < /dev/null
fi
echo "$program"

#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows program with mingw-w64 into build-windows/ and prints the
# executable's path as its last line: the program as it ships, a release build of its own in
# build-windows/release/ (scripts/windows-release.sh), which the tests of the program test too.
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

source "$root/scripts/windows-release.sh"
program="$(jfet_windows_release "$root" "$build/release" "$jobs")"

# The tests and the test builds of the program: optimised, assertions kept as in every build with tests,
# without debug information (the shipped file is stripped anyway, and the information makes the compiling
# about a third slower and the build folder gigabytes larger).
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DJFET_NATIVE_SNAPSHOT="$snapshot" \
    -DJFET_WINDOWS_PROGRAM="$program" > /dev/null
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

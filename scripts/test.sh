#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh             a normal build, in build-test/, then every other host's build and tests:
#                               the browser's (scripts/web.sh --test) and Windows' under Wine
#                               (scripts/windows.sh --test)
#   scripts/test.sh --sanitize  the native tests with AddressSanitizer and UndefinedBehaviorSanitizer, in
#                               build-sanitize/
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
jfet_install_packages

build="$root/build-test"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build-sanitize"
    options+=(-DJFET_SANITIZE=ON)
fi
cmake -S "$root" -B "$build" "${options[@]}"
cmake --build "$build" -j "$(nproc)"
# Tests of the Qt host use Qt's offscreen platform; nothing needs a display.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
[ "${1:-}" = "--sanitize" ] && exit 0

# The other hosts' end-to-end tests take this build's snapshot tool rather than build one each.
export JFET_NATIVE_SNAPSHOT="$build/tools/snapshot/jfet_snapshot"
bash "$root/scripts/web.sh" --test
bash "$root/scripts/windows.sh" --test

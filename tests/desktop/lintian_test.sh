#!/usr/bin/env bash
# Makes the Debian package from the build and runs Debian's package checker on it: no error and no warning.
#   lintian_test.sh BUILD_DIR VERSION
set -uo pipefail
build="$1"
version="$2"
for tool in cpack dpkg lintian; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "FAILED: cpack"; exit 1; }
package="$work/jfet_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || { echo "FAILED: no package $(basename "$package")"; exit 1; }

# Notes (I:) that remain, each for its reason; none is an error or a warning:
#   hardening-no-bindnow, hardening-no-fortify-functions: the build takes the compiler flags of its build
#     type; a Debian build of the package adds dpkg-buildflags' hardening flags.
#   binary-has-unneeded-section: CPack strips the symbols, not the compiler's .comment note.
lintian --tag-display-limit 0 --display-info "$package" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
    echo "FAILED: lintian finds errors or warnings in the package"
    exit 1
fi
echo "PASSED: lintian finds no error and no warning in the package"

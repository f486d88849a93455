#!/usr/bin/env bash
# Makes the Debian package from the build into an empty folder and checks it: its name and version, its file
# list, the shared libraries' packages among its dependencies, and a program that needs no library the
# package does not name.
#   package_test.sh BUILD_DIR EXPECTED_LIST VERSION
set -euo pipefail
build="$1"
expected="$2"
version="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/tree_checks.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps objdump; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed"
        exit 77
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
package="$work/jfet_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no package $(basename "$package"): $(ls "$work")"

[ "$(dpkg-deb -f "$package" Package)" = "jfet" ] || fail "the package is not named jfet"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package's version is not $version"
check_file_list "$expected" <(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)

depends="$(dpkg-deb -f "$package" Depends)"
echo "Depends: $depends"
depended="$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Fxq "$library" <<<"$depended" || fail "the dependencies lack $library"
done

dpkg-deb -x "$package" "$work/tree"
check_tree "$work/tree/usr"
needed="$(objdump -p "$work/tree/usr/bin/jfet" | awk '$1 == "NEEDED" { print $2 }')"
if grep -q '^libz\.' <<<"$needed"; then
    fail "the program links zlib, which only the icon tool needs"
fi
echo "PASSED: the package"

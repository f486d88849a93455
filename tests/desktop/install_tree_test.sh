#!/usr/bin/env bash
# Installs the build into an empty folder under /usr and checks what lands there: exactly the expected files,
# the icons at the sizes their folders name, and one application id across the desktop entry, the icon and
# the metainfo.
#   install_tree_test.sh BUILD_DIR EXPECTED_LIST
set -euo pipefail
build="$1"
expected="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/tree_checks.sh"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
check_file_list "$expected" <(cd "$root" && find . -type f | sed 's|^\./||' | sort)
check_tree "$root/usr"
echo "PASSED: the install tree"

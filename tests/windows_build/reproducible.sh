#!/usr/bin/env bash
# reproducible.sh EXE ROOT: the Windows program built again, from a fresh copy of the sources of ROOT (what
# git tracks and what it does not ignore) in a folder of another name and depth, gives the same bytes as the
# shipped EXE, built from ROOT.
set -euo pipefail
exe="$1" root="$2"
source "$root/scripts/windows-release.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2> /dev/null || echo 0)"
export SOURCE_DATE_EPOCH
# The shipped EXE was built from ROOT; the copy lies in a folder of another name and depth.
copy="$scratch/another/much-longer-folder/jfet"
mkdir -p "$copy"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && tar --null -T - -c) | tar -x -C "$copy"
built="$(jfet_windows_release "$copy" "$copy/build-windows/release" 2)"
cmp "$exe" "$built" || { echo "FAIL: the shipped program differs from a build in another folder"; exit 1; }
echo "two builds in two folders: $(stat -c %s "$exe") identical bytes"

#!/usr/bin/env bash
# reproducible.sh EXE ROOT: the Windows program built again, from fresh copies of the sources of ROOT (what
# git tracks and what it does not ignore) in two other folders of different names and depths, gives the
# same bytes in both, and the same as the shipped EXE.
set -euo pipefail
exe="$1" root="$2"
source "$root/scripts/windows-release.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2> /dev/null || echo 0)"
export SOURCE_DATE_EPOCH
# The two builds run side by side, each printing its program's path into a file.
folders=(a "another/much-longer-folder")
pids=()
for number in 0 1; do
    copy="$scratch/${folders[$number]}/jfet"
    mkdir -p "$copy"
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        (cd "$root" && tar --null -T - -c) | tar -x -C "$copy"
    jfet_windows_release "$copy" "$copy/build-windows/release" 2 > "$scratch/built-$number" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || { echo "FAIL: a build from a copy of the sources failed"; exit 1; }
done
builds=("$(cat "$scratch/built-0")" "$(cat "$scratch/built-1")")
status=0
cmp "${builds[0]}" "${builds[1]}" || { echo "FAIL: two builds in two folders differ"; status=1; }
cmp "$exe" "${builds[0]}" ||
    { echo "FAIL: the shipped program differs from a build in another folder"; status=1; }
[ "$status" = 0 ] && echo "three builds in three folders: $(stat -c %s "$exe") identical bytes"
exit "$status"

#!/usr/bin/env bash
# The X server goes away under the running program: the program ends with its own one line and a status
# that is not 0, not with Qt's words alone.
#   display_lost_test.sh JFET
set -uo pipefail
jfet="$1"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Under the sanitizers: the session bus library that Qt's X11 plugin loads keeps an allocation to the end.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../conformance" && pwd)/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"
x_scratch
x_display_start 800x700x24 "$work" bare || exit 1

x_program_window "$jfet" "$work/stderr" || { echo "FAILED: the window did not open"; cat "$work/stderr"; exit 1; }

kill "$xvfb_pid"
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
    echo "FAILED: the program still runs 10 s after the display went away"
    exit 1
fi
wait "$program"
status=$?
# Qt notes a missing runtime folder on some systems; it is not the program's output.
grep -v '^QStandardPaths: ' "$work/stderr" >"$work/said"
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "FAILED: the program ended with status $status, not an error of its own"
elif ! [ "$(wc -l <"$work/said")" -eq 1 ] || ! grep -qx 'jfet: the connection to the display was lost' "$work/said"; then
    echo "FAILED: the program did not say in one line that the display was lost"
else
    echo "PASSED: the display's loss ends the program with status $status and its one line"
    exit 0
fi
sed 's/^/    stderr: /' "$work/stderr"
exit 1

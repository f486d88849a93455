#!/usr/bin/env bash
# On a 640 x 480 screen, under a window manager that frames windows, the window and its frame lie within the
# screen: the window manager tells the frame's size only after the window is shown, and the program fits the
# window to the screen once it knows it.
#   window_fits_screen_test.sh JFET
set -uo pipefail
jfet="$1"
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# Under the sanitizers: the session bus library that Qt's X11 plugin loads keeps an allocation to the end.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../conformance" && pwd)/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"
x_scratch
x_display_start 640x480x24 "$work" || exit 1

x_program_window "$jfet" "$work/stderr" || { echo "FAILED: the window did not open"; cat "$work/stderr"; exit 1; }

# The frame: the client area's place and size from xwininfo, widened by the frame's extents
# (left, right, top, bottom) that the window manager sets on the window.
frame() {
    local x y width height extents
    x="$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ { print $4 }')"
    y="$(xwininfo -id "$window" | awk '/Absolute upper-left Y:/ { print $4 }')"
    width="$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')"
    height="$(xwininfo -id "$window" | awk '/Height:/ { print $2 }')"
    extents="$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')"
    [ -n "$x" ] && [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

# The window manager and the program may take a while to agree; a frame off the screen that long is a fault.
seen=""
for _ in $(seq 50); do
    seen="$(frame)" && read -r left top right bottom <<<"$seen" &&
        [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 640 ] && [ "$bottom" -le 480 ] && {
        echo "PASSED: the frame lies within the 640 x 480 screen, from ($left, $top) to ($right, $bottom)"
        exit 0
    }
    sleep 0.1
done
echo "FAILED: the frame runs past the 640 x 480 screen: from (left top) to (right bottom) = ${seen:-unknown}"
sed 's/^/    stderr: /' "$work/stderr"
exit 1

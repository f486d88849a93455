#!/usr/bin/env bash
# real_window_test.sh JFET SNAPSHOT
# Starts the program on its own virtual X display, clicks and holds its arrows with the mouse, and compares
# screenshots of the window with the same states rendered headless by the snapshot tool.
set -euo pipefail
jfet="$1"
snapshot="$2"

for tool in Xvfb openbox xdotool import compare convert; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"
x_scratch
x_display_start 1280x1024x24 "$work"

# Under the sanitizers, leaks of the desktop's own libraries are not the program's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
env -u QT_QPA_PLATFORM "$jfet" > "$work/jfet.log" 2>&1 &
jfet_pid=$!
pids+=($jfet_pid)
window="$(timeout 10 xdotool search --sync --name '^JFET$' | head -n1)"
[ -n "$window" ] || { echo "FAIL: no window titled JFET"; exit 1; }
[ "$(xdotool search --name '^JFET$' | wc -l)" -eq 1 ] || { echo "FAIL: more than one window titled JFET"; exit 1; }
sleep 0.5

# The window's panel (497 x 609 at the client's origin) as a PNG.
shoot() { import -window "$window" -crop 497x609+0+0 +repage "$work/$1.png"; }
source "$(dirname "${BASH_SOURCE[0]}")/../support/panel_shots.sh"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
uds_up() { click 280 213; }
uds_down() { click 280 229; }

# 1. At rest, the window is the start state, pixel for pixel.
shoot start
expect start
[ "$(differing start start)" = "0" ] || { echo "FAIL: the window at start differs from the start state"; exit 1; }

# 2. A click at the lower limit changes nothing.
uds_down
shoot at-limit
[ "$(differing at-limit start)" = "0" ] || { echo "FAIL: a click at the limit changed the window"; exit 1; }

# 3. Three clicks on U_DS: readout, layers, marker and needle show 3 V.
uds_up
uds_up
uds_up
sleep 0.3
shoot three-volts
expect three-volts ds+ ds+ ds+
[ "$(differing three-volts three-volts without-channel)" = "0" ] || {
    echo "FAIL: after three clicks the window does not show U_DS = 3 V"
    exit 1
}

# 4. Holding the up arrow repeats: one press goes several volts up.
xdotool mousemove --window "$window" 280 213 mousedown 1
sleep 0.9
xdotool mouseup 1
sleep 0.4
shoot held
reached=""
for volts in 4 5 6 7 8; do
    steps=()
    for _ in $(seq "$volts"); do steps+=(ds+); done
    expect "held-$volts" "${steps[@]}"
    [ "$(differing held "held-$volts" without-channel)" = "0" ] && reached="$volts"
done
[ -n "$reached" ] || { echo "FAIL: after holding the arrow the window shows no U_DS from 4 to 8 V"; exit 1; }
[ "$reached" -ge 5 ] || { echo "FAIL: holding the arrow did not repeat (only one step, to $reached V)"; exit 1; }

# 5. Two clicks on U_GS: the layers spread, the marker and the needle move to the 2 V curve.
click 80 62
click 80 62
sleep 0.3
shoot gate
steps=()
for _ in $(seq "$reached"); do steps+=(ds+); done
expect gate "${steps[@]}" gs+ gs+
[ "$(differing gate gate without-channel)" = "0" ] || {
    echo "FAIL: after two clicks on U_GS the window does not show U_GS = 2 V"
    exit 1
}

# 6. Closing the window ends the program with status 0.
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$jfet_pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$jfet_pid" 2> /dev/null; then
    echo "FAIL: the program did not end when its window was closed"
    exit 1
fi
status=0
wait "$jfet_pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/jfet.log"; exit 1; }
echo "PASS: start state, limit, clicks on both arrows, auto-repeat (to $reached V) and closing in the real window"

#!/usr/bin/env bash
# win32_window_test.sh JFET.EXE SNAPSHOT RUN_UNDER_WINE SEND_DPI_CHANGE.EXE
# Starts the Windows program under Wine on a virtual X display of its own, clicks and holds its arrows with
# real X input, and compares screenshots of the client area with the same states rendered headless by the
# (native) snapshot tool: every pixel outside the channel, and the electrons in the channel where the headless
# host puts them after some number of ticks. Then measures the pace of the electrons at the fastest setting,
# shows the form's white beyond the panel in a large window and the scroll bars of a small one, sizes it to
# 1 x 1, minimises and restores it, closes it while an arrow is held,
# starts it again on a screen of twice the density, and moves it to a screen of single density and back.
set -euo pipefail
exe="$1"
snapshot="$2"
wine_runner="$3"
dpi_tool="$4"

for tool in Xvfb openbox xdotool import compare convert wine; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"
x_scratch
# The screen's density, as Wine reads it when its session starts.
set_dpi() { "$wine_runner" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null; }
cleanup() {
    "$wine_runner" --end-session
    set_dpi 96
    x_scratch_cleanup
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    cp "$work"/*.png "${JFET_TEST_KEEP:-/nonexistent}/" 2> /dev/null || true
    exit 1
}

x_display_start 1600x1400x24 "$work"

# Starts the program at a density: Wine's own processes, the desktop among them, start afresh on this display.
start_program() {
    "$wine_runner" --end-session
    set_dpi "$1"
    "$wine_runner" --end-session
    "$wine_runner" "$exe" < /dev/null > "$work/jfet.log" 2>&1 &
    jfet_pid=$!
    pids+=($jfet_pid)
    window="$(timeout 30 xdotool search --sync --onlyvisible --name "^JFET$" | head -n1 || true)"
    [ -n "$window" ] || fail "no window titled JFET"
    sleep 1
}
# Closing the window ends the program with status 0.
close_program() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    for _ in $(seq 100); do kill -0 "$jfet_pid" 2> /dev/null || break; sleep 0.1; done
    kill -0 "$jfet_pid" 2> /dev/null && fail "the program did not end when its window was closed"
    status=0
    wait "$jfet_pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$work/jfet.log"; fail "exit status $status"; }
}
start_program 96

# The client area opens at the panel's size.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 497 ] && [ "$HEIGHT" = 609 ] || fail "the client area opened at ${WIDTH} x ${HEIGHT}, not 497 x 609"

channel="236x122+184+43" # where the electrons move, in panel pixels
shoot() { import -window "$window" "$work/$1.png"; }
source "$(dirname "${BASH_SOURCE[0]}")/../support/panel_shots.sh"
channel_matches() { # SHOT.ppm RENDER.bmp
    [ "$(compare -metric AE "$1" "$2[$channel]" null: 2>&1 || true)" = "0" ]
}
# The headless timer's interval after the steps: the first time at which the electrons have moved.
interval_after() {
    "$snapshot" "$work/i0.bmp" "$@"
    convert "$work/i0.bmp[$channel]" +repage "$work/i0.ppm"
    local low=1 high=100
    while [ "$low" -lt "$high" ]; do
        local middle=$(((low + high) / 2))
        "$snapshot" "$work/i.bmp" "$@" "tick:$middle"
        if channel_matches "$work/i0.ppm" "$work/i.bmp"; then low=$((middle + 1)); else high=$middle; fi
    done
    echo "$low"
}
# ticks_in SHOT GUESS STEPS...: how many ticks the electrons in the screenshot have made (modulo a lap of 232
# columns), searched outwards from GUESS; empty when no number of ticks gives that picture.
lap=232
ticks_in() {
    local shot="$1" guess="$2"
    shift 2
    local interval
    interval="$(interval_after "$@")"
    convert "$work/$shot.png[$channel]" +repage "$work/shot.ppm"
    for distance in $(seq 0 $((lap / 2))); do
        for ticks in $(((guess + distance) % lap)) $(((guess - distance + lap) % lap)); do
            "$snapshot" "$work/t.bmp" "$@" "tick:$((ticks * interval))"
            if channel_matches "$work/shot.ppm" "$work/t.bmp"; then
                echo "$ticks"
                return
            fi
        done
    done
}
# check NAME GUESS STEPS...: the window shows the state after the steps, the electrons included; sets `ticks`.
check() {
    local name="$1" guess="$2"
    shift 2
    expect "$name" "$@"
    for attempt in 1 2 3; do
        shoot "$name"
        [ "$(differing "$name" "$name" without-channel)" = "0" ] || fail "$name: the window differs from the headless render"
        ticks="$(ticks_in "$name" "$guess" "$@")"
        [ -n "$ticks" ] && return
    done
    fail "$name: no number of ticks puts the electrons where the window shows them"
}
now_ms() { date +%s%3N; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
uds_up() { click 280 213; }
uds_down() { click 280 229; }
ugs_up() { click 80 62; }
ugs_down() { click 80 78; }
repeat() { local r=(); for _ in $(seq "$2"); do r+=("$1"); done; echo "${r[@]}"; }

# 1. The start state, pixel for pixel, and clicks at the lower limits change nothing.
shoot start
expect start
[ "$(differing start start)" = "0" ] || fail "the window at start differs from the start state"
uds_down
ugs_down
shoot at-limit
[ "$(differing at-limit start)" = "0" ] || fail "a click at the lower limit changed the window"

# 2. Each arrow: U_DS up three times and down once, U_GS up twice and down once.
uds_up; uds_up; uds_up
sleep 0.3
check uds-3 0 $(repeat ds+ 3)
uds_down
sleep 0.3
check uds-2 "$ticks" $(repeat ds+ 3) ds-
ugs_up; ugs_up
sleep 0.3
check ugs-2 "$ticks" $(repeat ds+ 3) ds- gs+ gs+
ugs_down
sleep 0.3
check ugs-1 "$ticks" $(repeat ds+ 3) ds- gs+ gs+ gs-
ugs_down
sleep 0.3

# 3. The U_DS up arrow held: it repeats until it stops at 8 V; a click there changes nothing.
xdotool mousemove --window "$window" 280 213 mousedown 1
sleep 3
xdotool mouseup 1
sleep 0.3
check held 0 $(repeat ds+ 8)
uds_up
[ "$(differing held held without-channel)" = "0" ] || fail "a click at the upper limit changed the window"

# 4. The pace at U_DS 8 V, U_GS 0 V: 50 ticks, one column each, a second.
start_ms="$(now_ms)"
shoot pace-1
sleep 3
end_ms="$(now_ms)"
shoot pace-2
expect pace-1 $(repeat ds+ 8)
cp "$work/pace-1-expected.png" "$work/pace-2-expected.png"
first="$(ticks_in pace-1 "$ticks" $(repeat ds+ 8))"
second="$(ticks_in pace-2 $((first + 150)) $(repeat ds+ 8))"
[ -n "$first" ] && [ -n "$second" ] || fail "the electrons at the fastest pace match no headless render"
advanced=$(((second - first + lap) % lap))
# Columns a second, in hundredths: load can only slow the ticks down, never speed them up.
pace=$((advanced * 100000 / (end_ms - start_ms)))
echo "pace: $advanced columns in $((end_ms - start_ms)) ms = $((pace / 100)).$((pace % 100)) columns/s"
[ "$pace" -ge 4500 ] && [ "$pace" -le 5150 ] || fail "the electrons advance $((pace / 100)) columns a second, not 50"

# 5. A larger client area shows the form's white beyond the panel; the panel keeps its place and size.
# Areas of a screenshot compared with a render: "WxH+X+Y" of each, the channel blacked out in both unless the
# panel is scrolled ("scrolled": the channel is out of sight).
region_differs() { # SHOT RENDER SHOT_AREA RENDER_AREA [scrolled]
    local blackout=(-fill black -draw "rectangle 184,43 419,164")
    [ "${5:-}" = "scrolled" ] && blackout=()
    convert "$work/$1.png" "${blackout[@]}" -crop "$3" +repage "$work/a.png"
    convert "$work/$2-expected.png" "${blackout[@]}" -crop "$4" +repage "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
resize_client() {
    xdotool windowsize "$window" "$1" "$2"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] || fail "the client area is ${WIDTH} x ${HEIGHT}, not $1 x $2"
}
resize_client 600 700
shoot large
[ "$(region_differs large held 497x609+0+0 497x609+0+0)" = "0" ] || fail "a larger window moved or changed the panel"
convert -size 600x700 xc:white "$work/white-expected.png"
for beyond in 103x700+497+0 600x91+0+609; do
    [ "$(region_differs large white "$beyond" "$beyond")" = "0" ] || fail "not white beyond the panel ($beyond)"
done

# 6. A client area of 300 x 300 brings both scroll bars: the panel shows from its origin up to them, and
# scrolled to the end with the wheel and the horizontal bar's thumb, its bottom-right corner.
resize_client 300 300
shoot small
bar=""
for thickness in $(seq 10 40); do
    view=$((300 - thickness))
    if [ "$(region_differs small held "${view}x${view}+0+0" "${view}x${view}+0+0")" = "0" ] &&
        [ "$(region_differs small held "1x${view}+${view}+0" "1x${view}+${view}+0")" != "0" ] &&
        [ "$(region_differs small held "${view}x1+0+${view}" "${view}x1+0+${view}")" != "0" ]; then
        bar=$thickness
        break
    fi
done
[ -n "$bar" ] || fail "no scroll bars along the right and bottom edges of a 300 x 300 client area"
xdotool mousemove --window "$window" 100 100
for _ in $(seq 30); do xdotool click 5; done
sleep 0.5
xdotool mousemove --window "$window" $((bar + 3)) $((300 - bar / 2)) mousedown 1 mousemove --window "$window" 299 $((300 - bar / 2)) mouseup 1
sleep 0.5
shoot scrolled
[ "$(region_differs scrolled held "${view}x${view}+0+0" "${view}x${view}+$((497 - view))+$((609 - view))" scrolled)" = "0" ] ||
    fail "scrolled to the end, the window does not show the panel's bottom-right corner"
echo "scroll bars: $bar px"

# 7. It survives a client area of 1 x 1 and being minimised and restored: back at the panel's size it shows
# the same state, and the electrons still move.
alive() { kill -0 "$jfet_pid" 2> /dev/null || fail "the program ended $1"; }
xdotool windowsize "$window" 1 1
sleep 1
alive "at a client area of 1 x 1"
resize_client 497 609
xdotool windowminimize --sync "$window"
sleep 1
alive "while minimised"
xdotool windowmap --sync "$window" windowactivate --sync "$window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 497 ] && [ "$HEIGHT" = 609 ] || fail "restored, the client area is ${WIDTH} x ${HEIGHT}"
shoot restored-1
[ "$(differing restored-1 held without-channel)" = "0" ] || fail "restored, the window does not show the state it had"
sleep 0.5
shoot restored-2
[ "$(compare -metric AE "$work/restored-1.png" "$work/restored-2.png" null: 2>&1 || true)" != "0" ] ||
    fail "restored, the electrons no longer move"

# 8. Closing the window, even while an arrow is held, ends the program with status 0.
xdotool mousemove --window "$window" 280 229 mousedown 1
sleep 0.5
close_program
xdotool mouseup 1

# 9. On a screen of 192 dots per inch every panel pixel is a sharp 2 x 2 square: the window opens at twice the
# panel's size and shows the start state doubled, and a click on the U_DS up arrow, at twice its place, works.
start_program 192
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 994 ] && [ "$HEIGHT" = 1218 ] || fail "at 192 dpi the client area opened at ${WIDTH} x ${HEIGHT}"
shoot double-start
convert "$work/start-expected.png" -scale 200% "$work/double-start-expected.png"
[ "$(compare -metric AE "$work/double-start.png" "$work/double-start-expected.png" null: 2>&1 || true)" = "0" ] ||
    fail "at 192 dpi the window is not the start state doubled"
click 560 426
shoot double-one
expect one ds+
convert "$work/one-expected.png" -fill black -draw "rectangle 184,43 419,164" -scale 200% "$work/b.png"
convert "$work/double-one.png" -fill black -draw "rectangle 368,86 839,329" "$work/a.png"
[ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = "0" ] ||
    fail "at 192 dpi a click on the U_DS up arrow does not show U_DS = 1 V"

# 10. Dragged onto a screen of 96 dots per inch the window follows: its client area becomes the panel's size
# and shows the same state at one pixel per panel pixel, and clicks land at the panel's own places. Back on
# 192 dots per inch it is doubled again.
move_to_dpi() { # DPI WIDTH HEIGHT
    "$wine_runner" "$dpi_tool" "$@" < /dev/null || fail "no window to tell of $1 dpi"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ] || fail "at $1 dpi the client area is ${WIDTH} x ${HEIGHT}"
}
move_to_dpi 96 497 609
shoot single-one
[ "$(differing single-one one without-channel)" = "0" ] || fail "moved to 96 dpi, the window does not show U_DS = 1 V"
uds_up
shoot single-two
expect two ds+ ds+
[ "$(differing single-two two without-channel)" = "0" ] || fail "at 96 dpi a click on the U_DS up arrow missed"
move_to_dpi 192 994 1218
shoot double-two
convert "$work/two-expected.png" -fill black -draw "rectangle 184,43 419,164" -scale 200% "$work/b.png"
convert "$work/double-two.png" -fill black -draw "rectangle 368,86 839,329" "$work/a.png"
[ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = "0" ] ||
    fail "moved back to 192 dpi, the window is not U_DS = 2 V doubled"
close_program

echo "PASS: start, limits, each arrow, a held arrow to the limit, the pace ($((pace / 100)).$((pace % 100)) columns/s), white beyond the panel, scroll bars, 1 x 1, minimise and restore, closing with an arrow held, the panel doubled at 192 dpi, and a move to 96 dpi and back in the Windows window"

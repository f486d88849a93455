# Sourced by the X driver: the checks of a window on X beside the table's cases, each starting its own
# program (check_NAME for a host's check-NAME). They use the steps and expectations of x_steps.sh and
# x_expect.sh.

# The colour depth of the screen a check wants, where it is not 24 bits a pixel.
declare -A check_depths=([depth-16]=16 [depth-30]=30)

# On a screen of 16 or of 30 bits a pixel the window shows the start state, and the state after three clicks
# on an arrow, each pixel at the levels of that screen (screen_levels). These are the pixels of Qt's own
# flush of the backing store, not of the program's direct puts: Qt gives the window the screen's visual and
# the backing store an image of that visual's pixels (16-bit RGB16 or 30-bit RGB30, not 32-bit words
# 0x00RRGGBB), so X11Put::put declines at its first test, of the image's format, before it sends anything
# (and would at the window's depth, not 24, next); the ticks' and the clicks' redraws are flushed so.
# Were the puts taken there, the server would refuse their 24-bit images and the window would not show the
# states after the clicks.
shows_states_at_screen_depth() {
    start_program 0 1
    step_expect
    full_levels_differ
    step_click ds+
    step_click ds+
    step_click ds+
    step_expect 3*ds+
    full_levels_differ 3*ds+
}
# The shot just matched at the screen's levels differs from the render at full levels: the screen is of the
# depth asked for, not one of 24 bits, which would pass as well.
full_levels_differ() { # STEP...
    local differing
    differing="$(screen_depth=24 view_differs "$work/shot.png" "$(render "$@")" 0 0 "$vw" "$vh")"
    [ "$differing" != 0 ] || fail "the window shows the render's own levels on a screen of $screen_depth bits"
}
check_depth_16() { shows_states_at_screen_depth; }
check_depth_30() { shows_states_at_screen_depth; }

# The client area opens at the panel's size.
check_opening_size() {
    start_program 0 1
    client_size
    [ "$client_w" = "$panel_width" ] && [ "$client_h" = "$panel_height" ] ||
        fail "the client area opened at $client_w x $client_h, not $panel_width x $panel_height"
}

# A larger client area shows the form's white beyond the panel; the panel keeps its place and size.
check_beyond_panel() {
    start_program 0 1
    step_click ds+
    step_resize 600 700
    step_expect ds+
    convert -size 600x700 xc:white "$work/white.png"
    local beyond
    for beyond in 103x700+497+0 600x91+0+609; do
        convert "$work/shot.png" -crop "$beyond" +repage "$work/a.png"
        convert "$work/white.png" -crop "$beyond" +repage "$work/b.png"
        [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ] ||
            fail "not white beyond the panel ($beyond)"
    done
}

# Minimised and restored, it shows the state it had, and the electrons still move.
check_restored_moves() {
    start_program 0 1
    step_click ds+
    step_click ds+
    step_click ds+
    step_hide
    step_wait 1000
    step_show
    step_expect 3*ds+
    cp "$work/shot.png" "$work/restored-1.png"
    sleep 0.5
    shoot
    [ "$(compare -metric AE "$work/restored-1.png" "$work/shot.png" null: 2>&1 || true)" != 0 ] ||
        fail "restored, the electrons no longer move"
}

# The pace at U_DS 8 V, U_GS 0 V: 50 ticks, one column each, a second. Load can only slow the ticks down,
# never speed them up.
check_pace() {
    start_program 0 1
    reach_fastest_pace
    expect_fastest_pace "at the fastest pace"
}
reach_fastest_pace() {
    step_press ds+
    step_wait 3000
    step_release
    step_expect 8*ds+
}
# Two shots of the view three seconds apart: the electrons advanced 50 columns a second between them (at
# 45 to 51.5). Panel columns left of FROM are left out (a menu may cover them). Both shots are taken before
# either is matched, which may take seconds on a loaded machine: the count of columns wraps after a lap.
expect_fastest_pace() { # WHAT [FROM]
    local from="${2:-0}" try first second advanced pace start_ms end_ms
    place_view 0 0
    for try in 1 2 3; do
        start_ms="$(now_ms)"
        pace_shot pace-1 "$from"
        sleep 3
        end_ms="$(now_ms)"
        pace_shot pace-2 "$from"
        first="$(pace_ticks pace-1 "$from" "$ticks_seen")"
        second="$(pace_ticks pace-2 "$from" $((first + (end_ms - start_ms) / 20)))"
        [ -n "$first" ] && [ -n "$second" ] && break
        # A shot may catch a frame half put on the screen by a loaded machine: both are taken again.
        echo "  pace shots, try $try: the electrons match no headless render"
        cp "$work/pace-$([ -n "$first" ] && echo 2 || echo 1).png" "$work/shot.png"
        keep_shot
    done
    [ -n "$first" ] && [ -n "$second" ] || fail "$1, the electrons at the fastest pace match no headless render"
    advanced=$(((second - first + lap) % lap))
    # Columns a second, in hundredths.
    pace=$((advanced * 100000 / (end_ms - start_ms)))
    echo "pace $1: $advanced columns in $((end_ms - start_ms)) ms = $((pace / 100)).$((pace % 100)) columns/s"
    [ "$pace" -ge 4500 ] && [ "$pace" -le 5150 ] ||
        fail "$1, the electrons advance $((pace / 100)) columns a second, not 50"
}
# A shot of the view, panel columns left of FROM cut off.
pace_shot() { # NAME FROM
    import -window "$window" "$work/$1.png"
    [ "$2" -gt 0 ] && convert "$work/$1.png" -crop "+$(($2 * density))+0" +repage "$work/$1.png"
    true
}
# The electrons' ticks in a shot at 8 V, found from GUESS on; nothing when no render matches.
pace_ticks() { # NAME FROM GUESS
    channel_ticks "$work/$1.png" "$2" 0 $((vw - $2 * density)) "$vh" "$3" 8*ds+
}

# On a screen of 192 dots per inch every panel pixel is a sharp 2 x 2 square: the window opens at twice the
# panel's size and shows the start state doubled, and a click on an arrow, at twice its place, works.
check_dpi_start() {
    start_program 0 2
    density=2
    client_size
    [ "$client_w" = $((2 * panel_width)) ] && [ "$client_h" = $((2 * panel_height)) ] ||
        fail "at 192 dpi the client area opened at $client_w x $client_h"
    step_expect
    step_click ds+
    step_expect ds+
}

# Dragged onto a screen of 96 dots per inch the window follows: its client area becomes the panel's size and
# shows the same state at one pixel per panel pixel, and clicks land at the panel's own places. Back on 192
# dots per inch it is doubled again.
check_dpi_move() {
    start_program 0 2
    density=2
    step_click ds+
    step_expect ds+
    host_density 1
    step_expect ds+
    step_click ds+
    step_expect 2*ds+
    host_density 2
    step_expect 2*ds+
}

# Started at each density of real screens, the window opens at the layer's whole factor (wine_factors) with
# the whole panel and no scroll bar, shows the start state at that factor, and a click lands on its arrow.
check_dpi_starts() {
    local dpi
    for dpi in 96 120 144 168 192; do
        echo "  at $dpi dpi"
        host_start_at_dpi "$dpi"
        client_size
        [ "$client_w" = $((density * panel_width)) ] && [ "$client_h" = $((density * panel_height)) ] ||
            fail "at $dpi dpi the client area opened at $client_w x $client_h"
        step_expect
        step_click gs+
        step_expect gs+
        step_close
        closed=""
    done
    closed=1
}

# Moved between a screen of each density and one of 96, with the system's proportional suggestion, the
# window takes the layer's size for the new density (not the suggestion's, where the two are not in
# proportion: 120, 144 and 168 against 96) and shows the same state at its factor.
check_dpi_moves() {
    local dpi
    for dpi in 120 144 168 192; do
        echo "  between $dpi and 96 dpi"
        host_start_at_dpi "$dpi"
        step_click gs+
        step_expect gs+
        host_dpi 96
        step_expect gs+
        step_click gs+
        step_expect 2*gs+
        host_dpi "$dpi"
        step_expect 2*gs+
        step_close
        closed=""
    done
    closed=1
}

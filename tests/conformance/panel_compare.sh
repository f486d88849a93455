# Sourced by the window drivers: the headless renders of states and how a screenshot of the window's client
# area compares with them. The caller sets `work` (a scratch folder) and `snapshot` (the snapshot tool).
#
# Areas are in panel pixels unless named device pixels; `density` (the caller's, 1 unless set) is the device
# pixels per panel pixel. A view is the part of the panel the window shows: VW x VH device pixels at the
# client's origin, showing the panel from (SX, SY) on.
panel_width=497
panel_height=609
# Where the electrons move with time: compared apart from the rest, by the number of ticks they have made.
channel_x=184 channel_y=43 channel_w=236 channel_h=122
# The electrons come round again after this many ticks of one column each.
lap=232
# The bits a pixel of the screen the shots come from: renders and shots are compared at the levels such a
# screen holds (screen_levels).
screen_depth=24

# expand_steps STEP...: the snapshot tool's steps, N*STEP written out N times.
expand_steps() {
    local step out=()
    for step in "$@"; do
        if [[ "$step" =~ ^([0-9]+)\*(.+)$ ]]; then
            for _ in $(seq "${BASH_REMATCH[1]}"); do out+=("${BASH_REMATCH[2]}"); done
        else
            out+=("$step")
        fi
    done
    echo "${out[@]}"
}

# render STEP...: the path of the headless render (PNG) of the state after the steps, made once.
render() {
    local steps name
    steps="$(expand_steps "$@")"
    name="$work/render-$(echo "start $steps" | md5sum | cut -c1-12)"
    if [ ! -f "$name.png" ]; then
        # shellcheck disable=SC2086 # the steps are words
        "$snapshot" "$name.bmp" $steps || { echo "the snapshot tool refused the steps: $steps" >&2; exit 2; }
        convert "$name.bmp" "$name.png"
    fi
    echo "$name.png"
}

# screen_levels IMAGE...: each image rewritten at the levels a screen of screen_depth bits holds, so that a
# shot and a render compare pixel for pixel, exactly; nothing changes at 24 bits. import widens the window's
# channels to 16 bits, cutting off the fraction: they are first rounded to the nearest of 8 bits (half an
# 8-bit level, 128 in ImageMagick's 16-bit quantum, added before -depth 8 cuts), which gives a render's own 8
# bits back. At 30 bits that is all: the window holds each channel's 8 bits widened to 10, which so come
# back exactly. At 16 bits the window holds only the high 5, 6, 5 bits of red, green, blue, and the rounded
# shot those bits with low bits of import's own: both sides keep only those high bits (the masks are
# 0xF8F8 and 0xFCFC in the 16-bit quantum, where an 8-bit level v is v * 0x101). No fuzz beyond that: the
# only difference let pass is one in the bits the screen cannot hold, so a colour one level of the screen
# off, or a pixel out of place, still differs.
screen_levels() {
    local image levels=()
    case "$screen_depth" in
    24) return ;;
    16) levels=(-channel RB -evaluate And 63736 -channel G -evaluate And 64764 +channel) ;;
    30) ;;
    *) echo "no levels for a screen of $screen_depth bits" >&2; exit 2 ;;
    esac
    for image in "$@"; do
        convert "$image" -evaluate Add 128 -depth 8 "${levels[@]}" "$image"
    done
}

# pixel_count OUTPUT-OF-COMPARE: the number compare printed, or "unlike" when the images did not compare.
pixel_count() {
    [[ "$1" =~ ^[0-9]+$ ]] && echo "$1" || echo "unlike"
}

# view_differs SHOT RENDER SX SY VW VH: how many pixels of the view differ from the render outside the channel
# (blacked out in both).
view_differs() {
    local shot="$1" rendered="$2" sx="$3" sy="$4" vw="$5" vh="$6" d="${density:-1}"
    local cw=$((vw / d)) ch=$((vh / d))
    local x0=$(((channel_x - sx) * d)) y0=$(((channel_y - sy) * d))
    convert "$rendered" -fill black -draw "rectangle $channel_x,$channel_y $((channel_x + channel_w - 1)),$((channel_y + channel_h - 1))" \
        -crop "${cw}x${ch}+${sx}+${sy}" +repage -scale "$((d * 100))%" "$work/view-expected.png"
    convert "$shot" -crop "$((cw * d))x$((ch * d))+0+0" +repage -fill black \
        -draw "rectangle $x0,$y0 $((x0 + channel_w * d - 1)),$((y0 + channel_h * d - 1))" "$work/view-shown.png"
    screen_levels "$work/view-expected.png" "$work/view-shown.png"
    pixel_count "$(compare -metric AE "$work/view-shown.png" "$work/view-expected.png" null: 2>&1 || true)"
}

# line_differs SHOT RENDER SX SY VW VH column|row: whether the device column (row) just beyond the view
# differs from the panel's pixels there: a scroll bar, not more of the panel.
line_differs() {
    local shot="$1" rendered="$2" sx="$3" sy="$4" vw="$5" vh="$6" d="${density:-1}"
    local cw=$((vw / d)) ch=$((vh / d)) shown expected
    if [ "$7" = column ]; then
        [ $((sx + cw)) -lt "$panel_width" ] || return 0
        shown="1x$((ch * d))+$((cw * d))+0" expected="1x${ch}+$((sx + cw))+${sy}"
    else
        [ $((sy + ch)) -lt "$panel_height" ] || return 0
        shown="$((cw * d))x1+0+$((ch * d))" expected="${cw}x1+${sx}+$((sy + ch))"
    fi
    convert "$rendered" -crop "$expected" +repage -scale "$((d * 100))%" "$work/line-expected.png"
    convert "$shot" -crop "$shown" +repage "$work/line-shown.png"
    screen_levels "$work/line-expected.png" "$work/line-shown.png"
    [ "$(compare -metric AE "$work/line-shown.png" "$work/line-expected.png" null: 2>&1 || true)" != "0" ]
}

# The part of the channel in a view: sets ix iy iw ih (panel pixels); false when none shows.
channel_in_view() { # SX SY VW VH
    local d="${density:-1}" right bottom
    ix=$((channel_x > $1 ? channel_x : $1))
    iy=$((channel_y > $2 ? channel_y : $2))
    right=$((channel_x + channel_w < $1 + $3 / d ? channel_x + channel_w : $1 + $3 / d))
    bottom=$((channel_y + channel_h < $2 + $4 / d ? channel_y + channel_h : $2 + $4 / d))
    iw=$((right - ix)) ih=$((bottom - iy))
    [ "$iw" -gt 0 ] && [ "$ih" -gt 0 ]
}

# channel_shows SHOWN.ppm RENDER.bmp: whether the channel part (ix iy iw ih) of the render is what shows.
# SHOWN is at the screen's levels already.
channel_shows() {
    local d="${density:-1}"
    if [ "$d" -eq 1 ] && [ "$screen_depth" = 24 ]; then
        [ "$(compare -metric AE "$1" "$2[${iw}x${ih}+${ix}+${iy}]" null: 2>&1 || true)" = "0" ]
    else
        convert "$2[${iw}x${ih}+${ix}+${iy}]" +repage -scale "$((d * 100))%" "$work/channel-expected.ppm"
        screen_levels "$work/channel-expected.ppm"
        [ "$(compare -metric AE "$1" "$work/channel-expected.ppm" null: 2>&1 || true)" = "0" ]
    fi
}

# interval_after STEP...: the headless timer's interval in the state after the steps (ms): the first time at
# which the electrons have moved; 100 when they do not move.
interval_after() {
    local steps key
    steps="$(expand_steps "$@")"
    key="$work/interval-$(echo "$steps" | md5sum | cut -c1-12)"
    if [ ! -f "$key" ]; then
        # Render against render: at full levels, where the least change of the electrons shows.
        local ix=$channel_x iy=$channel_y iw=$channel_w ih=$channel_h density=1 screen_depth=24
        # shellcheck disable=SC2086 # the steps are words
        "$snapshot" "$work/i0.bmp" $steps
        convert "$work/i0.bmp[${iw}x${ih}+${ix}+${iy}]" +repage "$work/i0.ppm"
        local low=1 high=100 middle
        while [ "$low" -lt "$high" ]; do
            middle=$(((low + high) / 2))
            # shellcheck disable=SC2086
            "$snapshot" "$work/i.bmp" $steps "tick:$middle"
            if channel_shows "$work/i0.ppm" "$work/i.bmp"; then low=$((middle + 1)); else high=$middle; fi
        done
        echo "$low" > "$key"
    fi
    cat "$key"
}

# channel_ticks SHOT SX SY VW VH GUESS STEP...: how many ticks (modulo a lap) the electrons in the view have
# made in the state after the steps, searched outwards from GUESS; "unseen" when no part of the channel is
# in the view; empty when no number of ticks gives that picture.
channel_ticks() {
    local shot="$1" sx="$2" sy="$3" vw="$4" vh="$5" guess="$6" d="${density:-1}"
    shift 6
    local ix iy iw ih interval steps distance ticks
    channel_in_view "$sx" "$sy" "$vw" "$vh" || { echo unseen; return; }
    interval="$(interval_after "$@")"
    steps="$(expand_steps "$@")"
    convert "$shot" -crop "$((iw * d))x$((ih * d))+$(((ix - sx) * d))+$(((iy - sy) * d))" +repage "$work/shown.ppm"
    screen_levels "$work/shown.ppm"
    # The snapshot tool's neighbour finds the count in one run, where one render for each guess would take
    # a run and a comparison each.
    local finder
    finder="$(dirname "$snapshot")/jfet_channel_ticks"
    if [ -x "$finder" ]; then
        [ "$screen_depth" = 24 ] && convert "$work/shown.ppm" -depth 8 "$work/shown.ppm"
        # shellcheck disable=SC2086 # the steps are words
        "$finder" "$work/shown.ppm" "$ix" "$iy" "$iw" "$ih" "$d" "$screen_depth" "$guess" $steps | cut -d' ' -f1 || true
        return
    fi
    for distance in $(seq 0 $((lap / 2))); do
        local tries=($(((guess + distance) % lap)))
        [ "$distance" -gt 0 ] && tries+=($(((guess - distance + lap) % lap)))
        for ticks in "${tries[@]}"; do
            # shellcheck disable=SC2086
            "$snapshot" "$work/t.bmp" $steps "tick:$((ticks * interval))"
            if channel_shows "$work/shown.ppm" "$work/t.bmp"; then
                echo "$ticks"
                return
            fi
        done
    done
}

# Sourced by the X driver for the Qt program: the window on screens of several sizes and densities, set by
# QT_SCALE_FACTOR or by the X resource Xft.dpi. On each the window opens at the largest whole factor that fits
# the screen, up to the density's own (1.25 and 1.5 give 1, 1.75 and 2 give 2), with the whole panel in view
# and no scroll bar: the client area holds the panel at that factor, by less than a unit and a device pixel
# more, and shows the headless render there, every pixel; a click lands on the arrow at the fractional scale.
# A representative table, not every screen with every density (each row is a start of its own).
#   SCREEN     BY     RATIO FACTOR
qt_screens=(
    "1280x1024 scale  1     1"
    "1280x1024 scale  1.25  1"
    "1280x1024 xft    1.5   1"
    "1280x1024 scale  2     1"
    "1920x1200 scale  1.5   1"
    "1920x1200 xft    1.25  1"
    "1920x1200 scale  1.75  1"
    "1920x1200 xft    2     1"
    "2560x1600 xft    1     1"
    "2560x1600 scale  1.5   1"
    "2560x1600 xft    1.75  2"
    "2560x1600 scale  2     2"
)

check_screens() {
    local row screen by ratio factor first_pid
    for row in "${qt_screens[@]}"; do
        read -r screen by ratio factor <<< "$row"
        echo "  $screen, $by $ratio: factor $factor"
        first_pid=${#pids[@]}
        x_display_start "${screen}x24" "$work" || fail "no screen of $screen"
        if [ "$by" = xft ]; then
            xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER \
                "$(printf 'Xft.dpi:\t%s\n' "$(awk -v r="$ratio" 'BEGIN { print 96 * r }')")"
            start_program 0 1
        else
            start_program 0 "$ratio"
        fi
        opens_whole_at "$ratio" "$factor"
        step_close
        closed=""
        kill "${pids[@]:$first_pid}" 2> /dev/null || true
        pids=("${pids[@]:0:$first_pid}")
    done
    closed=1
}

# The client area holds the panel at FACTOR by less than a unit (RATIO device pixels) and one device pixel
# more, and shows it whole, before and after a click.
opens_whole_at() { # RATIO FACTOR
    density="$2"
    client_size
    local slack
    slack="$(awk -v r="$1" 'BEGIN { s = int(r); if (s < r) s++; print s + 1 }')"
    local w=$((panel_width * density)) h=$((panel_height * density))
    [ "$client_w" -ge "$w" ] && [ "$client_h" -ge "$h" ] &&
        [ "$client_w" -le $((w + slack)) ] && [ "$client_h" -le $((h + slack)) ] ||
        fail "the client area opened at $client_w x $client_h, not $w x $h and at most $slack more"
    step_expect
    step_click ds+
    step_expect ds+
}

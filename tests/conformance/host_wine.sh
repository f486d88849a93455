# Sourced by the X driver for the Windows program under Wine: how it starts and ends, and the steps X cannot
# express, given by small Windows tools. The driver sets `program` (jfet.exe), `refusing_program` (the test
# build whose host refuses every wake-up once its event is set), `runner` (run-under-wine.sh), `tools` (the
# folder of the tools), `work` and `pids`.
host_tools=(Xvfb openbox xdotool xset import compare convert display wine)
host_checks=(opening-size beyond-panel restored-moves pace dpi-start dpi-move dpi-starts dpi-moves
             timer-refusals start-failures thumb-drag-pace system-menu-pace wheel-setting
             keys held-key accessible-tree accessible-events)
source "$(dirname "${BASH_SOURCE[0]}")/wine_checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_accessibility.sh"
# The density changes while the program runs, as when its window is dragged onto another monitor.
host_density_at_start=""

# The screen's density, as Wine reads it when its session starts.
set_dpi() { "$runner" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null; }
# The lines a notch of the wheel scrolls, for every program (-1: a page, as the system writes it).
set_wheel_lines() {
    "$runner" reg add 'HKCU\Control Panel\Desktop' /v WheelScrollLines /t REG_SZ /d "$1" /f > /dev/null
}
# Wine's own processes, the desktop among them, start afresh on this display at this density.
new_session() { # DPI
    "$runner" --end-session
    set_dpi "$1"
    "$runner" --end-session
}
# Each case runs in a Wine prefix of its own, a copy of one made once for every case at 96 dpi and never run
# in after: cases run side by side, and ending one case's session ends no other's. The copy's Wine processes
# start with the case's first program, on the case's display.
host_prepare() {
    trap host_cleanup EXIT
    local template="${runner%/*}/wine-prefix-window-tests"
    (
        flock 9
        if [ ! -f "$template.made" ]; then
            export JFET_WINE_PREFIX="$template"
            set_dpi 96
            "$runner" --end-session
            touch "$template.made"
        fi
    ) 9> "$template.making"
    # The system's libraries, nine tenths of a prefix's 700 MB, which nothing writes, are linked, not copied
    # (copied where the scratch folder is on another file system).
    local libraries=drive_c/windows/system32
    mkdir "$work/wine-prefix"
    tar -C "$template" --exclude="./$libraries" -cf - . | tar -C "$work/wine-prefix" -xf -
    cp -al "$template/$libraries" "$work/wine-prefix/${libraries%/*}/" 2> /dev/null ||
        cp -a "$template/$libraries" "$work/wine-prefix/${libraries%/*}/"
    touch "$work/wine-prefix.ready"
    export JFET_WINE_PREFIX="$work/wine-prefix"
}
host_cleanup() {
    "$runner" --end-session
    x_scratch_cleanup
}

host_unsupported() { :; }

host_start() { # REFUSING DENSITY
    local binary="$program"
    [ "$1" = 1 ] && binary="$refusing_program"
    [ "$2" = 1 ] || new_session $((96 * $2))
    screen_dpi=$((96 * $2))
    "$runner" "$binary" < /dev/null > "$work/jfet.log" 2>&1 &
    program_started 30
    sleep 1
}

host_wait_exit() { program_exit 100; }

# The whole factor the layer gives each density on the driver's screen (1600 x 1400): the density's own
# (1.25 and 1.5 give 1, 1.75 and 2 give 2), as 2 x 609 rows and the frame fit it.
declare -A wine_factors=([96]=1 [120]=1 [144]=1 [168]=2 [192]=2)

# What the system sends a window dragged onto a monitor of density D: the new DPI and a rectangle whose
# client area is the present one in proportion. The window answers with the layer's size, and takes it.
host_density() { # D
    host_dpi "$(awk -v d="$1" 'BEGIN { print int(96 * d + 0.5) }')"
}
host_dpi() { # DPI
    client_size
    local width height answer factor="${wine_factors[$1]}"
    width="$(awk -v w="$client_w" -v d="$1" -v s="$screen_dpi" 'BEGIN { print int(w * d / s + 0.5) }')"
    height="$(awk -v h="$client_h" -v d="$1" -v s="$screen_dpi" 'BEGIN { print int(h * d / s + 0.5) }')"
    answer="$("$runner" "$tools/send_dpi_change.exe" "$1" "$width" "$height" < /dev/null | tr -d '\r')" ||
        fail "no window to tell of $1 dpi"
    screen_dpi="$1"
    density="$factor"
    sleep 1
    client_size
    local w=$((panel_width * factor)) h=$((panel_height * factor))
    [ "$client_w" = "$w" ] && [ "$client_h" = "$h" ] ||
        fail "at $1 dpi the client area is $client_w x $client_h, not $w x $h (the proportional one: $width x $height)"
    # Its answer to WM_GETDPISCALEDSIZE asks for that client area in the new density's frame.
    [ "$answer" = "$w $h" ] || fail "at $1 dpi the window asked for a client area of $answer, not $w x $h"
}
screen_dpi=96 # the density the window was last told of

# Starts the program on a screen of DPI dots per inch.
host_start_at_dpi() { # DPI
    new_session "$1"
    "$runner" "$program" < /dev/null > "$work/jfet.log" 2>&1 &
    program_started 30
    sleep 1
    screen_dpi="$1"
    density="${wine_factors[$1]}"
    ticks_seen=0
    ticks_seen_at="$(now_ms)"
}
host_wheel_small() { # DIR AMOUNT COUNT
    "$runner" "$tools/send_wheel.exe" "$@" < /dev/null || fail "no window to turn the wheel over"
}
host_refuse_wakeups() {
    "$runner" "$tools/refuse_wakeups.exe" < /dev/null || fail "the program's refusal event cannot be set"
}
host_report_says() { # REPORT TEXT
    local said
    said="$("$runner" "$tools/read_report.exe" < /dev/null | tr -d '\r' || true)"
    [ "$said" = "$2" ] || fail "the error report says '$said', not '$2'"
}

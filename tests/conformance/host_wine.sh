# Sourced by the X driver for the Windows program under Wine: how it starts and ends, and the steps X cannot
# express, given by small Windows tools. The driver sets `program` (jfet.exe), `refusing_program` (the test
# build whose host refuses every wake-up once its event is set), `runner` (run-under-wine.sh), `tools` (the
# folder of the tools), `work` and `pids`.
host_tools=(Xvfb openbox xdotool xset import compare convert display wine)
host_checks=(opening-size beyond-panel restored-moves pace dpi-start dpi-move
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
    "$runner" "$binary" < /dev/null > "$work/jfet.log" 2>&1 &
    program_started 30
    sleep 1
}

host_wait_exit() { program_exit 100; }

# What the system sends a window dragged onto a monitor of density D: the new DPI and a rectangle whose
# client area is the present one in proportion.
host_density() { # D
    client_size
    local width=$((client_w * $1 / density)) height=$((client_h * $1 / density))
    "$runner" "$tools/send_dpi_change.exe" $((96 * $1)) "$width" "$height" < /dev/null ||
        fail "no window to tell of $((96 * $1)) dpi"
    density="$1"
    sleep 1
    client_size
    [ "$client_w" = "$width" ] && [ "$client_h" = "$height" ] ||
        fail "at density $1 the client area is $client_w x $client_h, not $width x $height"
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

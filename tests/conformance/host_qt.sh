# Sourced by the X driver for the Qt program: how it starts and ends, and the steps X alone cannot give it.
# The driver sets `program` (jfet), `refusing_program` (the test build whose host refuses every wake-up once
# it gets SIGUSR1), `work` and `pids`.
host_tools=(Xvfb openbox xdotool import compare convert display)
host_checks=(opening-size beyond-panel restored-moves pace depth-16 depth-30 wayland-start screens)
# Qt reads the density once, at start (QT_SCALE_FACTOR).
host_density_at_start=1
source "$driver_folder/wayland_check.sh"
source "$driver_folder/qt_screens.sh"

host_prepare() {
    # Under the sanitizers, leaks of the desktop's own libraries are not the program's.
    export LSAN_OPTIONS="suppressions=$driver_folder/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# Why the host cannot take a step, or nothing when it can.
host_unsupported() { # STEP...
    case "$1" in
    density) echo "Qt takes the screen's density only when it starts (QT_SCALE_FACTOR), not while it runs" ;;
    wheel) [ $(($3 % 120)) -eq 0 ] || echo "X's wheel buttons give whole notches only, not steps of $3/120" ;;
    esac
}

host_start() { # REFUSING DENSITY
    local binary="$program" scale=(-u QT_SCALE_FACTOR)
    [ "$1" = 1 ] && binary="$refusing_program"
    [ "$2" != 1 ] && scale=(QT_SCALE_FACTOR="$2")
    env -u QT_QPA_PLATFORM "${scale[@]}" "$binary" > "$work/jfet.log" 2>&1 &
    program_started 10
    sleep 0.5
}

host_wait_exit() { program_exit 50; }

host_refuse_wakeups() { kill -USR1 "$program_pid"; }

# The report's text cannot be read back on X: the report must look, pixel for pixel, as the platform's
# critical message box with the program's title and this message does (report_reference shows one).
host_report_says() { # REPORT TEXT
    xdotool windowactivate --sync "$1"
    sleep 0.3
    import -window "$1" "$work/report.png"
    env -u QT_QPA_PLATFORM "$tools/report_reference" JFET "$2" > /dev/null 2>&1 &
    local reference_pid=$! reference=""
    pids+=($reference_pid)
    for _ in $(seq 200); do
        reference="$(xdotool search --onlyvisible --name '^JFET$' 2> /dev/null | grep -vx -e "$window" -e "$1" | head -n1 || true)"
        [ -n "$reference" ] && break
        sleep 0.1
    done
    [ -n "$reference" ] || fail "the reference message box did not show"
    xdotool windowactivate --sync "$reference"
    sleep 0.3
    import -window "$reference" "$work/report-expected.png"
    kill "$reference_pid"
    xdotool windowactivate --sync "$1"
    local differing
    differing="$(pixel_count "$(compare -metric AE "$work/report.png" "$work/report-expected.png" null: 2>&1 || true)")"
    [ "$differing" = 0 ] || {
        cp "$work/report.png" "$work/shot.png"
        keep_shot
        fail "the error report is not the message box saying '$2' ($differing pixels differ)"
    }
}

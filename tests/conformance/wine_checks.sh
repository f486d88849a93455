# Sourced by host_wine.sh: the Windows window's checks of the system as it really behaves: refused calls
# (through the test build jfet_refusing_system.exe, which refuses the system calls its command line names)
# and the system's own loops, in which the animation must keep its pace.

# The refusing test build, on a system that refuses REFUSALS (see RefusingSystemProgram.cpp).
start_refusing_system() { # REFUSAL[,REFUSAL...]
    "$runner" "$tools/jfet_refusing_system.exe" "$1" < /dev/null > "$work/jfet.log" 2>&1 &
    program_started 30
    sleep 1
    ticks_seen=0
    ticks_seen_at="$(now_ms)"
}

# Each timer call refused in turn, and the fallback's together: the animation keeps its pace; with no timer
# to set at all, the report says so.
check_timer_refusals() {
    local refusals
    for refusals in high-resolution-timer timer-period high-resolution-timer,begin-period \
        high-resolution-timer,timer-period,begin-period; do
        echo "  refused: $refusals"
        closed=""
        start_refusing_system "$refusals"
        reach_fastest_pace
        expect_fastest_pace "refused $refusals"
        step_close
    done
    # The timer starts at the first click that sets the electrons moving.
    echo "  refused: every-timer"
    closed=""
    start_refusing_system every-timer
    step_click ds+
    step_expect_report "Not enough timers available"
    step_dismiss
}

# Waits for the error report (the message box titled JFET, the last window of that title shown), checks
# what it says and closes it. The program starts with no window of its own, or with one that it shows first.
dismiss_report() { # WHAT TEXT
    local said="" box
    for _ in $(seq 100); do
        said="$("$runner" "$tools/read_report.exe" < /dev/null | tr -d '\r' || true)"
        [ -n "$said" ] && break
        sleep 0.3
    done
    [ "$said" = "$2" ] || fail "$1, the report says '$said', not '$2'"
    box="$(xdotool search --onlyvisible --name '^JFET$' | tail -n1)"
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    sleep 0.5
}

# A call refused at the start (or the message wait failing at once): a message box titled JFET names the
# call's failure and the system's error; once closed, the program ends with status 1.
check_start_failures() {
    local refusal
    local -A says=([register-class]="JFET cannot register its window class (system error 8)."
                   [create-window]="JFET cannot make its window (system error 8)."
                   [monitor-info]="JFET cannot read the screen's work area (system error 1461)."
                   [message-wait]="JFET cannot wait for input any more (system error 6).")
    for refusal in register-class create-window monitor-info message-wait; do
        echo "  refused: $refusal"
        "$runner" "$tools/jfet_refusing_system.exe" "$refusal" < /dev/null > "$work/jfet.log" 2>&1 &
        program_pid=$!
        pids+=("$program_pid")
        dismiss_report "refused $refusal" "${says[$refusal]}"
        program_exit 100 && fail "refused $refusal, the program ended with status 0"
        [ "$exit_status" = 1 ] || fail "refused $refusal, the program ended with status $exit_status, not 1"
    done
    closed=1
}

# Which loop of the system's own the window's thread runs now (system_loop.exe state).
expect_system_loop() { # STATE
    local state
    state="$("$runner" "$tools/system_loop.exe" state < /dev/null | tr -d '\r')"
    [ "$state" = "$1" ] || fail "the window's thread runs '$state', not the system's loop '$1'"
}

# A scroll bar's thumb held: the system's tracking loop runs, and the animation keeps its pace.
check_thumb_drag_pace() {
    start_program 0 1
    reach_fastest_pace
    step_resize 560 420
    client_size
    # A quarter down the vertical bar lies on its thumb, whatever the bar's thickness: at a view of 420 of
    # the panel's 609 rows, the thumb covers more than the bar's top two thirds below its arrow.
    xdotool mousemove --window "$window" $((client_w - 4)) $((client_h / 4)) mousedown 1
    sleep 0.5
    expect_system_loop capture
    expect_fastest_pace "with the scroll bar's thumb held"
    xdotool mouseup 1
    sleep 0.3
}

# The system menu open (Alt+Space): the animation keeps its pace beside it (the menu covers the panel's
# left part).
check_system_menu_pace() {
    start_program 0 1
    reach_fastest_pace
    "$runner" "$tools/system_loop.exe" open-menu < /dev/null || fail "no window to open the system menu of"
    sleep 0.5
    expect_system_loop menu
    expect_fastest_pace "with the system menu open" 260
    xdotool key Escape
    sleep 0.3
}

# What a notch of the wheel scrolls follows the system's setting: one line, seven lines, a page (the view's
# height, at a client area of 300 x 300 the bar's thickness less).
check_wheel_setting() {
    local lines
    wheel_lines_set=1
    for lines in 1 7 -1; do
        echo "  lines a notch: $lines"
        set_wheel_lines "$lines"
        closed="" scroll_moved=""
        start_program 0 1
        step_resize 300 300
        step_wheel down 120 1
        if [ "$lines" = -1 ]; then
            step_expect_scroll 0 $((300 - bar))
        else
            step_expect_scroll 0 $((lines * 20))
        fi
        step_close
    done
}

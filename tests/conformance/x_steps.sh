# Sourced by the X driver: the table's steps as X input to the program's window, and the checks of what it
# shows. The driver sets `window` (its X window), `density`, `work`, `snapshot`, and the host's functions
# (host_wheel_small, host_density, host_refuse_wakeups); `fail` and `skip` end the case.
density=1        # device pixels per panel pixel
closed=""        # set once the program has ended
held=""          # the arrow the pointer holds, if any
scroll_moved=""  # set once anything may have scrolled the panel
bar=""           # the scroll bars' thickness in device pixels, once seen
other_window=""  # a window of another program, which takes the pointer
state_steps=""   # the snapshot steps of the state last expected
ticks_seen=0     # the electrons' ticks at the last expect, and when (ms)
ticks_seen_at=0

now_ms() { date +%s%3N; }
client_size() { # sets client_w client_h (device pixels)
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_w=$WIDTH client_h=$HEIGHT
}
# The device point of an arrow, the panel at the origin of the client area.
arrow_point() { echo $((arrow_x[$1] * density)) $((arrow_y[$1] * density)); }

step_click() {
    xdotool mousemove --window "$window" $(arrow_point "$1") click 1
    sleep 0.3
}
step_press() {
    xdotool mousemove --window "$window" $(arrow_point "$1") mousedown 1
    held="$1"
}
step_release() {
    xdotool mousemove --window "$window" $(arrow_point "$held") mouseup 1
    held=""
    sleep 0.3
}
step_release_outside() {
    client_size
    xdotool mousemove --window "$window" $((client_w + 40)) $((arrow_y[$held] * density)) mouseup 1
    held=""
    sleep 0.3
}
# A window of another program, activated while the button is held.
step_lose_pointer() {
    if [ -z "$other_window" ]; then
        display -title other-program -geometry 200x200+1300+1100 -size 200x200 xc:gray > /dev/null 2>&1 &
        pids+=($!)
        other_window="$(timeout 10 xdotool search --sync --onlyvisible --name '^other-program$' | head -n1 || true)"
        [ -n "$other_window" ] || fail "no other window to take the pointer"
    fi
    xdotool windowactivate --sync "$other_window"
}
step_wait() { sleep "$(awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }')"; }
step_hide() { xdotool windowminimize --sync "$window"; }
step_show() {
    xdotool windowmap --sync "$window" windowactivate --sync "$window"
    sleep 0.5
}
step_resize() { # W H | fit
    local width height
    if [ "$1" = fit ]; then width=$panel_width height=$panel_height; else width="$1" height="$2"; fi
    xdotool windowsize "$window" $((width * density)) $((height * density))
    sleep 1
    client_size
    [ "$client_w" = $((width * density)) ] && [ "$client_h" = $((height * density)) ] ||
        fail "the client area is $client_w x $client_h, not $((width * density)) x $((height * density))"
    # The bars are measured while the panel shows from its origin, in a view large enough to tell.
    [ -z "$scroll_moved" ] && [ "$client_w" -ge 100 ] && [ "$client_h" -ge 100 ] && find_bars
    return 0
}
# Whole notches are X's own wheel buttons; smaller steps are the host's.
step_wheel() { # DIR AMOUNT COUNT
    scroll_moved=1
    if [ $(($2 % 120)) -ne 0 ]; then
        host_wheel_small "$@"
        sleep 0.5
        return
    fi
    local button
    case "$1" in up) button=4 ;; down) button=5 ;; left) button=6 ;; right) button=7 ;; esac
    xdotool mousemove --window "$window" 20 20
    for _ in $(seq $(($2 / 120 * $3))); do xdotool click "$button"; done
    sleep 0.5
}
step_key() {
    scroll_moved=1
    local name="$1"
    case "$1" in PageDown) name=Next ;; PageUp) name=Prior ;; esac
    xdotool windowactivate --sync "$window" key --clearmodifiers "$name"
    sleep 0.3
}
step_density() { host_density "$1"; }
step_refuse_wakeups() { host_refuse_wakeups; }

# The error report: a second window of the program, titled as the main one; what it says, the host checks.
report_window() {
    xdotool search --onlyvisible --name '^JFET$' 2> /dev/null | grep -vx "$window" | head -n1 || true
}
step_expect_report() { # TEXT...
    local report=""
    for _ in $(seq 50); do
        report="$(report_window)"
        [ -n "$report" ] && break
        sleep 0.1
    done
    [ -n "$report" ] || { shoot_screen; fail "no error report showed"; }
    sleep 0.5
    host_report_says "$report" "$*"
}
# A failing case's whole screen is kept where JFET_TEST_KEEP says, if it does.
shoot_screen() {
    [ -n "${JFET_TEST_KEEP:-}" ] && import -window root "$JFET_TEST_KEEP/$case_name-screen.png" 2> /dev/null || true
}
step_dismiss() {
    local report
    report="$(report_window)"
    [ -n "$report" ] || fail "no error report to dismiss"
    xdotool windowactivate --sync "$report" key --clearmodifiers Return
    for _ in $(seq 50); do
        [ -z "$(report_window)" ] && break
        sleep 0.1
    done
    [ -z "$(report_window)" ] || fail "the error report stayed after Enter"
    sleep 0.3
}
step_close() {
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    host_wait_exit || fail "the program ended with status $exit_status after its window was closed"
    closed=1
}

# The view's size in device pixels for a bar thickness: sets vw vh.
view_size() { # THICKNESS
    local pw=$((panel_width * density)) ph=$((panel_height * density)) across="" down=""
    [ "$client_w" -lt "$pw" ] && across=1
    [ "$client_h" -lt "$ph" ] && down=1
    [ -n "$across" ] && [ -z "$down" ] && [ $((client_h - $1)) -lt "$ph" ] && down=1
    [ -n "$down" ] && [ -z "$across" ] && [ $((client_w - $1)) -lt "$pw" ] && across=1
    vw=$client_w vh=$client_h
    [ -z "$down" ] || vw=$((vw - $1))
    [ -z "$across" ] || vh=$((vh - $1))
    [ "$vw" -gt "$pw" ] && vw=$pw
    [ "$vh" -gt "$ph" ] && vh=$ph
    bars="${across:+across }${down:+down}"
}
# The scroll bars' thickness, found by the view at the panel's origin: the first thickness at which the view
# shows the panel and the lines beyond it do not.
find_bars() {
    client_size
    view_size 0
    [ -z "$bars" ] && return
    [ -n "$bar" ] && return
    import -window "$window" "$work/bars.png"
    local rendered thickness
    rendered="$(render $state_steps)"
    for thickness in $(seq 8 48); do
        view_size "$thickness"
        [ "$(view_differs "$work/bars.png" "$rendered" 0 0 "$vw" "$vh")" = 0 ] || continue
        [[ "$bars" != *down* ]] || line_differs "$work/bars.png" "$rendered" 0 0 "$vw" "$vh" column || continue
        [[ "$bars" != *across* ]] || line_differs "$work/bars.png" "$rendered" 0 0 "$vw" "$vh" row || continue
        bar=$thickness
        echo "scroll bars: $bar device pixels"
        return
    done
    cp "$work/bars.png" "$work/shot.png"
    keep_shot
    fail "no scroll bars ($bars) at a client area of $client_w x $client_h showing the panel from its origin"
}

# Starts the host's program; the electrons start moving from here.
start_program() { # REFUSING DENSITY
    host_start "$@"
    ticks_seen=0
    ticks_seen_at="$(now_ms)"
}

# The program just started in the background: its process, and its window once shown (waited for up to
# SECONDS).
program_started() { # SECONDS
    program_pid=$!
    pids+=($program_pid)
    window="$(timeout "$1" xdotool search --sync --onlyvisible --name '^JFET$' | head -n1 || true)"
    [ -n "$window" ] || fail "no window titled JFET"
}

# Waits up to TENTHS tenths of a second for the program to end; false (and exit_status set) unless it ended
# with status 0.
program_exit() { # TENTHS
    for _ in $(seq "$1"); do kill -0 "$program_pid" 2> /dev/null || break; sleep 0.1; done
    kill -0 "$program_pid" 2> /dev/null && { exit_status="(still running)"; return 1; }
    exit_status=0
    wait "$program_pid" || exit_status=$?
    [ "$exit_status" = 0 ] || { cat "$work/jfet.log"; return 1; }
}

# Sourced by the X driver for the Qt program: its check on Wayland, in a headless compositor of its own.
# The driver sets `program`, `work` and `pids`.

wayland_socket=jfet-check
# The compositor's background, which no pixel of the panel has: the window is what differs from it.
wayland_background=magenta

# On Wayland the window shows the start state. A Wayland window takes no direct puts: every pixel comes
# through Qt's flush of the backing store into a shared-memory buffer. weston's headless compositor takes no
# input from outside, so the start state is all it can be shown.
check_wayland_start() {
    command -v weston > /dev/null && command -v weston-screenshooter > /dev/null || skip "weston is not installed"
    wayland_start
    env -u DISPLAY WAYLAND_DISPLAY="$wayland_socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
        "$program" > "$work/jfet.log" 2>&1 &
    program_pid=$!
    pids+=($program_pid)
    vw=$panel_width vh=$panel_height
    local differing
    for _ in 1 2 3; do
        wayland_shoot_window
        differing="$(view_differs "$work/shot.png" "$(render)" 0 0 "$vw" "$vh")"
        [ "$differing" = 0 ] && break
        sleep 0.3
    done
    [ "$differing" = 0 ] || { keep_shot; fail "on Wayland $differing pixels differ from the start state"; }
    [ -n "$(channel_ticks "$work/shot.png" 0 0 "$vw" "$vh" 0)" ] ||
        { keep_shot; fail "on Wayland the electrons show where no number of ticks puts them"; }
    kill "$program_pid"
    closed=1
}

# weston's headless compositor, drawing with pixman, on a socket in a runtime folder of the check's own; the
# debug protocol lets weston-screenshooter shoot its output, with the background at $wayland_background.
wayland_start() {
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No animations: a window fading in shows blends of its pixels and the background.
    printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'background-color=0xffff00ff' \
        'animation=none' 'startup-animation=none' 'close-animation=none' > "$work/weston.ini"
    weston --backend=headless-backend.so --use-pixman --width=1000 --height=1000 --socket="$wayland_socket" \
        --debug --config="$work/weston.ini" > "$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ] && return; sleep 0.05; done
    fail "weston did not start: $(cat "$work/weston.log")"
}

# The window's pixels, cut from a shot of the compositor's output where they differ from its background, into
# $work/shot.png; waits for the window to show at the panel's size.
wayland_shoot_window() {
    local folder="$work/wayland-shots" box=""
    mkdir -p "$folder"
    for _ in $(seq 20); do
        sleep 0.5
        rm -f "$folder"/*.png
        (cd "$folder" && WAYLAND_DISPLAY="$wayland_socket" timeout 10 weston-screenshooter) || continue
        convert "$folder"/*.png -alpha off +repage "$work/output.png"
        box="$(convert "$work/output.png" -bordercolor "$wayland_background" -border 1 -fuzz 0 -format '%@' info:)"
        [[ "$box" == "${panel_width}x${panel_height}+"* ]] && break
    done
    [[ "$box" =~ ^([0-9]+x[0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no window on Wayland: $(cat "$work/jfet.log")"
    convert "$work/output.png" -crop "${BASH_REMATCH[1]}+$((BASH_REMATCH[2] - 1))+$((BASH_REMATCH[3] - 1))" +repage \
        "$work/shot.png"
    [[ "$box" == "${panel_width}x${panel_height}+"* ]] ||
        { keep_shot; fail "the window on Wayland is ${BASH_REMATCH[1]}, not ${panel_width}x${panel_height}"; }
}

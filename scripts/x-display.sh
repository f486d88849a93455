# Sourced by the window tests and the window measures: a scratch folder and a virtual X display of the
# caller's own.
#
# x_scratch sets `work` to a new folder and `pids` to an empty array, and makes the caller's exit kill those
# processes and remove the folder (x_scratch_cleanup: a caller with more to undo traps its own cleanup and
# calls it last).
x_scratch() {
    work="$(mktemp -d)"
    pids=()
    trap x_scratch_cleanup EXIT
}
x_scratch_cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}

# x_display_start SCREEN FOLDER [bare] starts Xvfb with a screen of SCREEN (WIDTHxHEIGHTxDEPTH) on a free
# display number, which Xvfb writes into FOLDER, and a window manager on it unless `bare`; exports DISPLAY,
# sets xvfb_pid, and adds both processes to the caller's array `pids`, which the caller's cleanup kills. The
# server does not reset when its last client goes. Returns false, saying why, when Xvfb does not start.
x_display_start() {
    local screen="$1" folder="$2" bare="${3:-}"
    : > "$folder/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3> "$folder/display" > "$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=($xvfb_pid)
    for _ in $(seq 100); do [ -s "$folder/display" ] && break; sleep 0.05; done
    [ -s "$folder/display" ] || { echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$folder/display" | tr -d '[:space:]')"
    [ -n "$bare" ] && return 0
    openbox > /dev/null 2>&1 &
    pids+=($!)
    sleep 0.5
}

# x_program_window PROGRAM STDERR starts the Qt program on the display, its error output to STDERR, and sets
# `program` to its process (added to `pids`) and `window` to its window titled JFET; false when no such
# window shows within ten seconds.
x_program_window() {
    QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>"$2" </dev/null &
    program=$!
    pids+=("$program")
    window=""
    for _ in $(seq 100); do
        window="$(xdotool search --name '^JFET$' 2>/dev/null | head -n 1)"
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    return 1
}

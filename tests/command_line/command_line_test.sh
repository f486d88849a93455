#!/usr/bin/env bash
# The program's command line, run as a learner or a packager would run it: what it prints, on which stream,
# how many lines, and its exit status.
#   command_line_test.sh JFET VERSION
# Exits with 77, a skip, when Xvfb or xdotool is missing and so the window on a real screen goes unchecked.
set -uo pipefail
jfet="$1"
version="$2"
failures=0
# The checks that could not run for a missing tool, one line each.
skipped=()
# Under the sanitizers: the session bus library that Qt's X11 plugin loads keeps an allocation to the end.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../conformance" && pwd)/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody serves.
dead_display() {
    local n=77
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo ":$n"
}

# expect NAME STATUS STREAM LINES PATTERN -- ENVIRONMENT... -- ARGUMENTS...: runs the program with the
# environment (VAR=value, or -VAR to unset) and checks the status, that STREAM (stdout or stderr) has LINES
# lines (or at least that many, given as N+) whose first matches the extended regular expression PATTERN, and
# that the other stream is empty, but for Qt's own notes on standard error.
expect() {
    local name="$1" status="$2" stream="$3" lines="$4" pattern="$5"
    [ "$6" = "--" ] || { echo "test script: expect $name: no -- before the environment"; exit 2; }
    shift 6
    local environment=()
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    local unset=() set=()
    for entry in "${environment[@]}"; do
        if [[ "$entry" == -* ]]; then unset+=(-u "${entry#-}"); else set+=("$entry"); fi
    done
    env "${unset[@]}" "${set[@]}" timeout 20 "$jfet" "$@" >"$work/stdout" 2>"$work/raw-stderr" </dev/null
    local actual=$?
    # Qt notes a missing runtime folder on some systems; it is not the program's output.
    grep -v '^QStandardPaths: ' "$work/raw-stderr" >"$work/stderr"
    local other=stderr
    [ "$stream" = stderr ] && other=stdout
    local count
    count="$(wc -l <"$work/$stream")"
    local problem=""
    if [ "$actual" != "$status" ]; then
        problem="exit status $actual, not $status"
    elif [[ "$lines" == *+ ]] && [ "$count" -lt "${lines%+}" ]; then
        problem="$count lines on $stream, not at least ${lines%+}"
    elif [[ "$lines" != *+ ]] && [ "$count" -ne "$lines" ]; then
        problem="$count lines on $stream, not $lines"
    elif ! head -n 1 "$work/$stream" | grep -Eq "$pattern"; then
        problem="the first line on $stream does not match /$pattern/"
    elif [ -s "$work/$other" ]; then
        problem="$other is not empty"
    fi
    if [ -n "$problem" ]; then
        echo "FAILED: $name: $problem"
        sed 's/^/    stdout: /' "$work/stdout"
        sed 's/^/    stderr: /' "$work/stderr"
        failures=$((failures + 1))
    else
        echo "passed: $name"
    fi
}

# scale_two_window DISPLAY: runs the program at --scale 2 on DISPLAY and checks that its window is the panel
# (497 x 609) at twice its size.
scale_two_window() {
    DISPLAY="$1" QT_QPA_PLATFORM=xcb "$jfet" --scale 2 >/dev/null 2>"$work/program-stderr" &
    local program=$! geometry="" window
    for _ in $(seq 100); do
        window="$(DISPLAY="$1" xdotool search --name '^JFET$' 2>/dev/null | head -n 1)"
        [ -n "$window" ] && geometry="$(DISPLAY="$1" xdotool getwindowgeometry "$window" |
            awk '/Geometry:/ { print $2 }')"
        [ -n "$geometry" ] && break
        sleep 0.1
    done
    if ! kill -0 "$program" 2>/dev/null; then
        wait "$program"
        echo "FAILED: --scale 2 on a 1200 x 1400 screen: the program ended with status $?"
        sed 's/^/    stderr: /' "$work/program-stderr"
        failures=$((failures + 1))
    elif [ "$geometry" != "994x1218" ]; then
        echo "FAILED: --scale 2 on a 1200 x 1400 screen: the window is '$geometry', not 994x1218"
        failures=$((failures + 1))
    else
        echo "passed: --scale 2 on a 1200 x 1400 screen shows the panel at 994 x 1218"
    fi
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
}

dead="$(dead_display)"
usage='^Usage: jfet \[--scale N\] \[Qt options\]$'
expect "--help" 0 stdout 5+ "$usage" -- -- --help
expect "-h" 0 stdout 5+ "$usage" -- -- -h
expect "--help among other options" 0 stdout 5+ "$usage" -- -- --scale 2 --help
expect "--version" 0 stdout 1 "^jfet ${version//./\\.}\$" -- -- --version
expect "--help without a display" 0 stdout 5+ "$usage" -- -DISPLAY QT_QPA_PLATFORM=xcb -- --help
expect "an unknown option" 2 stderr 2 '^jfet: unknown option --frobnicate$' -- -- --frobnicate
expect "a stray argument" 2 stderr 2 '^jfet: unexpected argument "extra"$' -- -- extra
expect "a Qt option without its value" 2 stderr 2 '^jfet: -platform needs a value$' -- -- -platform
expect "--scale 0" 2 stderr 2 '^jfet: --scale needs a whole number' -- -- --scale 0
expect "--scale two" 2 stderr 2 '^jfet: --scale needs a whole number' -- -- --scale=two
expect "--scale without its value" 2 stderr 2 '^jfet: --scale needs a whole number' -- -- --scale
expect "no display set" 1 stderr 1 '^jfet: cannot open the window, no usable display: .*display' \
    -- -DISPLAY -WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb --
expect "a dead display" 1 stderr 1 "^jfet: cannot open the window, no usable display: .*$dead\$" \
    -- DISPLAY="$dead" QT_QPA_PLATFORM=xcb --
expect "a platform plugin that cannot load" 1 stderr 1 \
    '^jfet: cannot open the window, no usable display: .*"nosuchplatform"' -- QT_QPA_PLATFORM=nosuchplatform --
expect "-platform given as Qt's option" 1 stderr 1 '"nosuchplatform"' -- -QT_QPA_PLATFORM -- -platform nosuchplatform
# A platform that starts without a screen: linuxfb without its framebuffer device.
expect "linuxfb without a framebuffer" 1 stderr 1 '^jfet: cannot open the window, no usable display: .+' \
    -- -DISPLAY QT_QPA_PLATFORM=linuxfb:fb=/dev/no-such-framebuffer --
# eglfs without its device; Qt first warns of the missing runtime folder, which is not why.
expect "eglfs without its device" 1 stderr 1 '^jfet: cannot open the window, no usable display: .+' \
    -- -DISPLAY -XDG_RUNTIME_DIR QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_KMS_CONFIG=/dev/null --
if grep -q 'QStandardPaths' "$work/stderr"; then
    echo "FAILED: eglfs without its device: the line names the runtime folder's warning, not the display's fault"
    failures=$((failures + 1))
fi
# A scale factor Qt cannot use is refused before Qt sees it.
for factor in 0 -1 -0.5 two 1e400; do
    expect "QT_SCALE_FACTOR=$factor" 1 stderr 1 "^jfet: QT_SCALE_FACTOR must be a number above 0, not \"$factor\"\$" \
        -- QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$factor" --
done
# What cannot be written is an error, not a success.
for option in --help --version; do
    "$jfet" "$option" >/dev/full 2>"$work/stderr" </dev/null
    status=$?
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/stderr")" -ne 1 ] ||
        ! grep -Eq "^jfet: cannot write the (help|version): " "$work/stderr"; then
        echo "FAILED: $option on a full disk: exit status $status"
        sed 's/^/    stderr: /' "$work/stderr"
        failures=$((failures + 1))
    else
        echo "passed: $option on a full disk"
    fi
done
# Qt's offscreen screen holds the panel at its plain size only.
expect "--scale 2 on a small screen" 2 stderr 1 '^jfet: --scale 2 does not fit the screen .*the largest that fits is 1$' \
    -- QT_QPA_PLATFORM=offscreen -- --scale 2

# On a screen of 1200 x 1400 the panel (497 x 609) fits twice but not three times: 3 is refused naming 2, and
# 2 opens the window at twice the panel's size.
if command -v Xvfb >/dev/null; then
    # A display of its own, without a window manager; it does not reset between the runs.
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"
    number=""
    x_display_start 1200x1400x24 "$work" bare && number="${DISPLAY#:}"
    if [ -n "$number" ]; then
        expect "--scale 3 on a 1200 x 1400 screen" 2 stderr 1 \
            '^jfet: --scale 3 does not fit the screen \(1200 x 1400 available\); the largest that fits is 2$' \
            -- DISPLAY=":$number" QT_QPA_PLATFORM=xcb -- --scale 3
        # An unknown platform is refused however it is given, though a display is there to fall back on.
        for platform in "-platform nonsense" "-platform=nonsense" "--platform=nonsense" "--platform nonsense"; do
            # shellcheck disable=SC2086 # the option and its value, as two words or one
            expect "$platform with a display" 1 stderr 1 \
                '^jfet: cannot open the window, no usable display: .*"nonsense"' \
                -- DISPLAY=":$number" -QT_QPA_PLATFORM -- $platform
        done
        expect "-platform=nonsense over QT_QPA_PLATFORM=xcb" 1 stderr 1 \
            '^jfet: cannot open the window, no usable display: .*"nonsense"' \
            -- DISPLAY=":$number" QT_QPA_PLATFORM=xcb -- -platform=nonsense
        # At 2 the window's client area is the panel at twice its size, read with xdotool.
        if command -v xdotool >/dev/null; then
            scale_two_window ":$number"
        else
            skipped+=("xdotool is not installed, so the window's size at --scale 2 is not looked at")
        fi
    else
        echo "FAILED: Xvfb did not start"
        failures=$((failures + 1))
    fi
else
    skipped+=("Xvfb is not installed, so the scale's fit on a real screen is not tried")
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
# A check that could not run makes the test a skip (status 77), never a pass.
if [ "${#skipped[@]}" -gt 0 ]; then
    printf 'SKIP: %s\n' "${skipped[@]}"
    exit 77
fi
echo "PASSED: the command line"

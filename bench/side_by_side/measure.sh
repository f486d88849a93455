#!/usr/bin/env bash
# The animation's cost side by side, run by hand (never by CI). In one run, round after round, it starts each
# of these on an X server of its own (Xvfb) and measures it the same way:
#   program   the program at its fastest pace: U_DS raised to 8 V by 8 clicks on its up arrow, U_GS 0 V
#   resting   the program as it starts, never clicked: nothing moves
#   whole     a plain Qt widget that repaints its whole 497 x 609 image every 20 ms
#   rects     a plain Qt widget that calls update(QRect) for 29 small rectangles every 20 ms
#   empty     the same Qt widget with nothing drawn and nothing ticking: the memory floor
#   before    with BEFORE_BUILD set to another build folder: that build's program at its fastest pace and its
#             first frame, for a change measured before and after in the same run; the two take turns at
#             going first, round after round
# Every window but the resting program's gets the same eight clicks (see click_eight_times).
# For each: the CPU of the program and of its X server over a fixed window (utime + stime from
# /proc/PID/stat), its resident memory at the end of the window, and the first-frame time of a separate start
# with --probe. Then the medians over the rounds and the goal ratios.
#
# A first frame is one start, and starts scatter by several milliseconds (the X server's and the file
# cache's state): each round makes FIRST_FRAMES starts of each probe. The 29-rectangle widget is also started
# a second time under a name of its own ("again"): how far its two medians lie apart is how finely the run
# tells one first frame from another. The machine's load is noted each round; the rounds' own ratios to the
# 29-rectangle widget, lowest and highest beside the median, show how far one round lies from another.
#
#   bench/side_by_side/measure.sh BUILD_DIR
#       (ROUNDS=5 WINDOW_SECONDS=10 SETTLE_SECONDS=2 FIRST_FRAMES=8 BEFORE_BUILD=DIR to change)
# Needs Xvfb and xdotool.
set -euo pipefail

build=${1:?usage: measure.sh BUILD_DIR}
rounds=${ROUNDS:-5}
window=${WINDOW_SECONDS:-10}
settle=${SETTLE_SECONDS:-2}
first_frames=${FIRST_FRAMES:-8}
before_build=${BEFORE_BUILD:-}
display=""
round=0

program=$build/hosts/qt/jfet
probe=$build/bench/side_by_side/program_first_frame
whole=$build/bench/side_by_side/reference_full_repaint
rects=$build/bench/side_by_side/reference_rect_updates
before_program=""
before_probe=""
if [[ -n $before_build ]]; then
    before_program=$before_build/hosts/qt/jfet
    before_probe=$before_build/bench/side_by_side/program_first_frame
fi
for binary in "$program" "$probe" "$whole" "$rects" ${before_build:+"$before_program" "$before_probe"}; do
    [[ -x $binary ]] || { echo "missing $binary: build the project first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

ticks_per_second=$(getconf CLK_TCK)
results=$(mktemp)
display_folder=$(mktemp -d)
xvfb_pid=""
subject_pid=""
cleanup() {
    [[ -n $subject_pid ]] && kill "$subject_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$results" "$display_folder"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/conformance/table.sh"
# A display of its own, without a window manager (sets xvfb_pid).
start_xvfb() {
    x_display_start 1024x768x24 "$display_folder" bare || exit 1
    display=${DISPLAY#:}
}

stop_all() {
    kill "$subject_pid" 2>/dev/null || true
    wait "$subject_pid" 2>/dev/null || true
    subject_pid=""
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

# utime + stime of a process, in clock ticks (the fields after the command name, which may hold spaces).
cpu_ticks() {
    sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

resident_kb() {
    awk '/^VmRSS:/ {print $2}' "/proc/$1/status"
}

# Eight clicks at the place of the program's U_DS up arrow (tests/conformance/cases.txt): they bring the
# program to its fastest pace. The reference widgets get the same clicks and ignore them, so that every
# measured window has handled the same input, and holds the code that handles it in memory.
click_eight_times() { # WINDOW_TITLE_PATTERN
    local window_id
    window_id=$(DISPLAY=:$display xdotool search --sync --onlyvisible --name "$1" | head -1)
    for _ in $(seq 8); do
        DISPLAY=:$display xdotool mousemove --window "$window_id" $(table_arrow ds+) click 1
        sleep 0.15
    done
}

# measure NAME COMMAND...: starts it on a fresh X server, lets it settle, then counts the window.
measure() {
    local name=$1
    shift
    start_xvfb
    DISPLAY=:$display "$@" >/dev/null 2>&1 &
    subject_pid=$!
    case $name in
    program | before) click_eight_times '^JFET$' ;;
    whole | empty) click_eight_times '^Whole image$' ;;
    rects) click_eight_times '^Moving dots$' ;;
    esac
    sleep "$settle"
    local program_before server_before program_after server_after
    program_before=$(cpu_ticks "$subject_pid")
    server_before=$(cpu_ticks "$xvfb_pid")
    sleep "$window"
    program_after=$(cpu_ticks "$subject_pid")
    server_after=$(cpu_ticks "$xvfb_pid")
    local rss
    rss=$(resident_kb "$subject_pid")
    stop_all
    awk -v n="$name" -v p=$((program_after - program_before)) -v s=$((server_after - server_before)) \
        -v hz="$ticks_per_second" -v w="$window" -v rss="$rss" \
        -v r="$round" 'BEGIN { printf "%s cpu_program %.3f %d\n%s cpu_server %.3f %d\n%s rss_kb %d %d\n", n, 100 * p / hz / w, r, n, 100 * s / hz / w, r, n, rss, r }' \
        >>"$results"
}

# first_frame NAME COMMAND...: a start of its own that prints its first frame and quits.
first_frame() {
    local name=$1
    shift
    start_xvfb
    local line
    # A probe that never sees its first frame would hold the whole run: it has half a minute.
    line=$(DISPLAY=:$display timeout 30 "$@" "$(date +%s%N)" 2>/dev/null | grep 'first frame' || true)
    [[ -n $line ]] || echo "$name: no first frame within 30 s" >&2
    stop_all
    local ms=${line#first frame }
    ms=${ms%% ms*}
    [[ -n $ms ]] && echo "$name first_frame_ms $ms $round" >>"$results"
}

# A start right after the previous measure is a little slower than the next one: the first-frame probes take
# turns at going first, so that none is always the one that pays for it.
probe_in_turn() { # INDEX
    case $1 in
    0) first_frame program "$probe" ;;
    1) first_frame whole "$whole" --probe ;;
    2) first_frame rects "$rects" --probe ;;
    3) first_frame empty "$whole" --empty --probe ;;
    4) first_frame again "$rects" --probe ;;
    5) first_frame before "$before_probe" ;;
    esac
}
probes=5
[[ -n $before_build ]] && probes=6
# Where another build is measured too, the two programs take turns at going first.
measure_programs() {
    if [[ -n $before_build ]] && ((round % 2 == 0)); then
        measure before "$before_program"
        measure program "$program"
    else
        measure program "$program"
        [[ -z $before_build ]] || measure before "$before_program"
    fi
}
for round in $(seq "$rounds"); do
    read -r load _ </proc/loadavg
    echo "round $round of $rounds (load $load)" >&2
    echo "machine load $load $round" >>"$results"
    for start in $(seq "$first_frames"); do
        for turn in $(seq 0 $((probes - 1))); do probe_in_turn $(((turn + round + start) % probes)); done
    done
    measure_programs
    measure whole "$whole"
    measure rects "$rects"
    measure resting "$program"
    measure empty "$whole" --empty
done

median() { # median NAME KEY
    awk -v n="$1" -v k="$2" '$1 == n && $2 == k {print $3}' "$results" | sort -g |
        awk '{v[NR] = $1} END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
printf '%-8s %12s %12s %12s %10s %14s\n' "" "program CPU%" "X server %" "together %" "RSS kB" "first frame ms"
names="program resting whole rects empty"
[[ -z $before_build ]] || names="program before resting whole rects empty"
for name in $names; do
    p=$(median $name cpu_program)
    s=$(median $name cpu_server)
    printf '%-8s %12s %12s %12s %10s %14s\n' "$name" "$p" "$s" "$(awk -v a="$p" -v b="$s" 'BEGIN {print a + b}')" \
        "$(median $name rss_kb)" "$(median $name first_frame_ms)"
done

together() { awk -v a="$(median "$1" cpu_program)" -v b="$(median "$1" cpu_server)" 'BEGIN {print a + b}'; }
echo
awk -v prog="$(together program)" -v whole="$(together whole)" -v rects="$(together rects)" \
    -v rest="$(median resting cpu_program)" \
    -v rss="$(median program rss_kb)" -v rssRects="$(median rects rss_kb)" -v rssEmpty="$(median empty rss_kb)" \
    -v ff="$(median program first_frame_ms)" -v ffRects="$(median rects first_frame_ms)" \
    -v ffAgain="$(median again first_frame_ms)" '
    function verdict(ok) { return ok ? "reached" : "NOT reached" }
    BEGIN {
        printf "CPU, program + X server:   %.2f x the whole-image widget (goal <= 0.5: %s)\n", prog / whole, verdict(prog <= 0.5 * whole)
        printf "                           %.2f x the 29-rectangle widget (goal < 1: %s)\n", prog / rects, verdict(prog < rects)
        printf "resident memory:           %.2f x the 29-rectangle widget (goal <= 1: %s)\n", rss / rssRects, verdict(rss <= rssRects)
        printf "                           %.2f MB above the empty window (goal <= 2.5 MB: %s)\n", (rss - rssEmpty) / 1024, verdict(rss - rssEmpty <= 2.5 * 1024)
        printf "first frame:               %.2f x the 29-rectangle widget (goal <= 1: %s)\n", ff / ffRects, verdict(ff <= ffRects)
        printf "                           (the same widget started again: %.2f x, the resolution of the run)\n", ffAgain / ffRects
        printf "CPU at rest:               %.3f %% (goal 0: %s)\n", rest, verdict(rest == 0)
    }'

# Each round's own ratios to the 29-rectangle widget of the same round (and, with BEFORE_BUILD, of the
# program to the other build's): CPU (program + X server) and the median first frame of the round's starts;
# their median and their lowest and highest over the rounds.
echo
echo "machine load (1-minute average) at the rounds' start: median $(median machine load)"
printf '%-16s %30s %32s\n' "" "CPU: median (low-high)" "first frame: median (low-high)"
for pair in ${before_build:+before/rects} program/rects ${before_build:+program/before}; do
    awk -v n="${pair%/*}" -v d="${pair#*/}" '
        function middle(list, count,   i, j, t) {
            for (i = 2; i <= count; i++)
                for (j = i; j > 1 && list[j - 1] > list[j]; j--) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
            return count % 2 ? list[(count + 1) / 2] : (list[count / 2] + list[count / 2 + 1]) / 2
        }
        ($2 == "cpu_program" || $2 == "cpu_server") { cpu[$1, $4] += $3 }
        $2 == "first_frame_ms" { starts[$1, $4, ++count[$1, $4]] = $3 }
        $1 == "machine" { rounds[$4] = 1 }
        function roundMedian(name, r,   i, list) {
            for (i = 1; i <= count[name, r]; i++) list[i] = starts[name, r, i]
            return middle(list, count[name, r])
        }
        function summary(list, count,   low, high, i) {
            if (count == 0) return "nan"
            low = high = list[1]
            for (i = 2; i <= count; i++) { if (list[i] < low) low = list[i]; if (list[i] > high) high = list[i] }
            return sprintf("%.3f (%.3f-%.3f)", middle(list, count), low, high)
        }
        END {
            for (r in rounds) {
                if (cpu[d, r] > 0 && (n, r) in cpu) cpuRatio[++c] = cpu[n, r] / cpu[d, r]
                if (count[n, r] > 0 && count[d, r] > 0) frameRatio[++f] = roundMedian(n, r) / roundMedian(d, r)
            }
            printf "%-16s %30s %32s\n", n " / " d, summary(cpuRatio, c), summary(frameRatio, f)
        }' "$results"
done

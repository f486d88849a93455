#!/usr/bin/env bash
# window_cpu.sh qt JFET | window_cpu.sh wine JFET.EXE RUN_UNDER_WINE [ARGUMENT...]
# A side-by-side measure, not a test: starts the program on a virtual X display of its own and prints the CPU
# it uses at rest and at the fastest pace (U_DS 8 V, U_GS 0 V), with its resident memory. Under Wine the
# wineserver's CPU counts with the program's. Needs Xvfb, openbox and xdotool.
# The window is found by its title, WINDOW_TITLE ("JFET" unless set); the ARGUMENTs go to the Windows program:
#   WINDOW_TITLE=Dots window_cpu.sh wine build-windows/bench/wine_floor/wine_moving_dots.exe RUNNER Dots one
# measures the Windows floor, a plain Win32 window moving 29 dots every 20 ms, which ignores the clicks
# (see wine_floor/MovingDots.cpp for what it puts).
set -euo pipefail
kind="$1"
program="$2"
seconds="${SECONDS_PER_MEASURE:-10}"
title="${WINDOW_TITLE:-JFET}"

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x-display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/conformance/table.sh"
x_scratch
x_display_start 1280x1024x24 "$work"

if [ "$kind" = "wine" ]; then
    "$3" "$program" "${@:4}" < /dev/null > /dev/null 2>&1 &
else
    env -u QT_QPA_PLATFORM "$program" > /dev/null 2>&1 &
fi
program_pid=$!
pids+=($program_pid)
window="$(timeout 60 xdotool search --sync --onlyvisible --name "^$title$" | head -n1 || true)"
[ -n "$window" ] || { echo "no window titled $title"; exit 1; }
sleep 2

# The processes that work for the program: itself, and under Wine the wineserver of its prefix (the runner
# waits for the program as its child).
if [ "$kind" = "wine" ]; then
    program_pid="$(pgrep -P "$program_pid" | head -n1)"
fi
measured=("$program_pid")
if [ "$kind" = "wine" ]; then
    for pid in $(pgrep -x wineserver64 || pgrep -x wineserver || true); do
        tr '\0' '\n' < "/proc/$pid/environ" 2> /dev/null | grep -q "^DISPLAY=$DISPLAY$" && measured+=("$pid")
    done
fi

cpu_ticks() { # utime + stime of the processes, in clock ticks
    local total=0
    for pid in "$@"; do
        read -r -a fields < <(sed 's/^.*) //' "/proc/$pid/stat")
        total=$((total + fields[11] + fields[12]))
    done
    echo "$total"
}
percent() { # CPU of the processes over `seconds`, in percent of one core
    local before after hz
    hz="$(getconf CLK_TCK)"
    before="$(cpu_ticks "$@")"
    sleep "$seconds"
    after="$(cpu_ticks "$@")"
    awk -v ticks="$((after - before))" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * ticks / (hz * s) }'
}
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }

rest="$(percent "${measured[@]}")"
rest_x="$(percent "$xvfb_pid")"
for _ in $(seq 8); do xdotool mousemove --window "$window" $(table_arrow ds+) click 1; sleep 0.2; done
sleep 1
fast="$(percent "${measured[@]}")"
fast_x="$(percent "$xvfb_pid")"
fast_program="$(percent "$program_pid")"
echo "$kind: at rest ${rest}% (X server ${rest_x}%), at the fastest pace ${fast}% (the program alone" \
    "${fast_program}%, X server ${fast_x}%) of one core; resident memory $(rss_kb "$program_pid") kB"

#!/usr/bin/env bash
# The Windows program's CPU under Wine side by side with its floor, run by hand (never by CI):
#   bench/wine_floor/measure.sh [BUILD_FOLDER]      (build-windows by default)
# Round after round, each on an X display of its own (bench/window_cpu.sh): the program at rest and at its
# fastest pace (U_DS 8 V, U_GS 0 V), and the floor, wine_moving_dots.exe, a plain Win32 window that puts 29
# dots every 20 ms. The figures are the program's and its wineserver's CPU together, in percent of one core;
# each round's own ratio program / floor, and their median, lowest and highest, show the scatter a change has
# to exceed. The turns rotate, so neither goes first in every round; every program starts a fresh Wine
# session. The machine's load is noted before each start.
# Environment: ROUNDS (5), SECONDS_PER_MEASURE (20), RUNNER (the build's run-under-wine.sh), PROGRAM (the
# jfet.exe measured, by default the build's own, which is the one that ships), BEFORE_EXE
# (another build's jfet.exe, measured in the same rounds, for a change held against what it was).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
rounds="${ROUNDS:-5}"
export SECONDS_PER_MEASURE="${SECONDS_PER_MEASURE:-20}"
runner="${RUNNER:-$build/run-under-wine.sh}"
program="${PROGRAM:-$build/hosts/win32/jfet.exe}"
floor="$build/bench/wine_floor/wine_moving_dots.exe"
for file in "$program" "$floor" "$runner" ${BEFORE_EXE:+"$BEFORE_EXE"}; do
    [ -e "$file" ] || { echo "no $file: build the Windows program and its tests (scripts/windows.sh)" >&2; exit 1; }
done

names=(program floor)
[ -n "${BEFORE_EXE:-}" ] && names+=(before)
declare -A fast rest
loads=()

# One start: "FAST REST" in percent of one core, the program's with its wineserver's; a start that gave no
# figures (Wine may lose a program that starts while the last session ends) is made again, twice at most.
measure_one() {
    local line figures
    for _ in 1 2 3; do
        case "$1" in
        program) line="$(bash "$root/bench/window_cpu.sh" wine "$program" "$runner" 2>&1 || true)" ;;
        before) line="$(bash "$root/bench/window_cpu.sh" wine "$BEFORE_EXE" "$runner" 2>&1 || true)" ;;
        floor) line="$(WINDOW_TITLE=Dots bash "$root/bench/window_cpu.sh" wine "$floor" "$runner" Dots 2>&1 || true)" ;;
        esac
        "$runner" --end-session
        figures="$(sed -nE 's/.*at rest ([0-9.]+)%.*at the fastest pace ([0-9.]+)%.*/\2 \1/p' <<< "$line")"
        [ -n "$figures" ] && break
        echo "$1 gave no figures, starting it again: $line" >&2
    done
    [ -n "$figures" ] || exit 1
    echo "$figures"
}

"$runner" --init-only < /dev/null
for round in $(seq "$rounds"); do
    for turn in $(seq 0 $((${#names[@]} - 1))); do
        name="${names[$(((turn + round - 1) % ${#names[@]}))]}"
        loads+=("$(cut -d' ' -f1 /proc/loadavg)")
        read -r f r < <(measure_one "$name") || { echo "$name: no figures" >&2; exit 1; }
        fast[$name]+="$f "
        rest[$name]+="$r "
        echo "round $round $name: fastest pace $f %$([ "$name" = floor ] || echo ", at rest $r %") (load ${loads[-1]})"
    done
done

# Median, lowest and highest of a list of numbers.
spread() { tr ' ' '\n' <<< "$1" | grep . | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f (%.2f to %.2f)", m, v[1], v[NR] }'; }
# Each round's own ratio of two programs' figures.
ratios() { paste -d' ' <(tr ' ' '\n' <<< "$1" | grep .) <(tr ' ' '\n' <<< "$2" | grep .) |
    awk '{ printf "%.3f ", $1 / $2 }'; }

echo
echo "over $rounds rounds of ${SECONDS_PER_MEASURE} s, percent of one core (program and wineserver)," \
    "median (lowest to highest); load $(spread "${loads[*]}")"
for name in "${names[@]}"; do
    # The floor ignores the clicks: it has no rest.
    line="$name: fastest pace $(spread "${fast[$name]}")"
    [ "$name" = floor ] || line+=", at rest $(spread "${rest[$name]}")"
    echo "$line"
done
echo "program / floor at the fastest pace, round by round: $(ratios "${fast[program]}" "${fast[floor]}")"
echo "  median (lowest to highest) $(spread "$(ratios "${fast[program]}" "${fast[floor]}")")"
if [ -n "${BEFORE_EXE:-}" ]; then
    echo "before / floor: $(spread "$(ratios "${fast[before]}" "${fast[floor]}")")," \
        "program / before: $(spread "$(ratios "${fast[program]}" "${fast[before]}")")"
fi

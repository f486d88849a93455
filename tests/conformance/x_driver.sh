#!/usr/bin/env bash
# x_driver.sh qt|wine --snapshot TOOL --program PROGRAM --refusing PROGRAM [--runner RUNNER --tools FOLDER]
#             [NAME...]
# Runs the conformance cases of cases.txt in a real window on a virtual X display of its own, through X
# input (and, under Wine, small Windows tools where X cannot express an input), and compares screenshots of
# the client area with the headless renders of the snapshot tool: the Qt program (qt) or the Windows
# program under Wine (wine, with the build's run-under-wine.sh and the folder of its tools). NAME is a case
# of the table or one of the host's own checks (check-NAME, see x_checks.sh); with none, it runs them all,
# each on a display of its own, and sums them up; --list names them.
# Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing, or the host cannot take a step).
set -euo pipefail
driver_folder="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
host="$1"
shift
runner="" tools="" options=("$host") list=""
while [[ "${1:-}" == --* ]]; do
    [ "$1" = --list ] && { list=1; shift; continue; }
    options+=("$1" "$2")
    case "$1" in
    --snapshot) snapshot="$2" ;;
    --program) program="$2" ;;
    --refusing) refusing_program="$2" ;;
    --runner) runner="$2" ;;
    --tools) tools="$2" ;;
    *) echo "x_driver.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
names=("$@")

source "$driver_folder/table.sh"
source "$driver_folder/../../scripts/x-display.sh"
source "$driver_folder/panel_compare.sh"
source "$driver_folder/x_steps.sh"
source "$driver_folder/x_expect.sh"
source "$driver_folder/x_checks.sh"
case "$host" in
qt) source "$driver_folder/host_qt.sh" ;;
wine) source "$driver_folder/host_wine.sh" ;;
*) echo "x_driver.sh: the host is qt or wine, not $host" >&2; exit 2 ;;
esac
table_read

case_name=""
fail() { echo "FAIL: $case_name ($host): $*"; exit 1; }
skip() { echo "SKIP: $case_name ($host): $*"; exit 77; }

# Several names (none: every case and check), each in a run of its own, summed up.
run_each() { # NAME...
    local name status passed=() failed=() skipped=()
    for name in "$@"; do
        status=0
        bash "$driver_folder/x_driver.sh" "${options[@]}" "$name" || status=$?
        case "$status" in 0) passed+=("$name") ;; 77) skipped+=("$name") ;; *) failed+=("$name") ;; esac
    done
    echo "$host: passed ${#passed[@]} (${passed[*]}); skipped ${#skipped[@]} (${skipped[*]});" \
        "failed ${#failed[@]} (${failed[*]})"
    [ "${#failed[@]}" -eq 0 ]
}

# The case's steps as lines; a first `density` step is the start's where the host reads it only then.
run_case() {
    local steps=() step words start_density=1 refusing=0 why
    mapfile -t steps <<< "${case_steps[$case_name]%$'\n'}"
    [ -n "${steps[0]}" ] || steps=()
    if [ -n "$host_density_at_start" ] && [[ "${steps[0]:-}" == density\ * ]]; then
        start_density="${steps[0]#density }"
        steps=("${steps[@]:1}")
    fi
    for step in "${steps[@]}"; do
        read -r -a words <<< "$step"
        why="$(host_unsupported "${words[@]}")"
        [ -z "$why" ] || skip "$why"
        [ "${words[0]}" = refuse-wakeups ] && refusing=1
    done
    density="$start_density"
    start_program "$refusing" "$start_density"
    for step in "${steps[@]}"; do
        read -r -a words <<< "$step"
        echo "  $step"
        run_step "${words[@]}"
    done
    [ -z "$held" ] || xdotool mouseup 1
    [ -n "$closed" ] || step_close
    echo "PASS: $case_name ($host)"
}

run_step() { # STEP WORD...
    local function="step_${1//-/_}"
    declare -F "$function" > /dev/null || fail "no such step: $*"
    shift
    "$function" "$@"
}

if [ -n "$list" ]; then
    printf '%s\n' "${case_names[@]}" "${host_checks[@]/#/check-}"
    exit
fi
if [ "${#names[@]}" -eq 0 ]; then
    run_each "${case_names[@]}" "${host_checks[@]/#/check-}"
    exit
fi
if [ "${#names[@]}" -gt 1 ]; then
    run_each "${names[@]}"
    exit
fi
case_name="${names[0]}"
for tool in "${host_tools[@]}"; do
    command -v "$tool" > /dev/null || skip "$tool is not installed"
done
# A check may want a screen of other colour depth (check_depths, x_checks.sh); the comparisons follow it.
[[ "$case_name" == check-* ]] && screen_depth="${check_depths[${case_name#check-}]:-24}"
x_scratch
x_display_start "1600x1400x$screen_depth" "$work"
host_prepare
if [[ "$case_name" == check-* ]]; then
    [[ " ${host_checks[*]} " == *" ${case_name#check-} "* ]] || { echo "no such check on $host: $case_name" >&2; exit 2; }
    check="${case_name#check-}"
    "check_${check//-/_}"
    [ -n "$closed" ] || step_close
    echo "PASS: $case_name ($host)"
else
    [ -n "${case_steps[$case_name]+set}" ] || { echo "no such case: $case_name" >&2; exit 2; }
    run_case
fi

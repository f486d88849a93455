#!/usr/bin/env bash
# The browser's CPU for the program's page side by side with a reference page and an empty one, run by hand
# (never by CI); see cpu.js for what it measures and the environment that changes the run.
#   bench/web_cpu/measure.sh [SITE_FOLDER]     (the site that scripts/web.sh built, build-web/site by default)
# Needs Debian's chromium, node and npm (scripts/web.sh --test installs them), and Xvfb and openbox for the
# headful runs. The harness is set up in build-web/web-cpu/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../web_harness.sh"
web_bench_harness web-cpu "$here/cpu.js" "${1:-}"

source "$root/scripts/x-display.sh"
x_scratch
if [[ ${MODES:-headless,headful} == *headful* ]]; then
    x_display_start 1280x1024x24 "$work"
    export XVFB_PID="$xvfb_pid"
fi
node "$harness/cpu.js" "$site" "$here"

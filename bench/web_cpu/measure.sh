#!/usr/bin/env bash
# The browser's CPU for the program's page side by side with a reference page and an empty one, run by hand
# (never by CI); see cpu.js for what it measures and the environment that changes the run.
#   bench/web_cpu/measure.sh [SITE_FOLDER]     (the site that scripts/web.sh built, build-web/site by default)
# Needs Debian's chromium, node and npm (scripts/web.sh --test installs them), and Xvfb and openbox for the
# headful runs. The harness is set up in build-web/web-cpu/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="$(cd "${1:-$root/build-web/site}" && pwd)"
[ -f "$site/index.html" ] && [ -f "$site/jfet.js" ] || { echo "no site in $site: run scripts/web.sh" >&2; exit 1; }

# The same pinned packages as the end-to-end tests, and their page driver for the clicks.
harness="$root/build-web/web-cpu"
mkdir -p "$harness"
cp "$root"/tests/web/package.json "$root"/tests/web/package-lock.json "$root"/tests/web/browser.js \
    "$root"/tests/web/panel_page.js "$root"/tests/web/pixels.js "$here/cpu.js" "$harness/"
(cd "$harness" && npm ci --no-audit --no-fund --loglevel=error)

source "$root/scripts/x-display.sh"
x_scratch
if [[ ${MODES:-headless,headful} == *headful* ]]; then
    x_display_start 1280x1024x24 "$work"
    export XVFB_PID="$xvfb_pid"
fi
node "$harness/cpu.js" "$site" "$here"

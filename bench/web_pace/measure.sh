#!/usr/bin/env bash
# The page's pace, its work per tick and its first frame on a slow machine, run by hand (never by CI); see
# pace.js for what it measures and the environment that changes the run.
#   bench/web_pace/measure.sh [SITE_FOLDER]     (the site that scripts/web.sh built, build-web/site by default)
# Needs Debian's chromium, node and npm (scripts/web.sh --test installs them). The harness is set up in
# build-web/web-pace/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="$(cd "${1:-$root/build-web/site}" && pwd)"
[ -f "$site/index.html" ] && [ -f "$site/jfet.js" ] || { echo "no site in $site: run scripts/web.sh" >&2; exit 1; }

# The same pinned packages as the end-to-end tests, and their page driver for the clicks.
harness="$root/build-web/web-pace"
mkdir -p "$harness"
cp "$root"/tests/web/package.json "$root"/tests/web/package-lock.json "$root"/tests/web/browser.js \
    "$root"/tests/web/panel_page.js "$root"/tests/web/pixels.js "$here/pace.js" "$harness/"
(cd "$harness" && npm ci --no-audit --no-fund --loglevel=error)
node "$harness/pace.js" "$site" "$root/bench/web_cpu"

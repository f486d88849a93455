#!/usr/bin/env bash
# The page's pace, its work per tick and its first frame on a slow machine, run by hand (never by CI); see
# pace.js for what it measures and the environment that changes the run.
#   bench/web_pace/measure.sh [SITE_FOLDER]     (the site that scripts/web.sh built, build-web/site by default)
# Needs Debian's chromium, node and npm (scripts/web.sh --test installs them). The harness is set up in
# build-web/web-pace/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../web_harness.sh"
web_bench_harness web-pace "$here/pace.js" "${1:-}"
node "$harness/pace.js" "$site" "$root/bench/web_cpu"

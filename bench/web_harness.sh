# Sourced by the page's benchmarks: web_bench_harness NAME MEASURE_JS [SITE_FOLDER] checks the site (the one
# scripts/web.sh built, build-web/site by default) and sets up build-web/NAME/ with the end-to-end tests'
# pinned packages, their page driver for the clicks and the measure. Sets `root`, `site` and `harness`.
web_bench_harness() { # NAME MEASURE_JS [SITE_FOLDER]
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    site="$(cd "${3:-$root/build-web/site}" && pwd)"
    [ -f "$site/index.html" ] && [ -f "$site/jfet.js" ] || { echo "no site in $site: run scripts/web.sh" >&2; exit 1; }
    harness="$root/build-web/$1"
    mkdir -p "$harness"
    cp "$root"/tests/web/package.json "$root"/tests/web/package-lock.json "$root"/tests/web/browser.js \
        "$root"/tests/web/panel_page.js "$root"/tests/web/pixels.js "$2" "$harness/"
    (cd "$harness" && npm ci --no-audit --no-fund --loglevel=error)
}

// The page held to the table of cases every host's window is held to, in headless Chromium: each case on a
// fresh page, at one device pixel per CSS pixel and again at two (a case that sets the density itself runs
// once), then the checks only a page has, those the site owes the course pages that hold it, and the page as
// the keyboard and assistive technology find it. Every page is
// served under a strict Content-Security-Policy and must run without a console message. Prints PASS, FAIL or SKIP (with why) for each; fails if any failed.
//   node conformance.js CASES SITE_FOLDER SNAPSHOT_TOOL [FAILURES_FOLDER [CASE...]]
// With CASE names, only those cases run (and no page-only check unless named too).
'use strict';
const fs = require('fs');
const path = require('path');
const { launchChromium, serveFolder } = require('./browser');
const { parseCases } = require('./case_table');
const { NativeRenders } = require('./native');
const { PageSteps, Skip } = require('./page_steps');
const { PanelChecks } = require('./panel_checks');
const { pageChecks } = require('./page_checks');
const { fitChecks, fitFiles } = require('./fit_checks');
const { siteChecks, extraFiles } = require('./site_checks');
const { accessibilityChecks, accessibilityFiles } = require('./accessibility_checks');

const [casesFile, site, snapshotTool, failures = path.join(process.cwd(), 'web-failures'), ...only] =
    process.argv.slice(2);
if (!casesFile || !site || !snapshotTool) {
    console.error('usage: node conformance.js CASES SITE_FOLDER SNAPSHOT_TOOL [FAILURES_FOLDER [CASE...]]');
    process.exit(2);
}

// The densities a case runs at: its own when its first step sets one, else 1 and 2; 1 alone for a case that
// changes the density, and for one that holds scroll positions, which the table writes at one device pixel
// per window unit.
function ratiosOf(c) {
    if (c.steps.length > 0 && c.steps[0].op === 'density')
        return [c.steps[0].density];
    return c.steps.some((s) => s.op === 'density' || s.op === 'expect-scroll') ? [1] : [1, 2];
}

// Runs the case's steps on a fresh page; the first step that fails ends it, named by its line.
async function runCase(browser, url, table, checks, c, ratio) {
    const window = await PageSteps.open(browser, url, { name: c.name, arrows: table.arrows, ratio, checks });
    let failure = null;
    for (const step of c.steps.filter((s, i) => !(i === 0 && s.op === 'density'))) // the page opened at it
        try {
            await window.run(step);
        } catch (error) {
            error.message = `line ${step.line} (${step.op}): ${error.message}`;
            failure = error;
            break;
        }
    try {
        await window.end();
    } catch (error) {
        failure = failure || error;
    }
    if (failure)
        throw failure;
}

async function main() {
    const table = parseCases(fs.readFileSync(casesFile, 'utf8'));
    const native = new NativeRenders(snapshotTool);
    const checks = new PanelChecks(native, failures);
    const server = await serveFolder(path.resolve(site), { extra: { ...extraFiles, ...accessibilityFiles, ...fitFiles } });
    const browser = await launchChromium();
    const counts = { PASS: 0, FAIL: 0, SKIP: 0 };
    const report = (result, name, why = '') => {
        ++counts[result];
        console.log(`${result} ${name}${why ? `: ${why}` : ''}`);
    };
    const wanted = (name) => only.length === 0 || only.includes(name);
    try {
        for (const c of table.cases.filter((c) => wanted(c.name)))
            for (const ratio of ratiosOf(c)) {
                const name = `${c.name} at ratio ${ratio}`;
                try {
                    await runCase(browser, server.url, table, checks, c, ratio);
                    report('PASS', name);
                } catch (error) {
                    report(error instanceof Skip ? 'SKIP' : 'FAIL', name, error.message);
                }
            }
        const onlyPage = [...pageChecks(checks, table.arrows, site), ...siteChecks(checks, table.arrows, site),
            ...accessibilityChecks(checks, table.arrows), ...fitChecks(checks, table.arrows)];
        for (const check of onlyPage.filter((c) => wanted(c.name)))
            for (const ratio of check.ratios) {
                const name = `${check.name} at ratio ${ratio}`;
                try {
                    const panel = await check.run(browser, server.url, ratio);
                    if (panel) {
                        const errors = panel.errors;
                        await panel.close();
                        if (errors.length > 0)
                            throw new Error(`the page reported: ${errors.join('; ')}`);
                    }
                    report('PASS', name);
                } catch (error) {
                    report('FAIL', name, error.message);
                }
            }
    } finally {
        await browser.close();
        await server.close();
        native.remove();
    }
    console.log(`${counts.PASS} passed, ${counts.FAIL} failed, ${counts.SKIP} skipped`);
    process.exit(counts.FAIL === 0 && counts.PASS > 0 ? 0 : 1);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

// The page held to the table of cases every host's window is held to, in headless Chromium: each case on a
// fresh page, at one device pixel per CSS pixel and again at two (a case that sets the density itself runs
// once), then the checks only a page has, those the site owes the course pages that hold it, and the page as
// the keyboard and assistive technology find it. Every page is served under a strict Content-Security-Policy
// and must run without a console message. The checks run in JFET_BROWSERS worker processes side by side (one
// unless set), each with a browser of its own, those that time the ticks alone at the end (JFET_CHECKS=untimed
// or =timed runs only those). Prints PASS, FAIL or SKIP (with why and how long it took) for each; fails if
// any failed.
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
const { isWorker, runInWorkers, serveJobs } = require('./workers');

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

// Checks that time the ticks run alone, once every other check is done: beside other pages their
// screenshots come late.
const timed = /\bpace\b|burst|hold/;

// The jobs: each case at each of its densities, then each check only a page has at each of its own. A job
// runs in the browser it is given and resolves once its pages are closed.
function jobsOf(table, checks, url) {
    const wanted = (name) => only.length === 0 || only.includes(name);
    const jobs = [];
    for (const c of table.cases.filter((c) => wanted(c.name)))
        for (const ratio of ratiosOf(c))
            jobs.push({ name: `${c.name} at ratio ${ratio}`, timed: timed.test(c.name),
                run: (browser) => runCase(browser, url, table, checks, c, ratio) });
    const onlyPage = [...pageChecks(checks, table.arrows, site), ...siteChecks(checks, table.arrows, site),
        ...accessibilityChecks(checks, table.arrows), ...fitChecks(checks, table.arrows)];
    for (const check of onlyPage.filter((c) => wanted(c.name)))
        for (const ratio of check.ratios)
            jobs.push({ name: `${check.name} at ratio ${ratio}`, timed: timed.test(check.name),
                run: async (browser) => {
                    const panel = await check.run(browser, url, ratio);
                    if (!panel)
                        return;
                    const errors = panel.errors;
                    await panel.close();
                    if (errors.length > 0)
                        throw new Error(`the page reported: ${errors.join('; ')}`);
                } });
    return jobs;
}

// What every process holds: the table, the headless renders and the checks on them, and the jobs.
function setUp(url) {
    const table = parseCases(fs.readFileSync(casesFile, 'utf8'));
    const native = new NativeRenders(snapshotTool);
    const checks = new PanelChecks(native, failures);
    return { native, jobs: jobsOf(table, checks, url) };
}

// A worker: its own server and browser, running the jobs the parent hands it.
async function work() {
    const server = await serveFolder(path.resolve(site), { extra: { ...extraFiles, ...accessibilityFiles, ...fitFiles } });
    const { native, jobs } = setUp(server.url);
    const browser = await launchChromium();
    serveJobs(async (number) => {
        const job = jobs[number], started = Date.now();
        const seconds = () => ((Date.now() - started) / 1000).toFixed(1);
        try {
            await job.run(browser);
            return { result: 'PASS', name: job.name, why: '', seconds: seconds() };
        } catch (error) {
            return { result: error instanceof Skip ? 'SKIP' : 'FAIL', name: job.name, why: error.message,
                seconds: seconds() };
        }
    }, async () => {
        await browser.close();
        await server.close();
        native.remove();
    });
}

// The parent: the jobs in JFET_BROWSERS workers side by side (one unless set), then those that time the
// ticks in one worker alone. JFET_CHECKS=untimed runs only the first, =timed only the second.
async function main() {
    const { native, jobs } = setUp(null);
    native.remove();
    const counts = { PASS: 0, FAIL: 0, SKIP: 0 };
    const report = ({ result, name, why, seconds, lines }) => {
        ++counts[result];
        for (const line of lines)
            console.log(line);
        console.log(`${result} ${name} (${seconds} s)${why ? `: ${why}` : ''}`);
    };
    const lanes = Math.max(1, Number(process.env.JFET_BROWSERS) || 1);
    const names = jobs.map((job) => job.name);
    const numbers = (timedOnes) => jobs.flatMap((job, number) => (job.timed === timedOnes ? [number] : []));
    const args = process.argv.slice(2);
    const which = process.env.JFET_CHECKS || 'all';
    if (which !== 'timed')
        await runInWorkers(__filename, args, numbers(false), lanes, names, report);
    if (which !== 'untimed')
        await runInWorkers(__filename, args, numbers(true), 1, names, report);
    console.log(`${counts.PASS} passed, ${counts.FAIL} failed, ${counts.SKIP} skipped`);
    process.exit(counts.FAIL === 0 && counts.PASS > 0 ? 0 : 1);
}

(isWorker() ? work() : main()).catch((error) => {
    console.error(error);
    process.exit(1);
});

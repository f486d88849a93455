// Not a test: the page on a slow machine, as Chromium's CPU throttling makes one (a Chromebook-class laptop
// is about 4 to 6 times slower than a desktop's core), in headless Chromium.
//   node pace.js SITE_FOLDER
// Round after round, for each throttling rate, each in a browser of its own:
//   pace         the page served, at its fastest pace (8 clicks on the U_DS up arrow: U_DS 8 V, U_GS 0 V) for
//                PACE_SECONDS: every wake-up of the program is timed in the page, so the run counts the ticks
//                (a wake-up that puts the moved electrons on the canvas; each moves them one pixel), the
//                ticks lost or doubled against the even 20 ms series, and reports the electrons' pace in
//                px/s (50 asked), the wake-ups per tick, the gaps between ticks, how late the ticks came
//                after the time their wake-up was asked for (an interval or more, two or more), the main
//                thread's work in each tick (the wake-up's own time: the program and its puts into the
//                canvas) and the main thread's whole busy time per tick (the page's tasks, the browser's
//                painting of the canvas included, from the DevTools metrics)
//   first frame  the page opened from disk (file://), FIRST_FRAMES times: how soon after the navigation
//                began the panel first shows ('jfet-first-frame')
//   reference    with REFERENCE_FOLDER (bench/web_cpu), its reference.html, which puts 29 small areas from a
//                timeout of 20 ms: how often the machine and the browser hold such a timeout back by an
//                interval or more (its gaps of 40 ms or more) and by two or more (60 ms or more: the
//                program's timers take that for a stall, and let the ticks owed go), the share of lost
//                ticks that is not the page's
// With BEFORE_SITE set to another build of the site, that one is measured too, in the same rounds and in
// turns with this one, for a change held against what it was.
// Environment: ROUNDS (3), RATES (1,4,6), PACE_SECONDS (60), SETTLE_SECONDS (3), FIRST_FRAMES (5),
// BEFORE_SITE.
'use strict';
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const { launchChromium, serveFolder } = require('./browser');
const { PanelPage, sleep } = require('./panel_page');

const [site, referenceFolder] = process.argv.slice(2);
if (!site) {
    console.error('usage: node pace.js SITE_FOLDER [REFERENCE_FOLDER]');
    process.exit(2);
}
const rounds = Number(process.env.ROUNDS || 3);
const rates = (process.env.RATES || '1,4,6').split(',').map(Number);
const paceSeconds = Number(process.env.PACE_SECONDS || 60);
const settleSeconds = Number(process.env.SETTLE_SECONDS || 3);
const firstFrames = Number(process.env.FIRST_FRAMES || 5);
const intervalMs = 20; // the electrons' interval at the fastest pace: one pixel each 20 ms, 50 px/s

async function throttle(page, rate) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate });
    await session.send('Performance.enable');
    return session;
}

// Runs in the page: every wake-up of the program timed, with the time it was asked for and the puts it
// made into the canvas. The instance's page side is reached through its element (loader.js); its wake-up
// is the timeout it sets within wakeAt, so that timeout's callback is the one timed.
async function timeWakeUps() {
    const log = { at: [], took: [], puts: [], late: [] };
    const jfetPage = (await document.querySelector('[data-jfet]').jfetMounted).jfetPage;
    const { present, wakeAt } = jfetPage;
    const setTimeoutBefore = window.setTimeout;
    let puts = 0, asking = false, askedFor = 0;
    jfetPage.present = function () {
        ++puts;
        return present.apply(this, arguments);
    };
    window.setTimeout = function (callback, ...rest) {
        if (!asking)
            return setTimeoutBefore.call(window, callback, ...rest);
        const wakeUpFor = askedFor;
        return setTimeoutBefore.call(window, () => {
            puts = 0;
            const start = performance.now();
            callback();
            log.at.push(start);
            log.took.push(performance.now() - start);
            log.puts.push(puts);
            log.late.push(start - wakeUpFor);
        }, ...rest);
    };
    jfetPage.wakeAt = function (at) {
        asking = true;
        askedFor = at;
        try {
            return wakeAt.apply(this, arguments);
        } finally {
            asking = false;
        }
    };
    window.jfetWakeUps = log;
}

async function busyMs(session) {
    const { metrics } = await session.send('Performance.getMetrics');
    return 1000 * metrics.find((m) => m.name === 'TaskDuration').value;
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const quantile = (values, q) => {
    const s = sorted(values);
    return s.length === 0 ? NaN : s[Math.min(s.length - 1, Math.floor(q * s.length))];
};
const median = (values) => quantile(values, 0.5);

async function measurePace(browser, url, rate) {
    const panel = await PanelPage.open(browser, url);
    try {
        const session = await throttle(panel.page, rate);
        for (let i = 0; i < 8; ++i)
            await panel.click('ds+');
        await sleep(settleSeconds * 1000);
        await panel.page.evaluate(timeWakeUps);
        const busyBefore = await busyMs(session);
        await sleep(paceSeconds * 1000);
        const busyAfter = await busyMs(session);
        const log = await panel.page.evaluate(() => window.jfetWakeUps);
        if (panel.errors.length > 0)
            throw new Error(`the page reported ${panel.errors.join('; ')}`);
        const ticks = log.at.filter((_, i) => log.puts[i] > 0);
        const took = log.took.filter((_, i) => log.puts[i] > 0);
        const late = log.late.filter((_, i) => log.puts[i] > 0);
        const span = ticks[ticks.length - 1] - ticks[0];
        const gaps = ticks.slice(1).map((t, i) => t - ticks[i]);
        // Each tick's time less its place in an even series: a tick may come late, and the one after it
        // sooner, but the series keeps its phase. A lost tick moves all the later ones an interval on, a
        // doubled one an interval back; the lateness of single ticks is left out by comparing the medians of
        // the first and the last tenth of the run.
        const phase = ticks.map((t, i) => t - intervalMs * i);
        const tenth = Math.max(1, Math.floor(ticks.length / 10));
        const shift = median(phase.slice(-tenth)) - median(phase.slice(0, tenth));
        return {
            ticks: ticks.length,
            lost: Math.round(shift / intervalMs),
            pace: (1000 * (ticks.length - 1)) / span,
            wakeUps: log.at.length,
            gaps,
            took,
            late,
            busyPerTick: (busyAfter - busyBefore) / ticks.length,
        };
    } finally {
        // A page that failed may have taken its connection with it: its own error is the one to tell.
        await panel.page.close().catch(() => {});
    }
}

async function firstFrame(browser, fileUrl, rate) {
    const page = await browser.newPage();
    try {
        await page.setViewport({ width: 600, height: 700, deviceScaleFactor: 1 });
        await throttle(page, rate);
        await page.goto(fileUrl);
        await page.waitForFunction(() => performance.getEntriesByName('jfet-first-frame').length > 0,
            { timeout: 30000 });
        return page.evaluate(() => performance.getEntriesByName('jfet-first-frame')[0].startTime);
    } finally {
        await page.close();
    }
}

// How many ticks came `intervals` intervals or more after the time their wake-up was asked for.
const lateBy = (run, intervals) => run.late.filter((l) => l >= intervals * intervalMs).length;

const fixed = (value, digits = 2) => value.toFixed(digits);
const spread = (values, digits = 2) => `${fixed(median(values), digits)}` +
    ` (${fixed(Math.min(...values), digits)} to ${fixed(Math.max(...values), digits)})`;

// Runs in the reference page: the time of each of its ticks.
function timeReferenceTicks() {
    const log = { at: [] };
    const tick = window.tick;
    window.tick = function () {
        log.at.push(performance.now());
        tick();
    };
    window.referenceTicks = log;
}

async function measureReference(browser, url, rate) {
    const page = await browser.newPage();
    try {
        await page.setViewport({ width: 600, height: 700, deviceScaleFactor: 1 });
        const session = await throttle(page, rate);
        await page.goto(url);
        await sleep(settleSeconds * 1000);
        await page.evaluate(timeReferenceTicks);
        const busyBefore = await busyMs(session);
        await sleep(paceSeconds * 1000);
        const busyAfter = await busyMs(session);
        const { at } = await page.evaluate(() => window.referenceTicks);
        const gaps = at.slice(1).map((t, i) => t - at[i]);
        return { ticks: at.length, gaps, busyPerTick: (busyAfter - busyBefore) / at.length };
    } finally {
        await page.close().catch(() => {});
    }
}

async function referenceRound(round, rate, { server }, results) {
    const key = `reference ${rate}x`;
    const browser = await launchChromium();
    try {
        const run = await measureReference(browser, `${server.url}reference.html`, rate);
        (results[key] ||= { reference: [] }).reference.push(run);
        console.log(`round ${round} ${key}: ${run.ticks} ticks, gaps ${fixed(Math.min(...run.gaps), 1)} to` +
            ` ${fixed(Math.max(...run.gaps), 1)} ms, ${run.gaps.filter((g) => g >= 2 * intervalMs).length} of 40 ms` +
            ` or more, ${run.gaps.filter((g) => g >= 3 * intervalMs).length} of 60 ms or more; main thread busy ${fixed(run.busyPerTick, 3)} ms per tick (load ${os.loadavg()[0].toFixed(1)})`);
    } finally {
        await browser.close();
    }
}

// One site at one rate, in a browser of its own: its pace, then its first frames from disk.
async function measureRound(round, rate, entry, results) {
    if (entry.name === 'reference')
        return referenceRound(round, rate, entry, results);
    const { name, server, fileUrl } = entry;
    const key = `${name} ${rate}x`;
    const browser = await launchChromium();
    try {
        const run = await measurePace(browser, server.url, rate);
        const firsts = [];
        for (let i = 0; i < firstFrames; ++i)
            firsts.push(await firstFrame(browser, fileUrl, rate));
        const result = (results[key] ||= { runs: [], firsts: [] });
        result.runs.push(run);
        result.firsts.push(...firsts);
        const late = run.gaps.filter((g) => g >= 2 * intervalMs).length;
        console.log(`round ${round} ${key}: ${run.ticks} ticks (${run.wakeUps} wake-ups), ${run.lost} lost,` +
            ` ${fixed(run.pace, 3)} px/s; gaps ${fixed(Math.min(...run.gaps), 1)}` +
            ` to ${fixed(Math.max(...run.gaps), 1)} ms, ${late} of 40 ms or more; wake-ups late by an interval` +
            ` or more ${lateBy(run, 1)}, by two or more ${lateBy(run, 2)}, the latest` +
            ` ${fixed(Math.max(...run.late), 1)} ms; a tick's work` +
            ` ${fixed(median(run.took), 3)} ms (99 % within ${fixed(quantile(run.took, 0.99), 3)},` +
            ` longest ${fixed(Math.max(...run.took), 3)}), main thread busy ${fixed(run.busyPerTick, 3)}` +
            ` ms per tick; first frame from disk ${firsts.map((t) => fixed(t, 0)).join(', ')} ms` +
            ` (load ${os.loadavg()[0].toFixed(1)})`);
    } finally {
        await browser.close();
    }
}

async function main() {
    const sites = [{ name: 'site', folder: site }];
    if (process.env.BEFORE_SITE)
        sites.push({ name: 'before', folder: process.env.BEFORE_SITE });
    if (referenceFolder)
        sites.push({ name: 'reference', folder: referenceFolder });
    for (const entry of sites) {
        // The reference page's script is its own, inline: it is served without the site's policy.
        const options = entry.name === 'reference' ? { policy: null } : {};
        entry.server = await serveFolder(path.resolve(entry.folder), options);
        entry.fileUrl = pathToFileURL(path.join(path.resolve(entry.folder), 'index.html')).href;
    }
    const results = {}; // results[`${name} ${rate}x`] = { runs, firsts }
    try {
        for (let round = 1; round <= rounds; ++round)
            for (const rate of rates)
                for (let turn = 0; turn < sites.length; ++turn) {
                    const entry = sites[(turn + round - 1) % sites.length];
                    // A browser lost on a busy machine is started again, once.
                    await measureRound(round, rate, entry, results).catch((error) => {
                        console.log(`round ${round} ${entry.name} ${rate}x failed (${error.message}): again`);
                        return measureRound(round, rate, entry, results);
                    });
                }
    } finally {
        for (const { server } of sites)
            await server.close();
    }
    console.log(`\nover ${rounds} rounds of ${paceSeconds} s: median (lowest to highest) of the rounds`);
    for (const [key, { runs, firsts, reference }] of Object.entries(results)) {
        if (reference) {
            const gapsOf = (intervals) => reference.map((r) => r.gaps.filter((g) => g >= intervals * intervalMs).length);
            console.log(`${key}: gaps of 40 ms or more ${spread(gapsOf(2), 0)}, of 60 ms or more` +
                ` ${spread(gapsOf(3), 0)}, longest gap` +
                ` ${spread(reference.map((r) => Math.max(...r.gaps)), 1)} ms, main thread busy per tick` +
                ` ${spread(reference.map((r) => r.busyPerTick), 3)} ms`);
            continue;
        }
        const of = (figure, digits) => spread(runs.map(figure), digits);
        console.log([`${key}: pace ${of((r) => r.pace, 3)} px/s (50 asked)`,
            `ticks lost ${of((r) => r.lost, 0)} (a doubled one counts -1)`,
            `wake-ups per tick ${of((r) => r.wakeUps / r.ticks)}`,
            `gaps of 40 ms or more ${of((r) => r.gaps.filter((g) => g >= 2 * intervalMs).length, 0)}`,
            `longest gap ${of((r) => Math.max(...r.gaps), 1)} ms`,
            `ticks late by an interval or more ${of((r) => lateBy(r, 1), 0)}, by two or more ${of((r) => lateBy(r, 2), 0)}`,
            `a tick's work ${of((r) => median(r.took), 3)} ms, its 99th percentile ${of((r) => quantile(r.took, 0.99), 3)} ms`,
            `main thread busy per tick ${of((r) => r.busyPerTick, 3)} ms`,
            `first frame from disk ${spread(firsts, 0)} ms`].join('; '));
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

// Not a test: the CPU that a browser spends on the page, all its processes counted (browser, renderer,
// GPU or display compositor, utilities), side by side with a reference page and an empty one.
//   node cpu.js SITE_FOLDER REFERENCE_FOLDER
// Round after round, each page in a browser of its own, one tab, for each way of running the browser:
//   fastest    the program's page at its fastest pace: 8 clicks on the U_DS up arrow (U_DS 8 V, U_GS 0 V),
//              in a viewport of the panel's size, where the panel shows pixel for pixel as the reference does
//   fastest-scaled  the same in a viewport of 600 x 700, which the panel fills scaled smoothly from twice its
//              size: the browser resamples a canvas of four times the pixels
//   resting    the program's page as it opens: nothing moves
//   reference  reference.html: a canvas of the panel's size and 29 small areas put into it every 20 ms
//   reference-desynchronized  the same with a desynchronized canvas, as the program's page has
//   reference-one-area  the same with one area of 6 x 5 pixels per tick: what a browser spends on a frame
//              whatever changes in it (PAGES=reference,reference-one-area,empty)
//   empty      empty.html: nothing ticks, the floor
//   before     with BEFORE_SITE set to another build of the site: that page at its fastest pace, for a change
//              measured before and after in the same run (PAGES=before,fastest)
// The figure is utime + stime (/proc/PID/stat) of every process under the browser's over WINDOW_SECONDS, in
// percent of one core; on a display (headful) the X server's is added, as a window's cost includes it. Beside
// it, the page's main thread busy time over the window (the tasks' time, from the DevTools metrics).
// Environment: ROUNDS (3), WINDOW_SECONDS (15), SETTLE_SECONDS (3), MODES (headless,headful; headful and
// headful-gpu need DISPLAY and XVFB_PID), PAGES (fastest,resting,reference,reference-desynchronized,empty),
// RATES (1: Chromium's CPU throttling rates to run each mode at, through the DevTools protocol's
// Emulation.setCPUThrottlingRate; RATES=4,6 is a Chromebook-class machine).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serveFolder } = require('./browser');
const { PanelPage, sleep } = require('./panel_page');

const [site, referenceFolder] = process.argv.slice(2);
if (!site || !referenceFolder) {
    console.error('usage: node cpu.js SITE_FOLDER REFERENCE_FOLDER');
    process.exit(2);
}
const rounds = Number(process.env.ROUNDS || 3);
const windowSeconds = Number(process.env.WINDOW_SECONDS || 15);
const settleSeconds = Number(process.env.SETTLE_SECONDS || 3);
const modes = (process.env.MODES || 'headless,headful').split(',');
const pageNames = (process.env.PAGES ||
    'fastest,fastest-scaled,resting,reference,reference-desynchronized,empty').split(',');
// Every page's viewport is the panel's size but the scaled one's: the panel fills a larger one at no whole
// factor, and the fit then scales it.
const panelViewport = { width: 497, height: 609 };
const scaledViewport = { width: 600, height: 700 };
const programPages = ['fastest', 'fastest-scaled', 'resting', 'before'];
const rates = (process.env.RATES || '1').split(',').map(Number);
const clockTicks = 100; // USER_HZ, the unit of /proc/PID/stat's times on Linux

// Each pid's parent and its utime + stime, for every process there is.
function processTable() {
    const table = new Map();
    for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry))
            continue;
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
            // The fields after the command name, which may hold spaces and parentheses.
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            table.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
        } catch (error) {
            // gone between the listing and the read
        }
    }
    return table;
}

// utime + stime of `root` and all its descendants, and of the `extra` pids, per pid.
function treeTicks(root, extra) {
    const table = processTable();
    const inTree = new Set([root]);
    for (let grew = true; grew;) {
        grew = false;
        for (const [pid, { parent }] of table)
            if (!inTree.has(pid) && inTree.has(parent)) {
                inTree.add(pid);
                grew = true;
            }
    }
    const ticks = new Map();
    for (const pid of [...inTree, ...extra])
        if (table.has(pid))
            ticks.set(pid, table.get(pid).ticks);
    return ticks;
}

// What a process does for the browser: its --type (renderer, gpu-process, utility, zygote), the browser
// itself, or the X server.
function kindOf(pid, xServer) {
    if (pid === xServer)
        return 'X server';
    try {
        // Chromium sets its children's titles: their arguments are parted by spaces there, not NULs.
        const type = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).find((a) => a.startsWith('--type='));
        return type ? type.slice('--type='.length) : 'browser';
    } catch (error) {
        return 'gone';
    }
}

// The window's CPU in percent of one core, in all and by kind of process. A process born within the window
// counts from zero; one that ended within it is lost (none did in trials).
function percentOverWindow(before, after, xServer) {
    let ticks = 0;
    const byKind = {};
    for (const [pid, t] of after) {
        const spent = t - (before.get(pid) || 0);
        ticks += spent;
        const kind = kindOf(pid, xServer);
        byKind[kind] = (byKind[kind] || 0) + spent;
    }
    const percent = (n) => (100 * n) / (clockTicks * windowSeconds);
    return { percent: percent(ticks),
        byKind: Object.entries(byKind).map(([kind, n]) => `${kind} ${percent(n).toFixed(1)}`).join(', ') };
}

async function launch(mode) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-cpu-chromium-'));
    const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--force-color-profile=srgb', '--window-size=600,700', `--user-data-dir=${profile}`];
    if (mode !== 'headful-gpu')
        args.push('--disable-gpu');
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: mode === 'headless',
        args, defaultViewport: null, userDataDir: profile });
    return { browser, profile };
}

// The seconds the page's main thread has spent in tasks.
async function taskSeconds(session) {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
}

// One page in a fresh browser, one tab, its main thread slowed `rate` times: settles, then counts the window.
async function measure(mode, rate, name, urls) {
    const { browser, profile } = await launch(mode);
    try {
        const [page] = await browser.pages();
        await page.setViewport({ ...(name === 'fastest-scaled' ? scaledViewport : panelViewport),
            deviceScaleFactor: 1 });
        // Chromium's throttling makes the renderer spin while it holds the page back (an empty page at 4x
        // costs 60 % of a core), so at a rate above 1 the figure that tells pages apart is the main thread's
        // busy time, from the DevTools metrics.
        const session = await page.createCDPSession();
        await session.send('Performance.enable');
        if (rate !== 1)
            await session.send('Emulation.setCPUThrottlingRate', { rate });
        const errors = [];
        let shown = '';
        page.on('pageerror', (error) => errors.push(String(error)));
        if (programPages.includes(name)) {
            await page.goto(name === 'before' ? urls.before : urls.site);
            await page.waitForFunction(() => performance.getEntriesByName('jfet-first-frame').length > 0);
            // The canvas's backing store and its size on the page, which tell a whole fit from a scaled one.
            shown = await page.evaluate(() => {
                const canvas = document.querySelector('canvas');
                return ` canvas ${canvas.width} x ${canvas.height} shown at ${canvas.style.width} x ${canvas.style.height};`;
            });
            if (name !== 'resting') {
                const panel = new PanelPage(page, 1, errors);
                for (let i = 0; i < 8; ++i)
                    await panel.click('ds+');
            }
        } else {
            const variants = { 'reference-desynchronized': 'reference.html?desynchronized',
                'reference-one-area': 'reference.html?one-area' };
            await page.goto(urls.reference + (variants[name] || `${name}.html`));
        }
        await sleep(settleSeconds * 1000);
        const xServer = mode === 'headless' ? null : Number(process.env.XVFB_PID);
        const extra = xServer === null ? [] : [xServer];
        const busyBefore = await taskSeconds(session);
        const before = treeTicks(browser.process().pid, extra);
        await sleep(windowSeconds * 1000);
        const after = treeTicks(browser.process().pid, extra);
        const busy = (100 * (await taskSeconds(session) - busyBefore)) / windowSeconds;
        if (errors.length > 0)
            throw new Error(`${name}: the page reported ${errors.join('; ')}`);
        return { ...percentOverWindow(before, after, xServer), busy, shown };
    } finally {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
    for (const mode of modes)
        if (mode !== 'headless' && !(process.env.DISPLAY && process.env.XVFB_PID))
            throw new Error(`${mode} needs DISPLAY and XVFB_PID`);
    const siteServer = await serveFolder(path.resolve(site));
    // The reference pages script themselves inline, which the site's strict policy would refuse.
    const referenceServer = await serveFolder(path.resolve(referenceFolder), { policy: null });
    const beforeServer = process.env.BEFORE_SITE ? await serveFolder(path.resolve(process.env.BEFORE_SITE)) : null;
    const urls = { site: siteServer.url, reference: referenceServer.url, before: beforeServer && beforeServer.url };
    if (pageNames.includes('before') && !beforeServer)
        throw new Error('the page "before" needs BEFORE_SITE');
    // A way of running the browser at a throttling rate: the mode alone at rate 1.
    const runs = modes.flatMap((mode) => rates.map((rate) => ({ mode, rate, label: rate === 1 ? mode : `${mode} ${rate}x` })));
    const results = {}; // results[label][page] = [percent per round]
    const busyResults = {}; // the same for the main thread's busy time
    try {
        for (let round = 1; round <= rounds; ++round)
            for (const { mode, rate, label } of runs)
                for (const name of pageNames) {
                    const { percent, byKind, busy, shown } = await measure(mode, rate, name, urls);
                    ((results[label] ||= {})[name] ||= []).push(percent);
                    ((busyResults[label] ||= {})[name] ||= []).push(busy);
                    console.log(`round ${round} ${label.padEnd(11)} ${name.padEnd(9)} ${percent.toFixed(2).padStart(6)} %` +
                        ` (${byKind}; main thread busy ${busy.toFixed(2)} %;${shown} load ${os.loadavg()[0].toFixed(1)})`);
                }
    } finally {
        await siteServer.close();
        await referenceServer.close();
        if (beforeServer)
            await beforeServer.close();
    }
    console.log(`\nmedians over ${rounds} rounds of ${windowSeconds} s, percent of one core` +
        ' (headful: with the X server):');
    for (const { label } of runs) {
        const m = Object.fromEntries(pageNames.map((name) => [name, median(results[label][name])]));
        console.log(`${label.padEnd(11)} ` + pageNames.map((name) => `${name} ${m[name].toFixed(2)}`).join(', '));
        const ratio = (a, b) => (m[a] !== undefined && m[b] !== undefined ?
            `${a}/${b} ${(m[a] / m[b]).toFixed(2)}` : null);
        const above = (a) => (m[a] !== undefined && m.empty !== undefined ?
            `${a} above the floor ${(m[a] - m.empty).toFixed(2)}` : null);
        const lines = [ratio('fastest', 'before'), ratio('fastest', 'reference'), ratio('fastest-scaled', 'reference'),
            ratio('fastest', 'reference-desynchronized'), ratio('fastest', 'empty'), ratio('reference', 'empty'),
            above('fastest'), above('reference'), above('resting')].filter(Boolean);
        if (m.fastest !== undefined && m.reference !== undefined && m.empty !== undefined && m.reference > m.empty)
            lines.push(`(fastest - floor)/(reference - floor) ${((m.fastest - m.empty) / (m.reference - m.empty)).toFixed(2)}`);
        console.log('            ' + lines.join(', '));
        console.log('            main thread busy: ' +
            pageNames.map((name) => `${name} ${median(busyResults[label][name]).toFixed(2)}`).join(', '));
        // Each round's own ratio: the pages of a round ran one after the other, under the same load.
        const pairs = [['fastest', 'reference'], ['fastest', 'reference-desynchronized'], ['fastest', 'before'],
            ['fastest-scaled', 'reference']];
        for (const [what, table] of [['CPU', results[label]], ['main thread', busyResults[label]]])
            for (const [a, b] of pairs.filter(([a, b]) => table[a] && table[b])) {
                const each = table[a].map((value, i) => value / table[b][i]);
                console.log(`            ${what} ${a}/${b} by round ${each.map((r) => r.toFixed(2)).join(' ')}: ` +
                    `median ${median(each).toFixed(2)} (${Math.min(...each).toFixed(2)} to ${Math.max(...each).toFixed(2)})`);
            }
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

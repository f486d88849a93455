// The page end to end in headless Chromium: each case drives a fresh page and holds the canvas, as it shows
// on screen, to the headless render of the same state, pixel for pixel, at one and two device pixels per
// CSS pixel.
//   node end_to_end.js SITE_FOLDER SNAPSHOT_TOOL [FAILURES_FOLDER]
'use strict';
const fs = require('fs');
const path = require('path');
const { launchChromium, serveFolder } = require('./browser');
const { NativeRenders } = require('./native');
const { PanelPage, sleep } = require('./panel_page');
const { differences, toPng } = require('./pixels');

const [site, snapshotTool, failures = path.join(process.cwd(), 'web-failures')] = process.argv.slice(2);
if (!site || !snapshotTool) {
    console.error('usage: node end_to_end.js SITE_FOLDER SNAPSHOT_TOOL [FAILURES_FOLDER]');
    process.exit(2);
}
const native = new NativeRenders(snapshotTool);
const panelWidth = 497, panelHeight = 609;
const times = (n, step) => Array(n).fill(step);

// The canvas must show the headless render of `steps`. Where the electrons move, the page has run some
// number of ticks since the state's first tick: the render after each candidate count is tried, nearest to
// `expectedTicks` first, and one must match exactly.
async function expectShows(panel, steps, label, expectedTicks = 0) {
    const shot = await panel.shot();
    if (shot.width !== panelWidth * panel.ratio || shot.height !== panelHeight * panel.ratio)
        throw new Error(`${label}: the canvas shows ${shot.width} x ${shot.height} device pixels`);
    // Chromium would blow up a smaller backing store just as sharply: the store itself must be in device pixels.
    const store = await panel.page.$eval('#jfet-panel', (canvas) => [canvas.width, canvas.height]);
    if (store[0] !== panelWidth * panel.ratio || store[1] !== panelHeight * panel.ratio)
        throw new Error(`${label}: the canvas's backing store is ${store[0]} x ${store[1]}`);
    const interval = native.interval(steps);
    const counts = [interval === null ? 0 : expectedTicks];
    if (interval !== null)
        for (let distance = 1; distance <= expectedTicks + 40; ++distance)
            counts.push(expectedTicks + distance, expectedTicks - distance);
    let best = null;
    for (const ticks of counts.filter((n) => n >= 0)) {
        const found = differences(shot, native.render(steps, ticks * (interval || 0)), panel.ratio);
        if (found.count === 0)
            return ticks;
        if (!best || found.count < best.count)
            best = { ...found, ticks };
    }
    fs.mkdirSync(failures, { recursive: true });
    const name = label.replace(/[^A-Za-z0-9]+/g, '_');
    fs.writeFileSync(path.join(failures, `${name}.png`), toPng(shot));
    throw new Error(`${label}: ${best.count} pixels differ from the headless render of [${steps.join(' ')}]` +
        ` (closest at ${best.ticks} ticks; first at ${JSON.stringify(best.first)}); the screenshot is in ${failures}`);
}

function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

// A click on every arrow, at the limits too: each a list of clicks and the state they leave.
const clickCases = [
    { name: 'start', clicks: [], shows: [] },
    { name: 'U_GS up', clicks: ['gs+'], shows: ['gs+'] },
    { name: 'U_GS down', clicks: ['gs+', 'gs+', 'gs-'], shows: ['gs+', 'gs+', 'gs-'] },
    { name: 'U_DS up', clicks: ['ds+'], shows: ['ds+'] },
    { name: 'U_DS down', clicks: ['ds+', 'ds+', 'ds-'], shows: ['ds+', 'ds+', 'ds-'] },
    { name: 'U_GS down at 0', clicks: ['gs-'], shows: [] },
    { name: 'U_DS down at 0', clicks: ['ds-'], shows: [] },
    { name: 'U_GS up at 4', clicks: times(5, 'gs+'), shows: times(4, 'gs+') },
];

function cases(url, ratio) {
    const at = ` at ratio ${ratio}`;
    const open = (browser, options = {}) => PanelPage.open(browser, url, { ratio, ...options });
    const list = clickCases.map((c) => ({
        name: c.name + at,
        run: async (browser) => {
            const panel = await open(browser);
            for (const arrow of c.clicks)
                await panel.click(arrow);
            await expectShows(panel, c.shows, c.name + at);
            return panel;
        },
    }));
    list.push({
        name: 'held U_DS up arrow repeats to the limit' + at,
        run: async (browser) => {
            const panel = await open(browser);
            await panel.hold('ds+', 1600); // a step, then after 500 ms one every 100 ms: 8 V by 1.1 s
            await expectShows(panel, times(8, 'ds+'), 'held arrow' + at, 60);
            return panel;
        },
    });
    list.push({
        name: 'touch: a tap steps, a finger dragged from an arrow neither scrolls nor zooms' + at,
        run: async (browser) => {
            const panel = await open(browser, { touch: true, width: 320, height: 400 });
            await panel.tap('gs+');
            await panel.drag('gs+', 120, 300);
            const scroll = await panel.scroll();
            expect(scroll[0] === 0 && scroll[1] === 0, `the page scrolled to ${scroll}`);
            const zoom = await panel.page.evaluate(() => visualViewport.scale);
            expect(zoom === 1, `the page zoomed to ${zoom}`);
            await expectShows(panel, ['gs+', 'gs+'], 'touch' + at);
            return panel;
        },
    });
    list.push({
        name: 'error dialog: reported, keyboard-operable, blocks the panel' + at,
        run: async (browser) => {
            // A page with no timer to be had: every timeout is refused.
            const panel = await open(browser, { beforeLoad: () => {
                window.setTimeout = () => { throw new Error('no timer'); };
            } });
            for (const key of ['Enter', 'Escape', 'Space']) {
                await panel.click('ds+');
                const shown = await panel.dialog();
                expect(shown.open && shown.title === 'JFET' && shown.message === 'Not enough timers available' &&
                    shown.focused === 'jfet-error-ok', `the dialog shows ${JSON.stringify(shown)}`);
                await panel.click('ds+'); // blocked: the dialog is modal, and keeps the focus on OK
                const after = await panel.dialog();
                expect(after.open && after.focused === 'jfet-error-ok', `a click on the panel left ${JSON.stringify(after)}`);
                await panel.page.keyboard.press(key);
                expect(!(await panel.dialog()).open, `${key} left the dialog open`);
            }
            await expectShows(panel, times(3, 'ds+'), 'after the dialogs' + at);
            return panel;
        },
    });
    return list;
}

// The pace at U_DS 8 V, U_GS 0 V: 50 ticks, so 50 pixels, a second.
async function measurePace(browser, url) {
    const panel = await PanelPage.open(browser, url);
    const steps = times(8, 'ds+');
    for (const arrow of steps)
        await panel.click(arrow);
    const first = Date.now();
    const ticksAtFirst = await expectShows(panel, steps, 'pace, first look', 0);
    await sleep(3000);
    const elapsed = Date.now() - first;
    const ticksAtSecond = await expectShows(panel, steps, 'pace, second look', ticksAtFirst + Math.round(elapsed / 20));
    await panel.close();
    return ((ticksAtSecond - ticksAtFirst) * 1000) / elapsed;
}

// A tab the browser stops for a while, as it may stop a hidden one: on its return one tick comes, then the
// period starts over, never the burst of the ticks it missed.
async function ticksOverAStop(browser, url, stopMs) {
    const panel = await PanelPage.open(browser, url);
    const steps = times(8, 'ds+');
    for (const arrow of steps)
        await panel.click(arrow);
    const before = await expectShows(panel, steps, 'before the stop', 0);
    const session = await panel.page.target().createCDPSession();
    const start = Date.now();
    await session.send('Page.setWebLifecycleState', { state: 'frozen' });
    await sleep(stopMs);
    await session.send('Page.setWebLifecycleState', { state: 'active' });
    await sleep(100);
    const elapsed = Date.now() - start;
    const after = await expectShows(panel, steps, 'after the stop', before + 6);
    await session.detach();
    await panel.close();
    return { ticks: after - before, elapsed };
}

async function main() {
    const server = await serveFolder(path.resolve(site));
    const browser = await launchChromium();
    let failed = 0;
    const run = async (name, body) => {
        try {
            const panel = await body(browser);
            if (panel) {
                expect(panel.errors.length === 0, `the page reported: ${panel.errors.join('; ')}`);
                await panel.close();
            }
            console.log(`PASS ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAIL ${name}: ${error.message}`);
        }
    };
    try {
        for (const ratio of [1, 2])
            for (const c of cases(server.url, ratio))
                await run(c.name, c.run);
        await run('a move to a denser screen sizes the canvas anew', async (b) => {
            const panel = await PanelPage.open(b, server.url, { ratio: 1 });
            await panel.click('gs+');
            await panel.page.setViewport({ width: 600, height: 700, deviceScaleFactor: 2 });
            panel.ratio = 2;
            await sleep(300);
            await expectShows(panel, ['gs+'], 'after the move to ratio 2');
            return panel;
        });
        await run('from file://', async (b) => {
            const panel = await PanelPage.open(b, 'file://' + path.resolve(site, 'index.html'));
            await panel.click('gs+');
            await expectShows(panel, ['gs+'], 'from file://');
            return panel;
        });
        await run('a stopped tab brings no burst of ticks on its return', async (b) => {
            const { ticks, elapsed } = await ticksOverAStop(b, server.url, 2000);
            console.log(`     ${ticks} ticks over ${elapsed} ms with a 2000 ms stop`);
            // The page runs for the screenshots and the 100 ms after the return, some 20 ticks here; a burst
            // would add one for every 20 ms of the stop, 100 more.
            expect(ticks >= 1, 'no tick after the return');
            expect(ticks < 60, `${ticks} ticks: the missed ticks came in a burst`);
        });
        await run('pace at U_DS 8 V, U_GS 0 V', async (b) => {
            const pace = await measurePace(b, server.url);
            console.log(`     electrons advance ${pace.toFixed(1)} px/s`);
            expect(Math.abs(pace - 50) <= 5, `${pace.toFixed(1)} px/s instead of 50`);
        });
    } finally {
        await browser.close();
        await server.close();
        native.remove();
    }
    console.log(failed === 0 ? 'all passed' : `${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

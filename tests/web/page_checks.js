// What only a page has, beside the table's cases: touch input, the error dialog's keys and modality when no
// timer can be had at all, the site from file://, a tab the browser stops for a while, and the electrons' pace.
// Each check is { name, ratios, run(browser, url, ratio) } and returns the page it leaves open, if any.
'use strict';
const path = require('path');
const { PanelPage, sleep } = require('./panel_page');

const times = (n, step) => Array(n).fill(step);

function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

function pageChecks(checks, arrows, site) {
    const open = (browser, url, ratio, options = {}) =>
        PanelPage.open(browser, url, { ratio, arrows, ...options });
    const shows = (panel, steps, label, ticks = 0) => checks.expectShows(panel, [steps], label, ticks);
    return [
        {
            name: 'touch: a tap steps, a finger dragged from an arrow neither scrolls nor zooms',
            ratios: [1, 2],
            run: async (browser, url, ratio) => {
                // The room the panel's whole factor needs (a smaller one scales it down).
                const room = { width: 497, height: 609 };
                const panel = await open(browser, url, ratio, { touch: true, ...room });
                await panel.tap('gs+');
                await panel.drag('gs+', 120, 300);
                const scroll = await panel.scroll();
                expect(scroll[0] === 0 && scroll[1] === 0, `the page scrolled to ${scroll}`);
                const zoom = await panel.page.evaluate(() => visualViewport.scale);
                expect(zoom === 1, `the page zoomed to ${zoom}`);
                await shows(panel, ['gs+', 'gs+'], `touch at ratio ${ratio}`);
                return panel;
            },
        },
        {
            name: 'a pinch on the panel zooms the page; the canvas leaves pinch and panning to the browser',
            ratios: [1, 2],
            run: async (browser, url, ratio) => {
                const panel = await open(browser, url, ratio, { touch: true });
                const session = await panel.page.target().createCDPSession();
                // A touchpad's pinch on the characteristics, far from either up-down. (Headless Chromium zooms
                // no page for a synthesized pinch of two fingers, so the fingers' part is the canvas's
                // touch-action, which must let the browser pinch and pan.)
                await session.send('Input.synthesizePinchGesture',
                    { x: 250, y: 450, scaleFactor: 2, relativeSpeed: 400, gestureSourceType: 'mouse' });
                await sleep(300);
                const zoom = await panel.page.evaluate(() => visualViewport.scale);
                await session.detach();
                expect(zoom > 1.5, `a pinch zoomed the page to ${zoom}, not about 2`);
                const action = await panel.page.$eval(panel.canvas, (c) => getComputedStyle(c).touchAction);
                expect(['auto', 'manipulation'].includes(action), `the canvas's touch-action is ${action}`);
                return panel;
            },
        },
        {
            name: 'error dialog with no timer at all: Enter, Escape and Space each close it; it blocks the panel',
            ratios: [1, 2],
            run: async (browser, url, ratio) => {
                const panel = await open(browser, url, ratio, { beforeLoad: () => {
                    window.setTimeout = () => { throw new Error('no timer'); };
                } });
                for (const key of ['Enter', 'Escape', 'Space']) {
                    await panel.click('ds+');
                    const shown = await panel.dialog();
                    expect(shown.open && shown.title === 'JFET' &&
                        shown.message === 'Not enough timers available' && shown.focused === 'OK',
                    `the dialog shows ${JSON.stringify(shown)}`);
                    await panel.click('ds+'); // blocked: the dialog is modal, and keeps the focus on OK
                    const after = await panel.dialog();
                    expect(after.open && after.focused === 'OK',
                        `a click on the panel left ${JSON.stringify(after)}`);
                    await panel.page.keyboard.press(key);
                    expect(!(await panel.dialog()).open, `${key} left the dialog open`);
                }
                await shows(panel, times(3, 'ds+'), `after the dialogs at ratio ${ratio}`);
                return panel;
            },
        },
        {
            name: 'from file://',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const panel = await open(browser, 'file://' + path.resolve(site, 'index.html'), ratio);
                await panel.click('gs+');
                await shows(panel, ['gs+'], 'from file://');
                return panel;
            },
        },
        {
            name: 'a stopped tab brings no burst of ticks on its return',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const stopMs = 2000;
                const { ticks, elapsed } = await ticksOverAStop(await open(browser, url, ratio), shows, stopMs);
                console.log(`     ${ticks} ticks over ${elapsed} ms with a ${stopMs} ms stop`);
                // Between the two screenshots the page runs, but for the stop, at a tick every 20 ms (the
                // first screenshot's search for its tick count takes a while under load); a burst would add
                // one for every 20 ms of the stop, 100 more. Half of those is the line.
                const running = Math.max(0, elapsed - stopMs) / 20;
                expect(ticks >= 1, 'no tick after the return');
                expect(ticks < running + stopMs / 40,
                    `${ticks} ticks where running alone gives ${Math.round(running)}: the missed ticks came in a burst`);
            },
        },
        {
            name: 'pace at U_DS 8 V, U_GS 0 V',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const pace = await measurePace(await open(browser, url, ratio), shows);
                console.log(`     electrons advance ${pace.toFixed(1)} px/s`);
                expect(Math.abs(pace - 50) <= 5, `${pace.toFixed(1)} px/s instead of 50`);
            },
        },
    ];
}

// The pace at U_DS 8 V, U_GS 0 V: 50 ticks, so 50 pixels, a second.
async function measurePace(panel, shows) {
    const steps = times(8, 'ds+');
    for (const arrow of steps)
        await panel.click(arrow);
    const first = Date.now();
    const atFirst = (await shows(panel, steps, 'pace, first look', 0)).ticks;
    await sleep(3000);
    const elapsed = Date.now() - first;
    const atSecond = (await shows(panel, steps, 'pace, second look', atFirst + Math.round(elapsed / 20))).ticks;
    await panel.close();
    return ((atSecond - atFirst) * 1000) / elapsed;
}

// A tab the browser stops for a while, as it may stop a hidden one: on its return one tick comes, then the
// period starts over, never the burst of the ticks it missed.
async function ticksOverAStop(panel, shows, stopMs) {
    const steps = times(8, 'ds+');
    for (const arrow of steps)
        await panel.click(arrow);
    const start = Date.now();
    const before = (await shows(panel, steps, 'before the stop', 0)).ticks;
    const session = await panel.page.target().createCDPSession();
    await session.send('Page.setWebLifecycleState', { state: 'frozen' });
    await sleep(stopMs);
    await session.send('Page.setWebLifecycleState', { state: 'active' });
    await sleep(100);
    const elapsed = Date.now() - start;
    // The search spans from no tick at all to a burst of the 100 ticks missed and more, so that the count is
    // found either way.
    const after = (await shows(panel, steps, 'after the stop', before + 50)).ticks;
    await session.detach();
    await panel.close();
    return { ticks: after - before, elapsed };
}

module.exports = { pageChecks };

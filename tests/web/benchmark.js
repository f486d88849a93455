// Not a test: measures the page in headless Chromium from a local server and prints the figures.
//   node benchmark.js SITE_FOLDER [SECONDS]
// First frame after the page's load begins; the main thread's busy time at the fastest pace (U_DS 8 V,
// U_GS 0 V) and with nothing moving; the JS heap and the WebAssembly memory over the run.
'use strict';
const path = require('path');
const { launchChromium, serveFolder } = require('./browser');
const { PanelPage, sleep } = require('./panel_page');

const [site, seconds = '60'] = process.argv.slice(2);

async function metrics(session) {
    const { metrics: list } = await session.send('Performance.getMetrics');
    return Object.fromEntries(list.map((m) => [m.name, m.value]));
}

async function busyShare(panel, session, ms) {
    const before = await metrics(session);
    await sleep(ms);
    const after = await metrics(session);
    return (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
}

async function main() {
    const server = await serveFolder(path.resolve(site));
    const browser = await launchChromium();
    try {
        const firsts = [];
        for (let i = 0; i < 5; ++i) {
            const panel = await PanelPage.open(browser, server.url);
            firsts.push(await panel.page.evaluate(() => performance.getEntriesByName('jfet-first-frame')[0].startTime));
            await panel.close();
        }
        console.log(`first frame after the load begins: ${firsts.map((t) => t.toFixed(0)).join(', ')} ms`);

        // The program's memory is its own instance's; the benchmark keeps it from the instantiation.
        const panel = await PanelPage.open(browser, server.url, { beforeLoad: () => {
            const instantiate = WebAssembly.instantiate;
            WebAssembly.instantiate = async (...args) => {
                const made = await instantiate(...args);
                const exports = (made.instance || made).exports;
                window.jfetBenchMemory = Object.values(exports).find((e) => e instanceof WebAssembly.Memory);
                return made;
            };
        } });
        const session = await panel.page.createCDPSession();
        await session.send('Performance.enable');
        console.log(`main thread busy, nothing moving: ${(100 * await busyShare(panel, session, 5000)).toFixed(2)} %`);
        for (let i = 0; i < 8; ++i)
            await panel.click('ds+');
        console.log(`main thread busy at U_DS 8 V, U_GS 0 V: ${(100 * await busyShare(panel, session, 10000)).toFixed(2)} %`);
        const memory = async () => {
            await session.send('HeapProfiler.collectGarbage');
            const m = await metrics(session);
            const wasm = await panel.page.evaluate(() => window.jfetBenchMemory.buffer.byteLength);
            return `JS heap ${(m.JSHeapUsedSize / 1024).toFixed(0)} KiB, wasm memory ${(wasm / 1024).toFixed(0)} KiB`;
        };
        const total = Number(seconds) * 1000, step = Math.max(1000, total / 6);
        for (let at = 0; at <= total; at += step) {
            console.log(`at ${(at / 1000).toFixed(0)} s running: ${await memory()}`);
            if (at + step <= total)
                await sleep(step);
        }
        await panel.close();
    } finally {
        await browser.close();
        await server.close();
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});

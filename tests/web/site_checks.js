// What the site owes the course pages that hold it: a strict Content-Security-Policy kept (every page of the
// run is served with it), several panels on one page that run each on its own, a clear word where a page
// names no element for the panel, the icon, the line without JavaScript, the dialog in a frame from disk, a
// server that sends the module without its type, the release build, and the size a served page downloads. Each check is { name, ratios, run(browser, url, ratio) } as
// page_checks.js's; the pages they serve beside the site are in `extraFiles`.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serveFolder } = require('./browser');
const { PanelPage, openTab, firstFrames, sleep } = require('./panel_page');

// The most a served page may download, the page and the module together, gzipped: 50,000 bytes, the
// keyboard, assistive technology and the fit to any container included (49,683 bytes when this was set).
const servedLimit = 50000;

function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

// Two panels on one page: one marked for the loader, one mounted by a call, both in the page's flow.
const extraFiles = {
    'two.html': '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Two panels</title>' +
        '<link rel="icon" href="favicon.ico"></head>\n<body><p>First</p><div id="first" data-jfet></div>' +
        '<p>Second</p><div id="second"></div>\n<script src="jfet.js"></script><script src="two.js"></script>' +
        '</body></html>\n',
    'two.js': "JFET.mount(document.getElementById('second'));\n",
    'none.html': '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>No panel</title>' +
        '<link rel="icon" href="favicon.ico"></head>\n<body><p>Nothing here</p><script src="jfet.js"></script>' +
        '</body></html>\n',
    'blank.html': '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Blank</title>' +
        '<link rel="icon" href="favicon.ico"></head>\n<body><p>Blank</p></body></html>\n',
};

// The page's own globals: what a page of the site has that a blank page has not.
async function ownGlobals(browser, url, blankUrl) {
    const names = async (address) => {
        const { page } = await openTab(browser);
        await page.goto(address);
        const list = await page.evaluate(() => Object.getOwnPropertyNames(window));
        await page.close();
        return list;
    };
    const blank = new Set(await names(blankUrl));
    return (await names(url)).filter((name) => !blank.has(name));
}

function get(url) {
    return new Promise((resolve, reject) => http.get(url, (response) => {
        const parts = [];
        response.on('data', (part) => parts.push(part));
        response.on('end', () => resolve({ status: response.statusCode, body: Buffer.concat(parts) }));
    }).on('error', reject));
}

// The sizes of an ICO's images ("16x16", ...), or null when the bytes are no ICO.
function iconSizes(bytes) {
    if (bytes.length < 6 || bytes.readUInt16LE(0) !== 0 || bytes.readUInt16LE(2) !== 1)
        return null;
    const sizes = [];
    for (let i = 0; i < bytes.readUInt16LE(4); ++i) {
        const entry = 6 + 16 * i;
        const side = (at) => bytes[entry + at] || 256;
        sizes.push(`${side(0)}x${side(1)}`);
    }
    return sizes;
}

function siteChecks(checks, arrows, site) {
    const shows = (panel, steps, label, ticks = 0) => checks.expectShows(panel, [steps], label, ticks);
    // The ticks to expect since `since` for the state `steps`.
    const ticksSince = (steps, since) => {
        const interval = checks.native.interval(steps);
        return interval === null ? 0 : Math.round((Date.now() - since) / interval);
    };
    return [
        {
            name: 'strict Content-Security-Policy: the panel and the dialog styled, no violation',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const panel = await PanelPage.open(browser, url, { ratio, arrows, beforeLoad: () => {
                    window.jfetTestViolations = [];
                    document.addEventListener('securitypolicyviolation',
                        (event) => window.jfetTestViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
                } });
                const styled = await panel.page.$eval(panel.root, (root) => {
                    const canvas = getComputedStyle(root.querySelector('.jfet-panel'));
                    const dialog = root.querySelector('.jfet-error');
                    // Either value draws each panel pixel as a block; the browser keeps the one it knows last.
                    const blocks = ['pixelated', 'crisp-edges'].includes(canvas.imageRendering);
                    return { touchAction: canvas.touchAction, imageRendering: blocks ? 'blocks' : canvas.imageRendering,
                        userSelect: canvas.userSelect, border: getComputedStyle(dialog).borderTopWidth,
                        backdrop: getComputedStyle(dialog, '::backdrop').backgroundColor,
                        bodyMargin: getComputedStyle(document.body).marginTop,
                        violations: window.jfetTestViolations };
                });
                const wanted = { touchAction: 'manipulation', imageRendering: 'blocks', userSelect: 'none', border: '1px',
                    backdrop: 'rgba(0, 0, 0, 0)', bodyMargin: '0px', violations: [] };
                expect(JSON.stringify(styled) === JSON.stringify(wanted),
                    `under the policy the page has ${JSON.stringify(styled)}, not ${JSON.stringify(wanted)}`);
                await panel.click('gs+');
                await shows(panel, ['gs+'], 'under the strict policy');
                return panel;
            },
        },
        {
            name: 'two panels on one page: each its own, one global name',
            ratios: [1, 2],
            run: async (browser, url, ratio) => {
                const globals = await ownGlobals(browser, url + 'two.html', url + 'blank.html');
                expect(JSON.stringify(globals) === '["JFET"]', `the page's own globals are ${globals.join(', ')}`);
                // A column of the panel's width (the body's margins beside it): each shows pixel for pixel.
                const { page, errors } = await openTab(browser, { ratio, width: 513, height: 1400 });
                await page.goto(url + 'two.html');
                await firstFrames(page, 2);
                const first = new PanelPage(page, ratio, errors, arrows, '#first');
                const second = new PanelPage(page, ratio, errors, arrows, '#second');
                await first.click('gs+');
                await first.click('gs+');
                const pressed = Date.now();
                await second.click('ds+');
                await shows(first, ['gs+', 'gs+'], `the first of two at ratio ${ratio}`);
                await shows(second, ['ds+'], `the second of two at ratio ${ratio}`, ticksSince(['ds+'], pressed));
                // The first stepped again, the second runs on as it did.
                await first.click('gs-');
                await shows(first, ['gs+', 'gs+', 'gs-'], `the first of two, once more, at ratio ${ratio}`);
                await shows(second, ['ds+'], `the second of two, running on, at ratio ${ratio}`,
                    ticksSince(['ds+'], pressed));
                return first;
            },
        },
        {
            name: 'a page without an element for the panel: one clear console error',
            ratios: [1],
            run: async (browser, url) => {
                const { page, errors } = await openTab(browser);
                await page.goto(url + 'none.html', { waitUntil: 'load' });
                await sleep(200);
                await page.evaluate(() => JFET.mount(document.getElementById('missing')));
                await page.close();
                const wanted = ['console error: JFET: this page has no element for the panel: add ' +
                    '<div data-jfet></div>, or call JFET.mount(element)',
                'console error: JFET.mount: null is no element to show the panel in'];
                expect(JSON.stringify(errors) === JSON.stringify(wanted), `the page reported ${JSON.stringify(errors)}`);
            },
        },
        {
            name: 'the icon at /favicon.ico, and a line for a browser without JavaScript',
            ratios: [1],
            run: async (browser, url) => {
                const icon = await get(url + 'favicon.ico');
                const sizes = icon.status === 200 ? iconSizes(icon.body) : null;
                expect(sizes && sizes.includes('16x16') && sizes.includes('32x32'),
                    `/favicon.ico answered ${icon.status} with ${sizes ? sizes.join(', ') : 'no icon'}`);
                const { page, errors } = await openTab(browser);
                await page.setJavaScriptEnabled(false);
                await page.goto(url, { waitUntil: 'load' });
                const text = await page.evaluate(() => document.body.innerText.trim());
                await page.close();
                expect(/JavaScript/.test(text), `without JavaScript the page shows '${text}'`);
                expect(errors.length === 0, `the page reported: ${errors.join('; ')}`);
            },
        },
        {
            name: 'the error dialog in a frame from disk has the keyboard, without a console message',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jfet-frame-'));
                const framing = path.join(folder, 'frame.html');
                fs.writeFileSync(framing, '<!doctype html>\n<html lang="en"><head><meta charset="utf-8">' +
                    '<title>Course</title></head><body><iframe width="560" height="660" title="JFET" src="' +
                    `file://${path.resolve(site, 'index.html')}"></iframe></body></html>\n`);
                try {
                    const { page, errors } = await openTab(browser, { ratio, beforeLoad: () => {
                        window.setTimeout = () => { throw new Error('no timer'); };
                    } });
                    await page.goto(`file://${framing}`);
                    const frame = await (await page.waitForSelector('iframe')).contentFrame();
                    await firstFrames(frame);
                    const box = await page.$eval('iframe', (f) => {
                        const r = f.getBoundingClientRect();
                        return [r.left + f.clientLeft, r.top + f.clientTop];
                    });
                    const inFrame = new PanelPage(frame, ratio, errors, arrows);
                    const [x, y] = await inFrame.where('ds+');
                    await page.mouse.click(box[0] + x, box[1] + y);
                    await sleep(200);
                    const shown = await inFrame.dialog();
                    await page.close();
                    expect(shown.open && shown.message === 'Not enough timers available' && shown.focused === 'OK',
                        `the dialog in the frame shows ${JSON.stringify(shown)}`);
                    expect(errors.length === 0, `the page reported: ${errors.join('; ')}`);
                } finally {
                    fs.rmSync(folder, { recursive: true, force: true });
                }
            },
        },
        {
            // Many a web server knows no .wasm and sends it as bytes of no type, which a streaming compile
            // refuses: the page compiles the module whole then, and says nothing.
            name: 'a server that sends the module as application/octet-stream: the panel runs, no message',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const plain = await serveFolder(path.resolve(site), { retype: { '.wasm': 'application/octet-stream' } });
                // The page is closed before its server, which waits for the page's connections to end.
                let errors = [];
                try {
                    const panel = await PanelPage.open(browser, plain.url, { ratio, arrows });
                    errors = panel.errors;
                    try {
                        await panel.click('gs+');
                        await shows(panel, ['gs+'], 'the module sent as application/octet-stream');
                    } finally {
                        await panel.close();
                    }
                } finally {
                    await plain.close();
                }
                expect(errors.length === 0, `the page reported: ${errors.join('; ')}`);
            },
        },
        {
            // An assertion keeps its source file's name in the module; the release build has none.
            name: 'the site is the release build: no assertion in its module',
            ratios: [1],
            run: async () => {
                const text = fs.readFileSync(path.join(site, 'jfet.wasm')).toString('latin1');
                const sources = text.match(/[\w/.-]+\.(cpp|h)\0/g) || [];
                expect(sources.length === 0, `the module names its sources, as assertions do: ${sources.slice(0, 3)
                    .map((name) => name.slice(0, -1)).join(', ')}`);
            },
        },
        {
            name: `a served page downloads at most ${servedLimit} bytes gzipped, and never the module for disk`,
            ratios: [1],
            run: async (browser, url, ratio) => {
                const { page, errors } = await openTab(browser, { ratio });
                const loaded = [];
                page.on('requestfinished', (request) => loaded.push(new URL(request.url()).pathname));
                await page.goto(url);
                await firstFrames(page);
                await sleep(200);
                await page.close();
                expect(errors.length === 0, `the page reported: ${errors.join('; ')}`);
                const files = loaded.filter((name) => name !== '/favicon.ico')
                    .map((name) => (name === '/' ? 'index.html' : name.slice(1)));
                expect(files.includes('jfet.wasm') && !files.includes('jfet-wasm.js'),
                    `the served page loaded ${files.join(', ')}`);
                const sizes = files.map((name) =>
                    [name, zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length]);
                const total = sizes.reduce((sum, [, size]) => sum + size, 0);
                console.log(`     gzipped: ${sizes.map(([name, size]) => `${name} ${size}`).join(', ')}; ` +
                    `${total} bytes in all`);
                expect(total <= servedLimit, `the served page downloads ${total} bytes gzipped`);
            },
        },
    ];
}

module.exports = { siteChecks, extraFiles };

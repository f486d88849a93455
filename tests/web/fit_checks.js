// The page's fit to its container (components/ScreenFit.h), in the real browser: the README's responsive
// iframe, a phone's viewport, a tablet's, a desktop's, and a viewport resized while the program runs, each at
// the densities of real screens; and a panel in a page's flow, which fills its element's width at the
// panel's aspect ratio, in columns of several widths and one resized while running. Everywhere the whole panel shows, nothing scrolls, and a click lands on its
// arrow. Where a whole factor fills the container well (at least 90 % of the largest scale that fits), every
// pixel is the headless render's at that factor (the canvas's box beyond it the form's white); elsewhere the
// canvas is the render at the next whole factor above, which the browser scales down smoothly: held to the
// render scaled so here, within the tolerance below.
'use strict';
const { crop, differences, fromPng } = require('./pixels');
const { sleep } = require('./panel_page');

const panel = { width: 497, height: 609 };
const densities = [1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.625, 2.75, 3];
const wellFilled = 0.9;
// A smooth scale's tolerance: the mean difference of a channel from the render scaled here by the area each
// pixel covers, in levels of 255, and the share of pixels with a channel off by more than a third of the
// range. Chromium's own filter differs from that along the lines' edges: measured, up to 2.6 levels on
// average and 1.1 % of the pixels far off (a phone of 360 x 640 at 1.25); a panel cut, shifted or scaled
// otherwise differs along every edge.
const tolerance = { meanLevels: 4, farShare: 0.02, far: 85 };
// The README's snippet, in a column of a course page.
const readmeIframe = (src, column) => `<!doctype html><html><body style="margin: 0">
<div style="width: ${column}px; margin: 8px">
<iframe src="${src}" title="JFET" style="display: block; width: 100%; aspect-ratio: 497 / 609; border: 0"></iframe>
</div></body></html>`;

// A course page's column holding a panel in its flow, the column's width given in the query (?width=N), set
// by a script as the site's policy allows no inline style; served beside the site.
const fitFiles = {
    'column.html': '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Column</title>' +
        '<link rel="icon" href="favicon.ico"></head>\n<body><p>Before</p><div id="column" data-jfet></div>' +
        '<p>After</p>\n<script src="column.js"></script><script src="jfet.js"></script></body></html>\n',
    'column.js': "document.getElementById('column').style.width =\n" +
        "    new URLSearchParams(location.search).get('width') + 'px';\n",
};
// The viewport that holds a column of `width` and the panel in it, whole.
const columnView = (width) => ({ width: width + 100, height: Math.ceil((width * panel.height) / panel.width) + 200 });

function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

// The rule, as the test reads it: the largest scale at which the panel fits the container's device pixels,
// and whether a whole factor fills it well.
function expectedFit(container, ratio) {
    const largest = Math.min(Math.floor(container.width * ratio + 1e-9) / panel.width,
        Math.floor(container.height * ratio + 1e-9) / panel.height);
    const whole = Math.floor(largest + 1e-9);
    if (whole >= 1 && whole >= wellFilled * largest - 1e-9)
        return { whole: true, factor: whole, largest };
    return { whole: false, factor: Math.max(1, Math.ceil(largest - 1e-9)), largest };
}

// The canvas's backing store of `store` pixels (the render at one pixel per panel pixel blown up by
// `factor` at its top left, the form's white beyond) scaled to width x height by the area each target pixel
// covers, as a browser scales a backing store down to its box.
function scaledRender(picture, factor, store, width, height) {
    // One axis at a time: the weights of the source pixels under each target pixel.
    const weights = (from, to) => Array.from({ length: to }, (_, t) => {
        const start = (t * from) / to, end = ((t + 1) * from) / to, list = [];
        for (let s = Math.floor(start); s < Math.min(from, Math.ceil(end)); ++s)
            list.push([s, Math.min(end, s + 1) - Math.max(start, s)]);
        return list;
    });
    const [sw, sh] = store;
    const across = weights(sw, width), down = weights(sh, height);
    const level = (x, y, c) => x < picture.width * factor && y < picture.height * factor
        ? picture.data[(Math.floor(y / factor) * picture.width + Math.floor(x / factor)) * 4 + c] : 255;
    const rows = new Float64Array(sh * width * 3);
    for (let y = 0; y < sh; ++y)
        for (let x = 0; x < width; ++x)
            for (const [s, w] of across[x])
                for (let c = 0; c < 3; ++c)
                    rows[(y * width + x) * 3 + c] += level(s, y, c) * w;
    const data = Buffer.alloc(width * height * 4);
    const xScale = width / sw, yScale = height / sh;
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
            for (let c = 0; c < 3; ++c) {
                let sum = 0;
                for (const [s, w] of down[y])
                    sum += rows[(s * width + x) * 3 + c] * w;
                data[(y * width + x) * 4 + c] = Math.round(sum * xScale * yScale);
            }
            data[(y * width + x) * 4 + 3] = 255;
        }
    return { width, height, data };
}

function smoothDifference(shot, reference) {
    let sum = 0, far = 0;
    for (let p = 0; p < shot.width * shot.height; ++p) {
        let worst = 0;
        for (let c = 0; c < 3; ++c) {
            const d = Math.abs(shot.data[p * 4 + c] - reference.data[p * 4 + c]);
            sum += d;
            worst = Math.max(worst, d);
        }
        if (worst > tolerance.far)
            ++far;
    }
    const pixels = shot.width * shot.height;
    return { meanLevels: sum / (pixels * 3), farShare: far / pixels };
}

function allWhite(picture) {
    for (let p = 0; p < picture.width * picture.height; ++p)
        if (picture.data[p * 4] !== 255 || picture.data[p * 4 + 1] !== 255 || picture.data[p * 4 + 2] !== 255)
            return false;
    return true;
}

// The program's page in a tab, in the README's iframe, as the tab's page itself, or in a column of a page.
class FittedPage {
    static async open(browser, url, ratio, container) {
        const page = await browser.newPage();
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        page.on('console', (message) => errors.push(`console ${message.type()}: ${message.text()}`));
        const view = container.iframe ? { width: container.iframe + 100, height: 1100 }
            : container.column ? columnView(container.column) : container;
        await page.setViewport({ width: view.width, height: view.height, deviceScaleFactor: ratio });
        let frame = page.mainFrame();
        if (container.iframe) {
            await page.setContent(readmeIframe(url + 'index.html', container.iframe));
            const element = await page.waitForSelector('iframe');
            frame = await element.contentFrame();
        } else {
            await page.goto(container.column ? `${url}column.html?width=${container.column}` : url);
        }
        await frame.waitForFunction(() => performance.getEntriesByName('jfet-first-frame').length > 0,
            { timeout: 10000 });
        return new FittedPage(page, frame, ratio, errors, !!container.column);
    }

    constructor(page, frame, ratio, errors, inFlow) {
        Object.assign(this, { page, frame, ratio, errors, inFlow });
    }

    // A column resized while the program runs.
    async setColumn(width) {
        await this.page.setViewport({ ...columnView(width), deviceScaleFactor: this.ratio });
        await this.page.$eval('#column', (column, w) => { column.style.width = `${w}px`; }, width);
    }

    // The canvas, in CSS pixels of the tab (the frame's offset added) and of its container (`left`, `top`):
    // the document's viewport for the page's window, the element's content box for a panel in the flow,
    // whose height is the panel's aspect ratio's (never the side that limits it).
    async geometry() {
        await this.page.screenshot(); // a frame, which brings the page's resize and density handling
        await sleep(100);
        const offset = this.frame === this.page.mainFrame() ? { x: 0, y: 0 }
            : await this.page.$eval('iframe', (f) => ({ x: f.getBoundingClientRect().left + f.clientLeft,
                y: f.getBoundingClientRect().top + f.clientTop }));
        const inner = await this.frame.evaluate((inFlow) => {
            const root = document.querySelector('[data-jfet]');
            const c = root.querySelector('.jfet-panel'), r = c.getBoundingClientRect();
            const d = document.documentElement, box = root.getBoundingClientRect();
            const at = inFlow ? { x: box.left, y: box.top } : { x: 0, y: 0 };
            return { left: r.left - at.x, top: r.top - at.y, x: r.left, y: r.top, width: r.width, height: r.height,
                store: [c.width, c.height],
                view: { width: inFlow ? root.clientWidth : d.clientWidth, height: d.clientHeight },
                scrolls: [d.scrollWidth, d.scrollHeight, document.body.scrollWidth, document.body.scrollHeight] };
        }, this.inFlow);
        if (this.inFlow)
            inner.view.height = Infinity; // the width alone limits a panel in the flow
        return { ...inner, x: offset.x + inner.x, y: offset.y + inner.y };
    }

    async shot(g) {
        return fromPng(Buffer.from(await this.page.screenshot(
            // Not beyond the viewport: that would size the viewport anew for the shot, and the page with it.
            { clip: { x: g.x, y: g.y, width: g.width, height: g.height }, captureBeyondViewport: false })));
    }

    async click(g, [px, py], scale) {
        await this.page.mouse.click(g.x + (px + 0.5) * scale, g.y + (py + 0.5) * scale);
        await sleep(200);
    }
}

// The whole panel in view and nothing scrolling; then the state after `clicks` clicks on U_GS's up arrow
// (which move no electron: U_DS is 0 V), one click more and that state, each held to the render as the rule
// says.
async function holdsToTheRule(fitted, native, arrows, label, keep, clicks = 0) {
    const g = await fitted.geometry();
    const fit = expectedFit(g.view, fitted.ratio);
    const where = `${label} (container ${g.view.width} x ${g.view.height}, canvas ${g.width} x ${g.height} ` +
        `CSS px at ${g.left}, ${g.top}, store ${g.store.join(' x ')})`;
    expect(g.left >= 0 && g.top >= 0 && g.left + g.width <= g.view.width + 1e-6 &&
        g.top + g.height <= g.view.height + 1e-6, `${where}: the panel is not all in view`);
    if (!fitted.inFlow)
        expect(g.scrolls.every((s, i) => s <= [g.view.width, g.view.height][i % 2]), `${where}: the page scrolls (${g.scrolls})`);
    else
        expect(Math.abs(g.height - (g.width * panel.height) / panel.width) <= 1,
            `${where}: the canvas is not at the panel's aspect ratio`);
    const scale = fit.whole ? fit.factor / fitted.ratio : g.width / panel.width; // CSS px per panel pixel
    for (const count of [clicks, clicks + 1]) {
        const steps = Array(count).fill('gs+');
        if (count > clicks)
            await fitted.click(g, arrows['gs+'], scale);
        const shot = await fitted.shot(g);
        const render = native.render(steps);
        if (fit.whole) {
            expect(shot.width === g.store[0] && shot.height === g.store[1],
                `${where}: the box shows ${shot.width} x ${shot.height} device pixels, not its store's`);
            const w = panel.width * fit.factor, h = panel.height * fit.factor;
            expect(shot.width >= w && shot.height >= h, `${where}: the box is smaller than the panel at ${fit.factor}`);
            const found = differences(crop(shot, 0, 0, w, h), render, fit.factor);
            if (found.count !== 0)
                throw new Error(`${where} [${steps}]: ${found.count} pixels differ at factor ${fit.factor}, first ` +
                    `at ${JSON.stringify(found.first)}; the screenshot is ${keep(shot, where)}`);
            if (shot.width > w)
                expect(allWhite(crop(shot, w, 0, shot.width - w, shot.height)), `${where}: not white right of the panel`);
            if (shot.height > h)
                expect(allWhite(crop(shot, 0, h, w, shot.height - h)), `${where}: not white below the panel`);
        } else {
            expect(g.store[0] >= panel.width * fit.factor && g.store[1] >= panel.height * fit.factor,
                `${where}: the store does not hold the panel at ${fit.factor}`);
            // The shown scale fills the container along its limiting side, to a CSS pixel.
            const filled = Math.max(g.width / g.view.width, g.height / g.view.height);
            expect(filled > 1 - 1.5 / Math.min(g.view.width, g.view.height), `${where}: it fills ${filled} of the container`);
            const reference = scaledRender(render, fit.factor, g.store, shot.width, shot.height);
            const found = smoothDifference(shot, reference);
            console.log(`     ${label} [${steps}]: scaled from ${fit.factor}, ${found.meanLevels.toFixed(2)} levels on ` +
                `average, ${(found.farShare * 100).toFixed(2)} % far off`);
            if (found.meanLevels > tolerance.meanLevels || found.farShare > tolerance.farShare)
                throw new Error(`${where} [${steps}]: scaled from ${fit.factor}, it differs by ${found.meanLevels.toFixed(2)} ` +
                    `levels on average, ${(found.farShare * 100).toFixed(2)} % far off; the screenshot is ${keep(shot, where)}`);
        }
    }
    return fit;
}

function fitChecks(checks, arrows) {
    const keep = (shot, label) => checks.keep(shot, label);
    const containers = [
        { name: "the README's iframe in a column of 497 CSS px", iframe: 497 },
        { name: "the README's iframe in a column of 700 CSS px", iframe: 700 },
        { name: 'a phone viewport of 360 x 640', width: 360, height: 640 },
        { name: 'a viewport of 768 x 1024', width: 768, height: 1024 },
        { name: 'a viewport of 1920 x 1080', width: 1920, height: 1080 },
    ];
    const list = containers.map((container) => ({
        name: `fit: ${container.name}`,
        ratios: densities,
        run: async (browser, url, ratio) => {
            const fitted = await FittedPage.open(browser, url, ratio, container);
            await holdsToTheRule(fitted, checks.native, arrows, `${container.name} at ${ratio}`, keep);
            return { errors: fitted.errors, close: () => fitted.page.close() };
        },
    }));
    list.push({
        name: 'fit: a viewport resized while running, 600 x 700 to 360 x 640 to 1920 x 1080 and back',
        ratios: [1, 1.5, 2, 2.625],
        run: async (browser, url, ratio) => {
            const fitted = await FittedPage.open(browser, url, ratio, { width: 600, height: 700 });
            await holdsToTheRule(fitted, checks.native, arrows, `opened at 600 x 700 at ${ratio}`, keep, 0);
            let clicks = 1;
            for (const size of [{ width: 360, height: 640 }, { width: 1920, height: 1080 }, { width: 600, height: 700 }]) {
                await fitted.page.setViewport({ ...size, deviceScaleFactor: ratio });
                await holdsToTheRule(fitted, checks.native, arrows, `resized to ${size.width} x ${size.height} at ${ratio}`,
                    keep, clicks++);
            }
            return { errors: fitted.errors, close: () => fitted.page.close() };
        },
    });
    for (const column of [360, 497, 800])
        list.push({
            name: `fit: a panel in a page's flow, in a column of ${column} CSS px`,
            ratios: densities,
            run: async (browser, url, ratio) => {
                const fitted = await FittedPage.open(browser, url, ratio, { column });
                await holdsToTheRule(fitted, checks.native, arrows, `a column of ${column} at ${ratio}`, keep);
                return { errors: fitted.errors, close: () => fitted.page.close() };
            },
        });
    list.push({
        name: "fit: a page's column resized while running, 497 to 360 to 800 CSS px and back",
        ratios: [1, 1.5, 2, 2.625],
        run: async (browser, url, ratio) => {
            const fitted = await FittedPage.open(browser, url, ratio, { column: 497 });
            await holdsToTheRule(fitted, checks.native, arrows, `a column of 497 at ${ratio}`, keep, 0);
            let clicks = 1;
            for (const width of [360, 800, 497]) {
                await fitted.setColumn(width);
                await holdsToTheRule(fitted, checks.native, arrows, `the column resized to ${width} at ${ratio}`,
                    keep, clicks++);
            }
            return { errors: fitted.errors, close: () => fitted.page.close() };
        },
    });
    return list;
}

module.exports = { fitChecks, expectedFit, fitFiles };

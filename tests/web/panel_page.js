// The program's page in a browser tab, driven as a learner drives it: mouse clicks and holds, touches, the
// error dialog; and the canvas as it shows on screen, in device pixels. A page may hold several panels: a
// PanelPage drives the one inside the element `root` (a selector; the first panel by default).
'use strict';
const { fromPng } = require('./pixels');

// A click point on each arrow, in panel pixels, unless the caller gives its own.
const arrows = {
    'gs+': [80, 63], 'gs-': [80, 76],  // U_GS, the up-down at (72, 57), 17 x 25
    'ds+': [280, 215], 'ds-': [280, 228],  // U_DS, the up-down at (272, 209), 17 x 25
};

const panelWidth = 497;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A new tab, its screen `ratio` device pixels per CSS pixel, a viewport of `width` x `height` (by default
// the panel's own size, which the page's window fills at the whole factor). Every error
// and every console message of the page (of its frames too) is kept in `errors`: the page runs without any.
async function openTab(browser, { ratio = 1, width = 497, height = 609, touch = false, beforeLoad } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch });
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => errors.push(`console ${message.type()}: ${message.text()}`));
    if (beforeLoad)
        await page.evaluateOnNewDocument(beforeLoad);
    return { page, errors };
}

// Waits until `count` panels have shown their first frame.
async function firstFrames(page, count = 1) {
    await page.waitForFunction((n) => performance.getEntriesByName('jfet-first-frame').length >= n,
        { timeout: 10000 }, count);
}

class PanelPage {
    // A new tab at `url` with one panel (options as openTab's).
    static async open(browser, url, { arrows: points = arrows, ...options } = {}) {
        const { page, errors } = await openTab(browser, options);
        await page.goto(url);
        await firstFrames(page);
        return new PanelPage(page, options.ratio || 1, errors, points);
    }

    constructor(page, ratio, errors, points = arrows, root = '[data-jfet]') {
        this.page = page;
        this.ratio = ratio;
        this.errors = errors;
        this.arrows = points;
        this.canvas = `${root} .jfet-panel`;
        this.root = root;
    }

    // An arrow's middle in CSS pixels of the page's viewport.
    async where(arrow) {
        const box = await this.page.$eval(this.canvas, (canvas, panelWidth) => {
            const r = canvas.getBoundingClientRect();
            return { x: r.left, y: r.top, scale: r.width / panelWidth };
        }, panelWidth);
        const [x, y] = this.arrows[arrow];
        return [box.x + (x + 0.5) * box.scale, box.y + (y + 0.5) * box.scale];
    }

    async click(arrow) {
        const [x, y] = await this.where(arrow);
        await this.page.mouse.click(x, y);
    }

    async hold(arrow, ms) {
        const [x, y] = await this.where(arrow);
        await this.page.mouse.move(x, y);
        await this.page.mouse.down();
        await sleep(ms);
        await this.page.mouse.up();
    }

    async tap(arrow) {
        const [x, y] = await this.where(arrow);
        await this.page.touchscreen.tap(x, y);
    }

    // A finger put on the arrow and dragged `dy` CSS pixels up over `ms`, then lifted.
    async drag(arrow, dy, ms) {
        const [x, y] = await this.where(arrow);
        await this.page.touchscreen.touchStart(x, y);
        const steps = 10;
        for (let i = 1; i <= steps; ++i) {
            await sleep(ms / steps);
            await this.page.touchscreen.touchMove(x, y - (dy * i) / steps);
        }
        await this.page.touchscreen.touchEnd();
    }

    // The canvas as composited on screen, in device pixels. Within the viewport, which a shot beyond it
    // would size anew for the shot, and the page's fit to it with it.
    async shot() {
        const clip = await this.page.$eval(this.canvas, (canvas) => {
            const r = canvas.getBoundingClientRect();
            return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height };
        });
        return fromPng(Buffer.from(await this.page.screenshot({ clip, captureBeyondViewport: false })));
    }

    // The viewport as it shows, scroll bars and all, in device pixels.
    async viewportShot() {
        return fromPng(Buffer.from(await this.page.screenshot({ captureBeyondViewport: false })));
    }

    // The error dialog; `focused` is 'OK' when its button has the keyboard, else what has it.
    async dialog() {
        return this.page.$eval(this.root, (root) => {
            const dialog = root.querySelector('.jfet-error');
            const focus = document.activeElement;
            return { open: dialog.open, title: dialog.querySelector('.jfet-error-title').textContent,
                message: dialog.querySelector('.jfet-error-message').textContent,
                focused: focus === dialog.querySelector('.jfet-error-ok') ? 'OK' : focus && focus.outerHTML };
        });
    }

    async scroll() {
        return this.page.evaluate(() => [scrollX, scrollY]);
    }

    async close() {
        await this.page.close();
    }
}

module.exports = { PanelPage, openTab, firstFrames, sleep };

// The program's page in a browser tab, driven as a learner drives it: mouse clicks and holds, touches, the
// error dialog; and the canvas as it shows on screen, in device pixels.
'use strict';
const { fromPng } = require('./pixels');

// A click point on each arrow, in panel pixels, unless the caller gives its own.
const arrows = {
    'gs+': [80, 63], 'gs-': [80, 76],  // U_GS, the up-down at (72, 57), 17 x 25
    'ds+': [280, 215], 'ds-': [280, 228],  // U_DS, the up-down at (272, 209), 17 x 25
};

const panelWidth = 497;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class PanelPage {
    // A new tab at `url`, its screen `ratio` device pixels per CSS pixel, a viewport of `width` x `height`
    // (by default the panel's own size, which it fills at the whole factor).
    static async open(browser, url,
        { ratio = 1, width = 497, height = 609, touch = false, beforeLoad, arrows: points = arrows } = {}) {
        const page = await browser.newPage();
        await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch });
        const errors = [];
        page.on('pageerror', (error) => errors.push(String(error)));
        if (beforeLoad)
            await page.evaluateOnNewDocument(beforeLoad);
        await page.goto(url);
        await page.waitForFunction(() => performance.getEntriesByName('jfet-first-frame').length > 0, { timeout: 10000 });
        return new PanelPage(page, ratio, errors, points);
    }

    constructor(page, ratio, errors, points = arrows) {
        this.page = page;
        this.ratio = ratio;
        this.errors = errors;
        this.arrows = points;
    }

    // An arrow's middle in CSS pixels of the page's viewport.
    async where(arrow) {
        const box = await this.page.$eval('#jfet-panel', (canvas, panelWidth) => {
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
        const clip = await this.page.$eval('#jfet-panel', (canvas) => {
            const r = canvas.getBoundingClientRect();
            return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height };
        });
        return fromPng(Buffer.from(await this.page.screenshot({ clip, captureBeyondViewport: false })));
    }

    // The viewport as it shows, scroll bars and all, in device pixels.
    async viewportShot() {
        return fromPng(Buffer.from(await this.page.screenshot({ captureBeyondViewport: false })));
    }

    async dialog() {
        return this.page.evaluate(() => {
            const dialog = document.getElementById('jfet-error');
            return { open: dialog.open, title: document.getElementById('jfet-error-title').textContent,
                message: document.getElementById('jfet-error-message').textContent,
                focused: document.activeElement ? document.activeElement.id : '' };
        });
    }

    async scroll() {
        return this.page.evaluate(() => [scrollX, scrollY]);
    }

    async close() {
        await this.page.close();
    }
}

module.exports = { PanelPage, sleep };

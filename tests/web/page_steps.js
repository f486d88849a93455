// The table's steps as a learner's browser gives them to the page: the mouse through the DevTools protocol's
// input, the window minimised and restored, the viewport sized, the wheel, the keyboard, the screen's density.
// The expectations hold what shows to the headless render (panel_checks.js).
'use strict';
const { PanelPage, sleep } = require('./panel_page');
const { visiblePart } = require('./panel_checks');

// The viewport a case opens with: the panel's own size, which it fills at the whole factor.
const openingSize = { width: 497, height: 609 };
// Chromium on Linux gives a page a wheel notch (120 units) as a wheel event of 120 CSS pixels, 3 lines of 40:
// a wheel step of AMOUNT units comes as AMOUNT pixels of delta.
const pixelsPerWheelUnit = 1;
const keyNames = { Down: 'ArrowDown', Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight',
    PageDown: 'PageDown', PageUp: 'PageUp', Home: 'Home', End: 'End' };

class Skip extends Error {}

// Polls `test` (run here, so that it also goes on in a hidden page, whose own timers are slowed) until it
// gives something true; throws `what` after `ms`.
async function until(test, ms, what) {
    const end = Date.now() + ms;
    for (;;) {
        const value = await test();
        if (value)
            return value;
        if (Date.now() > end)
            throw new Error(what);
        await sleep(25);
    }
}

// Which pointer is held, for cancelling it (installed before the page's own script runs).
function recordHeldPointer() {
    addEventListener('pointerdown', (event) => { window.jfetTestHeldPointer = event.pointerId; }, true);
}

class PageSteps {
    // A fresh page for the case `name`, the arrows' click points from the table.
    static async open(browser, url, { name, arrows, ratio, checks }) {
        const panel = await PanelPage.open(browser, url,
            { ratio, ...openingSize, arrows, beforeLoad: recordHeldPointer });
        const session = await panel.page.target().createCDPSession();
        return new PageSteps(name, panel, session, checks);
    }

    constructor(name, panel, session, checks) {
        this.caseName = name;
        this.panel = panel;
        this.page = panel.page;
        this.session = session;
        this.checks = checks;
        this.size = { ...openingSize };
        this.held = null;        // where the button is held, in CSS pixels
        this.state = [];         // the snapshot steps the panel last showed
        this.firstPress = null;  // when the first click or press came
    }

    async run(step) {
        const action = this[step.op.replace(/-(.)/g, (_, c) => c.toUpperCase())];
        await action.call(this, step);
    }

    // Where the search for the page's tick count starts: the ticks since the first press, at the expected
    // state's interval (the electrons move at slower paces on the way, so the true count is somewhat less).
    expectedTicks(steps) {
        const interval = this.checks.native.interval(steps);
        return interval === null || this.firstPress === null ? 0
            : Math.round((Date.now() - this.firstPress) / interval);
    }
    pressed() { this.firstPress = this.firstPress || Date.now(); }

    async click({ arrow }) {
        const [x, y] = await this.panel.where(arrow);
        this.pressed();
        await this.page.mouse.click(x, y);
    }
    async press({ arrow }) {
        this.held = await this.panel.where(arrow);
        await this.page.mouse.move(...this.held);
        this.pressed();
        await this.page.mouse.down();
    }
    async release() {
        await this.page.mouse.up();
        this.held = null;
    }
    async releaseOutside() {
        const width = await this.page.evaluate(() => innerWidth);
        await this.page.mouse.move(width + 20, this.held[1], { steps: 4 });
        await this.page.mouse.up();
        this.held = null;
    }
    // Another window takes the pointer: the browser cancels the held pointer on the element that holds it.
    // (Taking the capture away would not do: headless Chromium sends no lostpointercapture for its mouse.)
    async losePointer() {
        const lost = await this.page.evaluate(() => {
            const id = window.jfetTestHeldPointer;
            const holder = [...document.querySelectorAll('*')].find((e) => e.hasPointerCapture(id));
            if (!holder)
                return false;
            holder.dispatchEvent(new PointerEvent('pointercancel',
                { pointerId: id, pointerType: 'mouse', isPrimary: true, bubbles: true }));
            return true;
        });
        if (!lost)
            throw new Error('lose-pointer: no element held the pointer');
    }
    async wait({ ms }) {
        await sleep(ms);
    }

    // The window minimised and restored; the page must see itself hidden and visible again.
    async windowState(state, visibility) {
        const { windowId } = await this.session.send('Browser.getWindowForTarget');
        await this.session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: state } });
        await until(() => this.page.evaluate((v) => document.visibilityState === v, visibility), 3000,
            `the page did not become ${visibility}`);
    }
    async hide() { await this.windowState('minimized', 'hidden'); }
    async show() { await this.windowState('normal', 'visible'); }

    async resize(step) {
        this.size = step.fit ? { ...openingSize } : { width: step.width, height: step.height };
        await this.page.setViewport({ ...this.size, deviceScaleFactor: this.panel.ratio });
        await this.settle();
    }

    // A page never scrolls: it fits the panel to its viewport (fit_checks.js holds it to that rule).
    static neverScrolls() {
        throw new Skip('the page never scrolls: it fits the panel to its viewport');
    }
    async wheel({ direction, amount, count }) {
        PageSteps.neverScrolls();
        const part = await visiblePart(this.page, this.panel.canvas);
        await this.page.mouse.move(part.left + part.width / 2, part.top + part.height / 2);
        const delta = amount * pixelsPerWheelUnit;
        const deltas = { down: [0, delta], up: [0, -delta], right: [delta, 0], left: [-delta, 0] }[direction];
        for (let i = 0; i < count; ++i) {
            await this.page.mouse.wheel({ deltaX: deltas[0], deltaY: deltas[1] });
            await sleep(20);
        }
        await this.settle();
    }
    async key({ key }) {
        PageSteps.neverScrolls();
        await this.page.keyboard.press(keyNames[key]);
        await this.settle();
    }

    // The screen's density: the page fits its canvas to it anew. Headless Chromium tells the page of the new
    // density (its media queries' change) only with its next frame, which nothing asks for while the panel
    // rests, as a real screen's change would: a screenshot makes one.
    async density({ density }) {
        await this.page.setViewport({ ...this.size, deviceScaleFactor: density });
        await this.page.screenshot({ captureBeyondViewport: false });
        this.panel.ratio = density;
        const width = Math.round(497 * density);
        await until(() => this.page.$eval(this.panel.canvas, (c, w) => c.width === w, width), 3000,
            `the canvas's backing store did not become ${width} wide at density ${density}`);
        await sleep(100);
    }

    // The program's wake-up is refused from now on: the page's one timeout can no longer be had.
    async refuseWakeups() {
        await this.page.evaluate(() => { window.setTimeout = () => { throw new Error('no timer'); }; });
    }
    async expectReport({ message }) {
        const shown = await until(async () => {
            const dialog = await this.panel.dialog();
            return dialog.open && dialog;
        }, 3000, `no error report showed (waiting for '${message}')`);
        if (shown.message !== message || shown.focused !== 'OK')
            throw new Error(`the error report shows ${JSON.stringify(shown)}, not '${message}' with OK focused`);
    }
    async dismiss() {
        await this.page.keyboard.press('Enter');
        if ((await this.panel.dialog()).open)
            throw new Error('Enter left the error report open');
    }
    async close() {
        throw new Skip('a page has no close of its own: the program never quits in a browser tab');
    }

    async expect({ choices, line }) {
        const found = await this.checks.expectShows(this.panel, choices, this.label(line),
            this.expectedTicks(choices[0]));
        this.state = found.steps;
    }
    async expectAny(step) {
        await this.expect(step);
    }
    // The state is the one the case last expected (the start if none).
    async expectScroll({ x, y, line }) {
        PageSteps.neverScrolls();
        await this.checks.expectScroll(this.panel, this.state, x, y, this.label(line),
            this.expectedTicks(this.state));
    }
    label(line) {
        return `${this.caseName} line ${line} at ratio ${this.panel.ratio}`;
    }

    // Scrolling, which the browser may animate, has come to rest.
    async settle() {
        const position = () => this.page.evaluate(() => JSON.stringify([scrollX, scrollY,
            [...document.querySelectorAll('*')].map((e) => [e.scrollLeft, e.scrollTop])]));
        let last = await position();
        for (let still = 0; still < 4;) {
            await sleep(50);
            const now = await position();
            still = now === last ? still + 1 : 0;
            last = now;
        }
    }

    async end() {
        await this.session.detach().catch(() => {});
        const errors = this.panel.errors;
        await this.panel.close();
        if (errors.length > 0)
            throw new Error(`the page reported: ${errors.join('; ')}`);
    }
}

module.exports = { PageSteps, Skip };

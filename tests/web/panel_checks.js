// What the page shows, held to the headless render of a state: the whole canvas, or the part of the panel a
// smaller viewport shows, wherever the scrolling happens. Where the electrons move, the page has run some
// number of ticks since the state's first tick: the render after each candidate count is tried, nearest to
// the expected count first, and one must match exactly.
'use strict';
const fs = require('fs');
const path = require('path');
const { crop, differences, toPng } = require('./pixels');

const panelWidth = 497, panelHeight = 609;

class PanelChecks {
    constructor(native, failures) {
        this.native = native;
        this.failures = failures;
    }

    // The tick count at which `picture` shows the render of one of `choices` (lists of snapshot steps), as
    // `cut` makes the render comparable; throws, keeping the screenshot, when none matches.
    matchTicks(picture, choices, factor, label, expectedTicks, cut = (render) => render) {
        let best = null;
        for (const steps of choices) {
            const interval = this.native.interval(steps);
            const counts = [interval === null ? 0 : expectedTicks];
            if (interval !== null)
                for (let distance = 1; distance <= expectedTicks + 40; ++distance)
                    counts.push(expectedTicks + distance, expectedTicks - distance);
            for (const ticks of counts.filter((n) => n >= 0)) {
                const render = this.native.render(steps, ticks * (interval || 0));
                const found = differences(picture, cut(render), factor);
                if (found.count === 0)
                    return { ticks, steps };
                if (!best || found.count < best.count)
                    best = { ...found, ticks, steps };
            }
        }
        const file = this.keep(picture, label);
        const sizes = best.sizes ? `; ${best.sizes}` : '';
        throw new Error(`${label}: ${best.count} pixels differ from the headless render of [${best.steps.join(' ')}]` +
            ` (closest at ${best.ticks} ticks; first at ${JSON.stringify(best.first)}${sizes}); the screenshot is ${file}`);
    }

    keep(picture, label) {
        fs.mkdirSync(this.failures, { recursive: true });
        const file = path.join(this.failures, `${label.replace(/[^A-Za-z0-9+-]+/g, '_')}.png`);
        fs.writeFileSync(file, toPng(picture));
        return file;
    }

    // The whole canvas shows one of `choices`, at panel.ratio device pixels per panel pixel, and its backing
    // store is in device pixels (Chromium would blow up a smaller store just as sharply on screen).
    async expectShows(panel, choices, label, expectedTicks = 0) {
        const shot = await panel.shot();
        if (shot.width !== panelWidth * panel.ratio || shot.height !== panelHeight * panel.ratio)
            throw new Error(`${label}: the canvas shows ${shot.width} x ${shot.height} device pixels`);
        const store = await panel.page.$eval(panel.canvas, (canvas) => [canvas.width, canvas.height]);
        if (store[0] !== panelWidth * panel.ratio || store[1] !== panelHeight * panel.ratio)
            throw new Error(`${label}: the canvas's backing store is ${store[0]} x ${store[1]}`);
        return this.matchTicks(shot, choices, panel.ratio, label, expectedTicks);
    }

    // The visible part of the panel shows the render of `steps` from panel point (x, y) on; `max` is as far
    // as the position goes on that axis.
    async expectScroll(panel, steps, x, y, label, expectedTicks = 0) {
        const part = await visiblePart(panel.page, panel.canvas);
        if (part.width <= 0 || part.height <= 0)
            throw new Error(`${label}: no part of the panel is visible (${JSON.stringify(part)})`);
        // As the scrolling itself, a position is clamped to how far it goes: 'max' or the panel's size is the end.
        const furthest = [panelWidth - part.width, panelHeight - part.height];
        const wanted = [x === 'max' ? furthest[0] : Math.min(x, furthest[0]),
            y === 'max' ? furthest[1] : Math.min(y, furthest[1])];
        const shown = `the panel shows from (${part.panelX}, ${part.panelY}), ${part.width} x ${part.height}` +
            ` units wide, scrolled by ${part.scroller}`;
        if (wanted[0] < 0 || wanted[1] < 0 || wanted[0] + part.width > panelWidth ||
            wanted[1] + part.height > panelHeight)
            throw new Error(`${label}: (${wanted}) is beyond the panel; ${shown}`);
        const r = panel.ratio;
        const viewport = await panel.viewportShot();
        const picture = crop(viewport, Math.round(part.left * r), Math.round(part.top * r), part.width * r,
            part.height * r);
        try {
            return this.matchTicks(picture, [steps], r, label, expectedTicks,
                (render) => crop(render, wanted[0], wanted[1], part.width, part.height));
        } catch (error) {
            throw new Error(`${error.message}; ${shown}`);
        }
    }
}

// Where the panel shows in the viewport, in CSS pixels (window units): the canvas cut by the client area
// (less scroll bars) of the document and of every element around it that clips or scrolls; and which panel
// point is at that part's top left.
async function visiblePart(page, canvasSelector = '[data-jfet] .jfet-panel') {
    return page.$eval(canvasSelector, (canvas) => {
        const root = document.documentElement;
        let clip = { left: 0, top: 0, right: root.clientWidth, bottom: root.clientHeight };
        let scroller = scrollX !== 0 || scrollY !== 0 ? `the page (${scrollX}, ${scrollY})` : 'nothing';
        for (let e = canvas.parentElement; e && e !== document.body && e !== root; e = e.parentElement) {
            const style = getComputedStyle(e);
            if (!/auto|scroll|hidden|clip/.test(style.overflowX + style.overflowY))
                continue;
            const box = e.getBoundingClientRect();
            const left = box.left + e.clientLeft, top = box.top + e.clientTop;
            clip = { left: Math.max(clip.left, left), top: Math.max(clip.top, top),
                right: Math.min(clip.right, left + e.clientWidth),
                bottom: Math.min(clip.bottom, top + e.clientHeight) };
            if (e.scrollLeft !== 0 || e.scrollTop !== 0)
                scroller = `#${e.id || e.tagName} (${e.scrollLeft}, ${e.scrollTop})`;
        }
        const r = canvas.getBoundingClientRect();
        const left = Math.max(clip.left, r.left), top = Math.max(clip.top, r.top);
        const right = Math.min(clip.right, r.right), bottom = Math.min(clip.bottom, r.bottom);
        return { left, top, width: Math.round(right - left), height: Math.round(bottom - top),
            panelX: left - r.left, panelY: top - r.top, scroller };
    });
}

module.exports = { PanelChecks, visiblePart, panelWidth, panelHeight };

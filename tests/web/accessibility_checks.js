// The page as assistive technology and the keyboard find it: the accessibility tree in each language, Tab
// through both spin buttons in order, each key the same frame as its arrow's click, the focus ring after the
// keyboard's use and its contrast, the pixels of a mouse-only run, one announcement and one value change a
// step, and keys that scroll no page around the panel. Each check is { name, ratios, run(browser, url,
// ratio) } as page_checks.js's; the pages they serve beside the site are in `accessibilityFiles`.
'use strict';
const { PanelPage, openTab, firstFrames, sleep } = require('./panel_page');
const { fromPng } = require('./pixels');

function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

const times = (n, step) => Array(n).fill(step);

// The up-downs' rectangles in panel pixels, and the ring the panel draws around the focused one: a band 2
// pixels wide, 1 pixel outside the control, in rgb(0, 60, 150).
const upDowns = { ds: { x: 272, y: 209, width: 17, height: 25 }, gs: { x: 72, y: 57, width: 17, height: 25 } };
const ring = { width: 2, gap: 1, color: [0, 60, 150] };

const grown = (r, by) => ({ x: r.x - by, y: r.y - by, width: r.width + 2 * by, height: r.height + 2 * by });
const inside = (r, x, y) => x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
// Whether panel pixel (x, y) is in the ring's band around `control`.
function inRing(control, x, y) {
    return inside(grown(control, ring.gap + ring.width), x, y) && !inside(grown(control, ring.gap), x, y);
}

// A render with the ring drawn around `control`.
function ringed(render, control) {
    const data = Buffer.from(render.data);
    for (let y = 0; y < render.height; ++y)
        for (let x = 0; x < render.width; ++x)
            if (inRing(control, x, y))
                data.set([...ring.color, 255], (y * render.width + x) * 4);
    return { width: render.width, height: render.height, data };
}

// WCAG's contrast ratio between two sRGB colours.
function luminance([r, g, b]) {
    const channel = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (light + 0.05) / (dark + 0.05);
}
// The lowest contrast of the ring in `shot` (a screenshot at `factor` device pixels per panel pixel) against
// the pixels that touch it, from outside and from inside (the gap).
function ringContrast(shot, control, factor) {
    const pixel = (x, y) => {
        const at = (y * factor * shot.width + x * factor) * 4;
        return [shot.data[at], shot.data[at + 1], shot.data[at + 2]];
    };
    const band = grown(control, ring.gap + ring.width), beyond = grown(band, 1), gap = grown(control, ring.gap);
    const colour = pixel(band.x, band.y);
    let lowest = Infinity;
    for (let y = beyond.y; y < beyond.y + beyond.height; ++y)
        for (let x = beyond.x; x < beyond.x + beyond.width; ++x)
            if (!inside(band, x, y) || (inside(gap, x, y) && !inside(control, x, y)))
                lowest = Math.min(lowest, contrast(colour, pixel(x, y)));
    return lowest;
}

// What each language says: the spin buttons' names in the model's order (U_DS first), a value spoken, and
// the description of the opening state. A language that is neither gives English.
const languages = [
    { tag: 'en-US', lang: 'en', names: ['Drain-source voltage U DS', 'Gate-source voltage U GS'],
        spoken: { 0: '0 volts', 1: '1 volt', 3: '3 volts' },
        description: 'Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes.' },
    { tag: 'cs-CZ', lang: 'cs', names: ['Napětí kolektor–emitor U DS', 'Napětí hradlo–emitor U GS'],
        spoken: { 0: '0 voltů', 1: '1 volt', 3: '3 volty' },
        description: 'Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 0 voltů, proud kolektoru 0,0 ' +
            'miliampéru.' },
    { tag: 'de-DE', lang: 'en', names: ['Drain-source voltage U DS', 'Gate-source voltage U GS'],
        spoken: { 0: '0 volts', 1: '1 volt', 3: '3 volts' },
        description: 'Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes.' },
];

// A tab whose browser speaks `tag` (navigator.language), at `url`, its first panel shown.
async function openIn(browser, url, tag, options = {}) {
    const { page, errors } = await openTab(browser, options);
    const session = await page.target().createCDPSession();
    await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: tag });
    await page.goto(url);
    await firstFrames(page);
    return { panel: new PanelPage(page, options.ratio || 1, errors, options.arrows), session };
}

// The tree's spin buttons and the picture, each with its element's aria-valuetext (this Chromium's tree
// leaves a spin button's valuetext empty, whatever the attribute says, so it is read from the element the
// tree's node stands for).
async function treeOf(session) {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const shown = nodes.filter((n) => !n.ignored);
    const property = (n, name) => ((n.properties || []).find((p) => p.name === name) || { value: {} }).value.value;
    const spins = [];
    for (const n of shown.filter((node) => node.role.value === 'spinbutton')) {
        const { node } = await session.send('DOM.describeNode', { backendNodeId: n.backendDOMNodeId });
        const attributes = {};
        for (let i = 0; i < node.attributes.length; i += 2)
            attributes[node.attributes[i]] = node.attributes[i + 1];
        spins.push({ name: n.name.value, value: n.value && n.value.value, min: property(n, 'valuemin'),
            max: property(n, 'valuemax'), focusable: property(n, 'focusable'), focused: property(n, 'focused') === true,
            valueText: attributes['aria-valuetext'] });
    }
    const images = shown.filter((n) => n.role.value === 'image')
        .map((n) => ({ name: n.name.value, description: n.description && n.description.value }));
    const live = shown.filter((n) => property(n, 'live') === 'polite');
    return { spins, images, live };
}

// Counts what assistive technology hears of: the live region's content set, and each spin button's
// aria-valuenow changed, by its name (installed in the page; heard() takes what came since the last look).
async function listen(page) {
    await page.evaluate(() => {
        window.jfetTestHeard = { announcements: [], values: {} };
        const status = document.querySelector('[data-jfet] [role=status]');
        new MutationObserver((records) => {
            for (let i = 0; i < records.length; ++i)
                window.jfetTestHeard.announcements.push(status.textContent);
        }).observe(status, { childList: true, characterData: true, subtree: true });
        for (const spin of document.querySelectorAll('[data-jfet] [role=spinbutton]'))
            new MutationObserver((records) => {
                const values = window.jfetTestHeard.values, name = spin.getAttribute('aria-label');
                values[name] = (values[name] || 0) + records.length;
            }).observe(spin, { attributes: true, attributeFilter: ['aria-valuenow'] });
    });
}
async function heard(page) {
    await sleep(50);
    return page.evaluate(() => {
        const got = window.jfetTestHeard;
        window.jfetTestHeard = { announcements: [], values: {} };
        return got;
    });
}

// The focused element as assistive technology names it, or what has the focus otherwise.
async function focused(page) {
    return page.evaluate(() => {
        let element = document.activeElement;
        while (element && element.tagName === 'IFRAME')
            element = element.contentDocument.activeElement;
        return element && element.getAttribute('role') === 'spinbutton' ? element.getAttribute('aria-label')
            : element ? element.tagName : null;
    });
}

// Escape takes the focus off the spin button; then the framed page's window has the keys. It takes those
// that step a focused control (none reaches the page around the frame), and leaves Escape to the browser.
async function framedKeysWithNoneFocused(page, frame) {
    await page.keyboard.press('Escape');
    const name = await focused(page);
    expect(name === 'BODY', `framed.html: Escape left ${name} focused`);
    // Heard after the page's own handler, as the browser's default would see the key.
    await frame.evaluate(() => {
        window.keysHeard = [];
        window.addEventListener('keydown', (e) => window.keysHeard.push([e.key, e.defaultPrevented]));
    });
    const stepping = ['ArrowDown', 'PageDown', 'End', 'ArrowRight', 'ArrowUp', 'PageUp', 'Home', 'ArrowLeft'];
    for (const key of [...stepping, 'Escape'])
        await page.keyboard.press(key);
    const heard = await frame.evaluate(() => window.keysHeard);
    const want = [...stepping.map((key) => [key, true]), ['Escape', false]];
    expect(JSON.stringify(heard) === JSON.stringify(want),
        `framed.html, none focused: the keys heard, each with whether the page took it: ${JSON.stringify(heard)}`);
    const scrolled = await page.evaluate(() => [scrollX, scrollY]);
    expect(scrolled.every((s) => s === 0), `framed.html, none focused: the keys scrolled the page to ${scrolled}`);
}

function accessibilityChecks(checks, arrows) {
    // The canvas shows `steps` with the ring around `control` (none without), the electrons searched for
    // from the ticks since `since` at the state's pace.
    const shows = async (panel, steps, control, label, since) => {
        const shot = await panel.shot();
        const interval = checks.native.interval(steps);
        const ticks = interval === null || since === null ? 0 : Math.round((Date.now() - since) / interval);
        const cut = control ? (render) => ringed(render, control) : (render) => render;
        return { shot, ...checks.matchTicks(shot, [steps], panel.ratio, label, ticks, cut) };
    };
    return [
        {
            name: 'accessibility tree: both spin buttons named, valued and ranged, the picture described, ' +
                'in each language',
            ratios: [1],
            run: async (browser, url, ratio) => {
                for (const language of languages) {
                    const { panel, session } = await openIn(browser, url, language.tag, { ratio, arrows });
                    const where = `with navigator.language ${language.tag}`;
                    const lang = await panel.page.evaluate(() =>
                        [document.documentElement.lang, document.querySelector('[data-jfet]').lang]);
                    expect(lang[0] === language.lang && lang[1] === language.lang,
                        `${where} the page's lang is ${lang}`);
                    let tree = await treeOf(session);
                    const want = [{ name: language.names[0], value: 0, min: 0, max: 8, valueText: language.spoken[0] },
                        { name: language.names[1], value: 0, min: 0, max: 4, valueText: language.spoken[0] }];
                    const got = tree.spins.map(({ name, value, min, max, valueText }) =>
                        ({ name, value, min, max, valueText }));
                    expect(JSON.stringify(got) === JSON.stringify(want) && tree.spins.every((s) => s.focusable),
                        `${where} the tree's spin buttons are ${JSON.stringify(tree.spins)}`);
                    expect(tree.images.length === 1 && tree.images[0].name === 'JFET' &&
                        tree.images[0].description === language.description,
                    `${where} the tree's picture is ${JSON.stringify(tree.images)}`);
                    expect(tree.live.length === 1, `${where} the tree has ${tree.live.length} polite live regions`);
                    for (const arrow of ['gs+', ...times(3, 'ds+')])
                        await panel.click(arrow);
                    tree = await treeOf(session);
                    const values = tree.spins.map((s) => [s.value, s.valueText]);
                    const wantValues = [[3, language.spoken[3]], [1, language.spoken[1]]];
                    expect(JSON.stringify(values) === JSON.stringify(wantValues),
                        `${where} after the clicks the spin buttons hold ${JSON.stringify(values)}`);
                    await session.detach();
                    await panel.close();
                    expect(panel.errors.length === 0, `${where} the page reported: ${panel.errors.join('; ')}`);
                }
            },
        },
        {
            name: 'keyboard: Tab reaches both spin buttons in order, each key shows its arrow\'s click, ' +
                'the ring after Tab',
            ratios: [1, 2],
            run: async (browser, url, ratio) => {
                const { panel } = await openIn(browser, url, 'en-US', { ratio, arrows });
                const keyboard = panel.page.keyboard;
                const [dsName, gsName] = languages[0].names;
                // Over its arrows: each arrow's click point lies in its element.
                const boxes = await panel.page.$$eval('[data-jfet] [role=spinbutton]', (spins) =>
                    spins.map((s) => {
                        const r = s.getBoundingClientRect();
                        return [r.left, r.top, r.right, r.bottom];
                    }));
                for (const [arrow, index] of [['ds+', 0], ['ds-', 0], ['gs+', 1], ['gs-', 1]]) {
                    const [x, y] = await panel.where(arrow);
                    const [l, t, r, b] = boxes[index];
                    expect(x >= l && x < r && y >= t && y < b,
                        `${arrow}'s point (${x}, ${y}) is outside its element ${boxes[index]}`);
                }
                // The keys step U_GS while U_DS is 0 and U_DS while U_GS is 4, where no electron moves, so that
                // every frame is one render.
                const steps = [];
                const see = (control, label) =>
                    shows(panel, steps, control && upDowns[control], `${label} at ratio ${ratio}`, null);
                const focusIs = async (name, after) => {
                    const now = await focused(panel.page);
                    expect(now === name, `${after} focused ${now}`);
                };
                const shiftTab = async () => {
                    await keyboard.down('Shift');
                    await keyboard.press('Tab');
                    await keyboard.up('Shift');
                };
                await see(null, 'opened');
                await keyboard.press('Tab');
                await focusIs(dsName, 'the first Tab');
                const first = await see('ds', 'the first Tab');
                const lowest = ringContrast(first.shot, upDowns.ds, ratio);
                console.log(`     the ring's lowest contrast against what touches it: ${lowest.toFixed(2)}:1`);
                expect(lowest >= 3, `the ring's contrast is ${lowest.toFixed(2)}:1`);
                await keyboard.press('Tab');
                await focusIs(gsName, 'the second Tab');
                await see('gs', 'the second Tab');
                // Each key is its arrow's click; Home and End step to a limit at once, as the clicks up to it.
                const keys = [['ArrowUp', '+'], ['ArrowRight', '+'], ['PageUp', '+'], ['ArrowDown', '-'],
                    ['ArrowLeft', '-'], ['PageDown', '-'], ['End', '+', true], ['Home', '-', true]];
                // U_GS is left at 4 V for U_DS's keys, U_DS at 0 for the clicks and keys after them.
                const last = { gs: [['End', '+', true]], ds: [] };
                const value = (control) =>
                    steps.filter((s) => s === `${control}+`).length - steps.filter((s) => s === `${control}-`).length;
                for (const [control, limit] of [['gs', 4], ['ds', 8]]) {
                    if (control === 'ds') {
                        await shiftTab();
                        await focusIs(dsName, 'Shift+Tab from U_GS');
                    }
                    for (const [key, arrow, toLimit] of [...keys, ...last[control]]) {
                        const count = !toLimit ? 1 : arrow === '+' ? limit - value(control) : value(control);
                        await keyboard.press(key);
                        steps.push(...times(count, control + arrow));
                        await see(control, `${key} on ${control}`);
                    }
                }
                // Past the last the focus leaves the panel and the ring goes with it; Shift+Tab from outside
                // comes back to the last; Escape leaves none focused.
                await keyboard.press('Tab');
                await keyboard.press('Tab');
                expect(await focused(panel.page) !== gsName, 'a third Tab stayed on U_GS');
                await see(null, 'past the last');
                await shiftTab();
                await focusIs(gsName, 'Shift+Tab from outside');
                await see('gs', 'Shift+Tab from outside');
                await keyboard.press('Escape');
                expect(await focused(panel.page) !== gsName, 'Escape left U_GS focused');
                await see(null, 'Escape');
                // The mouse hides the ring: a click shows exactly the designed pixels, and the keys step the
                // up-down it pressed.
                await panel.click('gs-');
                steps.push('gs-');
                await see(null, 'a click after the keys');
                await focusIs(gsName, 'a click on gs-');
                await keyboard.press('ArrowDown');
                steps.push('gs-');
                await see('gs', 'a key after the click');
                return panel;
            },
        },
        {
            name: 'mouse only: every click shows the designed pixels, with no ring and no element\'s outline',
            ratios: [1, 2],
            run: async (browser, url, ratio) => {
                const { panel } = await openIn(browser, url, 'en-US', { ratio, arrows });
                const steps = [];
                let since = null;
                // U_DS last, so that the electrons move in one state only, from its first tick.
                for (const arrow of ['gs+', 'gs+', 'gs-', 'ds+']) {
                    since = since || (arrow.startsWith('ds') ? Date.now() : null);
                    await panel.click(arrow);
                    steps.push(arrow);
                    await shows(panel, steps, null, `mouse only, ${steps.join(' ')} at ratio ${ratio}`, since);
                }
                await panel.page.mouse.click(5, 5); // beside the controls: nothing is focused
                await shows(panel, steps, null, `mouse only, a click beside at ratio ${ratio}`, since);
                return panel;
            },
        },
        {
            name: 'a step is heard once: one announcement of the new description, one aria-valuenow change',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const { panel, session } = await openIn(browser, url, 'en-US', { ratio, arrows });
                const page = panel.page;
                await listen(page);
                const [dsName, gsName] = languages[0].names;
                const description = async () => (await treeOf(session)).images[0].description;
                // What each action makes heard: a key, each of a held key's repeats, a click, a key at a limit, the
                // focus moved alone.
                const hold = async (key, presses) => {
                    for (let i = 0; i < presses; ++i)
                        await page.keyboard.down(key); // the second and later come as repeats
                    await page.keyboard.up(key);
                };
                const table = [
                    { act: () => page.keyboard.press('Tab'), what: 'Tab', values: {} },
                    { act: () => page.keyboard.press('ArrowUp'), what: 'ArrowUp on U_DS', values: { [dsName]: 1 } },
                    { act: () => hold('ArrowUp', 3), what: 'ArrowUp held for two repeats', values: { [dsName]: 3 },
                        announcements: 3 },
                    { act: () => panel.click('gs+'), what: 'a click on gs+', values: { [gsName]: 1 } },
                    { act: () => page.keyboard.press('End'), what: 'End on U_GS', values: { [gsName]: 1 } },
                    { act: () => page.keyboard.press('ArrowUp'), what: 'ArrowUp at the maximum', values: {} },
                    { act: () => panel.click('gs+'), what: 'a click at the maximum', values: {} },
                    { act: () => page.keyboard.press('Home'), what: 'Home on U_GS', values: { [gsName]: 1 } },
                ];
                for (const { act, what, values, announcements = Object.keys(values).length } of table) {
                    await act();
                    const got = await heard(page);
                    const now = await description();
                    expect(JSON.stringify(got.values) === JSON.stringify(values),
                        `${what} changed aria-valuenow ${JSON.stringify(got.values)} times`);
                    expect(got.announcements.length === announcements &&
                        (announcements === 0 || got.announcements[announcements - 1] === now),
                        `${what} announced ${JSON.stringify(got.announcements)} (the description: ${now})`);
                }
                await session.detach();
                return panel;
            },
        },
        {
            name: 'a Tab from the page around the panel shows the ring, and the keys scroll no page around it: ' +
                'a frame in a long page, and a panel in a page\'s flow',
            ratios: [1],
            run: async (browser, url, ratio) => {
                // The frame's panel is the page's first stop; the flow's comes after a link.
                for (const [file, inFrame, tabs] of [['framed.html', true, 1], ['long.html', false, 2]]) {
                    // A column as wide as the panel (the body's margins 8 px each), which shows it 1:1.
                    const { page, errors } = await openTab(browser, { ratio, width: 513, height: 500 });
                    await page.goto(url + file);
                    if (!inFrame)
                        await firstFrames(page);
                    else
                        await page.waitForFunction(() => {
                            const frame = document.querySelector('iframe').contentWindow;
                            return frame.performance.getEntriesByName('jfet-first-frame').length > 0;
                        });
                    for (let i = 0; i < tabs; ++i)
                        await page.keyboard.press('Tab');
                    const name = await focused(page);
                    expect(name === languages[0].names[0], `${file}: Tab focused ${name}`);
                    // The Tab that entered the panel from the page around it shows the ring.
                    const frame = inFrame ? page.frames().find((f) => f !== page.mainFrame()) : page.mainFrame();
                    const origin = inFrame ? await page.$eval('iframe', (f) => {
                        const r = f.getBoundingClientRect();
                        return [r.left + f.clientLeft, r.top + f.clientTop];
                    }) : [0, 0];
                    const box = await frame.$eval('[data-jfet] .jfet-panel', (c) => {
                        const r = c.getBoundingClientRect();
                        return [r.left, r.top];
                    });
                    const band = grown(upDowns.ds, ring.gap + ring.width); // its corner, a panel pixel
                    const clip = { x: origin[0] + box[0] + band.x, y: origin[1] + box[1] + band.y,
                        width: 1, height: 1 };
                    const shot = fromPng(Buffer.from(await page.screenshot({ clip })));
                    const colour = [...shot.data.slice(0, 3)];
                    expect(JSON.stringify(colour) === JSON.stringify(ring.color),
                        `${file}: the ring's corner shows ${colour} after the Tab`);
                    for (const key of ['ArrowDown', 'PageDown', 'End', 'ArrowRight', 'ArrowUp', 'PageUp', 'Home',
                        'ArrowLeft']) {
                        await page.keyboard.press(key);
                        const scrolled = await page.evaluate(() => {
                            const inner = document.querySelector('iframe');
                            const frame = inner ? inner.contentWindow : window;
                            return [scrollX, scrollY, frame.scrollX, frame.scrollY];
                        });
                        expect(scrolled.every((s) => s === 0), `${file}: ${key} scrolled to ${scrolled}`);
                    }
                    if (inFrame)
                        await framedKeysWithNoneFocused(page, frame);
                    await page.close();
                    expect(errors.length === 0, `${file}: the page reported: ${errors.join('; ')}`);
                }
            },
        },
        {
            name: 'in a page\'s flow, Tab goes from the page through both controls and on, Shift+Tab back',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const { page, errors } = await openTab(browser, { ratio });
                await page.goto(url + 'long.html');
                await firstFrames(page);
                const panel = new PanelPage(page, ratio, errors, arrows);
                const [dsName, gsName] = languages[0].names;
                const order = [];
                const focusName = () => page.evaluate(() => {
                    const e = document.activeElement;
                    return e.getAttribute('aria-label') || e.textContent || e.tagName;
                });
                for (let i = 0; i < 4; ++i) {
                    await page.keyboard.press('Tab');
                    order.push(await focusName());
                }
                await page.keyboard.down('Shift');
                for (let i = 0; i < 3; ++i) {
                    await page.keyboard.press('Tab');
                    order.push(await focusName());
                }
                await page.keyboard.up('Shift');
                const want = ['Before', dsName, gsName, 'After', gsName, dsName, 'Before'];
                expect(JSON.stringify(order) === JSON.stringify(want), `Tab and Shift+Tab went ${order.join(' > ')}`);
                return panel;
            },
        },
        {
            name: 'error dialog by keyboard: reached with the focus on OK, closed by Enter, the focus back on ' +
                'the panel',
            ratios: [1],
            run: async (browser, url, ratio) => {
                const { page, errors } = await openTab(browser, { ratio, beforeLoad: () => {
                    window.setTimeout = () => { throw new Error('no timer'); };
                } });
                await page.goto(url);
                await firstFrames(page);
                const panel = new PanelPage(page, ratio, errors, arrows);
                await page.keyboard.press('Tab');
                await page.keyboard.press('ArrowUp');
                let shown = await panel.dialog();
                expect(shown.open && shown.focused === 'OK', `ArrowUp showed ${JSON.stringify(shown)}`);
                await page.keyboard.press('ArrowUp'); // the dialog is modal: the panel takes no key
                shown = await panel.dialog();
                expect(shown.open && shown.focused === 'OK', `a key behind the dialog left ${JSON.stringify(shown)}`);
                await page.keyboard.press('Enter');
                expect(!(await panel.dialog()).open, 'Enter left the dialog open');
                const [dsName] = languages[0].names;
                expect(await focused(page) === dsName, `after the dialog ${await focused(page)} has the focus`);
                const value = await page.$eval('[data-jfet] [role=spinbutton]', (s) => s.getAttribute('aria-valuenow'));
                expect(value === '1', `U_DS holds ${value} after one step behind a dialog`);
                return panel;
            },
        },
    ];
}

// A long page around the panel, framed and in the flow, where a key that reached the page would scroll it.
const spacer = '<p>Further on.</p>'.repeat(200); // no inline style: the strict policy refuses it
const accessibilityFiles = {
    'framed.html': '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Framed</title>' +
        '<link rel="icon" href="favicon.ico"></head>\n<body><iframe src="index.html" width="497" height="609" ' +
        `title="JFET"></iframe>${spacer}</body></html>\n`,
    'long.html': '<!doctype html>\n<html lang="en"><head><meta charset="utf-8"><title>Long</title>' +
        '<link rel="icon" href="favicon.ico"></head>\n<body><p><a href="#before">Before</a></p><div data-jfet></div>' +
        `<p><a href="#after">After</a></p>${spacer}` +
        '<script src="jfet.js"></script></body></html>\n',
};

module.exports = { accessibilityChecks, accessibilityFiles };

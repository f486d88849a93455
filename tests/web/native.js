// The headless render of a state, from the native snapshot tool: the reference every screenshot is held to.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { fromBmp, differences } = require('./pixels');

class NativeRenders {
    constructor(tool) {
        this.tool = tool;
        this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'jfet-native-'));
        this.cache = new Map();
    }

    // The panel after the clicks `steps` (gs+, gs-, ds+, ds-) and then `ms` milliseconds of running time.
    render(steps, ms = 0) {
        const args = ms > 0 ? [...steps, `tick:${ms}`] : steps;
        const key = args.join(' ');
        if (!this.cache.has(key)) {
            const out = path.join(this.folder, `${this.cache.size}.bmp`);
            execFileSync(this.tool, [out, ...args], { stdio: ['ignore', 'ignore', 'inherit'] });
            this.cache.set(key, fromBmp(fs.readFileSync(out)));
        }
        return this.cache.get(key);
    }

    // The timer's interval after `steps`: the first running time at which the panel changes (none when it
    // stands still for `longest` ms).
    interval(steps, longest = 200) {
        const start = this.render(steps);
        if (differences(start, this.render(steps, longest), 1).count === 0)
            return null;
        let still = 0, moved = longest; // the panel is unchanged at `still` and changed at `moved`
        while (moved - still > 1) {
            const middle = Math.floor((still + moved) / 2);
            if (differences(start, this.render(steps, middle), 1).count === 0)
                still = middle;
            else
                moved = middle;
        }
        return moved;
    }

    remove() {
        fs.rmSync(this.folder, { recursive: true, force: true });
    }
}

module.exports = { NativeRenders };

// The table of cases every host's window is held to (tests/conformance/cases.txt), read into
// { arrows: { NAME: [x, y] }, cases: [{ name, steps: [{ op, args, line }] }] }. A line the table's format does
// not allow is an error naming its line, so a typo never passes as a case that checks less.
'use strict';

const arrowNames = ['gs+', 'gs-', 'ds+', 'ds-'];
const keyNames = ['Down', 'Up', 'Left', 'Right', 'PageDown', 'PageUp', 'Home', 'End'];
const wheelDirections = ['down', 'up', 'left', 'right'];

const isWhole = (token) => /^[0-9]+$/.test(token);
const isNumber = (token) => /^[0-9]+(\.[0-9]+)?$/.test(token);

// `N*ds+` is N times ds+; a plain step is once.
function expandSteps(tokens) {
    const steps = [];
    for (const token of tokens) {
        const match = /^(?:([0-9]+)\*)?(.+)$/.exec(token);
        if (!arrowNames.includes(match[2]))
            throw new Error(`'${token}' is no snapshot step`);
        steps.push(...Array(match[1] === undefined ? 1 : Number(match[1])).fill(match[2]));
    }
    return steps;
}

// `N..M*ds+ [more steps]`: one list of steps for each count from N to M.
function expandChoices(tokens) {
    const match = tokens.length > 0 && /^([0-9]+)\.\.([0-9]+)\*(.+)$/.exec(tokens[0]);
    if (!match || Number(match[1]) > Number(match[2]))
        throw new Error('expect-any needs N..M*STEP first, N at most M');
    const choices = [];
    for (let count = Number(match[1]); count <= Number(match[2]); ++count)
        choices.push([...expandSteps([`${count}*${match[3]}`]), ...expandSteps(tokens.slice(1))]);
    return choices;
}

const scrollPosition = (token) => {
    if (token !== 'max' && !isWhole(token))
        throw new Error(`'${token}' is no scroll position (a whole number or max)`);
    return token === 'max' ? 'max' : Number(token);
};

// Each step's check of its arguments, and what it keeps of them.
const stepForms = {
    click: (a) => one(a, arrowNames) && { arrow: a[0] },
    press: (a) => one(a, arrowNames) && { arrow: a[0] },
    release: (a) => none(a),
    'release-outside': (a) => none(a),
    'lose-pointer': (a) => none(a),
    wait: (a) => count(a, 1) && isWhole(a[0]) && { ms: Number(a[0]) },
    hide: (a) => none(a),
    show: (a) => none(a),
    resize: (a) => (a.length === 1 && a[0] === 'fit' ? { fit: true }
        : count(a, 2) && isWhole(a[0]) && isWhole(a[1]) && { width: Number(a[0]), height: Number(a[1]) }),
    wheel: (a) => count(a, 3) && wheelDirections.includes(a[0]) && isWhole(a[1]) && isWhole(a[2]) &&
        { direction: a[0], amount: Number(a[1]), count: Number(a[2]) },
    key: (a) => one(a, keyNames) && { key: a[0] },
    density: (a) => count(a, 1) && isNumber(a[0]) && Number(a[0]) > 0 && { density: Number(a[0]) },
    'refuse-wakeups': (a) => none(a),
    'expect-report': (a) => a.length > 0 && { message: a.join(' ') },
    dismiss: (a) => none(a),
    close: (a) => none(a),
    expect: (a) => ({ choices: [expandSteps(a)] }),
    'expect-any': (a) => ({ choices: expandChoices(a) }),
    'expect-scroll': (a) => count(a, 2) && { x: scrollPosition(a[0]), y: scrollPosition(a[1]) },
};
function count(args, n) { return args.length === n; }
function none(args) { return args.length === 0 && {}; }
function one(args, allowed) { return args.length === 1 && allowed.includes(args[0]); }

function parseCases(text) {
    const arrows = {};
    const cases = [];
    text.split('\n').forEach((raw, index) => {
        const line = index + 1;
        const tokens = raw.replace(/#.*/, '').trim().split(/\s+/).filter((t) => t !== '');
        if (tokens.length === 0)
            return;
        const [op, ...args] = tokens;
        const fail = (why) => { throw new Error(`cases line ${line}: ${why}: ${raw.trim()}`); };
        if (op === 'arrow') {
            if (cases.length > 0)
                fail('arrows come before the first case');
            if (args.length !== 3 || !arrowNames.includes(args[0]) || !isWhole(args[1]) || !isWhole(args[2]))
                fail('expected arrow NAME X Y');
            arrows[args[0]] = [Number(args[1]), Number(args[2])];
        } else if (op === 'case') {
            if (args.length !== 1 || cases.some((c) => c.name === args[0]))
                fail('expected case NAME, a name of its own');
            cases.push({ name: args[0], steps: [] });
        } else if (!(op in stepForms)) {
            fail(`unknown step '${op}'`);
        } else if (cases.length === 0) {
            fail('a step before the first case');
        } else {
            let form;
            try {
                form = stepForms[op](args);
            } catch (error) {
                fail(error.message);
            }
            if (!form)
                fail(`bad arguments for ${op}`);
            cases[cases.length - 1].steps.push({ op, ...form, line });
        }
    });
    const missing = arrowNames.filter((name) => !(name in arrows));
    if (missing.length > 0)
        throw new Error(`cases: no click point for ${missing.join(', ')}`);
    return { arrows, cases };
}

module.exports = { parseCases };

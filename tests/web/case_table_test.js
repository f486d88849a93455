// The reading of the table of cases: what each form of step keeps, and that a line outside the format stops
// the run, named by its line, rather than pass as a case that checks less.
//   node case_table_test.js [CASES]
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const test = require('node:test');
const { parseCases } = require('./case_table');

const arrows = 'arrow gs+ 80 62\narrow gs- 80 77\narrow ds+ 280 213\narrow ds- 280 229\n';
const steps = (text) => parseCases(arrows + 'case c\n' + text).cases[0].steps;

test('arrows and steps, with their lines', () => {
    const table = parseCases(arrows +
        '# a comment\n\ncase one\n  click gs+   # trailing\nwait 300\ncase two\nrelease\n');
    assert.deepStrictEqual(table.arrows,
        { 'gs+': [80, 62], 'gs-': [80, 77], 'ds+': [280, 213], 'ds-': [280, 229] });
    assert.deepStrictEqual(table.cases.map((c) => c.name), ['one', 'two']);
    assert.deepStrictEqual(table.cases[0].steps, [{ op: 'click', arrow: 'gs+', line: 8 },
        { op: 'wait', ms: 300, line: 9 }]);
    assert.deepStrictEqual(table.cases[1].steps, [{ op: 'release', line: 11 }]);
});

test('expect counts out N*STEP; expect-any gives one list for each count', () => {
    assert.deepStrictEqual(steps('expect 2*ds+ gs+ 0*gs-')[0].choices, [['ds+', 'ds+', 'gs+']]);
    assert.deepStrictEqual(steps('expect')[0].choices, [[]]);
    assert.deepStrictEqual(steps('expect-any 1..3*ds+ gs+')[0].choices,
        [['ds+', 'gs+'], ['ds+', 'ds+', 'gs+'], ['ds+', 'ds+', 'ds+', 'gs+']]);
});

test('the other steps keep their arguments', () => {
    assert.deepStrictEqual(steps('resize 300 200\nresize fit\nwheel left 30 12\nkey PageDown\ndensity 1.5\n' +
        'expect-report Not enough timers available\nexpect-scroll 20 max').map(({ line, ...rest }) => rest), [
        { op: 'resize', width: 300, height: 200 }, { op: 'resize', fit: true },
        { op: 'wheel', direction: 'left', amount: 30, count: 12 }, { op: 'key', key: 'PageDown' },
        { op: 'density', density: 1.5 }, { op: 'expect-report', message: 'Not enough timers available' },
        { op: 'expect-scroll', x: 20, y: 'max' }]);
});

test('a line outside the format is named by its line', () => {
    const bad = ['clik gs+', 'click gs', 'press', 'wait soon', 'resize 300', 'wheel sideways 120 1', 'key Tab',
        'density 0', 'expect ds', 'expect-any 3..1*ds+', 'expect-any ds+', 'expect-scroll 0 end', 'hide now',
        'expect-report'];
    for (const line of bad)
        assert.throws(() => steps(line), new RegExp(`^Error: cases line 6: .*${line.replace(/[.*+]/g, '\\$&')}$`),
            line);
    assert.throws(() => parseCases('click gs+\n'), /line 1: a step before the first case/);
    assert.throws(() => parseCases(arrows + 'case a\ncase a\n'), /line 6: expected case NAME, a name of its own/);
    assert.throws(() => parseCases(arrows + 'case a\narrow gs+ 1 2\n'),
        /line 6: arrows come before the first case/);
    assert.throws(() => parseCases('arrow gs+ 1 2\ncase a\n'), /no click point for gs-, ds\+, ds-/);
});

// The table itself, when given: it reads, and every case has steps.
const table = process.argv.slice(2).find((a) => a.endsWith('.txt'));
if (table)
    test(`${table} reads`, () => {
        const { cases } = parseCases(fs.readFileSync(table, 'utf8'));
        assert.ok(cases.length > 0);
        for (const c of cases)
            assert.ok(c.steps.length > 0, `case ${c.name} has no steps`);
    });

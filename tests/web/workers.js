// Jobs run side by side in worker processes of the same script, each worker with its own browser: the
// comparisons of pixels are JavaScript, and in one process they would run one at a time, starving the
// pages' waits. The parent hands out job numbers as workers finish theirs; a worker runs job N of the same
// list the parent made.
'use strict';
const { fork } = require('child_process');

const workerFlag = 'JFET_WORKER';
const isWorker = () => process.env[workerFlag] === '1';

// In the parent: runs the jobs numbered `numbers` in `lanes` workers of `script` (started with `args`);
// `report` hears each result ({ result, name, why, seconds, lines }). A worker that dies fails its job.
function runInWorkers(script, args, numbers, lanes, names, report) {
    let next = 0;
    const lane = () => new Promise((resolve) => {
        const worker = fork(script, args, { env: { ...process.env, [workerFlag]: '1' } });
        let current = null;
        const handOut = () => {
            current = next < numbers.length ? numbers[next++] : null;
            worker.send(current === null ? 'end' : current);
        };
        worker.on('message', (message) => {
            if (message !== 'ready')
                report(message);
            handOut();
        });
        worker.on('exit', (code, signal) => {
            if (current !== null)
                report({ result: 'FAIL', name: names[current], why: `its worker ended (${signal || code})`,
                    seconds: '?', lines: [] });
            resolve();
        });
    });
    return Promise.all(Array.from({ length: Math.min(lanes, numbers.length) }, lane));
}

// In a worker: runs each job number the parent sends with `run(number)`, which resolves to the job's result,
// and answers with it, the lines the job logged included, until the parent says 'end'; then `finish()`.
function serveJobs(run, finish) {
    process.on('message', async (message) => {
        if (message === 'end') {
            await finish();
            process.disconnect();
            return;
        }
        const lines = [];
        const log = console.log;
        console.log = (...parts) => lines.push(parts.join(' '));
        const result = await run(message);
        console.log = log;
        process.send({ ...result, lines });
    });
    process.send('ready');
}

module.exports = { isWorker, runInWorkers, serveJobs };

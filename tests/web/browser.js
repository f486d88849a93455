// The system's own Chromium, headless, driven through the DevTools protocol, and a plain static server for
// the site under a strict Content-Security-Policy (the page must work from any such server, and from file://
// as well).
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

// The browser on PATH (no browser is ever downloaded).
function findChromium() {
    for (const folder of (process.env.PATH || '').split(path.delimiter))
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(folder, name);
            if (fs.existsSync(candidate))
                return candidate;
        }
    throw new Error('no chromium on PATH');
}

async function launchChromium() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'jfet-chromium-'));
    const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--force-color-profile=srgb', `--user-data-dir=${profile}`];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
        defaultViewport: null, userDataDir: profile });
    // Chromium may still be writing its profile as it goes: removal tries again a little later.
    const remove = (triesLeft) => fs.rm(profile, { recursive: true, force: true }, (error) => {
        if (error && triesLeft > 0)
            setTimeout(() => remove(triesLeft - 1), 500);
    });
    browser.on('disconnected', () => remove(10));
    return browser;
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
    '.ico': 'image/x-icon' };

// The policy a strict course site may send: no inline style or script, no data: fetch; WebAssembly allowed.
const strictPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";

// Serves `folder` on a free local port, every answer with `policy` (the strict one unless told, none when
// null); `extra` adds files by name ({ 'two.html': text }) beside the folder's; `retype` sends some kinds of
// file as another type ({ '.wasm': 'application/octet-stream' }). Resolves to { url, close }.
function serveFolder(folder, { extra = {}, policy = strictPolicy, retype = {} } = {}) {
    const typeOf = (file) => retype[path.extname(file)] || types[path.extname(file)] || 'application/octet-stream';
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const headers = (file) => ({ 'Content-Type': typeOf(file),
            ...(policy ? { 'Content-Security-Policy': policy } : {}) });
        const extraName = name.slice(1);
        if (Object.prototype.hasOwnProperty.call(extra, extraName)) {
            response.writeHead(200, headers(extraName));
            response.end(extra[extraName]);
            return;
        }
        const file = path.join(folder, name === '/' ? 'index.html' : name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, headers(file));
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
    })));
}

module.exports = { launchChromium, serveFolder, strictPolicy };

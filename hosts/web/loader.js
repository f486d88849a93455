// The page's one entry, JFET: it puts a panel into every element marked `data-jfet` once the document is
// parsed, and into any other element given to JFET.mount(element). Appended after the program's module
// factory (emscripten's MODULARIZE, named JFET too), which it takes over, so that the page gains one global
// name and nothing else. Each panel is an instance of its own, with its own memory, clock and wake-up; the
// WebAssembly module is fetched and compiled once for all of them.
//   <div data-jfet></div>          a panel in the page's flow, the element's width at the panel's aspect
//                                  ratio; the page scrolls as the browser's own
//   <div data-jfet="window"></div> a panel that is the page's window, as on a desktop: it fills the page's
//                                  viewport (an iframe's, embedded) and never scrolls (index.html)
// Served, the module is jfet.wasm beside this script; opened from disk, where a page may fetch no file, it
// is jfet-wasm.js, a script that carries the module's bytes. No inline style or script and no data: URL, so
// that a strict Content-Security-Policy (script-src 'self' 'wasm-unsafe-eval'; style-src 'self') holds.
JFET = (function (createInstance) {
    'use strict';
    var script = document.currentScript;
    var scriptUrl = script ? script.src : document.baseURI;
    var compiled = null; // the promise of the compiled module, made by the first mount

    // The elements page.js makes, styled by class through a style sheet of the script's own: a constructed
    // sheet is no inline style, so a policy without 'unsafe-inline' lets it be.
    var panelStyles = [
        // Pinch and page zoom stay the browser's (page.js keeps a finger that holds an arrow); page.js sizes
        // the canvas, pixel for pixel where the fit is whole and scaled smoothly elsewhere.
        '.jfet-panel { display: block; image-rendering: pixelated; image-rendering: crisp-edges;',
        '  touch-action: manipulation; user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }',
        '.jfet-panel.jfet-scaled { image-rendering: auto; }',
        '.jfet-error { font: 14px sans-serif; min-width: 16em; max-width: 24em; padding: 0;',
        '  border: 1px solid #888; }',
        '.jfet-error::backdrop { background: transparent; }',
        '.jfet-error h1 { margin: 0; padding: 4px 8px; font-size: 14px; background: #e8e8e8; }',
        '.jfet-error p { margin: 16px 12px; }',
        '.jfet-error form { margin: 0 12px 12px; text-align: right; }',
        '.jfet-error button { min-width: 6em; }',
    ].join('\n');
    // A panel that is the page's window fills the whole page (an iframe's, embedded) from its top left
    // corner, and never scrolls.
    var windowStyles = 'html, body { margin: 0; padding: 0; background: #fff; width: 100%; height: 100%; ' +
        'overflow: hidden; }';
    function addStyles(text) {
        if (typeof CSSStyleSheet === 'function' && 'adoptedStyleSheets' in document) {
            var sheet = new CSSStyleSheet();
            sheet.replaceSync(text);
            document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
            return;
        }
        // A browser without constructed sheets: a style element, which such a policy would refuse.
        var element = document.createElement('style');
        element.textContent = text;
        document.head.appendChild(element);
    }

    // The module's bytes from jfet-wasm.js, which leaves them as a string of base64 on its own script
    // element.
    function readFromScript(url) {
        return new Promise(function (resolve, reject) {
            var element = document.createElement('script');
            element.onload = function () {
                element.remove();
                var text = atob(element.jfetModule || '');
                var bytes = new Uint8Array(text.length);
                for (var i = 0; i < text.length; ++i)
                    bytes[i] = text.charCodeAt(i);
                resolve(bytes);
            };
            element.onerror = function () { reject(new Error(url + ' could not be read')); };
            element.src = url.href;
            document.head.appendChild(element);
        });
    }
    // Streaming compiles as the bytes arrive; a server that sends another type than application/wasm has it
    // refused, and the bytes are compiled whole.
    function fetchModule(url) {
        return fetch(url.href, { credentials: 'same-origin' }).then(function (response) {
            if (!response.ok)
                throw new Error(url + ' answered ' + response.status);
            if (!WebAssembly.compileStreaming)
                return response.arrayBuffer().then(WebAssembly.compile);
            return WebAssembly.compileStreaming(response.clone()).catch(function () {
                return response.arrayBuffer().then(WebAssembly.compile);
            });
        });
    }
    function compileModule() {
        if (!compiled) {
            var fromDisk = new URL(scriptUrl).protocol === 'file:';
            var url = new URL(fromDisk ? 'jfet-wasm.js' : 'jfet.wasm', scriptUrl);
            compiled = fromDisk ? readFromScript(url).then(WebAssembly.compile) : fetchModule(url);
        }
        return compiled;
    }

    var instances = 0; // the panels mounted, for ids that are unique in the document
    function mount(element, options) {
        if (!(element instanceof Element)) {
            console.error('JFET.mount: ' + element + ' is no element to show the panel in');
            return null;
        }
        if (element.jfetMounted)
            return element.jfetMounted;
        var isWindow = !!(options && options.window);
        if (instances === 0)
            addStyles(panelStyles);
        if (isWindow)
            addStyles(windowStyles);
        var module = compileModule();
        var settings = {
            jfetRoot: element,
            jfetName: 'jfet-' + ++instances,
            jfetIsWindow: isWindow,
            // The instance is made from the one compiled module; emscripten waits for the callback.
            instantiateWasm: function (imports, receive) {
                module.then(function (compiledModule) {
                    return WebAssembly.instantiate(compiledModule, imports).then(function (instance) {
                        receive(instance, compiledModule);
                    });
                }).catch(function (error) {
                    console.error('JFET: the program could not be loaded: ' + error.message);
                });
                return {};
            },
        };
        element.jfetMounted = createInstance(settings);
        return element.jfetMounted;
    }

    function mountMarked() {
        var marked = document.querySelectorAll('[data-jfet]');
        for (var i = 0; i < marked.length; ++i)
            mount(marked[i], { window: marked[i].getAttribute('data-jfet') === 'window' });
    }
    // A page that names no element, by attribute or by call, hears why nothing shows.
    function reportNoElement() {
        if (instances === 0)
            console.error('JFET: this page has no element for the panel: add <div data-jfet></div>, ' +
                'or call JFET.mount(element)');
    }
    if (document.readyState === 'loading')
        document.addEventListener('DOMContentLoaded', mountMarked);
    else
        mountMarked();
    if (document.readyState === 'complete')
        setTimeout(reportNoElement, 0);
    else
        window.addEventListener('load', reportNoElement);

    return { mount: mount };
})(JFET);

// The page's side of the web host: the canvas that shows the panel, the one wake-up, pointer input and the
// error dialog. The program calls in through Module.jfetPage; the page calls the program's exported
// functions (_jfet_web_*). Nothing here runs while nothing moves: no animation frame loop, one timeout at most.
Module.jfetPage = (function () {
    'use strict';
    var canvas = null;   // the panel on the page, its backing store in device pixels
    var context = null;
    var panel = null;    // the panel's pixels at one device pixel each, for scaling areas up
    var panelContext = null;
    var panelWidth = 0, panelHeight = 0, factor = 1;
    var wakeTimer = null, wakeTime = 0;
    var pressedPointer = null;
    var pendingErrors = [];
    var shownOnce = false;

    function now() { return performance.now(); }

    // The one wake-up. A timeout may come a little early by the page's clock; then it waits on for the rest,
    // so the program is woken only once its time has come.
    function armWakeUp() {
        wakeTimer = setTimeout(onWakeUpTimeout, Math.max(0, wakeTime - now()));
    }
    function onWakeUpTimeout() {
        wakeTimer = null;
        if (now() < wakeTime) {
            try { armWakeUp(); return; } catch (e) { /* wake now: the program asks again and learns */ }
        }
        _jfet_web_wake();
    }
    function wakeAt(at) {
        if (wakeTimer !== null) {
            clearTimeout(wakeTimer);
            wakeTimer = null;
        }
        if (at < 0)
            return true;
        wakeTime = at;
        try {
            armWakeUp();
        } catch (e) {
            return false;
        }
        return wakeTimer !== null;
    }

    // One area of the panel, its pixels as RGBA bytes at `pointer` in the program's memory.
    function present(pointer, x, y, width, height) {
        if (!context)
            return;
        if (!shownOnce) {
            shownOnce = true;
            // For whoever measures how soon the panel shows.
            performance.mark('jfet-first-frame');
        }
        var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4), width, height);
        if (factor === 1) {
            context.putImageData(pixels, x, y);
            return;
        }
        panelContext.putImageData(pixels, x, y);
        context.drawImage(panel, x, y, width, height, x * factor, y * factor, width * factor, height * factor);
    }

    // Sizes the backing store for the screen's density: a whole number of device pixels per panel pixel,
    // and a CSS size that gives each panel pixel exactly that many device pixels.
    function fitScreen() {
        var ratio = window.devicePixelRatio || 1;
        factor = _jfet_web_set_screen(ratio);
        canvas.width = panelWidth * factor;
        canvas.height = panelHeight * factor;
        canvas.style.width = (panelWidth * factor / ratio) + 'px';
        canvas.style.height = (panelHeight * factor / ratio) + 'px';
        // Desynchronized: the canvas's updates reach the compositor without a frame of the page's own for each
        // tick, which costs the browser about a third less CPU at the fastest pace (bench/web_cpu). A tick's areas
        // are all put within one task, and the panel on screen stays the same, pixel for pixel.
        context = canvas.getContext('2d', { alpha: false, desynchronized: true });
        context.imageSmoothingEnabled = false;
        if (factor > 1 && !panel) {
            panel = document.createElement('canvas');
            panel.width = panelWidth;
            panel.height = panelHeight;
            panelContext = panel.getContext('2d', { alpha: false });
        }
        // A zoom or a move to another screen changes the ratio: fit again then.
        matchMedia('(resolution: ' + ratio + 'dppx)').addEventListener('change', function refit() {
            fitScreen();
            _jfet_web_show_whole_panel();
        }, { once: true });
    }

    // Pointer input in CSS pixels of the canvas (the program's window units); the page scrolls the canvas
    // itself, so the program's own scroll position stays at the origin.
    function place(event) {
        var box = canvas.getBoundingClientRect();
        return [event.clientX - box.left, event.clientY - box.top];
    }
    function onPointerDown(event) {
        if (!event.isPrimary || event.button !== 0 || pressedPointer !== null)
            return;
        event.preventDefault();
        pressedPointer = event.pointerId;
        canvas.setPointerCapture(event.pointerId);
        var at = place(event);
        _jfet_web_button_down(at[0], at[1]);
    }
    function onPointerMove(event) {
        if (event.pointerId !== pressedPointer)
            return;
        var at = place(event);
        _jfet_web_pointer_move(at[0], at[1]);
    }
    function onPointerUp(event) {
        if (event.pointerId !== pressedPointer)
            return;
        pressedPointer = null;
        var at = place(event);
        _jfet_web_button_up(at[0], at[1]);
    }
    function onPointerLost(event) {
        if (event.pointerId !== pressedPointer)
            return;
        pressedPointer = null;
        _jfet_web_pointer_lost();
    }

    function open(width, height) {
        panelWidth = width;
        panelHeight = height;
        canvas = document.getElementById('jfet-panel');
        fitScreen();
        canvas.addEventListener('pointerdown', onPointerDown);
        canvas.addEventListener('pointermove', onPointerMove);
        canvas.addEventListener('pointerup', onPointerUp);
        canvas.addEventListener('pointercancel', onPointerLost);
        canvas.addEventListener('lostpointercapture', onPointerLost);
        canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
        var dialog = document.getElementById('jfet-error');
        dialog.addEventListener('close', showNextError);
        // As a desktop's modal box, the dialog keeps the keyboard on OK while it shows: a click beside it
        // (on its backdrop, which is the dialog's own) or on the box takes the focus nowhere else.
        document.addEventListener('mousedown', function (event) {
            if (dialog.open && event.target !== document.getElementById('jfet-error-ok'))
                event.preventDefault();
        }, true);
    }

    // The error report: a modal dialog, which keeps input away from the panel while it shows. Reports that
    // come while one shows wait their turn.
    function showNextError() {
        var dialog = document.getElementById('jfet-error');
        if (dialog.open || pendingErrors.length === 0)
            return;
        var report = pendingErrors.shift();
        document.getElementById('jfet-error-title').textContent = report.title;
        document.getElementById('jfet-error-message').textContent = report.message;
        dialog.showModal();
        document.getElementById('jfet-error-ok').focus();
    }
    function showError(title, message) {
        // The dialog takes the pointer: the press ends here, and its release will not reach the canvas. The
        // program hears of it once this call has returned (never from inside its own report).
        var held = pressedPointer;
        pressedPointer = null;
        if (held !== null) {
            if (canvas.hasPointerCapture(held))
                canvas.releasePointerCapture(held);
            queueMicrotask(function () { _jfet_web_pointer_lost(); });
        }
        pendingErrors.push({ title: title, message: message });
        showNextError();
    }

    function quit() {
        wakeAt(-1);
    }

    return { now: now, wakeAt: wakeAt, present: present, open: open, showError: showError, quit: quit };
})();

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
    var wakeTimer = null;
    var pressedPointer = null;
    var shownOnce = false;

    function now() { return performance.now(); }

    // The one wake-up: a timeout that may come a little early by the page's clock, or late; the program asks
    // again when its time has not come yet.
    function onWakeUpTimeout() {
        wakeTimer = null;
        _jfet_web_wake();
    }
    function wakeAt(at) {
        if (wakeTimer !== null) {
            clearTimeout(wakeTimer);
            wakeTimer = null;
        }
        if (at < 0)
            return true;
        try {
            wakeTimer = setTimeout(onWakeUpTimeout, Math.max(0, at - now()));
        } catch (e) {
            return false;
        }
        return wakeTimer !== null;
    }

    // One rectangle of the panel, its pixels as RGBA bytes at `pointer` in the program's memory, put at its
    // target in the canvas's device pixels.
    function present(pointer, x, y, width, height, toX, toY, toWidth, toHeight) {
        if (!context)
            return;
        if (!shownOnce) {
            shownOnce = true;
            // For whoever measures how soon the panel shows.
            performance.mark('jfet-first-frame');
        }
        var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4), width, height);
        if (toWidth === width && toHeight === height) {
            context.putImageData(pixels, toX, toY);
            return;
        }
        panelContext.putImageData(pixels, x, y);
        context.drawImage(panel, x, y, width, height, toX, toY, toWidth, toHeight);
    }
    function fill(x, y, width, height, red, green, blue) {
        if (!context)
            return;
        context.fillStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
        context.fillRect(x, y, width, height);
    }

    // Sizes the backing store for the screen's density: a whole number of device pixels per panel pixel,
    // and a CSS size that gives each panel pixel exactly that many device pixels.
    function fitScreen() {
        var ratio = window.devicePixelRatio || 1;
        factor = _jfet_web_set_screen(ratio, document.documentElement.clientWidth || window.innerWidth,
            document.documentElement.clientHeight || window.innerHeight);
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
    // Every button goes to the program, which answers the primary one only; the canvas keeps the pointer
    // while the program holds it.
    function isPrimary(event) {
        return event.isPrimary && event.button === 0;
    }
    function onPointerDown(event) {
        if (pressedPointer !== null)
            return;
        event.preventDefault();
        var at = place(event);
        _jfet_web_button_down(at[0], at[1], isPrimary(event) ? 1 : 0);
        if (_jfet_web_holds_pointer()) {
            pressedPointer = event.pointerId;
            canvas.setPointerCapture(event.pointerId);
        }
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
        _jfet_web_button_up(at[0], at[1], 1);
    }
    function onPointerLost(event) {
        if (event.pointerId !== pressedPointer)
            return;
        pressedPointer = null;
        _jfet_web_pointer_lost();
    }
    // A hidden page (another tab, a minimised browser) lets go of a held arrow.
    function onVisibilityChange() {
        if (document.visibilityState !== 'hidden')
            return;
        var held = pressedPointer;
        pressedPointer = null;
        if (held !== null && canvas.hasPointerCapture(held))
            canvas.releasePointerCapture(held);
        _jfet_web_window_hidden();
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
        document.addEventListener('visibilitychange', onVisibilityChange);
        var dialog = document.getElementById('jfet-error');
        dialog.addEventListener('close', function () { _jfet_web_report_closed(); });
        // As a desktop's modal box, the dialog keeps the keyboard on OK while it shows: a click beside it
        // (on its backdrop, which is the dialog's own) or on the box takes the focus nowhere else.
        document.addEventListener('mousedown', function (event) {
            if (dialog.open && event.target !== document.getElementById('jfet-error-ok'))
                event.preventDefault();
        }, true);
    }

    // The error report: a modal dialog, which keeps input away from the panel while it shows; the program
    // shows one at a time and hears when it is closed.
    function showError(title, message) {
        // The dialog takes the pointer: the press ends here, and its release will not reach the canvas. The
        // program has let go of the arrow already.
        var held = pressedPointer;
        pressedPointer = null;
        if (held !== null && canvas.hasPointerCapture(held))
            canvas.releasePointerCapture(held);
        var dialog = document.getElementById('jfet-error');
        document.getElementById('jfet-error-title').textContent = title;
        document.getElementById('jfet-error-message').textContent = message;
        dialog.showModal();
        document.getElementById('jfet-error-ok').focus();
    }

    function quit() {
        wakeAt(-1);
    }

    return { now: now, wakeAt: wakeAt, present: present, fill: fill, open: open, showError: showError, quit: quit };
})();

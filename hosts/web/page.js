// The page's side of the web host, for one instance: the canvas that shows the panel, the one wake-up,
// pointer input and the error dialog, all inside the element the loader (loader.js) gave this instance as
// Module.jfetRoot. It runs inside the instance's module factory, so `Module` is this instance's own and
// nothing here reaches the page's globals. The program calls in through Module.jfetPage; the page calls the
// program's exported functions (_jfet_web_*). Nothing here runs while nothing moves: no animation frame
// loop, one timeout at most.
//
// Two kinds of instance (Module.jfetIsWindow):
// - the page's window (index.html): the page's viewport is the program's client area, as a desktop window's
//   is, and the panel fills it (the sizing below), so that it never scrolls;
// - one of several in a page's flow: the panel fills its element's width at the panel's aspect ratio and is
//   its own client area, the page scrolls as the browser's own, and only input on the panel's canvas
//   reaches the program.
Module.jfetPage = (function (root, name, isWindow) {
    'use strict';
    var canvas = null;   // the panel on the page, its backing store in device pixels
    var context = null;
    var panel = null;    // the panel's pixels at one device pixel each, for scaling areas up
    var panelContext = null;
    var panelWidth = 0, panelHeight = 0, factor = 1, watchedRatio = 0;
    var wakeTimer = null;
    var pressedPointer = null;
    var shownOnce = false;
    var dialog = null, dialogTitle = null, dialogMessage = null, dialogButton = null;

    // The instance's elements, styled by class (loader.js holds the sheet); ids are made unique by the
    // instance's name, for the dialog's accessible name and description.
    function make(tag, className, parent) {
        var element = document.createElement(tag);
        if (className)
            element.className = className;
        parent.appendChild(element);
        return element;
    }
    function makeElements() {
        canvas = make('canvas', 'jfet-panel', root);
        dialog = make('dialog', 'jfet-error', root);
        dialogTitle = make('h1', 'jfet-error-title', dialog);
        dialogMessage = make('p', 'jfet-error-message', dialog);
        dialogTitle.id = name + '-error-title';
        dialogMessage.id = name + '-error-message';
        dialog.setAttribute('aria-labelledby', dialogTitle.id);
        dialog.setAttribute('aria-describedby', dialogMessage.id);
        var form = make('form', '', dialog);
        form.method = 'dialog';
        // No autofocus: a frame from another origin (a page opened from disk is one) refuses it with a
        // console message; showError focuses the button itself.
        dialogButton = make('button', 'jfet-error-ok', form);
        dialogButton.value = 'ok';
        dialogButton.textContent = 'OK';
    }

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
            // Rounded up: the browser cuts a delay to whole milliseconds, and a timeout cut short would come
            // before the program's time only to be asked for again (at the fastest pace, 6 ticks in 10).
            wakeTimer = setTimeout(onWakeUpTimeout, Math.max(0, Math.ceil(at - now())));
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

    // ---- Sizing: the layer's fit of the panel to its container (components/ScreenFit.h) ----
    // The container of the page's window is the page's viewport (an iframe's, embedded); a panel in a page's
    // flow fills its element's width at the panel's aspect ratio. The layer picks the whole factor the panel
    // is rendered at and the canvas's CSS size. Where the fit is whole, the backing store is the canvas's own
    // box in device pixels (devicePixelContentBoxSize, as the observer last saw it), so that the browser
    // never resamples it; elsewhere it is the panel at that factor, which the browser scales to the box
    // smoothly.
    var fitWhole = true, deviceBox = null, boxFor = '', boxObserver = null, rootWidth = -1;
    // The container in CSS pixels: the viewport, or the element's content width and the height the panel's
    // aspect ratio gives it (a pixel more, so that the width is the side that limits the panel).
    function container() {
        if (isWindow)
            return [document.documentElement.clientWidth, document.documentElement.clientHeight];
        var style = getComputedStyle(root);
        rootWidth = Math.max(0, Math.floor(root.clientWidth - parseFloat(style.paddingLeft || 0) -
            parseFloat(style.paddingRight || 0)));
        return [rootWidth, Math.ceil(rootWidth * panelHeight / panelWidth) + 1];
    }
    // Returns whether the backing store was sized anew.
    function fitScreen() {
        var ratio = window.devicePixelRatio || 1, room = container();
        fitWhole = _jfet_web_fit(room[0], room[1], ratio) !== 0;
        factor = _jfet_web_factor();
        var cssWidth = _jfet_web_canvas_size(0), cssHeight = _jfet_web_canvas_size(1);
        canvas.style.width = cssWidth + 'px';
        canvas.style.height = cssHeight + 'px';
        // A box seen for another size or density is no longer the canvas's.
        if (boxFor !== cssWidth + ' ' + cssHeight + ' ' + ratio)
            deviceBox = null;
        // The sheet's pixelated rendering where whole, smooth where scaled (loader.js).
        canvas.classList.toggle('jfet-scaled', !fitWhole);
        // Unseen, a whole fit's box is the CSS size at the ratio, its edges rounded as a box at the origin's are.
        var box = !fitWhole ? [_jfet_web_backing_size(0), _jfet_web_backing_size(1)]
            : deviceBox || [Math.round(cssWidth * ratio), Math.round(cssHeight * ratio)];
        var sized = canvas.width !== box[0] || canvas.height !== box[1];
        if (sized) {
            canvas.width = box[0];
            canvas.height = box[1];
        }
        if (!boxObserver && typeof ResizeObserver === 'function') {
            boxObserver = new ResizeObserver(onDeviceBox);
            try {
                boxObserver.observe(canvas, { box: 'device-pixel-content-box' });
            } catch (e) {
                // A browser without the device box: the layer's rounding stands.
            }
        }
        // Desynchronized: the canvas's updates reach the compositor without a frame of the page's own for each
        // tick, which costs the browser about a third less CPU at the fastest pace (bench/web_cpu). A tick's areas
        // are all put within one task, and the panel on screen stays the same, pixel for pixel.
        context = context || canvas.getContext('2d', { alpha: false, desynchronized: true });
        context.imageSmoothingEnabled = false;
        if (factor > 1 && !panel) {
            panel = document.createElement('canvas');
            panel.width = panelWidth;
            panel.height = panelHeight;
            panelContext = panel.getContext('2d', { alpha: false });
        }
        // A zoom or a move to another screen changes the ratio: fit again then.
        if (ratio !== watchedRatio) {
            watchedRatio = ratio;
            matchMedia('(resolution: ' + ratio + 'dppx)').addEventListener('change', refit, { once: true });
        }
        return sized;
    }
    function onDeviceBox(entries) {
        var size = entries[0].devicePixelContentBoxSize;
        if (!size)
            return;
        var ratio = window.devicePixelRatio || 1;
        var css = [parseFloat(canvas.style.width), parseFloat(canvas.style.height)];
        var box = [size[0].inlineSize, size[0].blockSize];
        // A box that is not the CSS size at the ratio, give or take the rounding of its edges, is not in the
        // screen's device pixels (as under an emulated density): the layer's rounding stands then.
        if (Math.abs(box[0] - css[0] * ratio) > 1.5 || Math.abs(box[1] - css[1] * ratio) > 1.5)
            return;
        deviceBox = box;
        boxFor = css[0] + ' ' + css[1] + ' ' + ratio;
        if (fitWhole && (canvas.width !== deviceBox[0] || canvas.height !== deviceBox[1]))
            refit();
    }
    // The screen or the room changed: the program picks the fit again, and a canvas sized anew is painted
    // whole.
    function refit() {
        var sized = fitScreen();
        layOutScrolling();
        if (sized)
            _jfet_web_show_whole_panel(canvas.width, canvas.height);
    }
    // A panel in a page's flow follows its element's width. Fitted a frame later: fitted within the
    // observer's callback, the element's new height would be a change the browser reports as a loop.
    function watchRoot() {
        if (typeof ResizeObserver !== 'function')
            return;
        new ResizeObserver(function () {
            var before = rootWidth;
            if (container()[0] !== before)
                requestAnimationFrame(refit);
        }).observe(root);
    }
    // ---- end of sizing ----

    // Pointer input in CSS pixels of the program's client area: for the page's window its viewport, where
    // the program adds the scroll position itself; else the panel.
    function place(event) {
        var box = canvas.getBoundingClientRect();
        if (!isWindow)
            return [event.clientX - box.left, event.clientY - box.top];
        return [event.clientX - box.left - window.scrollX, event.clientY - box.top - window.scrollY];
    }

    // Scrolling follows the program's rules, as in the desktop windows: the page's own scroll bars show
    // where the panel does not fit, and the wheel and the keys move them by the program's steps.
    function layOutScrolling() {
        if (!isWindow) {
            // The client area is the canvas: nothing to scroll.
            _jfet_web_lay_out(_jfet_web_canvas_size(0), _jfet_web_canvas_size(1), 0, 0);
            return;
        }
        var page = document.documentElement;
        _jfet_web_lay_out(window.innerWidth, window.innerHeight, window.innerWidth - page.clientWidth,
            window.innerHeight - page.clientHeight);
        followScrollPosition();
    }
    function followScrollPosition() {
        var x = _jfet_web_scroll_x(), y = _jfet_web_scroll_y();
        if (x !== window.scrollX || y !== window.scrollY)
            window.scrollTo(x, y);
    }
    function onScroll() {
        // The page's scroll bars dragged: the program follows them.
        _jfet_web_set_scroll(Math.round(window.scrollX), Math.round(window.scrollY));
    }
    // A wheel's turn in 1/120 of a notch: a line is a third of a notch; a pixel, as Chromium counts a notch
    // as 120 of them, one unit; a page, three notches.
    var kTurnPerDelta = [1, 40, 360];
    function onWheel(event) {
        if (event.ctrlKey)
            return; // the browser's zoom
        event.preventDefault();
        var per = kTurnPerDelta[event.deltaMode] || 1;
        if (_jfet_web_wheel(Math.round(event.deltaX * per), Math.round(event.deltaY * per)))
            followScrollPosition();
    }
    // The keys of keys.js but Escape, which only takes the focus off a spin button (accessibility.js takes
    // the keys of a focused one): here none has it, and Escape stays the browser's.
    function onKeyDown(event) {
        if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || !(event.key in jfetKeys) ||
            event.key === 'Escape')
            return;
        if (dialog.open)
            return;
        // A key the program takes never scrolls a page around this one, nor this one by the browser's step.
        event.preventDefault();
        if (_jfet_web_key(jfetKeys[event.key], 0, event.repeat ? 1 : 0))
            followScrollPosition();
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
    // Pinch and page zoom stay the browser's, but for a finger that holds an arrow: that touch is the
    // program's alone (its pointer event comes first, so the program has answered by then).
    function onTouchStart(event) {
        if (pressedPointer !== null)
            event.preventDefault();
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
    // The canvas no longer keeps the pointer it held: its release will not reach the program.
    function letGoOfPointer() {
        var held = pressedPointer;
        pressedPointer = null;
        if (held !== null && canvas.hasPointerCapture(held))
            canvas.releasePointerCapture(held);
    }
    // A hidden page (another tab, a minimised browser) or one that lost the focus lets go of a held arrow.
    function onVisibilityChange(event) {
        if (event.type !== 'blur' && document.visibilityState !== 'hidden')
            return;
        letGoOfPointer();
        _jfet_web_window_hidden();
    }

    function open(width, height) {
        panelWidth = width;
        panelHeight = height;
        makeElements();
        fitScreen();
        _jfet_web_show_whole_panel(canvas.width, canvas.height);
        canvas.addEventListener('pointerdown', onPointerDown);
        canvas.addEventListener('touchstart', onTouchStart, { passive: false });
        canvas.addEventListener('pointermove', onPointerMove);
        canvas.addEventListener('pointerup', onPointerUp);
        canvas.addEventListener('pointercancel', onPointerLost);
        canvas.addEventListener('lostpointercapture', onPointerLost);
        canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
        document.addEventListener('visibilitychange', onVisibilityChange);
        window.addEventListener('blur', onVisibilityChange);
        if (isWindow) {
            window.addEventListener('resize', refit);
            window.addEventListener('scroll', onScroll);
            document.addEventListener('wheel', onWheel, { passive: false });
            document.addEventListener('keydown', onKeyDown);
        } else {
            watchRoot();
        }
        layOutScrolling();
        dialog.addEventListener('close', function () { _jfet_web_report_closed(); });
        // As a desktop's modal box, the dialog keeps the keyboard on OK while it shows: a click beside it
        // (on its backdrop, which is the dialog's own) or on the box takes the focus nowhere else.
        document.addEventListener('mousedown', function (event) {
            if (dialog.open && event.target !== dialogButton)
                event.preventDefault();
        }, true);
    }

    // The error report: a modal dialog, which keeps input away from the panel while it shows; the program
    // shows one at a time and hears when it is closed.
    function showError(title, message) {
        // The dialog takes the pointer: the press ends here. The program has let go of the arrow already.
        letGoOfPointer();
        dialogTitle.textContent = title;
        dialogMessage.textContent = message;
        dialog.showModal();
        dialogButton.focus();
    }

    function quit() {
        wakeAt(-1);
    }

    return { wakeAt: wakeAt, present: present, fill: fill, open: open, showError: showError, quit: quit };
})(Module.jfetRoot, Module.jfetName, Module.jfetIsWindow);

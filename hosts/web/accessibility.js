// The page's elements for assistive technology, for one instance (beside page.js, inside the same module
// factory). The canvas stays the picture: an image named and described by the program. Each spin button of
// the program's accessibility model is also an element of its own, role spinbutton, focusable, transparent
// and over its arrows, so that a screen reader finds, reads and works the controls and the keyboard
// reaches them in the model's order. A polite live region speaks each new description of the state once.
// Every text comes from the model (_jfet_web_access_*), in the language it chose from navigator.language;
// the root's lang, and a page window's, follows it. Tab is the browser's, so that it can leave the panel:
// the program hears where the focus went (a Tab's focus shows its ring). The other keys on an element go to
// the program, which steps the focused control; a key it takes does nothing else (no scrolling of this page
// or of one around it). The page's focus and the program's follow each other.
Module.jfetAccess = (function (root, name, isWindow) {
    'use strict';
    var kWindow = 0, kNoElement = -1; // AccessibilityModel's
    var kSpinButton = 1; // AccessibleRole: Window, SpinButton, Label
    var kValue = 0, kDescription = 1, kFocus = 2; // AccessibleChange
    var canvas = null, description = null, status = null;
    var spins = []; // the spin buttons' elements, in the model's order, each with its model index
    var following = false; // while the page follows the program's focus, its focus events are not the user's

    function elementAt(index) {
        var at = _jfet_web_access_element(index) >> 2;
        var f = HEAP32.subarray(at, at + 8);
        return { role: f[0], value: f[1], minimum: f[2], maximum: f[3], x: f[4], y: f[5], width: f[6], height: f[7] };
    }
    function textOf(index, which) {
        return UTF8ToString(_jfet_web_access_text(index, which));
    }
    var kName = 0, kSpoken = 2, kDescribed = 3;

    function make(tag, parent) {
        var element = document.createElement(tag);
        parent.appendChild(element);
        return element;
    }
    // Read by assistive technology, never seen: no pixel of the page changes for it, and it takes no room (at
    // the stage's corner, not below the canvas, where it would make a framed page one pixel too tall).
    function hide(element) {
        var style = element.style;
        style.position = 'absolute';
        style.left = style.top = '0';
        style.width = style.height = '1px';
        style.overflow = 'hidden';
        style.clipPath = 'inset(50%)';
        style.whiteSpace = 'nowrap';
        style.margin = style.padding = '0';
    }

    function showValue(spin) {
        var element = elementAt(spin.index);
        spin.element.setAttribute('aria-valuenow', element.value);
        spin.element.setAttribute('aria-valuemin', element.minimum);
        spin.element.setAttribute('aria-valuemax', element.maximum);
        spin.element.setAttribute('aria-valuetext', textOf(spin.index, kSpoken));
    }

    // Over its arrows: the model's places are in window units, which the canvas's CSS size scales.
    function place() {
        var panel = elementAt(kWindow);
        if (panel.width <= 0)
            return;
        var scale = canvas.clientWidth / panel.width;
        spins.forEach(function (spin) {
            var at = elementAt(spin.index), style = spin.element.style;
            style.left = (at.x - panel.x) * scale + 'px';
            style.top = (at.y - panel.y) * scale + 'px';
            style.width = at.width * scale + 'px';
            style.height = at.height * scale + 'px';
        });
    }

    // A key on an element goes to the program; the page's window (page.js) does not take it again.
    function onKeyDown(event) {
        if (event.altKey || event.ctrlKey || event.metaKey || !(event.key in jfetKeys))
            return;
        event.stopPropagation();
        if (_jfet_web_key(jfetKeys[event.key], event.shiftKey ? 1 : 0, event.repeat ? 1 : 0))
            event.preventDefault();
    }
    // The browser moved its focus onto an element by itself: by Tab, or for assistive technology. A focus
    // the browser would show (:focus-visible, which a press of the pointer never gives) counts as the
    // keyboard's use, and the program draws its ring. The focus coming back to the element that has it (from
    // another window, from the error report) changes nothing.
    function onFocus(spin) {
        if (!following && _jfet_web_access_focused() !== spin.index)
            _jfet_web_access_focus(spin.index, spin.element.matches(':focus-visible') ? 1 : 0);
    }
    // The focus left the panel for the page around it (a click elsewhere): none is focused. The page itself
    // losing the focus (another window) leaves it where it is, as a desktop window does, and so does a move
    // within the panel's own elements (the other spin button, whose focus is told, or the error report,
    // which gives the focus back).
    function onBlur(event) {
        if (following || document.activeElement === event.target)
            return;
        if (event.relatedTarget && root.contains(event.relatedTarget))
            return;
        _jfet_web_access_focus(kNoElement, 0);
    }

    function open() {
        canvas = root.querySelector('.jfet-panel');
        // The canvas and the elements over it in one box of their own, which places them.
        var stage = document.createElement('div');
        stage.style.position = 'relative';
        stage.style.width = 'max-content';
        root.insertBefore(stage, canvas);
        stage.appendChild(canvas);
        var language = UTF8ToString(_jfet_web_access_language());
        root.setAttribute('lang', language);
        if (isWindow)
            document.documentElement.setAttribute('lang', language);

        // Hidden, it is no element of the tree of its own: it only describes the picture.
        description = make('p', stage);
        description.hidden = true;
        description.id = name + '-description';
        description.textContent = textOf(kWindow, kDescribed);
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', textOf(kWindow, kName));
        canvas.setAttribute('aria-describedby', description.id);

        for (var index = 1, count = _jfet_web_access_count(); index < count; ++index)
            if (elementAt(index).role === kSpinButton)
                spins.push({ element: make('div', stage), index: index });
        spins.forEach(function (spin) {
            var element = spin.element, style = element.style;
            element.className = 'jfet-spin';
            element.setAttribute('role', 'spinbutton');
            element.setAttribute('aria-label', textOf(spin.index, kName));
            element.tabIndex = 0;
            // The canvas takes the pointer and draws the focus ring itself.
            style.position = 'absolute';
            style.pointerEvents = 'none';
            style.outline = 'none';
            style.margin = style.padding = '0';
            showValue(spin);
            element.addEventListener('keydown', onKeyDown);
            element.addEventListener('focus', function () { onFocus(spin); });
            element.addEventListener('blur', onBlur);
        });
        place();
        if (typeof ResizeObserver === 'function')
            new ResizeObserver(place).observe(canvas);

        status = make('div', stage);
        hide(status);
        status.setAttribute('role', 'status');
        status.setAttribute('aria-live', 'polite');
        status.setAttribute('aria-atomic', 'true');
        // A press on the picture gives the keyboard to no element of the page: the program's own focus,
        // told below, decides which has it.
        canvas.addEventListener('mousedown', function (event) { event.preventDefault(); });
    }

    // The spin button whose `key` ('index', 'element') is `value`, or null.
    function spinWith(key, value) {
        for (var i = 0; i < spins.length; ++i)
            if (spins[i][key] === value)
                return spins[i];
        return null;
    }

    // The program's change, told once the event that made it is over (Host::AccessibilityChanged).
    function changed(change, index) {
        var spin = spinWith('index', index);
        if (change === kValue && spin) {
            showValue(spin);
        } else if (change === kDescription) {
            var text = textOf(kWindow, kDescribed);
            description.textContent = text;
            status.textContent = text;
        } else if (change === kFocus) {
            following = true;
            try {
                if (spin)
                    spin.element.focus({ preventScroll: true });
                else if (spinWith('element', document.activeElement))
                    document.activeElement.blur();
            } finally {
                following = false;
            }
        }
    }
    return { open: open, changed: changed };
})(Module.jfetRoot, Module.jfetName, Module.jfetIsWindow);

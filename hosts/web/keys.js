// components::Key by name, as KeyboardEvent.key names them: the one table of page.js and accessibility.js,
// which run after it inside the same module factory. Tab is the browser's: it moves the page's focus
// between the spin buttons' elements and on out of the panel, and the program hears where it went.
var jfetKeys = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3, PageUp: 4, PageDown: 5, Home: 6,
    End: 7, Escape: 9 };

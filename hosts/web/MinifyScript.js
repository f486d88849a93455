// Shortens the page's script in place after the link: the program's runtime, keys.js, page.js and
// accessibility.js inside the factory, and loader.js around it. Names local to a function are shortened and
// the code compressed (three passes); names at the top (JFET, the page's one global) and every property keep
// theirs.
//   node MinifyScript.js jfet.js
'use strict';
const fs = require('fs');
const { minify } = require('terser');

const file = process.argv[2];
minify(fs.readFileSync(file, 'utf8'), { compress: { passes: 3 }, mangle: true })
    .then((result) => fs.writeFileSync(file, result.code))
    .catch((error) => {
        console.error(`${file}: ${error.message}`);
        process.exit(1);
    });

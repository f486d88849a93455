// Pictures as { width, height, data: RGBA bytes }: read from the native snapshot's BMP and from the browser's
// PNG screenshots, cut to a part, scaled by a whole factor, compared pixel for pixel.
'use strict';
const { PNG } = require('pngjs');

// An uncompressed 24-bit BMP, bottom-up or top-down (what the snapshot tool writes).
function fromBmp(bytes) {
    if (bytes.toString('latin1', 0, 2) !== 'BM')
        throw new Error('not a BMP');
    const offset = bytes.readUInt32LE(10);
    const width = bytes.readInt32LE(18);
    const signedHeight = bytes.readInt32LE(22);
    if (bytes.readUInt16LE(28) !== 24)
        throw new Error('not a 24-bit BMP');
    const height = Math.abs(signedHeight);
    const stride = Math.ceil((width * 3) / 4) * 4;
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        const row = offset + stride * (signedHeight > 0 ? height - 1 - y : y);
        for (let x = 0; x < width; ++x) {
            const from = row + x * 3, to = (y * width + x) * 4;
            data[to] = bytes[from + 2];
            data[to + 1] = bytes[from + 1];
            data[to + 2] = bytes[from];
            data[to + 3] = 255;
        }
    }
    return { width, height, data };
}

function fromPng(bytes) {
    const png = PNG.sync.read(bytes);
    return { width: png.width, height: png.height, data: png.data };
}

function toPng(picture) {
    const png = new PNG({ width: picture.width, height: picture.height });
    picture.data.copy(png.data);
    return PNG.sync.write(png);
}

// The part of a picture from (x, y), width x height pixels, all inside it.
function crop(picture, x, y, width, height) {
    if (x < 0 || y < 0 || x + width > picture.width || y + height > picture.height)
        throw new Error(`${width} x ${height} at (${x}, ${y}) is outside ${picture.width} x ${picture.height}`);
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; ++row) {
        const from = ((y + row) * picture.width + x) * 4;
        picture.data.copy(data, row * width * 4, from, from + width * 4);
    }
    return { width, height, data };
}

// Where a screenshot differs from the panel's reference picture, each reference pixel shown as a
// factor x factor block (RGB only; both are opaque); at most `limit` places are listed.
function differences(shot, reference, factor = 1, limit = 10) {
    if (shot.width !== reference.width * factor || shot.height !== reference.height * factor)
        return { count: Infinity, first: [], sizes: `${shot.width}x${shot.height} vs ${reference.width}x${reference.height} x${factor}` };
    let count = 0;
    const first = [];
    for (let y = 0; y < shot.height; ++y) {
        const referenceRow = Math.floor(y / factor) * reference.width;
        for (let x = 0; x < shot.width; ++x) {
            const p = (y * shot.width + x) * 4, q = (referenceRow + Math.floor(x / factor)) * 4;
            if (shot.data[p] !== reference.data[q] || shot.data[p + 1] !== reference.data[q + 1] ||
                shot.data[p + 2] !== reference.data[q + 2]) {
                if (first.length < limit)
                    first.push([x, y]);
                ++count;
            }
        }
    }
    return { count, first };
}

module.exports = { fromBmp, fromPng, toPng, crop, differences };

#pragma once

#include "Sheet.h"

#include <deque>

namespace raster_test {

// Row y, columns first .. last inclusive.
inline PixelSet rowPixels(int y, int first, int last) {
    PixelSet pixels;
    for (int x = first; x <= last; ++x)
        pixels.insert({x, y});
    return pixels;
}

// Column x, rows first .. last inclusive.
inline PixelSet columnPixels(int x, int first, int last) {
    PixelSet pixels;
    for (int y = first; y <= last; ++y)
        pixels.insert({x, y});
    return pixels;
}

inline PixelSet united(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Whether every pixel can be reached from every other through left, right, upper and lower neighbours.
inline bool isFourConnected(const PixelSet& pixels) {
    if (pixels.empty())
        return true;
    PixelSet reached{*pixels.begin()};
    std::deque<Pixel> queue{*pixels.begin()};
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        for (const Pixel& next : {Pixel{x + 1, y}, Pixel{x - 1, y}, Pixel{x, y + 1}, Pixel{x, y - 1}})
            if (pixels.count(next) && reached.insert(next).second)
                queue.push_back(next);
    }
    return reached.size() == pixels.size();
}

// The smallest rectangle holding every pixel; empty for no pixels.
inline Rect boundsOf(const PixelSet& pixels) {
    Rect bounds;
    for (const auto& [x, y] : pixels)
        bounds.unite({x, y, 1, 1});
    return bounds;
}

} // namespace raster_test

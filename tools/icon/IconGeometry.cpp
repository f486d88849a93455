#include "IconGeometry.h"

namespace icon {

namespace {

// At 16 and 32 pixels every part is at least one whole pixel and the outlines are one and two pixels; the
// larger sizes keep the same proportions on finer outlines.
const IconGeometry kGeometries[] = {
    {16, 1, 1, 2, 4, 11, 4, 1, 2, 5, 10, 1, 1, 6, 9, 2, 7, {3, 7, 11, -1}},
    {32, 2, 2, 4, 9, 22, 10, 2, 4, 11, 20, 2, 2, 12, 19, 2, 15, {6, 12, 18, 24}},
    {48, 2, 3, 7, 13, 34, 15, 3, 6, 16, 31, 3, 3, 19, 28, 4, 22, {8, 17, 26, 35}},
    {64, 3, 4, 9, 17, 46, 20, 4, 8, 22, 41, 4, 4, 25, 38, 4, 30, {11, 23, 35, 47}},
    {128, 5, 8, 18, 34, 93, 40, 8, 16, 44, 83, 8, 8, 50, 77, 8, 60, {22, 46, 70, 94}},
    {256, 9, 16, 36, 68, 187, 80, 16, 32, 88, 167, 16, 16, 100, 155, 16, 120, {44, 92, 140, 188}},
};

} // namespace

std::span<const IconGeometry> iconGeometries() {
    return kGeometries;
}

} // namespace icon

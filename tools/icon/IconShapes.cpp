#include "IconShapes.h"

namespace icon {

namespace {

using drawing::Rect;
using drawing::TPoint;

// A rectangle from inclusive columns and rows.
Rect spanning(int left, int right, int top, int bottom) {
    return {left, top, right - left + 1, bottom - top + 1};
}

// The upper gate with its depletion layer and contact; `flip` turns a row of the upper half into the row the
// same part takes in the lower half.
void addGate(std::vector<IconShape>& shapes, const IconGeometry& g, auto flip) {
    const int innerTop = g.blockTop + g.line;
    const auto rows = [&](int left, int right, int top, int bottom) {
        return spanning(left, right, std::min(flip(top), flip(bottom)), std::max(flip(top), flip(bottom)));
    };
    // The depletion layer: a band round the gate, as wide beside it at both ends, whose depth below it grows
    // from the source end to the drain end.
    const int sourceSide = g.gateLeft - g.depletionAtSource;
    const int drainSide = g.gateRight + g.depletionAtSource;
    shapes.push_back({kDepletionSilver,
                      {},
                      {{sourceSide, flip(innerTop)},
                       {sourceSide, flip(g.gateBottom + g.depletionAtSource)},
                       {drainSide, flip(g.gateBottom + g.depletionAtDrain)},
                       {drainSide, flip(innerTop)}}});
    shapes.push_back({kOutlineBlack, rows(g.gateLeft, g.gateRight, innerTop, g.gateBottom), {}});
    shapes.push_back(
        {kGateTeal, rows(g.gateLeft + g.line, g.gateRight - g.line, innerTop, g.gateBottom - g.line), {}});
    shapes.push_back(
        {kOutlineBlack,
         rows(g.gateContactLeft, g.gateContactRight, g.blockTop - g.gateContactHeight, g.blockTop - 1),
         {}});
}

} // namespace

std::vector<IconShape> iconShapes(const IconGeometry& g) {
    const int last = g.size - 1;
    const int blockRight = last - g.blockLeft;
    const int blockBottom = last - g.blockTop;
    std::vector<IconShape> shapes;
    shapes.push_back({kOutlineBlack, spanning(g.blockLeft, blockRight, g.blockTop, blockBottom), {}});
    shapes.push_back(
        {kChannelYellow,
         spanning(g.blockLeft + g.line, blockRight - g.line, g.blockTop + g.line, blockBottom - g.line),
         {}});
    addGate(shapes, g, [](int row) { return row; });
    addGate(shapes, g, [last](int row) { return last - row; });
    // The source contact left of the block, the drain contact right of it.
    shapes.push_back(
        {kOutlineBlack,
         spanning(g.blockLeft - g.endContactWidth, g.blockLeft - 1, g.endContactTop, g.endContactBottom),
         {}});
    shapes.push_back(
        {kOutlineBlack,
         spanning(blockRight + 1, blockRight + g.endContactWidth, g.endContactTop, g.endContactBottom),
         {}});
    for (int column : g.electronColumns)
        if (column >= 0)
            shapes.push_back({kElectronRed, {column, g.electronTop, g.electronSide, g.electronSide}, {}});
    return shapes;
}

} // namespace icon

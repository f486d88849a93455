#pragma once

#include <span>

namespace icon {

// Where the parts of the icon lie at one size, in whole pixels, columns and rows inclusive. The icon shows
// the transistor's channel block as the circuit picture draws it: the n channel with its outline, the two p
// gates reaching in from the top and the bottom, their depletion layers wider at the drain end (the right)
// than at the source end, the source and drain contacts on the block's ends and a row of electrons between
// the gates. Only the upper half is given: the lower gate, its depletion layer and its contact mirror it, row
// y becoming row size - 1 - y.
struct IconGeometry {
    int size;
    int line; // the outlines' thickness
    // The block's outline: its outer left column and top row; it is symmetric about the icon's centre.
    int blockLeft, blockTop;
    // The upper gate's outline: its outer columns and its outer bottom row; its top is the block's outline.
    int gateLeft, gateRight, gateBottom;
    // The upper depletion layer: how far it reaches beyond the gate's outline, beside the gate and below it
    // at the source end, and below it at the drain end.
    int depletionAtSource, depletionAtDrain;
    // The gate contact on the block's top outline: its columns and how many rows it stands out.
    int gateContactLeft, gateContactRight, gateContactHeight;
    // The source and drain contacts outside the block's ends: how far they stand out and their rows.
    int endContactWidth, endContactTop, endContactBottom;
    // The electrons: squares of this side whose top rows are electronTop, at these columns.
    int electronSide, electronTop;
    int electronColumns[4];
};

// The sizes the icon is drawn at, smallest first; each is hand-laid so that it stays crisp.
std::span<const IconGeometry> iconGeometries();

} // namespace icon

#pragma once

#include "tools/common/FontFace.h"
#include "tools/common/PixelBox.h"

#include <span>
#include <vector>

namespace circuit {

// A letter of the picture and the box its ink fills exactly.
struct LetterPlace {
    char32_t letter;
    tooltext::PixelBox box;
};

struct RenderedLetter {
    LetterPlace place;
    tooltext::CoverageMask coverage; // monochrome, exactly the box's size
};

// G at both gates, N on the channel, P on both gate regions, S at the source and D at the drain.
std::span<const LetterPlace> circuitLetterPlaces();

// Renders every letter in the bold face, monochrome, each fitted into its box.
std::vector<RenderedLetter> renderCircuitLetters(const tooltext::FontFace& bold);

} // namespace circuit

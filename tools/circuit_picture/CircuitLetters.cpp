#include "CircuitLetters.h"

#include "tools/common/TextFitter.h"

namespace circuit {

namespace {

// Bold capitals 12 rows high, the labels' face and size; S and D lie where the labels draw the same letters.
const LetterPlace kLetterPlaces[] = {
    {U'G', {307, 21, 318, 32}},   // upper gate, right of its lead
    {U'G', {307, 175, 318, 186}}, // lower gate, right of its lead
    {U'N', {186, 51, 195, 62}},   // top left corner of the channel
    {U'P', {299, 48, 307, 59}},   // upper gate region
    {U'P', {299, 149, 307, 160}}, // lower gate region
    {U'S', {161, 86, 170, 97}},   // left of the source contact
    {U'D', {433, 86, 444, 97}},   // right of the drain contact
};

} // namespace

std::span<const LetterPlace> circuitLetterPlaces() {
    return kLetterPlaces;
}

std::vector<RenderedLetter> renderCircuitLetters(const tooltext::FontFace& bold) {
    std::vector<RenderedLetter> letters;
    for (const LetterPlace& place : kLetterPlaces) {
        tooltext::FittedText fitted =
            tooltext::fitText(bold, std::u32string(1, place.letter), place.box.width(), place.box.height(),
                              tooltext::Rendering::monochrome());
        letters.push_back({place, std::move(fitted.coverage)});
    }
    return letters;
}

} // namespace circuit

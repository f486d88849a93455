// Draws the circuit picture and writes the labels' font, whose "S" and "D" are the picture's own letters.
//
//   circuit_picture [--font-dir DIR] [--picture circuit.bmp] [--label-font LabelFont.cpp]
//
// The bold face is LiberationSans-Bold.ttf in DIR, by default the folder the build found.

#include "CircuitLetters.h"
#include "CircuitPicture.h"
#include "LabelFontGlyphs.h"
#include "LabelFontWriter.h"
#include "tools/common/CommandLine.h"
#include "tools/common/FaceStyle.h"
#include "tools/common/FontFace.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    std::filesystem::path fontDirectory = tooltext::defaultFontDirectory();
    std::filesystem::path picture;
    std::filesystem::path labelFont;
};

const char* kUsage = "usage: circuit_picture [--font-dir DIR] [--picture FILE.bmp] [--label-font FILE.cpp]\n";

Options parseOptions(int argc, char** argv) {
    Options options;
    commandline::readPathOptions(argc, argv,
                                 {{"--font-dir", &options.fontDirectory},
                                  {"--picture", &options.picture},
                                  {"--label-font", &options.labelFont}});
    if (options.picture.empty() && options.labelFont.empty())
        throw std::invalid_argument("nothing to write");
    commandline::requireFontDirectory(options.fontDirectory);
    return options;
}

void run(const Options& options) {
    const tooltext::FontFace bold =
        tooltext::FontFace::open(tooltext::FaceStyle::Bold, options.fontDirectory);
    const std::vector<circuit::RenderedLetter> letters = circuit::renderCircuitLetters(bold);
    if (!options.picture.empty())
        commandline::writeFile(options.picture, circuit::drawCircuitPicture(letters).toBmp());
    if (!options.labelFont.empty())
        commandline::writeFile(options.labelFont,
                               circuit::labelFontSource(circuit::renderLabelGlyphs(bold, letters)));
}

} // namespace

int main(int argc, char** argv) {
    return commandline::runTool("circuit_picture", kUsage, [&] { run(parseOptions(argc, argv)); });
}

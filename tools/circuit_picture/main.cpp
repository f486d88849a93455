// Draws the circuit picture and writes the labels' font, whose "S" and "D" are the picture's own letters.
//
//   circuit_picture [--font-dir DIR] [--picture circuit.bmp] [--label-font LabelFont.cpp]
//
// The bold face is LiberationSans-Bold.ttf in DIR, by default the folder the build found.

#include "CircuitLetters.h"
#include "CircuitPicture.h"
#include "LabelFontGlyphs.h"
#include "LabelFontWriter.h"
#include "tools/common/FaceStyle.h"
#include "tools/common/FontFace.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

namespace {

struct Options {
    std::filesystem::path fontDirectory = tooltext::defaultFontDirectory();
    std::filesystem::path picture;
    std::filesystem::path labelFont;
};

const char* kUsage = "usage: circuit_picture [--font-dir DIR] [--picture FILE.bmp] [--label-font FILE.cpp]\n";

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            throw std::invalid_argument(option + " needs a value");
        const char* value = argv[++i];
        if (option == "--font-dir")
            options.fontDirectory = value;
        else if (option == "--picture")
            options.picture = value;
        else if (option == "--label-font")
            options.labelFont = value;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    if (options.picture.empty() && options.labelFont.empty())
        throw std::invalid_argument("nothing to write");
    if (options.fontDirectory.empty())
        throw std::invalid_argument("the build found no fonts: give --font-dir");
    return options;
}

void writeFile(const std::filesystem::path& path, std::span<const char> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void run(const Options& options) {
    const tooltext::FontFace bold =
        tooltext::FontFace::open(tooltext::FaceStyle::Bold, options.fontDirectory);
    const std::vector<circuit::RenderedLetter> letters = circuit::renderCircuitLetters(bold);
    if (!options.picture.empty()) {
        const std::vector<std::uint8_t> bmp = circuit::drawCircuitPicture(letters).toBmp();
        writeFile(options.picture, {reinterpret_cast<const char*>(bmp.data()), bmp.size()});
    }
    if (!options.labelFont.empty()) {
        const std::string source = circuit::labelFontSource(circuit::renderLabelGlyphs(bold, letters));
        writeFile(options.labelFont, source);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        run(parseOptions(argc, argv));
        return 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "circuit_picture: %s\n%s", error.what(), kUsage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "circuit_picture: %s\n", error.what());
    }
    return 1;
}

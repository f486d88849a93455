// Draws the output characteristics picture.
//
//   characteristics_picture [--font-dir DIR] --output characteristics.bmp
//
// The four faces of Liberation Sans are read from DIR, by default the folder the build found.

#include "CharacteristicsPicture.h"
#include "tools/common/CommandLine.h"
#include "tools/common/FaceStyle.h"
#include "tools/common/FontFace.h"

#include <filesystem>
#include <stdexcept>

namespace {

struct Options {
    std::filesystem::path fontDirectory = tooltext::defaultFontDirectory();
    std::filesystem::path output;
};

const char* kUsage = "usage: characteristics_picture [--font-dir DIR] --output FILE.bmp\n";

// The option reader gets pointers to the fields of options, so the font folder keeps the default
// set in Options unless --font-dir replaces it.
Options parseOptions(int argc, char** argv) {
    Options options;
    commandline::readPathOptions(argc, argv,
                                 {{"--font-dir", &options.fontDirectory}, {"--output", &options.output}});
    // The output path has no default, so an empty one means that --output was not given.
    if (options.output.empty())
        throw std::invalid_argument("no output file");
    commandline::requireFontDirectory(options.fontDirectory);
    return options;
}

characteristics::Faces openFaces(const std::filesystem::path& directory) {
    using tooltext::FaceStyle;
    using tooltext::FontFace;
    // The order must follow the members of Faces: regular, bold, italic, boldItalic. They share
    // one type, so two swapped faces would still compile.
    return {FontFace::open(FaceStyle::Regular, directory), FontFace::open(FaceStyle::Bold, directory),
            FontFace::open(FaceStyle::Italic, directory), FontFace::open(FaceStyle::BoldItalic, directory)};
}

} // namespace

int main(int argc, char** argv) {
    return commandline::runTool("characteristics_picture", kUsage, [&] {
        const Options options = parseOptions(argc, argv);
        // The picture is drawn while the arguments are evaluated, so an exception from opening a
        // face or drawing leaves before writeFile is entered.
        commandline::writeFile(
            options.output,
            characteristics::drawCharacteristicsPicture(openFaces(options.fontDirectory)).toBmp());
    });
}

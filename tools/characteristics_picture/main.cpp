// Draws the output characteristics picture.
//
//   characteristics_picture [--font-dir DIR] --output characteristics.bmp
//
// The four faces of Liberation Sans are read from DIR, by default the folder the build found.

#include "CharacteristicsPicture.h"
#include "tools/common/FaceStyle.h"
#include "tools/common/FontFace.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

struct Options {
    std::filesystem::path fontDirectory = tooltext::defaultFontDirectory();
    std::filesystem::path output;
};

const char* kUsage = "usage: characteristics_picture [--font-dir DIR] --output FILE.bmp\n";

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            throw std::invalid_argument(option + " needs a value");
        const char* value = argv[++i];
        if (option == "--font-dir")
            options.fontDirectory = value;
        else if (option == "--output")
            options.output = value;
        else
            throw std::invalid_argument("unknown option " + option);
    }
    if (options.output.empty())
        throw std::invalid_argument("no output file");
    if (options.fontDirectory.empty())
        throw std::invalid_argument("the build found no fonts: give --font-dir");
    return options;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

characteristics::Faces openFaces(const std::filesystem::path& directory) {
    using tooltext::FaceStyle;
    using tooltext::FontFace;
    return {FontFace::open(FaceStyle::Regular, directory), FontFace::open(FaceStyle::Bold, directory),
            FontFace::open(FaceStyle::Italic, directory), FontFace::open(FaceStyle::BoldItalic, directory)};
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        writeFile(options.output,
                  characteristics::drawCharacteristicsPicture(openFaces(options.fontDirectory)).toBmp());
        return 0;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "characteristics_picture: %s\n%s", error.what(), kUsage);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "characteristics_picture: %s\n", error.what());
    }
    return 1;
}

// Draws the program's icon at every size it is installed at and writes it as PNGs, an SVG and a Windows icon.
//
//   program_icon --output-dir DIR
//
// DIR receives jfet-16.png ... jfet-256.png, jfet.svg (drawn from the largest size) and jfet.ico.

#include "Ico.h"
#include "IconGeometry.h"
#include "IconRaster.h"
#include "IconShapes.h"
#include "Png.h"
#include "Svg.h"
#include "tools/common/CommandLine.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* kUsage = "usage: program_icon --output-dir DIR\n";

std::filesystem::path parseOutputDirectory(int argc, char** argv) {
    std::filesystem::path directory;
    commandline::readPathOptions(argc, argv, {{"--output-dir", &directory}});
    if (directory.empty())
        throw std::invalid_argument("nothing to write");
    return directory;
}

void run(const std::filesystem::path& directory) {
    std::vector<std::vector<std::uint8_t>> pngs;
    for (const icon::IconGeometry& geometry : icon::iconGeometries()) {
        const std::vector<icon::IconShape> shapes = icon::iconShapes(geometry);
        pngs.push_back(icon::encodePng(icon::drawIcon(geometry.size, shapes), icon::kTransparentKey));
        commandline::writeFile(directory / ("jfet-" + std::to_string(geometry.size) + ".png"), pngs.back());
    }
    const icon::IconGeometry& largest = icon::iconGeometries().back();
    commandline::writeFile(directory / "jfet.svg", icon::iconSvg(largest.size, icon::iconShapes(largest)));
    std::vector<icon::IcoImage> images;
    for (std::size_t i = 0; i < pngs.size(); ++i)
        images.push_back({icon::iconGeometries()[i].size, pngs[i]});
    commandline::writeFile(directory / "jfet.ico", icon::encodeIco(images));
}

} // namespace

int main(int argc, char** argv) {
    return commandline::runTool("program_icon", kUsage, [&] { run(parseOutputDirectory(argc, argv)); });
}

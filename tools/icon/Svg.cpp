/*
 * Writes the shapes as SVG text, one element each in the order given, so that a later one covers
 * an earlier one as on the canvas. iconSvg puts the header and the closing tag round what element
 * returns.
 */
#include "Svg.h"

#include <cstdio>

namespace icon {

namespace {

std::string hex(drawing::TColor colour) {
    // Seven characters, such as #53ac92 for kGateTeal, and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    return text;
}

std::string element(const IconShape& shape) {
    const std::string colour = hex(shape.colour);
    if (shape.corners.empty()) {
        const drawing::Rect& r = shape.box;
        return "  <rect x=\"" + std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) + "\" width=\"" +
               std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\" fill=\"" + colour +
               "\"/>\n";
    }
    std::string points;
    for (const drawing::TPoint& corner : shape.corners) {
        if (!points.empty())
            points += ' ';
        // Pixel 7 spans 7 to 8, so its centre is 7.5; appending the half as text holds for
        // coordinates from 0 up.
        points += std::to_string(corner.X) + ".5," + std::to_string(corner.Y) + ".5";
    }
    return "  <polygon points=\"" + points + "\" fill=\"" + colour + "\" stroke=\"" + colour +
           "\" stroke-width=\"1\" stroke-linejoin=\"miter\"/>\n";
}

} // namespace

std::string iconSvg(int size, std::span<const IconShape> shapes) {
    const std::string side = std::to_string(size);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    for (const IconShape& shape : shapes)
        svg += element(shape);
    return svg + "</svg>\n";
}

} // namespace icon

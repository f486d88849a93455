#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace icon {

// One image of a Windows icon file: its side in pixels and its PNG bytes.
struct IcoImage {
    int size;
    std::span<const std::uint8_t> png;
};

// A Windows icon file holding the images as they are (PNG-compressed entries), in the order given.
std::vector<std::uint8_t> encodeIco(std::span<const IcoImage> images);

} // namespace icon

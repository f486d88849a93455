#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// An 8-bit RGBA PNG without row filters, as the icon tool writes it, read back with every chunk's CRC and the
// zlib stream checked.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, row by row

    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};

// Nothing, with the reason in `error`, for anything else or a damaged file.
std::optional<RgbaImage> readPng(std::span<const std::uint8_t> bytes, std::string& error);

std::vector<std::uint8_t> readFileBytes(const std::string& path);

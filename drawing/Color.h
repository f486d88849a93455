#pragma once

#include <cstdint>
#include <iomanip>
#include <ostream>

namespace drawing {

// A colour as one packed 0xRRGGBB word. Built only from named colours or explicit channels, so a stray
// integer cannot become a colour.
class TColor {
  public:
    static constexpr TColor fromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return TColor((std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b);
    }
    // A pixel word of a bitmap (0xFFRRGGBB or 0x00RRGGBB) read back as a colour.
    static constexpr TColor fromPixel(std::uint32_t pixel) { return TColor(pixel & 0xFFFFFFu); }

    [[nodiscard]] constexpr std::uint8_t red() const { return std::uint8_t(m_rgb >> 16); }
    [[nodiscard]] constexpr std::uint8_t green() const { return std::uint8_t(m_rgb >> 8); }
    [[nodiscard]] constexpr std::uint8_t blue() const { return std::uint8_t(m_rgb); }
    [[nodiscard]] constexpr std::uint32_t rgb() const { return m_rgb; }
    // The word a bitmap stores: opaque, 0xFFRRGGBB.
    [[nodiscard]] constexpr std::uint32_t pixel() const { return 0xFF000000u | m_rgb; }

    friend constexpr bool operator==(const TColor&, const TColor&) = default;

  private:
    constexpr explicit TColor(std::uint32_t rgb) : m_rgb(rgb) {}
    std::uint32_t m_rgb;
};

inline constexpr TColor clBlack = TColor::fromRgb(0, 0, 0);
inline constexpr TColor clWhite = TColor::fromRgb(255, 255, 255);
inline constexpr TColor clSilver = TColor::fromRgb(192, 192, 192);
inline constexpr TColor clRed = TColor::fromRgb(255, 0, 0);
// The desktop's window-text colour; black, as on a default desktop.
inline constexpr TColor clWindowText = clBlack;

inline std::ostream& operator<<(std::ostream& out, const TColor& c) {
    return out << "rgb(" << int(c.red()) << ", " << int(c.green()) << ", " << int(c.blue()) << ')';
}

} // namespace drawing

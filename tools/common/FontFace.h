#pragma once

#include "tools/common/CoverageMask.h"
#include "tools/common/FaceStyle.h"
#include "tools/common/Rendering.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace tooltext {

// A text size: pixels per em horizontally and vertically, in 1/64 pixel. The two differ when a text is
// stretched or squeezed to fill a given box.
struct PixelScale {
    int x64 = 0;
    int y64 = 0;

    friend constexpr bool operator==(const PixelScale&, const PixelScale&) = default;
};

// Native hinting snaps the outlines to the pixel grid as the font's instructions say (crisp small monochrome
// letters); without it the outlines are rasterised as they are, which allows any size and position.
enum class Hinting { Native, None };

// The size of a text's outlines in ems, before any rasterising: the first guess for fitting it to a box.
struct EmExtent {
    double width = 0;
    double height = 0;
};

// One font file opened with FreeType. Errors (a missing or unreadable file, a glyph that will not render)
// throw std::runtime_error: the tools that use it stop with the message.
class FontFace {
  public:
    static FontFace open(const std::filesystem::path& file);
    static FontFace open(FaceStyle style, const std::filesystem::path& directory);

    FontFace(FontFace&&) noexcept;
    FontFace& operator=(FontFace&&) noexcept;
    ~FontFace();

    // The ink of the text, laid out on one line with the font's advances and kerning, cropped to its inked
    // box; an empty mask when the text has no ink. subpixelX64 shifts the outlines right before rasterising.
    [[nodiscard]] CoverageMask render(std::u32string_view text, PixelScale scale, Rendering rendering,
                                      Hinting hinting, int subpixelX64 = 0) const;

    [[nodiscard]] EmExtent outlineExtent(std::u32string_view text) const;

  private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> m_handles;
};

} // namespace tooltext

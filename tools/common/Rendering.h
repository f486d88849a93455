#pragma once

#include <cassert>
#include <cstdint>

namespace tooltext {

// How glyphs are rasterised: monochrome (every pixel ink or background) or anti-aliased with the coverage
// quantised to a number of grey levels strictly between background and ink. Anti-aliasing with 14 grey levels
// gives 16 coverage values, 0, 17, 34, .., 255.
class Rendering {
  public:
    static constexpr Rendering monochrome() { return Rendering(0); }
    static constexpr Rendering antiAliased(int greyLevels) {
        assert(greyLevels >= 1 && greyLevels <= 254 && "anti-aliasing needs 1 to 254 grey levels");
        return Rendering(greyLevels);
    }

    [[nodiscard]] constexpr bool isMonochrome() const { return m_greyLevels == 0; }
    [[nodiscard]] constexpr int greyLevels() const { return m_greyLevels; }

    // The nearest of the allowed coverage values; monochrome keeps 0 and 255 only.
    [[nodiscard]] constexpr std::uint8_t quantise(std::uint8_t coverage) const {
        const int steps = m_greyLevels + 1;
        const int step = (coverage * steps + 127) / 255;
        return std::uint8_t((step * 255 + steps / 2) / steps);
    }

    friend constexpr bool operator==(const Rendering&, const Rendering&) = default;

  private:
    constexpr explicit Rendering(int greyLevels) : m_greyLevels(greyLevels) {}
    int m_greyLevels;
};

} // namespace tooltext

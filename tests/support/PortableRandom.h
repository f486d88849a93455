#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <random>

namespace testing_support {

// Seeded numbers that are the same under every standard library and compiler. The standard fixes the raw
// output of std::mt19937 but not what its distributions make of it, so the random tests map the raw words to
// their ranges here and every platform draws the same cases.
class PortableRandom {
  public:
    explicit PortableRandom(std::uint32_t seed) : m_engine(seed) {}

    // A raw 32-bit word of the engine.
    std::uint32_t word() { return std::uint32_t(m_engine()); }

    // A whole number in lo .. hi, both included, each equally likely: words from the uneven top of the
    // engine's range are drawn again rather than folded onto the low numbers.
    int between(int lo, int hi) {
        assert(lo <= hi && "PortableRandom::between with an empty range");
        const std::uint64_t count = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;
        constexpr std::uint64_t kWords = std::uint64_t{1} << 32;
        const std::uint64_t usable = kWords - kWords % count;
        std::uint64_t drawn = word();
        while (drawn >= usable)
            drawn = word();
        return int(std::int64_t(lo) + std::int64_t(drawn % count));
    }

    // An index into `count` things, count > 0.
    std::size_t index(std::size_t count) {
        assert(count > 0 && count <= std::size_t(INT32_MAX) && "PortableRandom::index out of range");
        return std::size_t(between(0, int(count) - 1));
    }

    // True in one case out of `outOf`.
    bool oneIn(int outOf) { return between(1, outOf) == 1; }

  private:
    std::mt19937 m_engine;
};

} // namespace testing_support

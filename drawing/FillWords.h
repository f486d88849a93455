#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace drawing {

// Sets `count` words to `word`. A plain loop is not vectorised at every optimisation level, while copying
// memory is fast at all of them: a short start is set one by one and then copied onto the rest, doubling.
inline void fillWords(std::uint32_t* out, std::size_t count, std::uint32_t word) {
    constexpr std::size_t kStart = 16;
    const std::size_t start = std::min(count, kStart);
    for (std::size_t i = 0; i < start; ++i)
        out[i] = word;
    for (std::size_t done = start; done < count;) {
        const std::size_t copy = std::min(done, count - done);
        std::memcpy(out + done, out, copy * sizeof(std::uint32_t));
        done += copy;
    }
}

} // namespace drawing

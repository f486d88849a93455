#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace drawing {

// Working room for `count` values during one drawing call: in place up to InPlace values, so the figures a
// paint draws allocate nothing, and on the heap beyond that, so no figure is cut short.
template <typename T, std::size_t InPlace>
class ScratchArray {
  public:
    explicit ScratchArray(std::size_t count) {
        if (count > InPlace) {
            m_heap.resize(count);
            m_items = m_heap;
        } else {
            m_items = std::span<T>(m_inPlace.data(), count);
        }
    }
    ScratchArray(const ScratchArray&) = delete;
    ScratchArray& operator=(const ScratchArray&) = delete;

    [[nodiscard]] std::span<T> items() { return m_items; }
    [[nodiscard]] std::span<const T> items() const { return m_items; }
    [[nodiscard]] T& operator[](std::size_t i) { return m_items[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return m_items[i]; }

  private:
    std::array<T, InPlace> m_inPlace{};
    std::vector<T> m_heap;
    std::span<T> m_items;
};

} // namespace drawing

#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace drawing {

// A pixel position: X to the right, Y downwards.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

// A size in whole pixels (or a host's window units).
struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// A rectangle of whole pixels. Edge rule: it covers columns x .. x + width - 1 and rows y .. y + height - 1,
// so a rectangle of width or height 0 covers nothing.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int right() const { return x + width; }   // first column outside
    [[nodiscard]] constexpr int bottom() const { return y + height; } // first row outside
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr long long area() const { return isEmpty() ? 0 : 1LL * width * height; }
    [[nodiscard]] constexpr bool contains(int px, int py) const {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }

    constexpr void intersect(const Rect& other) {
        int left = std::max(x, other.x);
        int top = std::max(y, other.y);
        int r = std::min(right(), other.right());
        int b = std::min(bottom(), other.bottom());
        *this = {left, top, std::max(0, r - left), std::max(0, b - top)};
    }
    [[nodiscard]] constexpr Rect intersected(const Rect& other) const {
        Rect copy = *this;
        copy.intersect(other);
        return copy;
    }

    // The smallest rectangle covering both; an empty rectangle adds nothing.
    constexpr void unite(const Rect& other) {
        if (other.isEmpty())
            return;
        if (isEmpty()) {
            *this = other;
            return;
        }
        int left = std::min(x, other.x);
        int top = std::min(y, other.y);
        int r = std::max(right(), other.right());
        int b = std::max(bottom(), other.bottom());
        *this = {left, top, r - left, b - top};
    }
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        Rect copy = *this;
        copy.unite(other);
        return copy;
    }

    constexpr void translate(int dx, int dy) {
        x += dx;
        y += dy;
    }
    [[nodiscard]] constexpr Rect translated(int dx, int dy) const { return {x + dx, y + dy, width, height}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const TPoint& p) {
    return out << '(' << p.X << ", " << p.Y << ')';
}
inline std::ostream& operator<<(std::ostream& out, const Size& s) {
    return out << s.width << " x " << s.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "Rect{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << '}';
}

} // namespace drawing

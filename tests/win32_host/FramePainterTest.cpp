// Client rectangles painted from the program's frame through GDI onto a bitmap: each panel pixel a sharp
// square of the whole factor, shifted by the scroll position, the form's colour beyond the panel, and nothing
// outside the rectangle asked for.
#include "hosts/win32/FramePainter.h"

#include "src/Program.h"
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

namespace {

constexpr std::uint32_t kUntouched = 0x00123456;

// A top-down 32-bit bitmap selected into a memory device context, filled with kUntouched.
class Canvas {
  public:
    Canvas(int width, int height) : m_width(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<std::uint32_t*>(bits);
        m_old = SelectObject(m_dc, m_bitmap);
        for (int i = 0; i < width * height; ++i)
            m_bits[i] = kUntouched;
    }
    ~Canvas() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] HDC dc() const { return m_dc; }
    [[nodiscard]] std::uint32_t at(int x, int y) const {
        GdiFlush();
        return m_bits[y * m_width + x] & 0xFFFFFF;
    }

  private:
    int m_width;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    std::uint32_t* m_bits = nullptr;
};

struct PaintCase {
    const char* name;
    int factor;
    int scrollX, scrollY;
    RECT area;
};

void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << c.name;
}

const PaintCase cases[] = {
    {"whole panel and beyond, factor 1", 1, 0, 0, {0, 0, 560, 660}},
    {"scrolled, factor 1", 1, 137, 301, {0, 0, 400, 330}},
    {"factor 2, scrolled to an odd place", 2, 37, 101, {0, 0, 320, 300}},
    {"factor 3, an area off the pixel grid", 3, 5, 0, {10, 20, 71, 64}},
    {"factor 2, beyond the panel's corner", 2, 0, 0, {960, 1190, 1030, 1240}},
};

class FramePainter : public ::testing::TestWithParam<PaintCase> {
  protected:
    void SetUp() override { program = jfet::Program::Start(host); }
    void TearDown() override { program.reset(); }

    testing_support::FakeHost host;
    std::unique_ptr<jfet::Program> program;
};

TEST_P(FramePainter, PaintsTheFramesPixelsInTheAreaOnly) {
    const PaintCase& c = GetParam();
    components::HostWindow& window = program->Window();
    window.SetScreen(c.factor, 1.0);
    ASSERT_EQ(window.Scale().factor, c.factor);
    window.LayoutScrolling({1, 1}, {0, 0}); // a tiny client area: the bars reach almost the whole panel
    ASSERT_TRUE(window.SetScrollPosition(c.scrollX, c.scrollY) || (c.scrollX == 0 && c.scrollY == 0));
    // The electrons move on the panel's copy, not the window's: a tick between checks would not matter.
    const components::Bitmap& frame = window.Frame();
    const std::uint32_t beyond = window.BeyondColor().pixel() & 0xFFFFFF;

    const int width = c.area.right + 8, height = c.area.bottom + 8;
    Canvas canvas(width, height);
    win32host::PaintClientRect(canvas.dc(), c.area, window);

    int wrong = 0;
    for (int y = 0; y < height && wrong < 5; ++y) {
        for (int x = 0; x < width && wrong < 5; ++x) {
            const bool inArea = x >= c.area.left && x < c.area.right && y >= c.area.top && y < c.area.bottom;
            const int px = (x + c.scrollX) / c.factor, py = (y + c.scrollY) / c.factor;
            std::uint32_t expected = kUntouched;
            if (inArea)
                expected = frame.rect().contains(px, py) ? frame.pixel(px, py).pixel() & 0xFFFFFF : beyond;
            if (canvas.at(x, y) != expected) {
                ++wrong;
                ADD_FAILURE() << c.name << ": client (" << x << ", " << y << ") is " << std::hex
                              << canvas.at(x, y) << ", not " << expected;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePainter, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<PaintCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

} // namespace

#include "FramePainter.h"

#include <algorithm>

namespace win32host {

namespace {

RECT ToRECT(const components::Rect& r) {
    return {r.x, r.y, r.right(), r.bottom()};
}

components::Rect ToRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The parts of `area` outside `inside`: above, below, left and right of it.
void FillBeyond(HDC dc, const components::Rect& area, const components::Rect& inside, HBRUSH brush) {
    const components::Rect core = area.intersected(inside);
    if (core.isEmpty()) {
        const RECT whole = ToRECT(area);
        FillRect(dc, &whole, brush);
        return;
    }
    const RECT strips[] = {
        {area.x, area.y, area.right(), core.y},
        {area.x, core.bottom(), area.right(), area.bottom()},
        {area.x, core.y, core.x, core.bottom()},
        {core.right(), core.y, area.right(), core.bottom()},
    };
    for (const RECT& strip : strips)
        if (strip.right > strip.left && strip.bottom > strip.top)
            FillRect(dc, &strip, brush);
}

// `rows` of the frame's rows, as a top-down 32-bit device-independent bitmap: the frame's words are
// 0xFFRRGGBB, the byte order of such a bitmap. Starting the bitmap at the first row wanted keeps the source
// rectangle at row 0, where top-down and bottom-up readings of it agree.
BITMAPINFO RowsOf(const components::Bitmap& frame, int rows) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = frame.width();
    info.bmiHeader.biHeight = -std::max(1, rows);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void BlitFrame(HDC dc, const components::HostWindow& window, const components::Rect& source) {
    const components::Bitmap& frame = window.Frame();
    const components::Rect target = window.ClientRectCovering(source);
    const BITMAPINFO info = RowsOf(frame, source.height);
    if (target.width == source.width && target.height == source.height) {
        // One device pixel per panel pixel: a plain copy, the system's quickest transfer.
        SetDIBitsToDevice(dc, target.x, target.y, DWORD(source.width), DWORD(source.height), source.x, 0, 0,
                          UINT(source.height), frame.scanline(source.y), &info, DIB_RGB_COLORS);
        return;
    }
    // Nearest neighbour: every panel pixel becomes a square of whole device pixels, never a blur.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, target.x, target.y, target.width, target.height, source.x, 0, source.width,
                  source.height, frame.scanline(source.y), &info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace

void PaintClientRect(HDC dc, const RECT& area, const components::HostWindow& window) {
    const components::Rect client = ToRect(area);
    // The panel's rectangle rounds outwards to whole panel pixels: nothing beyond the area may change. A clip
    // region of the device context's own (not SaveDC and RestoreDC, which make some systems select the font
    // again, at a cost, every time) keeps it in.
    HRGN clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
    const components::TColor beyond = window.BeyondColor();
    HBRUSH brush = CreateSolidBrush(RGB(beyond.red(), beyond.green(), beyond.blue()));
    FillBeyond(dc, client, window.ClientRectInsidePanel(), brush);
    DeleteObject(brush);

    const components::Bitmap& frame = window.Frame();
    const components::Rect source = window.PanelRectCovering(client);
    if (!source.isEmpty() && frame.data() != nullptr)
        BlitFrame(dc, window, source);
    SelectClipRgn(dc, nullptr);
}

} // namespace win32host

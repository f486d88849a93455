#include "FramePainter.h"

#include <algorithm>

namespace win32host {

namespace {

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

} // namespace

void PutFrameRect(HDC dc, const components::Bitmap& frame, const components::FramePut& put) {
    const components::Rect& source = put.source;
    const components::Rect& target = put.target;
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

void PaintShowing(HDC dc, const RECT& area, const components::Showing& showing,
                  const components::Bitmap& frame) {
    // A target reaches up to a panel pixel beyond the area: nothing beyond it may change. A clip region of
    // the device context's own (not SaveDC and RestoreDC, which make some systems select the font again, at
    // a cost, every time) keeps it in.
    HRGN clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
    SelectClipRgn(dc, clip);
    DeleteObject(clip);
    if (!showing.fills.empty()) {
        const components::TColor color = showing.fillColor;
        HBRUSH brush = CreateSolidBrush(RGB(color.red(), color.green(), color.blue()));
        for (const components::Rect& fill : showing.fills) {
            const RECT rect{fill.x, fill.y, fill.right(), fill.bottom()};
            FillRect(dc, &rect, brush);
        }
        DeleteObject(brush);
    }
    if (frame.data() != nullptr)
        for (const components::FramePut& put : showing.puts)
            PutFrameRect(dc, frame, put);
    SelectClipRgn(dc, nullptr);
}

void PaintClientRect(HDC dc, const RECT& area, components::HostWindow& window) {
    const components::Rect client{area.left, area.top, area.right - area.left, area.bottom - area.top};
    PaintShowing(dc, area, window.ShowingFor(client), window.Frame());
}

} // namespace win32host

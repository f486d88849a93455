#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <span>

class QWindow;
struct xcb_connection_t;

namespace qthost {

// Puts rectangles of a window's backing store on its X11 window straight away, as plain image requests on
// Qt's own connection, without waiting for the X server. A tick's few small areas sent so cost the program
// and the X server less than a flush of the backing store, which waits for the server to take each
// shared-memory put: at the fastest pace about a tenth less CPU, in every round of the side-by-side
// measure, and what keeps them below half the 29-rectangle widget's. Only where the window is an X11 window
// whose visual holds the image's pixels as they are (24 bits of 0xRRGGBB in 32-bit words, in the machine's
// byte order); elsewhere, and for rectangles too large for one request, put() declines and the backing store
// is flushed as usual.
class X11Put {
  public:
    X11Put();
    ~X11Put();
    X11Put(const X11Put&) = delete;
    X11Put& operator=(const X11Put&) = delete;

    // Sends the image's pixels in these rectangles (device pixels, within the image) to the window at the
    // same places. False, having sent nothing, where it cannot.
    bool put(const QImage& image, std::span<const QRect> rects, QWindow& window);

  private:
    bool readyFor(QWindow& window, const QImage& image);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_context = 0; // the graphics context the puts use, made for m_window
    bool m_fits = false;         // whether m_window's visual holds the image's pixels as they are
};

} // namespace qthost

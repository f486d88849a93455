#include "X11Put.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QWindow>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <array>

namespace qthost {

namespace {

// One request stays well below the smallest request size a server must take (256 KiB): a tick's areas are
// a few hundred bytes each.
constexpr std::size_t kLargestPutBytes = 64 * 1024;
// A request carries this many rows at most, each as a piece of its own: well below the pieces one write
// may take (IOV_MAX, 1024).
constexpr int kRowsPerRequest = 64;

// One image request for a band of the image's rows, the rows sent straight from the image: no copy into a
// buffer of the program's own, which would stay resident for the few bytes a tick sends.
void putBand(xcb_connection_t* connection, xcb_window_t window, xcb_gcontext_t context, const QImage& image,
             const QRect& band) {
    xcb_put_image_request_t request{};
    request.format = XCB_IMAGE_FORMAT_Z_PIXMAP;
    request.drawable = window;
    request.gc = context;
    request.width = std::uint16_t(band.width());
    request.height = std::uint16_t(band.height());
    request.dst_x = std::int16_t(band.x());
    request.dst_y = std::int16_t(band.y());
    request.depth = 24;
    // The two pieces before the request are xcb's own.
    std::array<iovec, 2 + 1 + kRowsPerRequest> pieces{};
    pieces[2] = {&request, sizeof(request)};
    const std::size_t rowBytes = std::size_t(band.width()) * 4;
    for (int row = 0; row < band.height(); ++row) {
        const uchar* pixels = image.constScanLine(band.y() + row) + band.x() * 4;
        pieces[std::size_t(3 + row)] = {const_cast<uchar*>(pixels), rowBytes};
    }
    const xcb_protocol_request_t protocol{std::size_t(1 + band.height()), nullptr, XCB_PUT_IMAGE, 1};
    xcb_send_request(connection, 0, pieces.data() + 2, &protocol);
}

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether a window of this visual shows 32-bit words 0x00RRGGBB, sent in the machine's byte order, as they
// are.
bool holdsRgb32(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    bool fits = false;
    if (attributes != nullptr && geometry != nullptr && geometry->depth == 24) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
        fits =
            setup->image_byte_order == (littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST);
        bool bits32 = false;
        for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
            if (format.data->depth == 24)
                bits32 = format.data->bits_per_pixel == 32;
        bool rgb = false;
        for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
            for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
                 xcb_depth_next(&depth))
                for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                     xcb_visualtype_next(&visual))
                    if (visual.data->visual_id == attributes->visual)
                        rgb = visual.data->red_mask == 0xFF0000 && visual.data->green_mask == 0xFF00 &&
                              visual.data->blue_mask == 0xFF;
        fits = fits && bits32 && rgb;
    }
    std::free(attributes);
    std::free(geometry);
    return fits;
}

} // namespace

X11Put::X11Put() = default;

X11Put::~X11Put() {
    if (m_connection != nullptr && m_context != 0 && qtConnection() == m_connection)
        xcb_free_gc(m_connection, m_context);
}

bool X11Put::readyFor(QWindow& window, const QImage& image) {
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr)
        return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (connection != m_connection || id != m_window) {
        if (m_connection == connection && m_context != 0)
            xcb_free_gc(m_connection, m_context);
        m_connection = connection;
        m_window = id;
        m_context = xcb_generate_id(connection);
        xcb_create_gc(connection, m_context, id, 0, nullptr);
        m_fits = holdsRgb32(connection, id);
    }
    return m_fits;
}

bool X11Put::put(const QImage& image, std::span<const QRect> rects, QWindow& window) {
    for (const QRect& rect : rects)
        if (!image.rect().contains(rect) || std::size_t(rect.width()) * rect.height() * 4 > kLargestPutBytes)
            return false;
    if (!readyFor(window, image))
        return false;
    for (const QRect& rect : rects)
        for (int top = rect.top(); top <= rect.bottom(); top += kRowsPerRequest)
            putBand(m_connection, m_window, m_context, image,
                    QRect(rect.x(), top, rect.width(), std::min(kRowsPerRequest, rect.bottom() + 1 - top)));
    xcb_flush(m_connection);
    return true;
}

} // namespace qthost

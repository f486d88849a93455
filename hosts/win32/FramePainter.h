#pragma once

#include <windows.h>

#include "components/HostWindow.h"

namespace win32host {

// Puts what the layer lists on screen: the frame's rectangles, each panel pixel a sharp square of the whole
// factor, and the fills beyond the panel, all clipped to `area` (client device pixels).
void PaintShowing(HDC dc, const RECT& area, const components::Showing& showing,
                  const components::Bitmap& frame);

// Puts one rectangle of the frame on screen, nothing clipped: for a put whose whole target may change.
void PutFrameRect(HDC dc, const components::Bitmap& frame, const components::FramePut& put);

// Paints one rectangle of the client area, as the layer says it shows.
void PaintClientRect(HDC dc, const RECT& area, components::HostWindow& window);

} // namespace win32host

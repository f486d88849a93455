#pragma once

#include <windows.h>

#include "components/HostWindow.h"

namespace win32host {

// Paints one rectangle of the client area: the panel's pixels straight from the layer's frame, each panel
// pixel a sharp square of the whole factor, and the form's colour wherever the panel does not reach.
void PaintClientRect(HDC dc, const RECT& area, const components::HostWindow& window);

} // namespace win32host

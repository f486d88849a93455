#pragma once

#include "DrawingTypes.h"
#include "drawing/Bitmap.h"
#include "drawing/ClipRegion.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

namespace components {

// The ring around the control with the keyboard focus, drawn by the layer so that it is the same on every
// host. It shows only once the keyboard has been used, and hides again with the next press of a mouse
// button, so a mouse-only session sees the designed pixels and nothing else.
//
// A band kFocusRingWidth pixels wide, kFocusRingGap pixels outside the control, in kFocusRingColor: a dark
// blue that keeps well above 3:1 contrast against the panel's white, the circuit picture's light greys and
// the up-down's own face and border around it (measured by the components' tests).
inline constexpr int kFocusRingWidth = 2;
inline constexpr int kFocusRingGap = 1;
inline constexpr TColor kFocusRingColor = TColor::fromRgb(0, 60, 150);

// The rectangle the ring covers around a control's rectangle (panel coordinates), band and gap included.
[[nodiscard]] Rect FocusRingBounds(const Rect& control);
// Paints the ring around `control` into `frame`, within `clip`; returns the pixel writes.
std::uint64_t PaintFocusRing(const Rect& control, Bitmap& frame, const ClipRegion& clip);

} // namespace components

#pragma once

// The controls speak the drawing layer's value types, its canvas and its bitmaps as their own, so a control's
// user writes components::Rect or components::TCanvas without caring which layer defines them.
namespace drawing {}

namespace components {
using namespace drawing;
} // namespace components

#pragma once

#include "tools/common/CoverageMask.h"
#include "tools/common/FontFace.h"
#include "tools/common/PixelBox.h"
#include "tools/common/Rendering.h"

#include <string_view>

namespace characteristics {

// Renders an anti-aliased text so that its ink fills the box exactly, choosing among the sizes, sub-pixel
// shifts and hintings that do so the one whose pixels are most nearly full ink or none. A digit ten rows
// high and six wide has stems a pixel wide: placed on whole columns they read black, straddling two columns
// they turn into two grey ones. Throws std::runtime_error when nothing fills the box.
[[nodiscard]] tooltext::CoverageMask fitSharpest(const tooltext::FontFace& face, std::u32string_view text,
                                                 const tooltext::PixelBox& box,
                                                 tooltext::Rendering rendering);

} // namespace characteristics

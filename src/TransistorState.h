#pragma once

#include <cstdint>

namespace jfet {

// The transistor's state, program-wide, written only by the two click handlers. The flags are integers
// because the geometry and motion formulas multiply by them.
extern std::int32_t Ugs;     // gate-source voltage U_GS in volts, 0 to 4, shown without a sign
extern std::int32_t Uds;     // drain-source voltage U_DS in volts, 0 to 8
extern std::int32_t Pinched; // 1 exactly when Ugs + Uds > 4: the depletion layers overlap at the drain end
extern std::int32_t ChannelOpen; // 1 exactly when Ugs < 4; at 4 V the layers close the channel along the gate

} // namespace jfet

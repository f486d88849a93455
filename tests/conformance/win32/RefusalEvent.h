#pragma once

namespace conformance {

// The event that tells the refusing test build of the Windows program to refuse every wake-up from then on.
inline constexpr const wchar_t* kRefusalEvent = L"Local\\jfet-conformance-refuse-wakeups";

} // namespace conformance

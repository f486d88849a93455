#pragma once

#include "hosts/headless/HeadlessHost.h"

namespace testing_support {

// The tests' host: no window, a fake clock, and a record of what was presented and reported.
using FakeHost = headless::HeadlessHost;

} // namespace testing_support

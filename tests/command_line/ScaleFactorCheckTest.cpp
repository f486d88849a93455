// The check of QT_SCALE_FACTOR before the application is made: which values Qt can use.
#include "hosts/qt/ScaleFactorCheck.h"

#include <gtest/gtest.h>

namespace {

struct ScaleFactorCase {
    const char* value; // null: unset
    bool usable;
};

// Empty counts as unset, but a lone space is refused. Spaces around a number and a leading plus
// are allowed, while 1e400 is refused as it overflows a double.
const ScaleFactorCase kScaleFactorCases[] = {
    {nullptr, true}, {"", true},     {"1", true},    {"2", true},    {"1.5", true},  {"0.5", true},
    {" 2 ", true},   {"+2", true},   {"1e1", true},  {"0", false},   {"0.0", false}, {"-1", false},
    {"-0.5", false}, {"two", false}, {"2x", false},  {"inf", false}, {"nan", false}, {"1e400", false},
    {" ", false},    {"1,5", false}, {"+-1", false}, {"0x2", false},
};

TEST(ScaleFactorCheck, RefusesWhatIsNoNumberAboveZero) {
    for (const ScaleFactorCase& c : kScaleFactorCases) {
        const std::string fault = qthost::scaleFactorFault(c.value);
        const char* shown = c.value ? c.value : "(unset)";
        if (c.usable) {
            EXPECT_EQ(fault, "") << shown;
        } else {
            // Appending c.value needs it to be non-null. That holds because the only null row is
            // marked usable and takes the other branch.
            EXPECT_EQ(fault, std::string("QT_SCALE_FACTOR must be a number above 0, not \"") + c.value + "\"")
                << shown;
        }
    }
}

} // namespace

#include "FormulasTestData.h"
#include "src/Formulas.h"

#include <gtest/gtest.h>

namespace {

// Milliseconds between ticks, [Ugs][Uds], for the operating point's row in the characteristic table.
constexpr int expectedInterval[5][9] = {
    {99, 75, 52, 28, 20, 20, 20, 20, 20}, {99, 79, 60, 47, 45, 45, 45, 45, 45},
    {99, 85, 74, 72, 72, 72, 72, 72, 72}, {99, 92, 92, 92, 92, 92, 92, 92, 92},
    {99, 99, 99, 99, 99, 99, 99, 99, 99},
};

TEST(TimerInterval, FollowsTheDrainCurrentAtEveryOperatingPoint) {
    for (int ugs = 0; ugs <= 4; ++ugs)
        for (int uds = 0; uds <= 8; ++uds)
            EXPECT_EQ(jfet::TimerInterval(formulas_test::characteristicY[ugs][uds]),
                      expectedInterval[ugs][uds])
                << "Ugs " << ugs << " V, Uds " << uds << " V, y " << formulas_test::characteristicY[ugs][uds];
}

// The quotients nearest to a half: 59.478 rounds down, 53.565 up; 32 exactly.
TEST(TimerInterval, QuotientsNearestToAHalfRoundToTheNearerSide) {
    EXPECT_EQ(jfet::TimerInterval(208), 59 + 20);
    EXPECT_EQ(jfet::TimerInterval(191), 54 + 20);
    EXPECT_EQ(jfet::TimerInterval(129), 32 + 20);
}

} // namespace

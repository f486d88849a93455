/*
 * Checks the timer interval computed from a needle row against the design table for all 45 voltage
 * settings, then at chosen quotients.
 */
#include "FormulasTestData.h"
#include "src/Formulas.h"

#include <gtest/gtest.h>

namespace {

TEST(TimerInterval, FollowsTheDrainCurrentAtEveryOperatingPoint) {
    for (int ugs = 0; ugs <= 4; ++ugs)
        for (int uds = 0; uds <= 8; ++uds)
            EXPECT_EQ(jfet::TimerInterval(formulas_test::kOperatingRow[ugs][uds]),
                      formulas_test::kInterval[ugs][uds])
                << "Ugs " << ugs << " V, Uds " << uds << " V, y " << formulas_test::kOperatingRow[ugs][uds];
}

// The quotients nearest to a half: 59.478 rounds down, 53.565 up; 32 exactly.
TEST(TimerInterval, QuotientsNearestToAHalfRoundToTheNearerSide) {
    // The quotient is (y - 37) * 80 / 230: row 208 gives 13680 / 230 = 59.478, so 59.
    EXPECT_EQ(jfet::TimerInterval(208), 59 + 20);
    EXPECT_EQ(jfet::TimerInterval(191), 54 + 20);
    EXPECT_EQ(jfet::TimerInterval(129), 32 + 20);
}

} // namespace

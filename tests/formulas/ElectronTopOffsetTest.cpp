/*
 * Checks the electron's vertical offset from its home row, both as the unrounded extended value
 * and as the integer made from it. Each test turns a gate and drain voltage pair into a BiasState
 * and passes its fields with a home row h and a horizontal position L to jfet::ElectronTopOffset
 * or ElectronTopOffsetValue. Fixed cases pin known numbers and the rounding of halves, and the
 * step-by-step evaluation from ElectronSteps.h serves as a second reading in extended and in
 * double arithmetic. The remaining tests sweep the states and electrons of the shared test data
 * for bounds and end points.
 */
#include "ElectronSteps.h"
#include "FormulasTestData.h"
#include "src/ExtendedFloat.h"
#include "src/Formulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

namespace {

using formulas_test::BiasState;
using formulas_test::stateFor;
using jfet::ExtendedFloat;

// The library gives an offset relative to the home row, negative when the electron lies above it,
// so h is added to get the row itself.
int topOf(const BiasState& s, int h, int L) {
    return jfet::ElectronTopOffset(s.G, s.D, s.P, s.O, h, L) + h;
}
ExtendedFloat valueOf(const BiasState& s, int h, int L) {
    return jfet::ElectronTopOffsetValue(s.G, s.D, s.P, s.O, h, L);
}

struct WorkedCase {
    int ugs;
    int uds;
    const char* electron;
    int h;
    int L;
    // The offset before rounding and without h. The top below is h plus the rounded offset: 81
    // with -3.952 gives 81 - 4 = 77.
    double value; // to three decimals
    int top;
};

constexpr WorkedCase workedCases[] = {
    {1, 2, "Shape7", 81, 187, -3.952, 77},    {1, 2, "Shape7", 81, 189, -3.749, 77},
    {1, 2, "Shape16", 106, 371, -4.640, 101}, {1, 2, "Shape35", 74, 396, 23.573, 98},
    {1, 2, "Shape23", 101, 415, -1.008, 100}, {1, 2, "Shape23", 101, 184, 0.224, 101},
    {0, 6, "Shape7", 81, 187, -5.596, 75},    {0, 6, "Shape7", 81, 188, -5.466, 76},
    {0, 6, "Shape16", 106, 376, -6.000, 100}, {0, 6, "Shape35", 74, 396, 29.562, 104},
};

TEST(ElectronTopOffset, MatchesWorkedValues) {
    for (const WorkedCase& c : workedCases) {
        BiasState s = stateFor(c.ugs, c.uds);
        std::ostringstream where;
        where << c.ugs << " V, " << c.uds << " V, " << c.electron << " (h " << c.h << ") at L " << c.L;
        // Half a unit of the third decimal, the most that the table's own rounding can account
        // for.
        EXPECT_NEAR(valueOf(s, c.h, c.L).toDouble(), c.value, 0.0005) << where.str();
        EXPECT_EQ(topOf(s, c.h, c.L), c.top) << where.str();
    }
}

// 4 x (81 - 100) / 20 = -3.8, times -1, 100 - 3.8 = 96.2, minus 81 = 15.2, times -39 = -592.8, / 150 =
// -3.952.
TEST(ElectronTopOffset, StepsOfTheWorkedExampleRoundToNearestSixtyFourBitValues) {
    auto steps = formulas_test::electronSteps<ExtendedFloat>(stateFor(1, 2), 81, 187);
    const double expected[] = {-3.8, 3.8, 96.2, 15.2, -592.8, -3.952};
    for (std::size_t step = 0; step < steps.size(); ++step)
        EXPECT_NEAR(steps[step].toDouble(), expected[step], 1e-12)
            << "operation " << step + 1 << " of the path formula";
    // Compared exactly, unlike the steps above: the library must round after the same operations
    // in the same order, or the last bits may part.
    EXPECT_EQ(valueOf(stateFor(1, 2), 81, 187), steps.back());
}

TEST(ElectronTopOffset, ExactHalvesRoundToEven) {
    const BiasState s = stateFor(0, 6);
    // With P at 1 the inexact first quotient is multiplied by zero, so the half survives exactly:
    // 13 x 73 = 949, / 146 = 6.5.
    EXPECT_EQ(valueOf(s, 87, 303), ExtendedFloat::fromInt(13) / ExtendedFloat::fromInt(2));
    EXPECT_EQ(topOf(s, 87, 303), 93) << "Shape21: 6.5 rounds to 6";
    EXPECT_EQ(valueOf(s, 113, 303), ExtendedFloat::fromInt(-13) / ExtendedFloat::fromInt(2));
    EXPECT_EQ(topOf(s, 113, 303), 107) << "home row 113: -6.5 rounds to -6";
}

// 92/28 is inexact; the rounded quotient carried through the steps lands one unit in the last place below
// the exact 11.5: 0xb7ffffffffffffff x 2^-60.
TEST(ElectronTopOffset, InexactQuotientPullsAHalfDownAtZeroAndFourVolts) {
    const BiasState s = stateFor(0, 4);
    ExtendedFloat value = valueOf(s, 77, 293);
    EXPECT_EQ(value, ExtendedFloat::fromParts(false, 0xb7ffffffffffffff, -60));
    EXPECT_LT(value, ExtendedFloat::fromInt(23) / ExtendedFloat::fromInt(2));
    // An exact 11.5 would round to the even 12 and give row 89; the value just below it rounds to
    // 11, hence 77 + 11 = 88.
    EXPECT_EQ(topOf(s, 77, 293), 88) << "Shape11 and Shape31 at Left 293";
}

// An evaluation method of 2 would carry double expressions in long double, and nearbyint follows
// the current rounding mode, so either could change the counts expected below.
bool doublesAreIeee53Bit() {
    return std::numeric_limits<double>::digits == 53 && (FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1) &&
           std::fegetround() == FE_TONEAREST;
}

// The same steps in 53-bit doubles part from the extended ones at 0 V / 4 V only, for ten combinations of
// home row and Left; Shape11 and Shape31 share home row 77, so eleven electron positions differ.
TEST(ElectronTopOffset, DoublesDifferAtTenCombinationsOfHomeRowAndLeft) {
    if (!doublesAreIeee53Bit())
        GTEST_SKIP() << "double arithmetic here is not plain 53-bit IEEE rounding to nearest";
    for (const BiasState& s : formulas_test::allStates()) {
        std::set<std::pair<int, int>> differingRowsAndLefts;
        int differingElectronPositions = 0;
        std::ostringstream listing;
        for (const formulas_test::ElectronStart& electron : formulas_test::kElectrons) {
            for (int L = formulas_test::firstLeft; L <= formulas_test::lastLeft; ++L) {
                // Only the rounded offsets are compared; adding the same home row to both would
                // not change the outcome.
                int extended = jfet::ElectronTopOffset(s.G, s.D, s.P, s.O, electron.top, L);
                auto withDoubles = formulas_test::roundHalfEven(
                    formulas_test::electronSteps<double>(s, electron.top, L).back());
                if (extended == withDoubles)
                    continue;
                ++differingElectronPositions;
                // Electrons that share a home row repeat the same pair, so the set keeps it once
                // and lists it once, while the position counter above counts every electron.
                if (differingRowsAndLefts.insert({electron.top, L}).second)
                    listing << " (h " << electron.top << ", L " << L << ": " << extended << " vs "
                            << withDoubles << ")";
            }
        }
        bool zeroAndFourVolts = s.G == 0 && s.D == 4;
        EXPECT_EQ(differingRowsAndLefts.size(), zeroAndFourVolts ? 10u : 0u)
            << "Ugs " << s.G << ", Uds " << s.D << ":" << listing.str();
        EXPECT_EQ(differingElectronPositions, zeroAndFourVolts ? 11 : 0)
            << "Ugs " << s.G << ", Uds " << s.D << ":" << listing.str();
        if (zeroAndFourVolts) {
            EXPECT_EQ(differingRowsAndLefts.count({77, 293}), 1u) << listing.str();
        }
    }
}

TEST(ElectronTopOffset, ShownElectronsStayInsideTheChannelWhileTheTimerRuns) {
    int topmost = std::numeric_limits<int>::max();
    int bottommost = std::numeric_limits<int>::min();
    for (const BiasState& s : formulas_test::allStates()) {
        if (!formulas_test::timerRuns(s))
            continue;
        for (const formulas_test::ElectronStart& electron : formulas_test::kElectrons) {
            if (!formulas_test::isShown(s, electron.top))
                continue;
            for (int L = formulas_test::firstLeft; L <= formulas_test::lastLeft; ++L) {
                int top = topOf(s, electron.top, L);
                topmost = std::min(topmost, top);
                bottommost = std::max(bottommost, top);
                // An assertion rather than an expectation, so the first row out of bounds ends the
                // test instead of reporting every later position too.
                ASSERT_TRUE(top >= 65 && top <= 138) << "Ugs " << s.G << ", Uds " << s.D << ", "
                                                     << electron.name << " at L " << L << ": Top " << top;
            }
        }
    }
    // The bounds are reached, so they are the true extremes of the paths.
    EXPECT_EQ(topmost, 65);
    EXPECT_EQ(bottommost, 138);
}

TEST(ElectronTopOffset, EveryElectronIsAtItsHomeRowAtTheSourceEnd) {
    for (const BiasState& s : formulas_test::allStates()) {
        // Here the factor L - 230 + 4 x G is zero, which makes the offset exactly zero whatever
        // the earlier steps gave; for G = 1 that is L 226.
        int sourceEnd = 230 - 4 * s.G;
        for (const formulas_test::ElectronStart& electron : formulas_test::kElectrons) {
            EXPECT_TRUE(valueOf(s, electron.top, sourceEnd).isZero())
                << "Ugs " << s.G << ", Uds " << s.D << ", " << electron.name;
            EXPECT_EQ(topOf(s, electron.top, sourceEnd), electron.top)
                << "Ugs " << s.G << ", Uds " << s.D << ", " << electron.name;
        }
    }
}

TEST(ElectronTopOffset, PinchedElectronsMeetOnRow100AtTheDrainEnd) {
    int pinchedStates = 0;
    for (const BiasState& s : formulas_test::allStates()) {
        if (s.P != 1)
            continue;
        ++pinchedStates;
        // At this L the factor L - 230 + 4 x G equals the divisor 8 x G + 140 + O x D, so the
        // offset is the whole 100 - h. For 2 V and 5 V, L is 383 and both are 161; home row 128
        // gets -28 and lands on 100.
        int drainEnd = 370 + 4 * s.G + s.O * s.D;
        for (const formulas_test::ElectronStart& electron : formulas_test::kElectrons)
            EXPECT_EQ(topOf(s, electron.top, drainEnd), 100)
                << "Ugs " << s.G << ", Uds " << s.D << ", " << electron.name << " at L " << drainEnd;
    }
    EXPECT_EQ(pinchedStates, 30); // every setting with Ugs + Uds above 4
    EXPECT_EQ(topOf(stateFor(0, 6), 74, 376), 100);
    EXPECT_EQ(topOf(stateFor(2, 5), 128, 383), 100);
}

} // namespace

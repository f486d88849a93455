#include "src/Formulas.h"

#include <gtest/gtest.h>

namespace {

struct NeedleCase {
    int y;
    jfet::NeedleEnd expected;
};

// Every row an operating point takes, with the tip in the meter box's coordinates.
constexpr NeedleCase needleCases[] = {
    {265, {0, 23}},  {263, {0, 23}},  {245, {4, 21}},  {225, {7, 20}},  {208, {10, 19}},
    {195, {12, 18}}, {191, {13, 18}}, {186, {14, 17}}, {153, {20, 15}}, {129, {24, 16}},
    {114, {26, 17}}, {110, {27, 18}}, {61, {36, 21}},  {37, {40, 23}},
};

TEST(NeedleEndPoint, FollowsTheRoofShapedPathForEveryOperatingRow) {
    for (const NeedleCase& c : needleCases)
        EXPECT_EQ(jfet::NeedleEndPoint(c.y), c.expected) << "y " << c.y;
}

// The tip's row is symmetric about y = 150 and its column runs 0 to 40 across the current scale.
TEST(NeedleEndPoint, RowIsSymmetricAboutTheUprightNeedle) {
    for (int distance = 0; distance <= 115; ++distance)
        EXPECT_EQ(jfet::NeedleEndPoint(150 - distance).y, jfet::NeedleEndPoint(150 + distance).y)
            << "distance " << distance;
    EXPECT_EQ(jfet::NeedleEndPoint(150), (jfet::NeedleEnd{20, 15}));
}

} // namespace

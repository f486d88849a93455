// The packed form of the built-in pictures, unpacked: each kind of run, rows that end where their runs add up
// to the width, and palettes from one colour to 256. (BuiltInPictures holds the real pictures to their
// files.)
#include "resources/PackedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ExpectedRun {
    int length;
    int colour;
};

struct PackedCase {
    const char* name;
    int paletteSize;
    int width;
    std::vector<std::uint8_t> bytes;
    std::vector<std::vector<ExpectedRun>> rows; // the runs each row must have, from the top
};

std::string describe(const std::vector<ExpectedRun>& runs) {
    std::ostringstream out;
    for (const ExpectedRun& run : runs)
        out << run.length << "x" << run.colour << " ";
    return out.str();
}

const PackedCase kCases[] = {
    // Two colours: 128 lengths a colour, so a run below 128 is one byte.
    {"ShortRunsAreOneByte", 2, 10, {128 + 3, 7}, {{{3, 1}, {7, 0}}}},
    {"TheLongestOneByteRun", 2, 127, {127}, {{{127, 0}}}},
    {"ARunOfTheColoursSpanTakesALengthByte", 2, 128, {128, 128, 1}, {{{128, 1}}}},
    // Five colours: 51 lengths a colour; 500 is 116 + 3 * 128.
    {"ALongRunTakesTwoGroups", 5, 500, {4 * 51, 128 + 116, 3}, {{{500, 4}}}},
    {"ALengthOfExactlyOneGroup", 5, 127, {2 * 51, 127}, {{{127, 2}}}},
    {"RowsEndWhereTheirRunsAddUpToTheWidth",
     5,
     6,
     {51 + 6, 2 * 51 + 2, 4, 3 * 51 + 4, 2 * 51 + 2},
     {{{6, 1}}, {{2, 2}, {4, 0}}, {{4, 3}, {2, 2}}}},
    {"OneColourTakesEveryLengthBelow256InOneByte", 1, 255, {255}, {{{255, 0}}}},
    {"256ColoursMakeEveryRunTakeItsLength", 256, 9, {255, 4, 17, 5}, {{{4, 255}, {5, 17}}}},
};

class PackedPictureTest : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedPictureTest, UnpacksToItsRuns) {
    const PackedCase& c = GetParam();
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < c.paletteSize; ++i)
        palette.push_back(0xff000000u + std::uint32_t(i));
    std::size_t runCount = 0;
    for (const std::vector<ExpectedRun>& row : c.rows)
        runCount += row.size();
    const int height = int(c.rows.size());
    std::vector<std::uint32_t> rowStarts(c.rows.size() + 1);
    std::vector<std::uint16_t> lengths(runCount);
    std::vector<std::uint8_t> colours(runCount);

    const resources::PackedPicture packed{c.width, height, palette, c.bytes};
    const drawing::RunLengthBitmap picture = packed.unpack(rowStarts, lengths, colours);

    ASSERT_EQ(picture.width(), c.width);
    ASSERT_EQ(picture.height(), height);
    for (int y = 0; y < height; ++y) {
        std::vector<ExpectedRun> runs;
        int covered = 0;
        picture.forEachRun(y, 0, c.width, [&](int x0, int x1, std::uint32_t pixel) {
            EXPECT_EQ(x0, covered) << "row " << y;
            covered = x1;
            runs.push_back({x1 - x0, int(pixel - 0xff000000u)});
        });
        EXPECT_EQ(covered, c.width) << "row " << y;
        EXPECT_EQ(describe(runs), describe(c.rows[std::size_t(y)])) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(PackedPicture, PackedPictureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PackedCase>& info) { return info.param.name; });

} // namespace

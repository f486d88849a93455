// The picture against its recipe: the fills, batteries, arrows and meter painted in their order on white
// give every pixel outside the letters' boxes exactly.
#include "CircuitPictureFixture.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace circuit_test {
namespace {

// One coat of a single colour. A step may give its area as boxes, as single pixels or as both; the
// name ends up in the test's name and in failure messages.
struct PaintStep {
    std::string name;
    TColor colour;
    std::vector<Box> boxes;
    std::vector<Pixel> pixels;
};

// Flattens bands of rows into single pixels. Meter scale row 204 with the runs 426-428, 431 and
// 459-460 yields six pixels.
std::vector<Pixel> pixelsOf(const std::vector<RowRuns>& bands) {
    std::vector<Pixel> pixels;
    for (const RowRuns& band : bands)
        for (int y = band.firstRow; y <= band.lastRow; ++y)
            for (int x : columnsOf(band.runs))
                pixels.push_back({x, y});
    return pixels;
}

// The list is taken by value, so the shift works on a copy and the caller's pixels stay as they
// were. With (199, 155) the arrow pixel (105, 99) becomes (304, 254).
std::vector<Pixel> moved(std::vector<Pixel> pixels, int columns, int rows) {
    for (Pixel& p : pixels)
        p = {p.x + columns, p.y + rows};
    return pixels;
}

// In painting order: a later step paints over an earlier one.
const std::vector<PaintStep>& paintSteps() {
    // The position in this list is the step's number in the recipe and the parameter of its test.
    // Frames come from painting over: the outline fills columns 181-422 and the interior then
    // 184-419, which leaves three black columns on each side. Moving an interior before its
    // outline would hide it completely.
    static const std::vector<PaintStep> steps = {
        {"ChannelOutline", kBlack, {{181, 422, 40, 167}}, {}},
        {"ChannelInterior", kYellow, {{184, 419, 43, 164}}, {}},
        {"UpperDepletionLayer", kSilver, {{229, 372, 43, 70}, {230, 371, 71, 71}, {231, 370, 72, 72}}, {}},
        {"LowerDepletionLayer",
         kSilver,
         {{229, 372, 137, 164}, {230, 371, 136, 136}, {231, 370, 135, 135}},
         {}},
        {"UpperGateOutline", kBlack, {{235, 366, 43, 66}}, {}},
        {"UpperGateRegion", kTeal, {{238, 363, 43, 63}}, {}},
        {"LowerGateOutline", kBlack, {{235, 366, 141, 164}}, {}},
        {"LowerGateRegion", kTeal, {{238, 363, 144, 164}}, {}},
        {"UpperGateContact", kBlack, {{257, 344, 37, 38}, {258, 343, 36, 36}, {258, 343, 39, 39}}, {}},
        {"LowerGateContact", kBlack, {{257, 344, 169, 170}, {258, 343, 168, 168}, {258, 343, 171, 171}}, {}},
        {"SourceContact", kBlack, {{177, 180, 89, 117}, {178, 179, 88, 88}, {178, 179, 118, 118}}, {}},
        {"DrainContact", kBlack, {{423, 426, 89, 117}, {424, 425, 88, 88}, {424, 425, 118, 118}}, {}},
        {"GateLoop",
         kBlack,
         {{45, 303, 13, 15},
          {45, 47, 13, 194},
          {45, 303, 192, 194},
          {301, 303, 16, 35},
          {301, 303, 172, 191}},
         {}},
        {"GateSourceBranch", kBlack, {{45, 99, 102, 104}, {106, 176, 102, 104}}, {}},
        {"JunctionDots", kBlack, {{44, 48, 101, 105}, {148, 152, 101, 105}}, {}},
        {"SourceLead", kBlack, {{149, 151, 105, 259}}, {}},
        {"BottomWire", kBlack, {{149, 298, 257, 259}, {305, 445, 257, 259}}, {}},
        {"DrainLead",
         kBlack,
         {{427, 444, 102, 102}, {427, 445, 103, 104}, {443, 445, 105, 183}, {443, 445, 236, 256}},
         {}},
        {"UgsBatteryPlates",
         kBlack,
         {{96, 99, 96, 110},
          {97, 98, 95, 95},
          {97, 98, 111, 111},
          {106, 108, 85, 121},
          {107, 107, 84, 84},
          {107, 107, 122, 122}},
         {}},
        {"UgsPlusSign", kBlack, {{113, 114, 112, 117}, {111, 116, 114, 115}}, {}},
        {"UdsBatteryPlates",
         kBlack,
         {{295, 298, 251, 265},
          {296, 297, 250, 250},
          {296, 297, 266, 266},
          {305, 307, 240, 276},
          {306, 306, 239, 239},
          {306, 306, 277, 277}},
         {}},
        {"UdsPlusSign", kBlack, {{313, 314, 267, 272}, {311, 316, 269, 270}}, {}},
        {"UgsArrow", kBlack, {}, batteryArrowPixels()},
        {"UdsArrow", kBlack, {}, moved(batteryArrowPixels(), 199, 155)},
        {"MeterRing", kBlack, {}, pixelsOf(meterRingRows())},
        {"MeterScale", kBlack, {}, pixelsOf(meterScaleRows())},
    };
    return steps;
}

// Step numbers start at 0, so -1 cannot be mistaken for one.
constexpr int kNothing = -1;

// For every pixel, the last step that paints it.
struct Recipe {
    // Width and height have to be declared before owner, because members are initialised in the
    // order of declaration and owner's size is computed from them: 500 * 298 = 149000 entries.
    int width = 500, height = 298;
    std::vector<int> owner = std::vector<int>(std::size_t(width * height), kNothing);

    // Row by row: (44, 103) is entry 103 * 500 + 44 = 51544. There is no range check, so a step's
    // boxes and pixels must lie inside the picture.
    int& at(int x, int y) { return owner[std::size_t(y * width + x)]; }
    [[nodiscard]] int at(int x, int y) const { return owner[std::size_t(y * width + x)]; }
};

const Recipe& recipe() {
    // Painted once, on the first call, and shared by the tests that ask for it.
    static const Recipe painted = [] {
        Recipe r;
        const auto& steps = paintSteps();
        // Going through the steps in ascending order makes the last one win. Pixel (300, 50) is
        // claimed by steps 0, 1, 2, 4 and 5 in turn and ends up with 5, the teal of the upper gate
        // region.
        for (int step = 0; step < int(steps.size()); ++step) {
            for (const Box& box : steps[std::size_t(step)].boxes)
                for (int y = box.top; y <= box.bottom; ++y)
                    for (int x = box.left; x <= box.right; ++x)
                        r.at(x, y) = step;
            for (const Pixel& p : steps[std::size_t(step)].pixels)
                r.at(p.x, p.y) = step;
        }
        return r;
    }();
    return painted;
}

// A pixel that no step claims shows the white ground.
TColor expectedColour(int x, int y) {
    const int step = recipe().at(x, y);
    return step == kNothing ? kWhite : paintSteps()[std::size_t(step)].colour;
}

// Collects the pixels that break a rule, so a failure names the first few.
class Mismatches {
  public:
    // Each call is counted, but only the first eight are written out, which keeps the message
    // readable when a whole area is wrong.
    void add(int x, int y, TColor seen) {
        if (++m_count <= 8)
            m_first << " (" << x << ", " << y << ") is " << seen << ";";
    }
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] std::string first() const { return m_first.str(); }

  private:
    int m_count = 0;
    std::ostringstream m_first;
};

// Looks at the embedded file's raw header fields instead of the decoded bitmap.
TEST(CircuitPictureFile, IsAnUncompressed24BitBmpWithoutColourTableOrResolution) {
    const auto bytes = resources::circuitPictureBmp();
    // A 14-byte file header and a 40-byte info header make 54 bytes. This has to be an assertion
    // that stops the test, as the reads below go up to byte 49 without a check.
    ASSERT_GE(bytes.size(), 54u);
    // Reads a little-endian number by starting at its highest byte: F4 01 gives 0x01, then 0x01 <<
    // 8 | 0xF4 = 500.
    auto le = [&](std::size_t at, int size) {
        std::uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | bytes[at + std::size_t(i)];
        return v;
    };
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le(10, 4), 54u) << "pixels start right after the headers: no colour table";
    EXPECT_EQ(le(18, 4), 500u);
    EXPECT_EQ(le(22, 4), 298u);
    EXPECT_EQ(le(28, 2), 24u);
    EXPECT_EQ(le(30, 4), 0u) << "uncompressed";
    EXPECT_EQ(le(38, 4), 0u) << "no horizontal resolution";
    EXPECT_EQ(le(42, 4), 0u) << "no vertical resolution";
    EXPECT_EQ(le(46, 4), 0u) << "no colour table";
    // A BMP row is padded to a multiple of four bytes; 500 pixels of three bytes make 1500, which
    // needs no padding. The file is therefore 54 + 447000 = 447054 bytes long.
    EXPECT_EQ(bytes.size(), 54u + 298u * 1500u);
}

TEST(CircuitPicture, Is500By298) {
    EXPECT_EQ(circuitPicture().width(), 500);
    EXPECT_EQ(circuitPicture().height(), 298);
}

// Checks both directions: no pixel has a colour outside the palette, and each palette colour
// occurs. The letters' boxes are not left out here, so blended edges on the letters would fail
// too.
TEST(CircuitPicture, UsesExactlyTheFiveColours) {
    const std::vector<TColor> palette = {kWhite, kBlack, kYellow, kTeal, kSilver};
    std::set<std::uint32_t> seen;
    Mismatches strangers;
    const auto& picture = circuitPicture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const TColor c = picture.pixel(x, y);
            seen.insert(c.rgb());
            if (std::find(palette.begin(), palette.end(), c) == palette.end())
                strangers.add(x, y, c);
        }
    }
    EXPECT_EQ(strangers.count(), 0) << strangers.first();
    for (TColor c : palette)
        EXPECT_TRUE(seen.count(c.rgb())) << c << " is not used";
}

// The parameter is an index into paintSteps().
class CircuitPaintStep : public testing::TestWithParam<int> {};

TEST_P(CircuitPaintStep, ShowsItsColourWhereNoLaterStepPaintsOver) {
    const PaintStep& step = paintSteps()[std::size_t(GetParam())];
    const auto& picture = circuitPicture();
    int visible = 0;
    Mismatches wrong;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels that belong to another step are that step's business, and the letters are not
            // part of the recipe.
            if (recipe().at(x, y) != GetParam() || inLetterBox(x, y))
                continue;
            ++visible;
            if (picture.pixel(x, y) != step.colour)
                wrong.add(x, y, picture.pixel(x, y));
        }
    }
    // Without this, a step hidden by later ones would pass with no pixel compared.
    EXPECT_GT(visible, 0) << step.name << " is painted over completely";
    EXPECT_EQ(wrong.count(), 0) << step.name << " should be " << step.colour << ":" << wrong.first();
}

// The range leaves out its end, so a step added to the list gets its own test without a change
// here.
INSTANTIATE_TEST_SUITE_P(InOrder, CircuitPaintStep, testing::Range(0, int(paintSteps().size())),
                         [](const testing::TestParamInfo<int>& info) {
                             return paintSteps()[std::size_t(info.param)].name;
                         });

// Complements the step tests: a pixel's owner is either a step or kNothing, so together they look
// at each pixel outside the letters' boxes once.
TEST(CircuitPicture, IsWhiteWhereNothingIsPainted) {
    const auto& picture = circuitPicture();
    Mismatches wrong;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (recipe().at(x, y) == kNothing && !inLetterBox(x, y) && picture.pixel(x, y) != kWhite)
                wrong.add(x, y, picture.pixel(x, y));
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}

// Works without the recipe and without leaving out the letters, so it also catches ink that a
// wrong recipe would accept.
TEST(CircuitPicture, IsWhiteOutsideTheDrawnArea) {
    const Box drawn{44, 466, 13, 277};
    const auto& picture = circuitPicture();
    Mismatches wrong;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!drawn.contains(x, y) && picture.pixel(x, y) != kWhite)
                wrong.add(x, y, picture.pixel(x, y));
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}

// One black pixel on each side of the box shows that the box in the test above is as tight as it
// can be.
TEST(CircuitPicture, DrawsOnEveryEdgeOfTheDrawnArea) {
    EXPECT_EQ(circuitPicture().pixel(44, 103), kBlack) << "left: the junction dot";
    EXPECT_EQ(circuitPicture().pixel(466, 209), kBlack) << "right: the meter ring";
    EXPECT_EQ(circuitPicture().pixel(100, 13), kBlack) << "top: the gate loop";
    EXPECT_EQ(circuitPicture().pixel(306, 277), kBlack) << "bottom: the U_DS battery's long plate";
}

// These are the last eleven of the 500 columns. The recipe reaches no further right than column
// 466, the edge of the meter ring.
TEST(CircuitPicture, HiddenColumnsAreWhite) {
    const auto& picture = circuitPicture();
    Mismatches wrong;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 489; x <= 499; ++x)
            if (picture.pixel(x, y) != kWhite)
                wrong.add(x, y, picture.pixel(x, y));
    EXPECT_EQ(wrong.count(), 0) << wrong.first();
}

// The other recipe tests leave out the letters' boxes, so this one makes sure nothing is lost
// there: the recipe must have one plain colour under each box and one pixel around it. For the N
// that is columns 185-196 and rows 50-63, all in the yellow interior. It asks the recipe, not the
// picture.
TEST(CircuitPictureLetters, StandOnTheColourTheirBoxesShow) {
    for (const LetterCase& letter : pictureLetters()) {
        const Box& b = letter.box;
        for (int y = b.top - 1; y <= b.bottom + 1; ++y)
            for (int x = b.left - 1; x <= b.right + 1; ++x)
                ASSERT_EQ(expectedColour(x, y), letter.background)
                    << letter.name << " at (" << x << ", " << y
                    << "): the recipe puts something under the letter";
    }
}

} // namespace
} // namespace circuit_test

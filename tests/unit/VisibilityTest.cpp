// Which electrons the gate handler shows for each U_GS: those whose home rows lie in the channel the
// depletion layers leave free at the source end.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unit_test {
namespace {

std::vector<std::string> AllBut(std::vector<std::string> hidden) {
    std::vector<std::string> shown;
    for (const ElectronStart& e : kElectrons)
        if (std::find(hidden.begin(), hidden.end(), e.name) == hidden.end())
            shown.emplace_back(e.name);
    return shown;
}

struct ShownSet {
    int ugs;
    std::vector<std::string> shown; // in number order
};

const std::vector<ShownSet>& ShownSets() {
    static const std::vector<ShownSet> sets = {
        {0, AllBut({})},
        {1, AllBut({"Shape11", "Shape14", "Shape19", "Shape22", "Shape26", "Shape31", "Shape32", "Shape34",
                    "Shape35"})},
        {2,
         {"Shape9", "Shape10", "Shape13", "Shape16", "Shape17", "Shape20", "Shape23", "Shape24", "Shape27",
          "Shape29", "Shape30"}},
        {3, {"Shape13", "Shape17", "Shape23", "Shape29", "Shape30"}},
        {4, {}},
    };
    return sets;
}

class Visibility : public WindowTest {
  protected:
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const TShape* electron : form->Electrons)
            if (electron->Visible())
                shown.push_back(electron->Name());
        return shown;
    }
    // The dots drawn in the frame: those whose middle pixel is red.
    [[nodiscard]] std::vector<std::string> Drawn() const {
        std::vector<std::string> drawn;
        for (const TShape* electron : form->Electrons)
            if (At(electron->Left() + 2, electron->Top() + 2) == kRed)
                drawn.push_back(electron->Name());
        return drawn;
    }
};

TEST_F(Visibility, ShownForEachGateVoltageStepping) {
    // Up from 0 to 4 V, then down again: the same sets both ways.
    std::vector<int> path = {1, 2, 3, 4, 3, 2, 1, 0};
    for (int ugs : path) {
        ugs > form->UpDown1->Position() ? GateUp() : GateDown();
        const ShownSet& expected = ShownSets()[std::size_t(ugs)];
        EXPECT_EQ(Shown(), expected.shown) << "Ugs " << ugs;
        EXPECT_EQ(Drawn(), expected.shown) << "Ugs " << ugs;
    }
}

TEST_F(Visibility, CountsFallFrom29To0) {
    std::vector<std::size_t> counts;
    counts.push_back(Shown().size());
    for (int ugs = 1; ugs <= 4; ++ugs) {
        GateUp();
        counts.push_back(Shown().size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{29, 20, 11, 5, 0}));
}

// Both bounds are strict: at 1 V the home rows 80 and 122 would be hidden, 81 and 121 shown. Among the
// starting places, Shape15 and Shape25 (home row 82) and Shape7 (81) are shown; Shape26 (122) is hidden.
TEST_F(Visibility, BoundsAreStrict) {
    GateUp();
    EXPECT_TRUE(form->Shape7->Visible());
    EXPECT_TRUE(form->Shape15->Visible());
    EXPECT_FALSE(form->Shape26->Visible());
    GateUp();
    GateUp(); // 3 V: 96 < h < 106
    EXPECT_FALSE(form->Shape24->Visible()) << "home row 106";
    EXPECT_TRUE(form->Shape29->Visible()) << "home row 104";
    EXPECT_TRUE(form->Shape17->Visible()) << "home row 97";
}

} // namespace
} // namespace unit_test

#pragma once

#include "components/Form.h"
#include "components/Image.h"
#include "components/Label.h"
#include "components/Timer.h"
#include "components/UpDown.h"

#include <functional>
#include <vector>

namespace qthost_test {

// A window laid out like the program's: a 497 x 609 panel covered by a picture in which every pixel differs
// from its neighbours (so a shift, a scale or a blur shows), a readout label of the arrows' position, an
// up-down control 0 .. 8 where the program has one, and a timer that counts its ticks.
class TestForm : public components::TForm {
  public:
    static constexpr components::Rect kPanel{0, 0, 497, 609};
    static constexpr components::Rect kArrows{272, 209, 17, 25};
    static constexpr int kMax = 8;

    explicit TestForm(components::TApplication& application);

    // The colour of the picture at a panel pixel: red and green count columns and rows, blue their hundreds.
    static components::TColor PatternAt(int x, int y);

    components::TImage* Picture = nullptr;
    components::TLabel* Readout = nullptr;
    components::TUpDown* Arrows = nullptr;
    components::TTimer* Ticker = nullptr;

    std::vector<components::TUDBtnType> clicks; // each OnClick's button, in order
    int ticks = 0;
    // Runs after each click and each tick has been recorded.
    std::function<void()> afterClick;
    std::function<void()> afterTick;

  private:
    void ArrowsClick(components::TObject* sender, components::TUDBtnType button);
    void TickerTimer(components::TObject* sender);
};

} // namespace qthost_test

#include "ArrowClick.h"

#include "hosts/headless/SimulatedMouse.h"

namespace snapshot {

bool ClickStep(jfet::TForm1& form, std::string_view step) {
    if (step.size() != 3 || (step[0] != 'g' && step[0] != 'd') || step[1] != 's' ||
        (step[2] != '+' && step[2] != '-'))
        return false;
    using Arrow = components::TUpDown::Arrow;
    headless::ClickArrow(form, step[0] == 'g' ? *form.UpDown1 : *form.UpDown2,
                         step[2] == '+' ? Arrow::Up : Arrow::Down);
    return true;
}

} // namespace snapshot

#pragma once

#include "components/AccessibleTexts.h"

namespace jfet {

class TForm1;

// The one catalogue of what assistive technology hears of the window, in Czech (the pictures' language) and
// English: the two voltages' names, their values written and spoken, and the transistor's state in words.
class UnitTexts : public components::AccessibleTexts {
  public:
    explicit UnitTexts(const TForm1& form) : m_form(form) {}

    [[nodiscard]] std::string Name(const components::TComponent* component,
                                   components::Language language) const override;
    [[nodiscard]] std::string ValueText(const components::TComponent& component, int value,
                                        components::Language language) const override;
    [[nodiscard]] std::string SpokenValue(const components::TComponent& component, int value,
                                          components::Language language) const override;
    [[nodiscard]] std::string RangeText(const components::TComponent& component, int minimum, int maximum,
                                        components::Language language) const override;
    // The region the transistor works in and what the channel does, from the state's flags, then both
    // voltages and the drain current as the characteristics picture gives it.
    [[nodiscard]] std::string Description(components::Language language) const override;

  private:
    const TForm1& m_form;
};

// The drain current at an operating point's row of the characteristics picture, in tenths of a milliampere:
// row Y stands for (267 - Y) / 15 mA on the picture's scale, and row 265, where every curve starts at
// U_DS = 0, for none.
[[nodiscard]] int DrainCurrentTenthsOfMilliampere(int row);

} // namespace jfet

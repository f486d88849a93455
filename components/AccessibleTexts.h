#pragma once

#include "Language.h"

#include <string>

namespace components {

class TComponent;

// What assistive technology is told about a window, in either language. The unit that knows what its
// controls stand for implements it in one catalogue and hands it to its form (TForm::Texts); the layer asks
// it whenever a host reads the accessibility model, so no host holds a text of its own.
class AccessibleTexts {
  public:
    virtual ~AccessibleTexts() = default;

    // The name of a control (a spin button, a readout), or of the window for nullptr.
    [[nodiscard]] virtual std::string Name(const TComponent* component, Language language) const = 0;
    // A spin button's value as written, with its unit ("3 V").
    [[nodiscard]] virtual std::string ValueText(const TComponent& component, int value,
                                                Language language) const = 0;
    // The same value as a screen reader speaks it ("3 volts", "3 volty").
    [[nodiscard]] virtual std::string SpokenValue(const TComponent& component, int value,
                                                  Language language) const = 0;
    // A spin button's range, its limits written as its value is ("0 V – 8 V").
    [[nodiscard]] virtual std::string RangeText(const TComponent& component, int minimum, int maximum,
                                                Language language) const = 0;
    // The whole state the window shows, from the program's own state.
    [[nodiscard]] virtual std::string Description(Language language) const = 0;
};

} // namespace components

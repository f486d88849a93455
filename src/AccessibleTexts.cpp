#include "src/AccessibleTexts.h"

#include "src/JFET.h"

#include <string>

namespace jfet {

using components::Language;

namespace {

// Every phrase in both languages, side by side.
struct Phrases {
    const char* window;
    const char* gateVoltage;
    const char* drainVoltage;
    const char* ohmic;      // the channel open along its length
    const char* saturation; // pinched off at the drain end
    const char* cutOff;     // closed along the gates
    const char* drainCurrent;
    const char* milliamperes;
    char decimalSeparator;
};

constexpr Phrases kEnglish{
    "JFET",
    "Gate-source voltage U GS",
    "Drain-source voltage U DS",
    "Ohmic region: the channel is open.",
    "Saturation region: the channel is pinched off at the drain end.",
    "Cut-off: the channel is closed.",
    "drain current",
    "milliamperes",
    '.',
};

constexpr Phrases kCzech{
    "JFET",
    "Napětí hradlo–emitor U GS",
    "Napětí kolektor–emitor U DS",
    "Odporová oblast: kanál je otevřený.",
    "Oblast nasycení: kanál je u kolektoru zaškrcený.",
    "Zavřený tranzistor: kanál je uzavřený.",
    "proud kolektoru",
    "miliampéru",
    ',',
};

const Phrases& phrasesIn(Language language) {
    return language == Language::Czech ? kCzech : kEnglish;
}

// Czech counts 1, 2 to 4 and the rest (0 included) apart.
std::string volts(int value, Language language) {
    const std::string number = std::to_string(value);
    if (language == Language::Czech) {
        if (value == 1)
            return number + " volt";
        if (value >= 2 && value <= 4)
            return number + " volty";
        return number + " voltů";
    }
    return number + (value == 1 ? " volt" : " volts");
}

std::string tenths(int value, char separator) {
    return std::to_string(value / 10) + separator + std::to_string(value % 10);
}

} // namespace

int DrainCurrentTenthsOfMilliampere(int row) {
    if (row >= 265)
        return 0;
    // (267 - row) / 15 mA in tenths, to the nearest: thirds never make a half.
    return ((267 - row) * 2 + 1) / 3;
}

std::string UnitTexts::Name(const components::TComponent* component, Language language) const {
    const Phrases& phrases = phrasesIn(language);
    if (component == nullptr)
        return phrases.window;
    if (component == m_form.UpDown1)
        return phrases.gateVoltage;
    if (component == m_form.UpDown2)
        return phrases.drainVoltage;
    return component->Name();
}

// Written as the readouts show it, in both languages.
std::string UnitTexts::ValueText(const components::TComponent&, int value, Language) const {
    return std::to_string(value) + " V";
}

std::string UnitTexts::SpokenValue(const components::TComponent&, int value, Language language) const {
    return volts(value, language);
}

// The limits apart by an en dash, as both languages write a range.
std::string UnitTexts::RangeText(const components::TComponent& component, int minimum, int maximum,
                                 Language language) const {
    return ValueText(component, minimum, language) + " \u2013 " + ValueText(component, maximum, language);
}

// ChannelOpen is 0 before the first click as well, where nothing closes the channel: the flag is read as
// closed only with U_GS at 4 V, where a click left it.
std::string UnitTexts::Description(Language language) const {
    const Phrases& phrases = phrasesIn(language);
    const bool closed = ChannelOpen == 0 && Ugs == 4;
    const char* region = closed ? phrases.cutOff : Pinched == 1 ? phrases.saturation : phrases.ohmic;
    const int current = DrainCurrentTenthsOfMilliampere(m_form.Characteristic[Ugs][Uds].Y);
    return std::string(region) + " U GS " + volts(Ugs, language) + ", U DS " + volts(Uds, language) + ", " +
           phrases.drainCurrent + " " + tenths(current, phrases.decimalSeparator) + " " +
           phrases.milliamperes + ".";
}

} // namespace jfet

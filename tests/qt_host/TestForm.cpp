/*
 * Builds the form the window tests run against and records what its controls report. Control
 * events arrive through handlers set in the constructor; each handler updates the form first and
 * then calls an optional hook, so a test's hook sees the click or tick already counted.
 */
#include "TestForm.h"

#include "BarFont.h"

#include <string>

namespace qthost_test {

using namespace components;

TColor TestForm::PatternAt(int x, int y) {
    // Column and row wrap at 256, and blue tells the wraps apart: pixel (300, 520) gets red 44,
    // green 8 and blue 200. That is the largest blue within the panel, so the cast loses nothing
    // there.
    return TColor::fromRgb(std::uint8_t(x & 0xFF), std::uint8_t(y & 0xFF),
                           std::uint8_t(100 * (x >> 8) + 50 * (y >> 8)));
}

namespace {

Bitmap makePattern(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, TestForm::PatternAt(x, y));
    return picture;
}

} // namespace

TestForm::TestForm(TApplication& application) : TForm(application) {
    Caption = "JFET";
    Color = clWhite;
    DesignedBounds = {234, 66, 506, 643};

    TPanel* panel = CreatePanel("Panel1");
    panel->SetBounds(kPanel);

    Picture = CreateComponent<TImage>("Image1");
    Picture->SetBounds(kPanel);
    Picture->SetPicture(makePattern(kPanel.width, kPanel.height));
    panel->InsertControl(*Picture);

    Readout = CreateComponent<TLabel>("Label2");
    Readout->SetBounds({296, 210, 0, 0});
    TFont font;
    font.Glyphs = &BarFont();
    Readout->SetFont(font);
    Readout->SetCaption("0");
    panel->InsertControl(*Readout);

    Ticker = CreateComponent<TTimer>("Timer1", *this);
    // Off until a test enables it, so `ticks` stays 0 in tests that do not use the timer.
    Ticker->SetEnabled(false);
    Ticker->SetInterval(20);
    Ticker->OnTimer = [this](TObject* sender) { TickerTimer(sender); };

    Arrows = CreateComponent<TUpDown>("UpDown2", *this);
    Arrows->SetBounds(kArrows);
    Arrows->Max = kMax;
    Arrows->OnClick = [this](TObject* sender, TUDBtnType button) { ArrowsClick(sender, button); };
    panel->InsertWindowedControl(*Arrows);
}

void TestForm::ArrowsClick(TObject*, TUDBtnType button) {
    clicks.push_back(button);
    // The caption is set before the hook runs, so `afterClick` can read the new position from
    // either control.
    Readout->SetCaption(std::to_string(Arrows->Position()));
    if (afterClick)
        afterClick();
}

void TestForm::TickerTimer(TObject*) {
    ++ticks;
    if (afterTick)
        afterTick();
}

} // namespace qthost_test

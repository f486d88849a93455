#include "src/JFET.h"

#include "src/FormLayout.h"
#include "src/Formulas.h"

#include <exception>
#include <string>

namespace jfet {

using components::bsSolid;
using components::clRed;
using components::clSilver;

std::int32_t Ugs = 0;
std::int32_t Uds = 0;
std::int32_t Pinched = 0;
std::int32_t ChannelOpen = 0;

TForm1* Form1 = nullptr;

namespace {

// Row of the operating point on the characteristics picture, for every [Ugs][Uds]: the curve of that U_GS
// at the column of U_DS (one row above the stroke at 0 V with 1, 3 and 4 V).
constexpr std::int32_t kCharacteristicY[5][9] = {
    {265, 195, 129, 61, 37, 37, 37, 37, 37},       {265, 208, 153, 114, 110, 110, 110, 110, 110},
    {265, 225, 191, 186, 186, 186, 186, 186, 186}, {265, 245, 245, 245, 245, 245, 245, 245, 245},
    {265, 263, 263, 263, 263, 263, 263, 263, 263},
};

std::string VoltsCaption(std::int32_t volts) {
    return std::to_string(volts) + " V";
}

// The volts by which U_GS + U_DS goes beyond pinch-off (a sum of 4), 0 while the channel is not pinched.
int ExcessVolts() {
    return Pinched * (Ugs + Uds - 4);
}

// The drain-end blocks' width; their rounded inner ends span the same columns and one more.
int DrainBlockWidth() {
    return ChannelOpen * (4 * Uds - 3 * ExcessVolts()) + 8 * Ugs;
}

} // namespace

TForm1::TForm1(TApplication& application) : TForm(application) {
    CreateComponentsFromLayout();
}

void TForm1::FormCreate(TObject*) {
    auto electronFields = layout::ElectronsInNumberOrder();
    for (int k = 0; k < kElectronCount; ++k)
        Electrons[k] = this->*electronFields[k];
    for (int G = 0; G <= 4; ++G)
        for (int D = 0; D <= 8; ++D)
            Characteristic[G][D].X = 56 + 40 * D; // the U_DS scale: 40 columns per volt from column 56
    for (int G = 0; G <= 4; ++G)
        for (int D = 0; D <= 8; ++D)
            Characteristic[G][D].Y = kCharacteristicY[G][D];
    for (int k = 0; k < kElectronCount; ++k)
        HomeTop[k] = Electrons[k]->Top();
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
    Ugs = std::int32_t(UpDown1->Position());
    Label1->SetCaption(VoltsCaption(Ugs));
    FollowNewBias(/*gateVoltageChanged=*/true);
}

void TForm1::UpDown2Click(TObject*, TUDBtnType) {
    Uds = std::int32_t(UpDown2->Position());
    Label2->SetCaption(VoltsCaption(Uds));
    FollowNewBias(/*gateVoltageChanged=*/false);
}

// The steps both click handlers share once the new voltage is stored and shown. A timer that cannot be had
// does not stop the click: the layer reports it once the click is over, so the learner never sees the new
// readout over the old layers, marker and needle; the electrons then stand still.
void TForm1::FollowNewBias(bool gateVoltageChanged) {
    Pinched = Ugs + Uds > 4 ? 1 : 0;
    ChannelOpen = Ugs < 4 ? 1 : 0;
    PaceTimer();
    LayEndBlocks();
    if (gateVoltageChanged)
        ApplyElectronVisibility();
    PaintBox1->Repaint();
    PaintBox2->Repaint();
    PaintBox3->Repaint();
}

// At U_GS = 4 V the layers close the channel, and at U_DS = 0 nothing drives the electrons: they stand
// still. Otherwise the interval grows linearly as the drain current falls, from 20 ms at the highest plateau
// (row 37) to 99 ms at zero current (row 265).
void TForm1::PaceTimer() {
    Timer1->SetEnabled(!(Ugs == 4 || Uds == 0));
    // The interval is stored in every case, also when the timer is off.
    Timer1->SetInterval(TimerInterval(Characteristic[Ugs][Uds].Y));
}

// The depletion layers' end blocks: the source-end blocks grow 8 px wide and 4 px deep per volt of U_GS; the
// drain-end blocks also grow 4 px per volt of U_DS up to pinch-off, and more slowly beyond it.
void TForm1::LayEndBlocks() {
    const int G = Ugs, D = Uds, O = ChannelOpen;
    const int X = ExcessVolts();
    const int W2 = DrainBlockWidth();
    const int H2 = O * (4 * D - 2 * X) + 4 * G + 28;

    Shape1->SetWidth(8 * G);
    Shape1->SetLeft(230 - Shape1->Width());
    Shape1->SetHeight(4 * G + 28);

    Shape3->SetWidth(8 * G);
    Shape3->SetLeft(230 - Shape3->Width());
    Shape3->SetHeight(4 * G + 28);
    Shape3->SetTop(165 - Shape3->Height());

    Shape2->SetWidth(W2);
    Shape2->SetHeight(H2);

    Shape4->SetWidth(W2);
    Shape4->SetHeight(H2);
    Shape4->SetTop(165 - Shape4->Height());
}

// An electron is shown when its dot, at its home row, lies in the channel the layers leave free at the source
// end, with a free row above and below it.
void TForm1::ApplyElectronVisibility() {
    for (int k = 0; k < kElectronCount; ++k)
        Electrons[k]->SetVisible(8 * Ugs + 72 < HomeTop[k] && HomeTop[k] < 130 - 8 * Ugs);
}

void TForm1::UpdateElectronRises() {
    const std::array<std::int32_t, 3> bias{Ugs, Uds, Pinched};
    if (ElectronRiseBias == bias)
        return;
    for (int k = 0; k < kElectronCount; ++k)
        ElectronRise[k] = ElectronPathRise(Ugs, Uds, Pinched, HomeTop[k]);
    ElectronRiseBias = bias;
}

void TForm1::cas(TObject*) {
    UpdateElectronRises();
    for (int k = 0; k < kElectronCount; ++k) {
        TShape* electron = Electrons[k];
        electron->SetLeft(electron->Left() + 1);
        if (electron->Left() > 415)
            electron->SetLeft(184); // past the drain end: start again at the source end
        const int L = electron->Left();
        const int h = HomeTop[k];
        electron->SetTop(ElectronTopOffsetFrom(ElectronRise[k], Ugs, Uds, ChannelOpen, L) + h);
    }
}

// The layers along the gates, thickening from source to drain, and the rounded inner ends of the end blocks.
void TForm1::PaintBox1Paint(TObject*) {
    components::TCanvas& canvas = *PaintBox1->Canvas;
    canvas.Brush.Color = clSilver;
    canvas.Brush.Style = bsSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clSilver;

    const int G = Ugs, D = Uds, O = ChannelOpen;
    const int X = ExcessVolts();
    const int W2 = DrainBlockWidth();
    const int sourceEdge = 46 - 4 * G;
    const int drainEdge = 187 + 4 * G + O * D;

    const TPoint upper[] = {
        {sourceEdge, -1}, {drainEdge, -1}, {drainEdge, 8 * G + 8 * D - 7 * X - 1}, {sourceEdge, 8 * G - 1}};
    canvas.Polygon(upper);
    const TPoint lower[] = {
        {sourceEdge, 63}, {drainEdge, 63}, {drainEdge, 63 - 8 * G - 8 * D + 7 * X}, {sourceEdge, 63 - 8 * G}};
    canvas.Polygon(lower);

    canvas.Ellipse(46 - 8 * G, 0, 46, 8 * G);
    canvas.Ellipse(188 + W2, 0, 187, 8 * G + 8 * O * D);
    canvas.Ellipse(46 - 8 * G, 64, 46, 63 - 8 * G);
    canvas.Ellipse(188 + W2, 64, 187, 63 - 8 * G - 8 * O * D);
}

// Two red lines from the axes that cross at the operating point and run four pixels past it.
void TForm1::PaintBox2Paint(TObject*) {
    components::TCanvas& canvas = *PaintBox2->Canvas;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clRed;
    const TPoint point = Characteristic[Ugs][Uds];
    canvas.MoveTo(point.X, 268);
    canvas.LineTo(point.X, point.Y - 5);
    canvas.MoveTo(55, point.Y);
    canvas.LineTo(point.X + 5, point.Y);
}

// The milliammeter's needle, from its pivot at the bottom of the dial to the drain current on the scale.
void TForm1::PaintBox3Paint(TObject*) {
    components::TCanvas& canvas = *PaintBox3->Canvas;
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.MoveTo(20, 48);
    const NeedleEnd end = NeedleEndPoint(Characteristic[Ugs][Uds].Y);
    canvas.LineTo(end.x, end.y);
}

} // namespace jfet

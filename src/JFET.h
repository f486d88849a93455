#pragma once

#include "components/Application.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/Label.h"
#include "components/PaintBox.h"
#include "components/Panel.h"
#include "components/Shape.h"
#include "components/Timer.h"
#include "components/UpDown.h"
#include "src/AccessibleTexts.h"
#include "src/ExtendedFloat.h"
#include "src/TransistorState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace jfet {

using components::TApplication;
using components::TImage;
using components::TLabel;
using components::TObject;
using components::TPaintBox;
using components::TPanel;
using components::TPoint;
using components::TShape;
using components::TTimer;
using components::TUDBtnType;
using components::TUpDown;

inline constexpr int kElectronCount = 29;

// The one window: the transistor in its circuit over its output characteristics, the two bias controls and
// the animated overlays. All of its behaviour lies in its event handlers.
class TForm1 : public components::TForm {
  public:
    explicit TForm1(TApplication& application);

    // The components, owned by the window.
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TTimer* Timer1 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TShape* Shape36 = nullptr;
    TShape* Shape37 = nullptr;
    TPaintBox* PaintBox3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TImage* Image2 = nullptr;
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape7 = nullptr;
    TShape* Shape8 = nullptr;
    TShape* Shape9 = nullptr;
    TShape* Shape10 = nullptr;
    TShape* Shape11 = nullptr;
    TShape* Shape12 = nullptr;
    TShape* Shape13 = nullptr;
    TShape* Shape14 = nullptr;
    TShape* Shape16 = nullptr;
    TShape* Shape17 = nullptr;
    TShape* Shape18 = nullptr;
    TShape* Shape19 = nullptr;
    TShape* Shape20 = nullptr;
    TShape* Shape21 = nullptr;
    TShape* Shape22 = nullptr;
    TShape* Shape23 = nullptr;
    TShape* Shape24 = nullptr;
    TShape* Shape25 = nullptr;
    TShape* Shape26 = nullptr;
    TShape* Shape27 = nullptr;
    TShape* Shape28 = nullptr;
    TShape* Shape29 = nullptr;
    TShape* Shape30 = nullptr;
    TShape* Shape31 = nullptr;
    TShape* Shape32 = nullptr;
    TShape* Shape33 = nullptr;
    TShape* Shape34 = nullptr;
    TShape* Shape35 = nullptr;
    TShape* Shape15 = nullptr;
    TPaintBox* PaintBox2 = nullptr;
    TPanel* Panel1 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TUpDown* UpDown1 = nullptr;

    // Built once by FormCreate.
    std::array<TShape*, kElectronCount> Electrons{}; // Shape7 to Shape35, in number order
    TPoint Characteristic[5][9]{}; // operating point [Ugs][Uds] on the characteristics picture
    std::array<std::int32_t, kElectronCount> HomeTop{}; // each electron's Top at start

    void FormCreate(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void PaintBox2Paint(TObject* Sender);
    void PaintBox3Paint(TObject* Sender);
    void cas(TObject* Sender);
    void UpDown2Click(TObject* Sender, TUDBtnType Button);
    void UpDown1Click(TObject* Sender, TUDBtnType Button);

  private:
    void CreateComponentsFromLayout();
    void FollowNewBias(bool gateVoltageChanged);
    void PaceTimer();
    void LayEndBlocks();
    void ApplyElectronVisibility();
    void UpdateElectronRises();

    // Each electron's ElectronPathRise for the bias (Ugs, Uds, Pinched) it was computed for: it changes only
    // with a click, so a tick does only the last two steps of each electron's formula.
    std::array<ExtendedFloat, kElectronCount> ElectronRise{};
    std::optional<std::array<std::int32_t, 3>> ElectronRiseBias;

    UnitTexts m_texts{*this}; // what assistive technology is told of the window
};

// The one window, set at start-up.
extern TForm1* Form1;

} // namespace jfet

/*
 * Lets the user pick one of three steel strip surfaces and, for ribbed strips, enter Cu. The
 * constructor copies both values from the application object, the handlers work on the copies
 * alone, and OnOK writes them back, so leaving by Cancel changes nothing. SelectKind, OnDefault
 * and OnInitDialog rely on ShowCuLine to keep the Cu line in step with the kind.
 */
#include "input/reinforcement/CMetalStripData.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

enum : int { kSmooth = 3401, kRibbed = 3402, kBrevick = 3403, kCuLabel = 3404, kCuFormula = 3405, kCu = 3406 };

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Group on kSmooth opens the radio group and Group on kCuLabel closes it. DDX_Radio exchanges a
// position in that group, so the order of the three buttons has to match the STEEL_STRIP_ values.
const fw::ControlTemplate kControls[] = {
    {kSmooth, Radio, "        Smooth steel strips     ", {20, 10, 200, 12}, Group | TabStop | Auto},
    {kRibbed, Radio, "        Ribbed steel strips     ", {20, 26, 200, 12}, Auto},
    {kBrevick, Radio, "  ---- Brevick Pre-Cast Concrete Systems ----", {20, 42, 200, 12}, Auto},
    {kCuLabel, Static, "", {20, 64, 150, 8}, Group},
    {kCuFormula, Static, "Cu = D60 / D10  =", {172, 64, 64, 8}},
    {kCu, Edit, "", {238, 62, 40, 12}},
    {input::metal::kIdDefault, Button, "&Default", {8, 86, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {174, 86, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {228, 86, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_METAL_STRIP_DATA", {8, 104, 110, 8}},
};
const fw::DialogTemplate kTemplate{3400, "IDD_METAL_STRIP_DATA", "  Metal Strip Data", {0, 0, 288, 116}, {}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

} // namespace

using On = fw::On<CMetalStripData>;
const fw::EventEntry CMetalStripData::kEvents[] = {
    On::Command(kSmooth, &CMetalStripData::OnSmooth),
    On::Command(kRibbed, &CMetalStripData::OnRibbed),
    On::Command(kBrevick, &CMetalStripData::OnBrevick),
    On::Defaults(input::metal::kIdDefault, &CMetalStripData::OnDefault),
};

CMetalStripData::CMetalStripData() : input::InputDialog(layout::kTemplate, kEvents)
{
    const CQzApp& app = theApp();
    m_kind = app.m_steelStripSurface;
    m_cu = app.m_uniformityCu;
}

bool CMetalStripData::OnInitDialog()
{
    SetDlgItemText(kCuLabel, "Uniformity Coefficient of reinforced soil,");
    const bool result = input::InputDialog::OnInitDialog();
    // The kind is known from the constructor, so the line can be hidden before the user sees the
    // dialog.
    ShowCuLine();
    return result;
}

void CMetalStripData::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, kSmooth, m_kind);
    fw::DDX_Text(dx, kCu, m_cu);
    // Under 1 (Error 263) while the user can reach it: a choice that hides
    // Cu reads it first, so a refused Cu never hides, nor is it kept.
    if (m_cu < 1.0) fw::DDV_Refuse(dx, kCu, [] { ShowMessage([](CPolicing& p) { p.SetError263(); }); });
}

void CMetalStripData::ShowCuLine()
{
    const bool ribbed = m_kind == STEEL_STRIP_RIBBED;
    for (int id : {kCuLabel, kCuFormula, kCu}) ShowControl(id, ribbed);
}

// Cu hides under two of the kinds: it is read, and refused, first.
void CMetalStripData::SelectKind(int kind)
{
    // Leaving here skips both the new kind and the change of visibility.
    if (!ReadForRadio(kSmooth, m_kind)) return;
    m_kind = kind;
    // Needs the new m_kind, from which it takes the visibility.
    ShowCuLine();
    UpdateData(false);
}

void CMetalStripData::OnSmooth() { SelectKind(STEEL_STRIP_SMOOTH); }
void CMetalStripData::OnRibbed() { SelectKind(STEEL_STRIP_RIBBED); }
void CMetalStripData::OnBrevick() { SelectKind(STEEL_STRIP_BREVICK); }

void CMetalStripData::OnDefault()
{
    // The result is ignored, so an unreadable Cu can't block the defaults, which replace both
    // fields anyway.
    UpdateDataQuietly();
    m_kind = STEEL_STRIP_RIBBED;
    m_cu = 4.0;
    ShowCuLine();
    UpdateData(false);
}

void CMetalStripData::OnOK()
{
    // A refused entry keeps the dialog open and the application values as they were.
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    app.m_steelStripSurface = m_kind;
    // Stored for every kind, so Cu is still there when the user returns to ribbed strips.
    app.m_uniformityCu = m_cu;
    EndDialog(fw::IDOK);
}

/*
 * Edits the corroded design area Ac of the current metal kind, mats or strips. The constructor
 * picks the stored field for that kind and binds the edit box to it, so the other methods need no
 * further test to know where the value belongs. OnOK validates, runs the minimum-area check from
 * OkChecks, stores the value and copies it to the kind-independent m_metalAc. Default and Truncate
 * change the member and the box, not the state.
 */
#include "input/reinforcement/CMetalDesignArea.h"

#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

enum : int { kAc = 3201, kUnit = 3202, kGuidelines = 3203, kGridNote = 3204 };

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static,
     "Design cross section area of the steel, defined as the original  cross section  area  minus  corrosion  losses ",
     {8, 8, 380, 8}},
    {-1, Static, "anticipated to occure during the design life of the wall,         Ac", {8, 18, 250, 8}},
    {kUnit, Static, "", {262, 18, 40, 8}, Right},
    {kAc, Edit, "", {306, 16, 60, 12}},
    {kGuidelines, Button, "Guidelines to calculating   &Ac", {8, 36, 140, 14}},
    {kGridNote, Static,
     "Note:  Ac represents the total corrected area of n longitudinal bars per gross width of mat, b.",
     {8, 58, 380, 8}, Hidden},
    {input::metal::kIdDefault, Button, "&Default", {8, 78, 50, 14}},
    {input::metal::kIdTruncate, PictureButton, "TRUNCATE", {62, 78, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {262, 78, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {316, 78, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_METAL_DESIGN_AREA", {120, 82, 110, 8}},
};
const fw::DialogTemplate kTemplate{3200, "IDD_METAL_DESIGN_AREA", "  Design cross section area", {0, 0, 396, 100}, {},
                                   kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

} // namespace

using On = fw::On<CMetalDesignArea>;
const fw::EventEntry CMetalDesignArea::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalDesignArea::OnDefault),
    On::Command(input::metal::kIdTruncate, &CMetalDesignArea::OnTruncate),
    On::Command(kGuidelines, &CMetalDesignArea::OnGuidelines),
};

CMetalDesignArea::CMetalDesignArea() : input::InputDialog(layout::kTemplate, kEvents)
{
    CQzApp& app = theApp();
    // The kind is settled once, at construction; OnOK reads the stored value back through this
    // pointer.
    m_kindField = input::metal::MatsKind() ? &app.m_metalAcMats : &app.m_metalAcStrips;
    BindNumber(kAc, m_ac, input::Quantity::Area, m_kindField);
}

bool CMetalDesignArea::OnInitDialog()
{
    // Caret() selects a plain ^2 in place of the superscript character.
    SetDlgItemText(kUnit, Imperial() ? (Caret() ? "[inch^2]" : "[inch \u00b2]") : (Caret() ? "[mm^2]" : "[mm \u00b2]"));
    ShowControl(kGridNote, input::metal::MatsKind());
    return input::InputDialog::OnInitDialog();
}

std::vector<input::OkCheck> CMetalDesignArea::OkChecks()
{
    // The minimum is in display units, like m_ac: 10 mm² divided by 645.16 is 0.0155 in².
    const double least = Imperial() ? 0.0155 : 10.0;
    // The lambda takes least by value because the check runs after this function has returned.
    return {{[this, least] { return m_ac < least; }, [](CPolicing& p) { p.SetError238(); },
             CPolicing::POLICING_CONFLICT, kAc}};
}

void CMetalDesignArea::OnOK()
{
    if (!UpdateData(true)) return;
    if (GetFocusId() != fw::IDOK) return; // Enter in the box leaves the focus there
    if (!PassesChecks()) return;
    // Must come before the next line, which copies the value just written to the field of this
    // kind; the other way round m_metalAc would get the previous area.
    StoreNumbers();
    theApp().m_metalAc = *m_kindField;
    EndDialog(fw::IDOK);
}

void CMetalDesignArea::OnDefault()
{
    UpdateDataQuietly();
    const double mm2 = input::metal::MatsKind() ? 100.0 : 150.0;
    // The cast cuts to three decimals instead of rounding. With 1/645.16 as the factor, 150 mm²
    // gives 232.5, cut to 232 and shown as 0.232 in².
    m_ac = static_cast<long long>(FactorOf(input::Quantity::Area) * mm2 * 1000.0) / 1000.0;
    UpdateData(false);
}

void CMetalDesignArea::OnTruncate()
{
    if (!UpdateData(true)) return;
    m_ac = input::Truncate3(m_ac);
    UpdateData(false);
}

void CMetalDesignArea::OnGuidelines() { input::metal::ShowCorrosionNote(); }

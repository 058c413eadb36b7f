/*
 * Takes a uniform layout of layers, given either as a count or as a spacing, plus the height of
 * the bottom layer. m_rule says which of the two inputs governs: EnableByRule opens only that box
 * and OkChecks tests only that value. The lengths travel through the bindings of the base class,
 * while the count and the rule are copied by hand in the constructor and in OnOK. OnOK stores
 * everything before it opens the next dialog.
 */
#include "input/reinforcement/CUVSpacing.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/DesignHeight.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <cmath>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CUVSpacing;

// The radio buttons form one group, opened by Group on the first and closed by Group on control
// 1410. Their order has to match the UNIFORM_BY_ values, because the rule is exchanged as a
// position.
const fw::ControlTemplate kControls[] = {
    {C::IDC_BY_COUNT, Radio, "        Number of reinforcment layers . . . . . . . . . . . . . . .", {10, 12, 200, 10}, Group | Auto},
    {C::IDC_COUNT, Edit, "", {214, 10, 50, 12}},
    {C::IDC_BY_SPACING, Radio, "        Spacing between layers . . . . . . . . . . ", {10, 32, 200, 10}, Auto},
    {C::IDC_SPACING, Edit, "", {214, 30, 50, 12}},
    {C::IDC_SPACING_UNIT, Static, "Units[m]", {268, 32, 30, 8}},
    {1410, Static, "Height of bottom layer above top of leveling pad", {10, 52, 200, 10}, Group},
    {C::IDC_D1, Edit, "", {214, 50, 50, 12}},
    {C::IDC_D1_UNIT, Static, "Units[m]", {268, 52, 30, 8}},
    {C::IDC_TRUNCATE, PictureButton, "TRUNCATE", {10, 74, 60, 20}},
    {C::IDC_DEFAULT, Button, "&Default", {110, 76, 56, 16}},
    {fw::IDOK, DefButton, "&OK", {174, 76, 56, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {238, 76, 56, 16}},
    {input::kDialogIdLabel, Static, "IDD_UVSPACING", {10, 100, 100, 8}},
};
const fw::DialogTemplate kTemplate{1606, "IDD_UVSPACING", "Uniform Vertical Spacing", {0, 0, 304, 112}, {}, kControls};

} // namespace

using On = fw::On<CUVSpacing>;
const fw::EventEntry CUVSpacing::kEvents[] = {
    On::Command(IDC_BY_COUNT, &CUVSpacing::OnByLayerCount),
    On::Command(IDC_BY_SPACING, &CUVSpacing::OnBySpacing),
    On::Defaults(IDC_DEFAULT, &CUVSpacing::OnDefault),
    On::Command(IDC_TRUNCATE, &CUVSpacing::OnTruncate),
};

CUVSpacing::CUVSpacing() : input::InputDialog(kTemplate, kEvents)
{
    CQzApp& app = theApp();
    m_count = app.m_uniformLayerCount;
    m_rule = app.m_uniformSpacingBy;
    // The lower limit of 0.01 rules out a zero spacing, whereas the bottom layer may sit at height
    // 0.
    BindNumber(IDC_SPACING, m_spacing, input::Quantity::Length, &app.m_uniformSpacing, 0.01, 100000.0);
    BindNumber(IDC_D1, m_d1, input::Quantity::Length, &app.m_uniformBottomHeight, 0.0, 100000.0);
    // Enter in n or s goes to D1; from D1 to whichever of n and s is enabled.
    SetEnterLinks({{IDC_COUNT, IDC_D1}, {IDC_SPACING, IDC_D1}, {IDC_D1, IDC_SPACING}, {IDC_D1, IDC_COUNT}});
}

bool CUVSpacing::OnInitDialog()
{
    const bool ok = input::InputDialog::OnInitDialog();
    m_designHeightDisp = input::DesignHeight(theApp(), input::kDegreesToRadiansGeosynthetic, FactorOf(input::Quantity::Length));
    m_spacingUnit = m_d1Unit = UnitLabel(input::Quantity::Length);
    // Applies the stored rule at opening; until a radio button or Default is used, nothing else
    // sets the boxes.
    EnableByRule();
    UpdateData(false);
    return ok;
}

void CUVSpacing::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, IDC_BY_COUNT, m_rule);
    fw::DDX_Text(dx, IDC_COUNT, m_count);
    // A count of 0 is let through here because the box may be the disabled one. OkChecks reports
    // it only when the count governs.
    fw::DDV_MinMaxInt(dx, m_count, 0, 100);
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, IDC_SPACING_UNIT, m_spacingUnit);
    fw::DDX_Text(dx, IDC_D1_UNIT, m_d1Unit);
}

// Call this after each change of m_rule, or the user could be left typing in the box that doesn't
// govern. The disabled box keeps its value.
void CUVSpacing::EnableByRule()
{
    EnableControl(IDC_COUNT, m_rule == UNIFORM_BY_LAYER_COUNT);
    EnableControl(IDC_SPACING, m_rule == UNIFORM_BY_SPACING);
}

// The design height is copied into the message when this list is built, so OnInitDialog must have
// set it before. A spacing equal to the height passes: with a height of 6.0, 6.0 is accepted and
// 6.5 is reported.
std::vector<input::OkCheck> CUVSpacing::OkChecks()
{
    return {
        {[this] { return m_rule == UNIFORM_BY_LAYER_COUNT && m_count < 1; },
         [](CPolicing& p) { p.SetError316LayerCount(); }, CPolicing::POLICING_CONFLICT, IDC_COUNT},
        {[this] { return m_rule == UNIFORM_BY_SPACING && m_designHeightDisp < m_spacing; },
         [hd = m_designHeightDisp](CPolicing& p) { p.SetError316LayerSpacing(hd); }, CPolicing::POLICING_CONFLICT,
         IDC_SPACING},
    };
}

void CUVSpacing::OnOK()
{
    const bool read = UpdateData(true);
    if (!read) return;
    // Enter in an edit box may only move the focus; the checks and the storing wait until the OK
    // button itself has it.
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    CQzApp& app = theApp();
    app.m_uniformLayerCount = m_count;
    app.m_uniformSpacingBy = m_rule;
    // Has to come before the next dialog opens, so that the application fields already hold the
    // new layout.
    StoreNumbers();
    // The design method picks the dialog variant. It runs while this one is still open, and its
    // result is ignored: this dialog ends with OK either way.
    if (IsLrfdMethod(app.m_designMethod)) {
        CGeogridSpace_LRFD dlg;
        dlg.DoModal();
    } else {
        CGeogridSpace dlg;
        dlg.DoModal();
    }
    EndDialog(fw::IDOK);
}

void CUVSpacing::OnByLayerCount()
{
    // IDC_BY_COUNT is passed in both radio handlers because it names the first button of the
    // group, not the one clicked. A false result leaves the rule and the enabled box alone.
    if (!ReadForRadio(IDC_BY_COUNT, m_rule)) return;
    m_rule = UNIFORM_BY_LAYER_COUNT;
    EnableByRule();
    UpdateData(false);
}

void CUVSpacing::OnBySpacing()
{
    if (!ReadForRadio(IDC_BY_COUNT, m_rule)) return;
    m_rule = UNIFORM_BY_SPACING;
    EnableByRule();
    UpdateData(false);
}

void CUVSpacing::OnDefault()
{
    UpdateDataQuietly();
    const double f = FactorOf(input::Quantity::Length);
    m_count = 10;
    // Multiplying by a thousand times the length before trunc keeps three decimals: 450 x 3.28084
    // = 1476.378, cut to 1476, gives 1.476.
    m_spacing = std::trunc(450.0 * f) / 1000.0; // 0.45 m, 1.476 ft
    m_d1 = std::trunc(200.0 * f) / 1000.0;      // 0.2 m, 0.656 ft
    // Default also returns to the count, so the boxes have to be enabled anew.
    m_rule = UNIFORM_BY_LAYER_COUNT;
    EnableByRule();
    UpdateData(false);
}

void CUVSpacing::OnTruncate()
{
    // Both lengths are cut, even the spacing in a disabled box, but neither if an entry is
    // refused.
    if (!UpdateData(true)) return;
    m_spacing = input::Truncate3(m_spacing);
    m_d1 = input::Truncate3(m_d1);
    UpdateData(false);
}

/*
 * Lays out and runs a small dialog that multiplies a stiffness measured at 2% strain by a coverage
 * ratio. DoDataExchange moves the edits to and from the members and holds the range checks, so
 * Cal. J and RETURN both refuse to go on while J2 or Rc is out of range. J itself is exchanged
 * without a range check, and a J typed by hand lasts until the next calculation.
 */
#include "input/reinforcement/CCalculator_J.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CCalculator_J;

const fw::ControlTemplate kControls[] = {
    {2780, Static, "J (2%) = ", {10, 12, 40, 8}, Right},
    {C::IDC_J2, Edit, "", {54, 10, 56, 12}},
    {C::IDC_J2_UNIT, Static, "[kN/m]", {114, 12, 30, 8}},
    {2781, Static, "= Secant stifness of reinforcement as setermined from \n    laboratory testing at 2% strain", {150, 8, 250, 18}, Multiline},
    {2782, Static, "Rc = ", {10, 36, 40, 8}, Right},
    {C::IDC_RC, Edit, "", {54, 34, 56, 12}},
    {2783, Static, "= Coverage Ratio of installed reinforcement having a possible value \n   between 0.18 and 1.0.", {150, 32, 250, 18}, Multiline},
    {C::IDC_CAL_J, Button, "Cal. J", {54, 56, 56, 14}},
    {2784, Static, "J =", {10, 82, 40, 8}, Right},
    {C::IDC_J, Edit, "", {54, 80, 56, 12}},
    {C::IDC_J_UNIT, Static, "[kN/m]", {114, 82, 30, 8}},
    {2785, Static, "J =  Stiffness for installed reinforcement having Rc<1.0, adjusted to produce ", {10, 104, 390, 8}},
    {2786, Static, "equivalent value per unit of wall width to be considred in calculations.", {26, 114, 374, 8}},
    {fw::IDOK, DefButton, "RETURN", {344, 132, 56, 16}},
    {input::kDialogIdLabel, Static, "IDD_CALC_J", {10, 136, 80, 8}},
};
const fw::DialogTemplate kTemplate{1110, "IDD_CALC_J", "Calculator for Adjusted  J", {0, 0, 410, 156}, {}, kControls};

} // namespace

using On = fw::On<CCalculator_J>;
const fw::EventEntry CCalculator_J::kEvents[] = {
    On::Command(IDC_CAL_J, &CCalculator_J::OnCalcJ),
};

CCalculator_J::CCalculator_J() : input::InputDialog(kTemplate, kEvents)
{
    SetBackgroundColor(fw::kWhite);
    SetTextColor(fw::kBlack);
}

bool CCalculator_J::OnInitDialog()
{
    // One unit string serves both labels: Rc is a plain ratio, so J comes out in the unit in which
    // J2 was typed and no conversion factor is needed.
    m_j2Unit = m_jUnit = UnitLabel(input::Quantity::ForcePerLength);
    return input::InputDialog::OnInitDialog();
}

void CCalculator_J::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, IDC_J2_UNIT, m_j2Unit);
    fw::DDX_Text(dx, IDC_J_UNIT, m_jUnit);
    fw::DDX_Text(dx, IDC_J, m_j);
    fw::DDX_Text(dx, IDC_J2, m_j2);
    fw::DDV_MinMaxDouble(dx, m_j2, 0.1, 10000000.0);
    // 0.1799 so that 0.18 typed is taken whatever its binary value.
    fw::DDX_Text(dx, IDC_RC, m_rc);
    fw::DDV_MinMaxDouble(dx, m_rc, 0.1799, 1.0);
}

// With J2 = 500 and Rc = 0.8 the J edit shows 400. If the checks fail, the handler leaves before
// forming the product and the dialog is not rewritten.
void CCalculator_J::OnCalcJ()
{
    if (!UpdateData(true)) return;
    m_j = m_j2 * m_rc;
    UpdateData(false);
}

void CCalculator_J::OnOK()
{
    if (!UpdateData(true)) return;
    EndDialog(fw::IDOK);
}

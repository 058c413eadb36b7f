/*
 * Shows E, b, heff and Sglobal in display units, computes a facing stiffness factor from them on
 * request and stores the four inputs on OK. The constructor scales the stored numbers by a length
 * and a stress factor, and those same two factors serve the defaults, the calculation and the way
 * back in OnOK. DoDataExchange moves the values between members and edits, so a handler that needs
 * the typed numbers runs UpdateData(true) first and stops when it fails. Calculating changes only
 * the shown factor, while the design state is written in OnOK alone.
 */
#include "engine/dialogs/CNote102.h"

#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

#include <algorithm>
#include <cmath>

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Picture, "1080", {7, 7, 330, 90}},
    {-1, Static, "Typically, heff is set to equal Sv in modular block-type structures.  If Sv is non-uniform, the smallest predominate value should be used.  Check the default value and modify if needed.", {7, 100, 330, 24}, Multiline},
    {-1, Static, "E =", {20, 130, 20, 8}, Right},
    {2745, Edit, "", {45, 128, 60, 14}},
    {1787, Static, "[kPa]", {110, 130, 40, 8}},
    {-1, Static, "b =", {20, 148, 20, 8}, Right},
    {2746, Edit, "", {45, 146, 60, 14}},
    {1456, Static, "[m]", {110, 148, 40, 8}},
    {-1, Static, "heff =", {160, 130, 30, 8}, Right},
    {2747, Edit, "", {195, 128, 60, 14}},
    {1457, Static, "[m]", {260, 130, 40, 8}},
    {-1, Static, "Sglobal =", {160, 148, 34, 8}, Right},
    {2749, Edit, "", {195, 146, 60, 14}},
    {1682, Static, "[kPa]", {260, 148, 40, 8}},
    {2744, Button, "Calculate", {20, 170, 60, 14}},
    {-1, Static, "Calculated ", {90, 172, 40, 8}},
    {2748, Edit, "", {135, 170, 50, 14}, ReadOnly},
    {-1, Static, "Type in this value in previous window", {190, 172, 140, 8}},
    {1013, Button, "&Default", {20, 192, 50, 14}},
    {-1, Static, "Click on default to establish initial values", {75, 194, 150, 8}},
    {fw::IDOK, DefButton, "&OK", {230, 192, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {285, 192, 50, 14}},
};
const fw::DialogTemplate kTemplate{1077, "IDD_NOTE_102", "  Stiffness Method 2020 -- Note #102", {0, 0, 344, 212},
                                   {"MS Sans Serif", 8}, kControls};

constexpr double kAtmospheric = 101.0; // kPa

double RoundHalfUp(double v, int decimals)
{
    // With 0 decimals 2.5 gives 3 and -2.5 gives -2, since the half is added before the floor.
    const double f = std::pow(10.0, decimals);
    return std::floor(v * f + 0.5) / f;
}

// How E and Sglobal, b and heff are shown; the number under the text is
// the stored one until the user types.
double Whole(double v) { return RoundHalfUp(v, 0); }
double ThreeDecimals(double v) { return RoundHalfUp(v, 3); }
} // namespace

using On = fw::On<CNote102>;
const fw::EventEntry CNote102::kEvents[] = {
    On::Defaults(1013, &CNote102::OnDefault),
    On::Command(2744, &CNote102::OnCalculate),
};

CNote102::CNote102() : fw::Dialog(kTemplate, kEvents)
{
    const CQzApp& app = theApp();
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    m_lengthFactor = u.length;
    m_stressFactor = u.pressure;
    m_E = app.m_facingModulusE * m_stressFactor;
    m_b = app.m_facingThicknessB * m_lengthFactor;
    m_heff = app.m_facingHeff * m_lengthFactor;
    m_sGlobal = app.m_sGlobal * m_stressFactor;
    m_phiFs = app.m_phiFsCalculated;
    // This note is painted on white, unlike the option dialogs.
    SetBackgroundColor(fw::kWhite);
    SetTextColor(fw::kBlack);
}

double CNote102::FacingStiffnessFactor(double H, double E, double b, double heff, double sGlobal)
{
    if (H <= 0.0 || E <= 0.0 || b <= 0.0 || heff <= 0.0) return 0.0;
    // For H = 6, E = 7517501, b = 0.3, heff = 0.6 and sGlobal = 500 in metres and kPa, Ff is about
    // 1.612, base about 7.98 and the result 0.778.
    const double Ff = 1.5 * H * H * H * kAtmospheric / (E * b * b * b * (heff / H));
    const double base = sGlobal / kAtmospheric * Ff;
    // sGlobal is not covered by the first check, so a zero or negative one ends here; pow with a
    // fractional exponent has no real result for a negative base.
    if (base <= 0.0) return 0.0;
    return RoundHalfUp(0.57 * std::pow(base, 0.15), 3);
}

void CNote102::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2745, m_E, Whole);
    fw::DDX_Text(dx, 2746, m_b, ThreeDecimals);
    fw::DDX_Text(dx, 2747, m_heff, ThreeDecimals);
    fw::DDX_Text(dx, 2749, m_sGlobal, Whole);
    // The factor is written to the read-only edit but not read from it, so m_phiFs keeps the
    // computed number.
    if (!dx.IsSaving()) fw::DDX_Text(dx, 2748, m_phiFs);
}

bool CNote102::OnInitDialog()
{
    const bool imperial = theApp().m_unitSystem == UNITS_IMPERIAL;
    GetDlgItem(1787)->SetWindowText(imperial ? "[lb/ft²]" : "[kPa]");
    GetDlgItem(1682)->SetWindowText(imperial ? "[lb/ft²]" : "[kPa]");
    GetDlgItem(1456)->SetWindowText(imperial ? "[ft]" : "[m]");
    GetDlgItem(1457)->SetWindowText(imperial ? "[ft]" : "[m]");
    return fw::Dialog::OnInitDialog();
}

void CNote102::OnDefault()
{
    UpdateDataQuietly();
    const CQzApp& app = theApp();
    // Defaults are given in kPa and metres, then scaled and rounded to the decimals on display, so
    // member and text agree.
    m_E = RoundHalfUp(7517501.0 * m_stressFactor, 0);
    double b = 0.3;
    if (app.m_facingTypeAnl == FACING_MODULAR_BLOCKS) b = app.m_blockDepthWu;
    else if (app.m_facingTypeAnl == FACING_FULL_HEIGHT_PRECAST || app.m_facingTypeAnl == FACING_SEGMENTAL_PANELS)
        b = app.m_panelDepthWu;
    m_b = RoundHalfUp(b * m_lengthFactor, 3);
    m_heff = RoundHalfUp(0.6 * m_lengthFactor, 3);
    double sumJ = 0.0;
    const int n = std::clamp(app.m_geoLayerCountAnl, 0, kMaxLayers);
    for (int i = 0; i < n; ++i) {
        const int t = app.m_geoLayerTypeAnl[i];
        // Types 1 to 4 use entries 0 to 3 and any other code falls to entry 4, so type 3 reads
        // index 2 and type 0 or 7 reads index 4.
        const int k = (t >= 1 && t <= 4) ? t - 1 : 4;
        sumJ += app.m_geosynJ2[k] * app.m_geosynRcAnl[k];
    }
    const double H = app.m_wallHeight + app.m_embedment;
    // Ten layers with a product of 500 each over H = 6 m give 5000 / 6 = 833.33, shown as 833 kPa.
    // A height of zero or less gives 0 instead of a division.
    m_sGlobal = RoundHalfUp((H > 0.0 ? sumJ / H : 0.0) * m_stressFactor, 0);
    UpdateData(false);
}

void CNote102::OnCalculate()
{
    if (!UpdateData(true)) return;
    const CQzApp& app = theApp();
    const double H = (app.m_wallHeight + app.m_embedment) * m_lengthFactor;
    // Pa cancels out: E and Sglobal in one display unit give the same factor.
    m_phiFs = FacingStiffnessFactor(H, m_E, m_b, m_heff, m_sGlobal);
    // Only this control is refreshed; a full UpdateData(false) would also rewrite the four inputs
    // in their rounded form.
    GetDlgItem(2748)->SetWindowText(fw::Format("%.3f", m_phiFs));
}

void CNote102::OnOK()
{
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    // A field left as it opened gives back its stored number, to the last bit.
    app.m_facingModulusE = fw::StoredValue(m_E, m_stressFactor, app.m_facingModulusE);
    app.m_facingThicknessB = fw::StoredValue(m_b, m_lengthFactor, app.m_facingThicknessB);
    app.m_facingHeff = fw::StoredValue(m_heff, m_lengthFactor, app.m_facingHeff);
    app.m_sGlobal = fw::StoredValue(m_sGlobal, m_stressFactor, app.m_sGlobal);
    EndDialog(fw::IDOK);
}

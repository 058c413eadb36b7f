// Dialog 1033: the worked example of ef.

#include "engine/dialogs/CNHI_HelpForces.h"

#include "state/CQzApp.h"
#include "engine/EngineMath.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

namespace {

// Statics of the nine values: Ka, F1, F2, V1, V2, V3, H1, R, ef.
constexpr int kValueIds[9] = {2543, 2536, 2537, 2538, 2539, 2540, 2541, 2542, 2544};

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// On screen H1 stands above V1, while kValueIds lists V1 to V3 before H1. The ids alone tie a
// value to its row, so rows can be moved without touching the code.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Example using the given static LOAD FACTORS:", {10, 6, 200, 8}},
    {2543, Static, "", {220, 6, 80, 8}},
    {-1, Static, "F1 = Lateral resultant due to earth pressure (Retained soil)", {10, 18, 240, 8}},
    {-1, Static, "F2 = Lateral resultant due to dead and live surcharge", {10, 28, 240, 8}},
    {-1, Static, "F1 = ½ γ h' ² Ka γEH =", {10, 42, 120, 8}},
    {2536, Static, "", {134, 42, 80, 8}},
    {-1, Static, "F2 = (q-dead γES + q-live γLS) h' Ka =", {7, 54, 126, 8}},
    {2537, Static, "", {134, 54, 80, 8}},
    {-1, Static, "H1 = Ph γES =", {10, 66, 120, 8}},
    {2541, Static, "", {134, 66, 80, 8}},
    {-1, Static, "V1 = Pv-d γES =", {10, 78, 120, 8}},
    {2538, Static, "", {134, 78, 80, 8}},
    {-1, Static, "V2 = Pv-sw γES =", {10, 90, 120, 8}},
    {2539, Static, "", {134, 90, 80, 8}},
    {-1, Static, "V3 = Pv-l γLS =", {10, 102, 120, 8}},
    {2540, Static, "", {134, 102, 80, 8}},
    {-1, Static, "Vertical force equilibrium over footing:    R = V1  +  V2  +  V3  =", {10, 116, 240, 8}},
    {2542, Static, "", {254, 116, 80, 8}},
    {-1, Static, "ef = 0.5 bf – [ M(V1) + M(V2) + M(V3) – M(H1) – M(F1) – M(F2) ]  /  R ", {10, 130, 260, 8}},
    {2544, Static, "", {274, 130, 80, 8}},
    {-1, Static, "1.  If ef < 0, take ef = 0  (do not reduce Meyerhof’s area).", {10, 146, 300, 8}},
    {-1, Static,
     "2.  This example calculation is for the current given load factors.  Different combination of factors will yield "
     "different ef.  ",
     {10, 156, 340, 16}},
    {-1, Static,
     "The objective is the Meyerhof stress that induces the largest Tmax in the reinforcement; verify that the current "
     "combination of factors satisfies it.",
     {10, 174, 340, 16}},
    {fw::IDOK, DefButton, "&RETURN", {300, 196, 50, 14}},
    {2346, Static, "IDD_NHI_HELP_FORCES", {10, 200, 90, 8}},
};
const fw::DialogTemplate kTemplate{1033, "IDD_NHI_HELP_FORCES", " Calculating  ef", {0, 0, 360, 216},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

CNHI_HelpForces::CNHI_HelpForces() : fw::Dialog(layout::kTemplate) { SetBackgroundColor(fw::RGB(255, 255, 255)); }

// Works out the example from the opener's dimensions and loads and from the stored soil and static
// factors, changing neither. The steps build on each other: Ka, then the factored forces, their
// sum R, the moments and last ef.
NhiFootingExample CNHI_HelpForces::Compute() const
{
    const CQzApp& app = theApp();
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    // Only values read from the design state are scaled to display units; the members handed over
    // by the opener are in them already.
    const double gammaFactor = imperial ? 6.365627 : 1.0;
    const double pressureFactor = imperial ? extdlg::kPsfPerKpa : 1.0;
    const double gamma = app.m_gammaRetained * gammaFactor;
    // The scaling sits inside value_or because it applies to the stored surcharge only. A
    // surcharge handed over as 0 counts as given and does not fall back to the stored one.
    const double qDead = m_deadSurcharge.value_or(app.m_abutDeadSurcharge * pressureFactor);
    const double qLive = m_liveSurcharge.value_or(app.m_abutLiveSurcharge * pressureFactor);
    const double EH = app.m_lfEhStatic, ES = app.m_lfEsStatic, LS = app.m_lfLsStatic;
    NhiFootingExample x;
    // Rankine's active coefficient, tan²(45° - φ/2): φ = 30° gives tan 30° = 0.577 and Ka = 0.333.
    const double t = engine::TanD(45.0 - app.m_phiRetained / 2.0);
    x.Ka = t * t;
    // The soil pressure grows with depth, hence the triangle's ½ h'². With γ = 20, h' = 3, Ka =
    // 1/3 and EH = 1.5, F1 is 45.
    x.F1 = 0.5 * gamma * m_hPrime * m_hPrime * x.Ka * EH;
    // The surcharge pressure is uniform over h', and dead and live parts carry their own factors
    // before they are added: (10 × 1.5 + 12 × 1.75) × 3 × 1/3 = 36.
    x.F2 = (qDead * ES + qLive * LS) * m_hPrime * x.Ka;
    x.V1 = m_pvDead * ES;
    x.V2 = m_pvSw * ES;
    x.V3 = m_pvLive * LS;
    x.H1 = m_ph * ES;
    x.R = x.V1 + x.V2 + x.V3;
    // Dead and live bridge loads act at the same place, so V1 and V3 share this arm: bf = 4, b = 1
    // and fw = 1 give 2.5.
    const double arm = m_bf - m_b - 0.5 * m_fw;
    // Vertical loads count as positive and lateral ones as negative. F1 acts at a third of h' and
    // F2 at half of it, as their triangular and uniform pressures require. With bf = 4, moments of
    // 300 and R = 200, ef is 2 - 1.5 = 0.5; moments of 500 give -0.5, which is returned as it is,
    // the rule of taking 0 being left to the dialog's text.
    const double moments = arm * x.V1 + (m_dSw - m_cf) * x.V2 + arm * x.V3 - (m_t + m_fh) * x.H1 -
                           x.F1 * m_hPrime / 3.0 - x.F2 * m_hPrime / 2.0;
    // A resultant below 0.01 is taken as 0.01 in the division only.
    x.ef = 0.5 * m_bf - moments / (x.R < 0.01 ? 0.01 : x.R);
    return x;
}

bool CNHI_HelpForces::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    const NhiFootingExample x = Compute();
    const std::string force = imperial ? " [lb/ft]" : " [kN/m]";
    m_text[0] = "Ka = " + fw::Format("%.4f", x.Ka);
    // The order must match entries 1 to 7 of kValueIds; Ka before them and ef after them are
    // formatted separately because they are not forces.
    const double forces[] = {x.F1, x.F2, x.V1, x.V2, x.V3, x.H1, x.R};
    for (int i = 0; i < 7; ++i) m_text[i + 1] = fw::Format("%.2f", forces[i]) + force;
    m_text[8] = "= " + fw::Format("%.4f", x.ef) + (imperial ? " [ft]" : " [m]");
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

void CNHI_HelpForces::DoDataExchange(fw::DataExchange& dx)
{
    for (int i = 0; i < 9; ++i) fw::DDX_Text(dx, kValueIds[i], m_text[i]);
}

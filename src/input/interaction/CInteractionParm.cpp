// Dialogs IDD_INTERACTION_PARM and IDD_INTERACTION_PARM_A: interaction
// parameters of geosynthetic types.

#include "input/interaction/CInteractionParm.h"

#include "framework/ui/Braces.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/interaction/CUserInputFstar.h"
#include "input/interaction/InteractionDefaults.h"
#include "input/interaction/InteractionExchange.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
#define ROW(k, y)                                                                                                  \
    {1160 + k, Static, "# " #k, {16, y + 2, 30, 8}}, {1100 + k - 1, Edit, "", {60, y, 50, 12}},                     \
        {1170 + k, Static, "F* =", {124, y + 2, 20, 8}}, {1110 + k - 1, Edit, "", {146, y, 50, 12}},              \
        {1180 + k, Static, "x  tan \u03c6", {200, y + 2, 40, 8}}, {1120 + k - 1, Edit, "", {262, y, 50, 12}}
const fw::ControlTemplate kControls[] = {
    {1150, Static, "", {8, 4, 48, 18}, Multiline},
    {1152, Static, "\u03c1  [degrees]", {60, 10, 60, 8}},
    {1153, Static, "F* = Ci \u00b7 tan \u03c6", {146, 10, 90, 8}},
    {1154, Static, "\u03b1", {282, 10, 20, 8}},
    ROW(1, 26), ROW(2, 44), ROW(3, 62), ROW(4, 80), ROW(5, 98),
    {1155, Static, "\u03c1", {8, 122, 8, 8}},
    {1151, Static, "", {18, 122, 316, 8}},
    {1156, Static, "F*   =   Pullout resistance factor", {8, 136, 170, 8}},
    {1157, Static, "\u03b1   =   Scale effect correction factor", {8, 148, 170, 8}},
    {1158, Static, "}", {182, 136, 10, 20}},
    {1159, Static, "(used in Pullout computations)", {194, 142, 140, 8}},
    {1144, GroupBox, "\u03c1,  Ci,  \u03b1", {8, 160, 326, 56}},
    {1140, Radio, "Default values for the above variables are automatically assigned", {16, 172, 300, 10}, Group | Auto},
    {1141, Radio, "User prescribed values for the above variables", {16, 185, 300, 10}, Auto},
    {1142, Radio, "User specified Experimental values of F* for Reinforcement layers", {16, 198, 240, 10}, Auto},
    {1143, Button, "View Modify", {262, 196, 60, 14}, Group},
    {1013, Button, "&Default", {8, 224, 50, 14}},
    {1857, PictureButton, "CALCULATOR", {64, 224, 60, 14}},
    {fw::IDOK, DefButton, "&OK", {220, 224, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {278, 224, 50, 14}},
    {2346, Static, "IDD_INTERACTION_PARM", {8, 244, 120, 8}},
};
#undef ROW
constexpr fw::DlgRect kRect{0, 0, 342, 256};
const fw::DialogTemplate kDesign{2210, "IDD_INTERACTION_PARM",
                                 "Reinforcement-reinforced soil interaction parameters -- Design", kRect,
                                 {"MS Sans Serif", 8}, kControls};
const fw::DialogTemplate kAnalysis{2211, "IDD_INTERACTION_PARM_A",
                                   "Reinforcement-reinforced soil interaction parameters -- Analysis", kRect,
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CInteractionParm>;
const fw::EventEntry CInteractionParm::kEvents[] = {
    On::Defaults(kDefault, &CInteractionParm::OnDefault),
    On::Command(kDefaultOption, &CInteractionParm::OnDefaultValues),
    On::Command(kUserOption, &CInteractionParm::OnUserValues),
    On::Command(kExperimentalOption, &CInteractionParm::OnExperimentalValues),
    On::Opens(kViewModify, &CInteractionParm::OnViewModify),
    On::Command(kCalculator, &CInteractionParm::OnCalculator),
};

CInteractionParm::CInteractionParm(Variant variant, fw::Window* parent)
    : input::InputDialog(variant == Variant::Design ? layout::kDesign : layout::kAnalysis, kEvents, parent),
      m_variant(variant)
{
    const CQzApp& app = theApp();
    for (int k = 0; k < 5; ++k) {
        m_alpha[k] = AlphaField()[k];
        m_ci[k] = CiField()[k];
        m_rho[k] = RhoField()[k];
    }
    m_valueSource = app.m_interactionValueSource;
    const int last = variant == Variant::Design ? app.m_geoLastType : app.m_geoLastTypeAnl;
    m_typeCount = last + 1;
}

double* CInteractionParm::AlphaField() const
{
    CQzApp& app = theApp();
    return m_variant == Variant::Design ? app.m_geosynAlpha : app.m_geosynAlphaAnl;
}

double* CInteractionParm::CiField() const
{
    CQzApp& app = theApp();
    return m_variant == Variant::Design ? app.m_geosynFStarCoef : app.m_geosynFStarCoefAnl;
}

double* CInteractionParm::RhoField() const
{
    CQzApp& app = theApp();
    return m_variant == Variant::Design ? app.m_geosynRho : app.m_geosynRhoAnl;
}

void CInteractionParm::DoDataExchange(fw::DataExchange& dx)
{
    input::ExchangeTypeColumn(dx, AlphaId, m_alpha, 0.1, 1.0);
    input::ExchangeTypeColumn(dx, CiId, m_ci, 0.1, 100.0);
    input::ExchangeTypeColumn(dx, RhoId, m_rho, 1.0, 80.0);
    fw::DDX_Text(dx, kTypeHeading, m_typeHeading);
    fw::DDX_Text(dx, kRhoLegend, m_rhoLegend);
    fw::DDX_Radio(dx, kDefaultOption, m_valueSource);
}

bool CInteractionParm::OnInitDialog()
{
    const CQzApp& app = theApp();
    if (m_typeCount < 1) m_typeCount = 1;
    if (m_typeCount > 5) m_typeCount = 5;
    const bool analysis = m_variant == Variant::Analysis;
    SetDlgItemText(input::kDialogIdLabel, analysis ? "IDD_INTERACTION_PARM_A" : "IDD_INTERACTION_PARM");
    // The experimental option belongs to the ANALYSIS twin under AASHTO
    // 2017-2020 and the stiffness method; elsewhere a stored 2 reads as the
    // user's own values (the DESIGN dialog too, which offers no such option).
    const bool experimental = analysis && (app.m_designMethod == METHOD_AASHTO_2017 ||
                                           app.m_designMethod == METHOD_STIFFNESS_2020);
    if (!experimental && m_valueSource == INTERACTION_EXPERIMENTAL_FSTAR) m_valueSource = INTERACTION_USER_VALUES;
    ShowControl(kExperimentalOption, experimental);
    ShowControl(kViewModify, experimental);

    fw::SizeBracesToTheirBoxes(*this);
    const bool shown = input::InputDialog::OnInitDialog();

    for (int k = 1; k < 5; ++k)
        for (int id : {RhoId(k), CiId(k), AlphaId(k)}) EnableControl(id, InUse(k));
    EnableRowsInUse();
    // NCMA 1997 takes α as 1: the fields are hidden, their values kept.
    if (analysis && app.m_ncmaActive == 1)
        for (int k = 0; k < 5; ++k) ShowControl(AlphaId(k), false);
    // A stored value out of range in a field the user can edit is told
    // here; the dialog opens all the same.
    UpdateData(true);

    const bool geogrid = app.m_reinforcementKind == REINF_GEOGRID;
    m_typeHeading = geogrid ? "Geogrid\ntype" : "Geotextile\ntype";
    m_rhoLegend = geogrid ? "=   Friction angle along geogrid-soil interface (used in Direct Sliding analysis)"
                          : "=   Friction angle along geotextile-soil interface (used in Direct Sliding analysis)";
    if (m_valueSource == INTERACTION_DEFAULT_VALUES) FillDefaults();
    UpdateData(false);
    return shown;
}

void CInteractionParm::EnableRowsInUse()
{
    // Under the experimental F* the run takes F* from the layers' own
    // values, but ρ and α still from here: they stay open, and checked.
    const bool rhoAlpha = m_valueSource != INTERACTION_DEFAULT_VALUES;
    const bool ci = rhoAlpha && m_valueSource != INTERACTION_EXPERIMENTAL_FSTAR;
    for (int k = 0; k < m_typeCount; ++k) {
        EnableControl(RhoId(k), rhoAlpha);
        EnableControl(AlphaId(k), rhoAlpha);
        EnableControl(CiId(k), ci);
    }
    EnableControl(kViewModify, m_valueSource == INTERACTION_EXPERIMENTAL_FSTAR);
}

void CInteractionParm::FillDefaults()
{
    const input::GeosynInteractionDefaults d = input::ComputeGeosynInteractionDefaults(theApp());
    for (int k = 0; k < 5; ++k) {
        m_alpha[k] = d.alpha;
        m_ci[k] = d.ci;
        m_rho[k] = d.rho;
    }
}

void CInteractionParm::OnDefault()
{
    UpdateDataQuietly();
    FillDefaults();
    UpdateData(false);
}

void CInteractionParm::OnDefaultValues()
{
    if (!ReadForRadio(kDefaultOption, m_valueSource)) return;
    m_valueSource = INTERACTION_DEFAULT_VALUES;
    EnableRowsInUse();
    FillDefaults();
    UpdateData(false);
}

void CInteractionParm::OnUserValues()
{
    m_valueSource = INTERACTION_USER_VALUES;
    EnableRowsInUse();
}

void CInteractionParm::OnExperimentalValues()
{
    // Ci greys: what it holds is read, and refused, while the user can still reach it.
    if (!ReadForRadio(kDefaultOption, m_valueSource)) return;
    m_valueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    EnableRowsInUse();
}

void CInteractionParm::OnViewModify()
{
    CUserInputFstar dlg(this);
    dlg.DoModal();
}

void CInteractionParm::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

int CInteractionParm::EnterTarget(int from) const
{
    const CQzApp& app = theApp();
    const int n = (m_variant == Variant::Design ? app.m_geoLastType : app.m_geoLastTypeAnl) + 1;
    for (int k = 0; k < 5; ++k) {
        if (from == RhoId(k)) return CiId(k);
        if (from == CiId(k)) return AlphaId(k);
        if (from == AlphaId(k)) return k + 1 == n || k == 4 ? RhoId(0) : RhoId(k + 1);
    }
    return 0;
}

bool CInteractionParm::IsCi(int id) { return id >= CiId(0) && id <= CiId(4); }

std::vector<input::OkCheck> CInteractionParm::OkChecks()
{
    std::vector<input::OkCheck> checks;
    for (int k = 0; k < 5; ++k)
        checks.push_back({[this, k] { return m_ci[k] > 1.0; }, [](CPolicing& p) { p.SetError931(); },
                          CPolicing::POLICING_CONFLICT, CiId(k)});
    return checks;
}

void CInteractionParm::OnOK()
{
    if (!ReadFields()) return;
    // Ci above 1.0 is refused in a field the user can reach, with the keys
    // in it; a greyed one (a type not in use, default values, Ci under the
    // experimental F*) keeps what it holds.
    if (!PassesChecks()) return;
    const int focus = GetFocusId();
    if (int next = EnterTarget(focus)) {
        // Ci greyed under the experimental F*: Enter goes on from ρ to α.
        if (IsCi(next) && !IsAvailable(next)) next = EnterTarget(next);
        // A move to a field the user cannot reach does not take place.
        if (IsAvailable(next)) GotoDlgCtrl(next);
        return;
    }
    if (focus != fw::IDOK) return;
    // The values are stored only where the run takes them from the user:
    // under default values the run derives them itself from the soil, so
    // the defaults shown here are not stored over what the set holds.
    CQzApp& app = theApp();
    if (m_valueSource != INTERACTION_DEFAULT_VALUES)
        for (int k = 0; k < 5; ++k) {
            AlphaField()[k] = m_alpha[k];
            CiField()[k] = m_ci[k];
            RhoField()[k] = m_rho[k];
        }
    app.m_interactionValueSource = m_valueSource;
    EndDialog(fw::IDOK);
}

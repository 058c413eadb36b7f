// Dialog IDD_INTERACTION_TAVO_INPUT: polyester-strap F* by depth.

#include "input/interaction/CInteraction_TaVO_Input.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/interaction/InteractionExchange.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Equal to the last bit (0.0 and -0.0 are not).
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using C = CInteraction_TaVO_Input;
// One block per strap type: ρ and α beside four depth lines.
#define LINE(k, j, y) {-1, Static, "F* =", {198, y + 2, 18, 8}}, {C::CiId(k, j), Edit, "", {218, y, 40, 11}}, \
                      {-1, Static, "x  tan \u03c6", {262, y + 2, 34, 8}}
#define BLOCK(k, y)                                                                                           \
    {-1, Static, "# " #k, {12, y + 20, 24, 8}}, {C::RhoId(k - 1), Edit, "", {44, y + 18, 44, 12}},          \
        {C::DepthLabelId(k - 1, 0), Static, "", {100, y + 2, 80, 8}}, LINE(k - 1, 0, y),                     \
        {-1, Static, "Z =", {100, y + 14, 16, 8}}, {C::Z1Id(k - 1), Edit, "", {118, y + 12, 76, 11}},        \
        LINE(k - 1, 1, y + 12), {-1, Static, "Z =", {100, y + 26, 16, 8}},                                  \
        {C::Z2Id(k - 1), Edit, "", {118, y + 24, 76, 11}}, LINE(k - 1, 2, y + 24),                          \
        {C::DepthLabelId(k - 1, 1), Static, "", {100, y + 38, 80, 8}}, LINE(k - 1, 3, y + 36),               \
        {C::AlphaId(k - 1), Edit, "", {304, y + 18, 44, 12}}
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Geosynthetic Strap  type #", {2, 2, 52, 24}, Multiline},
    {-1, Static, "\u03c1  [degrees]", {56, 10, 44, 8}},
    {-1, Static, "Z  (depth measured\n    from top)", {100, 2, 76, 24}, Multiline},
    {-1, Static, "F* = Ci \u00b7 tan \u03c6", {218, 10, 80, 8}},
    {-1, Static, "\u03b1", {322, 10, 12, 8}},
    BLOCK(1, 28), BLOCK(2, 80), BLOCK(3, 132), BLOCK(4, 184), BLOCK(5, 236),
    {C::kTruncate, PictureButton, "TRUNCATE", {8, 292, 60, 14}},
    {fw::IDOK, DefButton, "OK", {242, 292, 50, 14}},
    {fw::IDCANCEL, Button, "Cancel", {300, 292, 50, 14}},
    {2346, Static, "IDD_INTERACTION_TAVO_INPUT", {76, 296, 130, 8}},
};
#undef BLOCK
#undef LINE
const fw::DialogTemplate kTemplate{2214, "IDD_INTERACTION_TAVO_INPUT",
                                   "Polyester Straps-reinforced soil interaction parameters (TAVo)",
                                   {0, 0, 358, 312}, {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CInteraction_TaVO_Input>;
const fw::EventEntry CInteraction_TaVO_Input::kEvents[] = {
    On::Command(kTruncate, &CInteraction_TaVO_Input::OnTruncate),
    On::KillFocus(1320, &CInteraction_TaVO_Input::OnKillFocusZ1),
    On::KillFocus(1330, &CInteraction_TaVO_Input::OnKillFocusZ2),
};

CInteraction_TaVO_Input::CInteraction_TaVO_Input(fw::Window* parent)
    : input::InputDialog(layout::kTemplate, kEvents, parent)
{
    // α and ρ as the run of the current mode takes them; OK gives what the
    // user changed to both modes.
    const CQzApp& app = theApp();
    const bool analysis = app.m_mode == MODE_ANALYSIS;
    for (int k = 0; k < 5; ++k) {
        m_alpha[k] = m_openedAlpha[k] = analysis ? app.m_geosynAlphaAnl[k] : app.m_geosynAlpha[k];
        m_rho[k] = m_openedRho[k] = analysis ? app.m_geosynRhoAnl[k] : app.m_geosynRho[k];
        for (int j = 0; j < 2; ++j) m_strapDepth[k][j] = app.m_strapDepthZ[k][j];
        for (int j = 0; j < 4; ++j) m_strapCi[k][j] = app.m_strapFStarCi[k][j];
    }
}

void CInteraction_TaVO_Input::DoDataExchange(fw::DataExchange& dx)
{
    // Every type is shown and read; the types not in use are greyed.
    input::ExchangeTypeColumn(dx, AlphaId, m_alpha, 0.1, 1.0);
    input::ExchangeTypeColumn(dx, RhoId, m_rho, 1.0, 80.0);
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, DepthLabelId(k, 0), m_depthLabel[2 * k]);
        fw::DDX_Text(dx, DepthLabelId(k, 1), m_depthLabel[2 * k + 1]);
    }
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, Z1Id(k), m_strapDepth[k][0]);
        fw::DDX_Text(dx, Z2Id(k), m_strapDepth[k][1]);
    }
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 4; ++j) {
            fw::DDX_Text(dx, CiId(k, j), m_strapCi[k][j]);
            fw::DDV_MinMaxDouble(dx, m_strapCi[k][j], 0.01, 200.0);
        }
}

bool CInteraction_TaVO_Input::OnInitDialog()
{
    m_typeCount = std::clamp(m_typeCount, 1, 5);
    const bool shown = input::InputDialog::OnInitDialog();
    for (int k = 1; k < 5; ++k) {
        EnableControl(RhoId(k), InUse(k));
        EnableControl(AlphaId(k), InUse(k));
        for (int j = 0; j < 4; ++j) EnableControl(CiId(k, j), InUse(k));
        // The depths of types #2 to #5 follow type #1.
        EnableControl(Z1Id(k), false);
        EnableControl(Z2Id(k), false);
    }
    UpdateData(true);
    m_imperial = theApp().m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    m_lengthFactor = m_imperial ? 3.28084 : 1.0;
    for (auto& depths : m_strapDepth)
        for (double& z : depths) z *= m_lengthFactor;
    for (int k = 0; k < 5; ++k) {
        m_depthLabel[2 * k] = m_imperial ? "Z = 0.0 ft." : "Z = 0.0 m.";
        m_depthLabel[2 * k + 1] = m_imperial ? "Z = 19.7 ft." : "Z = 6.0 m.";
    }
    UpdateData(false);
    return shown;
}

void CInteraction_TaVO_Input::OnTruncate()
{
    if (!ReadFields()) return;
    for (int k = 0; k < 5; ++k) {
        m_rho[k] = input::Truncate3(m_rho[k]);
        m_strapDepth[k][0] = input::Truncate3(m_strapDepth[k][0]);
        m_strapDepth[k][1] = input::Truncate3(m_strapDepth[k][1]);
    }
    UpdateData(false);
}

void CInteraction_TaVO_Input::OnKillFocusZ1() { FollowTypeOne(); }

void CInteraction_TaVO_Input::OnKillFocusZ2() { FollowTypeOne(); }

void CInteraction_TaVO_Input::FollowTypeOne()
{
    if (!UpdateData(true)) return;
    CopyTypeOneDepths();
    UpdateData(false);
}

void CInteraction_TaVO_Input::CopyTypeOneDepths()
{
    // Both depths, so that a type that follows is type #1's profile and
    // never a mixture of its own stored depth and type #1's.
    m_depthsFollow = true;
    for (int k = 1; k < 5; ++k) {
        m_strapDepth[k][0] = m_strapDepth[0][0];
        m_strapDepth[k][1] = m_strapDepth[0][1];
    }
}

int CInteraction_TaVO_Input::DepthField(int k, int j) const
{
    // A depth that follows type #1 is mended there.
    const int type = m_depthsFollow ? 0 : k;
    return j == 0 ? Z1Id(type) : Z2Id(type);
}

int CInteraction_TaVO_Input::EnterTarget(int from) const
{
    for (int k = 0; k < 5; ++k) {
        if (from == RhoId(k)) return AlphaId(k);
        // α #1 to α #4 lead to the next type's ρ; α #5 back to ρ #2.
        if (from == AlphaId(k)) return k < 4 ? RhoId(k + 1) : RhoId(1);
    }
    return 0;
}

std::vector<input::OkCheck> CInteraction_TaVO_Input::OkChecks()
{
    // The depth checks in their order, each on the field it names: the
    // depths of types #2 to #5 cannot be typed, so they are refused only
    // where they follow type #1 (and then in type #1's field); their own
    // stored depths are kept as they are.
    const double f = m_lengthFactor;
    constexpr int conflict = CPolicing::POLICING_CONFLICT;
    std::vector<input::OkCheck> checks;
    for (int k = 0; k < m_typeCount; ++k)
        checks.push_back({[this, k, f] { return m_strapDepth[k][0] / f < 0.0; }, [](CPolicing& p) { p.SetError146(); },
                          conflict, DepthField(k, 0)});
    for (int k = 0; k < m_typeCount; ++k)
        checks.push_back({[this, k, f] { return m_strapDepth[k][0] / f > 6.0; }, [](CPolicing& p) { p.SetError147(); },
                          conflict, DepthField(k, 0)});
    for (int k = 0; k < m_typeCount; ++k)
        checks.push_back({[this, k, f] { return m_strapDepth[k][1] / f > 6.0; }, [](CPolicing& p) { p.SetError147(); },
                          conflict, DepthField(k, 1)});
    for (int k = 0; k < m_typeCount; ++k)
        checks.push_back({[this, k, f] { return m_strapDepth[k][0] / f > m_strapDepth[k][1] / f; },
                          [k](CPolicing& p) { p.SetError148(k + 1); }, conflict, DepthField(k, 0)});
    return checks;
}

void CInteraction_TaVO_Input::OnOK()
{
    if (!ReadFields()) return;
    const int focus = GetFocusId();
    if (const int next = EnterTarget(focus)) {
        if (IsAvailable(next)) GotoDlgCtrl(next);
        return;
    }
    if (focus != fw::IDOK) return;

    // A depth of type #1 changed and not yet passed on (its field was left
    // while another field refused its value) reaches the types that follow
    // it now.
    const double f = m_lengthFactor;
    CQzApp& app = theApp();
    for (int j = 0; j < 2; ++j)
        if (!SameBits(fw::StoredValue(m_strapDepth[0][j], f, app.m_strapDepthZ[0][j]), app.m_strapDepthZ[0][j]))
            CopyTypeOneDepths();

    if (!PassesChecks()) return;

    // What the user left as it was stays as stored, to the last bit.
    for (int k = 0; k < 5; ++k) {
        // α and ρ changed here go to both modes alike.
        if (const double alpha = fw::StoredValue(m_alpha[k], 1.0, m_openedAlpha[k]); !SameBits(alpha, m_openedAlpha[k]))
            app.m_geosynAlphaAnl[k] = app.m_geosynAlpha[k] = alpha;
        if (const double rho = fw::StoredValue(m_rho[k], 1.0, m_openedRho[k]); !SameBits(rho, m_openedRho[k]))
            app.m_geosynRhoAnl[k] = app.m_geosynRho[k] = rho;
        if (!InUse(k)) continue; // the depths and profile of a type not in use stay as stored
        for (int j = 0; j < 2; ++j)
            app.m_strapDepthZ[k][j] = k > 0 && m_depthsFollow
                                          ? app.m_strapDepthZ[0][j]
                                          : fw::StoredValue(m_strapDepth[k][j], f, app.m_strapDepthZ[k][j]);
        for (int j = 0; j < 4; ++j)
            app.m_strapFStarCi[k][j] = fw::StoredValue(m_strapCi[k][j], 1.0, app.m_strapFStarCi[k][j]);
    }
    EndDialog(fw::IDOK);
}

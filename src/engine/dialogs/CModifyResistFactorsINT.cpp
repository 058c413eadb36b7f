/*
 * Two modal dialogs edit the load and resistance factors of internal stability as plain arrays.
 * The constructor copies the factors out of theApp() into m_v, DoDataExchange ties m_v to the
 * edits by index, and OnOK writes m_v back through a table of pointers into the same state. For
 * each dialog the edit ids, the constructor's values and the pointer table must keep one common
 * order, or a factor is shown or stored as another. The code here writes to the design state only
 * in OnOK, after the exchange and the checks have both passed.
 */
#include "engine/dialogs/CModifyResistFactorsINT.h"

#include "state/CQzApp.h"
#include "engine/dialogs/CNote102.h"
#include "engine/dialogs/LeastFactors.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"

#include <algorithm>
#include <array>

namespace {
using enum fw::ControlKind;
using namespace fw::st;

// Labels that the code leaves alone have the id -1. The statics 1930, 2509, 2372 and 2346 and the
// pictures 2510 and 2800 have ids of their own because OnInitDialog sets their text or visibility;
// 1930 starts empty for that reason. The left column of edits (x = 260) holds static factors and
// the right one (x = 330) combined static/seismic ones.
const fw::ControlTemplate kControls954[] = {
    {-1, Static, "Static", {260, 20, 40, 8}, Center},
    {-1, Static, "Combined static/seismic", {305, 20, 90, 8}, Center},
    {-1, Static, "Load factor for vertical earth pressure, EV", {7, 34, 240, 8}},
    {2388, Edit, "", {260, 32, 40, 12}},
    {-1, Static, "Load factor for earthquake loads, EQ", {7, 50, 240, 8}},
    {2391, Edit, "", {330, 48, 40, 12}},
    {-1, Static, "Load factor for live load surcharge, LS: Static", {7, 66, 240, 8}},
    {2406, Edit, "", {260, 64, 40, 12}},
    {-1, Static, "(\"Static\" same as in External Stability)", {305, 66, 150, 8}},
    {-1, Static, "Load factor for dead load surcharge, ES: Static", {7, 82, 240, 8}},
    {2427, Edit, "", {260, 80, 40, 12}},
    {-1, Static, "Resistance factor for reinforcement tension", {7, 98, 240, 8}},
    {-1, Static, "Geogrid / Geotextile", {20, 112, 200, 8}},
    {2395, Edit, "", {260, 110, 40, 12}},
    {2398, Edit, "", {330, 110, 40, 12}},
    {-1, Static, "Metal Mats", {20, 126, 200, 8}},
    {2389, Edit, "", {260, 124, 40, 12}},
    {2396, Edit, "", {330, 124, 40, 12}},
    {-1, Static, "Metal Strips", {20, 140, 200, 8}},
    {2394, Edit, "", {260, 138, 40, 12}},
    {2397, Edit, "", {330, 138, 40, 12}},
    {-1, Static, "Resistance factor for reinforcement tension in connectors", {7, 156, 240, 8}},
    {-1, Static, "Geogrid + Geotextile", {20, 170, 200, 8}},
    {2401, Edit, "", {260, 168, 40, 12}},
    {2402, Edit, "", {330, 168, 40, 12}},
    {-1, Static, "Metal Mats", {20, 184, 200, 8}},
    {2390, Edit, "", {260, 182, 40, 12}},
    {2403, Edit, "", {330, 182, 40, 12}},
    {-1, Static, "Metal Strips", {20, 198, 200, 8}},
    {2404, Edit, "", {260, 196, 40, 12}},
    {2405, Edit, "", {330, 196, 40, 12}},
    {1930, Static, "", {7, 214, 250, 8}},
    {2728, Edit, "", {260, 212, 40, 12}},
    {2729, Edit, "", {330, 212, 40, 12}},
    {2509, Static, "Resistance factor for metallic pullout", {7, 230, 230, 8}},
    {2510, Picture, "2510", {238, 228, 16, 12}},
    {2409, Edit, "", {260, 228, 40, 12}},
    {2410, Edit, "", {330, 228, 40, 12}},
    {-1, Static, "Default load and resistance factors should be verified by the Designer.", {7, 248, 300, 8}},
    {-1, Static, "NOTE :  Referenced tables are in AASHTO LRFD Bridge Specifications, 2007-2020.", {7, 258, 300, 8}},
    {2372, Static, "Note:                in Internal and External (Bearing Capacity) are set to be identical.", {7, 268, 300, 8}},
    {2800, Picture, "2800", {30, 266, 16, 12}},
    {1013, Button, "&Default", {7, 282, 60, 14}},
    {2690, Button, "Default for Coherent &Gravity Method:  AASHTO", {72, 282, 133, 20}},
    {2691, Button, "Default for Coherent &Gravity Method:  \nAMSE", {210, 282, 133, 20}, Multiline},
    {2407, Button, "LL", {348, 282, 24, 14}},
    {2408, Button, "LL?", {374, 282, 24, 14}},
    {2346, Static, "IDD_MODIFY_RESIST_FACTORS_INT", {7, 306, 120, 8}},
    {fw::IDOK, DefButton, "OK", {300, 304, 50, 14}},
    {fw::IDCANCEL, Button, "Cancel", {355, 304, 50, 14}},
};
const fw::DialogTemplate kTemplate954{954, "IDD_MODIFY_RESIST_FACTORS_INT",
                                      "Load and Resistance Factors -- INTERNAL STABILITY", {0, 0, 460, 324},
                                      {"MS Sans Serif", 8}, kControls954};

// The edits of dialog 954 in the order of m_v.
constexpr std::array<int, 20> kEdits954 = {2388, 2391, 2406, 2427, 2395, 2398, 2389, 2396, 2394, 2397,
                                           2401, 2402, 2390, 2403, 2404, 2405, 2728, 2729, 2409, 2410};

// Several ids are the same as in dialog 954 but need not mean the same factor. Edit 2396 is the
// factor for stiffness J here and the combined tension factor of metal mats there.
const fw::ControlTemplate kControls1069[] = {
    {-1, Static, "Load factor for vertical earth pressure, EV", {7, 24, 250, 8}},
    {2388, Edit, "", {260, 22, 40, 12}},
    {-1, Static, "Load factor for prediction of Tmax for the soil failure limit state", {7, 40, 250, 8}},
    {2679, Edit, "", {260, 38, 40, 12}},
    {-1, Static, "Load factor for earthquake loads, EQ", {7, 56, 250, 8}},
    {2391, Edit, "", {330, 54, 40, 12}},
    {-1, Static, "Load factor for live load surcharge, LS", {7, 72, 250, 8}},
    {2406, Edit, "", {260, 70, 40, 12}},
    {-1, Static, "Load factor for dead load surcharge, ES", {7, 88, 250, 8}},
    {2427, Edit, "", {260, 86, 40, 12}},
    {-1, Static, "Resistance factor for reinforcement tension", {7, 104, 250, 8}},
    {-1, Static, "Geogrid / Geotextile", {20, 118, 200, 8}},
    {2395, Edit, "", {260, 116, 40, 12}},
    {2398, Edit, "", {330, 116, 40, 12}},
    {-1, Static, "Resistance factor accounting for uncertainty in measurement of geosynthetic stiffness J at 2% strain", {7, 134, 250, 16}, Multiline},
    {2396, Edit, "", {260, 134, 40, 12}},
    {-1, Static, "Facing stiffness factor :", {7, 154, 250, 8}},
    {2680, Edit, "", {260, 152, 40, 12}},
    {2743, PictureButton, "NOTE102", {305, 152, 16, 12}},
    {-1, Static, "KOLV takes the default recommended by AASHTO for flexible facing as 1.0", {325, 154, 90, 24}, Multiline},
    {-1, Static, "Resistance factor for reinforcement tension in connectors", {7, 174, 250, 8}},
    {-1, Static, "Geogrid + Geotextile", {20, 188, 200, 8}},
    {2401, Edit, "", {260, 186, 40, 12}},
    {2402, Edit, "", {330, 186, 40, 12}},
    {-1, Static, "Resistance factor for geosynthetic pullout", {7, 204, 250, 8}},
    {2399, Edit, "", {260, 202, 40, 12}},
    {2400, Edit, "", {330, 202, 40, 12}},
    {-1, Static, "NOTE :  Referenced tables are in AASHTO LRFD Bridge Specifications, 2020.", {7, 222, 300, 8}},
    {1013, Button, "&Default", {7, 236, 60, 14}},
    {2407, Button, "LL", {72, 236, 24, 14}},
    {2408, Button, "LL?", {98, 236, 24, 14}},
    {2346, Static, "IDD_MODIFY_RESIST_FACTORS_INT_STIFFNESS", {7, 256, 160, 8}},
    {fw::IDOK, DefButton, "OK", {300, 236, 50, 14}},
    {fw::IDCANCEL, Button, "Cancel", {355, 236, 50, 14}},
};
const fw::DialogTemplate kTemplate1069{1069, "IDD_MODIFY_RESIST_FACTORS_INT_STIFFNESS",
                                       "Load and Resistance Factors -- INTERNAL STABILITY -- Stiffness Method 2020",
                                       {0, 0, 420, 270}, {"MS Sans Serif", 8}, kControls1069};
// The order of m_v in the stiffness dialog. An entry added or moved here needs the same change in
// the constructor, in the defaults and in Fields1069, since they are matched by position alone.
constexpr std::array<int, 13> kEdits1069 = {2388, 2679, 2391, 2406, 2427, 2395, 2398, 2396, 2680, 2401, 2402, 2399, 2400};

// Serves the LL and LL? buttons of both dialogs: the same note window is used, and the flag only
// picks which of two notes it is loaded with before it opens.
void ShowLiveLoadNote(bool why)
{
    CPolicing dlg;
    dlg.m_kind = CPolicing::POLICING_NOTE;
    if (why) dlg.SetNote1124();
    else dlg.SetNoteN1120();
    dlg.DoModal();
}

// Both conditions are needed: metal reinforcement alone, or the coherent gravity method alone,
// does not enable the two coherent gravity default buttons.
bool CoherentGravityMetal(const CQzApp& app)
{
    return IsMetalReinforcement(app.m_reinforcementKind) && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
}
} // namespace

// ---- Dialog 954.

using On954 = fw::On<CModifyResistFactorsINT>;
const fw::EventEntry CModifyResistFactorsINT::kEvents[] = {
    On954::Defaults(1013, &CModifyResistFactorsINT::OnDefault),
    On954::Defaults(2690, &CModifyResistFactorsINT::OnDefaultCgmAashto),
    On954::Defaults(2691, &CModifyResistFactorsINT::OnDefaultCgmAmse),
    On954::Command(2407, &CModifyResistFactorsINT::OnLiveLoad),
    On954::Command(2408, &CModifyResistFactorsINT::OnLiveLoadWhy),
};

CModifyResistFactorsINT::CModifyResistFactorsINT() : fw::Dialog(kTemplate954, kEvents)
{
    const CQzApp& a = theApp();
    // Listed in the order of kEdits954, so that v[k] belongs to the edit kEdits954[k]; for example
    // v[3] is the ES factor and edit 2427.
    const double v[20] = {a.m_lfEvInternal,          a.m_lfEqInternal,          a.m_lfLsStatic,
                          a.m_lfEsStatic,            a.m_rfTensionGeosynStatic, a.m_rfTensionGeosynSeismic,
                          a.m_rfTensionMatsStatic,   a.m_rfTensionMatsSeismic,  a.m_rfTensionStripsStatic,
                          a.m_rfTensionStripsSeismic, a.m_rfConnGeosynStatic,   a.m_rfConnGeosynSeismic,
                          a.m_rfConnMatsStatic,      a.m_rfConnMatsSeismic,     a.m_rfConnStripsStatic,
                          a.m_rfConnStripsSeismic,   a.m_rfPulloutGeosynStatic, a.m_rfPulloutGeosynSeismic,
                          a.m_rfPulloutMetalStatic,  a.m_rfPulloutMetalSeismic};
    std::copy(std::begin(v), std::end(v), m_v);
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void CModifyResistFactorsINT::DoDataExchange(fw::DataExchange& dx)
{
    // Runs over all twenty edits, including those that OnInitDialog hides or disables, so the
    // positions in m_v never shift with the design method.
    for (std::size_t k = 0; k < kEdits954.size(); ++k) fw::DDX_Text(dx, kEdits954[k], m_v[k]);
}

// Fits the dialog to the design method, the reinforcement and the coherent gravity option. It
// changes m_v itself in one case, which is why the base class is called last.
bool CModifyResistFactorsINT::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool cgm = CoherentGravityMetal(app);
    GetDlgItem(2690)->EnableWindow(cgm);
    GetDlgItem(2691)->EnableWindow(cgm);
    const int method = app.m_designMethod;
    // These methods use one pair of pullout factors for all reinforcement, so row 1930 gets the
    // general wording and the metallic row disappears. Entries 18 and 19 of m_v stay in place
    // behind the hidden edits, and OnOK writes them like the others.
    if (method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024) {
        GetDlgItem(1930)->SetWindowText("Resistance factor for reinforcement pullout from Table 11.5.6-1 : . . . . . . . . . . . . . . . . . . . . . . . . . . .");
        for (int id : {2509, 2510, 2409, 2410}) GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
    } else if (method == METHOD_AASHTO_2017) {
        // Here pullout is split by material: row 1930 is for geosynthetics only and the metallic
        // row stays visible, with its combined value 2410 shown but closed to typing.
        GetDlgItem(1930)->SetWindowText("Resistance factor for geosynthetic pullout  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
        GetDlgItem(2410)->EnableWindow(false);
        if (cgm && app.m_cgmOption == CGM_OPTION_B) {
            // Option B ties EQ to 1 and EV to the bearing EV: shown so,
            // stored by OK.
            GetDlgItem(2391)->EnableWindow(false);
            m_v[1] = 1.0;
            // Example: with a bearing EV of 1.35 and an internal EV of 1.5 stored, the edit shows
            // 1.35. OnOK then stores 1.35 as the internal EV, and its copy to the bearing EV
            // changes nothing.
            m_v[0] = app.m_lfEvBearingStatic;
        }
    }
    if (IsMetalReinforcement(app.m_reinforcementKind)) {
        // For metal reinforcement the note about identical factors in internal and external
        // stability applies to this one combination only, so text 2372 and picture 2800 are shown
        // or hidden together.
        const bool show = method == METHOD_AASHTO_2017 && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
        GetDlgItem(2372)->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
        GetDlgItem(2800)->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
    }
    if (app.m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    // Comes after the changes to m_v above, so that the base class already finds the adjusted EV
    // and EQ.
    return fw::Dialog::OnInitDialog();
}

// Replaces all twenty entries with one of three default sets and shows them in the edits. The
// design state is not touched, so the defaults take effect only through OnOK.
void CModifyResistFactorsINT::FillDefaults(int set)
{
    UpdateDataQuietly();
    const bool method5 = theApp().m_designMethod == METHOD_AASHTO_2017;
    const bool amse = set == 2;
    // Sets 0 and 1 differ only in entry 17, the combined geosynthetic pullout: 1.2 against 1.0,
    // and under METHOD_AASHTO_2017 both give 1.2. Set 2 also raises the static metal factors, for
    // tension and connectors alike: mats from 0.65 to 0.8 and strips from 0.75 to 0.9. The
    // metallic pullout pair is 0.9 and 1.2 under METHOD_AASHTO_2017 and 1.0 and 1.0 otherwise.
    const double v[20] = {1.35, 1.0, 1.75, 1.5, 0.9, 1.2, amse ? 0.8 : 0.65, 0.85, amse ? 0.9 : 0.75, 1.0,
                          0.9,  1.2, amse ? 0.8 : 0.65, 0.85, amse ? 0.9 : 0.75, 1.0,
                          0.9,  (method5 || set == 0) ? 1.2 : 1.0, method5 ? 0.9 : 1.0, method5 ? 1.2 : 1.0};
    std::copy(std::begin(v), std::end(v), m_v);
    UpdateData(false);
}

void CModifyResistFactorsINT::OnDefault() { FillDefaults(0); }
void CModifyResistFactorsINT::OnDefaultCgmAashto() { FillDefaults(1); }
void CModifyResistFactorsINT::OnDefaultCgmAmse() { FillDefaults(2); }
void CModifyResistFactorsINT::OnLiveLoad() { ShowLiveLoadNote(false); }
void CModifyResistFactorsINT::OnLiveLoadWhy() { ShowLiveLoadNote(true); }

namespace {
// The stored counterparts of m_v, in the order of kEdits954 and of the constructor's list. They
// are pointers so that OnOK can write through them and KeepOutOfReach can read a single one; they
// point into the app object and own nothing.
std::array<double*, 20> Fields954(CQzApp& a)
{
    return {&a.m_lfEvInternal,          &a.m_lfEqInternal,          &a.m_lfLsStatic,
                          &a.m_lfEsStatic,            &a.m_rfTensionGeosynStatic, &a.m_rfTensionGeosynSeismic,
                          &a.m_rfTensionMatsStatic,   &a.m_rfTensionMatsSeismic,  &a.m_rfTensionStripsStatic,
                          &a.m_rfTensionStripsSeismic, &a.m_rfConnGeosynStatic,   &a.m_rfConnGeosynSeismic,
                          &a.m_rfConnMatsStatic,      &a.m_rfConnMatsSeismic,     &a.m_rfConnStripsStatic,
                          &a.m_rfConnStripsSeismic,   &a.m_rfPulloutGeosynStatic, &a.m_rfPulloutGeosynSeismic,
                          &a.m_rfPulloutMetalStatic,  &a.m_rfPulloutMetalSeismic};
}
} // namespace

std::vector<fw::FieldCheck> CModifyResistFactorsINT::Checks() { return lrfd::LeastFactorChecks(kEdits954, m_v); }

// Puts the stored factor back into m_v for one edit, dropping whatever the array held. For id 2410
// the row is 19, so m_v[19] becomes m_rfPulloutMetalSeismic again. An id that is not among the
// edits gives a negative row and is ignored.
void CModifyResistFactorsINT::KeepOutOfReach(int id)
{
    if (const int k = lrfd::RowOf(kEdits954, id); k >= 0) m_v[k] = *Fields954(theApp())[k];
}

void CModifyResistFactorsINT::OnOK()
{
    // The exchange must come first, because the checks look at m_v, which holds the typed numbers
    // only after it. If either step fails the dialog stays open with nothing stored.
    if (!UpdateData(true)) return;
    if (!PassesChecks()) return;
    CQzApp& a = theApp();
    // The bearing EV of external stability is the external dialog's; an EV
    // typed here goes there too, so that both stay the same, but one
    // merely shown leaves it as it is.
    if (m_v[0] != a.m_lfEvInternal) a.m_lfEvBearingStatic = m_v[0];
    // The EV comparison above has to stay ahead of this loop: once the loop has stored m_v[0] as
    // the internal EV, the two would be equal and a typed EV would no longer reach the bearing
    // factor. With 1.35 stored and 1.5 typed, bearing and internal EV both end at 1.5.
    const std::array<double*, 20> fields = Fields954(a);
    for (int k = 0; k < 20; ++k) *fields[k] = m_v[k];
    EndDialog(fw::IDOK);
}

// ---- Dialog 1069.

using On1069 = fw::On<CModifyResistFactorsINT_Stiffness>;
const fw::EventEntry CModifyResistFactorsINT_Stiffness::kEvents[] = {
    On1069::Defaults(1013, &CModifyResistFactorsINT_Stiffness::OnDefault),
    On1069::Command(2407, &CModifyResistFactorsINT_Stiffness::OnLiveLoad),
    On1069::Command(2408, &CModifyResistFactorsINT_Stiffness::OnLiveLoadWhy),
    On1069::Command(2743, &CModifyResistFactorsINT_Stiffness::OnNote102),
};

CModifyResistFactorsINT_Stiffness::CModifyResistFactorsINT_Stiffness() : fw::Dialog(kTemplate1069, kEvents)
{
    const CQzApp& a = theApp();
    // Follows kEdits1069. Ten of the thirteen factors are the same state members that dialog 954
    // edits, so a value stored by one dialog appears in the other; m_gammaPEVsf, m_phiSf and
    // m_phiFs belong to this dialog alone.
    const double v[13] = {a.m_lfEvInternal,          a.m_gammaPEVsf,           a.m_lfEqInternal,
                          a.m_lfLsStatic,            a.m_lfEsStatic,           a.m_rfTensionGeosynStatic,
                          a.m_rfTensionGeosynSeismic, a.m_phiSf,               a.m_phiFs,
                          a.m_rfConnGeosynStatic,    a.m_rfConnGeosynSeismic,  a.m_rfPulloutGeosynStatic,
                          a.m_rfPulloutGeosynSeismic};
    std::copy(std::begin(v), std::end(v), m_v);
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void CModifyResistFactorsINT_Stiffness::DoDataExchange(fw::DataExchange& dx)
{
    for (std::size_t k = 0; k < kEdits1069.size(); ++k) {
        fw::DDX_Text(dx, kEdits1069[k], m_v[k]);
        // Only the facing stiffness factor has an upper limit as well, so 1.0 is accepted and 1.2
        // is not. The range call directly follows the exchange of the same edit, so that it tests
        // the value just read.
        if (kEdits1069[k] == 2680) fw::DDV_MinMaxDouble(dx, m_v[k], 0.1, 1.0);
    }
}

bool CModifyResistFactorsINT_Stiffness::OnInitDialog()
{
    if (theApp().m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void CModifyResistFactorsINT_Stiffness::OnDefault()
{
    UpdateDataQuietly();
    // One set for this dialog, whatever the design state holds, in the order of kEdits1069: the
    // static and combined pairs are 0.8 and 1.0 for tension, 0.8 and 1.0 for connectors, and 0.7
    // and 1.0 for pullout.
    const double v[13] = {1.35, 1.2, 1.0, 1.75, 1.5, 0.8, 1.0, 1.0, 1.0, 0.8, 1.0, 0.7, 1.0};
    std::copy(std::begin(v), std::end(v), m_v);
    UpdateData(false);
}

void CModifyResistFactorsINT_Stiffness::OnLiveLoad() { ShowLiveLoadNote(false); }
void CModifyResistFactorsINT_Stiffness::OnLiveLoadWhy() { ShowLiveLoadNote(true); }

void CModifyResistFactorsINT_Stiffness::OnNote102()
{
    CNote102 dlg;
    dlg.DoModal();
}

namespace {
// The order of kEdits1069 again, as pointers into the design state; KeepOutOfReach reads through
// them and OnOK writes through them.
std::array<double*, 13> Fields1069(CQzApp& a)
{
    return {&a.m_lfEvInternal,          &a.m_gammaPEVsf,           &a.m_lfEqInternal,
                          &a.m_lfLsStatic,            &a.m_lfEsStatic,           &a.m_rfTensionGeosynStatic,
                          &a.m_rfTensionGeosynSeismic, &a.m_phiSf,               &a.m_phiFs,
                          &a.m_rfConnGeosynStatic,    &a.m_rfConnGeosynSeismic,  &a.m_rfPulloutGeosynStatic,
                          &a.m_rfPulloutGeosynSeismic};
}
} // namespace

std::vector<fw::FieldCheck> CModifyResistFactorsINT_Stiffness::Checks() { return lrfd::LeastFactorChecks(kEdits1069, m_v); }

void CModifyResistFactorsINT_Stiffness::KeepOutOfReach(int id)
{
    // RowOf finds the position of the edit in m_v; a negative result means that the id is no
    // factor of this dialog, and nothing changes.
    if (const int k = lrfd::RowOf(kEdits1069, id); k >= 0) m_v[k] = *Fields1069(theApp())[k];
}

// Stores all thirteen factors or none, after the same two gates as in dialog 954. Unlike there, an
// EV changed here is written to the internal factor only.
void CModifyResistFactorsINT_Stiffness::OnOK()
{
    if (!UpdateData(true)) return;
    if (!PassesChecks()) return;
    CQzApp& a = theApp();
    const std::array<double*, 13> fields = Fields1069(a);
    for (int k = 0; k < 13; ++k) *fields[k] = m_v[k];
    EndDialog(fw::IDOK);
}

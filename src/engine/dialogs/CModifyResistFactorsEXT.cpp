// Dialog 969: the load and resistance factors of external stability.

#include "engine/dialogs/CModifyResistFactorsEXT.h"

#include "state/CQzApp.h"
#include "engine/dialogs/CAmount_Fines.h"
#include "engine/dialogs/ExternalOptionsCommon.h"
#include "engine/dialogs/LeastFactors.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "notes/NotesExternal.h"
#include "notes/NotesLrfdHelp.h"

#include <array>

namespace {

// The rows: edit, design-state field, value of the Default button.
struct FactorRow {
    int id;
    // A pointer to member, so one loop can load, store or restore any row through app.*field.
    double CQzApp::*field;
    double byDefault;
};
// These constants are positions in kRows and so in m_factor. Inserting or moving a row there means
// renumbering them, or the special cases below would change the wrong factor without any compile
// error.
constexpr int kRowEvBearingStatic = 2;
constexpr int kRowEvBearingSeismic = 3;
constexpr int kRowEhSeismic = 5;
constexpr int kRowSlidingSoilStatic = 6;
constexpr int kRowSlidingSoilSeismic = 8;
constexpr int kRowEq = 10;
constexpr int kRowLsSeismic = 13;
constexpr int kRowEsSeismic = 14;
// The order is shared with m_factor: row i ties an edit control, a design-state field and a
// default to m_factor[i]. The table must fill all kFactors entries, since a missing one would be
// zero-initialised, with id 0 and a null field pointer. Some defaults are only a starting point:
// OnDefault replaces the seismic EH and the two soil sliding factors according to the method and
// the fines.
const FactorRow kRows[CModifyResistFactorsEXT::kFactors] = {
    {2392, &CQzApp::m_lfEvSlidingStatic, 1.0},     {2398, &CQzApp::m_lfEvSlidingSeismic, 1.0},
    {2390, &CQzApp::m_lfEvBearingStatic, 1.35},    {2405, &CQzApp::m_lfEvBearingSeismic, 1.0},
    {2397, &CQzApp::m_lfEhStatic, 1.5},            {2410, &CQzApp::m_lfEhSeismic, 1.5},
    {2393, &CQzApp::m_rfSlidingSoilStatic, 1.0},   {2394, &CQzApp::m_rfSlidingReinfStatic, 1.0},
    {2395, &CQzApp::m_rfSlidingSoilSeismic, 1.0},  {2396, &CQzApp::m_rfSlidingReinfSeismic, 1.0},
    {2399, &CQzApp::m_lfEqExternal, 1.0},          {2400, &CQzApp::m_lfLsStatic, 1.75},
    {2427, &CQzApp::m_lfEsStatic, 1.5},            {2413, &CQzApp::m_lfLsSeismic, 1.0},
    {2428, &CQzApp::m_lfEsSeismic, 1.0},           {2402, &CQzApp::m_rfBearingStatic, 0.65},
    {2403, &CQzApp::m_rfBearingSeismic, 0.9},
};
namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The id of each edit must also stand in kRows, as the exchange and the checks find the edits
// through that table. Label 2772 is empty here because its text depends on the fines percentage.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Default load and resistance factors should be verified by the Designer.", {10, 4, 300, 8}},
    {-1, Static, "NOTE :  Referenced tables are in AASHTO LRFD Bridge Specifications, 2007-2020", {10, 14, 300, 8}},
    {-1, Static, "Load factor for vertical earth pressure, EV :", {10, 28, 200, 8}},
    {-1, Static, "Applied only on the 'coherent mass' defined by the reinforced soil prism.", {10, 38, 300, 8}},
    {-1, Static, "Sliding and Eccentricity :  Static", {20, 50, 140, 8}},
    {2392, Edit, "", {170, 48, 36, 12}, TabStop},
    {-1, Static, "Combined static / seismic *", {220, 50, 100, 8}},
    {2398, Edit, "", {330, 48, 36, 12}, TabStop},
    {-1, Static, "Bearing Capacity :  Static", {20, 64, 140, 8}},
    {2390, Edit, "", {170, 62, 36, 12}, TabStop},
    {2407, Static, "Combined static / seismic *", {220, 64, 100, 8}},
    {2405, Edit, "", {330, 62, 36, 12}, TabStop},
    {2416, Static, "Note:                in Internal and External (Bearing Capacity) are set to be identical.",
     {20, 76, 340, 8}},
    {2417, Picture, "2800", {44, 74, 16, 12}},
    {-1, Static, "Applied as external load on the 'coherent mass' defined by the reinforced soil prism.",
     {10, 90, 340, 8}},
    {-1, Static, "Load factor on static active lateral earth pressure, EH (multiplies Ft)", {20, 102, 260, 8}},
    {2397, Edit, "", {330, 100, 36, 12}, TabStop},
    {2401, Button, "NOTE", {370, 100, 30, 12}},
    {2408, Static, "Load factor of active lateral earth pressure during earthquake (does not multiply", {20, 116, 262, 8}},
    {2409, Picture, "PAE and PIR", {284, 116, 44, 8}},
    {2410, Edit, "", {330, 114, 36, 12}, TabStop},
    {2411, Button, "NOTE", {370, 114, 30, 12}},
    {-1, Static, "Resistance factor for shear resistance along common interfaces,", {10, 130, 238, 8}},
    {2772, Static, "", {250, 130, 120, 8}},
    {-1, Static, "Reinforced Soil and Foundation Soil: Static", {20, 142, 160, 8}},
    {2393, Edit, "", {190, 140, 36, 12}, TabStop},
    {2395, Edit, "", {330, 140, 36, 12}, TabStop},
    {-1, Static, "Reinforced Soil and Reinforcement:  Static", {20, 156, 160, 8}},
    {2394, Edit, "", {190, 154, 36, 12}, TabStop},
    {2396, Edit, "", {330, 154, 36, 12}, TabStop},
    {2769, Button,
     "Click to modify resistance factors for sliding if amount of fines > 15%.\nImplementation must comply with ALL "
     "guidelines provided in RIV-ORIR manual.",
     {20, 168, 340, 18}, Multiline},
    {-1, Static, "Load factor on earthquake loads, EQ  ( multiplies", {20, 192, 200, 8}},
    {2418, Picture, "PAE and PIR", {220, 192, 46, 8}},
    {2399, Edit, "", {330, 190, 36, 12}, TabStop},
    {2414, Button, "NOTE", {370, 190, 30, 12}},
    {-1, Static, "Load factor for live load surcharge, LS: Static", {20, 206, 180, 8}},
    {2400, Edit, "", {200, 204, 36, 12}, TabStop},
    {2419, Static, "Seismic :", {250, 206, 40, 8}},
    {2413, Edit, "", {330, 204, 36, 12}, TabStop},
    {2406, Button, " LL", {370, 204, 30, 12}},
    {-1, Static, "Load factor for dead load surcharge, ES: Static", {20, 220, 180, 8}},
    {2427, Edit, "", {200, 218, 36, 12}, TabStop},
    {2420, Static, "Seismic :", {250, 220, 40, 8}},
    {2428, Edit, "", {330, 218, 36, 12}, TabStop},
    {2415, Button, "NOTE", {370, 218, 30, 12}},
    {2412, Button, "LL?", {404, 204, 30, 12}},
    {-1, Static, "(\"Static\" Same as in Internal Stability )", {20, 232, 160, 8}},
    {2421, Static, "(\"Seismic\" in External Stability only)", {250, 232, 150, 8}},
    {-1, Static, "Resistance factor for bearing capacity of shallow foundation :", {10, 246, 240, 8}},
    {-1, Static, "--> Static", {20, 258, 40, 8}},
    {2402, Edit, "", {190, 256, 36, 12}, TabStop},
    {2403, Edit, "", {330, 256, 36, 12}, TabStop},
    {2404, Button, "Important", {370, 256, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {420, 10, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {420, 28, 50, 14}},
    {1013, Button, "&Default", {420, 46, 50, 14}},
    {2025, Button, "Deviation", {420, 64, 50, 14}},
    {2346, Static, "IDD_MODIFY_RESIST_FACTORS_EXT", {10, 276, 120, 8}},
};
const fw::DialogTemplate kTemplate{969, "IDD_MODIFY_RESIST_FACTORS_EXT",
                                   "Load and Resistance Factors -- EXTERNAL STABILITY", {0, 0, 480, 290},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// The row of the seismic EH and what belongs to it; the seismic-only controls.
constexpr int kSeismicEhRow[] = {2408, 2409, 2410, 2411};
// Shown for the two methods that hide kSeismicEhRow and hidden for the others, so one of the two
// lists is always out of sight. Two edits are among these ids, 2413 and 2428; their rows remain in
// m_factor and are still stored by OnOK.
constexpr int kSeismicOnly[] = {2414, 2419, 2420, 2421, 2413, 2428, 2415};

// Used when the dialog opens. F is a whole percentage: 15 gives the first text, 16 to 49 show the
// number, and 50 already takes the last text, whereas FinesLabelAfterFines still shows the number
// at 50.
std::string FinesLabelOnOpening(int F)
{
    if (F <= 15) return "( fines less than 15% ) :";
    if (F < 50) return "( Based on " + fw::Format("%d", F) + "% fines ) :";
    return "( fines greater than 50% ) :";
}

std::string FinesLabelAfterFines(int F)
{
    if (F <= 15) return "( fines less than 15% ) :";
    if (F <= 50) return "( Based on " + fw::Format("%d", F) + "% fines ) :";
    return "( fines greater than 50% ) :";
}

// Shows a short note whose text is chosen by the setter passed in, which must be a CPolicing
// member without arguments. Notes that use another dialog class cannot go through here and have
// handlers of their own.
void ShowNote(void (CPolicing::*set)())
{
    CPolicing msg;
    msg.m_kind = CPolicing::POLICING_NOTE;
    (msg.*set)();
    msg.DoModal();
}

} // namespace

using On = fw::On<CModifyResistFactorsEXT>;
const fw::EventEntry CModifyResistFactorsEXT::kEvents[] = {
    On::Defaults(1013, &CModifyResistFactorsEXT::OnDefault),
    On::Opens(2769, &CModifyResistFactorsEXT::OnFines),
    On::Command(2401, &CModifyResistFactorsEXT::OnNoteEh),
    On::Command(2411, &CModifyResistFactorsEXT::OnNoteEhSeismic),
    On::Command(2414, &CModifyResistFactorsEXT::OnNoteEq),
    On::Command(2415, &CModifyResistFactorsEXT::OnNoteSurcharges),
    On::Command(2406, &CModifyResistFactorsEXT::OnNoteLiveLoad),
    On::Command(2412, &CModifyResistFactorsEXT::OnNoteLiveLoadNhi),
    On::Command(2404, &CModifyResistFactorsEXT::OnImportant),
    On::Command(2025, &CModifyResistFactorsEXT::OnDeviation),
};

CModifyResistFactorsEXT::CModifyResistFactorsEXT() : fw::Dialog(layout::kTemplate, kEvents)
{
    const CQzApp& app = theApp();
    // The dialog works on this copy. The handlers change only m_factor, and the design state gets
    // the factors in OnOK, so Cancel leaves the stored ones alone.
    for (int i = 0; i < kFactors; ++i) m_factor[i] = app.*kRows[i].field;
    SetBackgroundColor(extdlg::kDialogGrey);
}

// Adapts the controls and the working copy to the design method, the reinforcement and the
// internal method. Factors forced here go into m_factor before the base class runs and reach the
// design state only if the user presses OK.
bool CModifyResistFactorsEXT::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_finesLabel = FinesLabelOnOpening(app.m_finesPercent);
    const bool m56 = app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020;
    if (m56) {
        for (int id : kSeismicEhRow) extdlg::ShowControl(*this, id, false);
        extdlg::EnableControl(*this, kRows[kRowEq].id, false);
        // The edit is locked for these methods, so the copy must hold the 1.0 itself; a different
        // stored value is replaced once OK is pressed.
        m_factor[kRowEq] = 1.0;
    } else {
        for (int id : kSeismicOnly) extdlg::ShowControl(*this, id, false);
    }
    if (IsMetalReinforcement(app.m_reinforcementKind)) {
        // The note on identical EV factors and its picture stay only for the Coherent Gravity
        // method under AASHTO 2017. This test applies to metal reinforcement alone; for other
        // kinds the two controls keep the state the template gave them.
        const bool sameEv = app.m_designMethod == METHOD_AASHTO_2017 && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
        extdlg::ShowControl(*this, 2416, sameEv);
        extdlg::ShowControl(*this, 2417, sameEv);
        // Option B ties these two factors to the Coherent Gravity method:
        // the program manager derives them when the option is chosen, and
        // the dialog only shows them (opening and Cancel change nothing).
        if (sameEv && app.m_cgmOption == CGM_OPTION_B) {
            extdlg::EnableControl(*this, kRows[kRowEvBearingSeismic].id, false);
            m_factor[kRowEvBearingSeismic] = 1.0;
            // Shows the internal EV as the bearing one. With 1.35 inside and 1.5 stored for
            // bearing, the field reads 1.35, and OK then stores 1.35 in both.
            m_factor[kRowEvBearingStatic] = app.m_lfEvInternal;
        }
    }
    extdlg::ShowControl(*this, 2346, app.m_hideDialogIds != 1);
    return fw::Dialog::OnInitDialog();
}

void CModifyResistFactorsEXT::DoDataExchange(fw::DataExchange& dx)
{
    // Covers all rows, hidden and disabled ones included, so a value changed in code needs
    // UpdateData(false) to appear in its edit.
    for (int i = 0; i < kFactors; ++i) fw::DDX_Text(dx, kRows[i].id, m_factor[i]);
    fw::DDX_Text(dx, 2772, m_finesLabel);
}

namespace {
// The edit ids in the order of m_factor, so a row number that the lrfd helpers find in this list
// is also the index of the factor.
std::array<int, CModifyResistFactorsEXT::kFactors> FactorIds()
{
    std::array<int, CModifyResistFactorsEXT::kFactors> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = kRows[i].id;
    return ids;
}
} // namespace

std::vector<fw::FieldCheck> CModifyResistFactorsEXT::Checks()
{
    // The general lower limits come first, then one further check for each of the two seismic
    // surcharge factors.
    std::vector<fw::FieldCheck> checks = lrfd::LeastFactorChecks(FactorIds(), m_factor);
    // The test captures a pointer to the factor, not its value, so it judges what m_factor holds
    // when the check runs. The list must therefore not be used after the dialog object is gone.
    for (const int row : {kRowLsSeismic, kRowEsSeismic})
        checks.push_back({kRows[row].id, [value = &m_factor[row]] { return lrfd::SeismicSurchargeFactorUnset(*value); },
                          [] {
                              CPolicing msg;
                              msg.SetError426SeismicSurcharge();
                              msg.DoModal();
                          }});
    return checks;
}

void CModifyResistFactorsEXT::KeepOutOfReach(int id)
{
    // Puts the stored value back in the copy, not the table's default. An id that belongs to no
    // row gives a negative index and changes nothing.
    if (const int i = lrfd::RowOf(FactorIds(), id); i >= 0) m_factor[i] = theApp().*kRows[i].field;
}

void CModifyResistFactorsEXT::OnOK()
{
    // Nothing is stored until the fields have been read and the checks passed; a failure at either
    // step leaves the dialog open and the design state as it was.
    if (!UpdateData(true)) return;
    if (!PassesChecks()) return;
    CQzApp& app = theApp();
    // The EV of internal stability is the internal dialog's; a bearing EV
    // typed here goes there too, so that both stay the same, but one
    // merely shown leaves it as it is.
    if (m_factor[kRowEvBearingStatic] != app.m_lfEvBearingStatic) app.m_lfEvInternal = m_factor[kRowEvBearingStatic];
    // Must follow the comparison above, because it overwrites m_lfEvBearingStatic. With 1.35
    // stored and 1.5 typed, the internal EV becomes 1.5; after this loop the two sides would be
    // equal and the change would go unnoticed.
    for (int i = 0; i < kFactors; ++i) app.*kRows[i].field = m_factor[i];
    EndDialog(fw::IDOK);
}

// Gives the static and the seismic soil factor the same value, worked out from the stored fines
// percentage. It changes only m_factor, so the caller has to refresh the fields afterwards.
void CModifyResistFactorsEXT::SetSlidingSoilFactorsFromFines()
{
    const double f = SlidingResistanceFactorForFines(theApp().m_finesPercent).f;
    m_factor[kRowSlidingSoilStatic] = f;
    m_factor[kRowSlidingSoilSeismic] = f;
}

void CModifyResistFactorsEXT::OnDefault()
{
    UpdateDataQuietly();
    const int method = theApp().m_designMethod;
    // The table values go in first, since the method-dependent lines below override some of them.
    for (int i = 0; i < kFactors; ++i) m_factor[i] = kRows[i].byDefault;
    // The table's 1.5 does not apply to these two methods, for which OnInitDialog hides the
    // seismic EH row; 1.0 is put in unseen.
    if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) m_factor[kRowEhSeismic] = 1.0;
    // The stiffness method keeps 1.0 for soil sliding whatever the fines, and the note is shown
    // along with it. For the other methods the factor comes from the fines percentage.
    if (method == METHOD_STIFFNESS_2020) {
        ShowNote(&CPolicing::SetNote180);
        m_factor[kRowSlidingSoilStatic] = m_factor[kRowSlidingSoilSeismic] = 1.0;
    } else {
        SetSlidingSoilFactorsFromFines();
    }
    UpdateData(false);
}

void CModifyResistFactorsEXT::OnFines()
{
    // Takes in what was typed so far, because the UpdateData(false) at the end rewrites the fields
    // from m_factor and would otherwise discard it. An entry that cannot be read stops the handler
    // here.
    if (!UpdateData(true)) return;
    // Fines do not alter the sliding factors of this method, so the user gets the same note as in
    // OnDefault and the fines dialog does not open.
    if (theApp().m_designMethod == METHOD_STIFFNESS_2020) {
        ShowNote(&CPolicing::SetNote180);
        return;
    }
    CAmount_Fines fines;
    // The return value is not looked at: however that dialog closes, the label and both soil
    // factors are set again from m_finesPercent, replacing soil factors typed by hand.
    fines.DoModal();
    m_finesLabel = FinesLabelAfterFines(theApp().m_finesPercent);
    SetSlidingSoilFactorsFromFines();
    UpdateData(false);
}

void CModifyResistFactorsEXT::OnNoteEh() { ShowNote(&CPolicing::SetNoteN1110); }

void CModifyResistFactorsEXT::OnNoteEhSeismic()
{
    CHelpNote2 note;
    note.DoModal();
}

void CModifyResistFactorsEXT::OnNoteEq() { ShowNote(&CPolicing::SetNoteN1130); }

void CModifyResistFactorsEXT::OnNoteSurcharges()
{
    // This text uses the larger message class, which has its own kind constant and does not fit
    // the CPolicing pointer that ShowNote takes.
    CPolicingLarge msg;
    msg.m_kind = CPolicingLarge::KIND_NOTE;
    msg.SetNoteN1140();
    msg.DoModal();
}

void CModifyResistFactorsEXT::OnNoteLiveLoad() { ShowNote(&CPolicing::SetNoteN1120); }

void CModifyResistFactorsEXT::OnNoteLiveLoadNhi() { ShowNote(&CPolicing::SetNote1124); }

void CModifyResistFactorsEXT::OnImportant()
{
    CHelpBearCap_LRFD note;
    note.DoModal();
}

void CModifyResistFactorsEXT::OnDeviation()
{
    CLRFD_Deviation note;
    note.DoModal();
}

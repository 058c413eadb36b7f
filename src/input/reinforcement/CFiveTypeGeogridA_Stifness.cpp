/*
 * Edits up to five reinforcement types for an analysis, one table row per type. The constructor
 * copies the rows from the application state, OnInitDialog turns the strength and stiffness into
 * the shown unit, and from then on the member arrays hold shown-unit numbers until OnOK stores
 * them. Boxes and members are separate copies, so OnDatabase, OnDefault and OnTruncate read the
 * boxes before they change members and then write everything back with UpdateData(false).
 * OnDatabase is the one handler that takes new values from the state while the dialog is open.
 */
#include "input/reinforcement/CFiveTypeGeogridA_Stifness.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CCalculator_J.h"
#include "messages/CPolicingThree.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

#include <cmath>
#include <vector>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CFiveTypeGeogridA_Stifness;

// Rows stand 20 units apart, and the box of row k has the id base + k, which is what lets the code
// below loop over rows and turn an id back into a row. The polymer lists carry Sort, so a position
// in the list need not match the order of input::kPolymers; work with the text, not the index.
const fw::ControlTemplate kControls[] = {
    {1950, Static, "Retrieve \ndata from:", {4, 4, 44, 18}, Multiline | Center},
    {C::IDC_KIND, Static, "Geogrid", {4, 26, 44, 8}, Center},
    {1951, Static, "Type  #", {48, 26, 20, 18}, Multiline | Center},
    {1952, Static, "Product name *", {68, 38, 76, 8}, Center},
    {1953, Static, "Polymer", {148, 38, 66, 8}, Center},
    {1954, Static, "Ultimate \nstrength\nT-ult", {218, 4, 50, 26}, Multiline | Center},
    {C::IDC_TULT_UNIT, Static, "[kN/m]", {218, 38, 50, 8}, Center},
    {1955, Static, "**  Adjusted Reinforcement  Stiffness :  \nJ = J(2%) x Rc", {272, 4, 84, 26}, Multiline | Center},
    {C::IDC_J2_UNIT, Static, "[kN/m]", {274, 38, 50, 8}, Center},
    {1956, Static, "\u03b5 mxmx\n[ % ]", {358, 22, 40, 16}, Multiline | Center},
    {1957, Static, "Strength Reduction Factors", {402, 2, 124, 8}, Center},
    {1958, Static, "Durability\n\nRFd", {402, 12, 38, 26}, Multiline | Center},
    {1959, Static, "Installation\nDamage,\nRFid", {442, 12, 42, 26}, Multiline | Center},
    {1970, Static, "Creep\n\nRFc", {486, 12, 38, 26}, Multiline | Center},
    {1971, Static, "Coverage ratio\nRc", {526, 22, 54, 18}, Multiline | Center},
    {C::IDC_DATABASE + 0, PictureButton, "DATABASE", {6, 48, 40, 16}},
    {1960, Static, "1", {50, 52, 14, 8}, Center},
    {C::IDC_NAME + 0, Edit, "", {68, 50, 76, 12}},
    {C::IDC_POLYMER + 0, ComboBox, "", {148, 50, 66, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 0, Edit, "", {218, 50, 50, 12}},
    {C::IDC_J2 + 0, Edit, "", {274, 50, 50, 12}},
    {C::IDC_CAL_J + 0, Button, "Cal. J", {326, 50, 28, 12}},
    {C::IDC_EPS_MAX + 0, Edit, "", {360, 50, 36, 12}},
    {C::IDC_RFD + 0, Edit, "", {402, 50, 38, 12}},
    {C::IDC_RFID + 0, Edit, "", {444, 50, 38, 12}},
    {C::IDC_RFC + 0, Edit, "", {486, 50, 38, 12}},
    {C::IDC_RC + 0, Edit, "", {530, 50, 44, 12}},
    {C::IDC_DATABASE + 1, PictureButton, "DATABASE", {6, 68, 40, 16}},
    {1961, Static, "2", {50, 72, 14, 8}, Center},
    {C::IDC_NAME + 1, Edit, "", {68, 70, 76, 12}},
    {C::IDC_POLYMER + 1, ComboBox, "", {148, 70, 66, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 1, Edit, "", {218, 70, 50, 12}},
    {C::IDC_J2 + 1, Edit, "", {274, 70, 50, 12}},
    {C::IDC_CAL_J + 1, Button, "Cal. J", {326, 70, 28, 12}},
    {C::IDC_EPS_MAX + 1, Edit, "", {360, 70, 36, 12}},
    {C::IDC_RFD + 1, Edit, "", {402, 70, 38, 12}},
    {C::IDC_RFID + 1, Edit, "", {444, 70, 38, 12}},
    {C::IDC_RFC + 1, Edit, "", {486, 70, 38, 12}},
    {C::IDC_RC + 1, Edit, "", {530, 70, 44, 12}},
    {C::IDC_DATABASE + 2, PictureButton, "DATABASE", {6, 88, 40, 16}},
    {1962, Static, "3", {50, 92, 14, 8}, Center},
    {C::IDC_NAME + 2, Edit, "", {68, 90, 76, 12}},
    {C::IDC_POLYMER + 2, ComboBox, "", {148, 90, 66, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 2, Edit, "", {218, 90, 50, 12}},
    {C::IDC_J2 + 2, Edit, "", {274, 90, 50, 12}},
    {C::IDC_CAL_J + 2, Button, "Cal. J", {326, 90, 28, 12}},
    {C::IDC_EPS_MAX + 2, Edit, "", {360, 90, 36, 12}},
    {C::IDC_RFD + 2, Edit, "", {402, 90, 38, 12}},
    {C::IDC_RFID + 2, Edit, "", {444, 90, 38, 12}},
    {C::IDC_RFC + 2, Edit, "", {486, 90, 38, 12}},
    {C::IDC_RC + 2, Edit, "", {530, 90, 44, 12}},
    {C::IDC_DATABASE + 3, PictureButton, "DATABASE", {6, 108, 40, 16}},
    {1963, Static, "4", {50, 112, 14, 8}, Center},
    {C::IDC_NAME + 3, Edit, "", {68, 110, 76, 12}},
    {C::IDC_POLYMER + 3, ComboBox, "", {148, 110, 66, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 3, Edit, "", {218, 110, 50, 12}},
    {C::IDC_J2 + 3, Edit, "", {274, 110, 50, 12}},
    {C::IDC_CAL_J + 3, Button, "Cal. J", {326, 110, 28, 12}},
    {C::IDC_EPS_MAX + 3, Edit, "", {360, 110, 36, 12}},
    {C::IDC_RFD + 3, Edit, "", {402, 110, 38, 12}},
    {C::IDC_RFID + 3, Edit, "", {444, 110, 38, 12}},
    {C::IDC_RFC + 3, Edit, "", {486, 110, 38, 12}},
    {C::IDC_RC + 3, Edit, "", {530, 110, 44, 12}},
    {C::IDC_DATABASE + 4, PictureButton, "DATABASE", {6, 128, 40, 16}},
    {1964, Static, "5", {50, 132, 14, 8}, Center},
    {C::IDC_NAME + 4, Edit, "", {68, 130, 76, 12}},
    {C::IDC_POLYMER + 4, ComboBox, "", {148, 130, 66, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 4, Edit, "", {218, 130, 50, 12}},
    {C::IDC_J2 + 4, Edit, "", {274, 130, 50, 12}},
    {C::IDC_CAL_J + 4, Button, "Cal. J", {326, 130, 28, 12}},
    {C::IDC_EPS_MAX + 4, Edit, "", {360, 130, 36, 12}},
    {C::IDC_RFD + 4, Edit, "", {402, 130, 38, 12}},
    {C::IDC_RFID + 4, Edit, "", {444, 130, 38, 12}},
    {C::IDC_RFC + 4, Edit, "", {486, 130, 38, 12}},
    {C::IDC_RC + 4, Edit, "", {530, 130, 44, 12}},
    {1972, Static, "*  Name will appear in some tables in printout", {6, 152, 220, 8}},
    {1973, Static, "**  J(2%) = Reinforcement secant stiffness at 2% strain as \n                determined from laboratory testing.", {6, 162, 260, 18}, Multiline},
    {1974, GroupBox, "", {6, 182, 150, 30}},
    {1975, Static, "T-available =", {12, 194, 48, 8}},
    {1976, Static, "T- ult ", {62, 189, 90, 8}, Center},
    {-1, Frame, "", {72, 198, 70, 1}},
    {1977, Static, "RFd x RFid x RFc ", {62, 200, 90, 8}, Center},
    {1978, GroupBox, "", {162, 182, 130, 30}},
    {1979, Static, "T-allowable =", {168, 194, 48, 8}},
    {1980, Static, "T- available x Rc", {218, 194, 70, 8}, Center},
    {C::IDC_NOTE, Button, "NOTE", {300, 152, 40, 14}},
    {1981, Static, "Target CDR as a Reference", {350, 154, 100, 8}},
    {C::IDC_TARGET, Edit, "", {454, 152, 40, 12}},
    {C::IDC_CALCULATOR, PictureButton, "CALCULATOR", {300, 176, 60, 20}},
    {C::IDC_TRUNCATE, PictureButton, "TRUNCATE", {366, 176, 60, 20}},
    {C::IDC_DEFAULT, Button, "&Default", {400, 204, 56, 16}},
    {fw::IDOK, DefButton, "&OK", {462, 204, 56, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {524, 204, 56, 16}},
    {input::kDialogIdLabel, Static, "IDD_FIVETYPE_GEOGRID_A_STIFNESS", {6, 216, 150, 8}},
};
const fw::DialogTemplate kTemplate{1070, "IDD_FIVETYPE_GEOGRID_A_STIFNESS", "Five  types  of  REINFORCEMENT -- Analysis",
                                   {0, 0, 588, 228}, {}, kControls};

// Rounds to three decimals, with a half going up, for values that are not negative: 1.2346 becomes
// 1234.6, then 1235.1 after adding 0.5, is cut to 1235 and ends as 1.235.
double RoundedHalfUp(double v) { return std::trunc(v * 1000.0 + 0.5) / 1000.0; }

} // namespace

using On = fw::On<CFiveTypeGeogridA_Stifness>;
// The close-up handlers receive no id, so each polymer list needs a function of its own. The range
// entries do pass the id, so one handler can serve five buttons.
const fw::EventEntry CFiveTypeGeogridA_Stifness::kEvents[] = {
    On::CloseUp(IDC_POLYMER + 0, &C::OnCloseupPolymer1),
    On::CloseUp(IDC_POLYMER + 1, &C::OnCloseupPolymer2),
    On::CloseUp(IDC_POLYMER + 2, &C::OnCloseupPolymer3),
    On::CloseUp(IDC_POLYMER + 3, &C::OnCloseupPolymer4),
    On::CloseUp(IDC_POLYMER + 4, &C::OnCloseupPolymer5),
    On::CommandRange(IDC_DATABASE, IDC_DATABASE + 4, &C::OnDatabase),
    On::OpensRange(IDC_CAL_J, IDC_CAL_J + 4, &C::OnCalcJ),
    On::Command(IDC_NOTE, &C::OnNote),
    On::Defaults(IDC_DEFAULT, &C::OnDefault),
    On::Command(IDC_TRUNCATE, &C::OnTruncate),
    On::Command(IDC_CALCULATOR, &C::OnCalculator),
};

CFiveTypeGeogridA_Stifness::CFiveTypeGeogridA_Stifness() : input::InputDialog(kTemplate, kEvents)
{
    const CQzApp& app = theApp();
    // The state holds the zero-based index of the last type in use, so 2 means three rows.
    m_typeCount = 1 + app.m_geoLastTypeAnl;
    // A count outside 1 to 5 falls back to one row instead of being clamped to the nearest end: a
    // stored index of 7 gives 8 and then 1. The loops over m_typeCount index arrays of five and
    // rely on this.
    if (m_typeCount < 1 || m_typeCount > 5) m_typeCount = 1;
    // All five rows are loaded, not just those in use, because the disabled rows are displayed
    // too.
    for (int k = 0; k < 5; ++k) {
        m_productName[k] = app.m_reinfProductName[k];
        m_polymer[k] = app.m_geosynPolymerAnl[k];
        m_tult[k] = app.m_geosynTultAnl[k];
        m_j2[k] = app.m_geosynJ2[k];
        m_epsMax[k] = app.m_geosynEpsMax[k];
        m_rfd[k] = app.m_geosynRFdAnl[k];
        m_rfid[k] = app.m_geosynRFidAnl[k];
        m_rfc[k] = app.m_geosynRFcAnl[k];
        m_rc[k] = app.m_geosynRcAnl[k];
        // The first remembered creep factor belongs to polyester and the second to the other
        // polymers; OnOK writes them back in the same pairing.
        m_creep[k] = {app.m_geosynAuxCAnl[k], app.m_geosynAuxEAnl[k]};
    }
    m_targetValue = app.m_reqCdrStrength;
    std::vector<input::EnterLink> links;
    for (int k = 0; k < m_typeCount; ++k) {
        // The ninth entry is the polymer list of the next row, or of the first row after the last
        // one in use. With three types, Rc of row 3 leads back to the polymer of row 1, so Enter
        // goes round the used rows and does not land on a disabled box.
        const int row[] = {IDC_POLYMER + k, IDC_TULT + k, IDC_J2 + k, IDC_EPS_MAX + k, IDC_RFD + k,
                           IDC_RFID + k,    IDC_RFC + k,  IDC_RC + k, IDC_POLYMER + (k + 1 < m_typeCount ? k + 1 : 0)};
        // Each neighbouring pair becomes one link, so nine entries give eight links; the bound i +
        // 1 keeps row[i + 1] inside the array.
        for (size_t i = 0; i + 1 < std::size(row); ++i) links.push_back({row[i], row[i + 1]});
    }
    SetEnterLinks(std::move(links));
}

bool CFiveTypeGeogridA_Stifness::OnInitDialog()
{
    const CQzApp& app = theApp();
    const double f = FactorOf(input::Quantity::ForcePerLength);
    // T-ult and J are multiplied in place, so this must happen just once in the life of the
    // dialog; a second pass would apply the factor twice. The other columns have no unit that
    // depends on the system.
    for (int k = 0; k < 5; ++k) {
        m_tult[k] *= f;
        m_j2[k] *= f;
        if (m_productName[k] == input::kNotUsed) m_productName[k] = "---";
        // The lists are filled before the base class call at the end, so that the stored polymer
        // has an entry to match when the fields are shown.
        if (fw::Control* list = GetDlgItem(IDC_POLYMER + k))
            for (std::string_view p : input::kPolymers) list->AddString(p);
    }
    SetWindowText(input::TypesCaption(m_typeCount, "Analysis (LRFD)"));
    m_tultUnitLabel = m_j2UnitLabel = UnitLabel(input::Quantity::ForcePerLength);
    // A reinforcement kind that is neither geogrid nor geotextile leaves the label empty.
    m_kindLabel = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                  : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                : "";
    // The rows beyond the type count keep and show their values; their
    // "Cal. J" buttons stay usable.
    for (int k = m_typeCount; k < 5; ++k)
        for (int base : {IDC_DATABASE, IDC_NAME, IDC_POLYMER, IDC_TULT, IDC_J2, IDC_EPS_MAX, IDC_RFD, IDC_RFID, IDC_RFC,
                         IDC_RC})
            EnableControl(base + k, false);
    // The base class comes last because the converted values, the labels and the filled lists have
    // to be ready before the dialog is shown.
    return input::InputDialog::OnInitDialog();
}

void CFiveTypeGeogridA_Stifness::DoDataExchange(fw::DataExchange& dx)
{
    // Showing covers all five rows, saving just the rows in use, so a value in a disabled row
    // cannot make the range checks refuse the input.
    const int rows = dx.IsSaving() ? m_typeCount : 5;
    // Exchanges one column and checks each number directly after it is transferred. The limits
    // apply to the number as shown, so for T-ult and J they are the same figures in either unit
    // system.
    auto numbers = [&](int base, double* values, double lo, double hi) {
        for (int k = 0; k < rows; ++k) {
            fw::DDX_Text(dx, base + k, values[k]);
            fw::DDV_MinMaxDouble(dx, values[k], lo, hi);
        }
    };
    // The columns are exchanged one after another, not row by row, which also sets the order in
    // which the range checks run.
    for (int k = 0; k < rows; ++k) fw::DDX_CBString(dx, IDC_POLYMER + k, m_polymer[k]);
    numbers(IDC_RFC, m_rfc, 1.0, 1000.0);
    numbers(IDC_RFD, m_rfd, 1.0, 1000.0);
    numbers(IDC_RFID, m_rfid, 1.0, 1000.0);
    numbers(IDC_TULT, m_tult, 0.0, 10000000.0);
    numbers(IDC_J2, m_j2, 0.1, 10000000.0);
    numbers(IDC_EPS_MAX, m_epsMax, 0.1, 10000000.0);
    // The lower bound does more than check the entry: OnOK divides by Rc, and this keeps zero out
    // of that division for the rows in use.
    numbers(IDC_RC, m_rc, 0.05, 1.0);
    fw::DDX_Text(dx, IDC_TULT_UNIT, m_tultUnitLabel);
    fw::DDX_Text(dx, IDC_J2_UNIT, m_j2UnitLabel);
    fw::DDX_Text(dx, IDC_KIND, m_kindLabel);
    for (int k = 0; k < rows; ++k) fw::DDX_Text(dx, IDC_NAME + k, m_productName[k]);
    // The target value is exchanged without a range check.
    fw::DDX_Text(dx, IDC_TARGET, m_targetValue);
}

void CFiveTypeGeogridA_Stifness::OnOK()
{
    if (!UpdateData(true)) return;
    // The strength must cover 0.17 J(2%) / Rc (2% strain at the soil
    // failure limit); T-ult and J share one unit, so the test holds in
    // either unit system. Checked before the focus is looked at.
    bool weak = false;
    // With J = 500, T-ult = 1000 and Rc = 1 the left side is 85 and the row passes. With Rc = 0.05
    // it is 1700 and the row counts as weak. One weak row is enough, and the note is shown once
    // however many there are.
    for (int k = 0; k < m_typeCount; ++k)
        if (0.17 * m_j2[k] / m_rc[k] > m_tult[k]) weak = true;
    if (weak) {
        CPolicingThree note;
        note.SetNoteN1202();
        note.DoModal();
        // The note is a warning, not a refusal: unless the user chooses to go back, the function
        // carries on with the values as entered.
        if (note.m_returnToChange) return;
    }
    // Enter in a box also arrives here, because OK is the default button. In that case the focus
    // moves to the next box and nothing is stored; the dialog closes only when OK itself has the
    // focus.
    if (GetFocusId() != fw::IDOK) {
        MoveAlongEnterChain();
        return;
    }
    CQzApp& app = theApp();
    // Must be the same factor that OnInitDialog applied, since it is used here to take the shown
    // strength and stiffness back to the unit of the state.
    const double f = FactorOf(input::Quantity::ForcePerLength);
    for (int k = 0; k < m_typeCount; ++k) {
        app.m_reinfProductName[k] = m_productName[k];
        app.m_geosynPolymerAnl[k] = m_polymer[k];
        // J and T-ult go through StoredValue together with the factor and the number the state
        // already holds. Strain, reduction factors and Rc are copied as they are.
        app.m_geosynJ2[k] = fw::StoredValue(m_j2[k], f, app.m_geosynJ2[k]);
        app.m_geosynEpsMax[k] = m_epsMax[k];
        app.m_geosynRFcAnl[k] = m_rfc[k];
        app.m_geosynRFdAnl[k] = m_rfd[k];
        app.m_geosynRFidAnl[k] = m_rfid[k];
        app.m_geosynTultAnl[k] = fw::StoredValue(m_tult[k], f, app.m_geosynTultAnl[k]);
        app.m_geosynRcAnl[k] = m_rc[k];
        app.m_geosynAuxCAnl[k] = m_creep[k].polyester;
        app.m_geosynAuxEAnl[k] = m_creep[k].other;
    }
    app.m_reqCdrStrength = m_targetValue;
    fw::OpenDialog("CHeightAndStrengthA");
    EndDialog(fw::IDOK);
}

// Shared by the five close-up handlers; k is the zero-based row. The creep factor depends on the
// polymer, so a new choice has to update RFc as well.
void CFiveTypeGeogridA_Stifness::PolymerClosed(int k)
{
    // A copy is needed because ReadForList overwrites m_polymer[k], and SwapCreepFactor must know
    // both the polymer left behind and the new one.
    const std::string oldPolymer = m_polymer[k];
    if (!ReadForList(IDC_POLYMER + k, m_polymer[k])) return;
    input::SwapCreepFactor(oldPolymer, m_polymer[k], m_rfc[k], m_creep[k]);
    UpdateData(false);
}

void CFiveTypeGeogridA_Stifness::OnCloseupPolymer1() { PolymerClosed(0); }
void CFiveTypeGeogridA_Stifness::OnCloseupPolymer2() { PolymerClosed(1); }
void CFiveTypeGeogridA_Stifness::OnCloseupPolymer3() { PolymerClosed(2); }
void CFiveTypeGeogridA_Stifness::OnCloseupPolymer4() { PolymerClosed(3); }
void CFiveTypeGeogridA_Stifness::OnCloseupPolymer5() { PolymerClosed(4); }

// Brings the members up to date with the used rows without the range checks of DoDataExchange, so
// a half-finished entry does not stop the user from opening the database.
void CFiveTypeGeogridA_Stifness::ReadRowsQuietly()
{
    for (int k = 0; k < m_typeCount; ++k) {
        ReadNumberQuietly(IDC_TULT + k, m_tult[k]);
        ReadNumberQuietly(IDC_J2 + k, m_j2[k]);
        ReadNumberQuietly(IDC_EPS_MAX + k, m_epsMax[k]);
        ReadNumberQuietly(IDC_RFD + k, m_rfd[k]);
        ReadNumberQuietly(IDC_RFID + k, m_rfid[k]);
        ReadNumberQuietly(IDC_RFC + k, m_rfc[k]);
        ReadNumberQuietly(IDC_RC + k, m_rc[k]);
        m_productName[k] = GetDlgItemText(IDC_NAME + k);
        // Without a selection the index is negative, and the polymer held so far is kept.
        if (const fw::Control* list = GetDlgItem(IDC_POLYMER + k); list && list->GetCurSel() >= 0)
            m_polymer[k] = list->GetLBText(list->GetCurSel());
    }
    ReadNumberQuietly(IDC_TARGET, m_targetValue);
}

void CFiveTypeGeogridA_Stifness::OnDatabase(int id)
{
    // The button id gives the row: IDC_DATABASE + 2 is row index 2, the third type.
    const int k = id - IDC_DATABASE;
    if (k < 0 || k >= 5) return;
    // Whatever was typed must be in the members before the database opens, or the
    // UpdateData(false) at the end would put older values back into the boxes.
    ReadRowsQuietly();
    const CQzApp& app = theApp();
    input::OpenProductDatabase(input::DatabaseDialogForFacing(app.m_facingDatabaseName),
                               input::GeosyntheticTarget(app.m_reinforcementKind, k + 1), nullptr);
    // The result is picked up from the state, not from a return value. Name, T-ult and the three
    // reduction factors of this row are replaced; polymer, J, strain and Rc keep what was typed.
    // T-ult is converted to the shown unit before it is rounded.
    m_productName[k] = app.m_reinfProductName[k];
    m_tult[k] = RoundedHalfUp(app.m_geosynTultAnl[k] * FactorOf(input::Quantity::ForcePerLength));
    m_rfd[k] = RoundedHalfUp(app.m_geosynRFdAnl[k]);
    m_rfid[k] = RoundedHalfUp(app.m_geosynRFidAnl[k]);
    m_rfc[k] = RoundedHalfUp(app.m_geosynRFcAnl[k]);
    UpdateData(false);
}

// The row does not matter here: each button opens the same calculator, and this handler copies
// nothing back into the table.
void CFiveTypeGeogridA_Stifness::OnCalcJ(int)
{
    CCalculator_J calculator;
    calculator.DoModal();
}

void CFiveTypeGeogridA_Stifness::OnNote()
{
    CNote101 note;
    note.DoModal();
}

void CFiveTypeGeogridA_Stifness::OnDefault()
{
    // Reading first keeps the product names and polymers that were entered, and the polymer then
    // decides the default RFc.
    UpdateDataQuietly();
    const double f = FactorOf(input::Quantity::ForcePerLength);
    // The defaults go into all five rows, but OnOK stores just the rows in use. T-ult and J are
    // given in the unit of the state and multiplied by f for display.
    for (int k = 0; k < 5; ++k) {
        m_rfd[k] = 2.0;
        m_rfid[k] = 3.0;
        m_tult[k] = 1000.0 * f;
        m_j2[k] = 500.0 * f;
        m_epsMax[k] = 2.5;
        m_rc[k] = 1.0;
        m_rfc[k] = m_polymer[k] == input::kPolyester ? 2.5 : 5.0;
    }
    m_targetValue = 1.0;
    UpdateData(false);
}

void CFiveTypeGeogridA_Stifness::OnTruncate()
{
    // Input that fails the checks leaves the members and boxes unrounded.
    if (!UpdateData(true)) return;
    // Only T-ult, J and strain are shortened; the reduction factors and Rc keep their digits. The
    // result becomes the new value of the members, so a later OK works with it.
    for (int k = 0; k < 5; ++k) {
        m_tult[k] = input::Truncate3(m_tult[k]);
        m_j2[k] = input::Truncate3(m_j2[k]);
        m_epsMax[k] = input::Truncate3(m_epsMax[k]);
    }
    UpdateData(false);
}

void CFiveTypeGeogridA_Stifness::OnCalculator()
{
    // The calculator is a separate program, so starting it can fail; the user then sees the
    // message from the launch result.
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

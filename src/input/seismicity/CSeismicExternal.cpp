// Dialogs 993, 1015 and 1079: the allowable displacement of the
// displacement-based coefficient of external stability.

#include "input/seismicity/CSeismicExternal.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/seismicity/SeismicityCoefficients.h"
#include "input/seismicity/SeismicityShared.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// --- dialog 993: FHWA-NHI-00-043 and AASHTO forms ---
const fw::ControlTemplate kControls993[] = {
    {-1, Static,
     "Equation C11.6.5-1 in AASHTO provides an alternative approach for flexible earth structures allowing for "
     "limited displacement :",
     {10, 6, 348, 16}, Multiline},
    {-1, Static, "Limitations:", {10, 26, 80, 8}},
    {-1, Static, "1.  Allowable wall lateral displacement", {16, 36, 140, 8}},
    {-1, Static, "200 mm \u2265 d \u2265 25 mm", {160, 36, 100, 8}},
    {-1, Static, "2. Not recommended for tiered walls, back-to-back walls, walls with trapezoidal reinforcement,",
     {16, 46, 344, 8}},
    {-1, Static, "     and walls higher than 15 m.", {16, 55, 300, 8}},
    {-1, Static, "3.  Not recommended for walls with peak ground acceleration of 0.3g or higher ", {16, 65, 344, 8}},
    {-1, Static,
     "4. FHWA-NHI-00-043 document recommend limiting the use of this equation to external stability only.  ",
     {16, 75, 344, 8}},
    {-1, Static, "     For internal stability the design should be based on", {16, 84, 190, 8}},
    {-1, Static, "kh = Am = (1.45 \u2212 A) A", {206, 84, 110, 8}},
    {-1, GroupBox, "", {6, 96, 352, 110}},
    {1168, Radio, "FHWA-NHI-00-043", {12, 104, 90, 10}, Group | Auto},
    {1841, Static, "kh_d = 1.66 Am (Am / d)^0.25   with  Am = (1.45-A)A", {106, 105, 210, 8}},
    {-1, Static, "d =", {24, 120, 14, 8}},
    {2433, Edit, "", {40, 118, 44, 12}},
    {1842, Static, "[ mm ]", {88, 120, 24, 8}},
    {2452, Button, "Refresh  Kh_d", {124, 117, 64, 14}},
    {2434, Static, "", {24, 134, 290, 8}},
    {2435, Static, "", {24, 143, 290, 8}},
    {1169, Radio, "AASHTO", {12, 156, 90, 10}, Auto},
    {1852, Static, "kh_d = 1.66 A (A / d)^0.25", {106, 157, 210, 8}},
    {-1, Static, "d =", {24, 172, 14, 8}},
    {2437, Edit, "", {40, 170, 44, 12}},
    {1855, Static, "[ mm ]", {88, 172, 24, 8}},
    {1396, Button, "Refresh  Kh_d", {124, 169, 64, 14}},
    {2451, Static, "", {24, 186, 290, 8}},
    {2438, Static, "", {24, 195, 290, 8}},
    {fw::IDOK, DefButton, "OK", {242, 214, 54, 14}},
    {fw::IDCANCEL, Button, "Cancel", {302, 214, 54, 14}},
    {input::kDialogIdLabel, Static, "IDD_SEISMIC_EXTERN", {10, 218, 110, 8}},
};
// Both rows show "[ mm ]" as fixed text, since this member keeps d in millimetres under either
// unit system. The address of this template also serves as the test for the member with the two
// radios.
const fw::DialogTemplate kTemplate993{993, "IDD_SEISMIC_EXTERN", "Acceleration Coefficient for External Stability",
                                      {0, 0, 364, 236}, {"MS Sans Serif", 8}, kControls993};

// --- dialog 1015: AASHTO 2007 and AASHTO 2008-2010 ---
const fw::ControlTemplate kControls1015[] = {
    {-1, Static,
     "Equation C11.6.5-1 in AASHTO 2007 provides an alternative approach for flexible earth structures allowing for "
     "limited displacement :",
     {10, 6, 348, 16}, Multiline},
    {1841, Static, "kh_d = 1.66 A (A / d)^0.25", {110, 26, 120, 8}},
    {1842, Static, "kh_d = 0.74 A (A / d)^0.25", {110, 26, 120, 8}, Hidden},
    {-1, Static, "where kh_d is the horizontal acceleration coefficient that may", {10, 38, 320, 8}},
    {2102, Static, "", {10, 47, 350, 8}},
    {-1, Static, "Limitations:", {10, 60, 80, 8}},
    {-1, Static, "1.  Allowable wall lateral displacement", {16, 70, 140, 8}},
    {2100, Static, "200 mm \u2265 d \u2265 25 mm", {160, 70, 100, 8}},
    {2101, Static, "8 inch \u2265 d \u2265 1 inch", {160, 70, 100, 8}, Hidden},
    {-1, Static, "2. Not recommended for walls with height in excess of 50 ft (15 m.)", {16, 80, 300, 8}},
    {-1, Static, "3. Not recommended for walls where A or As is 0.3 or higher.", {16, 90, 300, 8}},
    {-1, GroupBox, "", {6, 102, 352, 104}},
    {2485, Static, "AASHTO 2007", {12, 110, 90, 8}},
    {1852, Static, "d =", {24, 124, 14, 8}},
    {2486, Edit, "", {40, 122, 44, 12}},
    {1855, Static, "[mm]", {88, 124, 24, 8}},
    {2487, Button, "Refresh  Kh_d", {124, 121, 64, 14}},
    {2488, Static, "", {24, 138, 290, 8}},
    {2489, Static, "", {24, 147, 300, 8}},
    {1170, Static, "AASHTO 2008-2010", {12, 160, 90, 8}},
    {1854, Static, "d =", {24, 174, 14, 8}},
    {2439, Edit, "", {40, 172, 44, 12}},
    {2099, Static, "[mm]", {88, 174, 24, 8}},
    {1397, Button, "Refresh  Kh_d", {124, 171, 64, 14}},
    {2453, Static, "", {24, 188, 290, 8}},
    {2440, Static, "", {24, 197, 300, 8}},
    {1013, Button, "&Default", {10, 214, 54, 14}},
    {2098, PictureButton, "TRUNCATE", {70, 214, 54, 14}},
    {fw::IDOK, DefButton, "OK", {242, 214, 54, 14}},
    {fw::IDCANCEL, Button, "Cancel", {302, 214, 54, 14}},
    {input::kDialogIdLabel, Static, "IDD_SEISMIC_EXTERN_LRFD", {130, 218, 80, 8}},
};
// The pairs 1841/1842 and 2100/2101 share one rectangle each, with the inch text hidden at first.
// OnInitDialog shows exactly one of each pair, so a new unit-dependent text needs both a twin here
// and a line there.
const fw::DialogTemplate kTemplate1015{1015, "IDD_SEISMIC_EXTERN_LRFD", "Acceleration Coefficient for External Stability",
                                       {0, 0, 364, 236}, {"MS Sans Serif", 8}, kControls1015};

// --- dialog 1079: the appendix form of AASHTO 2017-2020 ---
const fw::ControlTemplate kControls1079[] = {
    {-1, Static,
     "Appendix of Section II provides an alternative approach for flexible earth structures allowing for limited "
     "displacement :",
     {10, 6, 348, 16}, Multiline},
    {1841, Static, "kh = 1.66 As (As / d)^0.25", {110, 26, 120, 8}},
    {1842, Static, "kh = 0.74 As (As / d)^0.25", {110, 26, 120, 8}, Hidden},
    {-1, Static, "where kh is the horizontal acceleration coefficient that may", {10, 38, 320, 8}},
    {2102, Static, "", {10, 47, 350, 8}},
    {-1, Static, "Limitations:", {10, 60, 80, 8}},
    {-1, Static, "1.  Wall lateral displacement", {16, 70, 140, 8}},
    {2100, Static, "200 mm \u2265 d \u2265 25 mm", {160, 70, 100, 8}},
    {2101, Static, "8 inch \u2265 d \u2265 1 inch", {160, 70, 100, 8}, Hidden},
    {-1, Static, "2. Not recommended for walls with height in excess of 60 ft (18 m.)", {16, 80, 300, 8}},
    {-1, GroupBox, "", {6, 94, 352, 56}},
    {1852, Static, "d =", {24, 106, 14, 8}},
    {2705, Edit, "", {40, 104, 44, 12}},
    {1855, Static, "[mm]", {88, 106, 24, 8}},
    {2704, Button, "Refresh  Kh", {124, 103, 64, 14}},
    {2706, Static, "", {24, 122, 290, 8}},
    {2707, Static, "", {24, 132, 290, 8}},
    {1013, Button, "&Default", {10, 158, 54, 14}},
    {2098, PictureButton, "TRUNCATE", {70, 158, 54, 14}},
    {fw::IDOK, DefButton, "OK", {242, 158, 54, 14}},
    {fw::IDCANCEL, Button, "Cancel", {302, 158, 54, 14}},
    {input::kDialogIdLabel, Static, "IDD_SEISMIC_EXTERN_LRFD_2020", {10, 176, 120, 8}},
};
// The ids of the unit-dependent texts are the same as in dialog 1015, which lets OnInitDialog
// treat both alike. The single row has its own edit, button and line ids.
const fw::DialogTemplate kTemplate1079{1079, "IDD_SEISMIC_EXTERN_LRFD_2020",
                                       "Acceleration Coefficient for External Stability", {0, 0, 364, 180},
                                       {"MS Sans Serif", 8}, kControls1079};

} // namespace

// What the three members do differently.
struct CSeismicExternalFamily::Traits {
    // Besides describing the window, this pointer identifies the member: the methods compare it
    // with the address of kTemplate993.
    const fw::DialogTemplate* layout;
    // Number of slots in use in the two-element arrays below. Loops stop here, so the zero id and
    // the null field in the second slot of dialog 1079 are not touched.
    int rows;
    int edit[2];
    // Indexed like m_lines: first the row, then 0 for the acceleration line and 1 for the
    // coefficient line.
    int lines[2][2];
    // The controls that are enabled or greyed together when the active row changes. A control
    // added to a row belongs in this list too.
    std::initializer_list<int> rowControls[2];
    // Where each row's d is kept in the design state, in millimetres whatever the dialog displays.
    double CQzApp::*field[2];
    bool inchesUnderImperial; // else mm in both unit systems
    bool clamp;               // clamp silently (the row of 1079)
    // Defaults are given per unit and not converted: 100 mm stands beside 4 inch, which is 101.6
    // mm. Dialog 993 has zeros here because its template has no Default button.
    double defaultMm[2], defaultInch[2];
    // Statics that receive "[mm]" or "[inch]"; a zero id means there is none and is skipped.
    int unitLabels[2];
    const char* text2102[2];  // SI, Imperial
};

namespace {
using Traits = CSeismicExternalFamily::Traits;
// The constructor indexes this table with the numeric value of Member, so the rows must stay in
// the order Aashto98, Lrfd, Lrfd2020.
const Traits kMembers[] = {
    {&kTemplate993, 2, {2433, 2437}, {{2434, 2435}, {2451, 2438}},
     {{1841, 2433, 1842, 2452, 2434, 2435}, {1852, 2437, 1855, 1396, 2451, 2438}},
     {&CQzApp::m_allowDisplacementFhwa, &CQzApp::m_allowDisplacementAashto}, false, false, {0, 0}, {0, 0}, {0, 0},
     {nullptr, nullptr}},
    {&kTemplate1015, 2, {2486, 2439}, {{2488, 2489}, {2453, 2440}},
     {{2485, 1852, 2486, 1855, 2487, 2488, 2489}, {1170, 1854, 2439, 2099, 1397, 2453, 2440}},
     {&CQzApp::m_allowDisplacement2007, &CQzApp::m_allowDisplacement2008}, true, false, {100.0, 25.4}, {4.0, 1.0},
     {1855, 2099},
     {"be used in design; d = lateral wall displacement in mm.  In AASHTO  2008-2010,   A  is replaced with  As.",
      "be used in design; d = lateral wall displacement in inches.  In AASHTO  2008-2010,   A  is replaced with  As."}},
    {&kTemplate1079, 1, {2705, 0}, {{2706, 2707}, {0, 0}}, {{1852, 2705, 1855, 2704, 2706, 2707}, {}},
     {&CQzApp::m_allowDisplacement2020, nullptr}, true, true, {25.4, 0}, {1.0, 0}, {1855, 0},
     {"be used in design; d = lateral wall displacement in mm.  ",
      "be used in design; d = lateral wall displacement in inches.  "}},
};
} // namespace

using On = fw::On<CSeismicExternalFamily>;
// One table serves the three members. Each template has just some of these ids, and the refresh
// buttons are routed by row: 2452, 2487 and 2704 rebuild the first, 1396 and 1397 the second.
const fw::EventEntry CSeismicExternalFamily::kEvents[] = {
    On::Command(2452, &CSeismicExternalFamily::OnRefreshFirst),
    On::Command(1396, &CSeismicExternalFamily::OnRefreshSecond),
    On::Command(2487, &CSeismicExternalFamily::OnRefreshFirst),
    On::Command(1397, &CSeismicExternalFamily::OnRefreshSecond),
    On::Command(2704, &CSeismicExternalFamily::OnRefreshFirst),
    On::Command(1168, &CSeismicExternalFamily::OnForm),
    On::Command(1169, &CSeismicExternalFamily::OnForm),
    On::Defaults(1013, &CSeismicExternalFamily::OnDefault),
    On::Command(2098, &CSeismicExternalFamily::OnTruncate),
};

// The base class is built before m_traits, so the layout has to be looked up in kMembers directly.
// The stored displacements are taken over in millimetres, as m_unitFactor is still 1.0;
// OnInitDialog converts them later. The inputs A, As and edition are set by the opener between
// construction and opening.
CSeismicExternalFamily::CSeismicExternalFamily(Member member, fw::Window* parent)
    : input::InputDialog(*kMembers[static_cast<int>(member)].layout, kEvents, parent),
      m_traits(kMembers[static_cast<int>(member)])
{
    const CQzApp& app = theApp();
    for (int r = 0; r < m_traits.rows; ++r) {
        m_displacement[r] = app.*m_traits.field[r];
        BindNumber(m_traits.edit[r], m_displacement[r], input::Quantity::None);
    }
    if (m_traits.layout == &kTemplate993) m_form = app.m_displacementFormula;
}

// Dialog 993 follows its radio, so the result can change while it is open. Dialog 1015 follows the
// opener's edition, where a value other than SEISMIC_AASHTO_2007 means the second row. Dialog 1079
// has just row 0.
int CSeismicExternalFamily::ActiveRow() const
{
    if (m_traits.layout == &kTemplate993) return m_form == DISPLACEMENT_AASHTO ? 1 : 0;
    if (m_traits.rows == 2) return m_inputSpec == SEISMIC_AASHTO_2007 ? 0 : 1;
    return 0;
}

// The order matters: the factor first, then the displacements in display units, then the lines
// that are computed from them, and the base class last, when the members are ready to be shown.
// The scaling is done in place and must therefore run once per object.
bool CSeismicExternalFamily::OnInitDialog()
{
    const bool imperial = theApp().m_unitSystem == UNITS_IMPERIAL;
    // A factor of exactly 1.0 means millimetres throughout the class. Under Imperial in the LRFD
    // members, a stored 100 mm becomes about 3.937 inch.
    m_unitFactor = m_traits.inchesUnderImperial && imperial ? kFactorSmallLength : 1.0;
    for (int r = 0; r < m_traits.rows; ++r) m_displacement[r] *= m_unitFactor;
    if (m_traits.inchesUnderImperial) {
        for (int id : m_traits.unitLabels)
            if (id) SetDlgItemText(id, imperial ? "[inch]" : "[mm]");
        SetDlgItemText(2102, m_traits.text2102[imperial ? 1 : 0]);
        ShowControl(1841, !imperial);
        ShowControl(1842, imperial);
        ShowControl(2100, !imperial);
        ShowControl(2101, imperial);
    }
    // Dialog 993 needs both rows at once, since the radio can switch to the other form without a
    // rebuild. In the other members the row is fixed while the dialog is open, so the coefficient
    // line of a greyed row stays empty.
    if (m_traits.layout == &kTemplate993) {
        BuildLines(0);
        BuildLines(1);
    } else {
        BuildLines(ActiveRow());
    }
    EnableRows();
    return input::InputDialog::OnInitDialog();
}

void CSeismicExternalFamily::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // The group starts at 1168, so m_form is 0 for that button and 1 for 1169, which must agree
    // with the stored formula constants.
    if (m_traits.layout == &kTemplate993) fw::DDX_Radio(dx, 1168, m_form);
    if (dx.IsSaving()) return; // the lines are shown, never read
    for (int r = 0; r < m_traits.rows; ++r)
        for (int w = 0; w < 2; ++w) fw::DDX_Text(dx, m_traits.lines[r][w], m_lines[r][w]);
}

// Works from the members alone and writes to m_lines; the caller has to read the fields before and
// call UpdateData(false) after. d goes in as displayed, because Lambda carries the unit: with a =
// 0.2, 100 mm gives 1.66 * 0.2 * (0.2 / 100)^0.25 = 0.070, and 4 inch with 0.74 gives 0.070 as
// well.
void CSeismicExternalFamily::BuildLines(int row)
{
    const double d = m_displacement[row];
    if (m_traits.layout == &kTemplate993) {
        if (row == 0) {
            m_lines[0][0] = seismicity::FhwaAmLine(m_inputA);
            m_lines[0][1] = seismicity::FhwaKhLine(m_inputA, d);
        } else {
            m_lines[1][0] = seismicity::AAmLine(m_inputA);
            m_lines[1][1] = seismicity::AmplifiedKhLine(seismicity::kLambdaMm, m_inputA, d, false);
        }
    } else if (m_traits.rows == 2) {
        // Both acceleration lines are refreshed, for they do not depend on d, but just the
        // requested row gets a coefficient line. The 2007 row works on A and the later editions on
        // As.
        m_lines[0][0] = seismicity::AAmLine(m_inputA);
        m_lines[1][0] = seismicity::AsAmLine(m_inputAs);
        m_lines[row][1] = seismicity::AmplifiedKhLine(Lambda(), row == 0 ? m_inputA : m_inputAs, d, true);
    } else {
        m_lines[0][0] = seismicity::As2020Line(m_inputAs);
        m_lines[0][1] = seismicity::Kh2020Line(Lambda(), m_inputAs, d);
    }
}

// Sets both states for each row, so calling it again after a radio change greys the old row and
// enables the new one.
void CSeismicExternalFamily::EnableRows()
{
    const int active = ActiveRow();
    for (int r = 0; r < m_traits.rows; ++r) seismicity::EnableControls(*this, m_traits.rowControls[r], r == active);
}

namespace {
// Error 916 in the unit the fields show: mm, or inch where the member
// shows inches under Imperial.
void TellError916(bool inch)
{
    CPolicing msg;
    if (inch)
        msg.SetError916();
    else
        msg.SetError916Millimetres();
    msg.DoModal();
}
} // namespace

// The admissible displacement in the display unit: 25 to 200 mm or 1 to 8
// inch, bounds included, judged on the three decimals the dialog shows.
bool CSeismicExternalFamily::InRange(double displayValue) const
{
    // 24.9996 mm is shown as 25.000 and passes, while 24.9994 mm is shown as 24.999 and fails.
    const double shown = input::RoundHalfUp3(displayValue);
    // The exact comparison works because the millimetre case is assigned the literal 1.0 and not a
    // computed value.
    const bool inch = m_unitFactor != 1.0;
    return shown >= (inch ? 1.0 : 25.0) && shown <= (inch ? 8.0 : 200.0);
}

double CSeismicExternalFamily::Clamped(double displayValue) const
{
    // A passing value is returned unrounded, so 24.9996 stays as it is. Otherwise 10 mm becomes 25
    // and 250 mm becomes 200.
    if (InRange(displayValue)) return displayValue;
    const bool inch = m_unitFactor != 1.0;
    return displayValue < (inch ? 1.0 : 25.0) ? (inch ? 1.0 : 25.0) : (inch ? 8.0 : 200.0);
}

// Error 916 names the row's d and puts the keys in it. A d stored outside
// 25 to 200 mm, which OK refuses (or, on 1079, takes to the nearest
// bound), the reading at Open holds to that range.
std::vector<fw::FieldCheck> CSeismicExternalFamily::Checks()
{
    const bool inch = m_unitFactor != 1.0;
    std::vector<fw::FieldCheck> checks;
    for (int r = 0; r < m_traits.rows; ++r) {
        // The predicate reads m_displacement when it is called, not when the list is built, so it
        // sees a value clamped or typed later. It captures r by value, since the loop variable is
        // gone by then, and holds this, so the checks must not outlive the dialog.
        fw::FieldCheck check{m_traits.edit[r], [this, r] { return !InRange(m_displacement[r]); },
                             fw::Teller([](const bool& inches) { TellError916(inches); }, inch)};
        // The bound refers to the stored millimetres, while its limits are in display units;
        // m_unitFactor links the two.
        check.bound = fw::BoundNumber{&(theApp().*m_traits.field[r]), m_unitFactor, inch ? 1.0 : 25.0,
                                      inch ? 8.0 : 200.0, inch ? "inch" : "mm", {}};
        checks.push_back(std::move(check));
    }
    return checks;
}

// A row the user cannot reach (the other form, the other edition) keeps
// what the project held.
void CSeismicExternalFamily::KeepOutOfReach(int id)
{
    // Ids that belong to no row fall through without effect. OnOK reads the marks after
    // PassesChecks.
    for (int r = 0; r < m_traits.rows; ++r)
        if (m_traits.edit[r] == id) m_keep[r] = true;
}

// Nothing reaches the design state until the read and the checks have both succeeded, so a refusal
// leaves the project unchanged and the dialog open.
void CSeismicExternalFamily::OnOK()
{
    if (!UpdateData(true)) return;
    CQzApp& app = theApp();
    // Clamping has to come before PassesChecks. On dialog 1079 a typed 250 mm is then 200 mm when
    // tested and raises no error.
    for (int r = 0; r < m_traits.rows; ++r)
        if (m_traits.clamp) m_displacement[r] = Clamped(m_displacement[r]);
    // Marks from an earlier, refused OK are dropped here; otherwise a row that has since become
    // active would not be stored.
    m_keep[0] = m_keep[1] = false;
    if (!PassesChecks()) return;
    for (int r = 0; r < m_traits.rows; ++r) {
        // A reference into the design state: StoredValue is given the old millimetres along with
        // the displayed number before the result replaces them.
        double& d = app.*m_traits.field[r];
        if (!m_keep[r]) d = fw::StoredValue(m_displacement[r], m_unitFactor, d);
    }
    // The other members have no radios, and their m_form is still the initial 0, so storing it
    // would overwrite the project's choice of formula.
    if (m_traits.layout == &kTemplate993) app.m_displacementFormula = m_form;
    EndDialog(fw::IDOK);
}

// The typed d must be read before the lines are built from it. If the read fails, the old lines
// stay. The design state is not changed.
void CSeismicExternalFamily::OnRefreshRow(int row)
{
    if (!UpdateData(true)) return;
    BuildLines(row);
    UpdateData(false);
}

void CSeismicExternalFamily::OnForm()
{
    if (!ReadForRadio(1168, m_form)) return;
    // m_form has to be set before EnableRows, which asks ActiveRow for the row to enable.
    m_form = IsDlgButtonChecked(1169) ? DISPLACEMENT_AASHTO : DISPLACEMENT_FHWA_NHI_00_043;
    EnableRows();
    UpdateData(false);
}

void CSeismicExternalFamily::OnDefault()
{
    UpdateDataQuietly();
    const bool inch = m_unitFactor != 1.0;
    // Both rows get their default, the greyed one included. Under inches dialog 1015 takes 4 and
    // 1, under millimetres 100 and 25.4, each inside the range that OK accepts.
    for (int r = 0; r < m_traits.rows; ++r) m_displacement[r] = inch ? m_traits.defaultInch[r] : m_traits.defaultMm[r];
    UpdateData(false);
}

void CSeismicExternalFamily::OnTruncate()
{
    if (!UpdateData(true)) return;
    // Acts on the numbers in display units; the stored millimetres change when OK is pressed.
    for (int r = 0; r < m_traits.rows; ++r) m_displacement[r] = input::Truncate3(m_displacement[r]);
    UpdateData(false);
}

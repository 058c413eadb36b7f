// Dialog 981: the print selection.

#include "report/CPrintSelect.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

// Check box of each section code; facing resistance is indented under sliding.
constexpr int kCheckOf[16] = {2422, 2423, 2426, 2427, 2429, 2026, 2430, 2431,
                              1457, 1458, 1459, 1461, 2425, 2432, 2433, 2434};
// The template's button and its entry in kEvents must carry the same number, or a click would not
// reach OnDefault.
constexpr int kDefaultId = 1013;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Rows follow the screen order, which differs from the section codes: barrier box 2434 is the
// sixth check box here but the last in kCheckOf. A new check box needs its place in both. The
// texts of 2026 and 1457 are starting values that DoDataExchange replaces.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Select information to be printed", {72, 16, 110, 8}},
    {2422, CheckBox, "Cover page (Project information)", {26, 28, 210, 10}, Auto | TabStop},
    {2423, CheckBox, "Input data :  Soils, Seismicity and Bearing Capacity", {26, 39, 210, 10}, Auto | TabStop},
    {2426, CheckBox, "Input data :  Reinforcement", {26, 50, 210, 10}, Auto | TabStop},
    {2427, CheckBox, "Input data :  Facia and Connection", {26, 61, 210, 10}, Auto | TabStop},
    {2429, CheckBox, "Input data :  Geometry and Surcharge Loads", {26, 72, 210, 10}, Auto | TabStop},
    {2434, CheckBox, "Barrier Impact / Flexible Post", {26, 83, 210, 10}, Auto | TabStop},
    {2432, CheckBox, "Input data :  LRFD", {26, 94, 210, 10}, Auto | TabStop},
    {2026, CheckBox, "Summary : Design", {26, 105, 210, 10}, Auto | TabStop},
    {2430, CheckBox, "Results :  Bearing capacity and Layout", {26, 116, 210, 10}, Auto | TabStop},
    {2431, CheckBox, "Results :  Direct Sliding", {26, 127, 210, 10}, Auto | TabStop},
    {2433, CheckBox, "Show Required Facing Resistance", {48, 138, 171, 10}, Auto | TabStop},
    {1457, CheckBox, "Results :  Eccentricity", {26, 149, 210, 10}, Auto | TabStop},
    {1458, CheckBox, "Results :  Internal Strength", {26, 161, 210, 10}, Auto | TabStop},
    {1459, CheckBox, "Results :  Pullout", {26, 172, 210, 10}, Auto | TabStop},
    {1461, CheckBox, "Results :  Connection", {26, 183, 210, 10}, Auto | TabStop},
    {2425, CheckBox, "Global / compound  analysis", {26, 194, 210, 10}, Auto | TabStop},
    {-1, Frame, "", {40, 211, 164, 21}, Sunken},
    {-1, Static, "Include LOGO", {53, 219, 57, 8}, Right},
    {1185, Radio, "NO", {116, 217, 28, 11}, Auto | Group | TabStop},
    {1186, Radio, "YES", {151, 217, 37, 11}, Auto},
    {kDefaultId, Button, "&Default", {47, 248, 50, 14}, Group | TabStop},
    {fw::IDOK, DefButton, "OK", {144, 248, 50, 14}},
    {fw::IDCANCEL, Button, "Cancel", {0, 0, 50, 14}, Hidden},
    {input::kDialogIdLabel, Static, "IDD_PRINT_SELECT", {147, 236, 76, 8}},
};
const fw::DialogTemplate kTemplate{981, "IDD_PRINT_SELECT", "   Print Selection", {0, 0, 243, 269},
                                   {"Arial", 8}, kControls};
} // namespace layout

// The NCMA flag is tested before the method, so at 1 the stored design method has no say. Dots
// stand for a flag other than 0 or 1 and for a method outside the switch, such as METHOD_NCMA_1997
// with the flag at 0.
std::string MethodPart(const CQzApp& a)
{
    if (a.m_ncmaActive == 1) return " -- NCMA Procedure";
    if (a.m_ncmaActive != 0) return " -- .....";
    switch (a.m_designMethod) {
    case METHOD_AASHTO_98: return " -- AASHTO 98 / Demo 82  Procedure";
    case METHOD_AASHTO_2002: return " -- AASHTO 2002  Procedure";
    case METHOD_AASHTO_2007: return " -- LRFD Procedure";
    case METHOD_FHWA_NHI_10_024: return " -- NHI-10-024 Procedure";
    case METHOD_AASHTO_2017: return " -- LRFD 2017-2020";
    case METHOD_STIFFNESS_2020: return " -- LRFD Procedure";
    default: return " -- .....";
    }
}

} // namespace

using On = fw::On<CPrintSelect>;
const fw::EventEntry CPrintSelect::kEvents[] = {
    On::Defaults(kDefaultId, &CPrintSelect::OnDefault),
};

// Works on copies of the flags, so the project stays unchanged until OnOK. Just the value 1 counts
// as ticked: a stored 2 becomes 0 here, and OK then saves the 0.
CPrintSelect::CPrintSelect(CQzApp& app) : input::InputDialog(layout::kTemplate, kEvents, nullptr), m_app(app)
{
    for (int s = 0; s < kPrintSectionCount; ++s) m_section[s] = app.m_printSection[s] == 1 ? 1 : 0;
    // OnOK stores this section too, so OK clears an earlier tick unless the user sets it again.
    m_section[PRINT_SECTION_FACING_RESISTANCE] = 0; // unticked at every opening
    m_logo = app.m_printLogo == 1 ? 1 : 0;
}

bool CPrintSelect::BarrierApplies() const
{
    const CQzApp& a = m_app;
    return a.m_designMethod == METHOD_FHWA_NHI_10_024 && a.m_mode == MODE_ANALYSIS &&
           a.m_geometryKind == GEOMETRY_SIMPLE && a.m_considerTrafficImpact == 1 &&
           (a.m_barrierKind == BARRIER_TRAFFIC || a.m_barrierKind == BARRIER_FLEXIBLE_POST);
}

// Clears the member as well as disabling the box; with the box alone disabled, a stored tick would
// still be saved by OnOK. The member reaches the screen at the next transfer, so callers run the
// rules before showing the data.
void CPrintSelect::RuleGlobal()
{
    if (m_app.m_globalRunDone != 0) return;
    m_section[PRINT_SECTION_GLOBAL] = 0;
    EnableControl(2425, false);
}

// The facing comes from the field that belongs to the mode; a wrap-around value in the other
// mode's field has no effect here.
void CPrintSelect::RuleWrapAround()
{
    const CQzApp& a = m_app;
    if (!((a.m_mode == MODE_DESIGN && a.m_facingType == FACING_WRAP_AROUND) ||
          (a.m_mode == MODE_ANALYSIS && a.m_facingTypeAnl == FACING_WRAP_AROUND)))
        return;
    m_section[PRINT_SECTION_CONNECTION] = 0;
    m_section[PRINT_SECTION_INPUT_FACIA] = 0;
    EnableControl(1461, false);
    EnableControl(2427, false);
}

void CPrintSelect::RuleLrfd()
{
    const int m = m_app.m_designMethod;
    if (m != METHOD_AASHTO_98 && m != METHOD_NCMA_1997 && m != METHOD_AASHTO_2002) return;
    m_section[PRINT_SECTION_INPUT_LRFD] = 0;
    EnableControl(2432, false);
}

// Clears no member, unlike the other rules: the constructor has set this one to 0 and OnDefault
// does not tick it, so disabling the box is enough.
void CPrintSelect::RuleFacingResistance()
{
    const CQzApp& a = m_app;
    if (a.m_mode == MODE_DESIGN || a.m_ncmaActive == 1 || a.m_facingType == FACING_WRAP_AROUND)
        EnableControl(2433, false);
}

// Sets the box either way. When the barrier applies, the stored tick is kept as it is, not turned
// on.
void CPrintSelect::RuleBarrier()
{
    const bool applies = BarrierApplies();
    if (!applies) m_section[PRINT_SECTION_BARRIER] = 0;
    EnableControl(2434, applies);
}

bool CPrintSelect::OnInitDialog()
{
    std::string caption = "Print Selection: ";
    caption += m_app.m_mode == MODE_DESIGN ? "(DESIGN) " : "(ANALYSIS) ";
    SetWindowText(caption + MethodPart(m_app));
    m_summaryCaption = m_app.m_mode == MODE_DESIGN ? "Summary: Design" : "Summary: (Analysis) Calculated Factors";
    // The rules and both captions come before the base call, which shows the members; a later
    // change would need another UpdateData(false).
    RuleGlobal();
    m_eccentricityCaption =
        m_app.m_ncmaActive == 1 ? "Results :  Eccentricity / Overturning" : "Results :  Eccentricity";
    RuleWrapAround();
    RuleLrfd();
    RuleFacingResistance();
    RuleBarrier();
    return input::InputDialog::OnInitDialog(); // hides 2346, shows the members
}

void CPrintSelect::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    for (int s = 0; s < kPrintSectionCount; ++s) fw::DDX_Check(dx, kCheckOf[s], m_section[s]);
    fw::DDX_Radio(dx, 1185, m_logo);
    // Both ids are also in kCheckOf: the loop moves the tick, these lines the text beside it.
    fw::DDX_Text(dx, 2026, m_summaryCaption);
    fw::DDX_Text(dx, 1457, m_eccentricityCaption);
}

// Ticks what applies, whatever was chosen before. Facing resistance is neither in the list nor
// changed by these rules, so it keeps its value.
void CPrintSelect::OnDefault()
{
    UpdateDataQuietly();
    for (int s : {PRINT_SECTION_COVER, PRINT_SECTION_INPUT_SOILS, PRINT_SECTION_INPUT_REINFORCEMENT,
                  PRINT_SECTION_INPUT_FACIA, PRINT_SECTION_INPUT_GEOMETRY, PRINT_SECTION_INPUT_LRFD,
                  PRINT_SECTION_SUMMARY_DESIGN, PRINT_SECTION_BEARING_LAYOUT, PRINT_SECTION_SLIDING,
                  PRINT_SECTION_ECCENTRICITY, PRINT_SECTION_INTERNAL, PRINT_SECTION_PULLOUT,
                  PRINT_SECTION_CONNECTION, PRINT_SECTION_GLOBAL})
        m_section[s] = 1;
    m_logo = 1;
    m_section[PRINT_SECTION_BARRIER] = BarrierApplies() ? 1 : 0;
    // Runs after the ticks, to clear again what this project rules out: under METHOD_AASHTO_98 the
    // LRFD input goes to 1 above and back to 0 here. The rules touch different sections, so their
    // own order is free.
    RuleGlobal();
    RuleLrfd();
    RuleWrapAround();
    UpdateData(false);
}

// A failed transfer keeps the dialog open and the project untouched, since the flags are written
// only after it succeeds.
void CPrintSelect::OnOK()
{
    if (!UpdateData(true)) return;
    for (int s = 0; s < kPrintSectionCount; ++s) m_app.m_printSection[s] = m_section[s];
    m_app.m_printLogo = m_logo;
    EndDialog(fw::IDOK);
}

// The lambda builds the dialog at each opening, not at registration, so the constructor reads the
// flags as they are then.
void report::RegisterPrintSelection()
{
    fw::RegisterDialog("CPrintSelect", [](fw::DialogArgs&) {
        CPrintSelect dlg(theApp());
        return dlg.DoModal();
    });
}

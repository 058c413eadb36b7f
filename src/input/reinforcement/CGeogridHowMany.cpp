/*
 * Asks for the number of reinforcement types and passes straight on to the table in which they are
 * entered. The choice is held as a zero-based index, kept separately in the state for design and
 * analysis, and m_analysis selects which one is read and written. OnOK stores the index, picks the
 * table by mode and design method, runs it, and then closes this dialog.
 */
#include "input/reinforcement/CGeogridHowMany.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/CFiveTypeGeogrid.h"
#include "input/reinforcement/CFiveTypeGeogridA_Stifness.h"
#include "state/CQzApp.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CGeogridHowMany;

// The list is sorted as text, which matches the numeric order only while the entries are single
// digits. A "10" would land right after "1" and break the rule that index plus one is the count.
const fw::ControlTemplate kDesignControls[] = {
    {1310, Static, "Number of reinforcement types , each", {10, 10, 150, 8}},
    {1311, Static, "possessing different ultimate strength", {10, 20, 150, 8}},
    {C::IDC_COUNT, ComboBox, "", {166, 12, 36, 70}, DropList | Sort | VScroll},
    {C::IDC_NOTE, Static,
     "In Design Mode, only one type of reinforcement can be utilized.  After switching to Analysis Mode, you can "
     "adjust the problem and check the outcome.",
     {10, 36, 200, 26}, Multiline},
    {C::IDC_DEFAULT, Button, "&Default", {10, 70, 56, 14}},
    {fw::IDOK, DefButton, "&OK", {88, 70, 56, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {154, 70, 56, 14}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_HOWMANY", {10, 90, 120, 8}},
};
const fw::DialogTemplate kDesign{1604, "IDD_GEOGRID_HOWMANY", "Number of reinforcement types - Design",
                                 {0, 0, 220, 102}, {}, kDesignControls};

const fw::ControlTemplate kAnalysisControls[] = {
    {1310, Static, "Number of reinforcement types, each possessing different ultimate strength", {10, 10, 150, 18},
     Multiline},
    {C::IDC_COUNT, ComboBox, "", {166, 12, 36, 70}, DropList | Sort | VScroll},
    {C::IDC_DEFAULT, Button, "&Default", {10, 36, 56, 14}},
    {fw::IDOK, DefButton, "&OK", {88, 36, 56, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {154, 36, 56, 14}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_HOWMANY_A", {10, 56, 120, 8}},
};
const fw::DialogTemplate kAnalysis{1605, "IDD_GEOGRID_HOWMANY_A", "Number of reinforcement types - Analysis",
                                   {0, 0, 220, 68}, {}, kAnalysisControls};

} // namespace

using On = fw::On<CGeogridHowMany>;
const fw::EventEntry CGeogridHowMany::kEvents[] = {
    On::Defaults(IDC_DEFAULT, &CGeogridHowMany::OnDefault),
};

CGeogridHowMany::CGeogridHowMany() : CGeogridHowMany(kDesign, false) {}
CGeogridHowMany::CGeogridHowMany(const fw::DialogTemplate& t, bool analysis)
    : input::InputDialog(t, kEvents), m_analysis(analysis)
{
    // The index is one less than the number shown: a stored 2 selects "3".
    const CQzApp& app = theApp();
    m_index = analysis ? app.m_geoLastTypeAnl : app.m_geoLastType;
}
CGeogridHowManyA::CGeogridHowManyA() : CGeogridHowMany(kAnalysis, true) {}

bool CGeogridHowMany::OnInitDialog()
{
    // The entries must exist before the base class call below, since an index cannot be selected
    // in an empty list.
    if (fw::Control* list = GetDlgItem(IDC_COUNT))
        for (const char* item : {"1", "2", "3", "4", "5"}) list->AddString(item);
    // The note of a single type in Design Mode speaks of AASHTO 2017-2020 only.
    if (!m_analysis) ShowControl(IDC_NOTE, theApp().m_designMethod == METHOD_AASHTO_2017);
    return input::InputDialog::OnInitDialog();
}

// This dialog binds no numbers, so the index is all there is to exchange.
void CGeogridHowMany::DoDataExchange(fw::DataExchange& dx) { fw::DDX_CBIndex(dx, IDC_COUNT, m_index); }

// Index 0 is a single type. The state is unchanged until OK.
void CGeogridHowMany::OnDefault()
{
    UpdateDataQuietly();
    m_index = 0;
    UpdateData(false);
}

void CGeogridHowMany::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter pressed in another control ends here, with nothing stored and the focus unmoved.
    if (GetFocusId() != fw::IDOK) return;
    // The count is stored before any table opens, so the table finds the new value in the state.
    CQzApp& app = theApp();
    (m_analysis ? app.m_geoLastTypeAnl : app.m_geoLastType) = m_index;
    const int method = app.m_designMethod;
    const bool lrfd = method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024 || method == METHOD_AASHTO_2017;
    if (!m_analysis) {
        if (lrfd) {
            CFiveTypeGeogridLRFD table;
            table.DoModal();
        } else {
            CFiveTypeGeogrid table;
            table.DoModal();
        }
    } else if (method == METHOD_STIFFNESS_2020) {
        CFiveTypeGeogridA_Stifness table;
        table.DoModal();
    } else if (lrfd) {
        CFiveTypeGeogridA_LRFD table;
        table.DoModal();
    } else {
        CFiveTypeGeogridA table;
        table.DoModal();
    }
    // Reached once the table has closed, so leaving the table also ends this dialog, however the
    // table was left.
    EndDialog(fw::IDOK);
}

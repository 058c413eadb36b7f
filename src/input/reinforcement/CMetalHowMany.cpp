/*
 * Asks for the number of metal types, stores it as a list index and leads on to the table where
 * the types are entered. Design and analysis share the code; m_analysis selects the stored count
 * and, together with the design method, one of four table dialogs. The count has to be in the
 * state before a table is opened, so OnOK stores first and closes this dialog after the table has
 * returned.
 */
#include "input/reinforcement/CMetalHowMany.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/reinforcement/CFiveTypeMetals.h"
#include "input/reinforcement/MetalCommon.h"
#include "state/CQzApp.h"

#include <array>
#include <string_view>

namespace {

constexpr int kCount = 3601;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Builds the same controls for both twins; the dialog label at the bottom is what differs.
constexpr std::array<fw::ControlTemplate, 8> Controls(std::string_view label)
{
    return {{
        {-1, Static, "Number of reinforcement types , each possessing different yield strength ,", {10, 10, 280, 8}},
        {-1, Static, "and/or having different design cross section and width,", {10, 22, 280, 8}},
        {-1, Static, "and/or having different strength reduction factor .", {10, 32, 280, 8}},
        {kCount, ComboBox, "", {124, 48, 40, 80}, DropList | TabStop},
        {input::metal::kIdDefault, Button, "&Default", {10, 72, 50, 14}},
        {fw::IDOK, DefButton, "&OK", {186, 72, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {240, 72, 50, 14}},
        {input::kDialogIdLabel, Static, label, {10, 90, 110, 8}},
    }};
}
constexpr auto kDesign = Controls("IDD_METAL_HOWMANY");
constexpr auto kAnalysis = Controls("IDD_METAL_HOWMANY_A");
const fw::DialogTemplate kDesignTemplate{3600, "IDD_METAL_HOWMANY", "Number of reinforcement types - Design",
                                         {0, 0, 300, 102}, {}, kDesign, fw::ds::SysMenu | fw::ds::CenterOnOwner};
const fw::DialogTemplate kAnalysisTemplate{3601, "IDD_METAL_HOWMANY_A", "Number of reinforcement types - Analysis",
                                           {0, 0, 300, 102}, {}, kAnalysis, fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace layout

} // namespace

using On = fw::On<CMetalTypeCount>;
const fw::EventEntry CMetalTypeCount::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalTypeCount::OnDefault),
};

CMetalTypeCount::CMetalTypeCount(const fw::DialogTemplate& t, bool analysis)
    : input::InputDialog(t, kEvents), m_analysis(analysis)
{
    const CQzApp& app = theApp();
    // The member holds the count minus one, so a stored 2 shows the entry "3".
    m_lastType = analysis ? app.m_metalLastTypeAnl : app.m_metalLastType;
}

CMetalHowMany::CMetalHowMany() : CMetalTypeCount(layout::kDesignTemplate, false) {}
CMetalHowManyA::CMetalHowManyA() : CMetalTypeCount(layout::kAnalysisTemplate, true) {}

bool CMetalTypeCount::OnInitDialog()
{
    // The entries go in ascending order and the box has no Sort style, which keeps index and count
    // in step: index 0 is "1", index 4 is "5". They are added before the base call so that the
    // stored index finds its entry.
    if (fw::Control* list = GetDlgItem(kCount))
        for (const char* item : {"1", "2", "3", "4", "5"}) list->AddString(item);
    return input::InputDialog::OnInitDialog();
}

void CMetalTypeCount::DoDataExchange(fw::DataExchange& dx) { fw::DDX_CBIndex(dx, kCount, m_lastType); }

void CMetalTypeCount::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter in the list leaves the focus there, so the table opens only from the OK button.
    if (GetFocusId() != fw::IDOK) return;
    CQzApp& app = theApp();
    // Stored before the table opens: the table reads it for its rows, and
    // it stays when the table is cancelled.
    (m_analysis ? app.m_metalLastTypeAnl : app.m_metalLastType) = m_lastType;
    // The method decides between the LRFD table and the other one. The result of DoModal is not
    // used: whichever way the table is closed, this dialog ends with OK.
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    if (m_analysis) {
        if (lrfd) {
            CFiveTypeMetalA_LRFD table;
            table.DoModal();
        } else {
            CFiveTypeMetalA table;
            table.DoModal();
        }
    } else {
        if (lrfd) {
            CFiveTypeMetalsD_LRFD table;
            table.DoModal();
        } else {
            CFiveTypeMetals table;
            table.DoModal();
        }
    }
    EndDialog(fw::IDOK);
}

void CMetalTypeCount::OnDefault()
{
    UpdateDataQuietly();
    // Index 0 means one type. The stored count stays as it is until OK.
    m_lastType = 0;
    UpdateData(false);
}

/*
 * Builds two extended-table dialogs, one for direct sliding and one for eccentricity, each from a
 * constant control template and a frame info that names its grid. The shared frame's open sequence
 * attaches the grid, takes the display factors and then calls the fill override, which passes the
 * sheet, the application state and those factors to an external fill function. The paint handlers
 * draw nothing themselves and only record the client size in public members.
 */
#include "results/external/CExternalTables.h"

#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "results/external/ExternalGrids.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

namespace {

namespace sliding {
using enum fw::ControlKind;
// The GridControl's id has to stay equal to the gridId in kInfo below, because the frame looks the
// grid up by that id when the dialog opens.
const fw::ControlTemplate kControls[] = {
    {2362, GridControl, "", {7, 7, 283, 261}},
    {1857, PictureButton, "CALCULATOR", {45, 276, 33, 24}},
    {2384, PictureButton, "PRINT_TABLE", {101, 276, 12, 10}},
    {2383, PictureButton, "EXCEL", {123, 276, 12, 10}},
    {fw::IDOK, DefButton, "&RETURN", {167, 280, 50, 15}},
    {2346, Static, "IDD_DIRECTS_SYNERGY_TABLE", {164, 270, 127, 8}},
};
const fw::DialogTemplate kTemplate{410, "IDD_DIRECTS_SYNERGY_TABLE", "Direct Sliding -- Extended Table",
                                   {0, 0, 297, 302}, {"Arial", 8}, kControls};
// The empty first field leaves the template's caption in place, so the frame adds no design-method
// suffix to it.
const ResultFrameInfo kInfo{{}, 2362, "Summary of Direct Sliding Results", ResultFamily::Sliding, true, {}};
} // namespace sliding

namespace eccentric {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {2363, GridControl, "", {7, 7, 283, 262}},
    {1857, PictureButton, "CALCULATOR", {43, 275, 33, 24}},
    {2384, PictureButton, "PRINT_TABLE", {92, 277, 12, 10}},
    {2383, PictureButton, "EXCEL", {114, 277, 12, 10}},
    {fw::IDOK, DefButton, "&RETURN", {161, 277, 50, 15}},
    {2346, Static, "IDD_ECCENTRIC_SYNERGY_TABLE", {180, 290, 116, 8}},
};
const fw::DialogTemplate kTemplate{412, "IDD_ECCENTRIC_SYNERGY_TABLE", "Eccentricity -- Extended Table",
                                   {0, 0, 297, 299}, {"Arial", 8}, kControls};
const ResultFrameInfo kInfo{{}, 2363, "Summary of Eccentricity Results", ResultFamily::Eccentricity, true, {}};
} // namespace eccentric

} // namespace

using OnSliding = fw::On<CDirectSlidSynergyTable>;
const fw::EventEntry CDirectSlidSynergyTable::kEvents[] = {OnSliding::Paint(&CDirectSlidSynergyTable::OnPaint)};

CDirectSlidSynergyTable::CDirectSlidSynergyTable() : CResultFrame(sliding::kTemplate, sliding::kInfo)
{
    AddEvents(kEvents);
}

void CDirectSlidSynergyTable::FillGrid()
{
    // Relies on OnInitDialog having set m_units and m_factorLength first; before that the factor
    // is still 1.0 and lengths would come out unconverted.
    external::FillSlidingSynergyGrid(Sheet(), theApp(), m_units, m_factorLength, 20);
}

// The two sizes stay 0 until the first paint, and after a resize they keep the old values until
// the next one.
void CDirectSlidSynergyTable::OnPaint(fw::DC&)
{
    m_clientWidth = GetClientRect().Width();
    m_clientHeight = GetClientRect().Height();
}

using OnEccentric = fw::On<CEccentricSynergyTable>;
const fw::EventEntry CEccentricSynergyTable::kEvents[] = {OnEccentric::Paint(&CEccentricSynergyTable::OnPaint)};

CEccentricSynergyTable::CEccentricSynergyTable() : CResultFrame(eccentric::kTemplate, eccentric::kInfo)
{
    AddEvents(kEvents);
}

void CEccentricSynergyTable::InitScreen()
{
    // The result of GetDlgItem is used directly, so these four ids must remain in this dialog's
    // kControls; a button taken out there has to leave this list too.
    for (int id : {1857, 2383, 2384, fw::IDOK}) GetDlgItem(id)->SetBackgroundColor(results::tables::kDialogGrey);
}

void CEccentricSynergyTable::FillGrid()
{
    external::FillEccentricSynergyGrid(Sheet(), theApp(), m_units, m_factorLength, 20, " ");
}

void CEccentricSynergyTable::OnPaint(fw::DC&)
{
    m_clientWidth = GetClientRect().Width();
    m_clientHeight = GetClientRect().Height();
}

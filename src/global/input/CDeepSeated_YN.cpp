// Dialog 534: the deep-seated question.

#include "global/input/CDeepSeated_YN.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Asks whether to go on to potential deep-seated failures and leaves the answer in m_goDeep. YES
// arrives as OK and opens the deep-seated grid, while NO arrives as Cancel. OK alone does not mean
// go ahead, since the grid may have been refused, so callers have to read m_goDeep.
const fw::ControlTemplate kControls[] = {
    {-1, Static,
     "Compound stability analysis for circles emerging through the face and toe of the wall, has been completed.",
     {10, 10, 226, 18}, Center},
    {-1, Static, "Do you wish to check potential deep-seated failures?", {10, 36, 226, 8}, Center},
    {fw::IDOK, DefButton, "&YES", {62, 54, 50, 14}},
    {fw::IDCANCEL, Button, "&NO", {134, 54, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_DEEPSEATED_Y_N", {10, 74, 100, 8}},
};
const fw::DialogTemplate kTemplate{534, "IDD_DEEPSEATED_Y_N", "Deep-seated  analysis  or  not ?", {0, 0, 246, 86},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

using On = fw::On<CDeepSeated_YN>;
const fw::EventEntry CDeepSeated_YN::kEvents[] = {
    On::Help(&CDeepSeated_YN::OnHelpInfo),
};

CDeepSeated_YN::CDeepSeated_YN(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent) {}

// YES: the common deep-seated grid (mode 0); the question closes with OK
// whether that grid was accepted or not.
void CDeepSeated_YN::OnOK()
{
    fw::DialogArgs grid;
    grid.parent = this;
    grid.Set("m_gridMode", 0);
    // Preset to 0 so that a grid closed without writing m_accepted reads back as refused.
    grid.Set("m_accepted", 0);
    fw::OpenDialog("CGlobalReSearchGridDeep", grid);
    // The grid hands its result back through the same argument set. A value other than 1 counts as
    // refused.
    m_goDeep = grid.Int("m_accepted") == 1 ? 1 : 0;
    EndDialog(fw::IDOK);
}

void CDeepSeated_YN::OnCancel()
{
    // Clears a 1 left from an earlier run of the same object.
    m_goDeep = 0;
    EndDialog(fw::IDCANCEL);
}

void CDeepSeated_YN::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }

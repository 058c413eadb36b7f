// Dialog 808: the terrain conflict.

#include "global/input/CGlobalConflict.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/HelpTopics.h"

namespace {

// Turns a terrain conflict code into a message and an error label, and shows both in a dialog that
// can open a drawing of the offending point. The two free functions do the translation. The dialog
// does not call them, so its text and point members must be set before it opens.
constexpr int kMessage = 1490;
constexpr int kNumber = 1757;
constexpr int kExplain = 2297;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The message and number texts here are placeholders that DoDataExchange replaces with m_message
// and m_errorNumber.
const fw::ControlTemplate kControls[] = {
    {kMessage, Static, "what is wrong\n2\n3\n4", {7, 7, 236, 42}, Center},
    {kExplain, Button, "&Click to view graphical explanation", {57, 50, 137, 14}},
    {fw::IDOK, DefButton, "&OK", {101, 67, 50, 14}},
    {kNumber, Static, "Error # 1001", {7, 73, 57, 8}},
    {input::kDialogIdLabel, Static, "IDD_GLOBAL_CONFLICT", {155, 73, 90, 8}},
};
const fw::DialogTemplate kTemplate{808, "IDD_GLOBAL_CONFLICT", "Conflict --  before running....", {0, 0, 251, 89},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

} // namespace

// Codes 3 to 6 name layer code - 1 as lying above layer code - 2: code 4 reports layer #3 above
// layer #2. Code 1 concerns the foundation soil itself.
std::string GlobalConflictMessage(int conflictCode)
{
    std::string text;
    switch (conflictCode) {
    case 1:
        text = "The Foundation Soil is specified within the prism considered as Reinforced Soil zone or its surface is "
               "above the Retained Soil surface.";
        break;
    case 3: text = "Point(s) defining the foundation layer #2 is(are) above foundation layer #1."; break;
    case 4: text = "Point(s) defining the foundation layer #3 is(are) above foundation layer #2."; break;
    case 5: text = "Point(s) defining the foundation layer #4 is(are) above foundation layer #3."; break;
    case 6: text = "Point(s) defining the foundation layer #5 is(are) above foundation layer #4."; break;
    // Returns before the closing advice is appended, so an unknown code gives a truly empty
    // string.
    default: return {};
    }
    return text + "\n\nPlease correct data in 'TERRAIN'.";
}

// The label is 2000 plus the code, so code 5 gives 2005. Codes must stay in step with
// GlobalConflictMessage, where 2 is likewise unused and gives empty text.
std::string GlobalConflictNumber(int conflictCode)
{
    switch (conflictCode) {
    case 1: return "Error No.2001";
    case 3: return "Error No.2003";
    case 4: return "Error No.2004";
    case 5: return "Error No.2005";
    case 6: return "Error No.2006";
    default: return {};
    }
}

using On = fw::On<CGlobalConflict>;
const fw::EventEntry CGlobalConflict::kEvents[] = {
    On::Command(kExplain, &CGlobalConflict::OnViewExplanation),
    On::Help(&CGlobalConflict::OnHelpInfo),
};

CGlobalConflict::CGlobalConflict(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent) {}

bool CGlobalConflict::OnInitDialog() { return input::InputDialog::OnInitDialog(); }

void CGlobalConflict::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kMessage, m_message);
    fw::DDX_Text(dx, kNumber, m_errorNumber);
}

// Each press opens a fresh explanation, unzoomed and unpanned.
void CGlobalConflict::OnViewExplanation()
{
    // The point travels by member name and still in metres, because the explanation converts it to
    // display lengths itself.
    fw::DialogArgs args;
    args.parent = this;
    args.Set("m_pointId", m_pointId);
    args.Set("m_pointX", m_pointX);
    args.Set("m_pointY", m_pointY);
    fw::OpenDialog("CGlobalExplanation", args);
}

void CGlobalConflict::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }

/*
 * Copies two values from the application state into members as the dialog opens and shows them in
 * static controls; nothing goes back to the state.
 */
#include "app/CNevAbout.h"

#include "state/CQzApp.h"
#include "framework/ui/DataExchange.h"

#include <string>

namespace {
using enum fw::ControlKind;

const fw::ControlTemplate kControls[] = {
    {-1, Static, "Saved Version =", {10, 10, 60, 9}},
    {2349, Static, "", {74, 10, 70, 9}},
    {-1, Static, "Update =", {10, 24, 60, 9}},
    {2348, Static, "", {74, 24, 90, 9}},
    {fw::IDOK, DefButton, "OK", {62, 42, 50, 14}},
};
const fw::DialogTemplate kTemplate{364, "IDD_NEV_ABOUT", "About...", {80, 60, 174, 64}, {"Arial", 8}, kControls};
} // namespace

CNevAbout::CNevAbout() : fw::Dialog(kTemplate)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

void CNevAbout::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2349, m_savedVersion);
    fw::DDX_Text(dx, 2348, m_updateLabel);
}

bool CNevAbout::OnInitDialog()
{
    // Both members are set before the base class's OnInitDialog is called, so that a transfer to
    // the controls made there already finds the texts.
    m_savedVersion = std::to_string(theApp().m_fileVersionRead);
    m_updateLabel = theApp().m_fileUpdateLabel;
    return fw::Dialog::OnInitDialog();
}

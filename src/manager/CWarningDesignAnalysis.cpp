/*
 * Confirms a change from DESIGN to ANALYSIS, acting directly on the shared application object.
 * Accepting sets the mode and then runs CopyDesignToAnalysisSet, which overwrites the ANALYSIS
 * inputs; refusing writes MODE_DESIGN and repaints the program manager. The caller learns the
 * outcome from the dialog's result or from m_cancelled, which both handlers set before EndDialog.
 */
#include "manager/CWarningDesignAnalysis.h"

#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "manager/CStart.h"
#include "manager/ModeSwitch.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Picture, "185", {7, 7, 32, 32}},
    {-1, Static, "Input data was prepared to run in DESIGN mode.  If you wish to change to the ANALYSIS mode, the input data in ANALYSIS will be compatible with the existing data in DESIGN.", {46, 7, 160, 52}, Multiline},
    {fw::IDOK, DefButton, "C&hange", {48, 74, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {114, 74, 50, 14}},
    {2346, Static, "IDD_WARNING_DESIGN_ANALYSIS", {4, 97, 150, 8}},
};
const fw::DialogTemplate kTemplate{185, "IDD_WARNING_DESIGN_ANALYSIS", "   W A R N I N G", {0, 0, 213, 109}, {"Arial", 10}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CWarningDesignAnalysis::CWarningDesignAnalysis() : fw::Dialog(kTemplate)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

bool CWarningDesignAnalysis::OnInitDialog()
{
    if (theApp().m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void CWarningDesignAnalysis::OnOK()
{
    theApp().m_mode = MODE_ANALYSIS;
    m_cancelled = 0;
    // How much is overwritten depends on the last run: without lengths of a DESIGN run, the input
    // and facing fields are still copied but the ANALYSIS layers stay as they were.
    CopyDesignToAnalysis();
    EndDialog(fw::IDOK);
}

void CWarningDesignAnalysis::OnCancel()
{
    UpdateData(true);
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    // The program manager pointer may be null, in which case there is no window to repaint and the
    // mode is still restored.
    if (app.m_pProgramManager) app.m_pProgramManager->Invalidate(true);
    m_cancelled = 1;
    EndDialog(fw::IDCANCEL);
}

void CWarningDesignAnalysis::CopyDesignToAnalysis() { CopyDesignToAnalysisSet(theApp()); }

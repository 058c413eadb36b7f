/*
 * Confirms a change from ANALYSIS to DESIGN and writes the answer straight into the shared
 * application object. Accepting sets the mode and then overwrites the DESIGN inputs through
 * CopyAnalysisToDesignSet; refusing writes MODE_ANALYSIS and repaints the program manager. Both
 * handlers set m_cancelled before ending the dialog, so the caller can read the outcome from the
 * object once it has closed.
 */
#include "manager/CWarningAnalysisDesign.h"

#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "manager/CStart.h"
#include "manager/ModeSwitch.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
// The picture and the text share id -1 because nothing looks them up; the last label needs 2346 so
// that OnInitDialog can find and hide it.
const fw::ControlTemplate kControls[] = {
    {-1, Picture, "186", {7, 7, 32, 32}},
    {-1, Static, "Input data was prepared to run in ANALYSIS mode.  If you wish to change to the DESIGN mode  the input data in DESIGN will be compatible with the existing data in ANALYSIS.", {46, 7, 180, 52}, Multiline},
    {fw::IDOK, DefButton, "C&hange", {58, 70, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {124, 70, 50, 14}},
    {2346, Static, "IDD_WARNING_ANALYSIS_DESIGN", {4, 92, 150, 8}},
};
const fw::DialogTemplate kTemplate{186, "IDD_WARNING_ANALYSIS_DESIGN", "   W A R N I N G", {0, 0, 233, 104}, {"Arial", 10}, kControls,
                                   fw::ds::SysMenu | fw::ds::CenterOnOwner};
} // namespace

CWarningAnalysisDesign::CWarningAnalysisDesign() : fw::Dialog(kTemplate)
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
}

bool CWarningAnalysisDesign::OnInitDialog()
{
    if (theApp().m_hideDialogIds == 1) GetDlgItem(2346)->ShowWindow(fw::SW_HIDE);
    return fw::Dialog::OnInitDialog();
}

void CWarningAnalysisDesign::OnOK()
{
    theApp().m_mode = MODE_DESIGN;
    m_cancelled = 0;
    CopyAnalysisToDesign();
    EndDialog(fw::IDOK);
}

void CWarningAnalysisDesign::OnCancel()
{
    UpdateData(true);
    CQzApp& app = theApp();
    // The mode is written, not just left alone, so cancelling ends in ANALYSIS even if m_mode was
    // changed before the dialog opened.
    app.m_mode = MODE_ANALYSIS;
    if (app.m_pProgramManager) app.m_pProgramManager->Invalidate(true);
    m_cancelled = 1;
    EndDialog(fw::IDCANCEL);
}

void CWarningAnalysisDesign::CopyAnalysisToDesign() { CopyAnalysisToDesignSet(theApp()); }

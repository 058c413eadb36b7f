/*
 * Applies the shared colours to a result dialog and hides its resource name label on request.
 */
#include "results/ResultsLook.h"

#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"

namespace results {

void ApplyResultsBackground(fw::Dialog& dlg)
{
    dlg.SetBackgroundColor(kResultsGrey);
    dlg.SetTextColor(fw::kBlack);
}

void HideResourceNameIfAsked(fw::Dialog& dlg)
{
    if (theApp().m_hideDialogIds != 1) return;
    // A dialog without this label is left as it is.
    if (fw::Control* label = dlg.GetDlgItem(2346)) label->ShowWindow(fw::SW_HIDE);
}

} // namespace results

/*
 * Makes the dialogs of the global stability search available by class name, so that a caller needs
 * neither their headers nor their types. Where a dialog takes input or returns more than its
 * result, a small function copies named arguments into its members, runs it modally and copies the
 * outcome back. The argument names are plain strings shared with the callers, so renaming one here
 * means renaming it there.
 */
#include "global/input/GlobalInputDialogs.h"

#include "global/input/CDeepSeated_YN.h"
#include "global/input/CGlobalConflict.h"
#include "global/input/CGlobalExplanation.h"
#include "global/input/CGlobalROR.h"
#include "global/input/CGlobalReSearchGrid.h"
#include "global/input/CGlobalReSearchGridDeep.h"
#include "global/input/CGlobalSearchGrid.h"
#include "global/input/CStabilityAnalysis.h"
#include "global/input/GlobalNotes.h"

#include "framework/ui/DialogRegistry.h"

void RegisterGlobalInputDialogs()
{
    fw::RegisterDialogClass<CDeepSeated_YN>("CDeepSeated_YN", [](CDeepSeated_YN& dlg, fw::DialogArgs& args) {
        // The outcome is copied after DoModal whatever it returned, so a caller finds m_goDeep set
        // after a cancel too.
        const int result = dlg.DoModal();
        args.Set("m_goDeep", dlg.m_goDeep);
        return result;
    });
    // The run hands either the texts or the conflict code they come from.
    fw::RegisterDialogClass<CGlobalConflict>("CGlobalConflict", [](CGlobalConflict& dlg, fw::DialogArgs& args) {
        // Read first because both fallback texts derive from it; a text that the caller passes
        // itself takes precedence over the one looked up.
        const int code = args.Int("m_conflictCode");
        dlg.m_message = args.Text("m_message", GlobalConflictMessage(code));
        dlg.m_errorNumber = args.Text("m_errorNumber", GlobalConflictNumber(code));
        // -1 means no point, as in ExplanationScene, where 203 would stand for conflict 2 at
        // profile point 3. The coordinates that follow are in metres.
        dlg.m_pointId = args.Int("m_pointId", -1);
        dlg.m_pointX = args.Value("m_pointX");
        dlg.m_pointY = args.Value("m_pointY");
        return dlg.DoModal();
    });
    fw::RegisterDialogClass<CGlobalROR>("CGlobalROR", [](CGlobalROR& dlg, fw::DialogArgs& args) {
        const int result = dlg.DoModal();
        args.Set("m_proceed", dlg.m_proceed);
        args.Set("m_deepSeatedOnly", dlg.m_deepSeatedOnly);
        return result;
    });
    fw::RegisterDialogClass<CGlobalExplanation>("CGlobalExplanation", [](CGlobalExplanation& dlg, fw::DialogArgs& args) {
        dlg.m_pointId = args.Int("m_pointId", -1);
        dlg.m_pointX = args.Value("m_pointX");
        dlg.m_pointY = args.Value("m_pointY");
        return dlg.DoModal();
    });
    fw::RegisterDialogClass<CGlobalSearchGrid>("CGlobalSearchGrid", [](CGlobalSearchGrid& dlg, fw::DialogArgs& args) {
        const int result = dlg.DoModal();
        args.Set("m_proceed", dlg.m_proceed);
        return result;
    });
    fw::RegisterDialogClass<CGlobalReSearchGrid>("CGlobalReSearchGrid",
                                                 [](CGlobalReSearchGrid& dlg, fw::DialogArgs& args) {
                                                     // Has to be set before DoModal, which does not
                                                     // return until the dialog has closed.
                                                     dlg.m_exitIndex = args.Int("m_exitIndex");
                                                     const int result = dlg.DoModal();
                                                     args.Set("m_accepted", dlg.m_accepted);
                                                     return result;
                                                 });
    fw::RegisterDialogClass<CGlobalReSearchGridDeep>("CGlobalReSearchGridDeep",
                                                     [](CGlobalReSearchGridDeep& dlg, fw::DialogArgs& args) {
                                                         // Both inputs go in before the dialog runs;
                                                         // m_accepted is handed back separately from the
                                                         // modal result.
                                                         dlg.m_gridMode = args.Int("m_gridMode");
                                                         dlg.m_pointIndex = args.Int("m_pointIndex");
                                                         const int result = dlg.DoModal();
                                                         args.Set("m_accepted", dlg.m_accepted);
                                                         return result;
                                                     });
    // These four exchange no arguments, so they are registered without a function of their own.
    fw::RegisterDialogClass<CStabilityAnalysis>("CStabilityAnalysis");
    fw::RegisterDialogClass<CInterpolatedValues>("CInterpolatedValues");
    fw::RegisterDialogClass<CGlobalNote>("CGlobalNote");
    fw::RegisterDialogClass<CGlobalImportantNote>("CGlobalImportantNote");
}

#include "global/input/GlobalInputDialogs.h"

#include "global/input/CDeepSeated_YN.h"
#include "global/input/CGlobalConflict.h"

#include "framework/ui/DialogRegistry.h"

void RegisterGlobalInputDialogs()
{
    fw::RegisterDialogClass<CDeepSeated_YN>("CDeepSeated_YN", [](CDeepSeated_YN& dlg, fw::DialogArgs& args) {
        const int result = dlg.DoModal();
        args.Set("m_goDeep", dlg.m_goDeep);
        return result;
    });
    // The run hands either the texts or the conflict code they come from.
    fw::RegisterDialogClass<CGlobalConflict>("CGlobalConflict", [](CGlobalConflict& dlg, fw::DialogArgs& args) {
        const int code = args.Int("m_conflictCode");
        dlg.m_message = args.Text("m_message", GlobalConflictMessage(code));
        dlg.m_errorNumber = args.Text("m_errorNumber", GlobalConflictNumber(code));
        dlg.m_pointId = args.Int("m_pointId", -1);
        dlg.m_pointX = args.Value("m_pointX");
        dlg.m_pointY = args.Value("m_pointY");
        return dlg.DoModal();
    });
}

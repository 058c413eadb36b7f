/*
 * Makes the global search run openable by class name: named arguments fill the dialog's members,
 * the modal run follows, and m_completed goes back to the opener.
 */
#include "global/search/GlobalSearchDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "global/search/CGlobalRun.h"

void RegisterGlobalSearchDialogs()
{
    fw::RegisterDialogClass<CGlobalRun>("CGlobalRun", [](CGlobalRun& dlg, fw::DialogArgs& args) {
        // Just the value 1 switches a flag on; 2 counts as 0.
        dlg.m_rerun = args.Int("m_singleExitPoint") == 1 ? 1 : 0;
        dlg.m_deepOnly = args.Int("m_deepSeatedOnly") == 1 ? 1 : 0;
        dlg.m_rerunExit = args.Int("m_rerunExit", 0);
        dlg.m_rerunDeepPoint = args.Int("m_rerunDeepPoint", 1000);
        dlg.m_threads = args.Int("m_threads", 0);
        const int result = dlg.DoModal();
        args.Set("m_completed", dlg.m_completed);
        return result;
    });
}

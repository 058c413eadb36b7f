/*
 * Gives each layout screen a registry entry that copies its named argument into the screen, runs
 * it modally and copies a result back.
 */
#include "results/layouts/LayoutScreens.h"

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "framework/ui/DialogRegistry.h"

void RegisterLayoutScreens()
{
    fw::RegisterDialogClass<CAnalysisLayout>("CAnalysisLayout", [](CAnalysisLayout& screen, fw::DialogArgs& args) {
        screen.m_draw.eolWarningPending = args.Int("m_eolWarningPending") == 1 ? 1 : 0;
        const int result = screen.DoModal();
        args.Set("m_keepResults", screen.m_keepResults);
        return result;
    });
    fw::RegisterDialogClass<CDesignLayout>("CDesignLayout", [](CDesignLayout& screen, fw::DialogArgs& args) {
        // Anything but 1 counts as 0. The member is handed back only after DoModal, since a search
        // may change it while the screen is open.
        screen.m_globalSearchDone = args.Int("m_globalSearchDone") == 1 ? 1 : 0;
        const int result = screen.DoModal();
        args.Set("m_globalSearchDone", screen.m_globalSearchDone);
        return result;
    });
}

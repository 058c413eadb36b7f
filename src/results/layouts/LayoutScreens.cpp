#include "results/layouts/LayoutScreens.h"

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "framework/ui/DialogRegistry.h"

void RegisterLayoutScreens()
{
    fw::RegisterDialog("CAnalysisLayout", [](fw::DialogArgs& args) {
        CAnalysisLayout screen;
        if (args.parent) screen.SetParent(args.parent);
        screen.m_draw.eolWarningPending = args.Int("m_eolWarningPending") == 1 ? 1 : 0;
        const int result = screen.DoModal();
        args.Set("m_keepResults", screen.m_keepResults);
        return result;
    });
    fw::RegisterDialog("CDesignLayout", [](fw::DialogArgs& args) {
        CDesignLayout screen;
        if (args.parent) screen.SetParent(args.parent);
        screen.m_globalSearchDone = args.Int("m_globalSearchDone") == 1 ? 1 : 0;
        const int result = screen.DoModal();
        args.Set("m_globalSearchDone", screen.m_globalSearchDone);
        return result;
    });
}

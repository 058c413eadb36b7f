#include "results/pullout/PulloutScreens.h"

#include "framework/ui/DialogRegistry.h"

#include <string>
#include "results/pullout/CPullout.h"
#include "results/pullout/CPulloutSynergy.h"
#include "results/pullout/CPulloutSynergyTable.h"
#include "results/pullout/CTdistribution.h"
#include "results/pullout/CTrapezData.h"
#include "results/pullout/CUnfactoredBearing.h"

void RegisterPulloutScreens()
{
    // The screens take nothing from their openers (the DESIGN navigator, the
    // two layout screens) but the window they open over.
    fw::RegisterDialogClass<CPullout>("CPullout");
    fw::RegisterDialogClass<CPulloutMetal>("CPulloutMetal");
    fw::RegisterDialogClass<CPulloutSynergy>("CPulloutSynergy");
    fw::RegisterDialogClass<CPulloutMetalSynergy>("CPulloutMetalSynergy");
    fw::RegisterDialogClass<CPulloutSynergyTable>("CPulloutSynergyTable");
    fw::RegisterDialogClass<CPulloutMetalSynergyTable>("CPulloutMetalSynergyTable");
    // The reinforcement-contribution screen hands over the layer, its view,
    // the six points in display units, the crossing and the point texts.
    fw::RegisterDialogClass<CTdistribution>("CTdistribution", [](CTdistribution& dlg, fw::DialogArgs& args) {
        dlg.m_nLayer = args.Int("m_nLayer", 0);
        dlg.m_view = args.Int("m_view", 0);
        for (int k = 0; k < 6; ++k) {
            const std::string n = std::to_string(k);
            dlg.m_x[k] = args.Value("m_x" + n, 0.0);
            dlg.m_t[k] = args.Value("m_t" + n, 0.0);
            dlg.m_strX[k] = args.Text("m_strX" + n);
            dlg.m_strT[k] = args.Text("m_strT" + n);
        }
        dlg.m_xCircle = args.Value("m_xCircle", 0.0);
        return dlg.DoModal();
    });
    // The bearing screens hand over the result set (0/1 DESIGN search,
    // 2/3 DESIGN layout, 4/5 ANALYSIS layout; odd ones seismic).
    fw::RegisterDialogClass<CTrapezData>("CTrapezData", [](CTrapezData& dlg, fw::DialogArgs& args) {
        dlg.m_nCase = args.Int("m_nCase", 0);
        return dlg.DoModal();
    });
    // The bearing screen of the layouts hands over its view (0 static, 1 seismic).
    fw::RegisterDialogClass<CUnfactoredBearing>("CUnfactoredBearing", [](CUnfactoredBearing& dlg, fw::DialogArgs& args) {
        dlg.m_view = args.Int("m_view", 0);
        return dlg.DoModal();
    });
}

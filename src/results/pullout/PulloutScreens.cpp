#include "results/pullout/PulloutScreens.h"

#include "framework/ui/DialogRegistry.h"

#include <string>
#include "results/pullout/CPullout.h"
#include "results/pullout/CPulloutSynergy.h"
#include "results/pullout/CPulloutSynergyTable.h"
#include "results/pullout/CTdistribution.h"
#include "results/pullout/CTrapezData.h"
#include "results/pullout/CUnfactoredBearing.h"

namespace {

// The screens take nothing from their openers (the DESIGN navigator, the
// two layout screens) but the window they open over.
template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg;
        if (args.parent) dlg.SetParent(args.parent);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterPulloutScreens()
{
    Register<CPullout>("CPullout");
    Register<CPulloutMetal>("CPulloutMetal");
    Register<CPulloutSynergy>("CPulloutSynergy");
    Register<CPulloutMetalSynergy>("CPulloutMetalSynergy");
    Register<CPulloutSynergyTable>("CPulloutSynergyTable");
    Register<CPulloutMetalSynergyTable>("CPulloutMetalSynergyTable");
    // The reinforcement-contribution screen hands over the layer, its view,
    // the six points in display units, the crossing and the point texts.
    fw::RegisterDialog("CTdistribution", [](fw::DialogArgs& args) {
        CTdistribution dlg;
        if (args.parent) dlg.SetParent(args.parent);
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
    fw::RegisterDialog("CTrapezData", [](fw::DialogArgs& args) {
        CTrapezData dlg;
        if (args.parent) dlg.SetParent(args.parent);
        dlg.m_nCase = args.Int("m_nCase", 0);
        return dlg.DoModal();
    });
    // The bearing screen of the layouts hands over its view (0 static, 1 seismic).
    fw::RegisterDialog("CUnfactoredBearing", [](fw::DialogArgs& args) {
        CUnfactoredBearing dlg;
        if (args.parent) dlg.SetParent(args.parent);
        dlg.m_view = args.Int("m_view", 0);
        return dlg.DoModal();
    });
}

#include "results/ResultsDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "results/CResultsBarrier.h"
#include "results/design/CIntermResults.h"
#include "results/design/CRequiredDesignV.h"
#include "results/design/CStartResults.h"
#include "state/CQzApp.h"

void RegisterResultsDialogs()
{
    fw::RegisterDialog("CStartResults", [](fw::DialogArgs& args) { return results::OpenStartResults(args); });
    fw::RegisterDialog("CIntermResults", [](fw::DialogArgs& args) {
        CIntermResults dlg;
        if (args.parent) dlg.SetParent(args.parent);
        return dlg.DoModal();
    });
    fw::RegisterDialog("CRequiredDesignV", [](fw::DialogArgs& args) {
        CRequiredDesignV dlg;
        if (args.parent) dlg.SetParent(args.parent);
        return dlg.DoModal();
    });
    // The caller may hand the ratios ("m_cdrStrength0", ...); by default
    // those the impact computation left in the design state.
    fw::RegisterDialog("CResultsBarrier", [](fw::DialogArgs& args) {
        const CQzApp& app = theApp();
        CResultsBarrier dlg;
        if (args.parent) dlg.SetParent(args.parent);
        for (int k = 0; k < 2; ++k) {
            const std::string s = std::to_string(k);
            dlg.m_cdrStrength[k] = args.Value("m_cdrStrength" + s, app.m_barrierCdrStrength[k]);
            dlg.m_cdrConnection[k] = args.Value("m_cdrConnection" + s, app.m_barrierCdrConnection[k]);
            dlg.m_cdrPullout[k] = args.Value("m_cdrPullout" + s, app.m_barrierCdrPullout[k]);
        }
        return dlg.DoModal();
    });
}

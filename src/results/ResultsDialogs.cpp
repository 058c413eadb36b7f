/*
 * Ties dialog class names to the code that opens them, so callers need only the name and optional
 * arguments. Registration has to run before a screen is opened by name.
 */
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
    fw::RegisterDialogClass<CIntermResults>("CIntermResults");
    fw::RegisterDialogClass<CRequiredDesignV>("CRequiredDesignV");
    // The caller may hand the ratios ("m_cdrStrength0", ...); by default
    // those the impact computation left in the design state.
    fw::RegisterDialogClass<CResultsBarrier>("CResultsBarrier", [](CResultsBarrier& dlg, fw::DialogArgs& args) {
        // The state is read when the dialog opens, not at registration, so the defaults are those
        // of the latest computation.
        const CQzApp& app = theApp();
        for (int k = 0; k < 2; ++k) {
            // The index completes the argument name: k = 1 looks up "m_cdrStrength1" and falls
            // back to element 1 of the stored array.
            const std::string s = std::to_string(k);
            dlg.m_cdrStrength[k] = args.Value("m_cdrStrength" + s, app.m_barrierCdrStrength[k]);
            dlg.m_cdrConnection[k] = args.Value("m_cdrConnection" + s, app.m_barrierCdrConnection[k]);
            dlg.m_cdrPullout[k] = args.Value("m_cdrPullout" + s, app.m_barrierCdrPullout[k]);
        }
        return dlg.DoModal();
    });
}

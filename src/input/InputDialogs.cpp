/*
 * Ties class names to the input dialogs, each with a function that runs it. The geometry, soil and
 * water dialogs share RunChainDialog, which reports OK through the arguments; the embedment
 * dialogs take their numbers from the arguments before they open.
 */
#include "input/InputDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CFoundationSoil.h"
#include "input/geometry/CGeometry.h"
#include "input/geometry/CModifyWater.h"

int RunChainDialog(fw::Dialog& dlg, fw::DialogArgs& args)
{
    const int result = dlg.DoModal();
    // Set for every result, so an opener never reads a stale value: OK gives 1, Cancel 0.
    args.Set(kArgContinue, result == fw::IDOK ? 1 : 0);
    return result;
}

void RegisterInputDialogs()
{
    fw::RegisterDialogClass<CGeometry>("CGeometry", RunChainDialog);
    fw::RegisterDialogClass<CFoundationSoil>("CFoundationSoil", RunChainDialog);
    fw::RegisterDialogClass<CFoundSoilBridge>("CFoundSoilBridge", RunChainDialog);
    fw::RegisterDialogClass<CModifyWater>("CModifyWater", RunChainDialog);
    // The embedment dialogs of the special structures: the wall height in
    // display units, and for the 2020 form the foundation's c and γ (SI).
    fw::RegisterDialogClass<CEmbedment>("CEmbedment", [](CEmbedment& dlg, fw::DialogArgs& args) {
        // These two runners do not set kArgContinue; their openers have the returned result to go
        // by.
        dlg.m_height = args.Value(kArgHeight);
        return dlg.DoModal();
    });
    fw::RegisterDialogClass<CEmbedment_2020>("CEmbedment_2020", [](CEmbedment_2020& dlg, fw::DialogArgs& args) {
        dlg.m_height = args.Value(kArgHeight);
        dlg.m_cohesion = args.Value(kArgCohesion);
        dlg.m_unitWeight = args.Value(kArgUnitWeight);
        return dlg.DoModal();
    });
}

#include "input/InputDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CFoundationSoil.h"
#include "input/geometry/CGeometry.h"
#include "input/geometry/CModifyWater.h"

namespace {

// A dialog of the navigator's chains: it hands back whether the user went
// on (OK) so that the chain goes on or ends.
template <class Dlg>
void RegisterChainDialog(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        const int result = dlg.DoModal();
        args.Set(kArgContinue, result == fw::IDOK ? 1 : 0);
        return result;
    });
}

} // namespace

void RegisterInputDialogs()
{
    RegisterChainDialog<CGeometry>("CGeometry");
    RegisterChainDialog<CFoundationSoil>("CFoundationSoil");
    RegisterChainDialog<CFoundSoilBridge>("CFoundSoilBridge");
    RegisterChainDialog<CModifyWater>("CModifyWater");
    // The embedment dialogs of the special structures: the wall height in
    // display units, and for the 2020 form the foundation's c and γ (SI).
    fw::RegisterDialog("CEmbedment", [](fw::DialogArgs& args) {
        CEmbedment dlg(args.parent);
        dlg.m_height = args.Value(kArgHeight);
        return dlg.DoModal();
    });
    fw::RegisterDialog("CEmbedment_2020", [](fw::DialogArgs& args) {
        CEmbedment_2020 dlg(args.parent);
        dlg.m_height = args.Value(kArgHeight);
        dlg.m_cohesion = args.Value(kArgCohesion);
        dlg.m_unitWeight = args.Value(kArgUnitWeight);
        return dlg.DoModal();
    });
}

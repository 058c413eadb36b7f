/*
 * Connects the class name of each internal stability screen with a handler that copies the
 * opener's arguments into the dialog and then runs it modally. Eleven screens share one template
 * handler that reads just the opening code, while the connection screen has its own because it
 * needs a layer, a view and six ratios. In both handlers the members are set before DoModal, so
 * the screen finds them when it starts up. The dialog's return value goes back through the
 * handler.
 */
#include "results/internal/InternalScreens.h"

#include "framework/ui/DialogRegistry.h"
#include "results/internal/CFs100Connection.h"
#include "results/internal/CInternalStiff_InternediateParam.h"
#include "results/internal/CInternalStabilMetal.h"
#include "results/internal/CInternalStabilMetalA.h"
#include "results/internal/CInternalStabilMetalTables.h"
#include "results/internal/CInternalStability.h"
#include "results/internal/CInternalStabilityA.h"
#include "results/internal/CInternalStabilityATable.h"
#include "results/internal/CInternalStabilityTable.h"
#include "results/internal/CInternalStabilityStiff_A.h"
#include "results/internal/CInternalStabilityStiff_ATable.h"

namespace {

// A screen that takes the opening code of its opener (1 the navigator, 2
// the design layout) where it has one.
template <class Dlg>
void Register(const char* className)
{
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        // Dlg must have an m_openedFrom member, or the instantiation does not compile. 102 is the
        // fallback for an opener that hands over no code.
        dlg.m_openedFrom = args.Int("m_openedFrom", 102);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterInternalScreens()
{
    // The connection screens hand over the layer, their view and the six ratios.
    fw::RegisterDialogClass<CFs100Connection>("CFs100Connection", [](CFs100Connection& dlg, fw::DialogArgs& args) {
        // The fallback of -1 cannot be mistaken for a real layer, whereas the view falls back to
        // 0.
        dlg.m_layerNumber = args.Int("m_layerNumber", -1);
        dlg.m_seismicView = args.Int("m_seismicView", 0);
        dlg.m_breakActual = args.Value("m_breakActual");
        dlg.m_breakSpecified = args.Value("m_breakSpecified");
        dlg.m_pulloutActual = args.Value("m_pulloutActual");
        dlg.m_pulloutSpecified = args.Value("m_pulloutSpecified");
        dlg.m_strengthActual = args.Value("m_strengthActual");
        dlg.m_strengthSpecified = args.Value("m_strengthSpecified");
        return dlg.DoModal();
    });
    // The compiler checks the type but not the string, so a renamed class needs both changed,
    // along with the names its openers use.
    Register<CInternalStiff_InternediateParam>("CInternalStiff_InternediateParam");
    Register<CInternalStability>("CInternalStability");
    Register<CInternalStabilityTable>("CInternalStabilityTable");
    Register<CInternalStabilityA>("CInternalStabilityA");
    Register<CInternalStabilityATable>("CInternalStabilityATable");
    Register<CInternalStabilMetal>("CInternalStabilMetal");
    Register<CInternalStabilMetalA>("CInternalStabilMetalA");
    Register<CInternalStabilMetalATable>("CInternalStabilMetalATable");
    Register<CInternalStabilMetalTable>("CInternalStabilMetalTable");
    Register<CInternalStabilityStiff_A>("CInternalStabilityStiff_A");
    Register<CInternalStabilityStiff_ATable>("CInternalStabilityStiff_ATable");
}

#include "results/internal/InternalScreens.h"

#include "framework/ui/DialogRegistry.h"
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
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg;
        if (args.parent) dlg.SetParent(args.parent);
        dlg.m_openedFrom = args.Int("m_openedFrom", 102);
        return dlg.DoModal();
    });
}

} // namespace

void RegisterInternalScreens()
{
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

#include "results/tables/ResultTables.h"

#include "results/tables/CAnalysisLayoutTable.h"
#include "results/tables/CAnalysisLayoutTable_Stiff.h"
#include "results/tables/CDesignLayoutTable.h"
#include "results/tables/CLRFD_Data.h"
#include "results/tables/CRequiredFacingResist.h"
#include "results/tables/CSoilLoadDisplay.h"
#include "state/Codes.h"
#include "framework/ui/DialogRegistry.h"

namespace {

// A screen that takes nothing from its opener but the window it opens over.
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

void RegisterResultTables()
{
    Register<CAnalysisLayoutTable>("CAnalysisLayoutTable");
    Register<CAnalysisLayoutTable_Stiff>("CAnalysisLayoutTable_Stiff");
    Register<CDesignLayoutTable>("CDesignLayoutTable");
    Register<CLRFD_Data>("CLRFD_Data");
    Register<CLRFD_Data_Stiff>("CLRFD_Data_Stiff");
    Register<CRequiredFacingResist>("CRequiredFacingResist");
    Register<CSoilLoadDisplay>("CSoilLoadDisplay");
    Register<CSoilLoadDisplay_2020>("CSoilLoadDisplay_2020");
}

namespace results::tables {

const char* AnalysisTableClass(int designMethod)
{
    return designMethod == METHOD_STIFFNESS_2020 ? "CAnalysisLayoutTable_Stiff" : "CAnalysisLayoutTable";
}

const char* SoilSummaryClass(int designMethod)
{
    return designMethod == METHOD_AASHTO_2017 || designMethod == METHOD_STIFFNESS_2020 ? "CSoilLoadDisplay_2020"
                                                                                        : "CSoilLoadDisplay";
}

const char* LoadFactorClass(int designMethod)
{
    return designMethod == METHOD_STIFFNESS_2020 ? "CLRFD_Data_Stiff" : "CLRFD_Data";
}

} // namespace results::tables

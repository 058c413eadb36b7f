/*
 * Registers the result dialogs under their class names and chooses, from the design method, which
 * name to open. The two halves are tied only by these strings: a name returned by a chooser has to
 * be spelled exactly as it is registered, and the compiler does not check this.
 */
#include "results/tables/ResultTables.h"

#include "results/tables/CAnalysisLayoutTable.h"
#include "results/tables/CAnalysisLayoutTable_Stiff.h"
#include "results/tables/CDesignLayoutTable.h"
#include "results/tables/CLRFD_Data.h"
#include "results/tables/CRequiredFacingResist.h"
#include "results/tables/CSoilLoadDisplay.h"
#include "state/Codes.h"
#include "framework/ui/DialogRegistry.h"

void RegisterResultTables()
{
    fw::RegisterDialogClass<CAnalysisLayoutTable>("CAnalysisLayoutTable");
    fw::RegisterDialogClass<CAnalysisLayoutTable_Stiff>("CAnalysisLayoutTable_Stiff");
    fw::RegisterDialogClass<CDesignLayoutTable>("CDesignLayoutTable");
    fw::RegisterDialogClass<CLRFD_Data>("CLRFD_Data");
    fw::RegisterDialogClass<CLRFD_Data_Stiff>("CLRFD_Data_Stiff");
    fw::RegisterDialogClass<CRequiredFacingResist>("CRequiredFacingResist");
    fw::RegisterDialogClass<CSoilLoadDisplay>("CSoilLoadDisplay");
    fw::RegisterDialogClass<CSoilLoadDisplay_2020>("CSoilLoadDisplay_2020");
}

namespace results::tables {

const char* AnalysisTableClass(int designMethod)
{
    // Any method other than the stiffness one, an unknown number included, gets the plain table.
    return designMethod == METHOD_STIFFNESS_2020 ? "CAnalysisLayoutTable_Stiff" : "CAnalysisLayoutTable";
}

const char* SoilSummaryClass(int designMethod)
{
    // Unlike the other two choosers, this one also sends METHOD_AASHTO_2017 to the variant dialog.
    return designMethod == METHOD_AASHTO_2017 || designMethod == METHOD_STIFFNESS_2020 ? "CSoilLoadDisplay_2020"
                                                                                        : "CSoilLoadDisplay";
}

const char* LoadFactorClass(int designMethod)
{
    return designMethod == METHOD_STIFFNESS_2020 ? "CLRFD_Data_Stiff" : "CLRFD_Data";
}

} // namespace results::tables

/*
 * Enters the facing and connection dialogs in the registry under their class names, so that
 * callers can open them by name. Three templates serve the groups of dialogs that share members:
 * their adapters run DoModal and copy results back into the arguments, and the two table adapters
 * load the dialog from them first. The argument names are the contract with the callers, and a
 * changed name would not show up as a compile error.
 */
#include "connection/ConnectionDialogs.h"

#include "connection/CBlocks.h"
#include "connection/CCRu.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CHingeHeight.h"
#include "connection/CT_ultconn.h"
#include "framework/ui/DialogRegistry.h"

#include <string>

namespace {

// Fits a dialog with an m_accepted member, which is read after DoModal returns, while the dialog
// object still exists.
template <class Dlg>
void RegisterFacing(const char* className)
{
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        const int result = dlg.DoModal();
        args.Set("continue", dlg.m_accepted);
        return result;
    });
}

template <class Dlg>
void RegisterRatioTable(const char* className)
{
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        dlg.m_origin = args.Text("origin");
        dlg.m_itemIndex = args.Int("itemIndex");
        for (int k = 0; k < 5; ++k) {
            // Members count from 0 and argument names from 1: k = 0 is "sigma1", k = 4 is
            // "sigma5".
            dlg.m_sigma[k] = args.Value("sigma" + std::to_string(k + 1));
            dlg.m_ratio[k] = args.Value("ratio" + std::to_string(k + 1));
        }
        const int result = dlg.DoModal();
        for (int k = 0; k < 5; ++k) {
            args.Set("sigma" + std::to_string(k + 1), dlg.m_sigma[k]);
            args.Set("ratio" + std::to_string(k + 1), dlg.m_ratio[k]);
        }
        return result;
    });
}

// The twin of RegisterRatioTable for dialogs that call these members m_callerTag, m_weight and
// m_value; the caller still passes the text as "origin".
template <class Dlg>
void RegisterWeightTable(const char* className)
{
    fw::RegisterDialogClass<Dlg>(className, [](Dlg& dlg, fw::DialogArgs& args) {
        dlg.m_callerTag = args.Text("origin");
        dlg.m_itemIndex = args.Int("itemIndex");
        for (int k = 0; k < 5; ++k) {
            dlg.m_weight[k] = args.Value("weight" + std::to_string(k + 1));
            dlg.m_value[k] = args.Value("value" + std::to_string(k + 1));
        }
        const int result = dlg.DoModal();
        for (int k = 0; k < 5; ++k) {
            args.Set("weight" + std::to_string(k + 1), dlg.m_weight[k]);
            args.Set("value" + std::to_string(k + 1), dlg.m_value[k]);
        }
        return result;
    });
}

} // namespace

// Nothing ties the string to the type beside it, so the two must be kept in step by hand.
void RegisterConnectionDialogs()
{
    RegisterFacing<CBlocks>("CBlocks");
    RegisterFacing<CBlocksFull>("CBlocksFull");
    RegisterFacing<CBlocksSegmental>("CBlocksSegmental");
    fw::RegisterDialogClass<CGeogridCRuCRs>("CGeogridCRuCRs");
    fw::RegisterDialogClass<CGeogridCRultCRcr>("CGeogridCRultCRcr");
    fw::RegisterDialogClass<CGeogridCRultCRcr_2020>("CGeogridCRultCRcr_2020");
    fw::RegisterDialogClass<CHingeHeight>("CHingeHeight");
    RegisterRatioTable<CCRu>("CCRu");
    RegisterRatioTable<CCRs>("CCRs");
    RegisterRatioTable<CCRult>("CCRult");
    RegisterRatioTable<CCRcr>("CCRcr");
    RegisterWeightTable<CT_ultconn>("CT_ultconn");
    RegisterWeightTable<CT_conn3o4>("CT_conn3o4");
    RegisterWeightTable<CVuu>("CVuu");
    RegisterWeightTable<CVup>("CVup");
}

#include "connection/ConnectionDialogs.h"

#include "connection/CBlocks.h"
#include "connection/CCRu.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "framework/ui/DialogRegistry.h"

#include <string>

namespace {

template <class Dlg>
void RegisterFacing(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        const int result = dlg.DoModal();
        args.Set("continue", dlg.m_accepted);
        return result;
    });
}

template <class Dlg>
void RegisterPlain(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        return dlg.DoModal();
    });
}

template <class Dlg>
void RegisterRatioTable(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        dlg.m_origin = args.Text("origin");
        dlg.m_itemIndex = args.Int("itemIndex");
        for (int k = 0; k < 5; ++k) {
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

} // namespace

void RegisterConnectionDialogs()
{
    RegisterFacing<CBlocks>("CBlocks");
    RegisterFacing<CBlocksFull>("CBlocksFull");
    RegisterFacing<CBlocksSegmental>("CBlocksSegmental");
    RegisterPlain<CGeogridCRuCRs>("CGeogridCRuCRs");
    RegisterPlain<CGeogridCRultCRcr>("CGeogridCRultCRcr");
    RegisterPlain<CGeogridCRultCRcr_2020>("CGeogridCRultCRcr_2020");
    RegisterRatioTable<CCRu>("CCRu");
    RegisterRatioTable<CCRs>("CCRs");
    RegisterRatioTable<CCRult>("CCRult");
    RegisterRatioTable<CCRcr>("CCRcr");
}

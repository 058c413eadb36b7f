#include "manager/ManagerDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"

namespace {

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

void RegisterManagerDialogs()
{
    Register<CStartDesign>("CStartDesign");
    Register<CStartDesignLRFD>("CStartDesignLRFD");
    Register<CStartAnalysis>("CStartAnalysis");
    Register<CStartAnalysis_LRFD>("CStartAnalysis_LRFD");
}

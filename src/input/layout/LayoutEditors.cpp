#include "input/layout/LayoutEditors.h"

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "input/InputDialogs.h"
#include "input/layout/CHeightAndStrength.h"
#include "input/layout/CHeightAndStrengthA.h"
#include "input/layout/CHeightAndStrengthMetal.h"
#include "input/layout/CHeightAndStrengthMetalA.h"

namespace {

template <class Dlg>
void RegisterEditor(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Dlg dlg(args.parent);
        const int result = dlg.DoModal();
        args.Set(kArgContinue, result == fw::IDOK ? 1 : 0);
        return result;
    });
}

} // namespace

void RegisterLayoutEditors()
{
    RegisterEditor<CHeightAndStrength>("CHeightAndStrength");
    RegisterEditor<CHeightAndStrengthA>("CHeightAndStrengthA");
    RegisterEditor<CHeightAndStrengthMetal>("CHeightAndStrengthMetal");
    RegisterEditor<CHeightAndStrengthMetalA>("CHeightAndStrengthMetalA");
}

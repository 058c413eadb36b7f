#include "results/bearing/BearingScreens.h"

#include "results/bearing/CBearingCapacity.h"
#include "results/bearing/CBearingSynergy.h"

#include "framework/ui/DialogRegistry.h"

namespace {

template <class Screen>
void Register(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Screen screen;
        screen.SetParent(args.parent);
        return screen.DoModal();
    });
}

} // namespace

void RegisterBearingAndDetailScreens()
{
    Register<CBearingCapacity>("CBearingCapacity");
    Register<CBearingSynergy>("CBearingSynergy");
}

#include "results/bearing/BearingScreens.h"

#include "results/bearing/CBearingCapacity.h"
#include "results/bearing/CBearingSynergy.h"
#include "results/detail/CM100Grid.h"
#include "results/detail/CM100GridEC.h"

#include "framework/ui/DialogRegistry.h"

#include <string>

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

// A detail screen of a level takes the level and the caller's values by
// the names of its members.
template <class Screen>
void RegisterLevelDetail(const char* className)
{
    fw::RegisterDialog(className, [](fw::DialogArgs& args) {
        Screen screen;
        screen.SetParent(args.parent);
        screen.m_layer = args.Int("m_layer", 0);
        screen.m_layerText = args.Text("m_layerText", std::to_string(screen.m_layer + 1));
        screen.m_massHeight = args.Value("m_massHeight");
        screen.m_massLength = args.Value("m_massLength");
        screen.m_viewWallHeight = args.Value("m_viewWallHeight");
        screen.m_source = args.Text("m_source", "RESULTS");
        screen.m_condition = args.Int("m_condition", 1);
        return screen.DoModal();
    });
}

} // namespace

void RegisterBearingAndDetailScreens()
{
    RegisterLevelDetail<CM100Grid>("CM100Grid");
    RegisterLevelDetail<CM100GridEC>("CM100GridEC");
    Register<CBearingCapacity>("CBearingCapacity");
    Register<CBearingSynergy>("CBearingSynergy");
}

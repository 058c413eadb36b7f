/*
 * Binds dialog class names to screen types in the dialog registry, so that a caller can open a
 * screen from a string and a set of named values. The registering function at the end has to run
 * before one of these names is opened. For the detail screens it also hands over a function that
 * copies the caller's values into the members of the screen and then runs it modally.
 */
#include "results/bearing/BearingScreens.h"

#include "results/bearing/CBearingCapacity.h"
#include "results/bearing/CBearingSynergy.h"
#include "results/detail/CM100Grid.h"
#include "results/detail/CM100GridEC.h"
#include "results/detail/CM100GridIS.h"

#include "framework/ui/DialogRegistry.h"

#include <string>

namespace {

// A detail screen of a level takes the level and the caller's values by
// the names of its members.
template <class Screen>
void RegisterLevelDetail(const char* className)
{
    fw::RegisterDialogClass<Screen>(className, [](Screen& screen, fw::DialogArgs& args) {
        screen.m_layer = args.Int("m_layer", 0);
        // The default text is one above the zero-based m_layer, so this must follow the line that
        // reads it: layer 0 without a text shows "1".
        screen.m_layerText = args.Text("m_layerText", std::to_string(screen.m_layer + 1));
        screen.m_massHeight = args.Value("m_massHeight");
        screen.m_massLength = args.Value("m_massLength");
        screen.m_viewWallHeight = args.Value("m_viewWallHeight");
        screen.m_source = args.Text("m_source", "RESULTS");
        screen.m_condition = args.Int("m_condition", 1);
        return screen.DoModal();
    });
}

void RegisterTmaxDetail()
{
    // This screen takes a layer count, tmax and two ready-made texts but no mass size, source or
    // condition, so the template above does not fit it.
    fw::RegisterDialogClass<CM100GridIS>("CM100GridIS", [](CM100GridIS& screen, fw::DialogArgs& args) {
        screen.m_layer = args.Int("m_layer", 0);
        screen.m_layerCount = args.Int("m_layerCount", 0);
        screen.m_tmax = args.Value("m_tmax");
        screen.m_viewWallHeight = args.Value("m_viewWallHeight");
        screen.m_layerText = args.Text("m_layerText", std::to_string(screen.m_layer + 1));
        screen.m_minimumText = args.Text("m_minimumText", "N/A");
        screen.m_actualText = args.Text("m_actualText", "N/A");
        return screen.DoModal();
    });
}

} // namespace

void RegisterBearingAndDetailScreens()
{
    RegisterLevelDetail<CM100Grid>("CM100Grid");
    RegisterLevelDetail<CM100GridEC>("CM100GridEC");
    RegisterTmaxDetail();
    fw::RegisterDialogClass<CBearingCapacity>("CBearingCapacity");
    fw::RegisterDialogClass<CBearingSynergy>("CBearingSynergy");
}

// The geometry dialogs open the load dialogs by class name.

#include "input/loads/LoadDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/loads/LoadTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace loadtest;

TEST(LoadDialogs, EveryDialogOpensByClassName)
{
    RegisterLoadDialogs();
    const std::pair<const char*, const char*> dialogs[] = {
        {"CStripload", "IDD_STRIP_LOAD"},
        {"CIsolatedLoad", "IDD_ISOLATED_LOAD"},
        {"CPointLoad", "IDD_POINT_LOAD"},
        {"CHorizontalLoad", "IDD_HORIZONTAL_LOAD"},
        {"CStriploadBridge", "IDD_STRIP_LOAD_BRIDGE"},
        {"CHorizontalLoadBridge", "IDD_HORIZ_LOAD_BRIDGE"},
        {"CHelpTrafficSurcharge", "IDD_HELP_TRAFFIC_SURCHARGE"},
    };
    for (const auto& [className, resource] : dialogs) {
        S().OnDialog(resource, [](Driver& d) { d.Click(fw::IDCANCEL); });
        EXPECT_EQ(fw::OpenDialog(className), fw::IDCANCEL) << className;
    }
    EXPECT_EQ(S().DialogNames().size(), std::size(dialogs));
}

// The barrier kind comes from the opener, or else from the design state.
TEST(LoadDialogs, TrafficSurchargeTakesTheBarrierKind)
{
    RegisterLoadDialogs();
    std::vector<std::string> captions;
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [&](Driver& d) {
        captions.push_back(d.Window().GetWindowText());
        d.Click(fw::IDCANCEL);
    }, fw::headless::Times::Always);
    fw::DialogArgs args;
    args.Set("barrierKind", BARRIER_FLEXIBLE_POST);
    fw::OpenDialog("CHelpTrafficSurcharge", args);
    theApp().m_barrierKind = BARRIER_TRAFFIC;
    fw::OpenDialog("CHelpTrafficSurcharge");
    EXPECT_EQ(captions, (std::vector<std::string>{"Flexible Post and Beam Barrier Surcharge", "Traffic Barrier Surcharge"}));
}

} // namespace

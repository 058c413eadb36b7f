// The note that a first-stratum point lies under the face of the wall,
// opened by class name as its callers open it.

#include "global/CGlobalNoteRestrict.h"
#include "global/GlobalDialogs.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Point 3 is named without a "#"; the caption, the fixed text and the
// hidden name label are as the callers expect; F1 asks for its own page.
TEST(GlobalNoteRestrict, NamesThePointAndClosesWithOk)
{
    RegisterGlobalDialogs();
    std::string topic;
    fw::SetHelpTopicHandler([&](std::string_view t) {
        topic = t;
        return true;
    });
    S().OnDialog("IDD_GLOBAL_NOTE_RESTRICT", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   Modify input -- Terrain First Layer");
        EXPECT_EQ(d.Text(1841), "X-coordinate of point 3 was specified under the slope");
        EXPECT_FALSE(d.IsVisible(2346));
        EXPECT_EQ(d.Dialog().GetBackgroundColor(), fw::RGB(192, 192, 192));
        d.F1();
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_pointNumber", 3);
    EXPECT_EQ(fw::OpenDialog("CGlobalNoteRestrict", args), fw::IDOK);
    EXPECT_EQ(topic, "GlobalStability.htm");
    fw::SetHelpTopicHandler(nullptr);
    fw::RegisterDialog("CGlobalNoteRestrict", nullptr);
}

} // namespace

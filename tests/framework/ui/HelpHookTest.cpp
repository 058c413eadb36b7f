// The one help hook: F1 on a window with a topic of its own asks for that
// page, F1 anywhere else for the main page, the help-file prefix of a
// topic never reaches the hook, and without a hook the user is told.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

namespace layout {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {fw::IDOK, DefButton, "&OK", {10, 40, 50, 14}},
};
const fw::DialogTemplate kTemplate{901, "IDD_TEST_HELP", "Help", {0, 0, 130, 60}, {"Arial", 10}, kControls};
} // namespace layout

// A dialog whose F1 opens the topic it was given, as a compiled-help topic
// or a page name.
class TopicDialog : public fw::Dialog {
public:
    explicit TopicDialog(std::string topic);

private:
    static const fw::EventEntry kEvents[];
    void OnHelpInfo() { fw::ShowHelpTopic(m_topic); }
    std::string m_topic;
};
using On = fw::On<TopicDialog>;
const fw::EventEntry TopicDialog::kEvents[] = {On::Help(&TopicDialog::OnHelpInfo)};
TopicDialog::TopicDialog(std::string topic) : fw::Dialog(layout::kTemplate, kEvents), m_topic(std::move(topic)) {}

struct HelpHook : ::testing::Test {
    HelpHook()
    {
        fw::SetHelpTopicHandler([this](std::string_view page) {
            pages.emplace_back(page);
            return true;
        });
    }
    ~HelpHook() override { fw::SetHelpTopicHandler(nullptr); }
    void PressF1(fw::Dialog& dlg)
    {
        s.OnDialog("IDD_TEST_HELP", [](Driver& d) {
            d.F1();
            d.Click(fw::IDOK);
        });
        dlg.DoModal();
    }
    Session s;
    std::vector<std::string> pages;
};

TEST_F(HelpHook, F1AsksForTheWindowsPageOrTheMainPage)
{
    TopicDialog compiled("::/Geogrid_Design.htm");
    TopicDialog named("Window_terrain.htm");
    fw::Dialog plain(layout::kTemplate);
    PressF1(compiled);
    PressF1(named);
    PressF1(plain);
    EXPECT_EQ(pages, (std::vector<std::string>{"Geogrid_Design.htm", "Window_terrain.htm", "KOLV.htm"}));
}

TEST_F(HelpHook, WithoutAHookTheUserIsTold)
{
    fw::SetHelpTopicHandler(nullptr);
    s.OnMessageBox("The help page Geogrid_Design.htm is not available.", fw::IDOK);
    TopicDialog dlg("::/Geogrid_Design.htm");
    PressF1(dlg);
    EXPECT_EQ(s.MessageTexts().size(), 1u);
}

} // namespace

// F1 through the one help hook the shell installs: pressed on a window or
// dialog of each subsystem, it opens (through the launcher) a page that
// comes with the program; and every topic the program names has its page.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/core/ProgramFiles.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/ManagerHooks.h"
#include "messages/HelpTopics.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using fw::headless::Driver;
using kolv::test::S;
using kolv::test::SessionTest;
namespace fs = std::filesystem;

fs::path SourceHelpFolder() { return fs::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "help"; }

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpTopics, TheCompiledHelpPrefixIsMappedToThePageFile)
{
    EXPECT_EQ(fw::HelpPageOfTopic("::/Geogrid_Design.htm"), "Geogrid_Design.htm");
    EXPECT_EQ(fw::HelpPageOfTopic("Window_terrain.htm"), "Window_terrain.htm");
    // Only a leading prefix is the help file's syntax.
    EXPECT_EQ(fw::HelpPageOfTopic("a::/b.htm"), "a::/b.htm");
}

// The page a twin dialog's page forwards the browser to ("" when it
// forwards nowhere), without its anchor.
std::string ForwardedTo(const std::string& text)
{
    const std::string mark = "http-equiv=\"refresh\" content=\"0; url=";
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return {};
    const std::size_t begin = at + mark.size();
    const std::string target = text.substr(begin, text.find('"', begin) - begin);
    return target.substr(0, target.find('#'));
}

// Each page is a page of this program: a title that names KOLV and more
// than a stub of text, or, for a twin dialog, a page that forwards to such
// a page.
TEST(HelpTopics, EveryTopicTheProgramNamesHasItsPage)
{
    for (std::string_view topic : help::kAllTopics) {
        fs::path page = SourceHelpFolder() / std::string(fw::HelpPageOfTopic(topic));
        ASSERT_TRUE(fs::is_regular_file(page)) << page;
        std::string text = ReadAll(page);
        EXPECT_NE(text.find("<title>KOLV - "), std::string::npos) << page;
        if (const std::string target = ForwardedTo(text); !target.empty()) {
            page = SourceHelpFolder() / target;
            ASSERT_TRUE(fs::is_regular_file(page)) << topic << " -> " << page;
            text = ReadAll(page);
            EXPECT_EQ(ForwardedTo(text), "") << page;
        }
        EXPECT_NE(text.find("<h1>"), std::string::npos) << page;
        EXPECT_GT(text.size(), 1000u) << page;
    }
}

// Every link between the pages leads to a page that exists.
TEST(HelpTopics, LinksBetweenPagesLeadToPages)
{
    for (const auto& entry : fs::directory_iterator(SourceHelpFolder())) {
        const std::string text = ReadAll(entry.path());
        for (std::size_t at = text.find("href=\""); at != std::string::npos; at = text.find("href=\"", at + 1)) {
            const std::size_t begin = at + 6, end = text.find('"', begin);
            const std::string target = text.substr(begin, end - begin);
            if (target.starts_with("http")) continue;
            const std::string file = target.substr(0, target.find('#'));
            EXPECT_TRUE(fs::is_regular_file(SourceHelpFolder() / file)) << entry.path() << " -> " << target;
            // An anchor names a heading of that page.
            if (file != target) {
                const std::string anchor = "id=\"" + target.substr(file.size() + 1) + "\"";
                EXPECT_NE(ReadAll(SourceHelpFolder() / file).find(anchor), std::string::npos) << target;
            }
        }
    }
}

class HelpSession : public SessionTest {
protected:
    HelpSession() { InstallSubsystems(); }
    ~HelpSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        fw::RegisterDialog("CProjectDescription", nullptr);
        fw::RegisterDialog("CNevAbout", nullptr);
    }

    // The page the last F1 opened, checked to be one file of the help
    // folder that comes with the program.
    std::string OpenedPage()
    {
        EXPECT_EQ(m_launcher.Calls().size(), m_calls + 1);
        if (m_launcher.Calls().size() != m_calls + 1) return {};
        m_calls = m_launcher.Calls().size();
        const fs::path opened = m_launcher.Calls().back().args.back();
        EXPECT_TRUE(fs::is_regular_file(opened)) << opened;
        if (!fs::is_regular_file(opened)) return {};
        EXPECT_EQ(fs::canonical(opened).parent_path(), fs::canonical(SourceHelpFolder())) << opened;
        return opened.filename().string();
    }

    // F1 in a dialog opened by its class name, as its subsystem registered it.
    std::string F1InDialog(const char* className, const char* resourceName, fw::DialogArgs args = {})
    {
        bool shown = false;
        S().OnDialog(resourceName, [&](Driver& d) {
            shown = true;
            d.F1();
            d.PressEscape();
        });
        fw::OpenDialog(className, args);
        EXPECT_TRUE(shown) << className;
        return OpenedPage();
    }

    std::size_t m_calls = 0;
};

TEST_F(HelpSession, F1OnAWindowOrDialogOfEachSubsystemOpensAPageThatComesWithTheProgram)
{
    // The program of the build tree finds the help pages of the source tree.
    fw::SetProgramPathForTesting("");
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);

    // The main window, before any project: the main topic.
    EXPECT_TRUE(Frame().InputAccelerator(fw::KeyF1, 0));
    EXPECT_EQ(OpenedPage(), "KOLV.htm");

    kolv::test::IdentifyNewProject();
    S().AllowUnscripted();
    Command(ID_FILE_NEW);
    ProjectWindowSet& windows = m_app->Document()->Windows();
    const struct {
        ProjectWindowKind kind;
        const char* page;
    } projectWindows[] = {
        {ProjectWindowKind::ProgramManager, "Window_start.htm"},
        {ProjectWindowKind::WallGeometry, "Window_wall.htm"},
        {ProjectWindowKind::Terrain, "Window_terrain.htm"},
    };
    for (const auto& w : projectWindows) {
        fw::Window* window = windows.Get(w.kind);
        ASSERT_NE(window, nullptr) << w.page;
        Driver(S(), *window).F1();
        EXPECT_EQ(OpenedPage(), w.page);
    }

    // Input, reinforcement in both modes, the global analysis, a result
    // screen, and a structure dialog without a page of its own (the main
    // topic).
    EXPECT_EQ(F1InDialog("CEmbedment", "IDD_EMBEDMENT"), "Embedment.htm");
    EXPECT_EQ(F1InDialog("CGeogrid", "IDD_GEOGRID"), "Geogrid_Design.htm");
    EXPECT_EQ(F1InDialog("CMetalStripA", "IDD_METAL_STRIP_A"), "Metal_Strip_A.htm");
    EXPECT_EQ(F1InDialog("CStabilityAnalysis", "IDD_STABILITY_ANALYSIS"), "Stability_Analysis.htm");
    EXPECT_EQ(F1InDialog("CGlobalSearchGrid", "IDD_GLOBAL_SEARCH_GRID"), "GlobalStability.htm");
    fw::DialogArgs layer;
    layer.Set("m_nLayer", 0);
    EXPECT_EQ(F1InDialog("CTdistribution", "IDD_T_DISTRIBUTION", layer), "GlobalStability.htm");
    EXPECT_EQ(F1InDialog("CComplex", "IDD_COMPLEX"), "KOLV.htm");

    // No message on the way: every page was found and shown.
    EXPECT_TRUE(S().MessageTexts().empty()) << S().MessageTexts().front();
    Command(ID_FILE_CLOSE);
}

} // namespace

// The wall-geometry window in a session through the shell: created with
// every new project after the program manager, repainted from the design
// state when an input dialog's OK calls the repaint hook, hidden by Esc,
// brought back by "Retrieve lost window", and its F1 opening the help page
// that comes with the program.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/core/ProgramFiles.h"
#include "framework/ui/DialogRegistry.h"
#include "input/wall/CWalldef.h"
#include "manager/ManagerHooks.h"
#include "state/Codes.h"

#include <algorithm>
#include <filesystem>

namespace {

using fw::headless::Driver;
using kolv::test::S;
using kolv::test::SessionTest;

class WallGeometryWindowSession : public SessionTest {
protected:
    WallGeometryWindowSession() { InstallSubsystems(); }
    ~WallGeometryWindowSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        fw::RegisterDialog("CProjectDescription", nullptr);
        fw::RegisterDialog("CNevAbout", nullptr);
    }
    CWalldef* Wall()
    {
        return dynamic_cast<CWalldef*>(m_app->Document()->Windows().Get(ProjectWindowKind::WallGeometry));
    }
    std::vector<std::string> LastTexts(const fw::Window& w)
    {
        for (auto it = S().Paints().rbegin(); it != S().Paints().rend(); ++it)
            if (it->target == &w) return it->texts;
        return {};
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& t)
    {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

TEST_F(WallGeometryWindowSession, OpensWithTheProjectRepaintsOnOkHidesAndComesBack)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    kolv::test::IdentifyNewProject();
    S().AllowUnscripted(); // the program manager's notes of a new project
    Command(ID_FILE_NEW);
    CWalldef* wall = Wall();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(theApp().m_pWallGeometryWnd, wall);
    EXPECT_TRUE(wall->IsWindowVisible());
    // Created right after the program manager.
    const std::vector<fw::Window*>& created = fw::Window::CreatedWindows();
    const fw::Window* pm = m_app->Document()->Windows().Get(ProjectWindowKind::ProgramManager);
    const auto manager = std::find(created.begin(), created.end(), pm);
    ASSERT_NE(manager, created.end());
    ASSERT_NE(manager + 1, created.end());
    EXPECT_EQ(*(manager + 1), wall);

    // Maximised by the user, it shows the default wall with its dimensions.
    Driver d(S(), *wall);
    d.Resize(900, 640);
    EXPECT_TRUE(Has(LastTexts(*wall), "H = 4.5 m"));

    // The geometry dialog stores a 6 m wall with a surcharge and its OK
    // asks for the repaint; the water dialog's OK does the same.
    theApp().m_wallHeight = 6.0;
    theApp().m_deadSurcharge = 12;
    S().ClearPaints();
    GetManagerHooks().repaintProjectWindows(false);
    EXPECT_TRUE(wall->NeedsPaint());
    S().FlushPaints();
    EXPECT_EQ(S().PaintCount(*wall), 1);
    EXPECT_TRUE(Has(LastTexts(*wall), "H = 6.0 m"));
    EXPECT_TRUE(Has(LastTexts(*wall), "Uniformly distributed load = 12.0 kPa (Dead load = 12.0 and Live load = 0.0 )"));
    theApp().m_waterExists = 1;
    S().ClearPaints();
    GetManagerHooks().repaintProjectWindows(false);
    S().FlushPaints();
    EXPECT_EQ(S().PaintCount(*wall), 1);

    // Esc "loses" it; Retrieve "lost" window builds a new one, visible and
    // published, showing the current wall.
    d.PressEscape();
    EXPECT_FALSE(wall->IsWindowVisible());
    S().OnDialog("IDD_SIX_SCREENS", [](Driver& six) { six.Click(2204); });
    Command(ID_RETRIEVE_LOST_WINDOW);
    CWalldef* again = Wall();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(theApp().m_pWallGeometryWnd, again);
    EXPECT_TRUE(again->IsWindowVisible());
    int walls = 0;
    for (fw::Window* w : fw::Window::CreatedWindows()) walls += w->GetWindowText() == "WALL GEOMETRY";
    EXPECT_EQ(walls, 1);
    Driver(S(), *again).Resize(900, 640);
    EXPECT_TRUE(Has(LastTexts(*again), "H = 6.0 m"));

    // Closing the project takes the window and its pointer.
    CloseWithoutSaving();
    EXPECT_EQ(theApp().m_pWallGeometryWnd, nullptr);
}

TEST_F(WallGeometryWindowSession, F1OpensTheWallHelpPageOfTheProgram)
{
    // The program of the build tree finds the help pages of the source tree.
    fw::SetProgramPathForTesting("");
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    kolv::test::IdentifyNewProject();
    S().AllowUnscripted();
    Command(ID_FILE_NEW);
    ASSERT_NE(Wall(), nullptr);
    Driver(S(), *Wall()).F1();
    ASSERT_EQ(m_launcher.Calls().size(), 1u);
    const std::filesystem::path page = m_launcher.Calls()[0].args.back();
    EXPECT_EQ(std::filesystem::canonical(page),
              std::filesystem::canonical(std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() /
                                         "help/Window_wall.htm"));
    CloseWithoutSaving();
}

} // namespace

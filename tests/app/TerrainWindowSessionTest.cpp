// The terrain window in a scripted session: built with every new project
// at its place and size, drawing the section, hidden by Escape, Enter
// doing nothing, built anew by "Retrieve lost window", gone with the
// project.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "input/terrain/CTerrain.h"

namespace {

using fw::headless::Driver;
using kolv::test::IdentifyNewProject;
using kolv::test::S;
using kolv::test::SessionTest;

class TerrainWindowSession : public SessionTest {
protected:
    TerrainWindowSession() { InstallTerrainWindow(); }
    CTerrain* Terrain()
    {
        return dynamic_cast<CTerrain*>(m_app->Document()->Windows().Get(ProjectWindowKind::Terrain));
    }
};

TEST_F(TerrainWindowSession, OpensWithAProjectHidesOnEscapeAndIsRetrieved)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    CTerrain* terrain = Terrain();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(theApp().m_pTerrainWnd, terrain);
    EXPECT_TRUE(terrain->IsCreated());
    EXPECT_TRUE(terrain->IsWindowVisible());
    EXPECT_EQ(terrain->GetWindowText(), "  TERRAIN");
    S().FlushPaints();
    EXPECT_GT(S().PaintCount(*terrain), 0);

    Driver w(S(), *terrain);
    EXPECT_FALSE(w.IsVisible(2346));
    w.PressEnter();
    EXPECT_TRUE(terrain->IsWindowVisible());
    w.PressEscape();
    EXPECT_FALSE(terrain->IsWindowVisible());
    EXPECT_EQ(theApp().m_pTerrainWnd, terrain); // hidden, not gone

    S().OnDialog("IDD_SIX_SCREENS", [](Driver& d) { d.Click(2207); });
    Command(ID_RETRIEVE_LOST_WINDOW);
    CTerrain* again = Terrain();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(theApp().m_pTerrainWnd, again);
    EXPECT_TRUE(again->IsWindowVisible());
    int terrains = 0;
    for (fw::Window* win : fw::Window::CreatedWindows()) terrains += win->GetWindowText() == "  TERRAIN";
    EXPECT_EQ(terrains, 1);

    CloseWithoutSaving();
    EXPECT_EQ(theApp().m_pTerrainWnd, nullptr);
}

} // namespace

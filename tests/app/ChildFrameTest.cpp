// The project's child frame: created out of sight with the project and gone
// with it; its answer to a request for help on a command; and "Retrieve
// lost window" for the three project windows (the wall-geometry and
// terrain windows are stand-ins here, registered as their subsystems
// register them).

#include "SessionHelpers.h"

#include "app/CChildFrame.h"
#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"

#include <optional>

class CWalldef;
class CTerrain;

namespace {

using fw::headless::Driver;
using kolv::test::IdentifyNewProject;
using kolv::test::S;
using kolv::test::SessionTest;

// ---- The answer to a request for help on a command.

TEST(ChildFrameHelp, RoutingOfTheHelpContext)
{
    struct Case {
        const char* what;
        std::uint32_t given;  // context carried by the request
        int tracking;         // menu command under the pointer
        std::optional<bool> view; // the active view's answer; none: no view
        bool answer;
        std::uint32_t helped; // context handed to the help operation (0: none)
        bool viewAsked;
    } cases[] = {
        {"a context given is used", 0x1234, 57600, true, true, 0x1234, false},
        // 57600 = 0xE100: 0xE100 + 0x10000.
        {"the tracked command", 0, 57600, true, true, 0x1E100, false},
        {"the last standard command", 0, 59393, std::nullopt, true, 0x1E801, false},
        // 0xE001 itself (the idle prompt) is no command; nor are the program's own below it.
        {"0xE001 is not tracked", 0, 0xE001, std::nullopt, true, 0x20080, false},
        {"own command 32781 is not tracked", 0, 32781, std::nullopt, true, 0x20080, false},
        {"nothing tracked, no view: the main window", 0, 0, std::nullopt, true, 0x20080, false},
        {"nothing tracked: the view answers yes", 0, 0, true, true, 0, true},
        {"nothing tracked: the view answers no", 0, 0, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChildFrame frame;
        std::vector<std::uint32_t> helped;
        bool viewAsked = false;
        frame.SetHelpOperation([&](std::uint32_t context) { helped.push_back(context); });
        frame.SetTrackingCommand(c.tracking);
        if (c.view) frame.SetActiveViewHelp([&, answer = *c.view](int, std::uint32_t) {
            viewAsked = true;
            return answer;
        });
        EXPECT_EQ(frame.OnCommandHelp(0, c.given), c.answer);
        EXPECT_EQ(viewAsked, c.viewAsked);
        if (c.helped) EXPECT_EQ(helped, std::vector<std::uint32_t>{c.helped});
        else EXPECT_TRUE(helped.empty());
    }
    // Without the application's help operation no help was given.
    CChildFrame alone;
    EXPECT_FALSE(alone.OnCommandHelp(0, 0x1234));
}

// ---- In a session.

class ChildFrameSession : public SessionTest {
protected:
    CChildFrame* Child() { return m_app->Document() ? m_app->Document()->ChildFrame() : nullptr; }
};

TEST_F(ChildFrameSession, CreatedOutOfSightWithTheProjectAndGoneWithIt)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    CChildFrame* child = Child();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsCreated());
    EXPECT_FALSE(child->IsWindowVisible());
    EXPECT_EQ(child->GetPosition().x, 10000);
    EXPECT_EQ(child->GetPosition().y, 10000);
    EXPECT_EQ(child->GetClientSize().cx, 100);
    EXPECT_EQ(child->GetClientSize().cy, 100);
    EXPECT_EQ(child->GetParent(), &Frame());
    // The main frame's fly-by prompt tells the project's frame which
    // command is under the pointer.
    Frame().ShowPrompt(ID_FILE_SAVE);
    EXPECT_EQ(child->GetTrackingCommand(), ID_FILE_SAVE);
    Frame().ShowPrompt(0);
    EXPECT_EQ(child->GetTrackingCommand(), 0);

    CloseWithoutSaving();
    EXPECT_EQ(m_app->Document(), nullptr);
    for (fw::Window* w : fw::Window::CreatedWindows()) EXPECT_NE(w, child);
}

TEST_F(ChildFrameSession, F1WithAProjectOpenOpensTheHelpOnceThroughTheProjectFrame)
{
    WriteFile(m_root + "/bin/help/KOLV.htm", "<html></html>");
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    ASSERT_NE(Child(), nullptr);

    // Nothing tracked: the main window's help (0x20080), which opens the main topic.
    EXPECT_TRUE(Frame().InputAccelerator(fw::KeyF1, 0));
    // On a menu command: that command's help, the same page.
    Frame().ShowPrompt(ID_FILE_SAVE_AS);
    EXPECT_TRUE(Frame().InputAccelerator(fw::KeyF1, 0));
    // A view that gives no help: the main frame's help all the same.
    Frame().ShowPrompt(0);
    bool viewAsked = false;
    Child()->SetActiveViewHelp([&](int, std::uint32_t) { return viewAsked = true, false; });
    EXPECT_TRUE(Frame().InputAccelerator(fw::KeyF1, 0));
    EXPECT_TRUE(viewAsked);

    ASSERT_EQ(m_launcher.Calls().size(), 3u);
    for (const auto& call : m_launcher.Calls()) EXPECT_EQ(call.args.back(), m_root + "/bin/help/KOLV.htm");
    EXPECT_TRUE(S().MessageTexts().empty());
}

// ---- Retrieve "lost" window.

// A project window of another subsystem, as it registers itself: opened
// again on the same object.
class StandInWindow : public fw::Window {
public:
    explicit StandInWindow(std::string caption) : m_title(std::move(caption)) {}
    bool Open(fw::Window* parent)
    {
        ++m_opened;
        return Create(m_title, {300, 200}, parent, true);
    }
    std::string m_title;
    int m_opened = 0;
};

struct Kind {
    const char* what;
    ProjectWindowKind kind;
    int button; // of the retrieval dialog
    // The design state's pointer (kept under the window's own class type;
    // the stand-ins are only compared by address).
    fw::Window* (*published)();
};
fw::Window* PublishedManager() { return theApp().m_pProgramManager; }
fw::Window* PublishedWall() { return reinterpret_cast<fw::Window*>(theApp().m_pWallGeometryWnd); }
fw::Window* PublishedTerrain() { return reinterpret_cast<fw::Window*>(theApp().m_pTerrainWnd); }
const Kind kKinds[] = {
    {"program manager", ProjectWindowKind::ProgramManager, 1320, PublishedManager},
    {"wall geometry", ProjectWindowKind::WallGeometry, 2204, PublishedWall},
    {"terrain", ProjectWindowKind::Terrain, 2207, PublishedTerrain},
};

class RetrieveLostWindow : public SessionTest {
protected:
    RetrieveLostWindow() { InstallSubsystems(); }
    ~RetrieveLostWindow() override
    {
        GetManagerHooks() = ManagerHooks{};
        fw::RegisterDialog("CProjectDescription", nullptr);
        fw::RegisterDialog("CNevAbout", nullptr);
    }
    // The two windows not in this build, registered with or without a way
    // to open the same object again.
    void RegisterStandIns(bool reopen)
    {
        Register(ProjectWindowKind::WallGeometry, "WALL GEOMETRY", reopen, [](CQzApp& a, fw::Window* w) {
            a.m_pWallGeometryWnd = reinterpret_cast<CWalldef*>(w);
        });
        Register(ProjectWindowKind::Terrain, "TERRAIN", reopen,
                 [](CQzApp& a, fw::Window* w) { a.m_pTerrainWnd = reinterpret_cast<CTerrain*>(w); });
    }
    void Register(ProjectWindowKind kind, const char* caption, bool reopen,
                  std::function<void(CQzApp&, fw::Window*)> publish)
    {
        int& built = m_built[static_cast<int>(kind)];
        ProjectWindowFactory f;
        f.create = [caption, &built](fw::Window* parent) -> std::unique_ptr<fw::Window> {
            auto w = std::make_unique<StandInWindow>(caption);
            w->Open(parent);
            ++built;
            return w;
        };
        f.publish = std::move(publish);
        if (reopen)
            f.reopen = [](fw::Window& w, fw::Window* parent) { return static_cast<StandInWindow&>(w).Open(parent); };
        SetProjectWindowFactory(kind, std::move(f));
    }
    fw::Window* Get(ProjectWindowKind kind) { return m_app->Document()->Windows().Get(kind); }
    void Retrieve(int button)
    {
        S().OnDialog("IDD_SIX_SCREENS", [button](Driver& d) { d.Click(button); });
        Command(ID_RETRIEVE_LOST_WINDOW);
    }
    int m_built[3] = {};
};

TEST_F(RetrieveLostWindow, EachProjectWindowOpensAgainOnItsOwnObject)
{
    RegisterStandIns(true);
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    fw::Window* before[3];
    for (const Kind& k : kKinds) {
        before[static_cast<int>(k.kind)] = Get(k.kind);
        ASSERT_NE(Get(k.kind), nullptr) << k.what;
        EXPECT_EQ(k.published(), Get(k.kind)) << k.what;
    }

    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        // Lost: the user closed it (the window goes, the object stays).
        Get(k.kind)->DestroyWindow();
        Retrieve(k.button);
        for (const Kind& other : kKinds) EXPECT_EQ(Get(other.kind), before[static_cast<int>(other.kind)]);
        EXPECT_TRUE(Get(k.kind)->IsCreated());
        EXPECT_TRUE(Get(k.kind)->IsWindowVisible());
        EXPECT_EQ(k.published(), Get(k.kind));
    }
    // Reopened, never built again.
    EXPECT_EQ(m_built[1], 1);
    EXPECT_EQ(m_built[2], 1);
    EXPECT_EQ(static_cast<StandInWindow*>(Get(ProjectWindowKind::WallGeometry))->m_opened, 2);
    EXPECT_EQ(static_cast<StandInWindow*>(Get(ProjectWindowKind::Terrain))->m_opened, 2);

    // A window that is only hidden is opened again as well, once.
    Get(ProjectWindowKind::Terrain)->ShowWindow(fw::SW_HIDE);
    Retrieve(2207);
    EXPECT_TRUE(Get(ProjectWindowKind::Terrain)->IsWindowVisible());
    int terrains = 0;
    for (fw::Window* w : fw::Window::CreatedWindows()) terrains += w->GetWindowText() == "TERRAIN";
    EXPECT_EQ(terrains, 1);

    CloseWithoutSaving();
    for (const Kind& k : kKinds) EXPECT_EQ(k.published(), nullptr) << k.what;
}

TEST_F(RetrieveLostWindow, AWindowWithoutReopenIsBuiltAnewAndTheDialogCanBeLeft)
{
    RegisterStandIns(false);
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    fw::Window* wall = Get(ProjectWindowKind::WallGeometry);
    fw::Window* terrain = Get(ProjectWindowKind::Terrain);
    wall->DestroyWindow();

    Retrieve(2204);
    EXPECT_EQ(m_built[1], 2);
    EXPECT_TRUE(Get(ProjectWindowKind::WallGeometry)->IsCreated());
    EXPECT_EQ(PublishedWall(), Get(ProjectWindowKind::WallGeometry));
    EXPECT_EQ(Get(ProjectWindowKind::Terrain), terrain); // untouched

    // Left with Esc: nothing is built.
    S().OnDialog("IDD_SIX_SCREENS", [](Driver& d) { d.PressEscape(); });
    Command(ID_RETRIEVE_LOST_WINDOW);
    EXPECT_EQ(m_built[1], 2);
    EXPECT_EQ(m_built[2], 1);
    CloseWithoutSaving();
}

} // namespace

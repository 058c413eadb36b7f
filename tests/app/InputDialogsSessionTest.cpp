// The wall input dialogs in a session through the shell: opened by class
// name as the navigator opens them, their OK stores the design state, marks
// the project modified and repaints the wall-geometry window through the
// hooks the shell installs with the project's windows.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"
#include "input/common/InputHooks.h"
#include "input/wall/CWalldef.h"
#include "manager/ManagerHooks.h"
#include "state/Codes.h"

#include <algorithm>

namespace {

using fw::headless::Driver;
using kolv::test::S;
using kolv::test::SessionTest;

class InputDialogsSession : public SessionTest {
protected:
    InputDialogsSession() { InstallSubsystems(); }
    ~InputDialogsSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        input::GetInputHooks() = input::InputHooks{};
        fw::RegisterDialog("CProjectDescription", nullptr);
        fw::RegisterDialog("CNevAbout", nullptr);
    }
    std::vector<std::string> LastTexts(const fw::Window& w)
    {
        for (auto it = S().Paints().rbegin(); it != S().Paints().rend(); ++it)
            if (it->target == &w) return it->texts;
        return {};
    }
};

TEST_F(InputDialogsSession, GeometryAndWaterOkRepaintTheWallWindow)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    kolv::test::IdentifyNewProject();
    S().AllowUnscripted(); // the program manager's notes of a new project
    Command(ID_FILE_NEW);
    auto* wall = dynamic_cast<CWalldef*>(m_app->Document()->Windows().Get(ProjectWindowKind::WallGeometry));
    ASSERT_NE(wall, nullptr);
    Driver(S(), *wall).Resize(900, 640);
    m_app->Document()->SetModifiedFlag(false);

    S().ClearPaints();
    S().OnDialog("IDD_GEOMETRY", [](Driver& d) {
        d.Type(1022, "6");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    EXPECT_EQ(fw::OpenDialog("CGeometry", args), fw::IDOK);
    EXPECT_EQ(args.Int("continue"), 1);
    EXPECT_DOUBLE_EQ(theApp().m_wallHeight, 6.0);
    EXPECT_TRUE(m_app->Document()->IsModified());
    S().FlushPaints();
    const std::vector<std::string> texts = LastTexts(*wall);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "H = 6.0 m"), texts.end());

    m_app->Document()->SetModifiedFlag(false);
    S().ClearPaints();
    S().OnDialog("IDD_MODIFY_WATER", [](Driver& d) {
        d.Click(2567);
        d.Type(2568, "1");
        d.Type(2569, "2");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(fw::OpenDialog("CModifyWater"), fw::IDOK);
    EXPECT_EQ(theApp().m_waterExists, 1);
    EXPECT_TRUE(m_app->Document()->IsModified());
    S().FlushPaints();
    EXPECT_EQ(S().PaintCount(*wall), 1);

    Command(ID_FILE_CLOSE);
}

// The barrier radios hand the kind to the barrier dialog of the loads
// subsystem, which shows the set of that kind.
TEST_F(InputDialogsSession, BarrierRadioOpensTheBarrierDialogOfThatKind)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    app.m_mode = MODE_ANALYSIS;
    app.m_considerTrafficImpact = 1;
    std::string caption;
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [&](Driver& d) {
        caption = d.Window().GetWindowText();
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_GEOMETRY", [](Driver& d) {
        d.Click(1088);
        d.Click(fw::IDCANCEL);
    });
    fw::OpenDialog("CGeometry");
    EXPECT_EQ(caption, "Flexible Post and Beam Barrier Surcharge");
}

} // namespace

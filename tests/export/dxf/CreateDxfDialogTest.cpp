// Dialog 829 driven as a user: boxes by kind, the Scale edit, the shift
// buttons, Cancel and a file that cannot be written.

#include "export/ExportDialogs.h"
#include "export/dxf/CCreateDXFfile.h"
#include "export/dxf/DxfWalls.h"

#include "framework/core/TextFile.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
using D = CCreateDXFfile;

class CreateDxfDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        GlobalResultSi(theApp());
        RegisterExportDialogs();
    }
    void TearDown() override { ResetAppForTesting(); }

    // Opens the dialog by name as the layout screens (kind 0, 1) or the
    // global results screens (2, 3) do, and runs the user's script in it.
    int Open(int kind, const std::function<void(Driver&, CCreateDXFfile&)>& user)
    {
        S().OnDialog("IDD_CREATE_DXF_FILE",
                     [&](Driver& d) { user(d, dynamic_cast<CCreateDXFfile&>(d.Dialog())); });
        fw::DialogArgs args;
        args.Set("m_drawingKind", kind);
        if (kind >= 2) {
            args.Set("m_showSeismic", 0);
            args.Set("m_criticalStatic", 1);
            args.Set("m_criticalSeismic", -1);
        }
        return fw::OpenDialog("CCreateDXFfile", args);
    }
};

struct BoxState {
    bool enabled;
    int checked;
};
BoxState Box(const CCreateDXFfile& dlg, int id)
{
    return {dlg.GetDlgItem(id)->IsWindowEnabled(), dlg.IsDlgButtonChecked(id)};
}

TEST_F(CreateDxfDialog, CircleBoxesByKindAndDeepOnlyAnalysis)
{
    const int circleBoxes[] = {D::kCriticalCircle, D::kCirclesAtFace, D::kToeCircle, D::kDeepCircles};
    // Layouts: the four circle boxes greyed and empty, the grey heading shown.
    Open(0, [&](Driver& d, CCreateDXFfile& dlg) {
        for (int id : circleBoxes) {
            EXPECT_FALSE(Box(dlg, id).enabled) << id;
            EXPECT_EQ(Box(dlg, id).checked, 0) << id;
        }
        EXPECT_TRUE(dlg.GetDlgItem(D::kHeadingGrey)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(D::kHeadingBlack)->IsWindowVisible());
        EXPECT_EQ(Box(dlg, D::kGeometry).checked, 1);
        EXPECT_EQ(Box(dlg, D::kReinforcement).checked, 1);
        EXPECT_EQ(dlg.GetWindowText(), "Create .DXF file -- for use with AutoCAD(c) ");
        d.Click(fw::IDCANCEL);
    });
    // Global results: every box ticked and open.
    Open(2, [&](Driver& d, CCreateDXFfile& dlg) {
        for (int id : circleBoxes) {
            EXPECT_TRUE(Box(dlg, id).enabled) << id;
            EXPECT_EQ(Box(dlg, id).checked, 1) << id;
        }
        EXPECT_TRUE(dlg.GetDlgItem(D::kHeadingBlack)->IsWindowVisible());
        EXPECT_EQ(dlg.m_criticalStatic, 1);
        EXPECT_EQ(dlg.m_criticalSeismic, -1);
        d.Click(fw::IDCANCEL);
    });
    // Straight to the deep-seated circles: face and toe greyed and empty.
    theApp().m_globalDeepSeatedOnly = 1;
    Open(3, [&](Driver& d, CCreateDXFfile& dlg) {
        EXPECT_FALSE(Box(dlg, D::kCirclesAtFace).enabled);
        EXPECT_EQ(Box(dlg, D::kCirclesAtFace).checked, 0);
        EXPECT_FALSE(Box(dlg, D::kToeCircle).enabled);
        EXPECT_EQ(Box(dlg, D::kToeCircle).checked, 0);
        EXPECT_EQ(Box(dlg, D::kCriticalCircle).checked, 1);
        EXPECT_EQ(Box(dlg, D::kDeepCircles).checked, 1);
        d.Click(fw::IDCANCEL);
    });
}

TEST_F(CreateDxfDialog, ScaleEditKeepsWhatWasTypedAndDrawsAtLeastOneThousandth)
{
    S().OnMessageBox("Enter a number.", fw::IDOK);
    Open(2, [&](Driver& d, CCreateDXFfile& dlg) {
        d.Type(D::kScale, "2.5");
        EXPECT_DOUBLE_EQ(dlg.m_scale, 2.5);
        d.Type(D::kScale, "0");
        EXPECT_DOUBLE_EQ(dlg.m_scale, 0.001);
        EXPECT_EQ(dlg.GetDlgItemText(D::kScale), "0");
        d.Type(D::kScale, "-4");
        EXPECT_DOUBLE_EQ(dlg.Options().scale, 0.001);
        d.Type(D::kScale, "2x");
        EXPECT_DOUBLE_EQ(dlg.m_scale, 0.001); // the last valid scale stays
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(S().MessageTexts(), std::vector<std::string>{"Enter a number."});
}

// Client 400 × 300, the simple wall's layout preview: origin at 0.55 W = 220.
TEST_F(CreateDxfDialog, SixPressesRightMoveThePreviewNotTheFile)
{
    SimpleWallSi(theApp());
    theApp().m_projectTitle = "Geogrid wall, 5.5 m";
    const std::string dir = kolv::test::MakeTempDir("dxf");
    S().OnFileDialog(dir + "/shifted.dxf");
    Open(0, [&](Driver& d, CCreateDXFfile& dlg) {
        fw::RecordingDC before;
        dlg.PaintPreview(before, fw::Size{400, 300});
        for (int i = 0; i < 6; ++i) d.Click(D::kRight);
        d.Click(D::kDown);
        fw::RecordingDC after;
        dlg.PaintPreview(after, fw::Size{400, 300});
        ASSERT_EQ(before.Items()[0].kind, fw::ItemKind::Polygon);
        // 220 + 0.6·400 = 460; Y0 0.65·300 = 195 moves 30 down.
        EXPECT_EQ(before.Items()[0].points[0], (fw::Point{220, 195}));
        EXPECT_EQ(after.Items()[0].points[0], (fw::Point{460, 225}));
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(fw::ReadWholeFile(dir + "/shifted.dxf"), fw::ReadWholeFile(KOLV_TEST_DATA_DIR "/export/layout_simple_si.dxf"));
    // The project's whole title was proposed as the file's name.
    EXPECT_EQ(S().Record().back().name, "Geogrid wall, 5.5 m.DXF");
}

TEST_F(CreateDxfDialog, CancelWritesNothingAndAFailedWriteIsTold)
{
    const std::string dir = kolv::test::MakeTempDir("dxf");
    // Cancel in the file dialog: the export dialog stays with its settings.
    S().OnFileDialog(std::nullopt);
    EXPECT_EQ(Open(2, [&](Driver& d, CCreateDXFfile& dlg) {
                  d.Click(D::kToeCircle);
                  d.Click(fw::IDOK);
                  EXPECT_FALSE(dlg.HasEnded());
                  EXPECT_EQ(dlg.m_drawToeCircle, 0);
                  d.Click(fw::IDCANCEL);
              }),
              fw::IDCANCEL);
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    // A folder that does not exist: told with the file's name, the dialog
    // stays open and nothing is left.
    const std::string bad = dir + "/missing/wall.dxf";
    S().OnFileDialog(bad);
    S().OnAnyMessageBox(fw::IDOK);
    Open(2, [&](Driver& d, CCreateDXFfile& dlg) {
        d.Click(fw::IDOK);
        EXPECT_FALSE(dlg.HasEnded());
        d.Click(fw::IDCANCEL);
    });
    const auto texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("The DXF file could not be written.\n" + bad, 0), 0u) << texts[0];
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

} // namespace

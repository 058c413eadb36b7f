// The field of factors of safety of one exit point: extremes, bands, the
// coloured map and the 3D surface on the recording device, and the dialog
// driven as a user.

#include "global/drawings/CGlobalFsField.h"
#include "global/drawings/FsFieldDrawing.h"
#include "global/drawings/GlobalDrawings.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

using fw::headless::Driver;
using D = CGlobalFsField;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

std::string OutDir()
{
    const std::string dir = kolv::test::OutputDir() + "/global";
    std::filesystem::create_directories(dir);
    return dir;
}

// Layer 4, static: 11 × 11 centres from 1.2 (k = 1) rising evenly to 2.5
// (k = 121), corners (−5, 2.5) and (5, 12.5) m.
void Field(CQzApp& app, int e = 4)
{
    app.m_globalGridNx = 11, app.m_globalGridNy = 11;
    app.m_globalGridX1 = -5.0, app.m_globalGridY1 = 2.5, app.m_globalGridX2 = 5.0, app.m_globalGridY2 = 12.5;
    app.m_globalExitOwnGrid[e] = 0;
    auto row = app.m_globalFsFieldStatic[e];
    for (int k = 1; k <= 121; ++k) row[k] = static_cast<float>(1.2 + 1.3 * (k - 1) / 120.0);
}

std::vector<const fw::RecordedItem*> Items(const fw::RecordingDC& dc, fw::ItemKind kind)
{
    std::vector<const fw::RecordedItem*> out;
    for (const auto& it : dc.Items())
        if (it.kind == kind) out.push_back(&it);
    return out;
}

class FsField : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        Field(theApp());
        theApp().m_globalStatusStatic[4] = 0;
        RegisterGlobalDrawings();
    }
    void TearDown() override { ResetAppForTesting(); }

    struct Seen {
        std::string caption, title, maxText, minText;
        bool noteVisible = false;
        int result = 0;
    };
    Seen Open(int exitPoint, const std::function<void(D&, Driver&)>& act = {})
    {
        Seen s;
        S().OnDialog("IDD_GLOBAL_FS_FIELD", [&](Driver& d) {
            s.caption = d.Window().GetWindowText();
            s.title = d.Text(D::kTitle);
            s.maxText = d.Text(D::kMaxText);
            s.minText = d.Text(D::kMinText);
            s.noteVisible = d.IsVisible(D::kNote);
            if (act) act(dynamic_cast<D&>(d.Dialog()), d);
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set(globalargs::kExitPoint, exitPoint);
        args.Set(globalargs::kSeismic, 0);
        fw::OpenDialog(globalargs::kFsField, args);
        s.result = args.Int(globalargs::kResult);
        return s;
    }
};

// Legend texts "Fs = 2.500" and "Fs = 1.200"; the title of layer index 4
// ends in 5; status 0 hides NOTE; CONTINUE hands back 2. In the map the
// minimum (k = 1, column 1, row 1) carries the marker at (50 + 150/11,
// 250 − 100/11) = (63.6, 240.9); 12 + 12 grid lines.
TEST_F(FsField, ElevenByElevenField)
{
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{517, 405}};
    Seen s = Open(4, [&](D& dlg, Driver&) { dlg.DrawPicture(dc, fw::Size{517, 405}); });
    dc.WriteSvg(OutDir() + "/fs-field-coloured.svg");
    EXPECT_EQ(s.caption, "   Fs  field - Static");
    EXPECT_EQ(s.title, "Reinforcement layer #5");
    EXPECT_EQ(s.maxText, "Fs = 2.500");
    EXPECT_EQ(s.minText, "Fs = 1.200");
    EXPECT_FALSE(s.noteVisible);
    EXPECT_EQ(s.result, 2);

    const auto marker = Items(dc, fw::ItemKind::Ellipse);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0]->rect, (fw::Rect{58, 235, 68, 245}));
    // The lowest cell red, the highest light blue.
    const auto cells = Items(dc, fw::ItemKind::FillRect);
    ASSERT_EQ(cells.size(), 121u);
    EXPECT_EQ(cells.front()->brush.color, fw::RGB(255, 0, 0));
    EXPECT_EQ(cells.front()->rect, (fw::Rect{50, 232, 77, 250})); // 300 div 11 = 27, 200 div 11 = 18
    EXPECT_EQ(cells.back()->brush.color, fw::RGB(0, 204, 255));
    int thinYellow = 0;
    for (const auto* l : Items(dc, fw::ItemKind::Line))
        if (l->pen.color == fw::RGB(255, 255, 0) && l->pen.width == 1 &&
            (l->points[0].x == l->points[1].x ? l->points[0].y == 250 && l->points[1].y == 50
                                              : l->points[0].x == 50 && l->points[1].x == 350))
            ++thinYellow;
    EXPECT_EQ(thinYellow, 24);
    EXPECT_NE(dc.FindText("X1 = -5.00"), nullptr);
    EXPECT_NE(dc.FindText("Y2 = 12.50"), nullptr);
}

// Bands in elevenths of 1.2 .. 2.5 (L1 = 1.318): 1.3 band 1, 2.4 band 10;
// 150 takes the top band too, 1,000,000 none.
TEST_F(FsField, Bands)
{
    EXPECT_EQ(FsBand(1.2f, 1.2f, 2.5f), 1);
    EXPECT_EQ(FsBand(1.3f, 1.2f, 2.5f), 1);
    EXPECT_EQ(FsBand(1.33f, 1.2f, 2.5f), 2);
    EXPECT_EQ(FsBand(2.4f, 1.2f, 2.5f), 10);
    EXPECT_EQ(FsBand(150.0f, 1.2f, 2.5f), 10);
    EXPECT_EQ(FsBand(1.0e6f, 1.2f, 2.5f), 0);
}

// A tie for the minimum goes to the later centre; 1,000,000 leaves its cell
// grey and a gap in the surface; 150 is no extreme; with Nx = 25 no
// vertical grid lines; no value below 100 puts both extremes at 0.
TEST_F(FsField, TiesGapsAndWideGrids)
{
    CQzApp& app = theApp();
    auto row = app.m_globalFsFieldStatic[4];
    row[60] = 1.0f, row[70] = 1.0f; // tie: k = 70 wins
    row[61] = 1.0e6f;
    row[62] = 150.0f;
    FsFieldData f = ReadExitFsField(app, 4, 0);
    EXPECT_FLOAT_EQ(f.fsMin, 1.0f);
    EXPECT_EQ(f.minCentre, 70);
    EXPECT_FLOAT_EQ(f.fsMax, 2.5f);

    fw::RecordingDC map;
    DrawFsFieldColoured(map, f);
    EXPECT_EQ(Items(map, fw::ItemKind::FillRect).size(), 120u);

    // 3D: the row of centre 61 (row 6) and its column (6) break at it:
    // 11 rows of 10 segments and 11 columns of 10, less 2 + 2.
    fw::RecordingDC surface;
    DrawFsField3d(surface, f, Fs3dView{0.22, 30, 517, 405});
    surface.WriteSvg(OutDir() + "/fs-field-3d.svg");
    size_t blue = 0;
    for (const auto* l : Items(surface, fw::ItemKind::Polyline))
        if (l->pen.color == fw::RGB(0, 0, 255)) blue += l->points.size() - 1;
    EXPECT_EQ(blue, 220u - 4u);
    EXPECT_NE(surface.FindText("Max Fs = 2.500"), nullptr);

    app.m_globalGridNx = 25;
    FsFieldData wide = ReadExitFsField(app, 4, 0);
    fw::RecordingDC wideMap;
    DrawFsFieldColoured(wideMap, wide);
    for (const auto* l : Items(wideMap, fw::ItemKind::Line))
        if (l->pen.width == 1 && l->points[0].y == 250 && l->points[1].y == 50) ADD_FAILURE() << l->points[0].x;

    app.m_globalGridNx = 11;
    for (int k = 1; k <= 121; ++k) row[k] = 1.0e6f;
    FsFieldData none = ReadExitFsField(app, 4, 0);
    EXPECT_FLOAT_EQ(none.fsMin, 0.0f);
    EXPECT_FLOAT_EQ(none.fsMax, 0.0f);
    EXPECT_EQ(none.minCentre, 0);
}

// Toe: "Failure through TOE"; 3D with Enlarge three times: 0.22·1.1³ =
// 0.29282; RETURN hands back 1; status 90 shows NOTE, which opens note #60.
TEST_F(FsField, CommandsAndNote)
{
    CQzApp& app = theApp();
    Field(app, 100);
    app.m_globalStatusStatic[100] = 90;
    bool noteShown = false;
    S().OnDialog("IDD_NOTE60", [&](Driver& d) {
        noteShown = true;
        d.Click(fw::IDOK);
    });
    double scale = 0;
    Seen s = Open(100, [&](D& dlg, Driver& d) {
        d.Click(D::k3d);
        EXPECT_TRUE(d.IsVisible(D::kEnlarge));
        EXPECT_FALSE(d.IsVisible(D::kLegend));
        for (int i = 0; i < 3; ++i) d.Click(D::kEnlarge);
        scale = dlg.m_fsScale;
        d.Click(D::kL);
        EXPECT_EQ(dlg.m_viewAngle, 57);
        d.Click(D::kNote);
        d.Click(D::kReturn);
    });
    EXPECT_EQ(s.title, "Failure through TOE");
    EXPECT_TRUE(s.noteVisible);
    EXPECT_NEAR(scale, 0.29282, 1e-9);
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(s.result, 1);
}

// The 3D box pressed as a user presses it. Every Enlarge raises "Max Fs"
// (written over the back edge of the box) until the next step would reach
// the title: there Enlarge is greyed, and "Max Fs" stands under the title.
// Each Reduce takes back one Enlarge: as many presses bring back the very
// picture the 3D view opened with (× 1.1 then × 0.9 left it 1 % lower at
// each pair).
// A grid of 3 columns drops the back corner of the floor by
// 0.26 w sin(a) / 2: far lower in the left view (57°) than in the right
// (3°), so the left view's box may grow higher. Enlarged to the end there
// and shown in the right view, the box is held under the title, Enlarge is
// greyed, and the first Reduce lowers it at once (a Reduce from the left
// view's scale, still over the title, showed nothing).
TEST_F(FsField, EnlargeStopsUnderTheTitleAndReduceTakesItBack)
{
    for (const int columns : {11, 3}) {
        SCOPED_TRACE(columns);
        theApp().m_globalGridNx = columns;
        Open(4, [&](D& dlg, Driver& d) {
            const fw::Size client = dlg.GetClientSize();
            const int titleBottom = dlg.MapDialogRect(dlg.GetDlgItem(D::kTitle)->DialogRect()).bottom;
            auto picture = [&] {
                auto dc = std::make_unique<fw::RecordingDC>(fw::RecordingDC::DeviceInfo{client.cx, client.cy});
                dlg.DrawPicture(*dc, client);
                return dc;
            };
            auto maxFsTop = [&] {
                const auto dc = picture();
                for (const auto& it : dc->Items())
                    if (it.kind == fw::ItemKind::Text && it.text.starts_with("Max Fs = ")) return it.rect.top;
                ADD_FAILURE() << "no Max Fs";
                return 0;
            };
            auto enlargeToTheEnd = [&] {
                std::vector<int> tops{maxFsTop()};
                for (int presses = 0; presses < 40 && d.IsEnabled(D::kEnlarge); ++presses) {
                    d.Click(D::kEnlarge);
                    tops.push_back(maxFsTop());
                }
                EXPECT_FALSE(d.IsEnabled(D::kEnlarge));
                for (size_t i = 1; i < tops.size(); ++i) EXPECT_LT(tops[i], tops[i - 1]) << "press " << i;
                EXPECT_GE(tops.back(), titleBottom);
                return static_cast<int>(tops.size()) - 1;
            };
            d.Click(D::k3d);
            ASSERT_TRUE(d.IsEnabled(D::kEnlarge));
            if (columns == 11) {
                const std::string opened = picture()->ToSvg();
                const int presses = enlargeToTheEnd();
                EXPECT_GE(presses, 3);
                for (int i = 0; i < presses; ++i) d.Click(D::kReduce);
                EXPECT_EQ(picture()->ToSvg(), opened);
                EXPECT_TRUE(d.IsEnabled(D::kEnlarge));
            } else {
                d.Click(D::kL);
                enlargeToTheEnd();
                d.Click(D::kR);
                const int held = maxFsTop();
                EXPECT_GE(held, titleBottom);
                EXPECT_FALSE(d.IsEnabled(D::kEnlarge));
                d.Click(D::kReduce);
                EXPECT_GT(maxFsTop(), held);
            }
        });
    }
}

// The legend strip: ten bands, the top one light blue, the bottom red.
TEST_F(FsField, LegendDrawnAsCode)
{
    fw::RecordingDC dc;
    DrawFsLegend(dc, fw::Rect{0, 0, 30, 300});
    const auto fills = Items(dc, fw::ItemKind::FillRect);
    ASSERT_EQ(fills.size(), 19u);
    EXPECT_EQ(fills.front()->brush.color, fw::RGB(0, 204, 255));
    EXPECT_EQ(fills[9]->brush.color, fw::RGB(255, 0, 0));
    EXPECT_EQ(fills[9]->rect, (fw::Rect{0, 270, 30, 300}));
    EXPECT_EQ(fills[10]->rect, (fw::Rect{0, 30, 30, 31}));
    EXPECT_EQ(fills[10]->brush.color, fw::RGB(134, 134, 134));
}

} // namespace

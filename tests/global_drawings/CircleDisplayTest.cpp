// The circle display driven as a user: opened by name as the results
// screens open it, moved and zoomed, its picture saved for the image
// program, and the paint checked on the recording device.

#include "global/drawings/CGlobalCircleDisplay.h"
#include "global/drawings/GlobalDrawings.h"
#include "global/SearchedReferenceWall.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/OffscreenImage.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "global_drawings/SceneFixture.h"
#include "notes/NoteSwitch.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

using fw::headless::Driver;
using D = CGlobalCircleDisplay;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Toe circle: centre (2, 6) m, R = √40 = 6.325 m through the toe; the arc
// from the toe (end 2) to (8, 4) behind the wall (end 1). Layer 0 exits at
// 0.5 m; deep-seated points 1, 3, 5, 7 m.
void Circles(CQzApp& app)
{
    for (int bank = 0; bank < 2; ++bank) {
        double* xc = bank ? app.m_globalXcSeismic : app.m_globalXcStatic;
        double* yc = bank ? app.m_globalYcSeismic : app.m_globalYcStatic;
        xc[100] = 2.0 + bank, yc[100] = 6.0;
        (bank ? app.m_globalStatusSeismic : app.m_globalStatusStatic)[100] = 0;
        (bank ? app.m_globalArcX1Seismic : app.m_globalArcX1Static)[100] = 8.0;
        (bank ? app.m_globalArcY1Seismic : app.m_globalArcY1Static)[100] = 4.0;
        (bank ? app.m_globalArcX2Seismic : app.m_globalArcX2Static)[100] = 0.0;
        (bank ? app.m_globalArcY2Seismic : app.m_globalArcY2Static)[100] = 0.0;
    }
    app.m_deepNp = 4;
    app.m_deepXpInitial = 1.0;
    app.m_deepXpFinal = 7.0;
    app.m_deepXcStatic[2] = 5.0, app.m_deepYcStatic[2] = 4.0, app.m_deepStatusStatic[2] = 90;
}

struct Opened {
    std::string caption, fs, xc, yc, r;
    bool momentsEnabled = false;
    std::unique_ptr<fw::RecordingDC> dc = std::make_unique<fw::RecordingDC>();
    DisplayedCircle circle;
    double scale = 0, toeX = 0, toeY = 0; // read back by the opener
};

class CircleDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        SimpleWall(theApp());
        Circles(theApp());
        RegisterGlobalDrawings();
    }
    void TearDown() override { ResetAppForTesting(); }

    Opened Open(int exitPoint, int seismic, double fs, const std::function<void(D&, Driver&)>& act = {},
                double scale = 40.0)
    {
        Opened o;
        S().OnDialog("IDD_GLOBAL_CIRCLE_DISPLAY", [&](Driver& d) {
            D& dlg = dynamic_cast<D&>(d.Dialog());
            o.caption = d.Window().GetWindowText();
            o.fs = d.Text(D::kLabelFs);
            o.xc = d.Text(D::kLabelXc);
            o.yc = d.Text(D::kLabelYc);
            o.r = d.Text(D::kLabelR);
            o.momentsEnabled = d.IsEnabled(D::kMoments);
            if (act) act(dlg, d);
            if (!d.IsOpen()) return;
            dlg.Invalidate();
            dlg.Paint(*o.dc);
            o.circle = dlg.Circle();
            d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set(globalargs::kExitPoint, exitPoint);
        args.Set(globalargs::kSeismic, seismic);
        args.Set(globalargs::kFs, fs);
        args.Set(globalargs::kInitialScale, scale);
        args.Set(globalargs::kInitialToeX, 150.0);
        args.Set(globalargs::kInitialToeY, 250.0);
        fw::OpenDialog(globalargs::kCircleDisplay, args);
        o.scale = args.Value(globalargs::kScale);
        o.toeX = args.Value(globalargs::kToeX);
        o.toeY = args.Value(globalargs::kToeY);
        return o;
    }
};

std::string OutDir()
{
    const std::string dir = kolv::test::OutputDir() + "/global";
    std::filesystem::create_directories(dir);
    return dir;
}

const fw::RecordedItem* Find(const fw::RecordingDC& dc, fw::ItemKind kind)
{
    for (const auto& it : dc.Items())
        if (it.kind == kind) return &it;
    return nullptr;
}

// The seismic toe circle: centre (3, 6) from the seismic bank at index 100,
// R = √(9 + 36) = 6.71; the note box because E = 0.5 m > 0.01; the arc from
// the toe counter-clockwise below the centre to (8, 4).
TEST_F(CircleDisplay, ToeCircleSeismic)
{
    Opened o = Open(100, 1, 1.234);
    o.dc->WriteSvg(OutDir() + "/circle-display-toe.svg");
    EXPECT_EQ(o.caption, "Display Circle for the TOE - Seismic");
    EXPECT_EQ(o.fs, "Fs = 1.234");
    EXPECT_EQ(o.xc, "Xc = 3.00");
    EXPECT_EQ(o.yc, "Yc = 6.00");
    EXPECT_EQ(o.r, "R = 6.71");
    EXPECT_TRUE(o.momentsEnabled);

    // Exit dot: 3 px round the toe pixel (150, 250).
    const fw::RecordedItem* dot = Find(*o.dc, fw::ItemKind::Ellipse);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->rect, (fw::Rect{147, 247, 153, 253}));
    EXPECT_EQ(dot->brush.color, fw::RGB(255, 0, 0));

    // Bounding square: x 150 + (3 ∓ 6.708)·40 = 1.67 → 1 to 538.3 → 538, y 250 −
    // (6 + 6.708)·40 = −258.3 → −258 to 250 − (6 − 6.708)·40 = 278.3 → 278.
    // End 2 (the toe) lies at (−3, −6) from the centre, 243.4° on the
    // device; end 1 (8, 4) at (5, −2), 338.2°: a sweep of 94.8° through
    // 270°, below the centre.
    const fw::RecordedItem* arc = Find(*o.dc, fw::ItemKind::Arc);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->rect, (fw::Rect{1, -258, 538, 278}));
    EXPECT_NEAR(arc->startDeg, 243.4, 0.5);
    EXPECT_NEAR(arc->sweepDeg, 94.8, 0.5);
    EXPECT_EQ(arc->pen.color, fw::kBlack);

    // The note stands below the embedment, from y0 + 17.
    const fw::RecordedItem* line1 = o.dc->FindText("For the displayed surface, the effects of soil in front of the ");
    ASSERT_NE(line1, nullptr);
    EXPECT_EQ(line1->points[0], (fw::Point{150, 270}));
    EXPECT_EQ(line1->bkColor, fw::RGB(213, 213, 213));
    EXPECT_NE(o.dc->FindText("(i.e., specify surfaces that pass through points Xp>0 and Yp=0)."), nullptr);
    const fw::RecordedItem* box = Find(*o.dc, fw::ItemKind::Rectangle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rect.top, 267);
    EXPECT_EQ(box->rect.bottom, 330);
}

// Deep-seated point p = 2 of four from 1 to 7 m: Xp = 1 + 2·6/3 = 5 m on the
// toe level; its status 90 leaves the moments disabled and no arc; an Fs of
// 1,000,000 reads "N/A". With one point Xp is the first.
TEST_F(CircleDisplay, DeepSeatedPoint)
{
    Opened o = Open(1002, 0, 1.0e6);
    EXPECT_EQ(o.caption, "Display Circle for Deep-Seated Analysis point #3 - Static");
    EXPECT_EQ(o.fs, "Fs = N/A");
    EXPECT_FALSE(o.momentsEnabled);
    EXPECT_DOUBLE_EQ(o.circle.xe, 5.0);
    EXPECT_DOUBLE_EQ(o.circle.ye, 0.0);
    EXPECT_DOUBLE_EQ(o.circle.r, 4.0);
    const fw::RecordedItem* dot = Find(*o.dc, fw::ItemKind::Ellipse);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->rect, (fw::Rect{347, 247, 353, 253}));
    // Not point 0: no note.
    EXPECT_EQ(Find(*o.dc, fw::ItemKind::Rectangle), nullptr);

    theApp().m_deepNp = 1;
    EXPECT_DOUBLE_EQ(ReadDisplayedCircle(theApp(), 1000, 0).xe, 1.0);
}

// A circle without an arc draws none: the statuses that leave no circle,
// and ends on one pixel (which the device would draw as a whole circle).
TEST_F(CircleDisplay, NoArcWithoutOne)
{
    const fw::Point a{10, 20}, b{30, 40};
    for (int status : {20, 22, 25, 30, 40, 50, 100}) EXPECT_FALSE(CircleHasArc(status, a, b)) << status;
    for (int status : {0, 10, 60, 80, 85, 90, 95, 96}) EXPECT_TRUE(CircleHasArc(status, a, b)) << status;
    EXPECT_FALSE(CircleHasArc(0, a, a));

    CQzApp& app = theApp();
    app.m_globalStatusStatic[100] = 100;
    EXPECT_EQ(Find(*Open(100, 0, 1.5).dc, fw::ItemKind::Arc), nullptr);
    app.m_globalStatusStatic[100] = 0;
    app.m_globalArcX1Static[100] = app.m_globalArcY1Static[100] = 0.0;
    EXPECT_EQ(Find(*Open(100, 0, 1.5).dc, fw::ItemKind::Arc), nullptr);
}

// Layer #7 of the reference wall, static, as the search leaves it: every
// centre ties at Fs 1,000,000, the critical circle is the last evaluated
// one, centre (0, 12.5), Bishop's paradox (85): the display shows its arc
// from the facing at 3.9 m (R = 12.5 - 3.9 = 8.60) and "Fs = N/A", where
// the last rejected centre (5, 12.5, status 25) showed no arc at all.
TEST_F(CircleDisplay, SearchedLayerWithEveryCentreAtTheCeiling)
{
    ResetAppForTesting();
    CQzApp& app = theApp();
    ASSERT_TRUE(SearchReferenceWall(app));
    Opened o = Open(6, 0, app.m_globalFsStatic[6], {}, 20.0);
    o.dc->WriteSvg(OutDir() + "/circle-display-reference-layer7-static.svg");
    EXPECT_EQ(o.caption, "Display Circle for Reinforcement Layer #7 - Static");
    EXPECT_EQ(o.fs, "Fs = N/A");
    EXPECT_EQ(o.xc, "Xc = 0.00");
    EXPECT_EQ(o.yc, "Yc = 12.50");
    EXPECT_EQ(o.r, "R = 8.60");
    EXPECT_FALSE(o.momentsEnabled);
    EXPECT_NE(Find(*o.dc, fw::ItemKind::Arc), nullptr);
}

// The reference wall under a 22 degree backslope rising 2 m, Bishop, grid
// X -11 ... -2, Y 4 ... 6 (11 x 11), static: layers #2 and #3 show the
// critical circle of Bishop's paradox (85) with its arc and "Fs = N/A",
// where they showed "Overhanging cliff -- Note #10" with no arc: a centre
// the kernel rejects for its geometry no longer wins the tie at 1,000,000.
TEST_F(CircleDisplay, BackslopeLayersShowTheParadoxWithItsArc)
{
    ResetAppForTesting();
    CQzApp& app = theApp();
    SetReferenceWall(app);
    app.m_seismicNotApplicable = 1;
    app.m_backslope = 22.0;
    app.m_backslopeRise = 2.0;
    app.m_globalMethod = GLOBAL_METHOD_BISHOP;
    app.m_globalGridX1 = -11.0;
    app.m_globalGridX2 = -2.0;
    app.m_globalGridY1 = 4.0;
    app.m_globalGridY2 = 6.0;
    app.m_globalGridNx = app.m_globalGridNy = 11;
    GlobalSearch search(app, {.threads = 2});
    ASSERT_TRUE(search.RunAll(false));
    search.Commit(app);
    for (int e : {1, 2}) {
        SCOPED_TRACE(e + 1);
        EXPECT_EQ(app.m_globalStatusStatic[e], 85);
        Opened o = Open(e, 0, app.m_globalFsStatic[e], {}, 20.0);
        if (e == 1) o.dc->WriteSvg(OutDir() + "/circle-display-backslope-layer2-static.svg");
        EXPECT_EQ(o.caption, "Display Circle for Reinforcement Layer #" + std::to_string(e + 1) + " - Static");
        EXPECT_EQ(o.fs, "Fs = N/A");
        EXPECT_NE(Find(*o.dc, fw::ItemKind::Arc), nullptr);
    }
}

// Layer 0 at 0.5 m is not below E = 0.5 m: no note; E = 0.6 m brings it.
// The exit layer is drawn 3 px wide.
TEST_F(CircleDisplay, NoteForALayerBelowTheEmbedment)
{
    CQzApp& app = theApp();
    EXPECT_FALSE(CircleNoteDue(app, 0, 0.5));
    EXPECT_TRUE(CircleNoteDue(app, 100, 0.0));
    app.m_embedment = 0.6;
    EXPECT_TRUE(CircleNoteDue(app, 0, 0.5));
    EXPECT_FALSE(CircleNoteDue(app, 1, 2.0));
    EXPECT_FALSE(CircleNoteDue(app, 1001, 0.0));
    app.m_deepXpInitial = 0.0;
    EXPECT_TRUE(CircleNoteDue(app, 1000, 0.0));

    Opened o = Open(1, 0, 1.5);
    EXPECT_EQ(o.caption, "Display Circle for Reinforcement Layer #2 - Static");
    int thick = 0;
    for (const auto& it : o.dc->Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 3 && it.points[0].y == it.points[1].y &&
            it.points[0].y == 250 - 80)
            ++thick;
    EXPECT_EQ(thick, 1);
}

// BIGGER then SMALLER returns the scale; the edit shows each value; zoom 0
// typed and Enter moves to the left/right edit and draws at 0.1 while the
// edit keeps 0; Enter walks 1296 → 1295 → 1294 → 1296. The opener reads
// back the view after RETURN and after Escape alike.
TEST_F(CircleDisplay, MoveAndZoom)
{
    std::string afterBigger;
    double drawAfterZero = 0;
    int ring[3] = {};
    Opened o = Open(100, 0, 1.5, [&](D& dlg, Driver& d) {
        d.Click(D::kBigger);
        afterBigger = d.Text(D::kEditScale);
        EXPECT_NEAR(dlg.m_drawScale, 44.0, 1e-9);
        d.Click(D::kSmaller);
        EXPECT_NEAR(dlg.m_drawScale, 40.0, 1e-9);
        d.Click(D::kUp);
        d.Click(D::kRight);
        EXPECT_DOUBLE_EQ(dlg.m_drawToeY, 240.0);
        EXPECT_DOUBLE_EQ(dlg.m_drawToeX, 160.0);
        d.Type(D::kEditScale, "0");
        d.PressEnter();
        ring[0] = d.FocusId();
        drawAfterZero = dlg.m_drawScale;
        d.PressEnter();
        ring[1] = d.FocusId();
        d.PressEnter();
        ring[2] = d.FocusId();
        EXPECT_EQ(d.Text(D::kEditScale), "0");
        EXPECT_TRUE(d.IsOpen());
    });
    EXPECT_EQ(afterBigger, "44");
    EXPECT_DOUBLE_EQ(drawAfterZero, 0.1);
    EXPECT_EQ(ring[0], D::kEditToeX);
    EXPECT_EQ(ring[1], D::kEditToeY);
    EXPECT_EQ(ring[2], D::kEditScale);
    EXPECT_DOUBLE_EQ(o.scale, 0.0);
    EXPECT_DOUBLE_EQ(o.toeX, 160.0);
    EXPECT_DOUBLE_EQ(o.toeY, 240.0);

    // Escape hands the view back too.
    S().OnDialog("IDD_GLOBAL_CIRCLE_DISPLAY", [](Driver& d) {
        d.Click(D::kDown);
        d.PressEscape();
    });
    fw::DialogArgs args;
    args.Set(globalargs::kExitPoint, 100);
    args.Set(globalargs::kInitialScale, 40.0);
    args.Set(globalargs::kInitialToeY, 250.0);
    fw::OpenDialog(globalargs::kCircleDisplay, args);
    EXPECT_DOUBLE_EQ(args.Value(globalargs::kToeY), 260.0);
}

// Default configuration: toe at 0.27·576 = 155.52 and 0.46·322 = 148.12,
// scale 0.1·322 / Hd = 32.2 / 5 = 6.44 px/m.
TEST_F(CircleDisplay, DefaultConfiguration)
{
    Opened o = Open(100, 0, 1.5, [&](D& dlg, Driver& d) {
        d.Click(D::kDefault);
        EXPECT_DOUBLE_EQ(dlg.m_drawToeX, 155.52);
        EXPECT_DOUBLE_EQ(dlg.m_drawToeY, 148.12);
        EXPECT_NEAR(dlg.m_drawScale, 6.44, 1e-12);
    });
    EXPECT_NEAR(o.scale, 6.44, 1e-12);
    EXPECT_DOUBLE_EQ(o.toeX, 155.52);
}

// The moments and the contribution open by name with the names their
// registrations read.
TEST_F(CircleDisplay, MomentsAndContributionOpenWithTheCircle)
{
    fw::DialogArgs moments, contribution;
    fw::RegisterDialog("CDriveResistMoments", [&](fw::DialogArgs& a) {
        moments = a;
        return fw::IDOK;
    });
    fw::RegisterDialog("CReinforcementContribution", [&](fw::DialogArgs& a) {
        contribution = a;
        return fw::IDOK;
    });
    Open(100, 1, 1.25, [](D&, Driver& d) {
        d.Click(D::kMoments);
        d.Click(D::kContribution);
    });
    EXPECT_EQ(moments.Int("m_exitIndex", -1), 100);
    EXPECT_EQ(moments.Int("m_seismic", -1), 1);
    EXPECT_TRUE(moments.Has("m_exitX"));
    EXPECT_EQ(contribution.Int("m_exitIndex", -1), 100);
    EXPECT_DOUBLE_EQ(contribution.Value("m_centreX"), 3.0);
    EXPECT_DOUBLE_EQ(contribution.Value("m_centreY"), 6.0);
    EXPECT_NEAR(contribution.Value("m_radius"), std::sqrt(45.0), 1e-12);
    EXPECT_DOUBLE_EQ(contribution.Value("m_fs"), 1.25);
    EXPECT_EQ(contribution.Int("m_seismic", -1), 1);
    fw::RegisterDialog("CDriveResistMoments", {});
    fw::RegisterDialog("CReinforcementContribution", {});
}

// --- CALL_PAINT ---

// Stands in for the backend: records what the routine draws into the band
// and gives a grey page of the size asked.
fw::RecordingDC* g_band = nullptr;
fw::Bitmap RecordAndGrey(fw::Size size, fw::OffscreenDraw draw, void* context)
{
    if (g_band) draw(*g_band, context);
    fw::Bitmap b;
    b.width = size.cx;
    b.height = size.cy;
    b.pixels.assign(static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy), fw::RGB(192, 192, 192));
    return b;
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CircleCallPaint : public CircleDisplay {
protected:
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    fw::RecordingDC band{fw::RecordingDC::DeviceInfo{2000, 2000}};
    std::string folder = kolv::test::MakeTempDir("circle-paint");
    void SetUp() override
    {
        CircleDisplay::SetUp();
        g_band = &band;
        fw::SetOffscreenRenderer(&RecordAndGrey);
        ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, false, kTopicPaint));
    }
    void TearDown() override
    {
        fw::SetOffscreenRenderer(nullptr);
        g_band = nullptr;
        CircleDisplay::TearDown();
    }
};

TEST_F(CircleCallPaint, CancelWritesNothingAndShowsTheControlsAgain)
{
    S().OnFileDialog(std::nullopt);
    Open(100, 0, 1.5, [](D& dlg, Driver& d) {
        EXPECT_FALSE(dlg.OnCallPaint());
        EXPECT_TRUE(d.IsVisible(D::kUp));
        EXPECT_TRUE(d.IsVisible(D::kEditToeY));
        EXPECT_TRUE(d.IsVisible(D::kGroupUpDown));
    });
    EXPECT_TRUE(launcher.Calls().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The band of the client area, 0.005 W to W and 0.1 Hc to 0.8 Hc, written
// as a 24-bit bitmap and then opened; the band holds the display's own
// drawing moved up by its top (the exit dot at the toe, y 250 − top).
TEST_F(CircleCallPaint, BandWrittenAsBitmapAndOpened)
{
    const std::string path = folder + "/circle.bmp";
    S().OnFileDialog(path);
    fw::Rect r{};
    Open(100, 0, 1.5, [&](D& dlg, Driver&) {
        dlg.Invalidate();
        dlg.Paint(band); // the client size of the screen
        band.Clear();
        EXPECT_TRUE(dlg.OnCallPaint());
        r = D::PaintBand(fw::Size{dlg.GetClientRect().Width(), dlg.GetClientRect().Height()});
    });
    ASSERT_GT(r.Width(), 0);
    const std::vector<unsigned char> b = ReadBytes(path);
    const unsigned stride = (3u * r.Width() + 3u) / 4u * 4u, image = stride * r.Height();
    ASSERT_EQ(b.size(), 54u + image);
    const auto u32 = [&](size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | unsigned(b[at + 3]) << 24; };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(18), unsigned(r.Width()));
    EXPECT_EQ(u32(22), unsigned(r.Height()));
    EXPECT_EQ(b[28], 24);
    const fw::RecordedItem* dot = Find(band, fw::ItemKind::Ellipse);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->rect.top, 247 - r.top);
    EXPECT_EQ(dot->rect.left, 147 - r.left);
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].args.back(), path);
}

TEST_F(CircleCallPaint, UnwritablePathReportedAndNothingLaunched)
{
    S().OnFileDialog(std::string("/nonexistent-folder/circle.bmp"));
    S().OnAnyMessageBox(fw::IDOK);
    Open(100, 0, 1.5, [](D& dlg, Driver&) { EXPECT_FALSE(dlg.OnCallPaint()); });
    EXPECT_TRUE(launcher.Calls().empty());
    ASSERT_FALSE(S().MessageTexts().empty());
    EXPECT_NE(S().MessageTexts().back().find("could not be saved"), std::string::npos);
}

} // namespace

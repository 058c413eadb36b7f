// The bearing stress distributions: the linear distribution against hand
// figures, the recorded shapes at e = 0, L/6 and -L/4, the edge labels, the
// undefined cases drawing no diagram, and CALL_PAINT: cancel, a small band
// written as a 24-bit BMP and handed to the launcher, an unwritable path.

#include "results/pullout/CTrapezData.h"
#include "results/pullout/PulloutScreens.h"

#include "framework/core/DataFolder.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/OffscreenImage.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "notes/NoteSwitch.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

namespace {

using fw::headless::Driver;

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

TEST(TrapezData, LinearDistributionAgainstHandFigures)
{
    // L 4, V 100. e = 0: 25 both ends over B = 4.
    TrapezShape s = LinearDistribution(4.0, 0.0, 100.0);
    ASSERT_TRUE(s.valid);
    EXPECT_DOUBLE_EQ(s.qMax, 25.0);
    EXPECT_DOUBLE_EQ(s.qMin, 25.0);
    EXPECT_DOUBLE_EQ(s.B, 4.0);
    // e = L/6: 2V/L = 50 and 0 over the whole base.
    s = LinearDistribution(4.0, 4.0 / 6.0, 100.0);
    EXPECT_NEAR(s.qMax, 50.0, 1e-12);
    EXPECT_NEAR(s.qMin, 0.0, 1e-12);
    EXPECT_FALSE(s.triangle);
    // e = -L/4: a triangle over B = 3 (L/2 - |e|) = 3 = 0.75 L; q_max =
    // (2V/3) / (L/2 - |e|) = 66.67.
    s = LinearDistribution(4.0, -1.0, 100.0);
    EXPECT_TRUE(s.triangle);
    EXPECT_DOUBLE_EQ(s.B, 3.0);
    EXPECT_NEAR(s.qMax, 66.6667, 1e-4);
    // Nothing to divide by: L = 0, V = 0, |e| = L/2 or more.
    for (auto [L, e, V] : {std::tuple{0.0, 0.0, 100.0}, std::tuple{4.0, 0.0, 0.0}, std::tuple{4.0, 2.0, 100.0},
                           std::tuple{4.0, -3.0, 100.0}})
        EXPECT_FALSE(LinearDistribution(L, e, V).valid) << L << " " << e << " " << V;
}

class TrapezDrawing : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    void SetUp() override
    {
        app.ResetToDefaults();
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 5.5;
        app.m_embedment = 0.5; // Hd 6 > L / 2: s = 0.5769 cy / 6
        app.m_bearingBaseLengthStatic = 4.0;
        app.m_bearingForcesStatic[4] = 100.0;
        app.m_bearingSigmaVStatic = 30.0;
    }
    const fw::RecordedItem* Outline(const fw::RecordingDC& dc) const
    {
        for (const fw::RecordedItem& it : dc.Items())
            if (it.kind == fw::ItemKind::Polyline && it.points.size() == 4 && it.points[1].y == yT - 50) return &it;
        return nullptr;
    }
    // cx 600, cy 600: x0 90, yT 438, s = 0.5769 x 600 / 6 = 57.69, Lpx 230.76.
    static constexpr int cx = 600, cy = 600, yT = 438;
};

TEST_F(TrapezDrawing, ShapesByEccentricity)
{
    struct Case {
        double e;
        fw::Point far; // the outline's third point
        const char *left, *right;
    };
    const Case cases[] = {
        // e 0: a rectangle over the whole base, 25.0 at both ends.
        {0.0, {320, 388}, "25.0", "25.0"},
        // e L/6: a triangle over the whole base from the left, 50.0 and 0.0.
        {4.0 / 6.0, {320, 438}, "50.0", "0.0"},
        // e -L/4: anchored at the right end (320), over 0.75 L = 173 px.
        {-1.0, {147, 438}, "0.0", "66.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        app.m_bearingEStatic = c.e;
        fw::RecordingDC dc({cx, cy});
        DrawTrapezData(dc, app, cx, cy, 4, 5.5);
        const fw::RecordedItem* o = Outline(dc);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->points[2], c.far);
        // Edge labels beside the ends of the whole base.
        const fw::RecordedItem* left = dc.FindText(c.left);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->points[0].x, 36); // x0 - 0.09 cx
        const fw::RecordedItem* right = nullptr;
        for (const fw::RecordedItem& it : dc.Items())
            if (it.kind == fw::ItemKind::Text && it.text == c.right && it.points[0].x == 338) right = &it;
        EXPECT_NE(right, nullptr) << "x0 + Lpx + 0.03 cx";
    }
}

TEST_F(TrapezDrawing, SmallEdgeStressReadsZeroAndUndefinedCasesDrawNoDiagram)
{
    // L 4, V 4, e 0.4: V/L (1 -/+ 6e/L) = 0.4 and 1.6; 0.4 is labelled "0.0".
    app.m_bearingForcesStatic[4] = 4.0;
    app.m_bearingEStatic = 0.4;
    fw::RecordingDC dc({cx, cy});
    DrawTrapezData(dc, app, cx, cy, 2, 5.5);
    EXPECT_NE(dc.FindText("1.6"), nullptr);
    EXPECT_NE(dc.FindText("0.0"), nullptr);
    EXPECT_EQ(dc.FindText("0.4"), nullptr);
    EXPECT_NE(dc.FindText("e  =  0.40  [m]"), nullptr);
    EXPECT_NE(dc.FindText("30.0  [kPa]"), nullptr);
    EXPECT_NE(dc.FindText("Meyerhof equivalent stress distribution"), nullptr);

    // V = 0, L = 0, |e| = L/2 and no height: base lines and labels only, never a division by zero.
    struct Variation {
        double L, e, V, H, E;
    };
    for (const Variation& v : {Variation{4, 0, 0, 5.5, 0.5}, Variation{0, 0, 100, 5.5, 0.5},
                               Variation{4, 2, 100, 5.5, 0.5}, Variation{4, 0, 100, 0, 0}}) {
        app.m_bearingBaseLengthStatic = v.L;
        app.m_bearingEStatic = v.e;
        app.m_bearingForcesStatic[4] = v.V;
        app.m_embedment = v.E;
        fw::RecordingDC z({cx, cy});
        DrawTrapezData(z, app, cx, cy, 4, v.H);
        EXPECT_EQ(Outline(z), nullptr);
        for (const fw::RecordedItem& it : z.Items())
            for (const fw::Point& p : it.points) EXPECT_LT(std::abs(p.x) + std::abs(p.y), 100000);
    }
}

// A renderer standing in for the backend's: a grey page of the size asked.
fw::Bitmap GreyPage(fw::Size size, fw::OffscreenDraw, void*)
{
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

class CallPaint : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    std::string folder = kolv::test::MakeTempDir("call-paint");
    void SetUp() override
    {
        app.ResetToDefaults();
        RegisterPulloutScreens();
        fw::SetOffscreenRenderer(&GreyPage);
        // The tip was turned off by the user.
        ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, false, kTopicPaint));
    }
    void TearDown() override { fw::SetOffscreenRenderer(nullptr); }

    void Press(const std::function<void(CTrapezData&, Driver&)>& act)
    {
        bool shown = false;
        S().OnDialog("IDD_TRAPEZ_DATA", [&](Driver& d) {
            shown = true;
            act(dynamic_cast<CTrapezData&>(d.Dialog()), d);
            if (d.IsOpen()) d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set("m_nCase", 4);
        fw::OpenDialog("CTrapezData", args);
        EXPECT_TRUE(shown);
    }
};

TEST_F(CallPaint, CancelWritesNothingAndStartsNothing)
{
    S().OnFileDialog(std::nullopt);
    Press([&](CTrapezData& dlg, Driver&) { EXPECT_FALSE(dlg.OnCallPaint()); });
    EXPECT_TRUE(launcher.Calls().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(CallPaint, BandIsWrittenAsA24BitBitmapAndOpened)
{
    const std::string path = folder + "/wall.bmp";
    S().OnFileDialog(path);
    int w = 0, h = 0;
    Press([&](CTrapezData& dlg, Driver&) {
        EXPECT_TRUE(dlg.OnCallPaint());
        const fw::Rect band = TrapezPaintBand(dlg.m_cx, dlg.m_cy);
        w = band.Width();
        h = band.Height();
    });
    ASSERT_GT(w, 0);
    const std::vector<unsigned char> b = ReadBytes(path);
    // Rows of 3 w bytes padded to 4; I = stride x h; file 54 + I.
    const unsigned stride = (3u * w + 3u) / 4u * 4u, image = stride * h;
    ASSERT_EQ(b.size(), 54u + image);
    const auto u32 = [&](size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | unsigned(b[at + 3]) << 24; };
    const auto u16 = [&](size_t at) { return b[at] | b[at + 1] << 8; };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(2), 54u + image);
    EXPECT_EQ(u32(6), 0u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), unsigned(w));
    EXPECT_EQ(u32(22), unsigned(h));
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(34), image);
    for (size_t at : {38u, 42u, 46u, 50u}) EXPECT_EQ(u32(at), 0u) << at;
    EXPECT_EQ(b[54], 192); // blue, green, red of the grey page
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].program, "xdg-open");
    EXPECT_EQ(launcher.Calls()[0].args.back(), path);
}

TEST_F(CallPaint, UnwritablePathIsReportedAndNothingStarts)
{
    S().OnFileDialog(std::string("/nonexistent-folder/wall.bmp"));
    S().OnAnyMessageBox(fw::IDOK);
    Press([&](CTrapezData& dlg, Driver&) { EXPECT_FALSE(dlg.OnCallPaint()); });
    EXPECT_TRUE(launcher.Calls().empty());
    ASSERT_FALSE(S().MessageTexts().empty());
    EXPECT_NE(S().MessageTexts().back().find("could not be saved"), std::string::npos);
}

TEST_F(CallPaint, TipShownWhileItsSwitchSaysSo)
{
    ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, true, kTopicPaint));
    int tips = 0;
    S().OnDialog("IDD_SHOW_OR_NOT_PAINT", [&](Driver& d) {
        ++tips;
        d.Click(fw::IDOK);
    });
    S().OnFileDialog(std::nullopt);
    Press([&](CTrapezData& dlg, Driver&) { dlg.OnCallPaint(); });
    EXPECT_EQ(tips, 1);
}

} // namespace

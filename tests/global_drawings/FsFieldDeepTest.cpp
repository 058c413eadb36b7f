// The Fs field of a deep-seated point and its chart of minima.

#include "global/drawings/CGlobalFsFieldDeep.h"
#include "global/drawings/GlobalDrawings.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using fw::headless::Driver;
using D = CGlobalFsFieldDeep;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Four points on the common 11 × 11 deep grid with minima 1.3, 1.6, 1.1,
// 1.8 (each at centre 60, the rest 2.5 and one 1,000,000); the toe 1.5.
void Points(CQzApp& app, int np = 4)
{
    app.m_deepNp = np;
    app.m_deepXpInitial = 1.0, app.m_deepXpFinal = 7.0;
    app.m_deepGridNx = 11, app.m_deepGridNy = 11;
    const double minima[4] = {1.3, 1.6, 1.1, 1.8};
    for (int j = 0; j < np; ++j) {
        app.m_deepPointOwnGrid[j] = 0;
        auto row = app.m_deepFsFieldStatic[j];
        for (int k = 1; k <= 121; ++k) row[k] = 2.5f;
        row[60] = static_cast<float>(np == 4 ? minima[j] : 1.0 + 0.01 * j);
        row[61] = 1.0e6f;
    }
    app.m_globalGridNx = 11, app.m_globalGridNy = 11;
    app.m_globalExitOwnGrid[100] = 0;
    auto toe = app.m_globalFsFieldStatic[100];
    for (int k = 1; k <= 121; ++k) toe[k] = 3.0f;
    toe[5] = 1.5f;
}

std::vector<const fw::RecordedItem*> Bars(const fw::RecordingDC& dc)
{
    std::vector<const fw::RecordedItem*> out;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::FillRect && it.rect.bottom >= 438 && it.rect.top >= 300) out.push_back(&it);
    return out;
}

class FsFieldDeep : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        Points(theApp());
        RegisterGlobalDrawings();
    }
    void TearDown() override { ResetAppForTesting(); }
};

// F = 1.8; the fourth bar 130 px tall (top 310), the shown point p = 2
// bright green, the others darker; labels 1 to 4; "1.800" at the top and
// the shown minimum "1.100" at y = 440 − 130·1.1/1.8 = 360.6 → 360; the
// toe 130·1.5/1.8 = 108.3 px. The title: Xp = 1 + 2·6/3 = 5.00.
TEST_F(FsFieldDeep, ChartOfMinima)
{
    fw::RecordingDC dc{fw::RecordingDC::DeviceInfo{517, 490}};
    std::string caption, title;
    S().OnDialog("IDD_GLOBAL_FS_FIELD_DEEP", [&](Driver& d) {
        caption = d.Window().GetWindowText();
        title = d.Text(D::kDeepTitle);
        dynamic_cast<D&>(d.Dialog()).DrawPicture(dc, fw::Size{517, 490});
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set(globalargs::kDeepPoint, 2);
    fw::OpenDialog(globalargs::kFsFieldDeep, args);
    std::filesystem::create_directories(kolv::test::OutputDir() + "/global");
    dc.WriteSvg(kolv::test::OutputDir() + "/global/fs-field-deep.svg");
    EXPECT_EQ(caption, "   Fs  field  for  Deep-seated  circles - Static");
    EXPECT_EQ(title, "Deep-seated circle passing through  Xp = 5.00, Yp = 0.0");
    EXPECT_EQ(args.Int(globalargs::kResult), 2);

    const DeepChart c = DeepChartMinima(theApp(), 0);
    EXPECT_DOUBLE_EQ(c.top, static_cast<double>(1.8f));
    const auto bars = Bars(dc);
    ASSERT_EQ(bars.size(), 5u); // four points and the toe
    EXPECT_EQ(bars[3]->rect.top, 310);
    EXPECT_EQ(bars[3]->rect.bottom, 440);
    EXPECT_EQ(bars[3]->rect.Width(), 10);
    EXPECT_EQ(bars[2]->brush.color, fw::RGB(0, 255, 0));
    EXPECT_EQ(bars[0]->brush.color, fw::RGB(0, 155, 0));
    EXPECT_EQ(bars[4]->rect, (fw::Rect{55, 331, 65, 440}));
    for (const char* label : {"1", "2", "3", "4", "1.800", "1.100", "Toe", "Np", "Fs"})
        EXPECT_NE(dc.FindText(label), nullptr) << label;
    EXPECT_EQ(dc.FindText("1.100")->points[0].y, 360);
}

// The point shown has the largest minimum: its value is the top's, and the
// axis carries it once (not "1.500" twice, 20 px apart).
TEST_F(FsFieldDeep, TheTopValueIsWrittenOnce)
{
    DeepChart c;
    c.minima = {1.3, 1.5};
    c.toe = 1.2;
    c.top = 1.5;
    fw::RecordingDC dc;
    DrawDeepChart(dc, c, 1);
    const auto tops = std::count_if(dc.Items().begin(), dc.Items().end(),
                                    [](const fw::RecordedItem& it) { return it.kind == fw::ItemKind::Text && it.text == "1.500"; });
    EXPECT_EQ(tops, 1);
}

// Np = 25: bars 6 px wide, labels only at 5, 10, 15, 20, 25; a toe without
// any value gets its 4 px stub.
TEST_F(FsFieldDeep, ManyPointsAndNoToe)
{
    CQzApp& app = theApp();
    Points(app, 25);
    auto toe = app.m_globalFsFieldStatic[100];
    for (int k = 1; k <= 121; ++k) toe[k] = 1.0e6f;
    const DeepChart c = DeepChartMinima(app, 0);
    fw::RecordingDC dc;
    DrawDeepChart(dc, c, 0);
    const auto bars = Bars(dc);
    ASSERT_EQ(bars.size(), 26u);
    EXPECT_EQ(bars[0]->rect.Width(), 6);
    EXPECT_EQ(bars.back()->rect, (fw::Rect{55, 438, 65, 442}));
    EXPECT_EQ(dc.FindText("1"), nullptr);
    EXPECT_NE(dc.FindText("5"), nullptr);
    EXPECT_NE(dc.FindText("25"), nullptr);
}

// Each row is read over the grid it was searched on: point 1 on its own
// 12 × 12 grid has its minimum 0.9 at centre 140, beyond the 121 centres of
// the common grid; point 0 on its own 5 × 5 grid keeps a stale 0.5 at
// centre 40 past its 25 centres, which is no value of it.
TEST_F(FsFieldDeep, EachRowOverItsOwnGrid)
{
    CQzApp& app = theApp();
    app.m_deepPointOwnGrid[1] = 1, app.m_deepPointGridNx[1] = 12, app.m_deepPointGridNy[1] = 12;
    app.m_deepFsFieldStatic[1][140] = 0.9f;
    app.m_deepPointOwnGrid[0] = 1, app.m_deepPointGridNx[0] = 5, app.m_deepPointGridNy[0] = 5;
    auto row0 = app.m_deepFsFieldStatic[0];
    row0[20] = 1.4f;
    row0[40] = 0.5f;
    const DeepChart c = DeepChartMinima(app, 0);
    ASSERT_EQ(c.minima.size(), 4u);
    EXPECT_FLOAT_EQ(static_cast<float>(c.minima[0]), 1.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(c.minima[1]), 0.9f);

    // With Np = 1 the title's Xp is the first point, in feet under Imperial.
    app.m_deepNp = 1;
    app.m_unitSystem = UNITS_IMPERIAL;
    std::string title;
    S().OnDialog("IDD_GLOBAL_FS_FIELD_DEEP", [&](Driver& d) {
        title = d.Text(D::kDeepTitle);
        d.Click(D::kReturn);
    });
    fw::DialogArgs args;
    fw::OpenDialog(globalargs::kFsFieldDeep, args);
    EXPECT_EQ(title, "Deep-seated circle passing through  Xp = 3.28, Yp = 0.0");
    EXPECT_EQ(args.Int(globalargs::kResult), 1);
}

} // namespace

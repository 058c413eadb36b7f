// "Save as Bitmap": the scale height as it opens and as it is typed, the
// section drawn to that scale (band, live surcharge, loads too small to
// draw), and the saved picture with the dialog staying open on Cancel, a
// failed write or a refused entry.

#include "export/ExportDialogs.h"
#include "export/bitmap/CSaveAsBitmap.h"
#include "export/bitmap/SectionPicture.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// H 5.5 m + E 0.5 m, vertical face, level backfill, base 4.2 m, three
// layers 4.2 m long at 0.4, 1.6 and 2.8 m.
void Wall(CQzApp& a)
{
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_runBatter = 0.0;
    a.m_runBackslopeAngle = 0.0;
    a.m_backslopeRise = 0.0;
    a.m_bearingBaseLengthStatic = 4.2;
    a.m_deadSurcharge = a.m_liveSurcharge = 0.0;
    a.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = 0.4 + 1.2 * i;
        a.m_layoutLength[i] = 4.2;
        a.m_layerFaceX[i] = 0.0;
    }
}

// A new design state for each test.
CQzApp& FreshApp()
{
    ResetAppForTesting();
    return theApp();
}

std::vector<fw::RecordedItem> Drawn(const CQzApp& app, double h, int wc = 450, int hc = 320)
{
    fw::RecordingDC dc;
    bitmaps::DrawSectionPicture(dc, app, bitmaps::CollectSectionValues(app), h, wc, hc);
    return dc.Items();
}

bool IsLine(const fw::RecordedItem& i, fw::Point a, fw::Point b)
{
    return i.kind == fw::ItemKind::Line && i.points.size() == 2 && i.points[0] == a && i.points[1] == b;
}

class SaveAsBitmapDrawing : public ::testing::Test {
protected:
    CQzApp& app = FreshApp();
    void SetUp() override
    {
        Wall(app);
    }
};

TEST_F(SaveAsBitmapDrawing, DesignHeightEqualToTheScaleFillsTheBandAndALowerOneKeepsItsTop)
{
    // Client 450 x 320: s = (320 / 5) / h px per m, x0 = 225, the height
    // dimension at x0 - 25 = 200.
    // Hd = h = 6 m: s = 10.667, yB = 0.4 x 320 = 128, T = 128 - 64 = 64 = 0.2 x 320.
    auto has = [](const std::vector<fw::RecordedItem>& items, fw::Point a, fw::Point b) {
        for (const auto& i : items)
            if (IsLine(i, a, b)) return true;
        return false;
    };
    EXPECT_TRUE(has(Drawn(app, 6.0), {200, 128}, {200, 64}));
    // Hd = 3 m (H 2.5 m) at h = 6 m: yB = 128 + (3 - 6) x 10.667 = 96, T = 96 - 32 = 64.
    app.m_wallHeight = 2.5;
    EXPECT_TRUE(has(Drawn(app, 6.0), {200, 96}, {200, 64}));
}

TEST_F(SaveAsBitmapDrawing, AllLiveSurchargeLeavesTheZoneWithoutArrows)
{
    app.m_liveSurcharge = 12.0;
    app.m_livePercent = 100;
    // h = 6 m: s = 10.667, L = 4.2 x 10.667 = 44.8 px, so the zone ends at
    // x = 225 + 44.8 = 269.8; arrows every 0.014 x 450 = 6.3 px, shafts
    // 0.07 x 320 = 22.4 px long.
    int over = 0, beyond = 0;
    for (const auto& i : Drawn(app, 6.0)) {
        if (i.kind != fw::ItemKind::Line || i.pen.color != fw::RGB(255, 255, 0)) continue;
        (i.points[0].x < 269.8 ? over : beyond)++;
        EXPECT_EQ(i.points[1].y, 41) << i.points[0].x; // from T = 64 up to 64 - 22.4 = 41.6, cut to 41
    }
    EXPECT_EQ(over, 0);
    EXPECT_GT(beyond, 10);
    // Half of it dead: half-length shafts over the zone.
    app.m_livePercent = 50;
    over = 0;
    for (const auto& i : Drawn(app, 6.0))
        if (i.kind == fw::ItemKind::Line && i.pen.color == fw::RGB(255, 255, 0) && i.points[0].x < 269.8) {
            ++over;
            EXPECT_EQ(i.points[1].y, 52); // 64 - 11.2 = 52.8
        }
    EXPECT_EQ(over, 8); // x = 225 + 6.3 r < 269.8 for r = 0 to 7
}

TEST_F(SaveAsBitmapDrawing, LoadsOf0001AreNotDrawnButTheirLegendRowStays)
{
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 0.0005;
    app.m_stripPvLive[0] = 0.0005;
    app.m_stripPvDead[1] = app.m_stripPvLive[1] = 0.0;
    app.m_stripPvDead[2] = app.m_stripPvLive[2] = 0.0;
    app.m_hasPointLoad = 1;
    app.m_pointD = 1.0;
    int blueShafts = 0, redShafts = 0;
    std::vector<std::pair<std::string, int>> legend;
    for (const auto& i : Drawn(app, 6.0)) {
        if (i.kind == fw::ItemKind::Line && i.pen.width == 3 && i.pen.color == fw::RGB(0, 0, 255)) ++blueShafts;
        if (i.kind == fw::ItemKind::Line && i.pen.width == 3 && i.pen.color == fw::RGB(255, 0, 0)) ++redShafts;
        if (i.kind == fw::ItemKind::Text && i.text.find("Load") != std::string::npos)
            legend.emplace_back(i.text, i.points[0].y);
        // The point load's name in the screen's dark red, readable on the silver.
        if (i.kind == fw::ItemKind::Text && i.text == "Point Load") {
            EXPECT_EQ(i.textColor, fw::RGB(176, 0, 0));
        }
    }
    EXPECT_EQ(blueShafts, 0);
    EXPECT_EQ(redShafts, 1);
    // Rows 2 and 3 at 0.03 x 320 x row: 19.2 and 28.8.
    EXPECT_EQ(legend, (std::vector<std::pair<std::string, int>>{{"Strip Load", 19}, {"Point Load", 28}}));
}

TEST_F(SaveAsBitmapDrawing, NoLengthAndNoNumberOutOfRangeForEdgeGeometries)
{
    // A slope with no run that starts past the frame, a rise with a level
    // angle, a title over 50 characters.
    app.m_runBatter = 89.0;
    app.m_backslopeRise = 0.0;
    app.m_runBackslopeAngle = 20.0;
    app.m_projectTitle = std::string(60, 'x');
    for (const auto& i : Drawn(app, 1.0)) {
        for (const fw::Point& p : i.points) {
            EXPECT_LE(std::abs(p.x), 10000000);
            EXPECT_LE(std::abs(p.y), 10000000);
        }
        if (i.kind == fw::ItemKind::Text && i.text[0] == 'x') {
            EXPECT_EQ(i.text.size(), 50u);
        }
    }
    // Characters, not bytes: 60 of two bytes each are cut to 50, 100 bytes.
    std::string accented;
    for (int k = 0; k < 60; ++k) accented += "\xC3\xA9";
    EXPECT_EQ(bitmaps::SectionTitle(accented).size(), 100u);
}

class SaveAsBitmapDialog : public ::testing::Test {
protected:
    CQzApp& app = FreshApp();
    std::string folder = kolv::test::MakeTempDir("save-as-bitmap");
    void SetUp() override
    {
        Wall(app);
        RegisterBitmapDialogs();
    }
};

TEST_F(SaveAsBitmapDialog, ImperialTenMetresOpensAs33Feet)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_bitmapScaleHeight = 10.0;
    S().OnDialog("IDD_SAVE_AS_BITMAP", [&](Driver& d) {
        // 10 x 3.28084 = 32.81, rounded to 33.
        EXPECT_EQ(d.Text(1294), "33");
        EXPECT_EQ(d.Text(1573), "[ft.]");
        EXPECT_DOUBLE_EQ(app.m_bitmapScaleHeight, 10.0); // opening writes nothing
        // 20 ft kept as 20 / 3.28084 = 6.096 m.
        d.Type(1294, "20");
        EXPECT_NEAR(app.m_bitmapScaleHeight, 6.096, 0.0005);
        d.Click(fw::IDCANCEL);
    });
    fw::OpenDialog("CSaveAsBitmap");
}

TEST_F(SaveAsBitmapDialog, TypedHeightIsKeptAndARefusedOneChangesNothing)
{
    app.m_bitmapScaleHeight = 10.0;
    S().OnMessageBox("Enter a number.", fw::IDOK);
    S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK);
    S().OnDialog("IDD_SAVE_AS_BITMAP", [&](Driver& d) {
        auto& dlg = dynamic_cast<CSaveAsBitmap&>(d.Dialog());
        EXPECT_EQ(d.Text(1294), "10");
        EXPECT_EQ(d.Text(1573), "[m]");
        d.Type(1294, "6");
        EXPECT_DOUBLE_EQ(dlg.m_h, 6.0);
        EXPECT_DOUBLE_EQ(app.m_bitmapScaleHeight, 6.0);
        d.Type(1294, "six");
        d.Type(1294, "1001");
        EXPECT_DOUBLE_EQ(dlg.m_h, 6.0);
        EXPECT_DOUBLE_EQ(app.m_bitmapScaleHeight, 6.0);
        d.Click(fw::IDCANCEL);
    });
    fw::OpenDialog("CSaveAsBitmap");
    // Cancel keeps the last accepted height for the next opening.
    EXPECT_DOUBLE_EQ(app.m_bitmapScaleHeight, 6.0);
    EXPECT_EQ(S().MessageTexts().size(), 2u);
}

TEST_F(SaveAsBitmapDialog, PictureOf270By150IsSavedAndTheDialogClosesOnlyThen)
{
    const std::string path = folder + "/section.bmp";
    S().OnFileDialog(std::nullopt);
    S().OnFileDialog(folder + "/no-folder/section.bmp");
    S().OnAnyMessageBox(fw::IDOK);
    S().OnFileDialog(path);
    int result = 0;
    S().OnDialog("IDD_SAVE_AS_BITMAP", [&](Driver& d) {
        d.Click(fw::IDOK); // file dialog cancelled
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK); // a folder that does not exist
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.IsOpen());
    });
    result = fw::OpenDialog("CSaveAsBitmap");
    EXPECT_EQ(result, fw::IDOK);
    EXPECT_EQ(std::filesystem::file_size(path), 121854u); // 54 + 812 x 150
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find("no-folder/section.bmp"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "/no-folder"));
}

TEST_F(SaveAsBitmapDialog, RefusedEntryStillSavesButTheDialogStaysOpen)
{
    const std::string path = folder + "/section.bmp";
    S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK, fw::headless::Times::Always);
    S().OnFileDialog(path);
    S().OnDialog("IDD_SAVE_AS_BITMAP", [&](Driver& d) {
        d.Type(1294, "0");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    fw::OpenDialog("CSaveAsBitmap");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_DOUBLE_EQ(app.m_bitmapScaleHeight, 10.0);
}

} // namespace

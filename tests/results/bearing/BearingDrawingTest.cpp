// The free body of the bearing screens as recorded primitives: scale and
// read-out against hand numbers, the forces and their labels by view and
// method, the surcharge thresholds, the loads with their legend and
// resultants, and what is left undrawn where the drawing is not defined.

#include "results/bearing/BearingDrawing.h"

#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bearing;

constexpr fw::Color kYellow = fw::RGB(255, 255, 0);

class FreeBody : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    FreeBodyView view;

    // H 5.4 + E 0.6 m (Hd 6 m), level backfill, vertical face, Ft inclined
    // 0°; static search 4.20 m governed by CDR, seismic 4.90 m by e/L.
    void SetUp() override
    {
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 5.4;
        app.m_embedment = 0.6;
        app.m_runBatter = 0.0;
        app.m_runBackslopeAngle = 0.0;
        app.m_runSlopeAngleKa = 0.0;
        app.m_designMethod = METHOD_AASHTO_2007;
        app.m_mode = MODE_DESIGN;
        app.m_seismicNotApplicable = 0;
        app.m_reqLengthBearingStatic = 4.2;
        app.m_reqLengthBearingSeismic = 4.9;
        app.m_bearingGoverningStatic = "BEARCP";
        app.m_bearingGoverningSeismic = "ECCENT";
        for (int i = 0; i < 52; ++i) app.m_bearingSearchStatic[i] = app.m_bearingSearchSeismic[i] = 0.0;
        app.m_bearingSearchStatic[30] = 1.9;  // eccentricity-governed set: not this view's
        app.m_bearingSearchStatic[50] = 2.1;  // bearing-governed set: Ft at 2.10 m
        app.m_bearingSearchSeismic[30] = 2.6; // eccentricity-governed set
        app.m_bearingSearchSeismic[50] = 2.2;
        const double s2[5] = {60.0, 14.0, 250.0, 0.0, 0.6};
        for (int i = 0; i < 5; ++i) app.m_bearingSearchStatic2[i] = s2[i];
        app.m_bearingSearchSeismic2[0] = 85.0;
        app.m_bearingSearchSeismic2[2] = 270.0;
        app.m_bearingSearchSeismic2[3] = 0.7;
        const double terms[5] = {6.0, 40.0, 3.0, 33.3, 6.0};
        for (int i = 0; i < 5; ++i) app.m_seismicThrustDesign[i] = terms[i];
    }

    std::unique_ptr<fw::RecordingDC> Draw(int w = 800, int h = 600, FreeBodyNotes* notes = nullptr)
    {
        auto dc = std::make_unique<fw::RecordingDC>();
        const BearingDrawInputs in = TakeBearingDrawInputs(app);
        const FreeBodyNotes n = DrawFreeBody(*dc, app, in, ForcesOfDesignSearch(app, view.m_view), DesignSearchStyle(), view, w, h);
        if (notes) *notes = n;
        return dc;
    }
};

int YellowLines(const fw::RecordingDC& dc)
{
    int n = 0;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == kYellow && it.pen.width == 1) ++n; // the arrows, not Fq
    return n;
}

TEST_F(FreeBody, ScaleAndReadOutByHand)
{
    const BearingDrawInputs in = TakeBearingDrawInputs(app);
    // 800 × 600: s = 0.2 × 600 / 6 = 20 px/m, toe at (440, 300).
    const FreeBodyScale sc = ScaleOf(app, in, 4.2, 800, 600);
    EXPECT_DOUBLE_EQ(sc.s, 20.0);
    std::string x, y;
    ReadOut(app, in, 4.2, 800, 600, 540, 200, x, y);
    EXPECT_EQ(x, "X = 5.00 m.");
    EXPECT_EQ(y, "Y = 5.00 m.");
    ReadOut(app, in, 4.2, 800, 600, 440, 300, x, y); // the toe
    EXPECT_EQ(x, "X = 0.00 m.");
    EXPECT_EQ(y, "Y = 0.00 m.");
    // On the bounds (x = 0.4 w, y = 0.75 h) and outside: N/A.
    for (auto [px, py] : {std::pair{320, 200}, {500, 450}, {500, 0}, {800, 200}, {100, 100}}) {
        ReadOut(app, in, 4.2, 800, 600, px, py, x, y);
        EXPECT_EQ(x, "X = N/A") << px << "," << py;
        EXPECT_EQ(y, "Y = N/A");
    }
    // 2 Hd ≤ L: L = 15 m gives s = 20 × 6 / 15 = 8, drawn length 120 px = 0.2 h.
    EXPECT_DOUBLE_EQ(ScaleOf(app, in, 15.0, 800, 600).s, 8.0);
    EXPECT_DOUBLE_EQ(ScaleOf(app, in, 11.99, 800, 600).s, 20.0);
    // The special structures draw at 0.25 h: 25 px/m.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    app.m_trapH = 5.4;
    EXPECT_DOUBLE_EQ(ScaleOf(app, TakeBearingDrawInputs(app), 4.2, 800, 600).s, 25.0);
    // Imperial: the same point reads in feet (5 m × 3.28084 = 16.40 ft).
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_unitSystem = UNITS_IMPERIAL;
    ReadOut(app, TakeBearingDrawInputs(app), 4.2, 800, 600, 540, 200, x, y);
    EXPECT_EQ(x, "X = 16.40 ft.");
}

TEST_F(FreeBody, ForcesOfTheStaticView)
{
    const auto dc = Draw();
    for (const char* t : {"STATIC  DESIGN  REQUIREMENTS", "STATIC  RESULTS", "6.00", "4.20", "Angle of Ft=", "0.00°"})
        EXPECT_NE(dc->FindText(t), nullptr) << t;
    // Ft at 2.10 m (bearing-governed set): ya = 300 − 20 × 2.1 = 258; xb = 440 + 84 = 524.
    const fw::RecordedItem* ft = dc->FindText("Ft = 60.0 kN/m");
    ASSERT_NE(ft, nullptr);
    EXPECT_EQ(ft->points[0], (fw::Point{574, 263}));
    EXPECT_EQ(ft->textColor, fw::kTextRed); // the force's red, dark enough to read on the soil
    EXPECT_NE(dc->FindText("2.10"), nullptr);
    // R: e = 0.6, lr = 20 × (4.2 − 1.2) = 60, xr = 470; label at (480, 335).
    const fw::RecordedItem* r = dc->FindText("R = 250.0 kN/m");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->points[0], (fw::Point{480, 335}));
    EXPECT_EQ(dc->FindText("Pir"), nullptr);
    // No surcharge: no Fq, no arrows.
    EXPECT_EQ(dc->FindText("Fq = 14.0 kN/m"), nullptr);
    EXPECT_EQ(YellowLines(*dc), 0);
    const std::string svg = kolv::test::OutputDir() + "/results/bearing";
    std::filesystem::create_directories(svg);
    EXPECT_TRUE(dc->WriteSvg(svg + "/free_body_static.svg"));
}

// Pir and half the dynamic thrust below the base, from the drawing's left
// edge (0.45 w, where the criteria boxes of the screen end) to the base
// length's extension line at x0, one row each where they fit, else each
// label over its value; the mass width's value clear of them, of its
// arrowheads and of R's arrow. 800 x 600: x0 = 440, y0 = 300, s = 20 px/m,
// room 440 - 4 - 360 = 76 px for "½ Pae = 39.1"; hP = 20 x 6 = 120, the
// dimension 440 to 500; R at 440 + 20 x (4.9 - 2 x 0.7) / 2 = 475 cuts it,
// so "3.00" goes past its right end. 560 x 420: x0 = 308, s = 14, room
// 308 - 4 - 252 = 52 px: each label over its value. The values were once
// moved left by their width, under the criteria box and the table.
TEST_F(FreeBody, SeismicValuesBelowTheBaseReadWhole)
{
    view.m_view = 1;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_seismicThrustDesign[3] = 105.6; // Pir
    app.m_seismicThrustDesign[1] = 78.2;  // Pae: half is 39.1
    struct Case {
        int w, h;
        std::vector<std::string> block;
        int massLeft; // of "3.00"
    };
    const Case cases[] = {
        {800, 600, {"Pir = 105.6", "½ Pae = 39.1", "kN/m"}, 503},
        {560, 420, {"Pir =", "105.6", "½ Pae =", "39.1", "kN/m"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const auto dc = Draw(c.w, c.h);
        const int x0 = static_cast<int>(0.55 * c.w), y0 = c.h / 2, left = static_cast<int>(0.45 * c.w);
        std::vector<std::string> block;
        std::vector<fw::Rect> boxes;
        for (const fw::RecordedItem& i : dc->Items())
            if (i.kind == fw::ItemKind::Text && i.rect.top > y0 && i.rect.right <= x0) {
                block.push_back(i.text);
                boxes.push_back(i.rect);
                EXPECT_GE(i.rect.left, left) << i.text;
                EXPECT_LE(i.rect.right, x0 - 3) << i.text;
            }
        EXPECT_EQ(block, c.block);
        const fw::RecordedItem* mass = dc->FindText("3.00");
        ASSERT_NE(mass, nullptr);
        if (c.massLeft) {
            EXPECT_EQ(mass->rect.left, c.massLeft);
        }
        for (const fw::Rect& b : boxes)
            EXPECT_TRUE(b.right <= mass->rect.left || b.bottom <= mass->rect.top || mass->rect.bottom <= b.top);
    }
}

TEST_F(FreeBody, SeismicViewByMethod)
{
    view.m_view = 1;
    {
        // AASHTO 2007-2010: the eccentricity-governed set (Ft at 2.60 m), Pir
        // and half the dynamic thrust with their value block.
        const auto dc = Draw();
        EXPECT_NE(dc->FindText("SEISMIC  DESIGN  REQUIREMENTS"), nullptr);
        EXPECT_NE(dc->FindText("Ft = 85.0 kN/m"), nullptr);
        EXPECT_NE(dc->FindText("2.60"), nullptr);
        EXPECT_NE(dc->FindText("Pir"), nullptr);
        EXPECT_NE(dc->FindText("½ Pae"), nullptr);
        EXPECT_NE(dc->FindText("Pir = 33.3"), nullptr);
        EXPECT_NE(dc->FindText("½ Pae = 20.0"), nullptr);
        EXPECT_NE(dc->FindText("kN/m"), nullptr);
        EXPECT_NE(dc->FindText("3.00"), nullptr); // width 0.5 H of the mass
    }
    {
        // Methods 5 and 6 label the thrust "Pae = " and draw no half thrust
        // and no value block.
        app.m_designMethod = METHOD_AASHTO_2017;
        const auto dc = Draw();
        EXPECT_NE(dc->FindText("Pae = 85.0 kN/m"), nullptr);
        EXPECT_EQ(dc->FindText("½ Pae"), nullptr);
        EXPECT_EQ(dc->FindText("Pir = 33.3"), nullptr);
        EXPECT_EQ(dc->FindText("3.00"), nullptr);
        EXPECT_NE(dc->FindText("Pir"), nullptr);
    }
    {
        // Asian-Pacific unit labels.
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
        const auto dc = Draw();
        EXPECT_NE(dc->FindText("1/2 Pae = 20.0"), nullptr);
        EXPECT_NE(dc->FindText("0.00deg."), nullptr);
    }
    // Without seismicity no seismic forces at all.
    app.m_seismicNotApplicable = 1;
    EXPECT_EQ(Draw()->FindText("Pir"), nullptr);
}

TEST_F(FreeBody, SurchargeThresholdsAndNotesOnce)
{
    // 0.005 kPa: above the note's 0.001, below the drawing's 0.01.
    app.m_deadSurcharge = 0.005;
    FreeBodyNotes notes;
    auto dc = Draw(800, 600, &notes);
    EXPECT_TRUE(notes.surcharge);
    EXPECT_EQ(view.m_surchargeNoteShown, 1);
    EXPECT_EQ(dc->FindText("Fq = 14.0 kN/m"), nullptr);
    EXPECT_EQ(YellowLines(*dc), 0);
    Draw(800, 600, &notes);
    EXPECT_FALSE(notes.surcharge); // once per opening
    // 12 kPa: Fq and the arrows every 0.014 × 800 = 11.2 px over the width.
    app.m_deadSurcharge = 12.0;
    dc = Draw();
    EXPECT_NE(dc->FindText("Fq = 14.0 kN/m"), nullptr);
    EXPECT_GT(YellowLines(*dc), 3 * 30);
    // Resultants on: Ft and Fq go, the arrows stay.
    view.m_showResultants = 1;
    dc = Draw();
    EXPECT_EQ(dc->FindText("Fq = 14.0 kN/m"), nullptr);
    EXPECT_EQ(dc->FindText("Ft = 60.0 kN/m"), nullptr);
    EXPECT_GT(YellowLines(*dc), 3 * 30);
}

TEST_F(FreeBody, WhatIsNotDefinedIsNotDrawn)
{
    app.m_deadSurcharge = 12.0;
    // A client area without width: the arrow step is 0, no arrows, and the paint ends.
    auto dc = Draw(0, 600);
    EXPECT_EQ(YellowLines(*dc), 0);
    // Back-to-back walls with a zero distance between them: no arrows either.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bH = 5.4;
    app.m_b2bDeadSurcharge = 12.0;
    app.m_b2bDistanceW = 0.0;
    dc = Draw();
    EXPECT_EQ(YellowLines(*dc), 0);
    // No design height: the titles only.
    app.m_b2bH = 0.0;
    app.m_embedment = 0.0;
    dc = Draw();
    EXPECT_EQ(dc->Texts(), (std::vector<std::string>{"STATIC  DESIGN  REQUIREMENTS", "STATIC  RESULTS"}));
    EXPECT_EQ(dc->Count(fw::ItemKind::Polygon), 0);
}

TEST_F(FreeBody, LoadsLegendAndResultantsBeyondTheZone)
{
    // Only a point load: its legend line stands at the top edge.
    app.m_hasPointLoad = 1;
    app.m_pointD = 1.0;
    auto dc = Draw();
    const fw::RecordedItem* point = dc->FindText("Point Load");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->points[0], (fw::Point{408, 0})); // 0.51 × 800
    EXPECT_EQ(point->textColor, fw::kTextRed);         // pure red reads 2.2:1 on the silver
    // A strip load 1 m wide at 3.5 m: its far edge 4.0 m lies within 4.2 m,
    // no resultant; at 3.8 m (far edge 4.3 m) the resultant shows.
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 40.0;
    for (double& live : app.m_stripPvLive) live = 0.0;
    app.m_stripD[0] = 3.5;
    app.m_stripB[0] = 1.0;
    app.m_bearingSearchStatic[32] = 22.5; // strip 1 of the bearing-governed set
    app.m_bearingSearchStatic[35] = 2.8;
    view.m_showResultants = 1;
    dc = Draw();
    EXPECT_EQ(dc->FindText("Strip Load")->points[0].y, 0);
    EXPECT_EQ(dc->FindText("Point Load")->points[0].y, 18); // row 1: 0.03 × 600
    EXPECT_EQ(dc->FindText("22.5 kN/m"), nullptr);
    app.m_stripD[0] = 3.8;
    dc = Draw();
    const fw::RecordedItem* res = dc->FindText("22.5 kN/m");
    ASSERT_NE(res, nullptr);
    // At xb = 524, yb = 300 − 20 × 2.8 = 244, inclined like Ft (t = 0): (602, 239).
    EXPECT_EQ(res->points[0], (fw::Point{602, 239}));
    // A load of 0.001 or less: no figure, no resultant, the legend stays.
    app.m_stripPvDead[0] = 0.001;
    dc = Draw();
    EXPECT_EQ(dc->FindText("22.5 kN/m"), nullptr);
    EXPECT_NE(dc->FindText("Strip Load"), nullptr);
}

TEST_F(FreeBody, LayoutCheckStyleDiffers)
{
    app.m_bearingBaseLengthStatic = 5.0;
    app.m_bearingEStatic = 0.3;
    app.m_bearingForcesStatic[2] = 61.0;
    app.m_bearingForcesStatic[4] = 240.0;
    app.m_mode = MODE_ANALYSIS;
    fw::RecordingDC dc;
    DrawFreeBody(dc, app, TakeBearingDrawInputs(app), ForcesOfLayoutCheck(app, 0), LayoutCheckStyle(), view, 800, 600);
    // No titles in ANALYSIS mode; R from e = 0.30 over L = 5: xr = 440 + 20 × 4.4 / 2 = 484.
    EXPECT_EQ(dc.FindText("STATIC  RESULTS"), nullptr);
    EXPECT_EQ(dc.FindText("STATIC  PARAMETERS"), nullptr);
    EXPECT_EQ(dc.FindText("R = 240.0 kN/m")->points[0], (fw::Point{494, 335}));
    EXPECT_NE(dc.FindText("Ft = 61.0 kN/m"), nullptr);
    app.m_mode = MODE_DESIGN;
    dc.Clear();
    DrawFreeBody(dc, app, TakeBearingDrawInputs(app), ForcesOfLayoutCheck(app, 0), LayoutCheckStyle(), view, 800, 600);
    EXPECT_EQ(dc.FindText("STATIC  PARAMETERS")->points[0], (fw::Point{64, 84}));
}

} // namespace

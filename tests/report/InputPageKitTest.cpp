// What the input pages share: unit texts by unit system and label variant,
// the page's restoring of the DC, and the table of concentrated loads in
// print units.

#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "report/input/InputPageKit.h"
#include "report/input/PrintLoads.h"

#include "PageTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;
using report::input::UnitTexts;

// Checks the pieces the input pages share by driving them directly, without printing a whole page.
// The tests write design values into the one shared application object, then compare unit texts,
// formatted numbers, converted loads or the selections left on a recording DC. Because that object
// outlives each test, the fixture resets it before and after, so a test needs to set only the
// fields it depends on.
class InputPageKit : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(InputPageKit, UnitTextsFollowUnitSystemAndLabelVariantIndependently)
{
    struct Row {
        int units, variant;
        const char *pressure, *unitWeight, *area, *strength, *degree, *tan;
    };
    // The unit system picks the unit and the variant picks its spelling: area goes from mm to in
    // with the system, and from a raised 2 to ^2 with the Asian-Pacific variant.
    // UNIT_LABELS_UNREAD must give the raised forms, as the Western variant does.
    const Row rows[] = {
        {0, UNIT_LABELS_WESTERN, "kPa", " kN/m \u00B3", "mm \u00B2", "MPa", "\u00B0", "\u00B7tan"},
        {0, UNIT_LABELS_ASIAN_PACIFIC, "kPa", " kN/m^3", "mm^2", "MPa", "deg.", " tan"},
        {1, UNIT_LABELS_UNREAD, "lb/ft \u00B2", " lb/ft \u00B3", "in \u00B2", "kips/in \u00B2", "\u00B0", "\u00B7tan"},
        {1, UNIT_LABELS_ASIAN_PACIFIC, "lb/ft^2", " lb/ft^3", "in^2", "kips/in^2", "deg.", " tan"},
    };
    for (const Row& r : rows) {
        // Both codes are set before the view is built and prepared, so the texts come from this
        // row's pair.
        theApp().m_unitSystem = r.units;
        theApp().m_unitLabelVariant = r.variant;
        CQzView view(theApp());
        view.PreparePrintValues();
        const UnitTexts u = UnitTexts::Of(view);
        SCOPED_TRACE(testing::Message() << r.units << " " << r.variant);
        EXPECT_EQ(u.Pressure(), r.pressure);
        EXPECT_EQ(u.UnitWeight(), r.unitWeight);
        EXPECT_EQ(u.Area(), r.area);
        EXPECT_EQ(u.Strength(), r.strength);
        EXPECT_EQ(u.Degree(), r.degree);
        EXPECT_EQ(u.Tan(), r.tan);
        // Length has no column in the table because it depends on the unit system alone.
        EXPECT_EQ(u.Length(), r.units ? "ft" : "m");
    }
}

TEST_F(InputPageKit, PageSelectsAgainWhatWasSelectedWhenItBegan)
{
    auto dc = TwipsDC();
    dc->SelectFont(report::GreekFont()); // any font other than the body font
    const fw::Pen pen = fw::Pen{fw::PenStyle::Dot, 7, fw::kBlack};
    const fw::Brush brush = fw::Brush::SolidBrush(fw::RGB(1, 2, 3));
    dc->SelectPen(pen);
    dc->SelectBrush(brush);
    const fw::Font before = dc->CurrentFont();
    {
        report::input::InputPage page(*dc);
        page.Title("T");
        page.Greek(1000, "w");
        // Pen and brush are changed on the DC itself, behind the page's back; they must be put
        // back all the same.
        dc->SelectPen(report::input::RulePen());
        dc->SelectBrush(fw::Brush::Hollow());
        page.Sub(1000, "x", 40);
        // Greek and Sub need fonts of their own, yet must leave the body font selected for the
        // text that follows.
        EXPECT_EQ(dc->CurrentFont(), page.body);
    }
    // The page's scope has closed, so its destructor has run and the three selections made before
    // it must be back.
    EXPECT_EQ(dc->CurrentFont(), before);
    EXPECT_EQ(dc->CurrentPen(), pen);
    EXPECT_EQ(dc->CurrentBrush(), brush);
}

TEST_F(InputPageKit, NumbersKeepTheirSignAndThePoint)
{
    EXPECT_EQ(report::input::Num("%.2f", -1.5), "-1.50");
    EXPECT_EQ(report::input::Num("%.2f", 0.0), "0.00");
    EXPECT_EQ(report::input::Num("%.4f", 0.33333), "0.3333");
}

TEST_F(InputPageKit, LoadTableOfAWallInImperialUnits)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_pointD = 2.0;
    // Array indices count from 0, so [1] is strip 2. Loads of one kind lie side by side in the
    // table: strip dead loads take slots 1 to 3, live loads 4 to 6.
    a.m_stripPvDead[1] = 10.0;
    a.m_stripPvLive[2] = 5.0;
    a.m_stripD[2] = 3.0;
    a.m_stripB[0] = 1.5;
    a.m_stripY[1] = 0.5;
    a.m_isoPvDead[2] = 4.0;
    a.m_isoPvLive[2] = 6.0;
    a.m_isoD[0] = 1.0;
    a.m_isoB[1] = 2.0;
    a.m_isoL[2] = 3.0;
    a.m_isoY[0] = 0.25;
    a.m_horizPh[1] = 7.0;
    a.m_horizLb[1] = 0.5;
    a.m_horizZh[0] = 1.0;
    // fL 3.28084 ft/m, fQ 68.519 lb/ft per kN/m, fP 224.8 lb/kN
    const report::PrintLoads t = report::ConvertLoadsForPrint(a, 3.28084, 68.519, 224.8);
    struct Cell {
        int index;
        double value;
    };
    // Lengths scale by fL, strip and horizontal loads by fQ, isolated loads by fP: slot 18 is (4 +
    // 6) * 224.8 = 2248.
    const Cell cells[] = {
        {0, 6.56168},    // 2 m
        {2, 685.19},     // strip 2 Pv-d 10 kN/m
        {6, 342.595},    // strip 3 Pv-l 5 kN/m
        {9, 9.84252},    // strip 3 d 3 m
        {10, 4.92126},   // strip 1 b 1.5 m
        {14, 1.64042},   // strip 2 depth 0.5 m
        {18, 2248.0},    // isolated 3: 4 + 6 kN
        {19, 3.28084},   // isolated 1 d
        {23, 6.56168},   // isolated 2 b
        {27, 9.84252},   // isolated 3 L
        {28, 0.82021},   // isolated 1 depth
        {32, 479.633},   // horizontal 2 Ph 7 kN/m
        {34, 1.64042},   // horizontal 2 Lb
        {35, 3.28084},   // horizontal 1 Zh
    };
    for (const Cell& c : cells) EXPECT_NEAR(t[static_cast<std::size_t>(c.index)], c.value, 1e-4) << c.index;
}

TEST_F(InputPageKit, LoadTableOfABridgeAbutmentHoldsOnlyItsSeatAndHorizontalLoad)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutPvDead = 50;
    a.m_abutPvLive = 30;
    a.m_abutLoadDistance = 1.2;
    a.m_abutFh = 0.1;
    a.m_abutT = 0.5;
    a.m_abutPh = 5;
    a.m_abutD = 1.45;
    a.m_abutB = 0.2;
    a.m_pointD = 9; // the wall's loads are not read
    a.m_isoPvDead[0] = 9;
    // Factors of 1 leave the metric values as they are, so only the sums and differences are under
    // test.
    const report::PrintLoads t = report::ConvertLoadsForPrint(a, 1, 1, 1);
    report::PrintLoads expected{};
    expected[1] = 80;    // dead + live
    expected[7] = 1.2;   // distance
    expected[10] = 0.6;  // fh + t
    expected[31] = 5;    // Ph
    expected[33] = 1.25; // d - b
    // The whole table is compared, so a wall load that leaked in, such as the 9 of m_pointD in
    // slot 0, would fail against the expected zero.
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], expected[i], 1e-12) << i;
}

} // namespace

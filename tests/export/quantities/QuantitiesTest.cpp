// Quantities and cost driven as a user would: the quantities of a layout,
// unit costs typed, Error No.1100, the Enter ring, RETURN and Esc, File
// New, the text file byte for byte and the printed page.

#include "export/ExportDialogs.h"
#include "export/quantities/CQuantities.h"
#include "export/quantities/QuantitiesFixture.h"

#include "framework/core/TextFile.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using kolv::test::GeogridLayout;
using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

constexpr int kRemarks = 1060;
constexpr int kCost1 = 1294;
constexpr int kQuantity1 = 2212;
constexpr int kCostText1 = 2217;
constexpr int kTotal = 2222;
constexpr int kPrint = 2209;
constexpr int kSaveText = 2210;

class Quantities : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        GeogridLayout(theApp());
        RegisterQuantitiesDialogs();
    }
    void TearDown() override
    {
        fw::RegisterDialog("CQuantities", {});
        ResetAppForTesting();
    }
    static void Open(std::function<void(Driver&)> script)
    {
        S().OnDialog("IDD_QUANTITIES", std::move(script));
        fw::OpenDialog("CQuantities");
    }
};

// "12.5" for type #2 with 10.00 m2/m costs 125.00; with 2 for type #1
// (4.00 m2/m, 8.00) the total is 133.00.
TEST_F(Quantities, UnitCostTimesQuantity)
{
    Open([](Driver& d) {
        EXPECT_EQ(d.Dialog().GetTemplate().caption, "   Calculate quantities and cost");
        EXPECT_EQ(d.Text(2225), "DESIGN mode : Quantities for 3 layers of Geogrid.");
        EXPECT_EQ(d.Text(2223), "Geogrid\ntype");
        EXPECT_EQ(d.Text(2226), "m \u00B2 / m");
        EXPECT_EQ(d.Text(2227), "[ $ ] / m \u00B2");
        EXPECT_EQ(d.Text(kQuantity1), "4.00");
        EXPECT_EQ(d.Text(kQuantity1 + 1), "10.00");
        EXPECT_EQ(d.Text(kQuantity1 + 2), "0.00");
        d.Type(kCost1 + 1, "12.5");
        EXPECT_EQ(d.Text(kCostText1 + 1), "125.00");
        d.Type(kCost1, "2");
        EXPECT_EQ(d.Text(kCostText1), "8.00");
        EXPECT_EQ(d.Text(kTotal), "133.00");
        d.PressEscape();
    });
    EXPECT_TRUE(S().MessageTexts().empty());
}

// The total is rounded to single precision: 16777216 + 1 = 16777217 is
// not a float, it shows as 16777216.00.
TEST_F(Quantities, TotalInSinglePrecision)
{
    CQzApp& a = theApp();
    a.m_layoutLength[0] = 1.0;
    a.m_layoutLength[1] = 1.0;
    a.m_layoutLayerCount = 2; // 1.00 of each type
    Open([](Driver& d) {
        d.Type(kCost1, "16777216");
        d.Type(kCost1 + 1, "1");
        EXPECT_EQ(d.Text(kCostText1), "16777216.00");
        EXPECT_EQ(d.Text(kTotal), "16777216.00");
        d.PressEscape();
    });
}

// A character that is neither a digit nor a point raises Error No.1100,
// once per such character at each change; "-5" is still read as -5.
TEST_F(Quantities, Error1100PerCharacterPerChange)
{
    S().OnAnyMessageBox(fw::IDOK, fw::headless::Times::Always);
    S().OnMessage(1100, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    Open([](Driver& d) {
        d.Type(kCost1 + 1, "-5");
        EXPECT_EQ(S().MessageTexts().size(), 1u);
        EXPECT_EQ(d.Text(kCostText1 + 1), "-50.00");
        EXPECT_EQ(d.Text(kTotal), "-50.00");
        d.Type(kCost1 + 1, "1,5 $");
        EXPECT_EQ(S().MessageTexts().size(), 4u); // ",", " " and "$"
        EXPECT_EQ(d.Text(kCostText1 + 1), "10.00");
        d.Type(kCost1 + 1, "abc");
        EXPECT_EQ(d.Text(kCostText1 + 1), "0.00");
        // A unit cost with no finite value reads as 0: no "inf" or "nan"
        // in the costs and the total (type #1 costs 2 x 4.00 = 8.00).
        d.Type(kCost1, "2");
        for (const char* text : {"inf", "nan", "-INFINITY", "1e39"}) {
            d.Type(kCost1 + 1, text);
            EXPECT_EQ(d.Text(kCostText1 + 1), "0.00") << text;
            EXPECT_EQ(d.Text(kTotal), "8.00") << text;
        }
        d.PressEscape();
    });
    ASSERT_FALSE(S().MessageTexts().empty());
    EXPECT_EQ(S().MessageTexts()[0], "Please insert a number and not a character.");
    for (const fw::headless::Shown& shown : S().Record()) {
        if (shown.kind == fw::headless::ShownKind::Dialog && shown.name != "IDD_QUANTITIES") {
            EXPECT_EQ(shown.number, 1100);
        }
    }
}

// Enter walks remarks, the five unit costs and back; only RETURN keeps
// what was typed for the next opening, Esc drops it.
TEST_F(Quantities, EnterRingAndReturn)
{
    Open([](Driver& d) {
        d.SetFocus(kRemarks);
        const int ring[] = {kCost1, kCost1 + 1, kCost1 + 2, kCost1 + 3, kCost1 + 4, kRemarks};
        for (int next : ring) {
            d.PressEnter();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), next);
        }
        d.Type(kCost1 + 2, "3.5");
        d.Type(kRemarks, "first try");
        d.PressEscape();
    });
    EXPECT_EQ(theApp().m_quantityUnitCost[2], "0.00");
    EXPECT_EQ(theApp().m_quantityRemarks, "");
    Open([](Driver& d) {
        d.Type(kCost1 + 1, "3.5");
        d.Type(kRemarks, "kept");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(theApp().m_quantityUnitCost[1], "3.5");
    EXPECT_EQ(theApp().m_quantityRemarks, "kept");
    // Kept costs are priced when the dialog opens again: 3.5 x 10 = 35.00.
    Open([](Driver& d) {
        EXPECT_EQ(d.Text(kCost1 + 1), "3.5");
        EXPECT_EQ(d.Text(kCostText1 + 1), "35.00");
        EXPECT_EQ(d.Text(kTotal), "35.00");
        EXPECT_EQ(d.Text(kRemarks), "kept");
        d.PressEscape();
    });
    // File New: "0.00" and no remarks again.
    theApp().ResetToDefaults();
    GeogridLayout(theApp());
    Open([](Driver& d) {
        EXPECT_EQ(d.Text(kCost1 + 1), "0.00");
        EXPECT_EQ(d.Text(kRemarks), "");
        d.PressEscape();
    });
}

// Equally spaced single-type layouts put everything on type #1; metal
// counts lineal length per unit length, L / Sh, the same in SI and
// Imperial: 3 layers of 5 m every 0.75 m give 3 x 6.667 = 20.00; a layer
// without a spacing adds nothing.
TEST_F(Quantities, QuantitiesByModeAndKind)
{
    CQzApp& a = theApp();
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_geosynRc[0] = 0.5;
    QuantityTable q = ComputeQuantities(a);
    EXPECT_DOUBLE_EQ(q.quantity[0], 7.0); // (4 + 5 + 5) x 0.5
    EXPECT_DOUBLE_EQ(q.quantity[1], 0.0);

    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_mode = MODE_ANALYSIS;
    a.m_layoutLayerCount = 4;
    for (int i = 0; i < 4; ++i) {
        a.m_layoutLength[i] = 5.0;
        a.m_metalLayerTypeAnl[i] = i < 3 ? 2 : 1;
        a.m_layerSh[i] = i < 3 ? 0.75 : 0.0;
    }
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        a.m_unitSystem = units;
        q = ComputeQuantities(a);
        EXPECT_NEAR(q.quantity[1], 20.0, 1e-9) << units;
        EXPECT_EQ(q.quantity[0], 0.0) << units;
    }
    // Geosynthetics in Imperial: ft2/ft, the length times 3.28084.
    a.m_reinforcementKind = REINF_GEOTEXTILE;
    a.m_geoLayerTypeAnl[0] = 5;
    a.m_geosynRcAnl[4] = 1.0;
    a.m_layoutLayerCount = 1;
    EXPECT_NEAR(ComputeQuantities(a).quantity[4], 5.0 * 3.28084, 1e-9);
}

TEST(UnitCost, ReadAsScanfReadsAFloat)
{
    EXPECT_EQ(ReadUnitCost("12.5"), 12.5f);
    EXPECT_EQ(ReadUnitCost(" -5"), -5.0f);
    EXPECT_EQ(ReadUnitCost("+2x"), 2.0f);
    EXPECT_EQ(ReadUnitCost("1,5"), 1.0f);
    EXPECT_EQ(ReadUnitCost("abc"), 0.0f);
    EXPECT_EQ(ReadUnitCost(""), 0.0f);
    EXPECT_EQ(ReadUnitCost("0.1"), 0.1f);
}

// The text file of the geogrid layout, with 2 and 12.5 as unit costs and
// remarks with a Latin-1 letter and one beyond it.
TEST_F(Quantities, TextFileByteForByte)
{
    const std::string folder = kolv::test::MakeTempDir("quantities");
    S().OnFileDialog(folder + "/costs");
    Open([](Driver& d) {
        d.Type(kRemarks, "Caf\u00E9 \u20AC");
        d.Type(kCost1, "2");
        d.Type(kCost1 + 1, "12.5");
        d.Click(kSaveText);
        d.PressEscape();
    });
    EXPECT_EQ(S().Record().back().name, "*.txt");
    const std::string rule(65, '=');
    const std::string expected = "DESIGN mode : Quantities for 3 layers of Geogrid.\r\n"
                                 "Caf\xE9 ?\r\n"
                                 "  \r\n\r\n\r\n\r\n" +
                                 rule + "\r\n" +
                                 " Geogrid      Area of reinforcement   Cost per unit area   Cost\r\n"
                                 "   type       per unit length of wall\r\n"
                                 "                       m\xB2 / m.            [$] / m\xB2         [$]\r\n" +
                                 rule + "\r\n" +
                                 "    #1                 4.00                2.00            8.00\r\n"
                                 "    #2                10.00               12.50          125.00\r\n"
                                 "    #3                 0.00                0.00            0.00\r\n"
                                 "    #4                 0.00                0.00            0.00\r\n"
                                 "    #5                 0.00                0.00            0.00\r\n" +
                                 rule + "\r\n" + std::string(42, ' ') + "Total:    $ 133.00\r\n" +
                                 "  \r\n\r\n\r\n\r\n";
    const std::optional<std::string> written = fw::ReadWholeFile(folder + "/costs.txt");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, expected);
}

// Metal in Imperial with caret labels: the units line of the file.
TEST_F(Quantities, MetalUnitsLine)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_unitSystem = UNITS_IMPERIAL;
    CQuantities dlg;
    S().OnDialog("IDD_QUANTITIES", [&](Driver& d) {
        EXPECT_EQ(d.Text(2226), "(Lineal ft.) / ft");
        d.PressEscape();
    });
    dlg.DoModal();
    const std::vector<std::string> lines = dlg.QuantitiesTextLines();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[7], " Metal Mats   Length of reinforcement        Cost per      Cost");
    EXPECT_EQ(lines[9], "               [Lineal ft.] / ft.           [$] / ft       [$]");
}

// A file that cannot be written is told with its path; nothing is left.
TEST_F(Quantities, FailedSaveIsTold)
{
    const std::string folder = kolv::test::MakeTempDir("quantities-fail");
    const std::string path = folder + "/missing/costs.txt";
    S().OnFileDialog(path);
    S().OnAnyMessageBox(fw::IDOK);
    Open([](Driver& d) {
        d.Click(kSaveText);
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
    });
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find(path), std::string::npos) << S().MessageTexts()[0];
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The printed page: job "test", one page; at 96 dpi the font is 16 px
// (12 pt), its cell P high, lines 1.5 P apart from y0 = P, the table from
// y1 = y0 + 7 V + 50; texts at multiples of P from the origin (100, 100).
TEST_F(Quantities, PrintoutRecorded)
{
    fw::RecordingPrintService service;
    fw::ScopedPrintService scoped{service};
    Open([](Driver& d) {
        d.Type(kRemarks, "North");
        d.Type(kCost1 + 1, "12.5");
        d.Click(kPrint);
        d.PressEscape();
    });
    ASSERT_NE(service.LastJob(), nullptr);
    const fw::RecordingPrintService::Job& job = *service.LastJob();
    EXPECT_EQ(job.title, "test");
    ASSERT_EQ(job.pages.size(), 1u);
    const fw::RecordingDC& page = *job.pages[0];
    const fw::RecordedItem* title = page.FindText("DESIGN mode : Quantities for 3 layers of Geogrid.");
    const fw::RecordedItem* total = page.FindText("Total :     $");
    const fw::RecordedItem* totalValue = page.FindText("125.00");
    const fw::RecordedItem* unit = page.FindText(" m \u00B2 / m.");
    ASSERT_TRUE(title && total && totalValue && unit);
    ASSERT_NE(page.FindText("North"), nullptr);
    ASSERT_NE(page.FindText("12.5"), nullptr);
    // The title stands at x = 100 + 6 P.
    ASSERT_EQ((title->points[0].x - 100) % 6, 0);
    const int P = (title->points[0].x - 100) / 6;
    EXPECT_GE(P, 16); // at least the 16 px of the font's characters
    const int V = 3 * P / 2;
    EXPECT_EQ(title->points[0].y, 100 + P + V);
    const int y1 = P + 7 * V + 50;
    EXPECT_EQ(total->points[0], (fw::Point{100 + 21 * P, 100 + y1 + 11 * V}));
    EXPECT_EQ(unit->points[0], (fw::Point{100 + 11 * P, 100 + y1 + 3 * V}));
    // Three rules, 10 px wide, from 4 P to 33 P.
    int rules = 0;
    for (const fw::RecordedItem& item : page.Items())
        if (item.kind == fw::ItemKind::Line) {
            ++rules;
            EXPECT_EQ(item.pen.width, 10);
            EXPECT_EQ(item.points[0].x, 100 + 4 * P);
            EXPECT_EQ(item.points[1].x, 100 + 33 * P);
        }
    EXPECT_EQ(rules, 3);
}

// Cancel in the printer dialog prints nothing.
TEST_F(Quantities, CancelledPrinterDialogPrintsNothing)
{
    fw::RecordingPrintService service;
    service.cancelPrinterDialog = true;
    fw::ScopedPrintService scoped{service};
    S().OnAnyMessageBox(fw::IDOK, fw::headless::Times::Always);
    Open([](Driver& d) {
        d.Click(kPrint);
        d.PressEscape();
    });
    for (const auto& job : service.Jobs()) EXPECT_TRUE(job.pages.empty());
}

} // namespace

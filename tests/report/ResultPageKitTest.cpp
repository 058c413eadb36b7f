// The result pages' shared frame: columns, layer blocks, product labels,
// row types, numbers (long ones whole, no inf or NaN) and the font and pen
// a page leaves behind.

#include "report/results/ResultPageKit.h"

#include "PageTestSupport.h"
#include "report/CQzView.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace report::page;

// Checks the shared helpers from the plain functions, which turn columns, lines, layer counts and
// values into positions and cell texts, up to a ResultPage drawing on a recording DC. The row type
// and page tests work on the one application object behind theApp(), so it is reset before and
// after every test and no state carries over into the next.
class ResultPageKit : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(ResultPageKit, ColumnsAndLines)
{
    // Columns start at 1000 and step by 200 unless a step is given: 1000 + 14.5 x 200 = 3900, and
    // 1000 + 57 x 180 = 11260 with the narrower step.
    EXPECT_EQ(ColumnX(-2), 600);
    EXPECT_EQ(ColumnX(14.5), 3900);
    EXPECT_EQ(ColumnX(36.3), 8260);
    EXPECT_EQ(ColumnX(49.7), 10940);
    EXPECT_EQ(ColumnX(-2, 180), 640);
    EXPECT_EQ(ColumnX(57, 180), 11260);
    EXPECT_EQ(LineY(5), -1000);
    EXPECT_EQ(HeaderY(11), -2100);
    EXPECT_EQ(CombinedFirstLine(20), 5);
    EXPECT_EQ(CombinedFirstLine(21), 4);
}

TEST_F(ResultPageKit, LayerBlocks)
{
    struct Case {
        // Layers count from 0 and end is excluded, so block 1 of exactly 50 layers is empty (50 to
        // 50). Block 7 of 100 layers gives 50 to 100, the range of the second block.
        int block, count, begin, end;
    } cases[] = {
        {0, 50, 0, 50}, {1, 51, 50, 51}, {1, 50, 50, 50}, {0, 60, 0, 50}, {7, 100, 50, 100}, {0, 0, 0, 0}, {0, 150, 0, 50},
    };
    for (const Case& c : cases) {
        const LayerRange r = BlockLayers(c.block, c.count);
        EXPECT_EQ(r.begin, c.begin) << c.block << " " << c.count;
        EXPECT_EQ(r.end, c.end) << c.block << " " << c.count;
    }
    EXPECT_EQ(AllLayers(23).end, 23);
}

TEST_F(ResultPageKit, ProductLabelsCutAtTheLimit)
{
    EXPECT_EQ(ProductLabel("ABCDEFGHIJKLMNOPQRST", 20), "ABCDEFGHIJKLMNOPQRST");
    // The two dots count towards the limit: 21 letters at limit 20 keep 18 and add "..".
    EXPECT_EQ(ProductLabel("ABCDEFGHIJKLMNOPQRSTU", 20), "ABCDEFGHIJKLMNOPQR..");
    EXPECT_EQ(ProductLabel("ABCDEFGHIJKL", 12), "ABCDEFGHIJKL");
    EXPECT_EQ(ProductLabel("ABCDEFGHIJKLM", 12), "ABCDEFGHIJ..");
    EXPECT_EQ(ProductLabel("", 12), "");
}

TEST_F(ResultPageKit, RowTypeByModeAndSpacing)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_reinfProductName[0] = "First";
    // Types count from 1 but the names from 0, so a layer of type 3 reads element 2.
    a.m_reinfProductName[2] = "Third";
    a.m_geoLayerType[0] = 3;
    a.m_geoLayerTypeAnl[0] = 3;
    a.m_metalLayerTypeAnl[0] = 9;

    a.m_mode = MODE_DESIGN;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    // Built once: Cell looks up mode, spacing and kind in the application at each call, so the
    // changes below show without new labels.
    ProductLabels labels = MakeProductLabels(a, 20);
    EXPECT_EQ(TypeNumberCell(a, 0), "N/A");
    EXPECT_EQ(labels.Cell(a, 0), "First"); // single type: the label of type 1

    a.m_spacingOption = SPACING_MULTIPLE;
    EXPECT_EQ(TypeNumberCell(a, 0), "3");
    EXPECT_EQ(labels.Cell(a, 0), "Third");

    a.m_mode = MODE_ANALYSIS;
    EXPECT_EQ(TypeNumberCell(a, 0), "3");
    a.m_reinforcementKind = REINF_METAL_STRIP;
    EXPECT_EQ(TypeNumberCell(a, 0), "9"); // a type outside 1-5 prints its number
    EXPECT_EQ(labels.Cell(a, 0), "");     // and no product name
}

TEST_F(ResultPageKit, NumbersWholeAndNeverInfinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::string big = Num("%.3f", 1e60);
    // The double nearest 1e60 has 60 digits (999...904): with the point and
    // three decimals 64 characters, more than the 50 of a field.
    EXPECT_EQ(big.size(), 64u);
    EXPECT_EQ(big.substr(big.size() - 4), ".000");
    EXPECT_EQ(Num("%.2f", inf), "N/A");
    EXPECT_EQ(Num("%.2f", std::nan("")), "N/A");
    // A ratio this large counts as no result, although Num would print it whole.
    EXPECT_EQ(Ratio("%.3f", 1e6), "N/A");
    EXPECT_EQ(Ratio("%.3f", 1.5), "1.500");
    EXPECT_EQ(Quotient("%.3f", 3.0, 0.0), "N/A");
    EXPECT_EQ(Quotient("%.3f", 3.0, 2.0), "1.500");
    EXPECT_EQ(Pair("%.1f", 12.5, DivideOrNaN(1.0, 0.0)), "12.5/N/A");
    // True picks the second format, so 12.6 is rounded to a whole number.
    EXPECT_EQ(NumBy(true, "%.1f", "%.0f", 12.6), "13");
}

TEST_F(ResultPageKit, PageRestoresFontAndPen)
{
    CQzView view(theApp());
    auto dc = reporttest::TwipsDC();
    const fw::Font before = dc->CurrentFont();
    const fw::Pen pen = dc->CurrentPen();
    {
        // The inner scope matters: font and pen are put back when the page object ends, so the
        // checks after it need it gone.
        ResultPage page(view, *dc);
        page.Title(5, "TITLE");
        page.UseTextFont();
        page.TableRules(11, 3, 600, 9800);
        EXPECT_EQ(dc->CurrentFont(), TextFont());
    }
    EXPECT_EQ(dc->CurrentFont(), before);
    EXPECT_EQ(dc->CurrentPen(), pen);
    EXPECT_EQ(reporttest::TextAt(*dc, 1200, -1000), "TITLE");
    int rules = 0;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Line) {
            EXPECT_TRUE(item.points[0].y == 2000 || item.points[0].y == 2800);
            ++rules;
        }
    EXPECT_EQ(rules, 2);
}

} // namespace

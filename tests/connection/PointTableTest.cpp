// The five-point test table shared by the connection dialogs: markers for
// points not given, reading back, deletion, the non-decreasing rule, the
// reading of a stored curve, and the axis ends of the curve plot.

#include "connection/CurvePlot.h"
#include "connection/PointTable.h"

#include "engine/AnalysisColumns.h"
#include "framework/grid/CSpread_7065.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using connection::kPointNotGiven;

void Put(CSpread_7065& sheet, int col, int row, const char* text)
{
    sheet.SetCol(col);
    sheet.SetRow(row);
    sheet.SetValue(text);
}

std::string Cell(CSpread_7065& sheet, int col, int row)
{
    sheet.SetCol(col);
    sheet.SetRow(row);
    return sheet.GetValue();
}

TEST(PointTable, RowsAboveTheBoundShowEmpty)
{
    CSpread_7065 sheet;
    connection::SetUpPointTable(sheet, connection::PointTableLook{"Confining Stress, Sigma", "CRu", "[kPa]", ""});
    // 478821 kPa is the SI value of the marker written from Imperial units:
    // a point not given under the 478800 bound, a shown point under none.
    const double sigma[5] = {0.0, 50.0, 478821.0, kPointNotGiven, 478799.0};
    const double ratio[5] = {0.5, 0.895, 0.9, 0.9, 0.9};
    connection::FillPointTable(sheet, sigma, ratio, engine::kConnectionPointNotGivenAbove);
    EXPECT_EQ(Cell(sheet, 1, 1), "0.00");
    EXPECT_EQ(Cell(sheet, 2, 2), "0.90"); // 0.895 in two decimals
    EXPECT_EQ(Cell(sheet, 1, 3), "");
    EXPECT_EQ(Cell(sheet, 2, 3), "");
    EXPECT_EQ(Cell(sheet, 1, 4), "");
    EXPECT_EQ(Cell(sheet, 1, 5), "478799.00");
    // The product tables blank above 478000: 478799 is not given there.
    connection::FillPointTable(sheet, sigma, ratio, connection::kProductPointNotGivenAbove);
    EXPECT_EQ(Cell(sheet, 1, 5), "");
}

TEST(PointTable, ReadBackMarksBlankRowsAfterTheFirst)
{
    CSpread_7065 sheet;
    connection::SetUpPointTable(sheet, {});
    Put(sheet, 1, 2, "50");
    Put(sheet, 2, 2, "0.6");
    Put(sheet, 1, 3, "0");       // typed 0 in rows 2 to 5: not given
    Put(sheet, 2, 3, "0.7");
    Put(sheet, 1, 4, "0.00002"); // above 0.00001: stays
    Put(sheet, 1, 5, "-5");      // at most 0.00001: not given
    double sigma[5], ratio[5];
    const connection::UnreadCell bad = connection::ReadPointTable(sheet, sigma, ratio);
    EXPECT_FALSE(bad);
    EXPECT_EQ(sigma[0], 0.0); // a blank row 1 is the point (0, 0)
    EXPECT_EQ(ratio[0], 0.0);
    EXPECT_EQ(sigma[1], 50.0);
    EXPECT_EQ(sigma[2], kPointNotGiven);
    EXPECT_EQ(ratio[2], 0.7);
    EXPECT_EQ(sigma[3], 0.00002);
    EXPECT_EQ(sigma[4], kPointNotGiven);
}

TEST(PointTable, TextThatIsNoNumberIsNamedByItsRowAndTable)
{
    CSpread_7065 sheet;
    connection::SetUpPointTable(sheet, {});
    Put(sheet, 1, 1, "10");
    Put(sheet, 2, 3, "abc");
    Put(sheet, 1, 4, "1e999"); // beyond the doubles: no number either
    double sigma[5], ratio[5];
    const connection::UnreadCell bad = connection::ReadPointTable(sheet, sigma, ratio);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad.row, 3);
    EXPECT_EQ(bad.col, 2);
    const connection::PointCellNames names{"Sigma", "CRu", "CRu"};
    EXPECT_EQ(connection::UnreadCellText(bad, names), "Enter a number for CRu in row #3.");
    // Where two tables have a Sigma column, the message names the table.
    EXPECT_EQ(connection::UnreadCellText({4, 1}, names), "Enter a number for Sigma in row #4 of the CRu table.");
    EXPECT_EQ(connection::CellRangeText(0, 1, names, 2, 2), "Enter a number between 0 and 1 for CRu in row #2.");
}

// Leaving the table sorts the points by Sigma, blank rows last; the keys
// on 30's ratio go with it to row 2.
TEST(PointTable, SortKeepsBlankRowsLast)
{
    CSpread_7065 sheet;
    connection::SetUpPointTable(sheet, {});
    const char* rows[5][2] = {{"0", "0"}, {"50", "0.6"}, {"", ""}, {"30", "0.5"}, {"100", "0.9"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) Put(sheet, c + 1, r + 1, rows[r][c]);
    sheet.Grid().SetCurrentCell(2, 4);
    connection::LeavePointTable(sheet, engine::kConnectionPointNotGivenAbove);
    EXPECT_EQ(Cell(sheet, 1, 2), "30");
    EXPECT_EQ(Cell(sheet, 2, 2), "0.5");
    EXPECT_EQ(Cell(sheet, 1, 4), "100");
    EXPECT_EQ(Cell(sheet, 1, 5), "");
    EXPECT_EQ(sheet.Grid().CurrentRow(), 2);
}

// Leaving the table: a 0 typed in row 4, -5 in row 3 and 5000000 in row 2
// read as no point there. They stay in sight with what they hold, after
// the points (they used to empty, the ratios typed beside them lost), and
// never sort above a point (-5 to row 1, a point then, and 0.00 of row 1
// to row 2, none then); a product table keeps the -5 among the points,
// where it sorts to row 1 for its OK to refuse. What the curve reads
// meanwhile is the table as it will be left.
TEST(PointTable, LeavingKeepsTheRowsThatHoldNoPointAfterThePoints)
{
    for (const bool keepNegatives : {false, true}) {
        SCOPED_TRACE(keepNegatives);
        CSpread_7065 sheet;
        connection::SetUpPointTable(sheet, {});
        const char* rows[5][2] = {{"0.00", "0.10"}, {"5000000", "0.6"}, {"-5", "0.7"}, {"0", "0.8"}, {"100", "0.9"}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c) Put(sheet, c + 1, r + 1, rows[r][c]);
        double first[5], second[5];
        connection::ReadPointTableAsLeft(sheet, first, second, engine::kConnectionPointNotGivenAbove, keepNegatives);
        connection::LeavePointTable(sheet, engine::kConnectionPointNotGivenAbove, keepNegatives);
        std::vector<std::string> left;
        for (int r = 1; r <= 5; ++r) left.push_back(Cell(sheet, 1, r) + "/" + Cell(sheet, 2, r));
        const std::vector<std::string> expected =
            keepNegatives ? std::vector<std::string>{"-5/0.7", "0.00/0.10", "100/0.9", "5000000/0.6", "0/0.8"}
                          : std::vector<std::string>{"0.00/0.10", "100/0.9", "5000000/0.6", "-5/0.7", "0/0.8"};
        EXPECT_EQ(left, expected);
        double read[5], ratios[5];
        connection::ReadPointTable(sheet, read, ratios);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(first[k], read[k]) << k;
        const connection::LeftOutRow out = connection::FirstLeftOutRow(sheet, engine::kConnectionPointNotGivenAbove);
        // Below the -5 the 0.00 of row 1 is no point either.
        EXPECT_EQ(out.row, keepNegatives ? 2 : 3);
        EXPECT_EQ(out.above, !keepNegatives);
    }
}

// The order a curve keeps: the given points by ascending stress, then the
// points not given, each with its ratio. A point not given in row 2 (a 0
// there) moves after the given ones; point 1 at 0 stays first.
TEST(PointTable, TheGivenPointsComeFirstInOrder)
{
    const double m = kPointNotGiven;
    double sigma[5] = {0, 0, 100, 50, m}, ratio[5] = {0.1, 0.2, 0.9, 0.6, 0.9};
    const connection::PointOrder order = connection::OrderPoints(sigma, ratio, engine::kConnectionPointNotGivenAbove);
    const double s2[5] = {0, 50, 100, 0, m}, r2[5] = {0.1, 0.6, 0.9, 0.2, 0.9};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(sigma[k], s2[k]) << k;
        EXPECT_EQ(ratio[k], r2[k]) << k;
    }
    EXPECT_TRUE(order.moved);
    EXPECT_EQ(order.from[1], 3);
    double sound[5] = {0, 50, 100, m, m}, same[5] = {0, 0.6, 0.9, 0.9, 0.9};
    EXPECT_FALSE(connection::OrderPoints(sound, same, engine::kConnectionPointNotGivenAbove).moved);
}

TEST(PointTable, DeletionAndTheNonDecreasingRule)
{
    // Deleting point 3 of 0, 50, 100, 150, 200 moves 150 and 200 up; the
    // last point is not given and keeps its ratio.
    double sigma[5] = {0, 50, 100, 150, 200};
    double ratio[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
    connection::RemovePoint(sigma, ratio, 3);
    EXPECT_EQ(sigma[2], 150.0);
    EXPECT_EQ(sigma[3], 200.0);
    EXPECT_EQ(sigma[4], kPointNotGiven);
    EXPECT_EQ(ratio[4], 0.5);
    connection::RemovePoint(sigma, ratio, 1); // point 1 is never deleted
    EXPECT_EQ(sigma[0], 0.0);

    // 0.8, 0.7, 0.9 and two points not given (their cells read 0).
    double values[5] = {0.8, 0.7, 0.9, 0.0, 0.0};
    connection::MakeNonDecreasing(values);
    const double expected[5] = {0.8, 0.8, 0.9, 0.9, 0.9};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(values[k], expected[k]) << k;
}

// Reading a stored curve at a stress s: the ratio of point 1 below it,
// linear between given points (segments of zero length passed over), the
// last given ratio beyond it.
TEST(PointTable, ReadingAStoredCurve)
{
    const double m = kPointNotGiven;
    struct Case {
        double sigma[5], ratio[5], s, expected;
        const char* why;
    };
    const Case cases[] = {
        {{20, 50, 100, m, m}, {0.4, 0.6, 0.9, 0.9, 0.9}, 10, 0.4, "below point 1"},
        {{20, 50, 100, m, m}, {0.4, 0.6, 0.9, 0.9, 0.9}, 20, 0.4, "at point 1"},
        // 0.6 + (75 - 50) / (100 - 50) x (0.9 - 0.6) = 0.75
        {{20, 50, 100, m, m}, {0.4, 0.6, 0.9, 0.9, 0.9}, 75, 0.75, "between points 2 and 3"},
        {{20, 50, 100, m, m}, {0.4, 0.6, 0.9, 0.9, 0.9}, 400, 0.9, "beyond the last given point"},
        // Two points at 50: the segment of zero length is passed over; at 50
        // the segment from the second 50 to 100 starts: 0.7.
        {{0, 50, 50, 100, m}, {0.2, 0.5, 0.7, 0.9, 0.9}, 50, 0.7, "a repeated stress"},
        // 0.2 + 25 / 50 x (0.5 - 0.2) = 0.35
        {{0, 50, 50, 100, m}, {0.2, 0.5, 0.7, 0.9, 0.9}, 25, 0.35, "before the repeated stress"},
        // A marker stored from Imperial units (10000001 / 20.8846 = 478821).
        {{0, 100, 478821, 478821, 478821}, {0.5, 1.0, 1.0, 1.0, 1.0}, 300000, 1.0, "Imperial marker"},
        {{0, 100, 200, 300, 400}, {0.5, 0.6, 0.7, 0.8, 0.9}, 400, 0.9, "at point 5"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(connection::TestTableValueAt(c.sigma, c.ratio, c.s), c.expected, 1e-12) << c.why;
}

// Axis ends: 100 x trunc((largest + 99.9) / 100), the largest at least 0.101.
TEST(CurvePlot, AxisEndsAndTicks)
{
    EXPECT_EQ(connection::PlotAxisEnd(100.0), 100.0);
    EXPECT_EQ(connection::PlotAxisEnd(100.05), 100.0); // (100.05 + 99.9) / 100 = 1.9995
    EXPECT_EQ(connection::PlotAxisEnd(101.0), 200.0);
    EXPECT_EQ(connection::PlotAxisEnd(0.0), 100.0);
    EXPECT_EQ(connection::PlotAxisEnd(-3.0), 100.0);
    EXPECT_EQ(connection::PlotAxisEnd(150.0), 200.0);
    const int ticks100[] = {0, 20, 40, 60, 80, 100};
    const int ticks200[] = {0, 40, 80, 120, 160, 200};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(connection::PlotTickValue(100.0, k), ticks100[k]);
        EXPECT_EQ(connection::PlotTickValue(200.0, k), ticks200[k]);
    }
    EXPECT_EQ(connection::PlotTickText(200.0, 3), "   120");
}

TEST(CurvePlot, PointsNotGivenFallOntoTheLastGivenPoint)
{
    const double m = kPointNotGiven;
    double x[5] = {0, m, 50, m, m};
    double y[5] = {0.2, 0, 0.6, 0, 0};
    connection::CarryForwardNotGiven(x, y, engine::kConnectionPointNotGivenAbove);
    const double ex[5] = {0, 0, 50, 50, 50};
    const double ey[5] = {0.2, 0.2, 0.6, 0.6, 0.6};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(x[k], ex[k]);
        EXPECT_EQ(y[k], ey[k]);
    }
}

} // namespace

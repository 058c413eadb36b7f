// The point tables of a product's connection ratios (CRu, CRs, CRult,
// CRcr vs. Sigma), opened from a product database as its item's points.

#include "connection/CCRu.h"
#include "connection/ConnectionDialogs.h"

#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
constexpr double m = connection::kPointNotGiven;

std::string Cell(Driver& d, int grid, int col, int row)
{
    return d.Control(grid)->GetGrid()->CellText(col, row);
}

template <class T>
void Give(T& dlg, const char* origin, const double (&sigma)[5], const double (&ratio)[5])
{
    dlg.m_origin = origin;
    for (int k = 0; k < 5; ++k) {
        dlg.m_sigma[k] = sigma[k];
        dlg.m_ratio[k] = ratio[k];
    }
}

TEST(ProductRatioTable, ViewModeShowsAndHandsBackExactly)
{
    S().OnDialog("IDD_CRult", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "CRult vs. Sigma (for item # 1)");
        EXPECT_FALSE(d.IsVisible(fw::IDOK));
        EXPECT_FALSE(d.IsVisible(CRatioPointTable::kHint));
        EXPECT_EQ(Cell(d, 2362, 1, 2), "50.00");
        EXPECT_EQ(Cell(d, 2362, 1, 3), ""); // 1e7 is above 478000
        d.ClickCell(2362, 0, 2);            // no deletion in the view mode
        EXPECT_EQ(Cell(d, 2362, 1, 2), "50.00");
        d.Click(CRatioPointTable::kReturn);
    });
    CCRult dlg;
    Give(dlg, "Geogrid1", {0.123, 50, 1e7, m, m}, {0.5, 0.6, 0, 0, 0});
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.m_sigma[0], 0.123);
    EXPECT_EQ(dlg.m_sigma[2], 1e7);
}

// Deleting row 2 moves the rows below up; OK stores the points as they
// came (10.004, shown 10.00), the freed rows as points not given (ratio 0).
TEST(ProductRatioTable, EditDeleteAndStore)
{
    S().OnDialog("IDD_CRu", [](Driver& d) {
        d.ClickCell(2362, 0, 2);
        EXPECT_EQ(Cell(d, 2362, 1, 2), "100.00");
        EXPECT_EQ(Cell(d, 2362, 1, 5), "");
        d.Click(fw::IDOK);
    });
    CCRu dlg;
    Give(dlg, "DataBase", {10.004, 50, 100, 150, m}, {0.5, 0.6, 0.7, 0.8, 0});
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double sigma[5] = {10.004, 100, 150, m, m};
    const double ratio[5] = {0.5, 0.7, 0.8, 0, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(dlg.m_sigma[k], sigma[k]) << k;
        EXPECT_EQ(dlg.m_ratio[k], ratio[k]) << k;
    }
}

// Sigma -5 typed in row 3 is refused as its cell is left: Error No.211
// naming line 3, the keys in that cell, the -5 there to mend (it sorted to
// row 1 and was refused only at OK, naming line 1). A CRcr of -0.2 the
// same, with the CRs message, as OK leaves the table; a ratio above 1 at
// OK, the CRs message again, the keys in its cell. Cancel then hands back
// the points the table opened with.
TEST(ProductRatioTable, RefusedOkThenCancelHandsBackTheOpenedPoints)
{
    std::vector<std::string> told;
    for (int number : {211, 212, 213})
        S().OnMessage(number, [&told](Driver& msg) {
            told.push_back(msg.Dialog().GetMessageText());
            msg.Click(fw::IDOK);
        });
    S().OnDialog("IDD_CRcr", [](Driver& d) {
        const fw::Grid& g = *d.Control(2363)->GetGrid();
        const auto expectKeysAt = [&](int col, int row) {
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), 2363);
            EXPECT_EQ(g.CurrentCol(), col);
            EXPECT_EQ(g.CurrentRow(), row);
        };
        d.TypeCell(2363, 1, 3, "-5");
        d.LeaveCell(2363);
        expectKeysAt(1, 3);
        EXPECT_EQ(Cell(d, 2363, 1, 3), "-5");
        d.TypeCell(2363, 1, 3, "150");
        d.TypeCell(2363, 2, 2, "-0.2");
        d.Click(fw::IDOK);
        expectKeysAt(2, 2);
        d.TypeCell(2363, 2, 2, "1.2");
        d.LeaveCell(2363);
        d.Click(fw::IDOK);
        expectKeysAt(2, 2);
        d.Click(fw::IDCANCEL);
    });
    CCRcr dlg;
    Give(dlg, "DataBase", {0, 50, 100, m, m}, {0.2, 0.6, 0.9, 0.9, 0.9});
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NE(told[0].find("Sigma for data line #3 should not be smaller nor equal zero."), std::string::npos)
        << told[0];
    EXPECT_NE(told[1].find("CRs for data line #2 should not be smaller nor equal zero."), std::string::npos)
        << told[1];
    EXPECT_NE(told[2].find("CRs for data line #2 should be smaller or equal to 1.0."), std::string::npos) << told[2];
    EXPECT_EQ(dlg.m_sigma[1], 50.0);
    EXPECT_EQ(dlg.m_sigma[2], 100.0);
    EXPECT_EQ(dlg.m_ratio[0], 0.2);
}

TEST(ProductRatioTable, TextThatIsNoNumberIsRefusedByRow)
{
    S().OnMessageBox("Enter a number for CRs in row #2.", fw::IDOK, fw::headless::Times::Always);
    S().OnDialog("IDD_CRs", [](Driver& d) {
        d.TypeCell(2363, 2, 2, "x");
        d.LeaveCell(2363);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CCRs dlg;
    Give(dlg, "DataBase", {0, 50, m, m, m}, {0.2, 0.6, 0, 0, 0});
    dlg.DoModal();
}

// Through the registry, as the product databases open it: the points go
// in and come back by name.
TEST(ProductRatioTable, RegistryHandsThePointsOverAndBack)
{
    RegisterConnectionDialogs();
    S().OnDialog("IDD_CRu", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "CRu vs. Sigma (for item # 4)");
        d.TypeCell(2362, 2, 1, "0.25");
        d.LeaveCell(2362);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.SetText("origin", "DataBase");
    args.Set("itemIndex", 3);
    args.Set("sigma1", 20);
    args.Set("sigma2", 60);
    args.Set("ratio2", 0.7);
    for (int k = 3; k <= 5; ++k) args.Set("sigma" + std::to_string(k), m);
    EXPECT_EQ(fw::OpenDialog("CCRu", args), fw::IDOK);
    EXPECT_EQ(args.Value("sigma1"), 20.0);
    EXPECT_EQ(args.Value("ratio1"), 0.25);
    EXPECT_EQ(args.Value("sigma2"), 60.0);
    EXPECT_EQ(args.Value("ratio2"), 0.7);
    EXPECT_EQ(args.Value("sigma3"), m);
}

} // namespace

// The NCMA test tables against the weight of blocks (Tultconn, Tconn@3/4",
// Vu and Vu'), as the NCMA product database opens them.

#include "connection/CT_ultconn.h"
#include "connection/ConnectionDialogs.h"
#include "connection/PointTable.h"

#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
using B = CBlockWeightTable;
constexpr double m = connection::kPointNotGiven;

std::string Cell(Driver& d, int col, int row) { return d.Control(B::kGrid)->GetGrid()->CellText(col, row); }

template <class T>
void Give(T& dlg, const char* tag, std::initializer_list<double> w, std::initializer_list<double> v)
{
    dlg.m_callerTag = tag;
    std::copy(w.begin(), w.end(), dlg.m_weight);
    std::copy(v.begin(), v.end(), dlg.m_value);
}

// A product with two points shows rows 1 and 2; OK returns the empty rows
// as weight 10000001 and value 0. A point stored from Imperial units by
// the product database (10000001 / 68.519 = 145945 kN/m) shows empty too.
TEST(BlockWeightTable, EmptyRowsAndTheirMarker)
{
    S().OnDialog("IDD_T_ULTCONN", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "T-ultconn vs. Block's Weight (item # 2)");
        EXPECT_EQ(Cell(d, 1, 2), "20.00");
        EXPECT_EQ(Cell(d, 1, 3), "");
        EXPECT_EQ(Cell(d, 1, 4), "");
        EXPECT_EQ(Cell(d, 2, -996), "[kN/m]");
        d.Click(fw::IDOK);
    });
    CT_ultconn dlg;
    dlg.m_itemIndex = 1;
    Give(dlg, "DataBase", {10, 20, 145945.3, m, 1000000}, {5, 6, 7, 0, 0});
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    for (int p = 2; p < 5; ++p) {
        EXPECT_EQ(dlg.m_weight[p], m);
        EXPECT_EQ(dlg.m_value[p], 0.0);
    }
}

// Weight -1 typed in row 3 of Tconn@3/4 is refused as its cell is left
// (here by the click on OK): Error No.216 naming line 3, the keys in that
// cell; a negative value in row 1 of Vu: Error No.217, the keys in its
// cell; Cancel hands back what was given.
TEST(BlockWeightTable, NegativeValuesAndCancel)
{
    std::string text;
    S().OnMessage(216, [&](Driver& msg) {
        text = msg.Dialog().GetMessageText();
        msg.Click(fw::IDOK);
    });
    S().OnDialog("IDD_T_CONN_3o4", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "T@ 3/4\" vs. Block's Weight (item # 1)");
        d.TypeCell(B::kGrid, 1, 3, "-1");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), B::kGrid);
        EXPECT_EQ(d.Control(B::kGrid)->GetGrid()->CurrentCol(), 1);
        EXPECT_EQ(d.Control(B::kGrid)->GetGrid()->CurrentRow(), 3);
        d.Click(fw::IDCANCEL);
    });
    CT_conn3o4 dlg;
    Give(dlg, "DataBase", {10, 20, 30, m, m}, {1, 2, 3, 0, 0});
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(text, "Weight for data line #3 should not be smaller nor equal zero.\nPlease correct.");
    EXPECT_EQ(dlg.m_weight[2], 30.0);

    for (auto [tag, number] : {std::pair{"IDD_Vuu", 217}, std::pair{"IDD_Vup", 218}}) {
        std::string said;
        S().OnMessage(number, [&](Driver& msg) {
            said = msg.Dialog().GetMessageText();
            msg.Click(fw::IDOK);
        });
        S().OnDialog(tag, [](Driver& d) {
            d.TypeCell(B::kGrid, 2, 1, "-2");
            d.Click(fw::IDOK);
            EXPECT_EQ(d.FocusId(), B::kGrid);
            EXPECT_EQ(d.Control(B::kGrid)->GetGrid()->CurrentCol(), 2);
            d.Click(fw::IDCANCEL);
        });
        if (number == 217) {
            CVuu vu;
            Give(vu, "DataBase", {10, m, m, m, m}, {1, 0, 0, 0, 0});
            vu.DoModal();
        } else {
            CVup vu;
            Give(vu, "DataBase", {10, m, m, m, m}, {1, 0, 0, 0, 0});
            vu.DoModal();
        }
        EXPECT_EQ(said.rfind(number == 217 ? "Vu for data line #1" : "Vu' for data line #1", 0), 0u) << said;
    }
}

// Row 1 is deleted like any other row; in the view mode only RETURN shows
// and nothing changes; through the registry the values go in and out.
TEST(BlockWeightTable, DeletionViewModeAndRegistry)
{
    RegisterConnectionDialogs();
    S().OnDialog("IDD_Vup", [](Driver& d) {
        d.ClickCell(B::kGrid, 0, 1);
        EXPECT_EQ(Cell(d, 1, 1), "20.00");
        EXPECT_EQ(Cell(d, 1, 5), "");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.SetText("origin", "DataBase");
    const double w[5] = {10, 20, 30, 40, 50};
    for (int k = 0; k < 5; ++k) args.Set("weight" + std::to_string(k + 1), w[k]);
    fw::OpenDialog("CVup", args);
    EXPECT_EQ(args.Value("weight1"), 20.0);
    EXPECT_EQ(args.Value("weight5"), m);

    S().OnDialog("IDD_T_ULTCONN", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(fw::IDOK));
        EXPECT_FALSE(d.IsVisible(B::kHint));
        d.ClickCell(B::kGrid, 0, 1);
        EXPECT_EQ(Cell(d, 1, 1), "10.00");
        d.Click(B::kReturn);
    });
    CT_ultconn view;
    Give(view, "Ncma1", {10.004, m, m, m, m}, {1, 0, 0, 0, 0});
    EXPECT_EQ(view.DoModal(), fw::IDOK);
    EXPECT_EQ(view.m_weight[0], 10.004);
}

} // namespace

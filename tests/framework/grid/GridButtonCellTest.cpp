// Button cells: made by cell type 7 with a picture, in the order the
// screens set them up; pressing one reports the click on the cell and then
// the button, with its column and row; other cells have no button.

#include "framework/grid/CSpread_7065.h"
#include "framework/grid/Grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace {

TEST(GridButtonCells, PictureAndPressReportClickThenButton)
{
    CSpread_7065 sp;
    const ButtonPicture cru{"CRu : \u03c3", RGB(255, 255, 0), RGB(0, 128, 0)};
    sp.SetBlockMode(true);
    sp.SetRow(2);
    sp.SetRow2(2);
    sp.SetCol(8);
    sp.SetCol2(8);
    sp.SetCellType(7);
    sp.SetProp137(4);
    sp.SetTypeButtonPicture(cru);
    sp.SetProp140(0);
    sp.SetBlockMode(false);
    Grid& g = sp.Grid();
    EXPECT_EQ(g.StyleAt(8, 2).type, CellType::Button);
    ASSERT_TRUE(g.StyleAt(8, 2).picture.has_value());
    EXPECT_EQ(*g.StyleAt(8, 2).picture, cru);
    EXPECT_FALSE(g.StyleAt(8, 1).picture.has_value());

    std::vector<std::string> events;
    g.SetClickHandler([&](int c, int r) { events.push_back("click " + std::to_string(c) + "," + std::to_string(r)); });
    g.SetButtonHandler([&](int c, int r, int state) {
        events.push_back("button " + std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(state));
    });
    EXPECT_TRUE(g.PressButton(8, 2));
    EXPECT_FALSE(g.PressButton(8, 1));     // not a button cell
    EXPECT_FALSE(g.PressButton(8, -1000)); // a header
    EXPECT_FALSE(g.TypeCell(8, 2, "x"));   // a button holds no text
    EXPECT_EQ(events, (std::vector<std::string>{"click 8,2", "button 8,2,0"}));
}

} // namespace
} // namespace fw

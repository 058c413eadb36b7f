// The experimental F* per layer: the table as the layout gives it, values
// typed into it, the range of Error 150 (values stored only after it
// passes), a cell that is not a number named by its layer, no row deletion,
// Default, Enter in the table, back-to-back lengths, and the graph.

#include "input/interaction/CUserInputFstar.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "input/interaction/InteractionTestSupport.h"
#include "state/Codes.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace interactiontest;
using U = CUserInputFstar;

class UserInputFstar : public InteractionTest {
protected:
    void SetUp() override
    {
        InteractionTest::SetUp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_geoLayerCountAnl = 3;
        const double h[] = {0.3, 1.0, 1.7};
        for (int i = 0; i < 3; ++i) {
            app.m_geoLayerElevationAnl[i] = h[i];
            app.m_geoLayerLengthAnl[i] = 4.2;
        }
        app.m_layerUserFstar[0] = 0.0;    // shown "1.00"
        app.m_layerUserFstar[1] = 0.8;
        app.m_layerUserFstar[2] = 2000.0; // shown "1.00"
        app.m_layerUserFstar[5] = 3.0;    // a slot above the layers
    }
    static std::string Cell(Driver& d, int col, int row) { return d.Control(U::kGrid)->GetGrid()->CellText(col, row); }
};

// A stored 0 and a stored 2000 show "1.00" and are stored as 1 unless
// edited; 0.1 and 1000 are accepted; a slot above the layers is no row of
// the table and keeps what it holds.
TEST_F(UserInputFstar, TableShowsTheLayersAndOkStoresTheValues)
{
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
        EXPECT_EQ(Cell(d, 1, 1), "0.30");
        EXPECT_EQ(Cell(d, 2, 3), "4.20");
        EXPECT_EQ(Cell(d, 3, 1), "1.00");
        EXPECT_EQ(Cell(d, 3, 2), "0.800");
        EXPECT_EQ(Cell(d, 3, 3), "1.00");
        EXPECT_EQ(Cell(d, 3, -998), "Experimental Value Ci\nF*=Ci*Tan(phi)");
        EXPECT_EQ(Cell(d, 1, -996), "[m]");
        EXPECT_TRUE(d.IsVisible(U::kFormulaText));
        d.TypeCell(U::kGrid, 3, 2, "0.1");
        d.TypeCell(U::kGrid, 3, 1, "1000");
        d.LeaveCell(U::kGrid);
        d.Click(fw::IDOK);
    });
    U dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[0], 1000.0);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[1], 0.1);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[2], 1.0);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[5], 3.0);
    EXPECT_TRUE(Modified());
}

// A value shown to three decimals (2/3 as "0.667") is stored as it was,
// to the last bit, by an OK that did not touch it.
TEST_F(UserInputFstar, AnUntouchedValueKeepsItsStoredValue)
{
    app.m_layerUserFstar[1] = 2.0 / 3.0;
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
        EXPECT_EQ(Cell(d, 3, 2), "0.667");
        d.ClickCell(U::kGrid, 3, 3);
        d.Click(fw::IDOK);
    });
    U dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_layerUserFstar[1], 2.0 / 3.0);
}

// OK without an edit, in either unit system (which changes the heights and
// lengths shown, not the values), stores nothing new: values shown to
// three decimals (2/3 as "0.667", 0.1 + 0.2 as "0.300") and a slot above
// the layers stay to the last bit, and the project is not marked modified.
TEST_F(UserInputFstar, AnUntouchedOkStoresNothingNew)
{
    app.m_layerUserFstar[0] = 2.0 / 3.0;
    app.m_layerUserFstar[2] = 0.1 + 0.2;
    app.m_geoLayerElevationAnl[1] = 1.1;
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        SCOPED_TRACE(units);
        app.m_unitSystem = units;
        ClearModified();
        double before[100];
        std::copy_n(app.m_layerUserFstar, 100, before);
        S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        U dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(std::memcmp(before, app.m_layerUserFstar, sizeof before), 0);
        EXPECT_DOUBLE_EQ(app.m_layerUserFstar[5], 3.0);
        EXPECT_FALSE(Modified());
    }
}

// 0.09 raises Error 150 with its two texts and puts the user on the
// refused value (layer 2's cell, the table's current one), as every
// refusal in a table; nothing is stored, and Cancel afterwards keeps what
// was there. Heights cannot be typed into.
TEST_F(UserInputFstar, RefusedValuesAreNotStored)
{
    S().OnMessage(150, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
        const fw::Grid& g = *d.Control(U::kGrid)->GetGrid();
        EXPECT_FALSE(d.Control(U::kGrid)->GetGrid()->TypeCell(1, 1, "5"));
        d.TypeCell(U::kGrid, 3, 2, "0.09");
        d.ClickCell(U::kGrid, 3, 3);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), U::kGrid);
        EXPECT_EQ(g.CurrentCol(), 3);
        EXPECT_EQ(g.CurrentRow(), 2);
        d.Click(fw::IDCANCEL);
    });
    U dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(Shown(150), 1);
    EXPECT_EQ(TextOf(150), "Input value for the User Specified Experimental Value for F* should not exceed above "
                           "1000 or below 0.1.\nPlease correct.");
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[1], 0.8);
    EXPECT_FALSE(Modified()); // nothing was stored
}

// Text that is not a number is refused naming its layer; an empty value
// reads as 0 and is refused by the range.
TEST_F(UserInputFstar, BadAndEmptyCells)
{
    S().OnMessageBox("Enter a number for the experimental value of layer #2.", fw::IDOK);
    S().OnMessage(150, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
        d.TypeCell(U::kGrid, 3, 2, "abc");
        d.LeaveCell(U::kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.TypeCell(U::kGrid, 3, 2, "");
        d.LeaveCell(U::kGrid);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.TypeCell(U::kGrid, 3, 2, "0.5");
        d.LeaveCell(U::kGrid);
        d.Click(fw::IDOK);
    });
    U dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[1], 0.5);
}

// A click on a row number deletes nothing: the values stay on their
// layers. Enter in the table neither checks nor closes. DEFAULT then OK
// stores 1 for every layer.
TEST_F(UserInputFstar, NoDeletionEnterInTableAndDefault)
{
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
        d.TypeCell(U::kGrid, 3, 3, "2.5");
        d.ClickCell(U::kGrid, 0, 1);
        EXPECT_EQ(Cell(d, 1, 1), "0.30");
        EXPECT_EQ(Cell(d, 3, 3), "2.5");
        d.SetFocus(U::kGrid);
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        d.Click(U::kDefault);
        EXPECT_EQ(Cell(d, 3, 3), "1.000");
        d.Click(fw::IDOK);
    });
    U dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(app.m_layerUserFstar[i], 1.0);
}

// Back-to-back walls: every length is the walls' reinforcement length and
// the band above says where it is given. Metal: F* itself, no formula.
TEST_F(UserInputFstar, BackToBackAndMetalHeadings)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bReinfLength = 5.0;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_metalLayerCountAnl = 2;
    app.m_metalLayerElevationAnl[0] = 0.4;
    app.m_metalLayerElevationAnl[1] = 1.2;
    app.m_metalLayerLengthAnl[0] = 3.0;
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_USER_INPUT_FSTAR", [](Driver& d) {
        EXPECT_EQ(Cell(d, 2, 1), "16.40"); // 5 m = 16.40 ft
        EXPECT_EQ(Cell(d, 1, 2), "3.94");  // 1.2 m = 3.94 ft
        EXPECT_EQ(Cell(d, 1, -1000), "Length is specified in the screen of Back-to-Back Walls (Complex Structures)");
        EXPECT_EQ(Cell(d, 3, -998), "Experimental Value F*");
        EXPECT_EQ(Cell(d, 1, -996), "[ft.]");
        EXPECT_FALSE(d.IsVisible(U::kFormulaText));
        EXPECT_EQ(d.Control(U::kGrid)->GetGrid()->MaxRows(), 2);
        d.Click(fw::IDCANCEL);
    });
    U dlg;
    dlg.DoModal();
}

// The graph of a 6 m simple wall with E 0.5 in a 1000 × 500 client: the
// toe at (600, 420), 250 px for 6.5 m (38.46 px/m), 300 px for Fmax + 0.1.
// Values 1 and 2 at 0.5 m and 3.75 m: Fmax 2, 142.86 px per unit;
// bars of 142 and 285 px at y 400.77 → 400 and 275.77 → 275.
TEST(UserFstarGraph, BarsFollowTheValuesAndHeights)
{
    const double elevation[] = {0.5, 3.75};
    const double value[] = {1.0, 2.0};
    UserFstarGraph g;
    g.width = 1000;
    g.height = 500;
    g.layerCount = 2;
    g.elevation = elevation;
    g.value = value;
    g.wallHeight = 6.0;
    g.embedment = 0.5;
    fw::RecordingDC dc;
    DrawUserFstarGraph(dc, g);
    std::vector<fw::RecordedItem> bars;
    for (const auto& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.color == fw::RGB(128, 0, 255)) bars.push_back(it);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].points[0], (fw::Point{600, 400}));
    EXPECT_EQ(bars[0].points[1], (fw::Point{742, 400}));
    EXPECT_EQ(bars[1].points[1], (fw::Point{885, 275}));
    EXPECT_NE(dc.FindText("Top of wall elevation"), nullptr);
    EXPECT_NE(dc.FindText("2"), nullptr);
    EXPECT_EQ(dc.Count(fw::ItemKind::Polyline), 1);

    // Every value 0: the scale is w / 0.1 and every bar has length 0.
    const double zero[] = {0.0, 0.0};
    g.value = zero;
    fw::RecordingDC flat;
    DrawUserFstarGraph(flat, g);
    for (const auto& it : flat.Items()) {
        if (it.kind == fw::ItemKind::Line && it.pen.color == fw::RGB(128, 0, 255)) {
            EXPECT_EQ(it.points[0], it.points[1]);
        }
    }
}

} // namespace

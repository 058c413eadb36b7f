/*
 * Draws the pieces that the facia pages share: the title, the facing description, the ratio table
 * with its chart, the tables of test points and the rows of the data table. All of them work on
 * one InputPage, whose line L is the cursor. Some pieces advance it, others draw on a given line
 * and leave it alone, and callers count on that difference. RatioHeader and RatioChart form a
 * pair: the line returned by the first is the base of the second.
 */
#include "report/input/FaciaPageKit.h"

#include "report/CQzView.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report::input {

FaciaPage::FaciaPage(CQzView& view, fw::DC& dc) : a(view.App()), v(view), u(UnitTexts::Of(view)), page(dc) {}

// The cursor is set to 8, not advanced, so the body starts on the same line whatever the title.
void FaciaPage::Heading(bool revised, const char* subtitle)
{
    std::string title = "INPUT DATA:  Facia and Connection";
    if (revised) title += "  (according to revised Demo 82)";
    page.Title(title);
    page.Next();
    page.Title(subtitle);
    page.L = 8;
}

// A wrapped face leaves the cursor where it was, while panels and blocks end two lines lower.
// fDrop only shifts the subscript of the unit weight symbol.
void FaciaPage::FacingBlock(int facing, int fDrop)
{
    const double fL = v.m_factorLength;
    const std::string m(u.Pick(" m.", " ft."));
    // The symbol takes two more draws, a Greek letter and its subscript. The blanks before the
    // equals sign leave room for the subscript at 3400.
    auto unitWeight = [&](const char* label, double weight) {
        page.Next();
        page.Text(600, label);
        page.Text(3400, "  = " + Num("%.2f", weight * v.m_factorUnitWeight) + u.UnitWeight());
        page.Greek(3300, "g", 50);
        page.Sub(3400, "f", fDrop);
    };
    switch (facing) {
    case FACING_WRAP_AROUND: page.Text(600, "FACIA type:   Wrap around."); break;
    case FACING_FULL_HEIGHT_PRECAST:
    case FACING_SEGMENTAL_PANELS: {
        const bool full = facing == FACING_FULL_HEIGHT_PRECAST;
        page.Text(600, full ? "FACIA type:   Full height precast concrete panels."
                            : "FACIA type:   Segmental precast concrete panels.");
        page.Next();
        const std::string join = std::string(u.Pick(" m.", " ft.")) +
                                 "  Horizontal distance to Center of Gravity of panel is" + (full ? ": " : " ");
        page.Text(600, "Depth of panel is " + Num("%.2f", a.m_panelDepthWu * fL) + join + Num("%.2f", a.m_panelGu * fL) +
                           m);
        unitWeight("Average unit weight of panel is", a.m_panelUnitWeight);
        break;
    }
    case FACING_MODULAR_BLOCKS:
        page.Text(600, "FACIA type:   Facing enabling frictional connection of reinforcement (e.g., modular concrete "
                       "blocks, gabions)");
        page.Next();
        page.Text(600, "Depth/height of block is " + Num("%.2f", a.m_blockDepthWu * fL) + "/" +
                           Num("%.2f", a.m_blockHeightHu * fL) +
                           std::string(u.Pick(" m. Horizontal distance to Center of Gravity of block is: ",
                                              " ft.  Horizontal distance to Center of Gravity of block is: ")) +
                           Num("%.2f", a.m_blockGu * fL) + m);
        unitWeight("Average unit weight of block is:", a.m_blockUnitWeight);
        if (a.m_ignoreHingeHeight == 1)
            page.Text(3400, "    ****** Important: Hinge height concept is ignored. ******", 800); // on line 6
        break;
    default: break;
    }
}

int FaciaPage::RatioHeader()
{
    page.Next(2);
    page.Text(1000, "Z / Hd", -120);
    if (a.m_seismicNotApplicable == 1) {
        page.Text(2200, "           To-static / Tmax", -120);
    } else {
        page.Text(2200, "   To-static / Tmax", -120);
        page.Next();
        page.Text(2200, "or   To-seismic / Tmd", -120);
    }
    page.Next(2);
    page.Dc().SelectPen(HairlinePen());
    // Three hairlines 10 units apart make one heavier rule.
    for (int dy : {0, 10, 20}) page.HRule(1000, 4200, page.Y() - dy);
    return page.L;
}

// Expects the cursor on R, because the rows follow it by Next() while the frame is placed from R.
// For panels, blocks and a wrapped face it ends on R + 5.
void FaciaPage::RatioChart(int R, int facing, const double ratios[5])
{
    fw::DC& dc = page.Dc();
    const int yB = (R + 5) * page.S;
    page.Small(7600, yB + 1400, "Top of wall");
    dc.SelectPen(ThinPen());
    const fw::Point frame[] = {{6600, yB + 1200}, {6600, yB}, {10600, yB}, {10600, yB + 1200}, {6600, yB + 1200}};
    dc.Polyline(frame);
    const char* depths[5] = {"0.00", "0.25", "0.50", "0.75", "1.00"};
    for (int i = 0; i < 5; ++i) page.TextIn(page.body, 6200, yB + 1260 - 280 * i, depths[i]);
    page.TextIn(page.body, 5600, yB + 1200, "Z / Hd");
    const char* ticks[6] = {"1.00", "0.90", "0.80", "0.70", "0.60", "0.50"};
    for (int i = 0; i < 6; ++i) page.TextIn(page.body, 6500 + 800 * i, yB - 120, ticks[i]);
    if (a.m_seismicNotApplicable == 1) page.TextIn(page.body, 8500, yB - 300, "To-static / Tmax");
    else page.TextIn(page.body, 7000, yB - 300, "To-static / Tmax   or   To-seismic / Tmd");
    dc.SelectPen(BlueHairlinePen());
    // One unit of ratio is 8000 wide, so the vertical lines are 0.05 apart, and the horizontal
    // ones mark quarters of the depth.
    for (int x = 7000; x <= 10200; x += 400) page.VRule(x, yB, yB + 1200);
    for (int dy : {300, 600, 900}) page.HRule(6600, 10600, yB + dy);

    if (facing == FACING_WRAP_AROUND) {
        page.Text(2000, "N/A", (R + 2) * page.S - page.Y());
        page.L = R + 5;
        return;
    }
    if (facing < FACING_FULL_HEIGHT_PRECAST || facing > FACING_MODULAR_BLOCKS) return;
    fw::Point curve[5];
    for (int i = 0; i < 5; ++i) {
        page.Next();
        page.Text(1200, depths[i]);
        page.Text(2800, Num("%.2f", ratios[i]));
        // The ratio axis runs backwards, from 1.00 at the left edge to 0.50 at the right. A ratio
        // of 0.75 gives 0.25 * 8000 + 6600 = 8600, the middle of the frame.
        curve[i] = {fw::ToCoord((1 - ratios[i]) * 8000 + 6600), yB + 1200 - 300 * i};
    }
    dc.SelectPen(RedCurvePen());
    dc.Polyline(curve);
}

void FaciaPage::TypeTitles(int line)
{
    static const char* words[4] = {"Geogrid", "Geotextile", "Metal mats", "Metal strip"};
    const int kind = a.m_reinforcementKind;
    // words is indexed by kind - 1, so the codes have to run from 1 to 4 in this order. Any other
    // kind prints no titles.
    if (kind < REINF_GEOGRID || kind > REINF_METAL_STRIP) return;
    const int dy = line * page.S + 60 - page.Y();
    for (int k = 1; k <= 5; ++k) {
        const std::string title = kind == REINF_METAL_STRIP && k == 5 ? std::string("Meta; strip Type #5")
                                                                      : std::string(words[kind - 1]) + " Type #" + Int(k);
        page.Text(ConnCol(k), title, dy);
    }
}

// The functions take type and point counted from 0, while ConnCol counts columns from 1. held is
// called once per type before any row is drawn. The cursor moves five lines even with no points,
// and callers place later heads and marks by that.
void FaciaPage::PointRows(int typesInUse, const std::function<engine::TestPoints(int)>& held,
                          const std::function<double(int, int)>& left, const std::function<double(int, int)>& right)
{
    const int first = page.L + 1;
    engine::TestPoints points[5];
    for (int t = 0; t < typesInUse && t < 5; ++t) points[t] = held(t);
    for (int j = 0; j < 5; ++j) {
        page.Next();
        for (int t = 0; t < typesInUse && t < 5; ++t) {
            // A type with fewer points leaves the rest of its column blank; N/A is kept for types
            // not in use.
            if (j >= points[t].count) continue;
            const int p = points[t].index[j];
            page.Text(ConnCol(t + 1), Num("%.1f", left(t, p)));
            page.Text(ConnCol(t + 1) + 800, Num("%.2f", right(t, p)));
        }
    }
    // N/A goes on the second row, between the two value columns. The first type is passed over, so
    // with no types in use columns 2 to 5 show it.
    for (int k = typesInUse + 1; k <= 5; ++k)
        if (k >= 2) page.Text(ConnCol(k) + 400, "N/A", (first + 1) * page.S - page.Y());
}

void FaciaPage::SeismicNote(bool revised, int percent)
{
    page.Text(600, std::string(revised ? "In seismic analysis, long term strength is reduced to "
                                       : "In seismic analysis, Tc-pullout is reduced to ") +
                       Int(percent) + "% of its static value.");
}

std::string FaciaPage::ProductName(int k) const
{
    const std::string& name = a.m_reinfProductName[k - 1];
    // Ten characters pass unchanged; a longer name keeps nine and gains two dots, so ABCDEFGHIJKL
    // prints as ABCDEFGHI...
    return name.size() <= 10 ? name : name.substr(0, 9) + "..";
}

// Leaves the cursor alone but keeps the rule pen selected, so a caller that draws finer lines next
// has to select its own.
void FaciaPage::SectionRule(int line)
{
    page.Dc().SelectPen(RulePen());
    page.HRule(600, 10600, line * page.S);
}

void FaciaPage::DataHeader()
{
    page.Text(700, "D  A  T  A  (for connection only)", 100);
    for (int k = 1; k <= 5; ++k) page.Text(DataCol(k) + page.C, "Type #" + Int(k), 100);
}

// cell gets k from 1 and is called only for types in use, so callers index their arrays with k -
// 1, and a count of 0 is a valid way to ask for N/A in all five columns.
void FaciaPage::DataRow(int x, const std::string& label, int typesInUse, const std::function<std::string(int)>& cell)
{
    page.Text(x, label);
    for (int k = 1; k <= 5; ++k) page.Text(DataCol(k), k <= typesInUse ? cell(k) : std::string("N/A"));
}

} // namespace report::input

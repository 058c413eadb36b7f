#pragma once
// What the facia and connection pages of the two modes share: the
// heading, the facing block, the To/Tmax header, table and chart, the type
// titles and five-point tables of the connection tests, the seismic note
// and the product names of the closing table.

#include "engine/TestPoints.h"
#include "report/input/InputPageKit.h"

#include <functional>
#include <string>

namespace report::input {

// Left column of reinforcement type k (1 to 5) in the connection tables;
// its right column stands 800 further, the "N/A" of a type not in use 400.
constexpr int ConnCol(int k) { return 600 + 1800 * (k - 1); }

// Value columns of the closing table "D  A  T  A  (for connection only)".
// Type k's column of the connection data table. Column 1 stands 200 twips
// right of where the printed layout had it, so the longest row label
// ("Capacity Demand Ratio: Connection strength, CDR") ends before it; the
// others close up to keep type 5 where it was.
constexpr int DataCol(int k) { return 4800 + 1250 * (k - 1); }

class FaciaPage {
public:
    FaciaPage(CQzView& view, fw::DC& dc);

    const CQzApp& a;
    const CQzView& v;
    const UnitTexts u;
    InputPage page;

    // Title on line 5 (with the revised-method note) and the mode's subtitle
    // on line 6; L is 8 after it.
    void Heading(bool revised, const char* subtitle);
    // The facing lines from line 8; the unit-weight group's subscript f
    // stands fDrop below its line. L stays on the last facing line.
    void FacingBlock(int facing, int fDrop);
    // Ratio header and triple rule; returns the rule's line R.
    int RatioHeader();
    // Chart frame (base line R + 5), the ratio rows and the curve; L is
    // R + 5 after a facing of 0 to 3, R otherwise.
    void RatioChart(int R, int facing, const double ratios[5]);
    // "Geogrid Type #1" ... on a line (dy +60), nothing for another kind.
    void TypeTitles(int line);
    // Five point lines after L (L ends on the last): for each type in use
    // the points its table holds (`held`, as its dialog shows them and the
    // run takes them), one a line in their order, the pair of point p
    // from `left` and `right`. "N/A" on the second line for types not in use.
    void PointRows(int typesInUse, const std::function<engine::TestPoints(int t)>& held,
                   const std::function<double(int t, int p)>& left, const std::function<double(int t, int p)>& right);
    // "In seismic analysis, ..." on line L.
    void SeismicNote(bool revised, int percent);
    // The product name of type k (1 to 5): whole up to 10 characters, else
    // its first 9 and "..".
    std::string ProductName(int k) const;
    // The closing table's header line (dy +100) and the rule under it.
    void DataHeader();
    void SectionRule(int line);
    // A label and one text per type column (types beyond the count "N/A").
    void DataRow(int x, const std::string& label, int typesInUse, const std::function<std::string(int k)>& cell);
};

} // namespace report::input

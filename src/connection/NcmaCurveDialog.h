#pragma once
// The base of the two NCMA test-curve dialogs (CNcmaCRuCRs, CNcmaBulging):
// two five-point tables against the weight of blocks (the shared point
// table) and, below them, the plot of both curves. Every given point is
// shown; only vacant points (weight above 145940 in display units) and,
// after the first, weights at 0 or below leave their rows blank. The grids
// are the authoritative copy of the curves shown while the dialog is open;
// they sort their rows as the user leaves them, and the plot draws the
// points in order meanwhile. A stored curve out of order, or with a blank
// row that is no vacant point, is held as the dialog keeps it by the
// reading at Open; a weight or a strength below 0 is refused as its cell
// is left, and a first weight below 0 also by Checks.

#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>
#include <vector>

namespace fw {
class DC;
}

namespace connection {

struct NcmaCurve {
    double weight[5] = {};
    double value[5] = {};
};

// What the plot draws for one curve: colour and labels near the top of the
// value axis (x at x0 - dx W, y at y0 - plot height + dy).
struct NcmaPlotCurve {
    NcmaCurve points;
    fw::Color color = fw::kBlack;
    fw::Color labelColor = fw::kBlack;
    std::string label1, label2;
    int dy1 = 0, dy2 = 0; // below the plot's top, in pixels
};

// The points a plot reads from a table: a vacant row takes the point
// before it (a vacant first row is drawn as read).
NcmaCurve PlotPointsOf(CSpread_7065& sheet);

struct NcmaPlotAxes {
    double weightEnd = 100.0;
    double valueEnd = 100.0;
};
NcmaPlotAxes NcmaAxisEnds(const NcmaCurve& a, const NcmaCurve& b);

// Draws both curves (`first` under `second`), the axes, grid, labels and legend.
void DrawNcmaPlot(fw::DC& dc, fw::Size client, const NcmaPlotCurve& first, const NcmaPlotCurve& second,
                  std::string_view axisTitle, double titleX);

class CNcmaCurveDialog : public input::InputDialog {
public:
    static constexpr int kFailureGrid = 2362;
    static constexpr int kServiceGrid = 2363;

    void OnPaint(fw::DC& dc);
    CSpread_7065& Sheet(int which) { return m_grid[which]; }
    // Each stored curve of the types the user reaches whose points are out
    // of order, or given after a vacant one, held to the places the dialog
    // keeps them in (its plot and OK order them), and a weight after the
    // first at 0 or below, which shows as a blank row, held to a point not
    // given; then each curve whose first weight lies below 0, refused with
    // the range prompt.
    std::vector<fw::FieldCheck> Checks() override;

protected:
    struct Look {
        std::string secondHeader[2];
        fw::Color odd[2], even[2];
    };
    CNcmaCurveDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events, fw::Window* parent);
    // Sets up both grids; call from OnInitDialog.
    void SetUpGrids(const Look& look);
    void FillGrid(int which, const NcmaCurve& curve);
    // Reads a grid back, its points in the order a curve keeps
    // (OrderPoints); false (with the message) when a cell is no number.
    bool ReadGrid(int which, NcmaCurve& curve);
    // The curve of a grid in the working copy.
    virtual NcmaCurve& CurveOf(int which) = 0;
    // Refuses a strength of a point given outside 0 to 1000000 (display
    // units), with the range prompt: in the curves of the types the user
    // reaches, the type shown as its tables read, the others as the
    // working copy holds them. The keys go to its cell, its type shown. A
    // reading of the dialog names the stored number.
    void RefuseStrengthsOutOfRange(fw::DataExchange& dx);
    // The types the user reaches, from 0 (one for a dialog of one set of
    // curves), and the one shown.
    virtual int LastType() const { return 0; }
    virtual int ShownType() const { return 0; }
    // Curve `which` of type t in the working copy.
    virtual NcmaCurve& CurveOf(int which, int /*t*/) { return CurveOf(which); }
    // The design state's number behind the value of point k of curve
    // `which` of type t.
    virtual double* StoredValue(int which, int t, int k) = 0;
    // The same behind its weight.
    virtual double* StoredWeight(int which, int t, int k) = 0;
    // For OK, the tables read: the refusals of Checks(), the keys in the
    // cell of the first, its type shown; false when one refused.
    bool PassesWeightChecks();
    // Shows type t, the tables of the type shown read into it first; false
    // when they do not read.
    virtual bool ShowTypeOf(int t) { return t == ShownType(); }
    virtual void DrawPlot(fw::DC& dc, fw::Size client) = 0;
    void InvalidatePlot(bool wide);

    double m_forceFactor = 1.0;

private:
    struct CurveAt {
        int type, which;
    };
    // The curves of the types the user reaches whose first weight, as the
    // working copy holds it, lies below 0, in order.
    std::vector<CurveAt> WeightsBelowZero();
    std::vector<fw::FieldCheck> Refusals();
    void OnGridClick(int which, int col, int row);
    // Reads a grid back, in the order of its rows or of the curve.
    bool ReadRows(int which, NcmaCurve& curve, bool ordered);

    CSpread_7065 m_grid[2];
};

} // namespace connection

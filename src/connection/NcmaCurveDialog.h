#pragma once
// The base of the two NCMA test-curve dialogs (CNcmaCRuCRs, CNcmaBulging):
// two five-point tables against the weight of blocks (the shared point
// table) and, below them, the plot of both curves. Every given point is
// shown; only vacant points (weight above 145940 in display units) and,
// after the first, weights at 0 or below leave their rows blank. The grids
// are the authoritative copy of the curves shown while the dialog is open;
// they sort their rows as the user leaves them, and the plot draws the
// points in order meanwhile, a row that makes no point left out (the note
// line says why). A stored curve out of order
// is held in order by the reading at Open, as the plot draws it and OK
// keeps it, and a blank row that is no vacant point as a point not given.
//
// What the dialog refuses is its list (Checks): a cell whose text is no
// number, a weight below 0 or a value outside 0 to 1000000, each as its
// cell is left and at OK; at OK also a row that holds half a point (a
// value left blank beside a weight, or a weight beside a value), and the
// same ranges in the types not shown, that type then shown with the keys
// in the cell. A type switch and a deletion ask what OK asks of the
// tables shown first.

#include "connection/PointTable.h"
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

// The points a plot draws, `count` of them (none: no curve).
struct NcmaPlotPoints {
    double weight[5] = {};
    double value[5] = {};
    int count = 0;
};

// What the plot draws for one curve: colour and labels near the top of the
// value axis (x at x0 - dx W, y at y0 - plot height + dy).
struct NcmaPlotCurve {
    NcmaPlotPoints points;
    fw::Color color = fw::kBlack;
    fw::Color labelColor = fw::kBlack;
    std::string label1, label2;
    int dy1 = 0, dy2 = 0; // below the plot's top, in pixels
};

// The points a plot draws of a table, as the table holds them once left:
// its given points in order of weight, a row that makes none (a weight
// above 145940, 0 after row 1, a value blank or no number) left out; a
// table left blank, the point (0, 0) OK stores for it.
NcmaPlotPoints PlotPointsOf(CSpread_7065& sheet);

struct NcmaPlotAxes {
    double weightEnd = 100.0;
    double valueEnd = 100.0;
};
NcmaPlotAxes NcmaAxisEnds(const NcmaPlotPoints& a, const NcmaPlotPoints& b);

// Draws both curves (`first` under `second`), the axes, grid, labels and legend.
void DrawNcmaPlot(fw::DC& dc, fw::Size client, const NcmaPlotCurve& first, const NcmaPlotCurve& second,
                  std::string_view axisTitle, double titleX);

class CNcmaCurveDialog : public input::InputDialog {
public:
    static constexpr int kFailureGrid = 2362;
    static constexpr int kServiceGrid = 2363;
    // The line under the tables that says why a row is left out of its curve.
    static constexpr int kNote = 2518;

    void OnPaint(fw::DC& dc);
    CSpread_7065& Sheet(int which) { return m_grid[which]; }
    // In the order OK asks them: each stored curve of the types the user
    // reaches whose points are out of order, or given after a vacant one,
    // held to the places the dialog keeps them in (its plot and OK order
    // them), a weight after the first at 0 or below held to a point not
    // given; the cells of the tables shown, row by row (text that is no
    // number, a weight below 0, a value outside 0 to 1000000, a value
    // blank beside a weight); then in the other types the user reaches, as
    // the working copy holds them, a first weight below 0 and a value of a
    // given point outside 0 to 1000000.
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
    // (OrderPoints); its cells have passed their checks.
    void ReadGrid(int which, NcmaCurve& curve);
    // The curve of a grid in the working copy.
    virtual NcmaCurve& CurveOf(int which) = 0;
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
    // The name of the value of curve `which` ("Tultconn", "Vu'").
    virtual std::string ValueName(int which) const = 0;
    // Curve `which` of type t as a note names it ("the Vu curve").
    virtual std::string CurveName(int which, int /*t*/) const { return "the " + ValueName(which) + " curve"; }
    // For OK: every curve of the working copy put in the order OK keeps,
    // then the list asked, the type of the first refusal shown first; false
    // when one refused.
    bool PassesOkChecks();
    // What the dialog shows of stored curve `which` of type `t` otherwise
    // than stored, in words: the points it leaves out, or its points put
    // in order.
    std::string ShownOtherwise(int which, int t, const std::string& unit);
    // The cells of both tables shown pass what OK asks of them: what a
    // type switch or a deletion reads first (a deletion not of the row it
    // deletes: `deletedRow` of grid `deletedGrid`).
    bool PassesShownCells(int deletedGrid = 0, int deletedRow = 0);
    // Shows type t, the tables of the type shown read into it first; false
    // when they do not pass their checks.
    virtual bool ShowTypeOf(int t) { return t == ShownType(); }
    virtual void DrawPlot(fw::DC& dc, fw::Size client) = 0;
    void InvalidatePlot(bool wide);
    // The note line for the rows left out, table `which` first.
    void NoteLeftOut(int which = 0);

    double m_forceFactor = 1.0;

private:
    void OnGridClick(int which, int col, int row);
    void OnGridChange(int which, int col, int row);
    // Reads a grid back, in the order of its rows or of the curve.
    void ReadRows(int which, NcmaCurve& curve, bool ordered);
    // What the messages call the cells of table `which`.
    PointCellNames NamesOf(int which) const;
    // The checks of the cells of table `which` as it shows type t.
    void AddCellChecks(std::vector<fw::FieldCheck>& checks, int which, int t);
    // The checks of curve `which` of type t, not shown, as the working copy holds it.
    void AddCurveChecks(std::vector<fw::FieldCheck>& checks, int which, int t);

    CSpread_7065 m_grid[2];
    // The type each check of the last list is of (Checks).
    std::vector<int> m_typeOfCheck;
};

} // namespace connection

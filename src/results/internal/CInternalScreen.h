#pragma once
// What the internal stability screens and their extended tables share on
// top of the result frame: the static and seismic views of the grid (rows
// from the plain functions of InternalDerivations), the STATUS check box
// of the DESIGN screens, the chart in the upper right with its repaint
// areas, and the layer detail: a click on a layer number opens CM100GridIS
// once, after the next paint on the screens with a chart and at once on the
// extended tables.

#include "results/external/CResultFrame.h"
#include "results/internal/InternalDerivations.h"

#include <string>
#include <vector>

namespace fw {
class DC;
}

class CInternalScreen : public CResultFrame {
public:
    CInternalScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, bool hasChart);

    int m_openedFrom = 102;     // DESIGN screens: 1 the navigator, 2 the design layout
    int m_resultsChoice = 0;    // 0 static, 1 seismic
    std::string m_clickLabel;   // hint under the grid
    int m_selectedLayer = 102;  // 102 none, 0..n-1 a layer, -2 after its detail
    int m_detailShown = 0;
    int m_clientWidth = 0, m_clientHeight = 0;
    int m_layerCount = 0;
    double m_totalHeight = 0.0; // display length, handed to the detail

    void OnPaint(fw::DC& dc);
    void OnGridClick(int col, int row) override;
    void OnStaticResults();
    void OnSeismicResults();

    // The rows of a view as the grid shows them.
    virtual std::vector<internal::Row> Rows(bool seismic) const = 0;
    // What the chart draws, on the screens that have one.
    virtual void DrawChart(fw::DC&) {}

protected:
    void DoDataExchange(fw::DataExchange& dx) override;
    void InitScreen() override;
    void FillGrid() override;
    int OpenedFromCode() const override { return m_designScreen ? (m_openedFrom == 1 ? 1 : 2) : 0; }

    virtual void InitInternal() {}
    virtual void LayoutGrid() = 0;
    // Header texts that change with the view (nothing on most screens).
    virtual void ViewHeaders(bool) {}
    virtual internal::LayerDetail Detail(int layer, bool seismic) const = 0;
    // The stiffness screen opens no detail in its seismic view.
    virtual bool OpensDetail(bool) const { return true; }
    // The hint under the grid in the seismic view.
    virtual std::string SeismicHint() const;
    // Whether a click on a layer number opens anything in this view.
    virtual bool ClickOpens(bool) const { return true; }
    // The methods 5 and 6 show "Calculated CDR" in the seismic view.
    virtual bool HasCalculatedCdr() const { return true; }

    // One data column of the header: its text (second header row down),
    // its unit (0 none, 1 length, 2 line load, 3 percent, 4 stress; in the last header row) and
    // its width in characters.
    struct Column {
        std::string header;
        int unit = 0;
        double width = 8;
    };
    // A heading over columns first..first+count-1 in the top header row.
    struct Group {
        int first = 1, count = 1;
        std::string text;
    };
    // The header rows: "LAYER #" over column 0, the groups, the columns
    // from 1 with their spans and units.
    void PutHeader(int headerRows, const std::vector<Group>& groups, const std::vector<Column>& columns);
    // Rewrites the header text of column `col` (second header row).
    void SetColumnHeader(int col, const std::string& text) { Header(col, 1, text); }

    internal::Factors Fx() const { return {m_factorLength, m_factorForcePerLength}; }
    std::string LengthUnit() const { return m_units != 0 ? "[ft]" : "[m]"; }
    std::string ForceUnit() const { return m_units != 0 ? "[lb/ft]" : "[kN/m]"; }
    void ShowIf(int id, bool shown);
    void WriteRows();

    bool m_designScreen = false; // has the opening code and a STATUS column
    int m_dataCols = 0;          // data columns before STATUS
    int m_gridCols = 0;          // columns the closing blocks cover

private:
    static const fw::EventEntry kEvents[];
    void ShowView(int choice);
    bool m_hasChart;
};

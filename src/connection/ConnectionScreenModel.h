#pragma once
// What a connection screen or its extended table shows, built by plain
// functions from the result sets: the grid (headers, spans, widths and the
// cells of both views), the per-layer window's values, the chart of each
// view, the statements and the visibility of the buttons. The screens, the
// extended tables, their Excel export and print all go through the one
// grid builder FillConnectionGrid.

#include "connection/ConnectionCharts.h"
#include "framework/gfx/Geometry.h"

#include <string>
#include <utility>
#include <vector>

class CQzApp;
class CSpread_7065;

namespace conn {

enum class ConnectionScreenKind {
    Design,         // CConnection, CConnectionTable
    Analysis,       // CConnectionsA, CConnectionsATable
    Analysis2020,   // CConnectionsA_2020, CConnectionsATable_2020
    Design2020,     // CConnection_D_2020
    Metal,          // CConnectionMetal, CConnectionMetalTable
    MetalAnalysis,  // CConnectionMetalA, CConnectionMetalATable
};

// One data column: its header, where its unit goes and its width.
enum class UnitRow { Spans, Length, Force, Blank };
struct GridColumn {
    std::string header;
    UnitRow unit = UnitRow::Spans;
    double width = 8;
    bool inGroup = false; // under the group title: sub-header in rows 2 to 6
};

struct ConnectionGridModel {
    std::vector<GridColumn> columns; // columns 1..n
    int groupFirst = 0;              // first column of the group title (0: none)
    int groupCount = 0;
    std::string groupTitle;
    int statusColumn = 0;            // check-box column (0: none)
    bool imperial = false;
    // Column header of the seismic view where it differs (column, text).
    std::vector<std::pair<int, std::string>> seismicHeaders;
    // Cells of each view: [view][layer][column - 1].
    std::vector<std::vector<std::string>> rows[2];
    // Their text colours, the same shape: a ratio judged against its
    // requirement by the colour rule of every result table, black elsewhere.
    std::vector<std::vector<fw::Color>> colours[2];
};

// The six values the per-layer window gets (actual and specified).
struct LayerDetail {
    double breakActual = 0, breakSpecified = 0;
    double pulloutActual = 0, pulloutSpecified = 0;
    double strengthActual = 0, strengthSpecified = 0;
};

struct ConnectionScreenModel {
    ConnectionScreenKind kind = ConnectionScreenKind::Design;
    bool extendedTable = false;
    std::string caption;
    std::string resourceName;
    ConnectionGridModel grid;
    std::vector<LayerDetail> details[2];
    bool barChart = false;
    MarkerChart markers[2];
    BarChart bars[2];
    bool statements = false; // DESIGN screens
    std::string staticStatement, seismicStatement, seismicStatementTail;
    std::string clickHint;
    bool seismicNotApplicable = true;
    bool lrfd = false;
    // Buttons.
    bool showEquation = false, showCdrNote = false, showLargeTable = false, showIdealUlt = false;
    bool showIdealMetal = false, showExcelPrint = false, showHinge = false, hingeOpensTable = false;
    bool showBulging = false; // the ANALYSIS screen under NCMA, in the place of EQUATION
    std::string largeTable; // class opened by LARGE_TABLE
    std::string equationNote;
};

// Builds everything a screen of `kind` shows; `openedFrom` as its opener
// set it (1 navigator, 2 layout screen; ANALYSIS screens ignore it).
ConnectionScreenModel BuildConnectionScreen(const CQzApp& app, ConnectionScreenKind kind, int openedFrom,
                                            bool extendedTable);

// The one grid builder: headers, spans, widths, colours and the rows of `view`.
void FillConnectionGrid(CSpread_7065& sheet, const ConnectionGridModel& grid, int view);
// Rewrites the rows and the view-dependent headers for `view`.
void WriteConnectionRows(CSpread_7065& sheet, const ConnectionGridModel& grid, int view);

} // namespace conn

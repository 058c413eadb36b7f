#pragma once
// What the two ideal-value dialogs (geosynthetic and metal reinforcement)
// share: the run they read, the layout of their result table in the grid,
// the formatting of its cells and the global efficiency. The table's Excel
// export and printing are the grid screens' shared pair (GridTableOutput).

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <span>
#include <string>
#include <string_view>

namespace ideal {

// The custom-drawn numerator and denominator of the efficiency's fraction.
inline constexpr int kSumRequired = 2376;
inline constexpr int kSumAllowable = 2377;

// A calculated Fs or CDR below this is shown and used as this value, so
// that the ideal values stay finite.
inline constexpr double kMinRatio = 0.0001;
inline double AtLeastMinRatio(double v) { return v < kMinRatio ? kMinRatio : v; }

// A value in the given printf format; "N/A" where it has no meaning
// (a division by a zero coverage ratio or target).
std::string Number(const char* format, double value);

// Headings of the table: groups over header rows 1-2, then one heading per
// data column from row 3 on, with its unit in the last header row (or
// spanning down to it when it has no unit).
struct Group {
    int firstCol;
    int cols;
    std::string text;
};
struct Column {
    std::string heading;
    std::string unit;   // "" when the column has no unit
    double width;       // characters
    int decimals;
};
void BuildTable(CSpread_7065& sheet, int headerRows, std::span<const Group> groups, std::span<const Column> columns);
// The rows 1..n of the table read-only, and the rows below it removed.
void FinishTable(CSpread_7065& sheet, int cols, int layers);
void SetCell(CSpread_7065& sheet, int col, int row, const std::string& text);

// The common part of the two dialogs: the same efficiency and target
// controls, the layers and units of the run, and the static/seismic views.
class Dialog : public fw::Dialog {
public:
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_sheet; }

protected:
    Dialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events);

    // Attaches the grid, reads units, mode, method, facing and layer
    // elevations of the run, and enables the views.
    void ReadRun();
    // Locks the table rows, hides the dialog id if asked, opens the dialog.
    bool FinishOpening(int columns);
    // E1, E2 and E from the sums m_S1..m_S4. E takes the computed E2 even
    // where E2 is shown as N/A.
    void ShowEfficiency();

    void OnEfficiency();
    void OnExcel();
    // The two sums of the efficiency's fraction, each with its layer index
    // i set lower and smaller.
    void OnDrawSumRequired(fw::DC& dc, const fw::Rect& r);
    void OnDrawSumAllowable(fw::DC& dc, const fw::Rect& r);

    int m_unitSystem = 0;
    double m_fL = 1.0; // m -> display length
    double m_fF = 1.0; // kN/m -> display force per length
    double m_elevation[100] = {};
    int m_layerCount = 0;
    double m_S1 = 0, m_S2 = 0, m_S3 = 0, m_S4 = 0;
    double m_P = 100.0; // percent of the static targets that apply to seismic ones (DESIGN)
    bool m_analysis = false;
    bool m_lrfd = false;
    bool m_wrapAround = false;

    std::string m_textE, m_textE1, m_textE2;
    int m_view = 0; // 0 static, 1 seismic
    std::string m_targetStrengthText, m_targetConnectionText;
    CSpread_7065 m_sheet;
};

} // namespace ideal

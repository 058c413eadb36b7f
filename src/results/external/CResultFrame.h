#pragma once
// The frame every result screen of external and internal stability shares:
// the grey look, the hidden resource-name label, the display factors taken
// at open, the caption with the design method, the grid recipe and its
// colours, the calculator, EXCEL and PRINT_TABLE, the buttons that open one
// note or display each, and the grid click.
//
// A screen derives from CResultFrame, passes its template and a
// ResultFrameInfo, binds its own handlers with AddEvents (they come before
// the frame's) and overrides InitScreen and FillGrid. OnInitDialog runs, in
// order: the display factors and the caption, InitScreen, FillGrid, the
// resource-name label, the exchange towards the controls.
//
// Grid click convention (every result screen): OnGridClick(col, row) gets
// the column (0 the row-number column) and the row: data rows 1..n, header
// rows -1000 and up (the corner cell of the second header row is -999; a
// click anywhere on a corner cell merged over that row reads -999).
// A screen whose rule speaks of "row 0" for a header click tests
// IsHeaderRow(row), which also takes row 0 as a header row.

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <functional>
#include <string>
#include <string_view>

namespace fw {
struct DialogArgs;
}

// Which family a screen belongs to: it decides the dialogs that the shared
// buttons open.
enum class ResultFamily { Sliding, Eccentricity, Internal, InternalMetal, Connection };

struct ResultFrameInfo {
    std::string_view caption;     // set at open before the method suffix; empty keeps the template's
    int gridId = 0;               // the grid control; 0 for none
    std::string_view printTitle;  // title of the printed table
    ResultFamily family = ResultFamily::Sliding;
    bool analysisScreen = false;  // the ANALYSIS-mode screen of its family
    std::string_view largeTable;  // class opened by LARGE_TABLE; empty for none
};

// The caption suffix of the design method (" -- AASHTO 98 / Demo 82  (ASD)" ...).
std::string MethodCaptionSuffix(int ncmaActive, int designMethod);

class CResultFrame : public fw::Dialog {
public:
    CResultFrame(const fw::DialogTemplate& t, const ResultFrameInfo& info);
    ~CResultFrame() override;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Sheet() { return m_grid; }
    const ResultFrameInfo& Info() const { return m_info; }

    // Header row k (0 the top one) as the grid addresses it.
    static constexpr int HeaderRow(int k) { return -1000 + k; }
    // A header row of the grid, -1000 and up, or row 0.
    static bool IsHeaderRow(int row) { return row == 0 || (row >= -1000 && row < -1000 + 20); }

    // --- what every screen takes at open ---
    int m_units = 0;
    double m_factorLength = 1.0;         // m -> ft
    double m_factorStress = 1.0;         // kPa -> lb/ft²
    double m_factorForcePerLength = 1.0; // kN/m -> lb/ft
    double m_factorForce = 1.0;          // kN -> lb
    double m_factorUnitWeight = 1.0;     // kN/m³ -> lb/ft³
    double m_factorMillimetre = 1.0;     // mm -> in
    double m_factorMegapascal = 1.0;     // MPa -> ksi
    double m_factorArea = 1.0;           // mm² -> in²
    fw::Color m_backgroundBrush;         // the grey of the dialog and its texts

    // --- the shared buttons; public so that tests and openers can press them ---
    void OnCalculator();
    bool OnExcel();      // false when no workbook was written
    bool OnPrintTable(); // false when nothing printed
    void OnSoil();
    void OnInterface();
    void OnLoadFactors();
    void OnCdrNote();
    void OnDeviation(int id); // 2025: e/L or strength deviation; 2026: back-to-back walls
    void OnEquation();
    void OnNote();
    void OnLargeTable();
    void OnIdealUltimate();
    void OnIdealAvailable();
    void OnIdealMetal();
    void OnCalculatedCdr();

    // The grid click, as the grid control reports it.
    virtual void OnGridClick(int col, int row);

protected:
    // The screen's own labels, buttons and values.
    virtual void InitScreen() {}
    // The screen's grid (by the recipe below).
    virtual void FillGrid() {}
    // The opening code handed to the Tmd note and the extended table (0: none).
    virtual int OpenedFromCode() const { return 0; }

    // --- the grid recipe ---
    // h header rows and data-cell edit type.
    void BeginGrid(int headerRows);
    void Header(int col, int headerRow, const std::string& text);
    void HeaderSpan(int col, int headerRow, int cols, int rows);
    // Column count c, rows shown v, block mode on, the odd and even colours.
    void BeginData(int cols, int visibleRows);
    // One centred data cell.
    void Value(int col, int row, const std::string& text);
    void Value(int col, int row, const std::string& text, fw::Color color);
    // The closing blocks over rows 1..n and n+1..100, block mode off, n rows.
    void FinishGrid(int cols, int n);
    // "%.2f" of an SI value times a factor.
    static std::string Fixed(double value, const char* format = "%.2f");

    // Routes the clicks of a grid to `handler` by the click convention above.
    static void BindGridClick(fw::Grid& grid, std::function<void(int, int)> handler);

    // Opens a dialog by class name over this screen.
    int OpenByName(std::string_view className);
    int OpenByName(std::string_view className, fw::DialogArgs& args);

private:
    static const fw::EventEntry kFrameEvents[];
    void OnDestroyFrame();
    void OnExcelCommand();
    void OnPrintCommand();
    void OpenIdealPlastics(int kind);

    ResultFrameInfo m_info;
    CSpread_7065 m_grid;
};

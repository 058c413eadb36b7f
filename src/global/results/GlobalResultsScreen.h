#pragma once
// What the two global results screens share: the deep-seated table, the
// static and seismic views, the governing circles, the row commands of the
// deep-seated table and the buttons both have. CGlobalResults adds the
// layer and toe tables; CGlobalResultsDeep shows the deep table alone.

#include "framework/grid/CSpread_7065.h"
#include "global/results/GlobalResultRows.h"
#include "results/external/CResultFrame.h"

#include <functional>
#include <string>

class GlobalResultsScreen : public CResultFrame {
public:
    void DoDataExchange(fw::DataExchange& dx) override;

    // The views: each refills every table of the screen.
    void OnStaticResults();
    void OnSeismicResults();
    // The governing circles of both banks, then the static view.
    virtual void FindGoverningCircles() = 0;

    // Row commands of the deep-seated table (column, row as the grid reports).
    void OnDeepGridClick(int col, int row);

    void OnViewAllCircles();
    void OnCallDxf();
    bool OnExcelDeep();
    bool OnPrintDeep();
    void OnGlobalNote();
    void OnGlobalHelp();

    CSpread_7065& DeepSheet() { return m_gridDeep; }

    int m_seismicShown = 0;   // 0 static view, 1 seismic view
    std::string m_khStatement;
    double m_lengthFactor = 1.0;
    // The view of the circle display kept between its openings.
    double m_displayToeY = 148.0, m_displayToeX = 155.0, m_displayScale = 6.0;
    int m_exitOwnGrid[102] = {};
    int m_deepOwnGrid[100] = {};
    int m_governingExitStatic = globalresults::kNoGoverning;
    int m_governingExitSeismic = globalresults::kNoGoverning;
    int m_governingTableStatic = 0, m_governingTableSeismic = 0;

    static constexpr int kGridDeep = 2378, kStatic = 1528, kSeismic = 1529, kKhStatement = 2137;
    static constexpr int kViewAll = 2134, kCallDxf = 2306;
    // Widths in characters of the Fs and STATUS columns: wide enough for
    // "Calculated" and "STATUS" on one line.
    static constexpr double kFsWidth = 8, kStatusWidth = 4.5;

protected:
    GlobalResultsScreen(const fw::DialogTemplate& t, bool combined);

    // The opening common to both screens: view, factors, caption, buttons,
    // governing circles (with the static fill).
    void OpenScreen();
    void SetUpDeepTable(int visibleRows);
    // Rows 1..Np of the deep table from the view's bank.
    void FillDeepRows();
    // The screen's other tables.
    virtual void FillOtherRows() {}
    // Stores the governing circles found for both banks.
    void StoreGoverning(const globalresults::Governing& s, const globalresults::Governing& q);
    globalresults::Governing ShownGoverning() const;

    // One row of a table: values, STATUS, status picture or marker, "Re-Run", "N/A".
    void FillRow(CSpread_7065& sheet, globalresults::Table table, int index, int row, int firstValueCol);
    // Binds a grid control to its sheet and click handler (the frame's corner rule).
    void BindGrid(int id, CSpread_7065& sheet, std::function<void(int, int)> handler);

    // Row commands.
    void ShowCircle(int exit);        // 0..100 or 1000 + p
    void ShowStatusNote(int status) const;
    void ReSearchExit(int e);
    void ReSearchDeep(int p);
    void Refresh();
    int StatusOf(int exit) const;

    std::string CaptionBase() const;
    bool m_combined;

private:
    static const fw::EventEntry kEvents[];
    CSpread_7065 m_gridDeep;
};

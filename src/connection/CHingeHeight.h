#pragma once
// The hinge height table of the last run: per layer its elevation, depth,
// hinge height, the height used for the confining stress, the confining
// stress (or the stacked-block weight under NCMA 1997) and the connection
// values static and seismic. A snapshot of the design state, shown with
// EXCEL and PRINT_TABLE; nothing is written back.

#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>

class CQzApp;

// The eight texts of one layer's row (columns 1 to 8), as the table shows them.
struct HingeRow {
    std::string cells[8];
};
HingeRow HingeTableRow(const CQzApp& app, int layer);

class CHingeHeight : public input::InputDialog {
public:
    static constexpr int kGrid = 2373;
    static constexpr int kExcel = 2383;
    static constexpr int kPrint = 2384;

    explicit CHingeHeight(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void OnExcel();
    void OnPrintTable();

    // The printed header's note line ("" when the hinge height is used).
    std::string PrintNote() const;

private:
    CSpread_7065 m_grid;
};

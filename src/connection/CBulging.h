#pragma once
// The bulging results of a modular-block facing under NCMA 1997: per layer
// the net shear, the block-shear capacities and the factors of safety
// against shear, static or seismic, with the factors below the target in
// red. The values come from ComputeBulging; the screen only formats them.
// Opens the check of the unreinforced top (CBulgingSRW); EXCEL, PRINT_TABLE.

#include "connection/BulgingResults.h"
#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>

// The eleven cell texts of a layer's row, in display units.
struct BulgingRowTexts {
    std::string cells[11];
};
BulgingRowTexts BulgingTableRow(const connection::BulgingRow& row, const UnitFactors& f);

class CBulging : public input::InputDialog {
public:
    static constexpr int kGrid = 2361;
    static constexpr int kStatic = 1528;
    static constexpr int kSeismic = 1529;
    static constexpr int kMaxHeight = 2272;
    static constexpr int kExcel = 2383;
    static constexpr int kPrint = 2384;

    explicit CBulging(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnStaticResults();
    void OnSeismicResults();
    void OnMaxUnreinforcedHeight();
    void OnExcel();
    void OnPrintTable();

    int m_view = connection::kBulgingStatic;
    const connection::BulgingResults& Results() const { return m_results; }

private:
    void Fill();

    CSpread_7065 m_grid;
    connection::BulgingResults m_results;
};

#pragma once
// The extended table of the stiffness-method screen, with EXCEL and
// PRINT_TABLE; a layer number opens its detail at once, in the static view.

#include "results/internal/CInternalScreen.h"

class CInternalStabilityStiff_ATable : public CInternalScreen {
public:
    CInternalStabilityStiff_ATable();
    std::vector<internal::Row> Rows(bool seismic) const override;

protected:
    void LayoutGrid() override;
    void ViewHeaders(bool seismic) override;
    std::string SeismicHint() const override { return "N/A"; }
    bool ClickOpens(bool seismic) const override { return !seismic; }
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};

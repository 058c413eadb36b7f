#pragma once
// The extended table of the DESIGN geosynthetic screen: its grid over the
// whole dialog, the final layout's seismic values, EXCEL and PRINT_TABLE;
// a click on a layer number opens the layer's detail at once.

#include "results/internal/CInternalScreen.h"

class CInternalStabilityTable : public CInternalScreen {
public:
    CInternalStabilityTable();
    std::vector<internal::Row> Rows(bool seismic) const override;

protected:
    void LayoutGrid() override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};

#pragma once
// The extended table of the ANALYSIS geosynthetic screens; a click on a
// layer number opens the layer's detail at once.

#include "results/internal/CInternalScreen.h"

class CInternalStabilityATable : public CInternalScreen {
public:
    CInternalStabilityATable();
    std::vector<internal::Row> Rows(bool seismic) const override;

protected:
    void LayoutGrid() override;
    void ViewHeaders(bool seismic) override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};

#pragma once
// The stiffness method's intermediate parameters per layer: unfactored
// Tmax, Dtmax, the PHI factors and the stiffnesses, with EXCEL and
// PRINT_TABLE. One view, no detail.

#include "results/internal/CInternalScreen.h"

class CInternalStiff_InternediateParam : public CInternalScreen {
public:
    CInternalStiff_InternediateParam();
    std::vector<internal::Row> Rows(bool seismic) const override;

protected:
    void LayoutGrid() override;
    internal::LayerDetail Detail(int layer, bool) const override
    {
        internal::LayerDetail d{};
        d.layer = layer;
        return d;
    }
    bool ClickOpens(bool) const override { return false; }
};

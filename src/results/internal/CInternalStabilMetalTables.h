#pragma once
// The extended tables of the metal screens: ANALYSIS (no STATUS) and
// DESIGN (prescribed minimum and STATUS, seismic values by the opening).

#include "results/internal/CInternalScreen.h"

class CInternalStabilMetalATable : public CInternalScreen {
public:
    CInternalStabilMetalATable();
    std::vector<internal::Row> Rows(bool seismic) const override;

protected:
    void LayoutGrid() override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};

class CInternalStabilMetalTable : public CInternalScreen {
public:
    CInternalStabilMetalTable();
    std::vector<internal::Row> Rows(bool seismic) const override;

protected:
    void LayoutGrid() override;
    internal::LayerDetail Detail(int layer, bool seismic) const override;
};

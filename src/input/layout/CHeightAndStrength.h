#pragma once
// The DESIGN layout editor of geosynthetic reinforcement: height and type
// of every layer, with the table of the types' strengths and the elevation
// box beside the grid.

#include "input/layout/LayoutEditor.h"

class CHeightAndStrength final : public layoutedit::LayoutEditor {
public:
    explicit CHeightAndStrength(fw::Window* parent = nullptr);

    double m_tAllowable[5] = {}; // display units, recomputed at every paint

protected:
    std::vector<layoutedit::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layoutedit::LayoutCheck> LayoutChecks() override;
    std::vector<layoutedit::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
};

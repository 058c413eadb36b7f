#pragma once
// The DESIGN layout editor of metal reinforcement: height, horizontal
// spacing and type of every layer, with the table of the types' yield
// strengths and the elevation box beside the grid.

#include "input/layout/LayoutEditor.h"

class CHeightAndStrengthMetal final : public layoutedit::LayoutEditor {
public:
    explicit CHeightAndStrengthMetal(fw::Window* parent = nullptr);

    double m_fsFy[5] = {}; // the table's third column, display units

protected:
    std::vector<layoutedit::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layoutedit::LayoutCheck> LayoutChecks() override;
    std::vector<layoutedit::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    double DefaultSh() const override;
    double DefaultShFill() const override { return 100001.0; }
    // The whole part of the cell plus a ten-thousandth: 2.99995 counts as 3.
    int TypeOfCell(double value) const override;
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
    bool OnInitDialog() override;
};

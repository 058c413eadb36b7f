#pragma once
// The ANALYSIS layout editor of geosynthetic reinforcement: height, length
// and type of every layer (and its coverage ratio when Rc is given per
// layer), with the legend of the types and a side view of the wall.

#include "input/layout/AnalysisLayoutEditor.h"

class CHeightAndStrengthA final : public layoutedit::AnalysisLayoutEditor {
public:
    explicit CHeightAndStrengthA(fw::Window* parent = nullptr);

    layoutedit::AnalysisPicture Picture() const override;

protected:
    std::vector<layoutedit::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layoutedit::LayoutCheck> LayoutChecks() override;
    std::vector<layoutedit::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
};

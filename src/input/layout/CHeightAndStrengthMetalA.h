#pragma once
// The ANALYSIS layout editor of metal reinforcement: height, length,
// horizontal spacing and type of every layer, with the legend of the
// types' yield strengths and a side view of the wall on its foundation.

#include "input/layout/AnalysisLayoutEditor.h"

class CHeightAndStrengthMetalA final : public layoutedit::AnalysisLayoutEditor {
public:
    explicit CHeightAndStrengthMetalA(fw::Window* parent = nullptr);

    layoutedit::AnalysisPicture Picture() const override;

protected:
    std::vector<layoutedit::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layoutedit::LayoutCheck> LayoutChecks() override;
    std::vector<layoutedit::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    double DefaultSh() const override;
};

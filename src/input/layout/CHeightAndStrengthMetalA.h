#pragma once
// The ANALYSIS layout editor of metal reinforcement: height, length,
// horizontal spacing and type of every layer, with the legend of the
// types' yield strengths and a side view of the wall on its foundation.

#include "input/layout/LayoutEditor.h"

namespace layoutedit {
struct AnalysisPicture;
}

class CHeightAndStrengthMetalA final : public layoutedit::LayoutEditor {
public:
    explicit CHeightAndStrengthMetalA(fw::Window* parent = nullptr);

    layoutedit::AnalysisPicture Picture() const;

protected:
    std::vector<layoutedit::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layoutedit::LayoutCheck> Checks() override;
    std::vector<layoutedit::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    double DefaultSh() const override;
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
};

#pragma once
// The ANALYSIS layout editor of metal reinforcement: height, length,
// horizontal spacing and type of every layer, with the legend of the
// types' yield strengths and a side view of the wall on its foundation.

#include "input/layout/LayoutEditor.h"

namespace layout {
struct AnalysisPicture;
}

class CHeightAndStrengthMetalA final : public layout::LayoutEditor {
public:
    explicit CHeightAndStrengthMetalA(fw::Window* parent = nullptr);

    layout::AnalysisPicture Picture() const;

protected:
    std::vector<layout::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layout::LayoutCheck> Checks() override;
    std::vector<layout::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    double DefaultSh() const override;
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
};

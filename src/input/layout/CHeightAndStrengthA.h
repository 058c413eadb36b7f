#pragma once
// The ANALYSIS layout editor of geosynthetic reinforcement: height, length
// and type of every layer (and its coverage ratio when Rc is given per
// layer), with the legend of the types and a side view of the wall.

#include "input/layout/LayoutEditor.h"

namespace layout {
struct AnalysisPicture;
}

class CHeightAndStrengthA final : public layout::LayoutEditor {
public:
    explicit CHeightAndStrengthA(fw::Window* parent = nullptr);

    // What the picture and the read-outs are drawn from.
    layout::AnalysisPicture Picture() const;

protected:
    std::vector<layout::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layout::LayoutCheck> Checks() override;
    std::vector<layout::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
};

#pragma once
// The ANALYSIS layout editor of geosynthetic reinforcement: height, length
// and type of every layer (and its coverage ratio when Rc is given per
// layer), with the legend of the types and a side view of the wall.

#include "input/layout/LayoutEditor.h"

namespace layoutedit {
struct AnalysisPicture;
}

class CHeightAndStrengthA final : public layoutedit::LayoutEditor {
public:
    explicit CHeightAndStrengthA(fw::Window* parent = nullptr);

    // What the picture and the read-outs are drawn from.
    layoutedit::AnalysisPicture Picture() const;

protected:
    std::vector<layoutedit::LayerField> Columns(bool rcGrid) const override;
    void BuildHeaders(CSpread_7065& grid, bool rcGrid) override;
    std::vector<layoutedit::LayoutCheck> Checks() override;
    std::vector<layoutedit::LayoutStore> Stores() override;
    void LoadLayout() override;
    void StoreExtras() override;
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
};

#pragma once
// What the two ANALYSIS layout editors share: the side view of the wall
// with the legend of the types, and its read-outs, drawn from one picture
// that each editor fills with its own legend.

#include "input/layout/LayoutEditor.h"

namespace layoutedit {

struct AnalysisPicture;

class AnalysisLayoutEditor : public LayoutEditor {
public:
    using LayoutEditor::LayoutEditor;

    // What the picture and the read-outs are drawn from.
    virtual AnalysisPicture Picture() const = 0;

protected:
    void DrawPicture(fw::DC& dc) override;
    void UpdateReadouts(fw::Point at) override;
    fw::Rect ChangedArea() const override;
};

} // namespace layoutedit

#pragma once
// The side-view values of an ANALYSIS layout editor: its geometry from the
// design state and its working list.

#include "input/layout/LayoutDrawing.h"

namespace layoutedit {
class LayoutEditor;

// Fills everything but the legend.
AnalysisPicture AnalysisPictureOf(const LayoutEditor& editor, bool metal);
// Shows the read-outs of a pointer position in the two labels.
void ShowAnalysisReadouts(LayoutEditor& editor, const AnalysisPicture& picture, fw::Point at);
// The area the side view and its read-outs cover.
fw::Rect SideViewArea(int clientWidth, int clientHeight);

} // namespace layoutedit

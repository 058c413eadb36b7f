#include "input/layout/AnalysisLayoutEditor.h"

#include "input/layout/AnalysisPictureOf.h"
#include "input/layout/LayoutDrawing.h"

namespace layoutedit {

void AnalysisLayoutEditor::DrawPicture(fw::DC& dc) { DrawAnalysisPicture(dc, Picture()); }

void AnalysisLayoutEditor::UpdateReadouts(fw::Point at) { ShowAnalysisReadouts(*this, Picture(), at); }

// Adding or deleting a layer redraws the same area as any other change, so
// no part of the side view keeps a stale picture.
fw::Rect AnalysisLayoutEditor::ChangedArea() const { return SideViewArea(m_clientWidth, m_clientHeight); }

} // namespace layoutedit

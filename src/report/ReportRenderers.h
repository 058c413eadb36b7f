#pragma once
// The table of page renderers: one function per page kind of the plan. A
// page whose kind has no renderer prints its header and footer only, so
// the result pages can come later without touching the plan or the view.

#include "report/ReportPlan.h"

class CQzView;

namespace fw {
class DC;
class PrintInfo;
} // namespace fw

namespace report {

using PageRenderer = void (*)(CQzView& view, fw::DC& dc, fw::PrintInfo& info, const PageSlot& slot);

// Installs (or, with nullptr, removes) the renderer of a page kind.
void SetPageRenderer(PageKind kind, PageRenderer renderer);
PageRenderer GetPageRenderer(PageKind kind);

// The renderers of this part of the report: cover, summaries, global page.
void InstallReportRenderers();

} // namespace report

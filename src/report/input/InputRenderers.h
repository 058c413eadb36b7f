#pragma once
// Installs the renderers of the report's input pages in the table of
// renderers (ReportRenderers.h).

namespace report {

void InstallInputPageRenderers();

} // namespace report

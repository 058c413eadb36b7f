#pragma once
// The renderers of the result pages in the engine's table.

namespace report {

void InstallResultPageRenderers();

} // namespace report

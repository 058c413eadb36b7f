#pragma once
// Installs the renderers of the bearing capacity page and of the three
// connection pages in the report's table of renderers.

namespace report {

void InstallBearingAndConnectionRenderers();

} // namespace report

#pragma once
// The help pages the result screens open with F1. The shell installs the
// opener; without one F1 says that help is not available.

#include <string_view>

namespace results {

using HelpOpener = bool (*)(std::string_view topic);
void SetResultsHelpOpener(HelpOpener opener);
// Opens the page; false when it could not (the opener tells the user why).
bool OpenResultsHelp(std::string_view topic);

} // namespace results

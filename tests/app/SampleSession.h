#pragma once
// What the tests of the sample projects of examples/ share: their bytes,
// and what differs between two states.

#include "RunSession.h"

#include "framework/headless/Driver.h"
#include "framework/ui/Ids.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileTestSupport.h"
#include "results/layouts/LayoutCommands.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <variant>
#include <string>

namespace kolv::test {

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using file::StoredDifferences;

// The global stability search as the layout screens' "Global stability"
// starts it: the initial values and the search grid as they open, OK in
// the run window, YES to the deep-seated analysis on its default grid.
inline layouts::GlobalSearchOutcome RunSampleGlobalSearch()
{
    using fw::headless::Driver;
    for (const char* accept : {"IDD_GLOBAL_ROR", "IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP"})
        S().OnDialog(accept, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_DEEPSEATED_Y_N", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GLOBAL_RUN", [](Driver& d) {
        d.Click(fw::IDOK);
        d.RunPostedTasksUntilClosed();
    });
    return layouts::StartGlobalSearch(theApp(), nullptr);
}

} // namespace kolv::test

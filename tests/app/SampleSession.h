#pragma once
// What the tests of the sample projects of examples/ share: where the
// samples lie, their bytes, and what differs between two states.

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

// examples/ of the source tree, with its "/".
inline std::string ExamplesFolder()
{
    return (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";
}

// Sample `sample` with `change` made, saved under the same name in
// `folder`: its path. No sample: a new project, saved as "new.ZIRk".
inline std::string SaveChangedSample(const std::string& sample, const std::function<void(CQzApp&)>& change,
                                     const std::string& folder, const std::string& prefix = "")
{
    auto state = std::make_unique<CQzApp>();
    if (!sample.empty()) {
        EXPECT_TRUE(kolv::file::LoadProject(*state, ExamplesFolder() + sample).ok());
    }
    if (change) change(*state);
    const std::string path = folder + "/" + prefix + (sample.empty() ? "new.ZIRk" : sample);
    EXPECT_TRUE(kolv::file::SaveProject(*state, path).ok);
    return path;
}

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

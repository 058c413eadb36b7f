#pragma once
// A started program for the tests of the sample projects of examples/: the
// subsystems installed, the two results screens replaced by stand-ins that
// record which opened (so a run ends at its results), and the program
// manager of the open project at hand.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>
#include <string>
#include <vector>

namespace kolv::test {

// examples/ of the source tree, with its "/".
inline std::string ExamplesFolder()
{
    return (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stored fields whose values differ between two states, a line each
// with both values ("" when none does).
inline std::string StoredDifferences(const CQzApp& was, const CQzApp& is)
{
    using file::StoredItems;
    const auto before = StoredItems(was, true);
    const auto after = StoredItems(is, true);
    auto text = [](const file::StoredValue& v) {
        std::ostringstream o;
        std::visit([&o](const auto& x) { o << x; }, v);
        return o.str();
    };
    std::string out;
    for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k)
        if (before[k].field != "m_fileVersionRead" && before[k].value != after[k].value)
            out += before[k].field + ": " + text(before[k].value) + " -> " + text(after[k].value) + "\n";
    return out;
}

class SampleSession : public SessionTest {
protected:
    SampleSession()
    {
        InstallSubsystems();
        for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(screen, [this, screen](fw::DialogArgs&) {
                m_screens.push_back(screen);
                return fw::IDOK;
            });
    }
    ~SampleSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        for (const char* cls : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(cls, nullptr);
    }
    CStart* Manager()
    {
        return dynamic_cast<CStart*>(m_app->Document()->Windows().Get(ProjectWindowKind::ProgramManager));
    }
    // Run in the program manager of the open project.
    void Run()
    {
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        fw::headless::Driver(S(), *manager).Click(CStart::kRunButton);
    }
    std::vector<std::string> m_screens;
};

} // namespace kolv::test

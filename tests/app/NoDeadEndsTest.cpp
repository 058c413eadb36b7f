// No button of the program answers that a part "is not available in this
// version": every class name the code opens by name has a registration
// once the shell has installed its subsystems.
//
// The names opened are found in the sources: the literals handed to an
// open-by-name call (fw::OpenDialog and the screens' OpenByName helpers,
// ternaries included), and every literal that names a dialog class the
// code declares (tables of names, arguments passed on).

#include "app/AppHooks.h"
#include "app/AppTestFixture.h"
#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "src";

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct OpenedNames {
    std::set<std::string> opened;   // literals of open-by-name calls
    std::set<std::string> literals; // every C-name literal
    std::set<std::string> classes;  // classes the code declares
};

OpenedNames ScanSources()
{
    OpenedNames names;
    const std::regex call(R"((?:OpenDialog|OpenByName)\s*\(([^;]*))");
    const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_ ]*)")re");
    const std::regex cname(R"re("(C[A-Z][A-Za-z0-9_]*)")re");
    const std::regex declared(R"((?:class|struct)\s+(C[A-Z][A-Za-z0-9_]*)\b)");
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
        if (p.string().find("/framework/") != std::string::npos) continue;
        const std::string text = ReadFile(p);
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string args = (*it)[1];
            // The first argument only: up to the first comma outside a ternary's literals.
            for (std::sregex_iterator l(args.begin(), args.end(), literal); l != end; ++l) {
                const auto at = static_cast<std::size_t>(l->position());
                const std::string before = args.substr(0, at);
                if (before.find(',') != std::string::npos) break;
                names.opened.insert((*l)[1]);
            }
        }
        for (std::sregex_iterator it(text.begin(), text.end(), cname), end; it != end; ++it)
            names.literals.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it)
            names.classes.insert((*it)[1]);
    }
    return names;
}

class NoDeadEnds : public kolv::test::AppTest {};

TEST_F(NoDeadEnds, EveryNameTheCodeOpensIsRegistered)
{
    InstallSubsystems();
    const std::vector<std::string> registered = fw::RegisteredDialogNames();
    const std::set<std::string> known(registered.begin(), registered.end());
    const OpenedNames names = ScanSources();
    ASSERT_GT(names.opened.size(), 30u) << "the scan finds the open-by-name calls";

    std::set<std::string> wanted = names.opened;
    for (const std::string& n : names.literals)
        if (names.classes.count(n)) wanted.insert(n);
    std::vector<std::string> missing;
    for (const std::string& n : wanted)
        if (!known.count(n)) missing.push_back(n);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);

    // The shell's commands that wait for a subsystem find it installed.
    const AppHooks& hooks = GetAppHooks();
    EXPECT_TRUE(hooks.showLayouts && hooks.showQuantities && hooks.printReport && hooks.printReportDirect);
}

} // namespace

// In the tests of the program, a dialog that refuses outside its list of
// checks fails whichever test drives it there, whatever value trips it:
// no reading at Open or at a run would see that refusal.

#include "framework/ui/DialogProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// The terrain table, whose OK still keeps a check of its own beside its
// list, and the project's identification; every other dialog of the
// program is held to its list.
const std::set<std::string, std::less<>> kOwnChecksYet = {
    // The terrain table's cell that reads as no number, as the Qt table
    // hands it over at OK.
    "IDD_TERRAIN_FIRST_LAYER",
    // The designer's name, which no run uses and no reading should name.
    "IDD_PROJECT_DESCRIPTION",
};

// Dialogs that keep no value of the project: the product databases, whose
// checks are their file's, and the exports, whose OK tells a write that
// failed. No reading of the project reads them.
const std::set<std::string, std::less<>> kNotOfTheProject = {"IDD_SAVE_AS_BITMAP", "IDD_CREATE_DXF_FILE"};

bool OfOwnChecksYet(const std::string& what)
{
    const std::string name = what.substr(0, what.find(' '));
    return kOwnChecksYet.contains(name) || kNotOfTheProject.contains(name) || name.starts_with("IDD_DATABASE_");
}

class ListsAlone : public ::testing::Environment {
public:
    void SetUp() override
    {
        fw::SetUnlistedRefusalHandler([](const std::string& what) {
            if (!OfOwnChecksYet(what)) ADD_FAILURE() << what;
        });
    }
    void TearDown() override { fw::SetUnlistedRefusalHandler({}); }
};

[[maybe_unused]] const ::testing::Environment* const g_listsAlone =
    ::testing::AddGlobalTestEnvironment(new ListsAlone);

} // namespace

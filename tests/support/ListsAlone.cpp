// In the tests of the program, a dialog that refuses outside its list of
// checks fails whichever test drives it there, whatever value trips it:
// no reading at Open or at a run would see that refusal.

#include "framework/ui/DialogProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ListsAlone : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Every dialog that keeps a value of the project is held to its
        // list; one that keeps none says so (Dialog::KeepsProjectValues)
        // and is never reported.
        fw::SetUnlistedRefusalHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }
    void TearDown() override { fw::SetUnlistedRefusalHandler({}); }
};

[[maybe_unused]] const ::testing::Environment* const g_listsAlone =
    ::testing::AddGlobalTestEnvironment(new ListsAlone);

} // namespace

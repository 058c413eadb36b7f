// The tests of the subsystems run the program's runs, and open what the
// program manager opens, without the windows the reading of the dialogs
// starts from (reach::ReadingRoots: the input navigator, the ideal values
// of an ANALYSIS run, the global search's windows) where their libraries
// do not hold them or the test does not register them. A reading whose
// first window is not registered refuses it as a whole, as the program
// must; here each one missing is a stand-in that opens nothing, so that
// the reading reads nothing there, as these tests mean it to. The tests of
// the whole program register the program's own.

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kReadingRoots[] = {"CModifyInput", "CIdealFsAnalysis", "CGlobalROR", "CGlobalSearchGrid"};

class ReadingRootsStandIns : public ::testing::EmptyTestEventListener {
public:
    // Before each test, whatever the tests before it registered or took away.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const char* root : kReadingRoots)
            if (!fw::IsDialogRegistered(root)) fw::RegisterDialog(root, [](fw::DialogArgs&) { return fw::IDCANCEL; });
    }
};

[[maybe_unused]] const bool g_standIns = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReadingRootsStandIns);
    return true;
}();

} // namespace

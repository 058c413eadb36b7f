// The tests of the program manager and of the connection data run the
// program's runs without the windows the reading of the dialogs starts
// from where their libraries do not hold them (the input navigator, the
// global search's windows). A reading whose first window is not there
// refuses it as a whole, as the program must; here each one missing is a
// stand-in that opens nothing, so that the reading reads nothing there,
// as these tests mean it to.

#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "manager/run/ReachedDialogChecks.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ReadingRootsStandIns : public ::testing::EmptyTestEventListener {
public:
    ReadingRootsStandIns()
    {
        // Every root, the ANALYSIS run's ideal values included.
        const auto analysis = std::make_unique<CQzApp>();
        analysis->m_mode = MODE_ANALYSIS;
        for (const reach::ReadingRoot& root : reach::ReadingRoots(*analysis)) m_roots.emplace_back(root.className);
    }
    // Before each test, whatever the tests before it registered or took away.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const std::string& root : m_roots)
            if (!fw::IsDialogRegistered(root)) fw::RegisterDialog(root, [](fw::DialogArgs&) { return fw::IDCANCEL; });
    }

private:
    std::vector<std::string> m_roots;
};

[[maybe_unused]] const bool g_standIns = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReadingRootsStandIns);
    return true;
}();

} // namespace

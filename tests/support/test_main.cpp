// Shared main of every test program.

#include "state/CQzApp.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Every test runs against a fresh scripted user in test mode (a dialog or
// message nobody scripted fails the test that showed it) and a fresh
// design state, built on first use as at start-up. What a test or a suite
// registers by class name goes with it: the next finds the registry as it
// was, so tests pass alone, in any order and in any shard.
class HeadlessSessionPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override { m_suiteRegistry = fw::SaveRegisteredDialogs(); }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { fw::RestoreRegisteredDialogs(std::move(m_suiteRegistry)); }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_testRegistry = fw::SaveRegisteredDialogs();
        ResetAppForTesting();
        m_session = std::make_unique<fw::headless::Session>(fw::headless::Mode::Test);
    }
    // Listeners end in reverse order, so this runs before the result is printed.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        m_session.reset();
        fw::RestoreRegisteredDialogs(std::move(m_testRegistry));
    }

private:
    std::unique_ptr<fw::headless::Session> m_session;
    fw::RegisteredOpeners m_suiteRegistry, m_testRegistry;
};

} // namespace

int main(int argc, char** argv)
{
    kolv::test::IsolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    fw::headless::SetFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    ::testing::UnitTest::GetInstance()->listeners().Append(new HeadlessSessionPerTest);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(kolv::test::TempHome(), ec);
    return rc;
}

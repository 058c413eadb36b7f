// Every dialog a subsystem registers by class name opens from a fresh
// project with nothing handed over, as an opener that forgets a value would
// open it, and closes again without a crash, a hang or a value that is not
// a number left in the design state. Nobody answers: each dialog, message
// and note ends with its default answer.

#include "app/AppTestFixture.h"
#include "app/SubsystemSetup.h"
#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class EveryRegisteredDialog : public kolv::test::AppTest {};

TEST_F(EveryRegisteredDialog, OpensAndClosesWithNothingHandedOver)
{
    InstallSubsystems();
    const std::vector<std::string> names = fw::RegisteredDialogNames();
    ASSERT_GT(names.size(), 100u); // every subsystem built so far registers its dialogs
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ResetAppForTesting();
        fw::headless::Session batch(fw::headless::Mode::Batch);
        fw::DialogArgs args;
        fw::OpenDialog(name, args);
        const CQzApp& app = theApp();
        EXPECT_TRUE(std::isfinite(app.m_wallHeight));
        EXPECT_TRUE(std::isfinite(app.m_fsPullout));
    }
}

} // namespace

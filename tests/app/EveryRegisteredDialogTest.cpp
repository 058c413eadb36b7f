// Every dialog a subsystem registers by class name opens from a fresh
// project with nothing handed over, as an opener that forgets a value would
// open it, and closes again without a crash, a hang or a value that is not
// a number left in the design state. Nobody answers: each dialog, message
// and note ends with its default answer.

#include "app/AppTestFixture.h"
#include "app/SubsystemSetup.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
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

// Every dialog shown on the way, the registered ones and what they open,
// with where its focus is as the user first sees it: on a push button
// other than the default one, Enter would press that button. ("Compound /
// Global Initial Values" opened on the button that says the slope manual
// is not shipped.)
class StartingFocus : public fw::headless::Session {
public:
    StartingFocus() : fw::headless::Session(fw::headless::Mode::Batch) {}
    void RunModal(fw::Dialog& dlg) override
    {
        const fw::Control* focus = dlg.GetDlgItem(dlg.GetFocusId());
        ++seen;
        if (focus && focus->IsButton() && dlg.GetFocusId() != dlg.GetDefID())
            faults.push_back(dlg.DebugName() + " opens on \"" + focus->GetWindowText() + "\"");
        HeadlessBackend::RunModal(dlg);
    }
    int seen = 0;
    std::vector<std::string> faults;
};

TEST_F(EveryRegisteredDialog, OpensWithTheFocusOnItsFirstInputOrItsDefaultButton)
{
    InstallSubsystems();
    int seen = 0;
    std::vector<std::string> faults;
    for (const std::string& name : fw::RegisteredDialogNames()) {
        ResetAppForTesting();
        StartingFocus batch;
        fw::DialogArgs args;
        fw::OpenDialog(name, args);
        seen += batch.seen;
        faults.insert(faults.end(), batch.faults.begin(), batch.faults.end());
    }
    EXPECT_GT(seen, 100);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace

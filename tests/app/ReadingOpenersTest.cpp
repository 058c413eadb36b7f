// The reading at Open and at a run presses what says it opens a window of
// input: a button or option that opens one without saying so hides that
// window's refusals. Behind a choice no sample makes, the test that keeps
// the reading whole cannot see it; these projects make the choice.

#include "SampleSession.h"

#include "manager/run/ReachedDialogChecks.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using kolv::test::S;

struct Behind {
    const char* sample;
    const char* what;
    std::function<void(CQzApp&)> set;
    const char* dialog; // read only behind that choice
};

const Behind kBehind[] = {
    {"geogrid_wall.ZIRk", "a traffic barrier, FHWA-NHI-10-024 ANALYSIS",
     [](CQzApp& a) {
         a.m_designMethod = METHOD_FHWA_NHI_10_024;
         a.m_mode = MODE_ANALYSIS;
         a.m_considerTrafficImpact = 1;
         a.m_barrierKind = BARRIER_TRAFFIC;
     },
     "IDD_HELP_TRAFFIC_SURCHARGE"},
    {"geogrid_wall.ZIRk", "a flexible post barrier, FHWA-NHI-10-024 ANALYSIS",
     [](CQzApp& a) {
         a.m_designMethod = METHOD_FHWA_NHI_10_024;
         a.m_mode = MODE_ANALYSIS;
         a.m_considerTrafficImpact = 1;
         a.m_barrierKind = BARRIER_FLEXIBLE_POST;
     },
     "IDD_HELP_TRAFFIC_SURCHARGE"},
};

using ReadingOpeners = kolv::test::RunSession;

TEST_F(ReadingOpeners, TheDialogsBehindAChoiceNoSampleMakesAreRead)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Behind& b : kBehind) {
        SCOPED_TRACE(std::string(b.sample) + ", " + b.what);
        OpenFromMenu(kolv::test::ExamplesFolder() + b.sample);
        ASSERT_NE(m_app->Document(), nullptr);
        const auto kept = std::make_unique<CQzApp>(theApp());
        // Without the choice, not read: the test asks what the choice opens.
        bool read = false;
        for (const reach::DialogRead& d : reach::ReadEveryDialog(theApp())) read |= d.probe.name == b.dialog;
        EXPECT_FALSE(read);
        b.set(theApp());
        read = false;
        for (const reach::DialogRead& d : reach::ReadEveryDialog(theApp())) read |= d.probe.name == b.dialog;
        EXPECT_TRUE(read);
        theApp() = *kept;
        Close();
    }
}

} // namespace

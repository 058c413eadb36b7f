// The geometry dialogs open the load dialogs by class name.

#include "input/loads/LoadDialogs.h"

#include "framework/ui/DialogRegistry.h"
#include "input/loads/LoadTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace loadtest;

// Each window is scripted to answer Cancel, so a name that resolves to its class gives IDCANCEL
// back from OpenDialog.
TEST(LoadDialogs, EveryDialogOpensByClassName)
{
    // The names must be registered before OpenDialog can look them up, so each test here makes
    // this call first.
    RegisterLoadDialogs();
    const std::pair<const char*, const char*> dialogs[] = {
        {"CStripload", "IDD_STRIP_LOAD"},
        {"CIsolatedLoad", "IDD_ISOLATED_LOAD"},
        {"CPointLoad", "IDD_POINT_LOAD"},
        {"CHorizontalLoad", "IDD_HORIZONTAL_LOAD"},
        {"CStriploadBridge", "IDD_STRIP_LOAD_BRIDGE"},
        {"CHorizontalLoadBridge", "IDD_HORIZ_LOAD_BRIDGE"},
        {"CHelpTrafficSurcharge", "IDD_HELP_TRAFFIC_SURCHARGE"},
    };
    for (const auto& [className, resource] : dialogs) {
        S().OnDialog(resource, [](Driver& d) { d.Click(fw::IDCANCEL); });
        EXPECT_EQ(fw::OpenDialog(className), fw::IDCANCEL) << className;
    }
    // Seven names opened must leave seven windows in the record, so a dialog that brought up a
    // second window of its own would break the count.
    EXPECT_EQ(S().DialogNames().size(), std::size(dialogs));
}

// The barrier kind comes from the opener, or else from the design state.
TEST(LoadDialogs, TrafficSurchargeTakesTheBarrierKind)
{
    RegisterLoadDialogs();
    std::vector<std::string> captions;
    // One script answers both openings below, hence Times::Always; the captions are collected in
    // opening order and compared at the end.
    S().OnDialog("IDD_HELP_TRAFFIC_SURCHARGE", [&](Driver& d) {
        captions.push_back(d.Window().GetWindowText());
        d.Click(fw::IDCANCEL);
    }, fw::headless::Times::Always);
    fw::DialogArgs args;
    args.Set("barrierKind", BARRIER_FLEXIBLE_POST);
    fw::OpenDialog("CHelpTrafficSurcharge", args);
    // The second opening passes no arguments, so its caption can only come from this value in the
    // design state.
    theApp().m_barrierKind = BARRIER_TRAFFIC;
    fw::OpenDialog("CHelpTrafficSurcharge");
    EXPECT_EQ(captions, (std::vector<std::string>{"Flexible Post and Beam Barrier Surcharge", "Traffic Barrier Surcharge"}));
}

} // namespace

namespace {

// Each note button opens its note; the note closes and the dialog stays.
TEST(LoadDialogs, NoteButtonsOpenTheirNotes)
{
    RegisterLoadDialogs();
    theApp().m_designMethod = METHOD_AASHTO_2017; // every button shown
    struct Case {
        const char* className;
        const char* resource;
        int button;
        const char* note; // resource name, or empty for Note No.126
    };
    const Case cases[] = {
        {"CStripload", "IDD_STRIP_LOAD", 1792, "IDD_POLICING_LARGE"},
        {"CStripload", "IDD_STRIP_LOAD", 2233, "IDD_LIVE_STRIP_LOAD"},
        {"CStripload", "IDD_STRIP_LOAD", 2156, "IDD_LIVE_LOAD_SURCHRGE"},
        {"CStripload", "IDD_STRIP_LOAD", 2158, "IDD_WARNING_GENERIC"},
        {"CIsolatedLoad", "IDD_ISOLATED_LOAD", 2156, "IDD_LIVE_LOAD_SURCHRGE"},
        {"CPointLoad", "IDD_POINT_LOAD", 1792, "IDD_POLICING_LARGE"},
        {"CHorizontalLoad", "IDD_HORIZONTAL_LOAD", 1792, "IDD_POLICING_LARGE"},
        {"CStriploadBridge", "IDD_STRIP_LOAD_BRIDGE", 2156, "IDD_LIVE_LOAD_SURCHRGE"},
        {"CHorizontalLoadBridge", "IDD_HORIZ_LOAD_BRIDGE", 1792, "IDD_POLICING_LARGE"},
        {"CHelpTrafficSurcharge", "IDD_HELP_TRAFFIC_SURCHARGE", 2573, "IDD_POLICING_LARGE"},
        {"CHelpTrafficSurcharge", "IDD_HELP_TRAFFIC_SURCHARGE", 1321, ""},
    };
    for (const Case& c : cases) {
        // The record is emptied for each case, so that the names read below are just the dialog,
        // at index 0, and the note it opened, at index 1.
        S().ClearRecord();
        if (*c.note)
            S().OnDialog(c.note, [](Driver& d) { d.PressEscape(); });
        else
            S().OnMessage(126, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog(c.resource, [&](Driver& d) {
            d.Click(c.button);
            EXPECT_TRUE(d.IsOpen()) << c.className << c.button;
            d.Click(fw::IDCANCEL);
        });
        fw::OpenDialog(c.className);
        const auto names = S().DialogNames();
        // An ASSERT, because names[1] is read on the next line and must exist.
        ASSERT_EQ(names.size(), 2u) << c.className << c.button;
        if (*c.note) { EXPECT_EQ(names[1], c.note) << c.className << c.button; }
    }
    // The case of Note No.126 compares no resource name. That its script was used up is what shows
    // the button brought message 126 and not some other window.
    EXPECT_TRUE(S().UnusedScripts().empty());
}

} // namespace

// The four limit-value dialogs driven as a user drives them: Default, the
// Enter chain through the fields, the range refusals, OK that writes and
// Cancel that does not.

#include "ManagerFixture.h"

#include "framework/ui/Control.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"
#include "manager/ManagerDialogs.h"
#include "framework/ui/DialogRegistry.h"

#include <functional>

using namespace kolv::test;
using fw::headless::Driver;
using L = CLimitValues;

namespace {

// Drives the limit-value dialogs through a scripted user and compares the design state in theApp()
// before and after. Each test hands a dialog class, its resource name and a script to one helper,
// which queues the script and then runs the dialog modally, so the script's checks run while the
// dialog is open and the checks after the call see what was stored. Every run builds a new dialog,
// so whatever carries over from one to the next does so through theApp(). Scripts have to leave by
// OK, Cancel or Esc, and the resource name has to belong to the class.
template <class Dlg>
void Show(const char* name, std::function<void(Driver&)> script)
{
    Dlg dlg;
    // Queued before DoModal, which returns only once the dialog has closed.
    S().OnDialog(name, std::move(script));
    dlg.DoModal();
}

// Default then OK (the click puts the focus on OK): what each dialog stores.
TEST(LimitValues, DefaultsOfEachDialogAndMethodAreWhatOkStores)
{
    // One row per dialog and method. The pullout column is also the expected sliding factor, and
    // an eLRock of -1 marks the ANALYSIS dialogs, where no rock limit is checked.
    struct Case {
        const char* name;
        int method;
        double pullout, eLLayers, bearing, eLSoil, eLRock;
    };
    const Case cases[] = {
        {"IDD_START_DESIGN", METHOD_AASHTO_98, 1.5, 0.1667, 2.0, 0.1667, 0.25},
        {"IDD_START_ANALYSIS", METHOD_AASHTO_2002, 1.5, 0.1667, 2.0, 0.1667, -1},
        {"IDD_START_DESIGN_LRFD", METHOD_FHWA_NHI_10_024, 1.0, 0.25, 1.0, 0.25, 0.375},
        {"IDD_START_DESIGN_LRFD", METHOD_AASHTO_2017, 1.0, 0.25, 1.0, 0.33, 0.45},
        {"IDD_START_ANALYSIS_LRFD", METHOD_AASHTO_2007, 1.0, 0.25, 1.0, 0.25, -1},
        {"IDD_START_ANALYSIS_LRFD", METHOD_STIFFNESS_2020, 1.0, 0.25, 1.0, 0.33, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " method " + std::to_string(c.method));
        // Without a reset a row could pass on the values that an earlier row stored.
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_designMethod = c.method;
        // Starting from rock makes the later check for soil (1) prove that Default moved the
        // choice.
        a.m_foundationMaterial = a.m_foundationMaterialLrfd = 0; // rock before Default
        const auto script = [](Driver& d) {
            d.Click(L::kDefault);
            EXPECT_TRUE(d.IsEnabled(L::kELSoil));
            d.Click(fw::IDOK);
        };
        const std::string name = c.name;
        // The dialog class is a template argument, so the name has to be mapped to it by hand. The
        // last branch takes any other name: a new row with another dialog needs its own branch.
        if (name == "IDD_START_DESIGN") Show<CStartDesign>(c.name, script);
        else if (name == "IDD_START_ANALYSIS") Show<CStartAnalysis>(c.name, script);
        else if (name == "IDD_START_DESIGN_LRFD") Show<CStartDesignLRFD>(c.name, script);
        else Show<CStartAnalysis_LRFD>(c.name, script);
        // Relies on the order of the method codes: the LRFD methods in the table lie at or above
        // AASHTO 2007, the other two below. It selects which of the twin fields is read, so 1.5 is
        // looked for in m_fsPullout and 1.0 in m_cdrPullout.
        const bool lrfd = c.method >= METHOD_AASHTO_2007;
        EXPECT_EQ(lrfd ? a.m_cdrPullout : a.m_fsPullout, c.pullout);
        EXPECT_EQ(lrfd ? a.m_cdrSliding : a.m_fsSliding, c.pullout);
        EXPECT_EQ(lrfd ? a.m_eLLimitLayersLrfd : a.m_eLLimitLayers, c.eLLayers);
        EXPECT_EQ(lrfd ? a.m_cdrBearing : a.m_fsBearing, c.bearing);
        EXPECT_EQ(lrfd ? a.m_eLLimitSoilLrfd : a.m_eLLimitSoil, c.eLSoil);
        // The compound factors have no LRFD twin, hence no choice by method here.
        EXPECT_EQ(a.m_fsCompoundStatic, 1.3);
        EXPECT_EQ(a.m_fsCompoundSeismic, 1.1);
        if (c.eLRock > 0) {
            EXPECT_EQ(lrfd ? a.m_eLLimitRockLrfd : a.m_eLLimitRock, c.eLRock);
            EXPECT_EQ(lrfd ? a.m_foundationMaterialLrfd : a.m_foundationMaterial, 1); // soil
        }
    }
}

TEST(LimitValues, EnterWalksTheFieldsAndWritesNothingUntilOk)
{
    theApp().m_foundationMaterial = 1; // soil
    const double before = theApp().m_fsPullout;
    Show<CStartDesign>("IDD_START_DESIGN", [](Driver& d) {
        EXPECT_EQ(d.FocusId(), L::kPullout);
        EXPECT_TRUE(d.IsEnabled(L::kELSoil));
        EXPECT_FALSE(d.IsEnabled(L::kELRock));
        d.Type(L::kPullout, "1.8");
        // With soil chosen, eight presses go once round and end at pullout again. The seismic
        // factor leads to the checked radio, and the greyed rock edit is left out.
        const int chain[] = {L::kSliding, L::kELLayers, L::kCompoundStatic, L::kCompoundSeismic,
                             L::kSoil,    L::kELSoil,   L::kBearing,        L::kPullout};
        for (int next : chain) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), next);
        }
        EXPECT_TRUE(d.IsOpen());
        // The edit already holds 1.8 here, while the state still has the 1.5 it started with.
        EXPECT_EQ(theApp().m_fsPullout, 1.5);
        // Rock: its radio leads to the rock edit, which leads to bearing.
        d.Click(L::kRock);
        EXPECT_TRUE(d.IsEnabled(L::kELRock));
        EXPECT_FALSE(d.IsEnabled(L::kELSoil));
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), L::kELRock);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), L::kBearing);
        // The same step as in the chain above, which led to the soil radio; now that rock is
        // checked it leads there instead.
        d.SetFocus(L::kCompoundSeismic);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), L::kRock);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(before, 1.5);
    EXPECT_EQ(theApp().m_fsPullout, 1.8);
    EXPECT_EQ(theApp().m_foundationMaterial, 0);

    // ANALYSIS: after the seismic compound factor comes the one e/L.
    Show<CStartAnalysis>("IDD_START_ANALYSIS", [](Driver& d) {
        d.SetFocus(L::kCompoundSeismic);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), L::kELSoil);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), L::kBearing);
        d.PressEscape();
    });
}

TEST(LimitValues, AnEccentricityOfHalfAndAFactorOfSafetyBelowOneAreRefused)
{
    const double eL = theApp().m_eLLimitLayers;
    Show<CStartAnalysis>("IDD_START_ANALYSIS", [](Driver& d) {
        d.Type(L::kELLayers, "0.5");
        // The answer has to be queued before the click, because the box opens inside it.
        S().OnMessageBox("Enter a number between 1e-05 and 0.49999.", fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), L::kELLayers);
        d.Type(L::kELLayers, "0.49999"); // the bound itself is accepted
        d.Type(L::kSliding, "0.9");
        S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK);
        d.SetFocus(L::kSliding);
        // Enter checks the field it leaves: 0.9 is below 1, so the message comes without OK and
        // the focus stays.
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), L::kSliding);
        d.PressEscape();
    });
    // The accepted 0.49999 was only in the edit, so Esc drops it.
    EXPECT_EQ(theApp().m_eLLimitLayers, eL);
    EXPECT_EQ(theApp().m_fsSliding, 1.5);
}

// A project file holding an e/L of rock of 0.5 while soil is chosen: the
// greyed field blocks neither OK (the value stays as it was, the soil's
// typed is stored) nor the Rock radio, which makes it the user's to
// correct: then OK refuses it with the keys there.
TEST(LimitValues, AGreyedEccentricityOutOfRangeIsRefusedOnlyOnceReachable)
{
    theApp().m_foundationMaterial = FOUNDATION_SOIL;
    // Written straight into the state, since the dialog would refuse 0.5 once the field is
    // enabled.
    theApp().m_eLLimitRock = 0.5;
    Show<CStartDesign>("IDD_START_DESIGN", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(L::kELRock));
        d.Type(L::kELSoil, "0.2");
        d.Click(fw::IDOK);
    });
    // The one entry is the dialog itself; a message box would have added a second.
    EXPECT_EQ(S().Record().size(), 1u); // no message
    EXPECT_EQ(theApp().m_eLLimitRock, 0.5);
    EXPECT_EQ(theApp().m_eLLimitSoil, 0.2);

    S().OnMessageBox("Enter a number between 1e-05 and 0.49999.", fw::IDOK);
    Show<CStartDesign>("IDD_START_DESIGN", [](Driver& d) {
        d.Click(L::kRock);
        EXPECT_EQ(d.IsChecked(L::kRock), fw::BST_CHECKED);
        EXPECT_TRUE(d.IsEnabled(L::kELRock));
        EXPECT_FALSE(d.IsEnabled(L::kELSoil));
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), L::kELRock);
        // The first OK was refused for the 0.5 left over from the first dialog; 0.3 is in range,
        // so the second one stores and closes.
        d.Type(L::kELRock, "0.3");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(theApp().m_eLLimitRock, 0.3);
    EXPECT_EQ(theApp().m_foundationMaterial, FOUNDATION_ROCK);
}

TEST(LimitValues, CancelAfterDefaultLeavesTheStateAsItWas)
{
    // Both values differ from the defaults, so a Default that wrote through to the state would
    // show.
    theApp().m_cdrPullout = 1.7;
    theApp().m_eLLimitSoilLrfd = 0.2;
    Show<CStartDesignLRFD>("IDD_START_DESIGN_LRFD", [](Driver& d) {
        EXPECT_EQ(d.Text(L::kPullout), "1.7");
        d.Click(L::kDefault);
        EXPECT_EQ(d.Text(L::kPullout), "1");
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(theApp().m_cdrPullout, 1.7);
    EXPECT_EQ(theApp().m_eLLimitSoilLrfd, 0.2);
}

TEST(LimitValues, CompoundFactorsAreOnePairForAllFourDialogs)
{
    // Stored by an LRFD dialog and read back by one that is not, which works only if both use the
    // same two fields.
    Show<CStartAnalysis_LRFD>("IDD_START_ANALYSIS_LRFD", [](Driver& d) {
        d.Type(L::kCompoundStatic, "1.45");
        d.Type(L::kCompoundSeismic, "1.15");
        d.Click(fw::IDOK);
    });
    Show<CStartDesign>("IDD_START_DESIGN", [](Driver& d) {
        EXPECT_EQ(d.Text(L::kCompoundStatic), "1.45");
        EXPECT_EQ(d.Text(L::kCompoundSeismic), "1.15");
        d.PressEscape();
    });
    EXPECT_EQ(theApp().m_fsCompoundStatic, 1.45);
    EXPECT_EQ(theApp().m_fsCompoundSeismic, 1.15);
}

TEST(LimitValues, LrfdDialogsNameTheirEccentricityReferenceAndOpenTheirNotes)
{
    struct Case {
        int method;
        bool design;
        const char* text;
    };
    // The text depends on the method and, under AASHTO 2017, also on the dialog: DESIGN names an
    // article, ANALYSIS shows nothing.
    const Case cases[] = {
        {METHOD_AASHTO_2007, true, "Reference for e/L:  AASHTO LRFD Bridge Spec., 2007, Article 11.6.3.3"},
        {METHOD_FHWA_NHI_10_024, false, "Reference for e/L:  AASHTO LRFD Bridge Spec., 2007, Article 11.6.3.3"},
        {METHOD_AASHTO_2017, true, "Reference for e/L:  AASHTO LRFD Bridge Spec., 2017, Article 10.6.3.3"},
        {METHOD_AASHTO_2017, false, ""},
    };
    for (const Case& c : cases) {
        theApp().m_designMethod = c.method;
        std::string shown;
        // Capturing by reference works because Show returns only after the script has run; the
        // text is compared once the dialog has closed.
        const auto script = [&](Driver& d) {
            shown = d.Text(L::kReference);
            d.PressEscape();
        };
        if (c.design) Show<CStartDesignLRFD>("IDD_START_DESIGN_LRFD", script);
        else Show<CStartAnalysis_LRFD>("IDD_START_ANALYSIS_LRFD", script);
        EXPECT_EQ(shown, c.text) << c.method << c.design;
    }
    // Drops the four dialogs of the loop, so that the names compared below are those of the last
    // run alone.
    S().ClearRecord();
    Show<CStartAnalysis_LRFD>("IDD_START_ANALYSIS_LRFD", [](Driver& d) {
        // Each note opens inside the click that follows, so its answer is queued first.
        Dismiss("IDD_EoverL_NOTE");
        d.Click(L::kEoverLNote);
        Dismiss("IDD_FScompNOTE");
        d.Click(L::kFscompNote);
        Dismiss("IDD_LRFD_RoL_NOTE");
        d.Click(L::kCdrNote);
        EXPECT_FALSE(d.IsVisible(2346));
        d.PressEscape();
    });
    // The limit dialog comes first because it was opened before the notes, which follow in the
    // order of the clicks.
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_START_ANALYSIS_LRFD", "IDD_EoverL_NOTE",
                                                           "IDD_FScompNOTE", "IDD_LRFD_RoL_NOTE"}));
}

} // namespace

namespace {

TEST(LimitValues, OthersOpenThemByClassName)
{
    RegisterManagerDialogs();
    for (const char* cls : {"CStartDesign", "CStartDesignLRFD", "CStartAnalysis", "CStartAnalysis_LRFD"})
        EXPECT_TRUE(fw::IsDialogRegistered(cls)) << cls;
    // Not the default of 2.0, so reading 2.5 shows that a dialog opened by name works on the
    // current state.
    theApp().m_fsBearing = 2.5;
    S().OnDialog("IDD_START_ANALYSIS", [](Driver& d) {
        EXPECT_EQ(d.Text(L::kBearing), "2.5");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(fw::OpenDialog("CStartAnalysis"), fw::IDOK);
    // Replaces the four registrations with null, so they do not stay in force after this test.
    for (const char* cls : {"CStartDesign", "CStartDesignLRFD", "CStartAnalysis", "CStartAnalysis_LRFD"})
        fw::RegisterDialog(cls, nullptr);
}

} // namespace

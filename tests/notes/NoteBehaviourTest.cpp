// The notes with rules, driven as a user would: choices and what they
// return or write, content chosen at opening, nested notes, manuals
// opened through the desktop opener, and the printouts.

#include "notes/Notes.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/ProgramFiles.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

// Runs the notes as modal dialogs against a scripted user. A test first registers with the session
// what the user does in a dialog or message box, then calls DoModal, and afterwards reads the
// outcome from the note's members, the application state, or the recording launcher or printer.
// Dialogs opened from inside another need their scripts registered before the outer one is opened.
// The application object is shared by the tests, so it is reset before and after each one, and
// program and data folders are temporary.
class NoteBehaviour : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the data folder is assigned, so it cannot undo that setting.
        ResetAppForTesting();
        // The program lies in <prefix>/bin; the manuals are looked for in
        // <prefix>/share/doc/kolv, then beside it.
        m_prefix = kolv::test::MakeTempDir("prefix");
        // The folder has to exist on disk because some tests write a manual into it, and
        // std::ofstream does not create missing folders.
        std::filesystem::create_directories(m_prefix + "/bin");
        fw::SetProgramPathForTesting(m_prefix + "/bin/kolv");
        theApp().m_dataFolder = kolv::test::MakeTempDir("data");
    }
    void TearDown() override
    {
        fw::SetProgramPathForTesting("");
        ResetAppForTesting();
    }
    std::string ProgramFolder() const { return m_prefix + "/bin"; }
    std::string m_prefix;
    // Dereferences the current session directly, so a session must be in place before a test calls
    // this.
    static Session& S() { return *Session::Current(); }
};

// --- choices returned in a member ---

enum class Leave { Ok, Other, Cancel, Escape };

// Opens a note of type T, leaves it in the given way and returns its m_result once DoModal is
// back. T must be default-constructible. otherId is read just for Leave::Other, which is why the
// other callers pass 0.
template <class T>
int Choose(const char* name, Leave how, int otherId)
{
    // Capturing by reference works because the script runs inside DoModal below, while how and
    // otherId are still alive.
    Session::Current()->OnDialog(name, [&](Driver& d) {
        switch (how) {
        case Leave::Ok: d.Click(fw::IDOK); break;
        case Leave::Other: d.Click(otherId); break;
        case Leave::Cancel: d.Click(fw::IDCANCEL); break;
        case Leave::Escape: d.PressEscape(); break;
        }
    });
    T note;
    note.DoModal();
    return note.m_result;
}

// Esc is tried separately because the notes do not agree on it: CAlpha0 and CWarningDatabase give
// 1, as for their Cancel button, while CBataLessThanPhi and CPhiGreaterThanBeta give 0, as for
// continue.
TEST_F(NoteBehaviour, ChoicesLeaveTheirResult)
{
    // CAlpha0: continue 0, cancel 1.
    EXPECT_EQ(Choose<CAlpha0>("IDD_ALPHA_ZERO", Leave::Ok, 0), 0);
    EXPECT_EQ(Choose<CAlpha0>("IDD_ALPHA_ZERO", Leave::Cancel, 0), 1);
    EXPECT_EQ(Choose<CAlpha0>("IDD_ALPHA_ZERO", Leave::Escape, 0), 1);
    // CBataLessThanPhi: return to correct 1; Esc counts as continue.
    EXPECT_EQ(Choose<CBataLessThanPhi>("IDD_BETA_PHI", Leave::Ok, 0), 0);
    EXPECT_EQ(Choose<CBataLessThanPhi>("IDD_BETA_PHI", Leave::Other, 1097), 1);
    EXPECT_EQ(Choose<CBataLessThanPhi>("IDD_BETA_PHI", Leave::Escape, 0), 0);
    // CPhiGreaterThanBeta: the same.
    EXPECT_EQ(Choose<CPhiGreaterThanBeta>("IDD_PHI_BETA", Leave::Other, 1097), 1);
    EXPECT_EQ(Choose<CPhiGreaterThanBeta>("IDD_PHI_BETA", Leave::Escape, 0), 0);
    // CWarningDatabase: continue 0, return and Esc 1.
    EXPECT_EQ(Choose<CWarningDatabase>("IDD_WARNING_DATABASE", Leave::Ok, 0), 0);
    EXPECT_EQ(Choose<CWarningDatabase>("IDD_WARNING_DATABASE", Leave::Cancel, 0), 1);
    EXPECT_EQ(Choose<CWarningDatabase>("IDD_WARNING_DATABASE", Leave::Escape, 0), 1);
}

// --- choices written to the design state ---

TEST_F(NoteBehaviour, DefaultSpacingAnswerIsWritten)
{
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& d) { d.Click(fw::IDOK); });
    CDefaultSpacing{}.DoModal();
    EXPECT_EQ(theApp().m_defaultSpacingAnswer, 0);
    // The answer is 0 from the first run, so the 1 expected below shows that Esc writes a value
    // and does not merely leave the old one.
    S().OnDialog("IDD_DEFAULT_SPACE", [](Driver& d) { d.PressEscape(); });
    CDefaultSpacing{}.DoModal();
    EXPECT_EQ(theApp().m_defaultSpacingAnswer, 1);
}

TEST_F(NoteBehaviour, BackslopeNoteWritesTheChoiceAndOpensItsPages)
{
    // Starts at the opposite of what the first run should write. Cancel is a real choice in this
    // note, so the flag must go from 1 to 0; the second run then brings it back to 1 with OK.
    theApp().m_useEquivalentBackslopeI = 1;
    S().OnDialog("IDD_BACKSLOPE_INTERN", [](Driver& d) {
        d.Click(1320);              // "this figure"
        d.Click(2203);              // "click to realize what is I ."
        EXPECT_TRUE(d.IsOpen());    // still open under them
        d.Click(fw::IDCANCEL);      // "Use AASHTO specified value"
    });
    // The figure and the help page open from inside the outer note's script, so what the user does
    // in them has to be registered before DoModal.
    S().OnDialog("IDD_EXPERIM_FIG", [](Driver& d) { d.PressEnter(); });
    S().OnDialog("IDD_HELP_INCLINE", [](Driver& d) { d.PressEnter(); });
    CBackslopeInternal{}.DoModal();
    EXPECT_EQ(theApp().m_useEquivalentBackslopeI, 0);
    // The names are listed in opening order, which ties button 1320 to the figure and 2203 to the
    // incline page.
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_BACKSLOPE_INTERN", "IDD_EXPERIM_FIG", "IDD_HELP_INCLINE"}));

    S().OnDialog("IDD_BACKSLOPE_INTERN", [](Driver& d) {
        EXPECT_EQ(d.FocusId(), fw::IDCANCEL); // the template's default button
        d.Click(fw::IDOK);
    });
    CBackslopeInternal{}.DoModal();
    EXPECT_EQ(theApp().m_useEquivalentBackslopeI, 1);
}

TEST_F(NoteBehaviour, CgmOptionForMetalWithCoherentGravityUnder2017IsBAtOnce)
{
    // Starts with option A stored, so that B at the end can only come from the note. For this
    // combination A (1168) is disabled and B (1169) is checked on opening, and B is stored even
    // though the user leaves with Cancel.
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = CGM_OPTION_A;
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1168));
        EXPECT_EQ(d.IsChecked(1169), 1);
        EXPECT_TRUE(d.IsVisible(2742));
        d.Click(fw::IDCANCEL);
    });
    CCGM_TypeAorB{}.DoModal();
    EXPECT_EQ(app.m_cgmOption, CGM_OPTION_B); // kept after Cancel
}

TEST_F(NoteBehaviour, CgmOptionChoices)
{
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_cgmOption = CGM_OPTION_A;
    // "&Default" selects B; OK stores it.
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(1168));
        EXPECT_TRUE(d.IsVisible(2742));
        // The stored option is still A here, so the check on 1169 shows the effect of the button
        // and not of the opening state.
        d.Click(1031);
        EXPECT_EQ(d.IsChecked(1169), 1);
        d.Click(fw::IDOK);
    });
    CCGM_TypeAorB{}.DoModal();
    EXPECT_EQ(app.m_cgmOption, CGM_OPTION_B);
    // Option A then Cancel writes nothing.
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& d) {
        // B is stored from the run before. Selecting A changes the dialog alone, and Cancel must
        // leave B in place.
        d.Click(1168);
        d.Click(fw::IDCANCEL);
    });
    CCGM_TypeAorB{}.DoModal();
    EXPECT_EQ(app.m_cgmOption, CGM_OPTION_B);
    // Metal under another method: the basic formulation is hidden.
    app.m_reinforcementKind = REINF_METAL_MAT;
    // Metal by itself does not force option B: under this method A can still be selected, and OK
    // stores it over the B left by the earlier runs.
    app.m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(2742));
        d.Click(1168);
        d.Click(fw::IDOK);
    });
    CCGM_TypeAorB{}.DoModal();
    EXPECT_EQ(app.m_cgmOption, CGM_OPTION_A);
}

TEST_F(NoteBehaviour, CgmNotesOpenTheirSheets)
{
    // Each click returns after the sheet it opened has closed, so one script can open three in
    // turn. The second sheet opens a further one through 2744, which makes five dialogs in all.
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& d) {
        d.Click(2741);
        d.Click(2742);
        d.Click(2743);
        d.PressEscape();
    });
    S().OnDialog("IDD_POLICING_LARGE", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_CGM_NEGATIVE_E", [](Driver& d) { d.PressEnter(); });
    S().OnDialog("IDD_CGM_FORM", [](Driver& d) {
        d.Click(2744); // C O N T I N U E
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_CGM_FORM2", [](Driver& d) { d.PressEnter(); });
    CCGM_TypeAorB{}.DoModal();
    // The large policing note comes last because 2743 is clicked last; that its script was
    // registered first has no influence on the order.
    const std::vector<std::string> names = S().DialogNames(); // in the order they opened
    EXPECT_EQ(names, (std::vector<std::string>{"IDD_CGM_TYPE_AorB", "IDD_CGM_NEGATIVE_E", "IDD_CGM_FORM",
                                               "IDD_CGM_FORM2", "IDD_POLICING_LARGE"}));
}

TEST_F(NoteBehaviour, ExperimentalDeltaIsStoredOrRefused)
{
    // The field is prefilled from the backslope, and 18.0 is shown as "18" without decimals.
    theApp().m_backslope = 18.0;
    S().OnDialog("IDD_BREN_TOLK", [](Driver& d) {
        EXPECT_EQ(d.Text(2787), "18");
        // Text that is no number brings up the message box, and the note stays open with nothing
        // accepted. The figure can still be visited in that state, and the later 12.5 is taken.
        d.Type(2787, "abc");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(1320); // the figure, then back to the open choice
        EXPECT_TRUE(d.IsOpen());
        d.Type(2787, "12.5");
        d.Click(fw::IDOK);
    });
    S().OnMessageBox("Enter a number.", fw::IDOK);
    S().OnDialog("IDD_EXPERIM_FIG", [](Driver& d) { d.PressEnter(); });
    CBrenTolk{}.DoModal();
    EXPECT_EQ(theApp().m_slipAngleNonAashto, 1);
    EXPECT_DOUBLE_EQ(theApp().m_slipAngleValue, 12.5);

    // Cancel has to clear the flag that the run above set to 1. What becomes of the stored angle
    // is not checked.
    S().OnDialog("IDD_BREN_TOLK", [](Driver& d) { d.Click(fw::IDCANCEL); });
    CBrenTolk{}.DoModal();
    EXPECT_EQ(theApp().m_slipAngleNonAashto, 0);
}

// --- content chosen at opening ---

TEST_F(NoteBehaviour, TextsFollowTheMethod)
{
    // Walks through the method codes one by one, so it relies on them being consecutive. The
    // comparison for lrfd below also relies on their order, with the codes from METHOD_AASHTO_2007
    // upwards counting as LRFD. A new method code inside the range needs its place in both
    // conditions.
    for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method) {
        SCOPED_TRACE(method);
        theApp().m_designMethod = method;
        const bool lrfd = method >= METHOD_AASHTO_2007;
        const bool recent = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
        S().OnDialog("IDD_FScompNOTE", [&](Driver& d) {
            EXPECT_EQ(d.IsVisible(1841), lrfd);
            d.PressEnter();
        });
        CFScompNote{}.DoModal();
        S().OnDialog("IDD_EFFICIENCY", [&](Driver& d) {
            // "of CDR" and "of Fs " are both six characters long, so one substr length serves both
            // cases. The trailing space after Fs is needed for that.
            EXPECT_EQ(d.Text(1842).substr(0, 6), lrfd ? "of CDR" : "of Fs ");
            EXPECT_NE(d.Text(2101).find(lrfd ? "actual CDR smaller" : "actual Fs smaller"), std::string::npos);
            d.PressEnter();
        });
        CEfficiency{}.DoModal();
        S().OnDialog("IDD_LIVE_LOAD_SURCHRGE", [&](Driver& d) {
            EXPECT_EQ(d.Text(2509).substr(0, 11), recent ? "AASHTO 2010" : "AASHTO LRFD");
            d.PressEnter();
        });
        CHelpLiveLoad{}.DoModal();
        S().OnDialog("IDD_HELP_PULLOUT", [&](Driver& d) {
            // This control is tied to the 2017 method alone, unlike the two in the delta note
            // below, which also appear for the 2020 stiffness method.
            EXPECT_EQ(d.IsVisible(2793), method == METHOD_AASHTO_2017);
            d.PressEnter();
        });
        CHelpPullout{}.DoModal();
        S().OnDialog("IDD_WHAT_IS_DELTA", [&](Driver& d) {
            EXPECT_EQ(d.IsVisible(2509), recent);
            EXPECT_EQ(d.IsVisible(2510), recent);
            d.PressEnter();
        });
        CWhatIsDelta{}.DoModal();
    }
}

TEST_F(NoteBehaviour, ConnectionNotationFollowsKindAndMethod)
{
    // The kind sets the material word and the method sets the strength notation: here "geotextile"
    // with T-lot-i, in the next run "geogrid" with Tult-i and a longer CRcr line. Control 2518
    // shows in the first case and is hidden in the second.
    theApp().m_reinforcementKind = REINF_GEOTEXTILE;
    theApp().m_designMethod = METHOD_STIFFNESS_2020;
    S().OnDialog("IDD_NOTATION_GEO_CONN_NEW", [](Driver& d) {
        EXPECT_EQ(d.Text(1879), "=  normal stress between stacked facing units that confine the geotextile");
        EXPECT_EQ(d.Text(1880), "T-lot-i  =  Tensile strength lot of geotextile type #1 (or 2 . . .)");
        EXPECT_EQ(d.Text(2516), "CRcr is implied by Tult-conn.");
        EXPECT_TRUE(d.IsVisible(2518));
        d.PressEnter();
    });
    CNotationGeoConnNew{}.DoModal();

    theApp().m_reinforcementKind = REINF_GEOGRID;
    theApp().m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_NOTATION_GEO_CONN_NEW", [](Driver& d) {
        EXPECT_EQ(d.Text(1880), "Tult-i   =  Ultimate tensile strength of geogrid type #1 (or 2 . . .)");
        EXPECT_EQ(d.Text(2511), "CRcr  =  reduction factor of ultimate strength, Tcre / Tult -i, based on long term "
                                "connection testing.\n              (Appendix A.3)");
        EXPECT_FALSE(d.IsVisible(2518));
        d.PressEnter();
    });
    CNotationGeoConnNew{}.DoModal();

    // The method stays at AASHTO 2007 from the run before. With a metal kind both notation lines
    // are blank.
    theApp().m_reinforcementKind = REINF_METAL_MAT;
    S().OnDialog("IDD_NOTATION_GEOGRID_CONN", [](Driver& d) {
        EXPECT_EQ(d.Text(1879), "");
        EXPECT_EQ(d.Text(1880), "");
        d.PressEnter();
    });
    CNotationGeogridConn{}.DoModal();
}

// Opens a note of type T and returns the texts of the given controls in the order of ids. They are
// read inside the script, while the dialog is open. If the script never ran, the result would be
// empty and the caller's comparison would fail.
template <class T>
std::vector<std::string> DepthTexts(const char* name, std::initializer_list<int> ids)
{
    std::vector<std::string> texts;
    Session::Current()->OnDialog(name, [&](Driver& d) {
        for (int id : ids) texts.push_back(d.Text(id));
        d.PressEnter();
    });
    T{}.DoModal();
    return texts;
}

TEST_F(NoteBehaviour, MetalNotesReadDepthInTheUnitSystem)
{
    using V = std::vector<std::string>;
    // The depth is the same in both systems: 6 m / 0.3048 = 19.685, shown as 19.7 ft.
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        theApp().m_unitSystem = units;
        const bool si = units == UNITS_SI;
        const std::string wide = si ? "at depth of  6m  and below" : "at depth of  19.7 ft  and below";
        // This note has single spaces around the depth while the others have double ones, so it
        // cannot share the wide text.
        EXPECT_EQ(DepthTexts<CNoteMetalGridFstar>("IDD_NOTE_METAL_GRID_Fstar", {2001}),
                  V{si ? "at depth of 6 m and below" : "at depth of 19.7 ft and below"});
        // Three controls repeat the same sentence, and all of them must follow the unit system.
        EXPECT_EQ(DepthTexts<CNoteMetalGridRo>("IDD_NOTE_METAL_GRID_RO", {2001, 2014, 2002}), V(3, wide));
        EXPECT_EQ(DepthTexts<CNoteMetalStripFstarRibbed>("IDD_NOTE_METAL_STRIP_Fstar_RIBBED", {2001}), V{wide});
        EXPECT_EQ(DepthTexts<CNoteMetalStripFstarSmooth>("IDD_NOTE_METAL_STRIP_Fstar_SMOOTH", {2001}), V{wide});
        EXPECT_EQ(DepthTexts<CNoteMetalStripRoRibbed>("IDD_NOTE_METAL_STRIP_RO_RIBBED", {2001}), V{wide});
        EXPECT_EQ(DepthTexts<CNoteMetalStripRoSmooth>("IDD_NOTE_METAL_STRIP_RO_SMOOTH", {2001}), V{wide});
    }
}

TEST_F(NoteBehaviour, ValuesPassedByTheCaller)
{
    S().OnDialog("IDD_WARNING19", [](Driver& d) {
        EXPECT_TRUE(d.Text(1841).ends_with("(ef / bf = -0.500 )"));
        d.PressEnter();
    });
    CWarning19 w19;
    // The member has to be set before DoModal, because the text is already checked while the note
    // is open. The ratio is shown with three decimals and its sign: -0.5 becomes -0.500.
    w19.m_ratio = -0.5;
    w19.DoModal();

    S().OnDialog("IDD_WARNING8", [](Driver& d) {
        EXPECT_EQ(d.Text(1428), "7");
        d.PressEnter();
    });
    CWarning8 w8;
    w8.m_point = 7;
    w8.DoModal();

    // Kinds 0 and 1 share the text about minimum pullout length; 2 is the one that speaks of the
    // final layout.
    for (int kind : {0, 1, 2}) {
        S().OnDialog("IDD_WARNING_TMD", [kind](Driver& d) {
            EXPECT_EQ(d.Text(2001), kind == 2 ? "This screen represents Tmd  based on final reinforcement layout."
                                              : "This screen represents Tmd based on minimum resistive pullout length.");
            d.PressEnter();
        });
        CWarningTmd tmd;
        tmd.m_kind = kind;
        tmd.DoModal();
    }

    S().OnDialog("IDD_WARNING1", [](Driver& d) {
        EXPECT_EQ(d.Text(2001), "Please select  Type of Facia.");
        d.PressEnter();
    });
    CWarning1 w1;
    w1.m_message = "Please select  Type of Facia.";
    w1.DoModal();

    S().OnDialog("IDD_NOTE_GENERIC", [](Driver& d) {
        EXPECT_TRUE(d.Text(1841).starts_with("Note that in KOLV, inertia of facing is ignored"));
        EXPECT_TRUE(d.Text(1842).starts_with("However, to assess the inertial impact"));
        // The second text is filled in but its control stays hidden, so its content and its
        // visibility are checked separately.
        EXPECT_FALSE(d.IsVisible(1842));
        d.PressEnter();
    });
    CNoteGeneric generic;
    generic.SetFacingInertiaNote();
    generic.DoModal();
}

// --- the load notes and the slip-circle notes ---

TEST_F(NoteBehaviour, LoadNoteNamesTheLayersTheLoadReaches)
{
    CQzApp& app = theApp();
    app.m_layoutLayerCount = 10;
    int* marks = app.m_levelIsolatedLoadNotIncluded;
    // A mark of 1 means the load does not reach that level. Index 0 is the base level, so ten
    // layers need eleven marks. With 0 to 3 marked, the load reaches levels 4 to 10, which are the
    // two numbers the note shows.
    for (int k = 0; k <= 10; ++k) marks[k] = k <= 3 ? 1 : 0;
    EXPECT_TRUE(LoadNoteDue(marks, 10));
    S().OnDialog("IDD_LOAD_NOT_INCLUDED_ISOLAT", [](Driver& d) {
        EXPECT_EQ(d.Text(2092), "4");
        EXPECT_EQ(d.Text(2093), "10");
        d.PressEnter();
    });
    CLoadNotIncludedIsolat{}.DoModal();

    // The mirror case: levels 0 to 6 are reached. The lowest would be 0, but the base level is
    // reported as 1, which gives 1 to 6.
    for (int k = 0; k <= 10; ++k) marks[k] = k <= 6 ? 0 : 1;
    EXPECT_EQ(LoadNoteLevels(marks, 10), std::make_pair(1, 6)); // the base level counts as 1
    // With every level marked there is no range to name, and the pair comes back with its first
    // value above its second. The note is not due, so these figures are not meant for display.
    for (int k = 0; k <= 10; ++k) marks[k] = 1;
    EXPECT_FALSE(LoadNoteDue(marks, 10));
    EXPECT_EQ(LoadNoteLevels(marks, 10), std::make_pair(10000, -1000));
    // Nothing is marked, so the load reaches every level and there is nothing to tell. The note is
    // due for a mixture of marks, not for either extreme.
    for (int k = 0; k <= 10; ++k) marks[k] = 0;
    EXPECT_FALSE(LoadNoteDue(marks, 10));
}

TEST_F(NoteBehaviour, StatusCodeChoosesTheSlipCircleNote)
{
    // Pairs each status code with the id of its note; 0 means no note. Several codes may share
    // one, as 20 and 40 do with 630. The codes do not follow an order that could replace the
    // table: 85 gives 753 while 80 and 90 give 642 and 643.
    struct Case {
        int status;
        int note;
    } cases[] = {{20, 630}, {40, 630}, {30, 631}, {50, 631}, {22, 701}, {25, 702}, {60, 640}, {100, 641},
                 {80, 642}, {90, 643}, {85, 753}, {95, 754}, {96, 756}, {0, 0},     {10, 0},   {-10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(GlobalStatusNoteId(c.status), c.note);
    }
    S().OnDialog("IDD_NOTE40", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "   Negative Fs -- Note #40");
        d.PressEnter();
    });
    EXPECT_TRUE(ShowGlobalStatusNote(100)); // the default of the status arrays
    // Status 0 has no note, so the call reports false and no dialog script is registered for it.
    EXPECT_FALSE(ShowGlobalStatusNote(0));
}

TEST_F(NoteBehaviour, SiteClassPagesOpenOverTheFirstPage)
{
    // Both pages open on top of the first one, which must still be open after they close. The list
    // of names below shows that 2490 leads to the second page and 1321 to the third.
    S().OnDialog("IDD_HELP_LRFD_ALEPH", [](Driver& d) {
        d.Click(2490);
        d.Click(1321);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_HELP_LRFD_BETH", [](Driver& d) { d.PressEnter(); });
    S().OnDialog("IDD_HELP_LRFD_GIMEL", [](Driver& d) { d.PressEnter(); });
    CHelpLRFD_Aleph{}.DoModal();
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_HELP_LRFD_ALEPH", "IDD_HELP_LRFD_BETH", "IDD_HELP_LRFD_GIMEL"}));
}

TEST_F(NoteBehaviour, MethodologyListHoldsItsSixtyTwoLines)
{
    S().OnDialog("IDD_METHODOLOGY", [](Driver& d) {
        const fw::Control* list = d.Control(2505);
        // The count is asserted before the list is indexed. A failing ASSERT returns from this
        // lambda alone, so Enter would then not be pressed, but the test body would go on.
        ASSERT_EQ(list->GetCount(), 62);
        EXPECT_EQ(list->GetLBText(1), "             TRAFFIC BARRIERS");
        // Index 2 is the third line: the rule under the heading, indented by the same 13 spaces
        // and 25 dashes long.
        EXPECT_EQ(list->GetLBText(2), "             " + std::string(25, '-'));
        EXPECT_NE(std::find(list->Items().begin(), list->Items().end(), "             Metal Mat            0.85"),
                  list->Items().end());
        for (const std::string& line : list->Items()) EXPECT_TRUE(line.starts_with("  ")) << line;
        d.PressEnter();
    });
    CMethodology{}.DoModal();
}

// --- manuals ---

TEST_F(NoteBehaviour, MissingManualIsToldAndTheNoteStaysOpen)
{
    // While the scoped object lives, requests to open a file go to this recorder and no real
    // program is started.
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped(launcher);
    S().OnDialog("IDD_DEVIATION_WTW", [](Driver& d) {
        d.Click(2661);
        d.Click(2661); // every press tries again
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    // The button is pressed twice and has to complain both times, so the answer must hold for more
    // than one box.
    S().OnAnyMessageBox(fw::IDOK, fw::headless::Times::Always);
    CDeviationWTW{}.DoModal();
    const std::vector<std::string> texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    // The folders appear in the order user folder, share/doc/kolv under the prefix, program
    // folder. A change to the search order also changes this text.
    EXPECT_EQ(texts[0], "KOLV does not come with 'FHWA-DEMO-82.pdf', a published document. \nTo read it from KOLV, "
                        "put a copy of it under this name in one of the folders where KOLV looks for its manuals "
                        "(the first is your own):\n    " + fw::UserManualFolder() + "\n    " + m_prefix +
                            "/share/doc/kolv\n    " + ProgramFolder());
    EXPECT_TRUE(launcher.Calls().empty());
}

TEST_F(NoteBehaviour, PresentManualGoesToTheDesktopOpener)
{
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped(launcher);
    const std::string file = "2015 Seismic --Paper_424_Geosynthetic 2015 Portland.pdf";
    // The manual is put in the program folder, the last one searched, so it is found after the
    // others have turned up nothing. A stub is enough, since the launcher just records the call.
    std::ofstream(ProgramFolder() + "/" + file) << "%PDF-1.4\n";
    S().OnDialog("IDD_RELEVANT_DOCUMENTS", [](Driver& d) {
        // The caption on the button is not the name of the file it opens, so the two have to be
        // kept in step by hand.
        EXPECT_EQ(d.Text(2610), "No-Seismic Design Paper, 2015.pdf");
        d.Click(2610);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    CRelevantDocuments{}.DoModal();
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].program, "xdg-open");
    // The path contains spaces and must arrive as one argument, not split into several.
    EXPECT_EQ(launcher.Calls()[0].args, std::vector<std::string>{ProgramFolder() + "/" + file});
    EXPECT_TRUE(S().MessageTexts().empty());
}

TEST_F(NoteBehaviour, MissingViewerIsTold)
{
    fw::RecordingLauncher launcher(std::set<std::string>{}); // no xdg-open
    fw::ScopedLauncher scoped(launcher);
    // The manual does exist here, so the missing viewer is the sole reason for failure and the
    // text differs from that of a missing manual.
    std::ofstream(ProgramFolder() + "/FHWA-NHI-10-024.pdf") << "%PDF-1.4\n";
    S().OnDialog("IDD_HELP_INCLINE", [](Driver& d) {
        d.Click(2661);
        d.Click(fw::IDOK);
    });
    // The expected wording is checked by the script itself, which names the full text of the box;
    // no EXPECT follows DoModal.
    S().OnMessageBox("KOLV could NOT show 'FHWA-NHI-10-024.pdf'. \nCannot open \"" + ProgramFolder() +
                         "/FHWA-NHI-10-024.pdf\": the program xdg-open, which opens files with the desktop's "
                         "associated program, is not installed. Install the package xdg-utils, and a PDF viewer "
                         "(for example evince, okular or atril).",
                     fw::IDOK);
    CHelpIncline{}.DoModal();
}

// --- printouts ---

TEST_F(NoteBehaviour, DisclaimerPrintsHeadingAndTwentySevenLines)
{
    const std::vector<std::string> lines = CDisclaimer::PrintLines();
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_TRUE(lines[9].empty());
    EXPECT_TRUE(lines[21].empty());
    for (const std::string& l : lines) EXPECT_LE(l.size(), 75u) << l;

    fw::RecordingPrintService printer;
    fw::ScopedPrintService scoped(printer);
    S().OnDialog("IDD_DISCLAIMER", [](Driver& d) {
        d.Click(2140);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    CDisclaimer{}.DoModal();
    const fw::RecordingPrintService::Job* job = printer.LastJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->title, "test");
    ASSERT_EQ(job->pages.size(), 1u);
    const fw::RecordingDC& page = *job->pages[0];
    // f = dpiY * 14 / 72; heading at x = 3 * floor(2.5 f), the first line
    // three steps of floor(1.25 f) below it, all 100 pixels in.
    const int f = page.Info().dpiY * 14 / 72;
    // The integer divisions must be kept as written. At 600 dpi, f = 8400 / 72 = 116, so 5 * f / 2
    // = 290 and 4 * f / 5 = 92: the heading stands at (970, 192). The step is 5 * 116 / 4 = 145,
    // which puts the first line at (390, 627).
    const fw::RecordedItem* heading = page.FindText("D I S C L A I M E R");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->points[0], (fw::Point{100 + 3 * (5 * f / 2), 100 + 4 * f / 5}));
    const fw::RecordedItem* first = page.FindText(lines[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->points[0], (fw::Point{100 + 5 * f / 2, 100 + 4 * f / 5 + 3 * (5 * f / 4)}));
    // One heading and 27 lines make 28, so the blank lines are also recorded as text items.
    EXPECT_EQ(page.Count(fw::ItemKind::Text), 28);
}

TEST_F(NoteBehaviour, CancelledPrinterDialogPrintsNothingAndSaysSo)
{
    fw::RecordingPrintService printer;
    printer.cancelPrinterDialog = true;
    fw::ScopedPrintService scoped(printer);
    S().OnMessageBox("Printing was cancelled.  Nothing was printed.", fw::IDOK);
    S().OnDialog("IDD_HELP_NHI_024", [](Driver& d) {
        // The list on screen has 30 entries while the printout has 28 lines, so the two counts
        // must not be taken for each other.
        EXPECT_EQ(d.Control(2505)->GetCount(), 30);
        d.Click(2209);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    CHelpNhi024{}.DoModal();
    EXPECT_EQ(printer.PrinterDialogsShown(), 1);
    // A cancelled print still leaves a job behind. That nothing was printed shows in its empty
    // page list, not in a missing job.
    ASSERT_NE(printer.LastJob(), nullptr);
    EXPECT_TRUE(printer.LastJob()->pages.empty());
}

TEST_F(NoteBehaviour, KrKaNotePrintsTwentyEightLines)
{
    const std::vector<std::string> lines = CHelpNhi024::PrintLines();
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_TRUE(lines[0].starts_with("On page 4-35, NHI-10-024 states:"));
    EXPECT_EQ(lines[26], "It is noted that Kr/Ka and F* for geosynthetics are not affected as Kr=Ka and F* are constants.");
    // The last line is empty and still counts towards the 28.
    EXPECT_EQ(lines[27], "");

    fw::RecordingPrintService printer;
    fw::ScopedPrintService scoped(printer);
    S().OnDialog("IDD_HELP_NHI_024", [](Driver& d) {
        d.Click(2209);
        d.Click(fw::IDOK);
    });
    CHelpNhi024{}.DoModal();
    ASSERT_NE(printer.LastJob(), nullptr);
    EXPECT_EQ(printer.LastJob()->title, "NOTE");
    // Asserted, not just expected, because the next line indexes the first page.
    ASSERT_EQ(printer.LastJob()->pages.size(), 1u);
    EXPECT_NE(printer.LastJob()->pages[0]->FindText("NOTE"), nullptr);
}

} // namespace

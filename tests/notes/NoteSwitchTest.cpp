// The switch files of the tips: what counts as "SHOW", what a tip writes,
// and what the reset command rewrites.

#include "notes/NoteSwitch.h"
#include "notes/NotesTips.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/TextFile.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

// Gives each test its own data folder, so the switch files written by one test are not seen by
// another. The helpers reach the files through NoteSwitchPath, the tests' common way to a file in
// that folder.
class NoteSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        // Comes after the reset, which would otherwise undo it.
        theApp().m_dataFolder = kolv::test::MakeTempDir("switch");
    }
    void TearDown() override { ResetAppForTesting(); }

    // Replaces the file with exactly these bytes. Binary mode keeps "\r\n" and "\n" as given,
    // which the tests of line ends depend on. The stream closes on return, so the content is on
    // disk before the code under test reads it.
    static void Put(std::string_view file, const std::string& content)
    {
        std::ofstream out(NoteSwitchPath(file), std::ios::binary);
        out << content;
    }
    static std::string Content(std::string_view file) { return fw::ReadWholeFile(NoteSwitchPath(file)).value_or("<none>"); }
    static Session& S() { return *Session::Current(); }
};

// The first line, without its line end, is compared as a whole with "SHOW": case, a trailing blank
// or repetition makes it differ and switches the tip off. An empty first line leaves the tip on,
// whatever the second line says.
TEST_F(NoteSwitchTest, FirstLineDecides)
{
    struct Case {
        const char* content;
        bool on;
    } cases[] = {
        {"SHOW\r\n \r\ntopic\r\n", true},
        {"SHOW\n", true},
        {"SHOW", true},        // no line end: no character is lost
        {"", true},            // empty: as missing
        {"\r\nNOSHOW\r\n", true}, // an empty first line counts as empty
        {"NOSHOW\r\n", false},
        {"show\r\n", false},
        {"SHOW \r\n", false},
        {"SHOWSHOWSHOW\r\n", false},
    };
    for (const Case& c : cases) {
        // PrintToString shows line ends as escapes, so the cases can be told apart in a failure
        // message.
        SCOPED_TRACE(testing::PrintToString(std::string(c.content)));
        Put(kSwitchPaint, c.content);
        EXPECT_EQ(ReadNoteSwitch(kSwitchPaint), c.on);
    }
}

TEST_F(NoteSwitchTest, MissingFileIsOnAndReadOnlyFileIsRead)
{
    EXPECT_TRUE(ReadNoteSwitch(kSwitchLogo));
    Put(kSwitchLogo, "NOSHOW\r\n");
    // Reading must not ask for write access. The mode is asserted because without it the next
    // check would prove nothing about read-only files.
    ASSERT_EQ(::chmod(NoteSwitchPath(kSwitchLogo).c_str(), 0444), 0);
    EXPECT_FALSE(ReadNoteSwitch(kSwitchLogo));
}

TEST_F(NoteSwitchTest, WriteGivesTheFiveLinesAndReplacesTheFile)
{
    // Longer than the new text, so old bytes left behind by a write without truncation would show
    // in the comparison.
    Put(kSwitchStiff, std::string(500, 'x'));
    ASSERT_TRUE(WriteNoteSwitch(kSwitchStiff, false, kTopicStiff));
    EXPECT_EQ(Content(kSwitchStiff), "NOSHOW\r\n \r\nIn order to see the Note about approximate Stress distribution\r\n"
                                     "change the NOSHOW to SHOW in the first line, and SAVE this file\r\nupon exit.\r\n");
    EXPECT_FALSE(ReadNoteSwitch(kSwitchStiff));
}

TEST_F(NoteSwitchTest, WriteIntoAMissingFolderFails)
{
    // A write that cannot open its file has to report false to the caller.
    theApp().m_dataFolder = "/nonexistent-kolv-folder";
    EXPECT_FALSE(WriteNoteSwitch(kSwitchLogo, true, kTopicLogo));
}

TEST_F(NoteSwitchTest, ResetRewritesFourExistingFilesWholeAndLeavesTheLrfdSwitch)
{
    // 8 + 400 + 2 = 410 bytes, more than the reset writes, so leftovers of the old file would be
    // seen.
    const std::string longOld = "NOSHOW\r\n" + std::string(400, 'z') + "\r\n";
    Put(kSwitch2020, longOld);
    Put(kSwitchPaint, longOld);
    Put(kSwitchStiff, longOld);
    Put(kSwitchLrfd, "NOSHOW\r\n");
    // Both flags start at 0 to show which one the reset touches: the 2020 flag goes to 1 and the
    // LRFD flag stays.
    theApp().m_show2020Note = 0;
    theApp().m_showLrfdNote = 0;

    ResetNoteSwitches();

    // The reset writes four lines. The blank second line that a tip writes is absent here, so the
    // two forms are not interchangeable in a comparison.
    EXPECT_EQ(Content(kSwitch2020), "SHOW\r\nIn order to see the Note about using AASHTO 2017-2020\r\n"
                                    "change the NOSHOW to SHOW in the first line, and SAVE this file\r\nupon exit.\r\n");
    EXPECT_EQ(Content(kSwitchStiff), "SHOW\r\nIn order to see the Note about approximate stress distribution\r\n"
                                     "change the NOSHOW to SHOW in the first line, and SAVE this file\r\nupon exit.\r\n");
    EXPECT_TRUE(ReadNoteSwitch(kSwitchPaint));
    EXPECT_FALSE(std::filesystem::exists(NoteSwitchPath(kSwitchLogo))); // not created
    EXPECT_EQ(Content(kSwitchLrfd), "NOSHOW\r\n");
    EXPECT_EQ(theApp().m_show2020Note, 1);
    EXPECT_EQ(theApp().m_showLrfdNote, 0);
}

// The reset raises the 2020 flag only along with rewriting its file. The folder is empty here, so
// the flag stays at 0.
TEST_F(NoteSwitchTest, ResetWithoutA2020FileLeavesItsFlag)
{
    theApp().m_show2020Note = 0;
    ResetNoteSwitches();
    EXPECT_EQ(theApp().m_show2020Note, 0);
}

// The tips as a user meets them.

TEST_F(NoteSwitchTest, TickedTipStaysAwayUntilTheReset)
{
    EXPECT_TRUE(ShouldShowTip(NoteTip::Paint)); // no file: shown
    S().OnDialog("IDD_SHOW_OR_NOT_PAINT", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(kDoNotShowId), 0);
        d.Click(kDoNotShowId);
        d.Click(fw::IDOK);
    });
    // The result tells whether the tip was shown, so the same call gives false once the box has
    // been ticked.
    EXPECT_TRUE(ShowTipIfDue(NoteTip::Paint));
    EXPECT_FALSE(ShouldShowTip(NoteTip::Paint));
    EXPECT_FALSE(ShowTipIfDue(NoteTip::Paint)); // nothing scripted, nothing shown

    // Works because the tick has created the paint file; the reset passes over files that do not
    // exist.
    ResetNoteSwitches();
    EXPECT_TRUE(ShouldShowTip(NoteTip::Paint));
}

TEST_F(NoteSwitchTest, TickingAndClearingAgainLeavesShow)
{
    S().OnDialog("IDD_SHOW_OR_NOT_LOGO", [](Driver& d) {
        d.Click(kDoNotShowId);
        EXPECT_FALSE(ReadNoteSwitch(kSwitchLogo)); // written at the click
        d.Click(kDoNotShowId);
        // Leaving with Escape does not take back what the clicks wrote: the last click counts.
        d.PressEscape();
    });
    CShowOrNotLogo tip;
    tip.DoModal();
    EXPECT_TRUE(Content(kSwitchLogo).starts_with("SHOW\r\n \r\nIn order to see the Note about your Logo Retrieval\r\n"));
}

TEST_F(NoteSwitchTest, LrfdAnd2020TipsFollowTheirFlagToo)
{
    // The file says no and the flag says yes, and the tip still comes up. Either one is enough to
    // show it, so ticking the box has to clear both.
    Put(kSwitchLrfd, "NOSHOW\r\n");
    theApp().m_showLrfdNote = 1; // a project saved with the flag on
    EXPECT_TRUE(ShouldShowTip(NoteTip::Lrfd));

    S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) {
        d.Click(kDoNotShowId);
        d.Click(fw::IDOK);
    });
    CShowOrNotLRFD tip;
    tip.DoModal();
    EXPECT_EQ(theApp().m_showLrfdNote, 0);
    EXPECT_FALSE(ShouldShowTip(NoteTip::Lrfd));

    S().OnDialog("IDD_SHOW_OR_NOT_2020", [](Driver& d) {
        d.Click(kDoNotShowId);
        d.Click(fw::IDOK);
    });
    CShowOrNot_2020 tip2020;
    tip2020.DoModal();
    EXPECT_EQ(theApp().m_show2020Note, 0);
    // "NOSHOW\r\n" is 8 characters long, so this compares the first line with its line end.
    EXPECT_EQ(Content(kSwitch2020).substr(0, 8), "NOSHOW\r\n");
    EXPECT_FALSE(ShouldShowTip(NoteTip::Aashto2020));
}

TEST_F(NoteSwitchTest, FlagIsSetEvenWhenTheFileCannotBeWritten)
{
    theApp().m_dataFolder = "/nonexistent-kolv-folder";
    S().OnDialog("IDD_SHOW_OR_NOT_LRFD", [](Driver& d) {
        d.Click(kDoNotShowId);
        d.Click(fw::IDOK);
    });
    CShowOrNotLRFD tip;
    // The failed write neither keeps the dialog open nor changes its result, and the flag is
    // cleared regardless.
    EXPECT_EQ(tip.DoModal(), fw::IDOK);
    EXPECT_EQ(theApp().m_showLrfdNote, 0);
}

TEST_F(NoteSwitchTest, StiffnessTipOnlyForTheStiffnessMethod)
{
    // No switch file exists, which counts as on, so the method alone keeps this tip away.
    theApp().m_designMethod = METHOD_AASHTO_2017;
    EXPECT_FALSE(ShouldShowTip(NoteTip::ApproxStiff));
    theApp().m_designMethod = METHOD_STIFFNESS_2020;
    EXPECT_TRUE(ShouldShowTip(NoteTip::ApproxStiff));
    S().OnDialog("IDD_SHOW_OR_NOT_APPROX_STIFF", [](Driver& d) {
        EXPECT_TRUE(d.Text(2510).starts_with("The stress distribution is a derivative of the calculation process used "
                                             "in Stiffness Method to find Tmax (see the pdf"));
        d.PressEnter();
    });
    EXPECT_TRUE(ShowTipIfDue(NoteTip::ApproxStiff));
}

// Runs the same tip under three methods. The first text is compared whole and the longer second
// one by a piece that belongs to the method; the 2007 method has its first text checked and no
// more.
TEST_F(NoteSwitchTest, The2020TipTextFollowsTheMethod)
{
    struct Case {
        int method;
        const char* first;
    } cases[] = {
        {METHOD_AASHTO_2017, "AASHTO 2020 allows for several design methods.  The method you have selected is Simplified AASHTO."},
        {METHOD_STIFFNESS_2020, "AASHTO 2020 allows for several design methods.  The method selected is Stiffness "
                                "Method 2020 applicable for extensible reinforcement."},
        {METHOD_AASHTO_2007, " "},
    };
    for (const Case& c : cases) {
        // Set before the tip is built, since its texts depend on the method. A new tip is made in
        // each round for the same reason.
        theApp().m_designMethod = c.method;
        S().OnDialog("IDD_SHOW_OR_NOT_2020", [&](Driver& d) {
            EXPECT_EQ(d.Text(2509), c.first);
            // The second and third texts: one paragraph under AASHTO 2017, two
            // numbered ones under the Stiffness Method.
            if (c.method == METHOD_AASHTO_2017) {
                EXPECT_NE(d.Text(2510).find("stated in 2020; i.e., Ttotal = Gamma_eq  (Tmax + Tmd)"), std::string::npos);
            }
            if (c.method == METHOD_STIFFNESS_2020) {
                // The "\n" in the sought piece shows that two numbered paragraphs share this one
                // control.
                EXPECT_NE(d.Text(2510).find("numbers are correct.\n3.  A designer"), std::string::npos);
            }
            d.PressEnter();
        });
        CShowOrNot_2020 tip;
        tip.DoModal();
    }
}

} // namespace

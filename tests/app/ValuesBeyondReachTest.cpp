// A value the run computes with that no dialog lets the user change (a
// batter, backslope or rise the structure's dialog shows greyed, an
// abutment's d that the geometry dialog shows as bf + cf) may hold, in a
// file written by hand or by an older version, what no dialog would take.
// The project opens with a note that names it and what it becomes, and the
// run computes the wall the dialogs show: the results are those of the same
// sample holding that value from the start. A value that code sets after
// the project opened is caught the same way when a run starts.

#include "SampleSession.h"

#include "messages/CPolicingLarge.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>

namespace {

using kolv::test::S;

struct ReachCase {
    const char* sample;
    const char* what;
    std::function<void(CQzApp&)> stored; // as the file holds it
    std::function<void(CQzApp&)> shown;  // as the dialogs would hold it
    const char* line;                    // the note's line for the value
};

class ValuesBeyondReach : public kolv::test::RunSession {
protected:
    // The sample with one change, saved under the folder of the test.
    std::string Write(const ReachCase& c, const std::function<void(CQzApp&)>& change, const char* suffix)
    {
        auto state = std::make_unique<CQzApp>();
        EXPECT_TRUE(kolv::file::LoadProject(*state, kolv::test::ExamplesFolder() + c.sample).ok());
        change(*state);
        const std::string path = m_folder + "/" + suffix + c.sample;
        EXPECT_TRUE(kolv::file::SaveProject(*state, path).ok);
        return path;
    }
    // Runs the open project to its results screen; the state it ends with.
    std::unique_ptr<CQzApp> RunToResults()
    {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        return std::make_unique<CQzApp>(theApp());
    }
    void Close()
    {
        S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
    std::vector<int> NumbersShown() const
    {
        std::vector<int> shown;
        for (const fw::headless::Shown& s : S().Record())
            if (s.number != 0) shown.push_back(s.number);
        return shown;
    }

    std::string m_folder = kolv::test::MakeTempDir("reach");
};

TEST_F(ValuesBeyondReach, OpenNamesTheValueAndTheRunComputesTheWallTheDialogsShow)
{
    const auto bf_plus_cf = [](CQzApp& a) { a.m_abutD = a.m_abutBf + a.m_abutCf; };
    const ReachCase cases[] = {
        // Bearing CDR 1.7e-7 (4.04 with the batter shown), without a word.
        {"back_to_back.ZIRk", "batter -1000", [](CQzApp& a) { a.m_b2bBatter = -1000.0; },
         [](CQzApp& a) { a.m_b2bBatter = 0.0; },
         "Batter (dialog \"BACK TO BACK - Geometry / Surcharge\"):  -1000.000°  -->  0.000°"},
        {"back_to_back.ZIRk", "backslope rise -1000 m", [](CQzApp& a) { a.m_b2bBackslopeRise = -1000.0; },
         [](CQzApp& a) { a.m_b2bBackslopeRise = 0.0; },
         "Backslope rise, S (dialog \"BACK TO BACK - Geometry / Surcharge\"):  -1000.000 m.  -->  0.000 m."},
        {"back_to_back.ZIRk", "backslope 60 degrees", [](CQzApp& a) { a.m_b2bBackslope = 60.0; },
         [](CQzApp& a) { a.m_b2bBackslope = 0.0; },
         "Backslope (dialog \"BACK TO BACK - Geometry / Surcharge\"):  60.000°  -->  0.000°"},
        // Bearing CDR 40.08 (4.65), without a word.
        {"trapezoidal.ZIRk", "batter -1000", [](CQzApp& a) { a.m_trapBatter = -1000.0; },
         [](CQzApp& a) { a.m_trapBatter = 0.0; },
         "Batter (dialog \"TRAPEZOIDAL WALL - Geometry / Surcharge\"):  -1000.000°  -->  0.000°"},
        // The run refused it with Error No.401, which no dialog could mend.
        {"superimposed.ZIRk", "batter -1000", [](CQzApp& a) { a.m_superBatter = -1000.0; },
         [](CQzApp& a) { a.m_superBatter = 0.0; },
         "Batter (dialog \"SUPER IMPOSED WALL - Geometry / Surcharge\"):  -1000.000°  -->  0.000°"},
        // DESIGN stopped: "L that satisfies the prescribed Fs for bearing
        // capacity could NOT be obtained". d = 1.25 + 0.2 = 1.45 m.
        {"bridge_abutment.ZIRk", "d -1000 m", [](CQzApp& a) { a.m_abutD = -1000.0; }, bf_plus_cf,
         "d = bf + cf (dialog \"BRIDGE ABUTMENTS - Geometry / Surcharge\"):  -1000.000 m.  -->  1.450 m."},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips; the messages are counted
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
        const std::string stored = Write(c, c.stored, "stored_");
        const std::string shown = Write(c, c.shown, "shown_");

        // The wall as its dialogs show it opens and runs without a word.
        S().ClearRecord();
        OpenFromMenu(shown);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_TRUE(NumbersShown().empty());
        S().ClearRecord();
        const std::unique_ptr<CQzApp> expected = RunToResults();
        EXPECT_TRUE(S().Record().empty()) << S().Record().front().text;
        Close();

        // The file's value: named once, when the project opens.
        S().ClearRecord();
        S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
        OpenFromMenu(stored);
        ASSERT_NE(m_app->Document(), nullptr);
        ASSERT_EQ(NumbersShown(), std::vector<int>{2008});
        const fw::headless::Shown& note = *std::find_if(S().Record().begin(), S().Record().end(),
                                                        [](const fw::headless::Shown& s) { return s.number == 2008; });
        EXPECT_EQ(note.caption, CPolicingLarge::CaptionForKind(CPolicingLarge::KIND_NOTE));
        EXPECT_NE(note.text.find(c.line), std::string::npos) << note.text;
        // Opening changed the value and nothing else.
        auto opened = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProject(*opened, shown).ok());
        EXPECT_EQ(kolv::test::StoredDifferences(*opened, theApp()), "");

        S().ClearRecord();
        const std::unique_ptr<CQzApp> ran = RunToResults();
        EXPECT_TRUE(S().Record().empty()) << S().Record().front().text;
        EXPECT_EQ(kolv::test::StoredDifferences(*expected, *ran), "");
        Close();
    }
}

// Code that sets such a value after the project opened (no file, no
// note at opening): the run names it before it computes, and computes the
// wall the dialog shows instead of refusing with a message no dialog can
// answer.
TEST_F(ValuesBeyondReach, RunNamesAValueSetAfterOpeningAndComputesWithoutIt)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips; the messages are counted
    S().ClearRecord();
    OpenFromMenu(kolv::test::ExamplesFolder() + "superimposed.ZIRk");
    ASSERT_NE(m_app->Document(), nullptr);
    ASSERT_TRUE(NumbersShown().empty());
    S().ClearRecord();
    theApp().m_superBatter = 25.0;
    S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
    m_screens.clear();
    Run();
    EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kDesignResults});
    EXPECT_EQ(theApp().m_superBatter, 0.0);
    EXPECT_EQ(theApp().m_runBatter, 0.0);
    Close();
}

} // namespace

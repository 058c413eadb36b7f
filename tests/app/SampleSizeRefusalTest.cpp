// A sample project whose file holds a size its dialog refuses (a file
// written by hand or by an older version) opens with a note that names it
// (and whatever else the dialogs refuse), and Run refuses it with the
// dialog's own message: no results screen, no results, and the project is
// not marked modified.

#include "SampleSession.h"

#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <functional>

namespace {

using kolv::test::S;

struct SampleCase {
    const char* sample;
    const char* what;
    std::function<void(CQzApp&)> set;
    int shown;
    const char* words;
    // What the note at Open says of it, where not the run's message.
    const char* noted = nullptr;
};

using SampleSizeRefusal = kolv::test::RunSession;

TEST_F(SampleSizeRefusal, RunRefusesWhatTheDialogRefuses)
{
    const SampleCase cases[] = {
        // Ran and showed every check met: a bearing Fs of 83.6 on a 60 m base.
        {"back_to_back.ZIRk", "L = 60 m", [](CQzApp& a) { a.m_b2bReinfLength = 60.0; }, 542, "Reinforcement length"},
        // Ran, every layer printed -5.000 m.
        {"back_to_back.ZIRk", "L = -5 m", [](CQzApp& a) { a.m_b2bReinfLength = -5.0; }, 541, "Reinforcement length"},
        // Designed 1 layer of 2.50 m with a bearing Fs of 41.4, without a word.
        {"geogrid_wall.ZIRk", "H = 0", [](CQzApp& a) { a.m_wallHeight = 0.0; }, 201, "Height"},
        // Designed 1 layer of 1.106 m, without a word.
        {"trapezoidal.ZIRk", "H = 0", [](CQzApp& a) { a.m_trapH = 0.0; }, 677, "Height"},
        // Angles the dialogs take only within 0 to 20 (batter) and 0 to 45
        // degrees (backslope), or phi of the retained soil (trapezoidal).
        {"geogrid_wall.ZIRk", "batter 80 degrees", [](CQzApp& a) { a.m_batter = 80.0; }, 202, "batter angle"},
        {"geogrid_wall.ZIRk", "backslope 60 degrees", [](CQzApp& a) { a.m_backslope = 60.0; }, 204,
         "Beta should not exceed 45"},
        // Steeper than φ of the retained soil too, which the dialog's OK
        // tells first, in a warning of its own: the note says its words.
        {"trapezoidal.ZIRk", "backslope 60 degrees", [](CQzApp& a) { a.m_trapBackslope = 60.0; }, 678,
         "Beta should not exceed",
         "Backslope (dialog \"  TRAPEZOIDAL  WALL  -  Geometry / Surcharge\"):  60\u00b0  (For cohesionless "
         "unreinforced slope, backslope angle, \u03b2, should be less than \u03c6 of either retained or reinforced "
         "soil.)"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    const std::string folder = kolv::test::MakeTempDir("sizes");
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
        // The sample's file with the one value changed, as a hand would write it.
        auto state = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProject(*state, kolv::test::ExamplesFolder() + c.sample).ok());
        c.set(*state);
        const std::string path = folder + "/" + c.sample;
        ASSERT_TRUE(kolv::file::SaveProject(*state, path).ok);

        // Named at Open by the dialog that refuses it.
        S().ClearRecord();
        S().AllowUnscripted(true); // the note, closed as it opens
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        ASSERT_EQ(S().Record().size(), 2u); // the file dialog, the note
        EXPECT_EQ(S().Record()[1].number, 2008);
        const std::string named = c.noted ? std::string(c.noted) : "No." + std::to_string(c.shown) + ": ";
        EXPECT_NE(S().Record()[1].text.find(named), std::string::npos) << S().Record()[1].text;
        S().ClearRecord();
        m_screens.clear();
        Run();
        S().AllowUnscripted(false);
        std::vector<int> shown;
        for (const fw::headless::Shown& s : S().Record()) shown.push_back(s.number);
        EXPECT_EQ(shown, std::vector<int>{c.shown});
        if (!S().Record().empty()) {
            EXPECT_NE(S().Record().front().text.find(c.words), std::string::npos) << S().Record().front().text;
        }
        EXPECT_TRUE(m_screens.empty());
        EXPECT_EQ(theApp().m_resultsAvailable, 0);
        // A refused run changes nothing: Close asks no question (it asked
        // to save a project in which nothing had changed).
        EXPECT_FALSE(m_app->Document()->IsModified());
        S().ClearRecord();
        Command(ID_FILE_CLOSE);
        EXPECT_TRUE(S().Record().empty());
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

} // namespace

// The deep-seated question and the terrain conflict, opened by class name
// as the search opens them and answered as a user would.

#include "global/input/CGlobalConflict.h"
#include "global/input/GlobalInputDialogs.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

class GlobalQuestions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterGlobalInputDialogs();
    }
    void TearDown() override { ResetAppForTesting(); }
};

// YES opens the common deep-seated grid (mode 0); m_goDeep follows that
// grid's OK or Cancel, while the question itself closes with OK. NO gives 0.
TEST_F(GlobalQuestions, DeepSeatedQuestionFollowsTheGrid)
{
    struct Case {
        int button;     // pressed in the question
        int gridResult; // the grid's OK or Cancel, 0: not opened
        int result, goDeep;
    };
    const Case cases[] = {
        {fw::IDOK, fw::IDOK, fw::IDOK, 1},
        {fw::IDOK, fw::IDCANCEL, fw::IDOK, 0},
        {fw::IDCANCEL, 0, fw::IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        S().ClearRecord();
        int gridOpened = 0;
        fw::RegisterDialog("CGlobalReSearchGridDeep", [&](fw::DialogArgs& args) {
            ++gridOpened;
            EXPECT_EQ(args.Int("m_gridMode", -1), 0);
            args.Set("m_accepted", c.gridResult == fw::IDOK ? 1 : 0);
            return c.gridResult;
        });
        S().OnDialog("IDD_DEEPSEATED_Y_N", [&](Driver& d) {
            EXPECT_EQ(d.Window().GetWindowText(), "Deep-seated  analysis  or  not ?");
            d.Click(c.button);
        });
        fw::DialogArgs args;
        args.Set("m_goDeep", 7);
        EXPECT_EQ(fw::OpenDialog("CDeepSeated_YN", args), c.result);
        EXPECT_EQ(args.Int("m_goDeep"), c.goDeep);
        EXPECT_EQ(gridOpened, c.gridResult ? 1 : 0);
    }
    fw::RegisterDialog("CGlobalReSearchGridDeep", nullptr);
}

// The run hands the conflict code and the point; the dialog shows the
// message and number label of that code, and its button opens a fresh
// explanation of the same point each time it is pressed.
TEST_F(GlobalQuestions, ConflictShowsItsCodeAndOpensTheExplanation)
{
    std::vector<double> opened;
    fw::RegisterDialog("CGlobalExplanation", [&](fw::DialogArgs& args) {
        opened.push_back(args.Value("m_pointId"));
        EXPECT_DOUBLE_EQ(args.Value("m_pointX"), 3.25);
        EXPECT_DOUBLE_EQ(args.Value("m_pointY"), -1.5);
        return fw::IDOK;
    });
    theApp().m_hideDialogIds = 1;
    S().OnDialog("IDD_GLOBAL_CONFLICT", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "Conflict --  before running....");
        EXPECT_EQ(d.Text(1490), "Point(s) defining the foundation layer #3 is(are) above foundation layer #2."
                                "\n\nPlease correct data in 'TERRAIN'.");
        EXPECT_EQ(d.Text(1757), "Error No.2004");
        EXPECT_FALSE(d.IsVisible(2346));
        d.Click(2297);
        d.Click(2297);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_conflictCode", 4);
    args.Set("m_pointId", 407);
    args.Set("m_pointX", 3.25);
    args.Set("m_pointY", -1.5);
    EXPECT_EQ(fw::OpenDialog("CGlobalConflict", args), fw::IDOK);
    EXPECT_EQ(opened, (std::vector<double>{407, 407}));
    fw::RegisterDialog("CGlobalExplanation", nullptr);
}

TEST(GlobalConflictTexts, EveryCodeHasItsSentenceAndLabel)
{
    EXPECT_EQ(GlobalConflictMessage(1),
              "The Foundation Soil is specified within the prism considered as Reinforced Soil zone or its surface is "
              "above the Retained Soil surface.\n\nPlease correct data in 'TERRAIN'.");
    EXPECT_EQ(GlobalConflictNumber(1), "Error No.2001");
    EXPECT_EQ(GlobalConflictMessage(6), "Point(s) defining the foundation layer #5 is(are) above foundation layer #4."
                                        "\n\nPlease correct data in 'TERRAIN'.");
    EXPECT_EQ(GlobalConflictNumber(3), "Error No.2003");
    EXPECT_EQ(GlobalConflictMessage(2), "");
    EXPECT_EQ(GlobalConflictNumber(0), "");
}

} // namespace

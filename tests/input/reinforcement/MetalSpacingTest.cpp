// The single-type dialogs of the DESIGN spacing options of metal
// reinforcement: uniform spacing, the optimal-spacing limits and the
// strength data, each driven as a user would with the messages it shows
// and what it stores in SI.

#include "input/reinforcement/CMetalEqualSpacing.h"
#include "input/reinforcement/CMetalOptimalData.h"
#include "input/reinforcement/CMetalOptimalSpacing.h"

#include "MetalTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using metaltest::AnswerMessages;
using metaltest::PressOk;
using metaltest::S;
using metaltest::ShownNumbers;

// Boxes of the single-type dialogs.
constexpr int kD1 = 3801, kSv = 3802, kSh = 3803, kWidth = 3805, kFy = 3806, kFs = 3807, kSafety = 3808,
              kName = 3809, kDatabase = 3810;
// Boxes of the optimal-spacing limits.
constexpr int kLimitD1 = 3901, kLimitSv = 3902, kShMin = 3903, kShMax = 3904;

struct Typed {
    int id;
    const char* text;
};

// Simple wall H = 4.5 m, E = 0.5 m (the new project's): Hd = 5.0 m.
class MetalSpacing : public ::testing::Test {
protected:
    MetalSpacing()
    {
        App().m_mode = MODE_DESIGN;
        App().m_reinforcementKind = REINF_METAL_MAT;
        AnswerMessages({231, 232, 233, 235, 239, 240, 248, 249, 250, 253, 254, 255, 258, 259, 260, 261, 262});
    }

    // Types into a fresh dialog, presses OK; returns the messages shown
    // and whether the dialog closed with OK.
    template <class Dialog>
    std::pair<std::vector<int>, bool> TypeAndOk(const char* resource, std::vector<Typed> typed)
    {
        S().ClearRecord();
        S().OnDialog(resource, [&](Driver& d) {
            for (const Typed& t : typed) d.Type(t.id, t.text);
            PressOk(d);
            if (d.IsOpen()) {
                m_focusAfter = d.FocusId();
                d.PressEscape();
            }
        });
        Dialog dlg;
        const bool ok = dlg.DoModal() == fw::IDOK;
        return {ShownNumbers(), ok};
    }

    static CQzApp& App() { return theApp(); } // a reset builds a new one
    int m_focusAfter = 0;
};

TEST_F(MetalSpacing, UniformSpacingChecksAgainstTheDesignHeight)
{
    struct Case {
        std::vector<Typed> typed;
        int message; // 0: accepted
    };
    const Case cases[] = {
        {{{kSv, "2.5"}}, 0},                      // Sv = Hd / 2 passes
        {{{kSv, "2.51"}}, 235},                   // above Hd / 2
        {{{kSh, "5.0"}}, 0},                      // Sh = Hd passes (b 450 mm < 1000 x 5)
        {{{kSh, "5.01"}}, 248},
        {{{kSh, "0.5"}, {kWidth, "500"}}, 0},     // coverage ratio b / Sh = 1
        {{{kSh, "0.5"}, {kWidth, "501"}}, 250},
        {{{kD1, "0"}}, 0},
        {{{kD1, "-0.01"}}, 231},
        {{{kD1, "5.01"}}, 232},
        {{{kSv, "0.099"}}, 259},
        {{{kSh, "0.099"}}, 233},
        {{{kWidth, "9.99"}}, 249},
        {{{kFy, "99"}}, 253},
        {{{kFs, "0.05"}}, 0},
        {{{kFs, "0.0499"}}, 254},
        {{{kFs, "1.001"}}, 255},
        // Two faults: the earlier check speaks.
        {{{kD1, "-1"}, {kFs, "2"}}, 231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.front().text));
        ResetAppForTesting();
        App().m_reinforcementKind = REINF_METAL_MAT;
        const auto [shown, ok] = TypeAndOk<CMetalEqualSpacing>("IDD_METAL_EQUAL_SPACING", c.typed);
        if (c.message == 0) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(shown, std::vector<int>{c.message});
        }
    }
    // Error 235 prints Hd in metres.
    ResetAppForTesting();
    TypeAndOk<CMetalEqualSpacing>("IDD_METAL_EQUAL_SPACING", {{kSv, "2.51"}});
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find("5.00 m.)"), std::string::npos) << S().MessageTexts()[0];
    EXPECT_EQ(m_focusAfter, kSv);
}

// The run reads the current kind's copies: OK writes them, and leaves the
// values confirmed last whatever the kind (read by nothing) as they were.
TEST_F(MetalSpacing, UniformSpacingStoresTheKindsCopies)
{
    const CQzApp before = App();
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_reinfProductName[0] = "Not used";
    S().OnDialog("IDD_METAL_EQUAL_SPACING", [](Driver& d) {
        EXPECT_EQ(d.Text(kName), "---");
        // Strips' copies in feet, inches and ksi: 0.3 m = 0.984252 ft, 50 mm = 1.9685 in.
        EXPECT_EQ(d.Text(kD1).substr(0, 6), "0.9842");
        EXPECT_EQ(d.Text(kWidth).substr(0, 5), "1.968");
        EXPECT_EQ(d.Text(kSafety), "1.818"); // 1 / 0.55 = 1.81818, cut
        d.Type(kD1, "1.5");
        d.Type(kSv, "2.0");
        d.Type(kSh, "2.5");
        d.Type(kWidth, "2");
        d.Type(kFy, "60");
        d.Type(kFs, "0.6");
        d.Type(kName, "Strip X");
        PressOk(d);
    });
    CMetalEqualSpacing dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    // ft / 3.28084, in / 0.03937, ksi / 0.145032.
    EXPECT_NEAR(App().m_metalD1Strips, 1.5 / 3.28084, 1e-12);
    EXPECT_NEAR(App().m_metalSvStrips, 2.0 / 3.28084, 1e-12);
    EXPECT_NEAR(App().m_metalShStrips, 2.5 / 3.28084, 1e-12);
    EXPECT_NEAR(App().m_metalWidthBStrips, 2.0 / 0.03937, 1e-9);
    EXPECT_NEAR(App().m_metalFyStrips, 60.0 / 0.145032, 1e-9);
    EXPECT_DOUBLE_EQ(App().m_metalStrengthFactorStrips, 0.6);
    for (auto f : {&CQzApp::m_metalD1, &CQzApp::m_metalSv, &CQzApp::m_metalSh, &CQzApp::m_metalWidthB,
                   &CQzApp::m_metalFy, &CQzApp::m_metalStrengthFactor})
        EXPECT_EQ(App().*f, before.*f);
    EXPECT_EQ(App().m_reinfProductName[0], "Strip X");
    // The mats' copies are untouched.
    EXPECT_DOUBLE_EQ(App().m_metalD1Mats, 0.3);
    EXPECT_DOUBLE_EQ(App().m_metalStrengthFactorMats, 0.48);
}

TEST_F(MetalSpacing, FsIsCutWhenTypedAndRoundedAfterTheDatabase)
{
    metaltest::StandIns standIns;
    // The user picks a product of FS 0.6, 400 MPa, 75 mm.
    standIns.Add("CDatabaseMetal", [this](const fw::DialogArgs&) {
        App().m_metalStrengthFactorMats = 0.6;
        App().m_metalFyMats = 400.0;
        App().m_metalWidthBMats = 75.0;
        App().m_reinfProductName[0] = "Grid 6";
    });
    App().m_metalStrengthFactorMats = 0.6;
    S().OnDialog("IDD_METAL_EQUAL_SPACING", [](Driver& d) {
        EXPECT_EQ(d.Text(kSafety), "1.666"); // 1 / 0.6 = 1.6667, cut at opening
        d.Type(kFs, "0.48");
        d.Type(kSv, "0.7"); // leaving FS
        EXPECT_EQ(d.Text(kSafety), "2.083");
        d.Type(kFs, "0.6");
        d.Type(kFy, "500");
        EXPECT_EQ(d.Text(kSafety), "1.666");
        // FS 0 has no Fs: the box keeps its text, and it is never read back.
        d.Type(kFs, "0");
        d.Type(kSv, "0.6");
        EXPECT_EQ(d.Text(kSafety), "1.666");
        d.Type(kD1, "0.4");
        d.Click(kDatabase);
        EXPECT_EQ(d.Text(kSafety), "1.667"); // rounded after a pick
        EXPECT_EQ(d.Text(kFs), "0.6");
        EXPECT_EQ(d.Text(kFy), "400");
        EXPECT_EQ(d.Text(kWidth), "75");
        EXPECT_EQ(d.Text(kName), "Grid 6");
        EXPECT_EQ(d.Text(kD1), "0.4"); // typed, kept
        PressOk(d);
    });
    CMetalEqualSpacing dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(standIns.opened, std::vector<std::string>{"CDatabaseMetal:OptMat"});
    EXPECT_DOUBLE_EQ(App().m_metalD1Mats, 0.4);
    EXPECT_DOUBLE_EQ(App().m_metalFyMats, 400.0);
}

// Uniform spacing of strips under LRFD in Imperial units (the
// seismic_lrfd sample in feet): the user opens the database and leaves it
// without a pick, then presses OK. b 50 mm shows 1.9685 in and Fy 450 MPa
// 65.2644 ksi; the copies keep 50 and 450 to the last bit (a refill rounded
// to 1.969 in would store 50.0127 mm), and the general values confirmed
// last under another kind (0.3 m, 450 mm of a mat) are not overwritten.
TEST_F(MetalSpacing, DatabaseLeftWithoutAPickStoresNothingNew)
{
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_metalWidthBStrips = 50.0;
    App().m_metalFyStrips = 450.0;
    App().m_metalD1 = 0.3;
    App().m_metalWidthB = 450.0;
    metaltest::StandIns standIns;
    standIns.Add("CDatabaseMetal");
    const CQzApp before = App();
    S().OnDialog("IDD_METAL_EQUAL_SPACING_LRFD", [](Driver& d) {
        d.Click(kDatabase);
        EXPECT_EQ(d.Text(kWidth), "1.9685");
        PressOk(d);
    });
    CMetalEqualSpacing_LRFD dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    for (auto f : {&CQzApp::m_metalWidthBStrips, &CQzApp::m_metalFyStrips, &CQzApp::m_metalD1Strips,
                   &CQzApp::m_metalSvStrips, &CQzApp::m_metalShStrips, &CQzApp::m_metalD1, &CQzApp::m_metalSv,
                   &CQzApp::m_metalSh, &CQzApp::m_metalWidthB, &CQzApp::m_metalFy})
        EXPECT_EQ(App().*f, before.*f);
}

TEST_F(MetalSpacing, LrfdUniformSpacingHasNoFs)
{
    App().m_designMethod = METHOD_AASHTO_2017;
    const auto [shown, ok] = TypeAndOk<CMetalEqualSpacing_LRFD>("IDD_METAL_EQUAL_SPACING_LRFD", {{kFy, "150"}});
    EXPECT_TRUE(ok);
    EXPECT_TRUE(shown.empty());
    EXPECT_DOUBLE_EQ(App().m_metalFyMats, 150.0);
    EXPECT_DOUBLE_EQ(App().m_metalStrengthFactor, 0.48); // not written
}

TEST_F(MetalSpacing, StrengthDataChecksTheWidthAgainstShMin)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_metalShMin = 0.3; // 300 mm
    struct Case {
        const char* what;
        std::vector<Typed> typed;
        int message;
    };
    const Case cases[] = {
        {"11.8 in = 299.7 mm", {{kWidth, "11.8"}}, 0},
        {"11.9 in = 302.3 mm", {{kWidth, "11.9"}}, 258},
        {"b below 0.3937 in", {{kWidth, "0.39"}}, 240},
        {"Fy 14.5 ksi below 14.5032", {{kWidth, "11"}, {kFy, "14.5"}}, 239},
        {"FS 0.04", {{kWidth, "11"}, {kFs, "0.04"}}, 254},
        {"FS 1.2", {{kWidth, "11"}, {kFs, "1.2"}}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [shown, ok] = TypeAndOk<CMetalOptimalData>("IDD_METAL_OPTIMAL_DATA", c.typed);
        EXPECT_EQ(ok, c.message == 0);
        if (c.message != 0) { EXPECT_EQ(shown, std::vector<int>{c.message}); }
        if (c.message == 254 || c.message == 255) { EXPECT_EQ(m_focusAfter, kFs); }
    }
    // The last accepted: 11.8 in.
    EXPECT_NEAR(App().m_metalWidthBMats, 11.8 / 0.03937, 1e-9);
}

TEST_F(MetalSpacing, LrfdStrengthDataNamesOtherMessages)
{
    App().m_designMethod = METHOD_AASHTO_2007;
    App().m_metalShMin = 1.0;
    EXPECT_EQ(TypeAndOk<CMetalOptimalData_LRFD>("IDD_METAL_OPTIMAL_DATA_LRFD", {{kWidth, "9"}}).first,
              std::vector<int>{249});
    EXPECT_EQ(TypeAndOk<CMetalOptimalData_LRFD>("IDD_METAL_OPTIMAL_DATA_LRFD", {{kFy, "99"}}).first,
              std::vector<int>{253});
}

TEST_F(MetalSpacing, StrengthDataDefaultKeepsTheTypedName)
{
    App().m_reinforcementKind = REINF_METAL_STRIP;
    S().OnDialog("IDD_METAL_OPTIMAL_DATA", [](Driver& d) {
        d.Type(kName, "Typed");
        d.Type(kWidth, "77");
        d.Click(1013);
        EXPECT_EQ(d.Text(kName), "Typed");
        EXPECT_EQ(d.Text(kWidth), "50");
        EXPECT_EQ(d.Text(kFs), "0.55");
        EXPECT_EQ(d.Text(kSafety), "1.818");
        d.PressEscape();
    });
    CMetalOptimalData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

TEST_F(MetalSpacing, OptimalLimitsCheckInOrder)
{
    struct Case {
        std::vector<Typed> typed;
        int message;
        int focus;
    };
    const Case cases[] = {
        {{{kShMax, "2.5"}}, 0, 0},                     // Sh-max = Hd / 2
        {{{kShMax, "2.6"}}, 262, kShMax},
        {{{kShMin, "2.6"}, {kShMax, "2.0"}}, 260, kShMin}, // 260 comes before 261
        {{{kShMin, "1.5"}, {kShMax, "1.0"}}, 261, kShMax},
        {{{kLimitSv, "2.6"}}, 235, kLimitSv},
        {{{kLimitD1, "-0.1"}}, 231, kLimitD1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front().text);
        m_focusAfter = 0;
        const auto [shown, ok] = TypeAndOk<CMetalOptimalSpacing>("IDD_METAL_OPTIMAL_SPACING", c.typed);
        EXPECT_EQ(ok, c.message == 0);
        if (c.message != 0) {
            EXPECT_EQ(shown, std::vector<int>{c.message});
            EXPECT_EQ(m_focusAfter, c.focus);
        }
    }
    EXPECT_DOUBLE_EQ(App().m_metalShMax, 2.5);
    EXPECT_DOUBLE_EQ(App().m_metalShMaxMats, 2.5);
    EXPECT_DOUBLE_EQ(App().m_metalShMaxStrips, 1.5); // the other kind's copy
}

TEST_F(MetalSpacing, OptimalLimitsDefaultForStripsInFeetAndStore)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_metalShMinStrips = 0.5;
    S().OnDialog("IDD_METAL_OPTIMAL_SPACING", [](Driver& d) {
        d.Click(1013);
        // 0.3, 0.75, 0.75 and 1.5 m in feet, unrounded.
        EXPECT_EQ(d.Text(kLimitD1).substr(0, 8), "0.984252");
        EXPECT_EQ(d.Text(kLimitSv).substr(0, 7), "2.46063");
        EXPECT_EQ(d.Text(kShMin).substr(0, 7), "2.46063");
        EXPECT_EQ(d.Text(kShMax).substr(0, 7), "4.92126");
        d.Type(kShMin, "0.33"); // 0.33 ft passes the 0.328 ft bound
        d.Click(2098);          // TRUNCATE
        EXPECT_EQ(d.Text(kLimitD1), "0.984");
        PressOk(d);
    });
    CMetalOptimalSpacing dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    for (double v : {App().m_metalShMin, App().m_metalShMinStrips}) EXPECT_NEAR(v, 0.33 / 3.28084, 1e-12);
    EXPECT_NEAR(App().m_metalD1Strips, 0.984 / 3.28084, 1e-12);
    EXPECT_DOUBLE_EQ(App().m_metalShMinMats, 1.0);
}

} // namespace

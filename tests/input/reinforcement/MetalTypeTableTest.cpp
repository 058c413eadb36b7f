// The five-type tables of metal reinforcement, DESIGN and ANALYSIS, ASD and
// LRFD: the checks over the rows in use, the database refill, Default and
// TRUNCATE keeping what was typed, and what OK writes, field by field in SI.

#include "input/reinforcement/CFiveTypeMetals.h"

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

CQzApp& App() { return theApp(); }

// Row k (0 to 4) of the boxes.
constexpr int kName = 2175, kFy = 1940, kWidth = 1945, kAc = 1950, kFs = 1960, kSafety = 1965, kDatabase = 2285;
constexpr int kHeadType = 1841, kHeadAc = 1855, kTarget = 1294;
constexpr int kDefault = 1013, kTruncate = 2098;

struct Typed {
    int id;
    const char* text;
};

class MetalTypeTable : public ::testing::Test {
protected:
    MetalTypeTable()
    {
        AnswerMessages({236, 237, 238, 239, 240});
        m_standIns.Add("CHeightAndStrengthMetal");
        m_standIns.Add("CHeightAndStrengthMetalA");
    }
    // Types, presses OK; the messages shown, the focus left and whether it closed.
    template <class Table>
    std::pair<std::vector<int>, bool> TypeAndOk(const char* resource, std::vector<Typed> typed)
    {
        S().ClearRecord();
        m_focusAfter = 0;
        S().OnDialog(resource, [&](Driver& d) {
            for (const Typed& t : typed) d.Type(t.id, t.text);
            PressOk(d);
            if (d.IsOpen()) {
                m_focusAfter = d.FocusId();
                d.PressEscape();
            }
        });
        Table table;
        const bool ok = table.DoModal() == fw::IDOK;
        return {ShownNumbers(), ok};
    }
    metaltest::StandIns m_standIns;
    int m_focusAfter = 0;
};

TEST_F(MetalTypeTable, AnalysisChecksWidthsFirstWithTheImperialBounds)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_reinforcementKind = REINF_METAL_MAT;
    App().m_metalLastTypeAnl = 1; // two types
    struct Case {
        const char* what;
        std::vector<Typed> typed;
        int message;
        int focus;
    };
    const Case cases[] = {
        {"b 0.3937 in passes", {{kWidth, "0.3937"}}, 0, 0},
        {"b 0.39 in", {{kWidth, "0.39"}}, 240, kWidth},
        {"Fy 14.5 ksi, below 14.5032", {{kFy + 1, "14.5"}}, 239, kFy + 1},
        {"widths before strengths", {{kFy, "10"}, {kWidth + 1, "0.1"}}, 240, kWidth + 1},
        {"Ac 0.0154 in²", {{kAc + 1, "0.0154"}}, 238, kAc + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [shown, ok] = TypeAndOk<CFiveTypeMetalA>("IDD_FIVETYPE_METAL_A", c.typed);
        EXPECT_EQ(ok, c.message == 0);
        if (c.message) {
            EXPECT_EQ(shown, std::vector<int>{c.message});
            EXPECT_EQ(m_focusAfter, c.focus);
        }
    }
    // The message says 0.4 inch although the bound is 0.3937.
    TypeAndOk<CFiveTypeMetalA>("IDD_FIVETYPE_METAL_A", {{kWidth, "0.39"}});
    EXPECT_NE(S().MessageTexts().at(0).find("0.4 inch."), std::string::npos);
    // In SI the bound is 10 mm, equal passing.
    App().m_unitSystem = UNITS_SI;
    EXPECT_TRUE(TypeAndOk<CFiveTypeMetalA>("IDD_FIVETYPE_METAL_A", {{kWidth, "10"}}).second);
    EXPECT_DOUBLE_EQ(App().m_metalTypeWidthBAnl[0][0], 10.0);
    EXPECT_EQ(TypeAndOk<CFiveTypeMetalA>("IDD_FIVETYPE_METAL_A", {{kWidth + 1, "9.999"}}).first, std::vector<int>{240});
}

TEST_F(MetalTypeTable, RowsBeyondTheCountAreNeitherCheckedNorChanged)
{
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_metalLastTypeAnl = 1;
    App().m_metalTypeAcAnl[1][3] = 5.0; // row 4, disabled, below 10 mm²
    App().m_metalTypeFyAnl[0][0] = 321.0; // the mats' row
    S().OnDialog("IDD_FIVETYPE_METAL_A", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   Two types of  REINFORCEMENT -- Analysis");
        EXPECT_EQ(d.Text(kHeadType), "Metal strip\ntype  #");
        EXPECT_FALSE(d.IsEnabled(kAc + 3));
        EXPECT_FALSE(d.IsEnabled(kDatabase + 2));
        EXPECT_EQ(d.Text(kWidth), "50"); // the strips' row
        d.Type(kFy + 1, "500");
        d.Type(kName + 1, "Ribbed 50x4");
        d.Type(kTarget, "1.75");
        PressOk(d);
    });
    CFiveTypeMetalA table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_DOUBLE_EQ(App().m_metalTypeAcAnl[1][3], 5.0);
    EXPECT_DOUBLE_EQ(App().m_metalTypeFyAnl[1][1], 500.0);
    EXPECT_DOUBLE_EQ(App().m_metalTypeFyAnl[0][0], 321.0);
    EXPECT_DOUBLE_EQ(App().m_metalTypeFyAnl[0][1], 450.0);
    EXPECT_DOUBLE_EQ(App().m_metalTypeFy[1][1], 450.0); // the DESIGN set is not this table's
    EXPECT_EQ(App().m_reinfProductName[1], "Ribbed 50x4");
    EXPECT_EQ(App().m_reinfProductName[2], "---");
    EXPECT_DOUBLE_EQ(App().m_reqFsStrength, 1.75);
    EXPECT_EQ(m_standIns.opened, std::vector<std::string>{"CHeightAndStrengthMetalA"});
}

TEST_F(MetalTypeTable, ImperialAnalysisRoundTripsAndTheLrfdTwinStoresTheCdr)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_designMethod = METHOD_STIFFNESS_2020;
    App().m_reinforcementKind = REINF_METAL_MAT;
    App().m_metalLastTypeAnl = 2;
    App().m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    S().OnDialog("IDD_FIVETYPE_METAL_A_LRFD", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   Three types of  REINFORCEMENT -- Analysis (LRFD)");
        EXPECT_EQ(d.Text(kHeadType), "Metal mat\ntype  #");
        EXPECT_EQ(d.Text(kHeadAc), "Cross-section area\ncorrected for\ncorrosion loss, Ac\n[ inch^2]");
        // 450 MPa x 0.145032 = 65.2644 ksi
        EXPECT_EQ(d.Text(kFy).substr(0, 7), "65.2644");
        // Enter from Ac of row 3 goes back to Fy of row 1.
        d.SetFocus(kAc + 2);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kFy);
        d.Click(kDefault);
        EXPECT_EQ(d.Text(kTarget), "1");
        EXPECT_EQ(d.Text(kFy), "65.264"); // 65.2644 to three decimals
        EXPECT_EQ(d.Text(kWidth), "17.717"); // 450 x 0.03937 = 17.7165
        d.Type(kTarget, "1.2");
        PressOk(d);
    });
    CFiveTypeMetalA_LRFD table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_NEAR(App().m_metalTypeFyAnl[0][0], 65.264 / 0.145032, 1e-9);
    EXPECT_NEAR(App().m_metalTypeWidthBAnl[0][4], 17.717 / 0.03937, 1e-9);
    EXPECT_NEAR(App().m_metalTypeAcAnl[0][2], 0.155 / 0.00155, 1e-9);
    EXPECT_DOUBLE_EQ(App().m_reqCdrStrength, 1.2);
    EXPECT_DOUBLE_EQ(App().m_reqFsStrength, 1.5);
}

TEST_F(MetalTypeTable, DatabaseRefillsItsRowAndKeepsWhatWasTypedElsewhere)
{
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_metalLastTypeAnl = 4;
    // A product picked for strip type 2, written to both sets.
    m_standIns.Add("CDatabaseMetal", [](const fw::DialogArgs&) {
        CQzApp& a = App();
        a.m_reinfProductName[1] = "Strip 2";
        a.m_metalTypeFy[1][1] = a.m_metalTypeFyAnl[1][1] = 413.7;
        a.m_metalTypeWidthB[1][1] = a.m_metalTypeWidthBAnl[1][1] = 40.12345;
        a.m_metalTypeAc[1][1] = a.m_metalTypeAcAnl[1][1] = 160.0005;
    });
    S().OnDialog("IDD_FIVETYPE_METAL_A", [](Driver& d) {
        d.Type(kFy, "123");
        d.Type(kName + 3, "Typed four");
        d.Type(kFy + 1, "999");
        d.Click(kDatabase + 1);
        EXPECT_EQ(d.Text(kFy), "123");
        EXPECT_EQ(d.Text(kName + 3), "Typed four");
        EXPECT_EQ(d.Text(kName + 1), "Strip 2");
        EXPECT_EQ(d.Text(kFy + 1), "413.7");
        EXPECT_EQ(d.Text(kWidth + 1), "40.12345"); // as the table shows a stored value
        EXPECT_EQ(d.Text(kAc + 1), "160.0005");
        d.Type(kFy + 2, "450.12345");
        d.Click(kTruncate);
        EXPECT_EQ(d.Text(kFy + 2), "450.123");
        EXPECT_EQ(d.Text(kFy), "123"); // what the box shows, not what was loaded
        d.PressEscape();
    });
    CFiveTypeMetalA table;
    EXPECT_EQ(table.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(m_standIns.opened, std::vector<std::string>{"CDatabaseMetal:Strips2"});
    // The pick stays after Cancel; nothing typed was stored.
    EXPECT_DOUBLE_EQ(App().m_metalTypeFyAnl[1][1], 413.7);
    EXPECT_DOUBLE_EQ(App().m_metalTypeFyAnl[1][0], 450.0);
    EXPECT_EQ(App().m_reinfProductName[3], "---");
}

// A database the user opens and leaves, or that picks a product, in
// Imperial units: OK stores what the state then holds, to the last bit.
// 450 MPa shows 65.2644 ksi and 50 mm 1.9685 in; read back from those
// texts (or from three decimals) they would be 449.99724 MPa and 50.0127 mm.
TEST_F(MetalTypeTable, DatabasePickOrNoneIsStoredToTheLastBit)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_metalLastTypeAnl = 1;
    App().m_metalTypeFyAnl[1][0] = 450.0;
    App().m_metalTypeWidthBAnl[1][0] = 50.0;
    App().m_metalTypeAcAnl[1][0] = 125.0;
    m_standIns.Add("CDatabaseMetal", [](const fw::DialogArgs& args) {
        if (args.Text("m_origin") != "Strips2") return; // type 1: nothing picked
        CQzApp& a = App();
        a.m_metalTypeFyAnl[1][1] = 413.7;
        a.m_metalTypeWidthBAnl[1][1] = 40.0;
        a.m_metalTypeAcAnl[1][1] = 160.0;
    });
    S().OnDialog("IDD_FIVETYPE_METAL_A_LRFD", [](Driver& d) {
        d.Click(kDatabase);
        d.Click(kDatabase + 1);
        PressOk(d);
    });
    CFiveTypeMetalA_LRFD table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_metalTypeFyAnl[1][0], 450.0);
    EXPECT_EQ(App().m_metalTypeWidthBAnl[1][0], 50.0);
    EXPECT_EQ(App().m_metalTypeAcAnl[1][0], 125.0);
    EXPECT_EQ(App().m_metalTypeFyAnl[1][1], 413.7);
    EXPECT_EQ(App().m_metalTypeWidthBAnl[1][1], 40.0);
    EXPECT_EQ(App().m_metalTypeAcAnl[1][1], 160.0);
}

TEST_F(MetalTypeTable, DesignStrengthFactorBoundsAndFs)
{
    App().m_reinforcementKind = REINF_METAL_MAT;
    App().m_metalLastType = 0;
    struct Case {
        const char* fs;
        int message;
    };
    for (const Case& c : {Case{"0.05", 0}, Case{"1", 0}, Case{"0.0499", 237}, Case{"1.001", 236}}) {
        SCOPED_TRACE(c.fs);
        const auto [shown, ok] = TypeAndOk<CFiveTypeMetals>("IDD_FIVETYPE_METALS", {{kFs, c.fs}});
        EXPECT_EQ(ok, c.message == 0);
        if (c.message) {
            EXPECT_EQ(shown, std::vector<int>{c.message});
            EXPECT_EQ(m_focusAfter, kFs);
        }
    }
    EXPECT_DOUBLE_EQ(App().m_metalTypeFS[0][0], 1.0);
    EXPECT_DOUBLE_EQ(App().m_metalTypeFS[1][0], 0.55); // the strips' row
}

TEST_F(MetalTypeTable, DesignFsFollowsFsAndDefaultKeepsTheNames)
{
    App().m_reinforcementKind = REINF_METAL_MAT;
    App().m_metalLastType = 1;
    App().m_metalTypeFS[0][3] = 0.02; // row 4, not in use, below 0.05
    S().OnDialog("IDD_FIVETYPE_METALS", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   Two types of  REINFORCEMENT -- Design");
        EXPECT_EQ(d.Text(kHeadType), "Metal mat\ntype  #");
        EXPECT_EQ(d.Text(kSafety), "2.083"); // 1 / 0.48 = 2.0833
        EXPECT_FALSE(d.IsEnabled(kSafety));
        d.Type(kFs, "0.6");
        d.Type(kFy, "400"); // leaving FS
        EXPECT_EQ(d.Text(kSafety), "1.667"); // rounded here
        d.Type(kFs, "0");
        d.Type(kFy, "401");
        EXPECT_EQ(d.Text(kSafety), "1.667"); // FS 0: no Fs, the text stays
        d.Type(kName, "Mat A");
        d.Click(kDefault);
        EXPECT_EQ(d.Text(kName), "Mat A");
        EXPECT_EQ(d.Text(kFs), "0.48");
        EXPECT_EQ(d.Text(kFy), "450");
        EXPECT_EQ(d.Text(kSafety).substr(0, 8), "2.083333"); // not rounded after Default
        // Enter walks Fy, FS, b, Ac of each row in use.
        d.SetFocus(kFy);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kFs);
        d.SetFocus(kAc + 1);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kFy);
        PressOk(d);
    });
    CFiveTypeMetals table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_EQ(App().m_reinfProductName[0], "Mat A");
    EXPECT_DOUBLE_EQ(App().m_metalTypeFS[0][3], 0.48); // Default set all five rows
    EXPECT_EQ(m_standIns.opened, std::vector<std::string>{"CHeightAndStrengthMetal"});
}

TEST_F(MetalTypeTable, DesignLrfdTruncateRoundsTheShownRowOnly)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_reinforcementKind = REINF_METAL_STRIP;
    App().m_metalLastType = 4;
    S().OnDialog("IDD_FIVETYPE_METALS_D_LRFD", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   Five types of  REINFORCEMENT -- Design");
        EXPECT_EQ(d.Dialog().GetDlgItem(kFs), nullptr); // no FS under LRFD
        d.Click(kTruncate);
        EXPECT_EQ(d.Text(kFy), "65.264"); // 450 MPa = 65.2644 ksi
        PressOk(d);
    });
    CFiveTypeMetalsD_LRFD table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_NEAR(App().m_metalTypeFy[1][0], 65.264 / 0.145032, 1e-9);
    // The mats' row is left exactly as it was.
    EXPECT_DOUBLE_EQ(App().m_metalTypeFy[0][0], 450.0);
    EXPECT_DOUBLE_EQ(App().m_metalTypeWidthB[0][2], 450.0);
}

} // namespace

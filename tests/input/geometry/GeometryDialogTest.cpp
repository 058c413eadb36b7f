// The simple-wall geometry dialog driven as the engineer drives it: the
// field checks with their numbered messages and focus, the checks of OK,
// the live share, the conversions of Imperial units, the Enter chain, the
// load boxes and the dialogs it opens.

#include "input/InputDialogs.h"
#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CGeometry.h"
#include "input/geometry/InputFixture.h"

#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using namespace inputtest;

class Geometry : public InputFixture {};

// Types a value into a field and leaves it for the next field.
void TypeAndLeave(Driver& d, int id, const char* text, int next)
{
    d.Type(id, text);
    d.SetFocus(next);
}

TEST_F(Geometry, HeightCheckOnLeavingTheFieldBySystem)
{
    struct Case {
        int units;
        const char* height;
        bool refused;
    };
    // The least height is 0.9 ft in either unit system, 0.9 / 3.28084 =
    // 0.27432 m under SI (not 0.3 x 3.28084 = 0.98 ft under Imperial), so a
    // wall of 0.9 ft is taken under SI as well (0.3 m refused it there).
    const Case cases[] = {{UNITS_SI, "0.3", false},      {UNITS_SI, "0.27432", false},
                          {UNITS_SI, "0.2743", true},    {UNITS_IMPERIAL, "0.9", false},
                          {UNITS_IMPERIAL, "0.89", true}};
    for (const Case& c : cases) {
        app.m_unitSystem = c.units;
        int messages = 0;
        if (c.refused) S().OnMessage(201, [&](Driver& d) {
                ++messages;
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            TypeAndLeave(d, 1022, c.height, 1047);
            EXPECT_EQ(d.FocusId(), c.refused ? 1022 : 1047) << c.height;
            d.Type(1022, "5");
            d.Click(fw::IDCANCEL);
        });
        CGeometry dlg;
        dlg.DoModal();
        EXPECT_EQ(messages, c.refused ? 1 : 0) << c.height;
    }
}

// A height of 20 ft and a live surcharge of 250 lb/ft² read cleanly in both
// systems: 20 / 3.28084 = 6.09599980492801 m showed with all its digits,
// as did 250 / 20.8846 = 11.9705428880611 kPa. Each field shows six
// significant digits; OK with the fields untouched keeps every bit of the
// stored values, so Imperial -> SI -> Imperial comes back to 20 and 250;
// a number typed is stored as typed.
TEST_F(Geometry, ValuesReadCleanlyInBothSystemsAndComeBackExactly)
{
    auto open = [&](int units, const char* height, const char* live, const char* type) {
        app.m_unitSystem = units;
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            EXPECT_EQ(d.Text(1022), height);
            EXPECT_EQ(d.Text(1786), live);
            if (type) d.Type(1022, type);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            EXPECT_FALSE(d.IsOpen());
        });
        CGeometry dlg;
        dlg.DoModal();
    };
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_GEOMETRY", [](Driver& d) {
        d.Type(1022, "20");
        d.Type(1786, "250");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry first;
    ASSERT_EQ(first.DoModal(), fw::IDOK);
    const double height = app.m_wallHeight, live = app.m_liveSurcharge;
    EXPECT_EQ(height, 20.0 / 3.28084);
    EXPECT_EQ(live, 250.0 / 20.8846);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };

    open(UNITS_SI, "6.096", "11.9705", nullptr);
    EXPECT_EQ(bits(app.m_wallHeight), bits(height));
    EXPECT_EQ(bits(app.m_liveSurcharge), bits(live));
    open(UNITS_IMPERIAL, "20", "250", nullptr);
    EXPECT_EQ(bits(app.m_wallHeight), bits(height));
    EXPECT_EQ(bits(app.m_liveSurcharge), bits(live));

    open(UNITS_SI, "6.096", "11.9705", "6.096");
    EXPECT_EQ(app.m_wallHeight, 6.096);
    EXPECT_EQ(bits(app.m_liveSurcharge), bits(live));

    // At its bound: 0.9 ft is stored as 0.9 / 3.28084 m, which the factor
    // turns back into 0.8999999999999999 ft. The field stands for 0.9: no
    // Error 201 on leaving it, and OK keeps the stored bits.
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_wallHeight = 0.9 / 3.28084;
    ASSERT_LT(app.m_wallHeight * 3.28084, 0.9);
    const double least = app.m_wallHeight;
    S().OnDialog("IDD_GEOMETRY", [](Driver& d) {
        EXPECT_EQ(d.Text(1022), "0.9");
        d.SetFocus(1022);
        d.SetFocus(1047);
        EXPECT_EQ(d.FocusId(), 1047);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.IsOpen());
    });
    CGeometry atBound;
    EXPECT_EQ(atBound.DoModal(), fw::IDOK);
    EXPECT_EQ(bits(app.m_wallHeight), bits(least));
}

TEST_F(Geometry, BatterAndBackslopeBounds)
{
    struct Case {
        int field;
        const char* value;
        int message; // 0: passes
    };
    const Case cases[] = {{1047, "20", 0},    {1047, "20.01", 202}, {1047, "-0.01", 202}, {1047, "0", 0},
                          {1049, "45", 0},    {1049, "45.5", 204},  {1049, "-1", 204}};
    for (const Case& c : cases) {
        std::string text;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                text = d.Dialog().GetMessageText();
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            TypeAndLeave(d, c.field, c.value, 1050);
            EXPECT_EQ(d.FocusId(), c.message ? c.field : 1050) << c.value;
            d.Type(c.field, c.field == 1047 ? "0" : "20");
            d.Click(fw::IDCANCEL);
        });
        CGeometry dlg;
        dlg.DoModal();
        if (c.message == 204) {
            // The text names the bound that was passed.
            EXPECT_NE(text.find(c.value[0] == '-' ? "greater than" : "45"), std::string::npos) << text;
        }
    }
}

// A batter of 30° that came from a file: OK refuses what leaving the field
// refuses (Error No.202), with the keys in the batter. Before, only leaving
// the field refused it and OK stored 30°.
TEST_F(Geometry, OkRefusesWhatLeavingTheBatterRefuses)
{
    app.m_batter = 30.0;
    int told = 0;
    S().OnMessage(202, [&](Driver& d) {
        ++told;
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1047);
        d.Type(1047, "12");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(told, 1);
    EXPECT_DOUBLE_EQ(app.m_batter, 12.0);
}

TEST_F(Geometry, RiseZeroWithASlopeIsRefusedAndNothingIsWritten)
{
    app.m_phiRetained = app.m_phiReinforced = 34.0;
    S().OnMessage(672, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        d.Type(1022, "6");
        d.Type(1049, "20");
        d.Type(1050, "0");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_DOUBLE_EQ(app.m_wallHeight, 4.5);
        EXPECT_FALSE(Modified()); // a refused OK stores nothing, and marks nothing
        d.Type(1049, "0");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_wallHeight, 6.0);
    EXPECT_DOUBLE_EQ(app.m_backslope, 0.0);
    EXPECT_DOUBLE_EQ(app.m_backslopeRise, 0.0);
    // Every OK press repaints both windows.
    EXPECT_EQ(wallRepaints, 2);
    EXPECT_EQ(terrainRepaints, 2);
}

// The checks of OK in their order: a negative rise (669) before a negative
// surcharge (671) before a zero rise under a slope (672). Each puts the
// keys in the field to mend, its text selected for the next key to
// replace: the rise, the surcharge below 0 (the message names neither),
// the rise a slope needs. Nothing is stored while one fails.
TEST_F(Geometry, EachCheckOfOkPutsTheKeysInTheFieldToMend)
{
    struct Case {
        const char* rise;
        const char* dead;
        const char* live;
        int message, field;
    };
    const Case cases[] = {{"-1", "-5", "0", 669, 1050}, {"0", "-5", "-3", 671, 1052}, {"2", "0", "-3", 671, 1786},
                          {"0", "0", "0", 672, 1050},   {"2", "0", "0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rise) + " " + c.dead + " " + c.live);
        app.m_backslope = 20.0;
        app.m_backslopeRise = 2.0;
        app.m_phiRetained = app.m_phiReinforced = 34.0;
        int shown = 0;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                ++shown;
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            d.Type(1050, c.rise);
            d.Type(1052, c.dead);
            d.Type(1786, c.live);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            if (!d.IsOpen()) return;
            EXPECT_EQ(d.FocusId(), c.field);
            const auto [from, to] = d.Control(c.field)->GetSel();
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, static_cast<int>(d.Text(c.field).size()));
            d.Click(fw::IDCANCEL);
        });
        CGeometry dlg;
        EXPECT_EQ(dlg.DoModal(), c.message ? fw::IDCANCEL : fw::IDOK);
        EXPECT_EQ(shown, c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(app.m_backslopeRise, 2.0);
        }
    }
}

TEST_F(Geometry, LiveShareOfTheUniformSurcharge)
{
    struct Case {
        const char* dead;
        const char* live;
        int percent;
    };
    // 100 x 5 / 15 = 33.3 -> 33; a dead load up to 0.001 counts as none.
    const Case cases[] = {{"0", "10", 100}, {"10", "5", 33}, {"0.001", "5", 100}};
    for (const Case& c : cases) {
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            d.Type(1052, c.dead);
            d.Type(1786, c.live);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        CGeometry dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(app.m_livePercent, c.percent) << c.dead << " " << c.live;
    }
}

TEST_F(Geometry, ImperialShowsFeetAndPoundsAndStoresSi)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        EXPECT_EQ(d.Text(1226), "[ft]");
        EXPECT_EQ(d.Text(1787), "[lb/ft \u00b2]");
        d.Type(1022, "15");
        d.Type(1052, "100");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    // 15 / 3.28084 = 4.57200 m; 100 / 20.8846 = 4.78822 kPa.
    EXPECT_NEAR(app.m_wallHeight, 4.572, 5e-6);
    EXPECT_NEAR(app.m_deadSurcharge, 4.788, 5e-4);
}

TEST_F(Geometry, DefaultAndTruncate)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        EXPECT_EQ(d.Text(1682), "[lb/ft^2]");
        d.Click(1013);
        EXPECT_EQ(d.Text(1022), "15");
        EXPECT_EQ(d.Text(1050), "6.5");
        EXPECT_EQ(d.Text(1049), "20");
        d.Type(1022, "4.56789");
        d.Type(1047, "3.33333");
        d.Click(2098);
        EXPECT_EQ(d.Text(1022), "4.568");
        EXPECT_EQ(d.Text(1047), "3.33333"); // angles are not rounded
        d.Click(fw::IDCANCEL);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(app.m_wallHeight, 4.5); // Cancel writes nothing
}

// TRUNCATE on a height of 1e20 m: the rounding went through a 64-bit
// integer and gave -9.22e15, which OK stored (it had no height check; the
// field's check had passed 1e20 before TRUNCATE). Now a value a double
// holds no thousandths of stays as it is and is stored; OK checks the
// height as leaving its field does, so a rounding can never again store a
// height below 0.3 m.
TEST_F(Geometry, TruncateKeepsAHugeHeightPositive)
{
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        TypeAndLeave(d, 1022, "1e20", 1047);
        d.Click(2098);
        EXPECT_EQ(d.Text(1022), "1e+20");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(S().MessageTexts().empty());
    EXPECT_EQ(app.m_wallHeight, 1e20);
}

TEST_F(Geometry, EnterMovesAlongTheFieldsAndTheLoadBoxes)
{
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        d.SetFocus(1786);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1053); // no load dialog opens
        d.SetFocus(1056);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1022);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CGeometry dlg;
    dlg.DoModal();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(Modified());
}

TEST_F(Geometry, CheckingALoadOpensItsDialogAndEnablesViewModify)
{
    StandIn("CStripload", fw::IDCANCEL);
    StandIn("CPointLoad");
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1142));
        d.Click(1053);
        EXPECT_EQ(d.IsChecked(1053), fw::BST_CHECKED); // cancelling the load dialog keeps the box
        EXPECT_TRUE(d.IsEnabled(1142));
        d.Click(1053); // unchecking opens nothing
        EXPECT_FALSE(d.IsEnabled(1142));
        d.Click(1055);
        d.Click(1144);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(opened, (std::vector<std::string>{"CStripload", "CPointLoad", "CPointLoad"}));
    EXPECT_EQ(app.m_hasStripLoad, 0);
    EXPECT_EQ(app.m_hasPointLoad, 1);
}

// A load box reads the fields before its load dialog opens over them. A
// field that does not read (every field checks itself on leaving, so the
// program put it there: the box has the keys) is told first; the load
// dialog does not open and the box goes back as it was.
TEST_F(Geometry, ALoadBoxReadsTheFieldsBeforeItsLoadDialogOpens)
{
    StandIn("CStripload");
    S().OnMessageBox("Enter a number.", fw::IDOK);
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        d.SetFocus(1053);
        d.Control(1786)->SetWindowText("x");
        d.Click(1053);
        EXPECT_EQ(d.IsChecked(1053), fw::BST_UNCHECKED);
        EXPECT_FALSE(d.IsEnabled(1142));
        EXPECT_EQ(d.FocusId(), 1786);
        d.Type(1786, "5");
        d.Click(1053);
        EXPECT_EQ(d.IsChecked(1053), fw::BST_CHECKED);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(opened, std::vector<std::string>{"CStripload"});
    EXPECT_EQ(app.m_hasStripLoad, 1);
    EXPECT_DOUBLE_EQ(app.m_liveSurcharge, 5.0);
}

TEST_F(Geometry, BackslopeAboveFrictionAngleWarns)
{
    app.m_phiRetained = 30.0;
    app.m_phiReinforced = 34.0;
    for (bool returnToCorrect : {true, false}) {
        S().OnDialog("IDD_BETA_PHI", [&](Driver& d) { d.Click(returnToCorrect ? 1097 : fw::IDOK); });
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            d.Type(1049, "35");
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            if (returnToCorrect) {
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.FocusId(), 1049);
                d.Click(fw::IDCANCEL);
            }
        });
        CGeometry dlg;
        EXPECT_EQ(dlg.DoModal(), returnToCorrect ? fw::IDCANCEL : fw::IDOK);
        EXPECT_DOUBLE_EQ(app.m_backslope, returnToCorrect ? 20.0 : 35.0);
    }
}

TEST_F(Geometry, LiveLoadOptionsByMethod)
{
    // Outside methods 5 and 6 ignoring the live load shows Note N0001.
    std::string caption;
    S().OnMessage(1, [&](Driver& d) {
        caption = d.Window().GetWindowText();
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        EXPECT_EQ(d.Text(2001), "              Live Load :");
        d.Type(1022, "7.5"); // typed, not yet read
        d.Click(1169);
        EXPECT_EQ(d.Text(1022), "7.5"); // the radio keeps what was typed
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(caption, "  N O T E");
    EXPECT_EQ(app.m_liveLoadTmaxOption, LIVE_TMAX_IGNORED);

    // Under NCMA the group is hidden and its code passes through.
    app.m_ncmaActive = 1;
    app.m_designMethod = METHOD_NCMA_1997;
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        EXPECT_FALSE(d.IsVisible(1168));
        EXPECT_FALSE(d.IsVisible(2001));
        EXPECT_FALSE(d.IsVisible(2156)); // LS? belongs to methods 3 to 6
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeometry ncma;
    ncma.DoModal();
    EXPECT_EQ(app.m_liveLoadTmaxOption, LIVE_TMAX_IGNORED);
}

TEST_F(Geometry, BarrierOptionsOnlyForNhiAnalysisWithTrafficImpact)
{
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    app.m_considerTrafficImpact = 1;
    StandIn("CHelpTrafficSurcharge");
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        app.m_mode = mode;
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            EXPECT_EQ(d.IsEnabled(1087), mode == MODE_ANALYSIS);
            if (mode == MODE_ANALYSIS) {
                d.Click(1088);
                d.SetFocus(fw::IDOK);
                d.Click(fw::IDOK);
            } else {
                d.Click(fw::IDCANCEL);
            }
        });
        CGeometry dlg;
        dlg.DoModal();
    }
    ASSERT_EQ(opened, std::vector<std::string>{"CHelpTrafficSurcharge"});
    EXPECT_EQ(lastArgs.Int(kArgBarrierKind), BARRIER_FLEXIBLE_POST);
    EXPECT_EQ(app.m_barrierKind, BARRIER_FLEXIBLE_POST);
}

TEST_F(Geometry, EmbedmentButtonOpensTheDialogOfTheMethod)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_cFoundation = 10.0;
    app.m_gammaFoundation = 19.0;
    for (int method : {METHOD_AASHTO_2002, METHOD_AASHTO_2017}) {
        app.m_designMethod = method;
        double height = 0, cohesion = 0, gamma = 0;
        S().OnDialog(method == METHOD_AASHTO_2017 ? "IDD_EMBEDMENT_2020" : "IDD_EMBEDMENT", [&](Driver& d) {
            if (method == METHOD_AASHTO_2017) {
                auto& e = static_cast<CEmbedment_2020&>(d.Dialog());
                height = e.m_height;
                cohesion = e.m_cohesion;
                gamma = e.m_unitWeight;
            } else {
                height = static_cast<CEmbedment&>(d.Dialog()).m_height;
            }
            d.Click(fw::IDCANCEL);
        });
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            d.Type(1022, "20"); // the height as typed, in feet
            d.Click(1225);
            d.Click(fw::IDCANCEL);
        });
        CGeometry dlg;
        dlg.DoModal();
        EXPECT_DOUBLE_EQ(height, 20.0);
        if (method == METHOD_AASHTO_2017) {
            EXPECT_DOUBLE_EQ(cohesion, 10.0); // SI, as stored
            EXPECT_DOUBLE_EQ(gamma, 19.0);
        }
    }
}

TEST_F(Geometry, PointerReadoutInSketchUnits)
{
    app.m_embedment = 0.5;
    S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
        const fw::Size size = d.Dialog().GetClientSize();
        // H + E = 5 m drawn 0.25 Hc tall: a = 0.05 Hc pixels per metre.
        const double a = 0.25 * size.cy / 5.0;
        const int x = static_cast<int>(0.58 * size.cx + 2 * a + 0.5);
        const int y = static_cast<int>(0.55 * size.cy - a + 0.5);
        d.MouseMove(x, y);
        // 2 m into the backfill, 1 m above the base, within the pixel the pointer stands on.
        EXPECT_NEAR(std::stod(d.Text(2334).substr(4)), 2.0, 1.0 / a);
        EXPECT_NEAR(std::stod(d.Text(2335).substr(4)), 1.0, 1.0 / a);
        EXPECT_EQ(d.Text(2334).substr(d.Text(2334).size() - 3), " m.");
        d.MouseMove(x, static_cast<int>(std::ceil(0.75 * size.cy))); // below the sketch
        EXPECT_EQ(d.Text(2334), "X = N/A");
        EXPECT_EQ(d.Text(2335), "Y = N/A");
        d.Click(fw::IDCANCEL);
    });
    CGeometry dlg;
    dlg.DoModal();
}

// The navigator opens it by class name and reads whether the user went on.
TEST_F(Geometry, RegisteredForTheNavigatorWithTheContinueFlag)
{
    RegisterInputDialogs();
    for (int button : {fw::IDOK, fw::IDCANCEL}) {
        S().OnDialog("IDD_GEOMETRY", [&](Driver& d) {
            d.SetFocus(button);
            d.Click(button);
        });
        fw::DialogArgs args;
        fw::OpenDialog("CGeometry", args);
        EXPECT_EQ(args.Int(kArgContinue, -1), button == fw::IDOK ? 1 : 0);
    }
}

} // namespace

// The strip-load dialog driven as a user would: the footing check naming
// its strip, the order of the OK checks, the width refused on leaving, the
// two load forms kept consistent (also with a stored width of zero), a
// derived form no project holds refused where it is typed, the Imperial
// TRUNCATE, the Enter chain and the buttons by design method.

#include "input/loads/CStripload.h"

#include "input/loads/LoadTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace loadtest;

// Edits of strip #k at k - 1.
constexpr int kB[3] = {1263, 1269, 1275};
constexpr int kD[3] = {1264, 1270, 1276};
constexpr int kPvd[3] = {1265, 1271, 1277};
constexpr int kPvl[3] = {1266, 1272, 1278};
constexpr int kQvd[3] = {1267, 1273, 1279};

class StripLoad : public ::testing::Test {
protected:
    ProjectFrame project;
};

// b = 2, d = 1 puts the footing edge exactly at the face: accepted. Strip
// #2 with b = 2.002 overhangs by 1 mm: Error 406 names strip #2, and the
// keys go to its width, as the isolated loads' Error 319 takes them.
TEST_F(StripLoad, FootingInFrontOfTheFaceIsNamedByItsStrip)
{
    CQzApp& app = theApp();
    AcknowledgeAlways(406);
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kB[0], "2");
        d.Type(kD[0], "1");
        d.Type(kB[1], "2.002");
        d.Type(kD[1], "1");
        PressOk(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kB[1]);
        d.Type(kB[1], "2");
        PressOk(d);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Messages(), std::vector<int>{406});
    EXPECT_EQ(LastMessageText(),
              "The input values of strip  #2 does not correspond to the given wall geometry.  That is, part of the "
              "base of the footing is in the air (located to the left of the top of the wall).\nPlease correct.");
    EXPECT_DOUBLE_EQ(app.m_stripB[0], 2.0);
    EXPECT_DOUBLE_EQ(app.m_stripD[0], 1.0);
    EXPECT_DOUBLE_EQ(app.m_stripB[1], 2.0);
    EXPECT_TRUE(project.Modified());
}

// A negative live load on strip #3 and a zero distance on strip #1: the
// load is reported first (410, focus 1278), the distance on the next OK
// (408, focus 1264); nothing is stored until both are mended.
TEST_F(StripLoad, NegativeLoadIsReportedBeforeTheDistance)
{
    CQzApp& app = theApp();
    AcknowledgeAlways(410);
    AcknowledgeAlways(408);
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kPvl[2], "-5");
        d.Type(kD[0], "0");
        PressOk(d);
        EXPECT_EQ(d.FocusId(), kPvl[2]);
        d.Type(kPvl[2], "5");
        PressOk(d);
        EXPECT_EQ(d.FocusId(), kD[0]);
        d.Type(kB[0], "0.002"); // b / 2 = d: the footing edge at the face
        d.Type(kD[0], "0.001"); // the least distance accepted
        PressOk(d);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Messages(), (std::vector<int>{410, 408}));
    EXPECT_DOUBLE_EQ(app.m_stripPvLive[2], 5.0);
    EXPECT_DOUBLE_EQ(app.m_stripD[0], 0.001);
}

// A load whose other form, shown greyed, is more than a project holds
// (1e15 in SI): OK refuses it in the form typed, where the user can mend
// it, and stores nothing. Footing: b 0.01 m with Pv 1e14 kN/m gives
// Qv = 1e14 / 0.01 = 1e16 kPa, refused in Pv; pressure: b 2 m with Qv-d
// 1e15 kPa gives Pv-d = 2e15 kN/m, refused in Qv-d. Pv 1e12 kN/m over
// 0.01 m (1e14 kPa) is taken.
TEST_F(StripLoad, ADerivedLoadNoProjectHoldsIsRefusedWhereItIsTyped)
{
    struct Case {
        int mode;
        int typed;   // the edit of the form entered
        int derived; // the greyed edit that follows from it
        const char* b;
        const char* load;
        const char* says;
    };
    const Case cases[] = {
        {STRIP_LOAD_ON_FOOTING, kPvd[0], kQvd[0], "0.01", "1e14",
         "The input gives Dead load, Qv-d = Pv-d / b of strip #1 the value 1e+16 kPa."},
        {STRIP_LOAD_ON_FOOTING, kPvl[0], 1268, "0.01", "1e14",
         "The input gives Live load, Qv-l = Pv-l / b of strip #1 the value 1e+16 kPa."},
        {STRIP_LOAD_UNIFORM_PRESSURE, kQvd[0], kPvd[0], "2", "1e15",
         "The input gives Dead load, Pv-d of strip #1 the value 2e+15 kN/m."},
    };
    AcknowledgeAlways(160);
    for (const Case& c : cases) {
        CQzApp& app = theApp();
        app.m_stripLoadMode = c.mode;
        const auto before = std::make_unique<CQzApp>(app);
        S().ClearRecord();
        S().OnDialog("IDD_STRIP_LOAD", [&c](Driver& d) {
            d.Type(kB[0], c.b);
            d.Type(c.typed, c.load);
            PressOk(d);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), c.typed) << c.says;
            d.Click(fw::IDCANCEL);
        });
        CStripload dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(Messages(), std::vector<int>{160}) << c.says;
        EXPECT_EQ(LastMessageText(), std::string(c.says) +
                                         "\nKOLV computes only with finite numbers between -1e+15 and 1e+15, as a "
                                         "project file holds them.\nPlease correct.");
        EXPECT_EQ(app.m_stripPvDead[0], before->m_stripPvDead[0]);
        EXPECT_EQ(app.m_stripQvDead[0], before->m_stripQvDead[0]);
        EXPECT_EQ(app.m_stripB[0], before->m_stripB[0]);
    }
    theApp().m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kB[0], "0.01");
        d.Type(kPvd[0], "1e12");
        PressOk(d);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(theApp().m_stripQvDead[0], 1e14);
}

// A width of 0 typed for strip #2 is refused as soon as the edit is left;
// Cancel then leaves at once, with no second refusal on the way.
TEST_F(StripLoad, ZeroWidthIsRefusedOnLeavingTheEdit)
{
    AcknowledgeAlways(409);
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kB[1], "0");
        d.SetFocus(kD[1]);
        EXPECT_EQ(d.FocusId(), kB[1]);
        EXPECT_EQ(LastMessageText(), "The input value of the width should be greater than zero.\n\nPlease correct.");
        d.Click(fw::IDCANCEL);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(Messages(), (std::vector<int>{409}));
}

// Mode 1: typed d survives the radio; b = 2 m with Qv-d typed as 15 kPa
// gives Pv-d = 2 x 15 = 30 kN/m, and OK stores both forms and the mode.
TEST_F(StripLoad, PressureModeDerivesTheLoadFromWidthAndPressure)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kD[0], "1.5");
        d.Click(1169);
        EXPECT_EQ(d.Text(kD[0]), "1.5"); // read before the values were shown again
        EXPECT_FALSE(d.IsEnabled(kPvd[0]));
        EXPECT_TRUE(d.IsEnabled(kQvd[0]));
        EXPECT_FALSE(d.IsVisible(2235));
        EXPECT_TRUE(d.IsVisible(2236));
        d.Type(kB[0], "2");
        d.Type(kQvd[0], "15");
        d.SetFocus(fw::IDOK);
        EXPECT_EQ(d.Text(kPvd[0]), "30");
        PressOk(d);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_stripPvDead[0], 30.0);
    EXPECT_DOUBLE_EQ(app.m_stripQvDead[0], 15.0);
    EXPECT_DOUBLE_EQ(app.m_stripD[0], 1.5);
    EXPECT_EQ(app.m_stripLoadMode, STRIP_LOAD_UNIFORM_PRESSURE);
}

// A project whose two forms disagree (a file of another program). Pressure
// mode, b 2 m, Qv-d 10 kPa, Pv-d 50 kN/m: Pv-d follows from the pressure
// entered, 2 x 10 = 20 kN/m, as the dialog opens; leaving the width as it
// stands keeps 20, and OK stores it, which the run then takes. Cancel
// stores nothing. Footing mode, b 2 m, Pv-l 12 kN/m, Qv-l 99 kPa: Qv-l
// shows 12 / 2 = 6 kPa.
TEST_F(StripLoad, TheFormNotEnteredFollowsFromTheOneEnteredAsTheDialogOpens)
{
    CQzApp& app = theApp();
    app.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    app.m_stripB[0] = 2.0;
    app.m_stripQvDead[0] = 10.0;
    app.m_stripPvDead[0] = 50.0;
    app.m_stripQvLive[0] = 0.0;
    app.m_stripPvLive[0] = 0.0;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        EXPECT_EQ(d.Text(kPvd[0]), "20");
        d.Click(fw::IDCANCEL);
    });
    {
        CStripload dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    }
    EXPECT_EQ(app.m_stripPvDead[0], 50.0);
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.SetFocus(kB[0]);
        d.PressTab();
        EXPECT_EQ(d.Text(kPvd[0]), "20");
        PressOk(d);
    });
    {
        CStripload dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_DOUBLE_EQ(app.m_stripPvDead[0], 20.0);
    EXPECT_DOUBLE_EQ(app.m_stripQvDead[0], 10.0);
    EXPECT_TRUE(project.Modified());

    app.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
    app.m_stripPvLive[0] = 12.0;
    app.m_stripQvLive[0] = 99.0;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        EXPECT_EQ(d.Text(1268), "6");
        d.Click(fw::IDCANCEL);
    });
    CStripload dlg;
    dlg.DoModal();
}

// Mode 0: b from 1 m to 2 m with Pv-d = 10 kN/m shows Qv-d = 10 / 2 = 5 kPa.
TEST_F(StripLoad, WidthChangeRecomputesThePressureOnTheFooting)
{
    CQzApp& app = theApp();
    app.m_stripB[0] = 1.0;
    app.m_stripPvDead[0] = 10.0;
    app.m_stripPvLive[0] = 4.0;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kB[0], "2");
        d.SetFocus(kD[0]);
        EXPECT_EQ(d.Text(kQvd[0]), "5");
        EXPECT_EQ(d.Text(1268), "2"); // 4 / 2
        d.Click(fw::IDCANCEL);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(app.m_stripB[0], 1.0); // Cancel stores nothing
}

// A stored width of 0 (an old project): leaving the load edit does not
// divide by it; the pressure keeps what it showed, the entries still read,
// and OK refuses the width.
TEST_F(StripLoad, StoredZeroWidthLeavesThePressureAsShown)
{
    CQzApp& app = theApp();
    app.m_stripB[1] = 0.0;
    app.m_stripQvDead[1] = 7.0;
    AcknowledgeAlways(409);
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.Type(kPvd[1], "5");
        d.SetFocus(kPvl[1]);
        EXPECT_EQ(d.Text(kQvd[1]), "7");
        PressOk(d);
        EXPECT_EQ(d.FocusId(), kB[1]);
        d.Type(kB[1], "0.5");
        d.SetFocus(kD[1]); // 5 / 0.5 = 10 kPa
        EXPECT_EQ(d.Text(kQvd[1]), "10");
        PressOk(d);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Messages(), std::vector<int>{409});
    EXPECT_DOUBLE_EQ(app.m_stripQvDead[1], 10.0);
}

// Imperial: 1 m shows as 3.28084 ft, TRUNCATE makes 3.281 ft, and OK
// stores 3.281 / 3.28084 m. The labels are in feet and lb/ft ².
TEST_F(StripLoad, ImperialTruncateAndLabels)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_stripB[0] = 1.0;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        EXPECT_EQ(d.Text(1597), "[ft]");
        EXPECT_EQ(d.Text(1600), "[lb/ft]");
        EXPECT_EQ(d.Text(1602), "[lb/ft \u00b2]");
        EXPECT_EQ(d.Text(kB[0]), "3.28084");
        d.Click(2098);
        EXPECT_EQ(d.Text(kB[0]), "3.281");
        PressOk(d);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_stripB[0], 3.281 / 3.28084);
}

// "&Default" in Imperial units: the round numbers 68.5 lb/ft and 20
// lb/ft² as they stand; the mode stays; live loads 0.
TEST_F(StripLoad, ImperialDefaultsAreLiteralsAndKeepTheMode)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    app.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        EXPECT_EQ(d.Text(1603), "[lb/ft^2]");
        d.Type(kB[2], "9");
        d.Click(1013);
        EXPECT_EQ(d.Text(kB[2]), "3");
        EXPECT_EQ(d.Text(kPvd[0]), "68.5");
        EXPECT_EQ(d.Text(kQvd[0]), "20");
        EXPECT_EQ(d.Text(kPvl[0]), "0");
        EXPECT_EQ(d.IsChecked(1169), 1);
        d.Click(fw::IDCANCEL);
    });
    CStripload dlg;
    dlg.DoModal();
}

// Enter runs strip by strip; only the step after a depth edit depends on
// the mode (mode 1 here), and the live value of strip #3 leads back to b1.
TEST_F(StripLoad, EnterChainFollowsTheMode)
{
    theApp().m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    S().OnDialog("IDD_STRIP_LOAD", [](Driver& d) {
        d.SetFocus(kB[2]);
        for (int expected : {1276, 1296, 1279, 1280, 1263, 1264, 1294, 1267}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), expected);
        }
        d.Click(1168); // mode 0: the radio leads to Pv-d #1
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kPvd[0]);
        d.SetFocus(1296);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kPvd[2]);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kPvl[2]);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kB[0]);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// NOTE is hidden under NCMA 1997; the two LS? buttons only show for the
// load and resistance factor methods.
TEST_F(StripLoad, ButtonsFollowTheDesignMethod)
{
    struct Case {
        int method;
        bool note, ls;
    };
    for (const Case& c : {Case{METHOD_AASHTO_98, true, false}, Case{METHOD_NCMA_1997, false, false},
                          Case{METHOD_AASHTO_2002, true, false}, Case{METHOD_AASHTO_2007, true, true},
                          Case{METHOD_STIFFNESS_2020, true, true}}) {
        theApp().m_designMethod = c.method;
        S().OnDialog("IDD_STRIP_LOAD", [&](Driver& d) {
            EXPECT_EQ(d.IsVisible(1792), c.note) << c.method;
            EXPECT_EQ(d.IsVisible(2156), c.ls) << c.method;
            EXPECT_EQ(d.IsVisible(2157), c.ls) << c.method;
            d.Click(fw::IDCANCEL);
        });
        CStripload dlg;
        dlg.DoModal();
    }
}

} // namespace

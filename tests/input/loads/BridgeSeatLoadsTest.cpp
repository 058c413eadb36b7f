// The two bridge-seat load dialogs driven as a user would: the warning on
// a short load distance that stores all the same, the Enter chain passing
// over the read-only distance, the modified mark of every pass through OK,
// and the horizontal twin locked while results are displayed.

#include "input/loads/CHorizontalLoadBridge.h"
#include "input/loads/CStriploadBridge.h"

#include "input/loads/LoadTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace loadtest;

class BridgeSeatLoads : public ::testing::Test {
protected:
    ProjectFrame project;
};

// Load distance below 1.00 m warns with Error 405 ("3.3 ft" in Imperial
// units, 1 m rounded up) and stores the loads anyway. The bound is one
// length in both units: 1.00 m passes quietly, shown as 3.28 ft too; 0.9 m
// (2.95 ft) and 0.999 m (3.2776 ft, shown 3.28) warn in both.
TEST_F(BridgeSeatLoads, ShortLoadDistanceWarnsAndStoresAnyway)
{
    struct Case {
        int units;
        double distance; // m
        const char* warning; // empty: none
    };
    const Case cases[] = {
        {UNITS_SI, 0.99, "than 1.00 m."},
        {UNITS_SI, 1.00, ""},
        {UNITS_IMPERIAL, 1.00, ""},
        {UNITS_IMPERIAL, 0.9, "than 3.3 ft."},
        {UNITS_IMPERIAL, 0.999, "than 3.3 ft."},
        {UNITS_IMPERIAL, 1.006, ""}, // 3.3005 ft
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        S().ClearRecord();
        CQzApp& app = theApp();
        app.m_unitSystem = c.units;
        app.m_abutLoadDistance = c.distance;
        if (*c.warning) AcknowledgeAlways(405);
        S().OnDialog("IDD_STRIP_LOAD_BRIDGE", [](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(1678));
            d.Type(1670, "60");
            d.Type(1671, "20");
            PressOk(d);
        });
        CStriploadBridge dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        const double f = c.units == UNITS_SI ? 1.0 : 68.519;
        EXPECT_DOUBLE_EQ(app.m_abutPvDead, 60.0 / f);
        EXPECT_DOUBLE_EQ(app.m_abutPvLive, 20.0 / f);
        EXPECT_DOUBLE_EQ(app.m_abutLoadDistance, c.distance); // the abutment dialog's
        if (*c.warning) {
            EXPECT_EQ(Messages(), std::vector<int>{405}) << c.distance;
            EXPECT_EQ(LastMessageText(), std::string("The distance of vertical load, from back of wall, should not "
                                                     "be smaller ") + c.warning + "\n\nPlease correct.");
        } else {
            EXPECT_TRUE(Messages().empty()) << c.distance;
        }
    }
}

// A negative vertical load is refused with Error No.410, as the strip
// loads refuse theirs, and the focus goes into the refused edit. Before,
// -500 / -20 kN/m were stored and an abutment run then reported a static
// sliding factor of safety of -0.28. Once both are 0 or more they are
// stored (the short-distance warning comes after the refusal).
TEST_F(BridgeSeatLoads, NegativeVerticalLoadsAreRefused)
{
    CQzApp& app = theApp();
    app.m_abutPvDead = 50.0;
    app.m_abutPvLive = 50.0;
    app.m_abutLoadDistance = 1.5;
    AcknowledgeAlways(410);
    S().OnDialog("IDD_STRIP_LOAD_BRIDGE", [](Driver& d) {
        d.Type(1670, "-500");
        d.Type(1671, "-20");
        PressOk(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1670);
        d.Type(1670, "500");
        d.SetFocus(fw::IDOK);
        PressOk(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1671);
        d.Type(1671, "0");
        d.SetFocus(fw::IDOK);
        PressOk(d);
    });
    CStriploadBridge dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(Messages(), (std::vector<int>{410, 410}));
    EXPECT_EQ(LastMessageText(), "The input value of the load should be positive.\n\nPlease correct.");
    EXPECT_DOUBLE_EQ(app.m_abutPvDead, 500.0);
    EXPECT_DOUBLE_EQ(app.m_abutPvLive, 0.0);
}

// Enter goes 1670 -> 1671 -> (over the disabled distance 1678) -> 1670.
// Enter then Cancel stores nothing and marks nothing.
TEST_F(BridgeSeatLoads, EnterPassesOverTheDistanceAndStoresNothing)
{
    CQzApp& app = theApp();
    app.m_abutPvDead = 50.0;
    S().OnDialog("IDD_STRIP_LOAD_BRIDGE", [](Driver& d) {
        d.Type(1670, "70");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1671);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1670);
        d.Click(fw::IDCANCEL);
    });
    CStriploadBridge dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(app.m_abutPvDead, 50.0);
    EXPECT_FALSE(project.Modified());
}

// "&Default" in Imperial units: 50 x 68.519 = 3425.95 lb/ft for both
// vertical loads, 5 x 68.519 = 342.595 lb/ft for Ph; the read-only
// geometry in feet (h' 1.5 m = 4.92126 ft), truncated for display only.
TEST_F(BridgeSeatLoads, ImperialDefaultsAndDisplayedGeometry)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_abutHPrime = 1.5;
    S().OnDialog("IDD_STRIP_LOAD_BRIDGE", [](Driver& d) {
        EXPECT_EQ(d.Text(1600), "[lb/ft]");
        EXPECT_EQ(d.Text(1606), "[ft]");
        d.Click(1013);
        EXPECT_EQ(d.Text(1670), "3425.95");
        EXPECT_EQ(d.Text(1671), "3425.95");
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_HORIZ_LOAD_BRIDGE", [](Driver& d) {
        EXPECT_EQ(d.Text(1673), "4.92126");
        d.Click(1013);
        EXPECT_EQ(d.Text(1672), "342.595");
        d.Click(2098);
        EXPECT_EQ(d.Text(1673), "4.921");
        PressOk(d);
    });
    CStriploadBridge vertical;
    vertical.DoModal();
    CHorizontalLoadBridge horizontal;
    EXPECT_EQ(horizontal.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_abutPh, 5.0);
    EXPECT_DOUBLE_EQ(app.m_abutHPrime, 1.5);
}

// Outside a run: Enter keeps the focus in Ph, the range refuses 100001,
// OK stores.
TEST_F(BridgeSeatLoads, HorizontalLoadStoredOutsideARun)
{
    CQzApp& app = theApp();
    S().OnMessageBox("Enter a number between 0 and 100000.", fw::IDOK);
    S().OnDialog("IDD_HORIZ_LOAD_BRIDGE", [](Driver& d) {
        d.Type(1672, "12");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1672);
        d.Type(1672, "100001");
        PressOk(d);
        EXPECT_EQ(d.FocusId(), 1672);
        d.Type(1672, "12");
        PressOk(d);
    });
    CHorizontalLoadBridge dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_abutPh, 12.0);
    EXPECT_TRUE(project.Modified());
}

// While results are displayed "&Default" and OK show CWarning12; OK then
// closes without storing.
TEST_F(BridgeSeatLoads, HorizontalLoadLockedWhileResultsAreShown)
{
    CQzApp& app = theApp();
    app.m_outsideRun = 0;
    app.m_abutPh = 5.0;
    int warnings = 0;
    S().OnDialog("IDD_WARNING12", [&](Driver& d) {
        ++warnings;
        EXPECT_EQ(d.Window().GetWindowText(), "   B  E  W  A  R  E");
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_HORIZ_LOAD_BRIDGE", [&](Driver& d) {
        d.Type(1672, "9");
        d.Click(1013);
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(d.Text(1672), "9"); // nothing changed
        PressOk(d);
    });
    CHorizontalLoadBridge dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(warnings, 2);
    EXPECT_DOUBLE_EQ(app.m_abutPh, 5.0);
}

// NOTE hidden under NCMA 1997 in both; LS? of the vertical twin only for
// methods 3 to 6.
TEST_F(BridgeSeatLoads, ButtonsFollowTheDesignMethod)
{
    for (int method : {METHOD_NCMA_1997, METHOD_AASHTO_2002, METHOD_AASHTO_2017}) {
        theApp().m_designMethod = method;
        S().OnDialog("IDD_STRIP_LOAD_BRIDGE", [&](Driver& d) {
            EXPECT_EQ(d.IsVisible(1792), method != METHOD_NCMA_1997) << method;
            EXPECT_EQ(d.IsVisible(2156), method == METHOD_AASHTO_2017) << method;
            d.Click(fw::IDCANCEL);
        });
        S().OnDialog("IDD_HORIZ_LOAD_BRIDGE", [&](Driver& d) {
            EXPECT_EQ(d.IsVisible(1792), method != METHOD_NCMA_1997) << method;
            d.Click(fw::IDCANCEL);
        });
        CStriploadBridge vertical;
        vertical.DoModal();
        CHorizontalLoadBridge horizontal;
        horizontal.DoModal();
    }
}

} // namespace

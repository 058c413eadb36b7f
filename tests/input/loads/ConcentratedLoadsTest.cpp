// The isolated, point and horizontal load dialogs driven as a user would:
// the footing check of the isolated loads, the ranges the framework
// checks (in feet as in metres), the defaults, the Enter chains, the
// buttons by design method and the project marked modified when they store.

#include "input/loads/CHorizontalLoad.h"
#include "input/loads/CIsolatedLoad.h"
#include "input/loads/CPointLoad.h"

#include "input/loads/LoadTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace loadtest;

class ConcentratedLoads : public ::testing::Test {
protected:
    ProjectFrame project;
};

// The footing of an isolated load must not reach in front of the face:
// b / 2 > d is refused with Error 319 and the focus in that load's width.
TEST_F(ConcentratedLoads, IsolatedFootingInFrontOfTheFace)
{
    struct Case {
        int load;           // 0-based
        const char *b, *d;
        const char *dead, *live;
        int focus;          // 0: accepted
    };
    const Case cases[] = {
        {0, "2", "1", "10", "10", 0},          // edge exactly at the face
        {0, "2.002", "1", "10", "10", 1271},
        {0, "2.002", "1", "0", "0", 1271},     // no load, checked all the same
        {1, "0.0001", "0", "0", "0", 1275},
        {2, "3", "1.4", "5", "5", 1281},
    };
    const int bIds[3] = {1271, 1275, 1281}, dIds[3] = {1273, 1277, 1283};
    const int deadIds[3] = {1274, 1278, 1284}, liveIds[3] = {1279, 1280, 1285};
    for (const Case& c : cases) {
        ResetAppForTesting();
        project.doc.SetModifiedFlag(false);
        S().ClearRecord();
        if (c.focus) AcknowledgeAlways(319);
        S().OnDialog("IDD_ISOLATED_LOAD", [&](Driver& d) {
            d.Type(bIds[c.load], c.b);
            d.Type(dIds[c.load], c.d);
            d.Type(deadIds[c.load], c.dead);
            d.Type(liveIds[c.load], c.live);
            PressOk(d);
            if (!c.focus) return;
            EXPECT_TRUE(d.IsOpen()) << c.b;
            EXPECT_EQ(d.FocusId(), c.focus) << c.b;
            d.Click(fw::IDCANCEL);
        });
        CIsolatedLoad dlg;
        const int result = dlg.DoModal();
        if (c.focus) {
            EXPECT_EQ(result, fw::IDCANCEL);
            EXPECT_EQ(Messages(), std::vector<int>{319}) << c.b;
            EXPECT_EQ(LastMessageText(),
                      "The input values do not correspond to the given wall geometry.  That is, part of the base of "
                      "the footing is in the air (located to the left of the top of the wall.\n\nPlease correct.");
            EXPECT_FALSE(project.Modified());
        } else {
            EXPECT_EQ(result, fw::IDOK);
            EXPECT_DOUBLE_EQ(theApp().m_isoB[c.load], 2.0);
            EXPECT_TRUE(project.Modified());
        }
    }
}

// Imperial: feet and pounds shown, stored back in metres and kilonewtons;
// "&Default" sets 3 ft everywhere (depth below the surface included) and
// 30 lb on load #1 only, as round numbers.
TEST_F(ConcentratedLoads, IsolatedImperialDefaultsAndStorage)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_ISOLATED_LOAD", [](Driver& d) {
        EXPECT_EQ(d.Text(1597), "[ft]");
        EXPECT_EQ(d.Text(1603), "[ft]");
        EXPECT_EQ(d.Text(1817), "[lb]");
        EXPECT_EQ(d.Text(1274), "2248"); // 10 kN x 224.8
        d.Click(1013);
        for (int id : {1271, 1272, 1273, 1294, 1275, 1295, 1296}) EXPECT_EQ(d.Text(id), "3") << id;
        EXPECT_EQ(d.Text(1274), "30");
        EXPECT_EQ(d.Text(1279), "30");
        EXPECT_EQ(d.Text(1278), "0");
        EXPECT_EQ(d.Text(1285), "0");
        PressOk(d);
    });
    CIsolatedLoad dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_isoB[2], 3.0 / 3.28084);
    EXPECT_DOUBLE_EQ(app.m_isoY[1], 3.0 / 3.28084);
    EXPECT_DOUBLE_EQ(app.m_isoPvDead[0], 30.0 / 224.8);
    EXPECT_DOUBLE_EQ(app.m_isoPvLive[2], 0.0);
}

// Enter runs load by load and from the live load of #3 back to b of #1.
TEST_F(ConcentratedLoads, EnterChainsOfTheThreeDialogs)
{
    S().OnDialog("IDD_ISOLATED_LOAD", [](Driver& d) {
        d.SetFocus(1279);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1275);
        d.SetFocus(1285);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1271);
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_POINT_LOAD", [](Driver& d) {
        d.SetFocus(1272);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1271);
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_HORIZONTAL_LOAD", [](Driver& d) {
        d.SetFocus(1275);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1267);
        d.SetFocus(1277);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1266);
        d.Click(fw::IDCANCEL);
    });
    CIsolatedLoad isolated;
    CPointLoad point;
    CHorizontalLoad horizontal;
    isolated.DoModal();
    point.DoModal();
    horizontal.DoModal();
}

// Lb below 0.004 is refused by the range, in feet as in metres; 0.004 is
// accepted. A refused OK acts as Enter in the refused edit and stores nothing.
TEST_F(ConcentratedLoads, HorizontalDistanceRange)
{
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_unitSystem = units;
        S().OnMessageBox("Enter a number between 0.004 and 10000.", fw::IDOK);
        S().OnDialog("IDD_HORIZONTAL_LOAD", [](Driver& d) {
            d.Type(1276, "0.003");
            PressOk(d);
            EXPECT_EQ(d.FocusId(), 1276);
            EXPECT_TRUE(d.IsOpen());
            d.Type(1276, "0.004");
            PressOk(d);
        });
        CHorizontalLoad dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        const double factor = units == UNITS_SI ? 1.0 : 3.28084;
        EXPECT_DOUBLE_EQ(app.m_horizLb[1], 0.004 / factor);
    }
}

// "&Default" of the horizontal loads: both loads 0, depths and distances
// 0.5 m (1.5 ft).
TEST_F(ConcentratedLoads, HorizontalDefaults)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_HORIZONTAL_LOAD", [](Driver& d) {
        EXPECT_EQ(d.Text(1602), "[lb/ft]");
        d.Click(1013);
        for (int id : {1266, 1267, 1274, 1276}) EXPECT_EQ(d.Text(id), "1.5") << id;
        for (int id : {1275, 1277}) EXPECT_EQ(d.Text(id), "0") << id;
        PressOk(d);
    });
    CHorizontalLoad dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_horizZh[0], 1.5 / 3.28084);
    EXPECT_DOUBLE_EQ(app.m_horizPh[0], 0.0);
    EXPECT_TRUE(project.Modified());
}

// The point load: d up to 1000 display units (1001 refused, also in feet).
TEST_F(ConcentratedLoads, PointDistanceRange)
{
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_unitSystem = units;
        S().OnMessageBox("Enter a number between 0 and 1000.", fw::IDOK);
        S().OnDialog("IDD_POINT_LOAD", [](Driver& d) {
            d.Type(1271, "1001");
            PressOk(d);
            EXPECT_EQ(d.FocusId(), 1271);
            d.Type(1271, "1000");
            PressOk(d);
        });
        CPointLoad dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_DOUBLE_EQ(app.m_pointD, units == UNITS_SI ? 1000.0 : 1000.0 / 3.28084);
    }
}

// Imperial "&Default" of the point load shows 3.28084 ft and 2248 lb
// without reading the entries (a refused entry brings no prompt); OK then
// stores 1 m and 2248 / 224.8 = 10 kN.
TEST_F(ConcentratedLoads, PointImperialDefaultStoresOneMetreAndTenKilonewtons)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_pointD = 2.0;
    app.m_pointPv = 3.0;
    S().OnDialog("IDD_POINT_LOAD", [](Driver& d) {
        d.Type(1271, "abc");
        d.Click(1013);
        EXPECT_EQ(d.Text(1271), "3.28084");
        EXPECT_EQ(d.Text(1272), "2248");
        PressOk(d);
    });
    CPointLoad dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(S().MessageTexts().empty());
    EXPECT_DOUBLE_EQ(app.m_pointD, 1.0);
    EXPECT_NEAR(app.m_pointPv, 10.0, 1e-12);
}

// NOTE is hidden under NCMA 1997 in all three; LS? of the isolated loads
// shows only for the load and resistance factor methods.
TEST_F(ConcentratedLoads, ButtonsFollowTheDesignMethod)
{
    for (int method : {METHOD_AASHTO_98, METHOD_NCMA_1997, METHOD_FHWA_NHI_10_024}) {
        theApp().m_designMethod = method;
        const bool note = method != METHOD_NCMA_1997;
        for (const char* name : {"IDD_ISOLATED_LOAD", "IDD_POINT_LOAD", "IDD_HORIZONTAL_LOAD"})
            S().OnDialog(name, [&, name](Driver& d) {
                EXPECT_EQ(d.IsVisible(1792), note) << name << method;
                if (std::string(name) == "IDD_ISOLATED_LOAD") {
                    EXPECT_EQ(d.IsVisible(2156), method == METHOD_FHWA_NHI_10_024) << method;
                }
                d.Click(fw::IDCANCEL);
            });
        CIsolatedLoad isolated;
        CPointLoad point;
        CHorizontalLoad horizontal;
        isolated.DoModal();
        point.DoModal();
        horizontal.DoModal();
    }
    EXPECT_FALSE(project.Modified()); // Cancel stores nothing
}

} // namespace

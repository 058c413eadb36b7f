// The soil dialogs: the unit-weight bounds by unit system, the foundation
// unit weight and Error 130 checked at OK (also after "Continue" in NOTE #
// N1201), the Enter chain through the bearing option, Default, TRUNCATE,
// the warnings, and the dialogs they open.

#include "input/geometry/CEmbedment.h"
#include "input/geometry/CFoundationSoil.h"
#include "input/geometry/InputFixture.h"

#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"

namespace {

using namespace inputtest;

class Soil : public InputFixture {
protected:
    // Confirms with the focus on OK.
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
};

TEST_F(Soil, UnitWeightBoundsBySystem)
{
    struct Case {
        int units;
        int field;
        const char* gamma;
        int message; // 0: passes
    };
    const Case cases[] = {
        {UNITS_SI, 1187, "100", 0},         {UNITS_SI, 1187, "100.01", 133},   {UNITS_SI, 1187, "0.5", 131},
        {UNITS_SI, 1189, "1.5", 0},         {UNITS_SI, 1189, "100.01", 137},   {UNITS_IMPERIAL, 1187, "635", 0},
        {UNITS_IMPERIAL, 1187, "635.5", 134}, {UNITS_IMPERIAL, 1189, "9.9", 136},
    };
    for (const Case& c : cases) {
        app.m_unitSystem = c.units;
        app.m_gammaReinforced = app.m_gammaRetained = 20.0;
        int shown = 0;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                ++shown;
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
            d.Type(c.field, c.gamma);
            Ok(d);
            if (c.message) {
                EXPECT_EQ(d.FocusId(), c.field);
                d.Click(fw::IDCANCEL);
            }
        });
        CFoundationSoil dlg;
        EXPECT_EQ(dlg.DoModal(), c.message ? fw::IDCANCEL : fw::IDOK) << c.gamma;
        EXPECT_EQ(shown, c.message ? 1 : 0) << c.gamma;
        // A refused value is not stored: the project stays as it was.
        EXPECT_EQ(Modified(), c.message == 0) << c.gamma;
        ClearModified();
    }
}

// The foundation unit weight is checked at OK too, not only on leaving its
// field: a value that never passed through the field (here one stored by an
// older project) is refused before anything is written.
TEST_F(Soil, FoundationUnitWeightCheckedAtOk)
{
    app.m_gammaFoundation = 150.0;
    S().OnMessage(139, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Type(1187, "19");
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1359);
        d.Type(1359, "21");
        Ok(d);
    });
    CFoundationSoil dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_gammaFoundation, 21.0);
    EXPECT_DOUBLE_EQ(app.m_gammaReinforced, 19.0);
}

// Error 130 after "Continue" in NOTE # N1201: a foundation of c = 0 and
// phi = 0 is refused here as everywhere, the keys in its phi.
TEST_F(Soil, WaterFoundationRefusedAlsoAfterContinuingPastN1201)
{
    for (const char* phi : {"45", "34"}) {
        int shown130 = 0;
        if (std::string(phi) == "45") S().OnMessage(1201, [](Driver& d) { d.Click(fw::IDOK); }); // Continue
        S().OnMessage(130, [&](Driver& d) {
            ++shown130;
            d.Click(fw::IDOK);
        });
        S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
            d.Type(1188, phi);
            d.Type(1360, "0");
            d.Type(1361, "0");
            Ok(d);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), 1360); // a soil's strength starts with its friction angle
            d.Click(fw::IDCANCEL);
        });
        CFoundationSoil dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(shown130, 1) << phi;
    }
}

TEST_F(Soil, N1201ReturnToChangeKeepsTheDialogOpen)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    // On leaving the field under methods 3 to 6, and again at OK.
    S().OnMessage(1201, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnMessage(1201, [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Type(1188, "40");
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1188); // back to the angle to change
        EXPECT_EQ(d.Control(1188)->GetSel(), (std::pair<int, int>{0, 2}));
        d.Click(fw::IDCANCEL);
    });
    CFoundationSoil dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_phiReinforced, 34.0);
}

TEST_F(Soil, EnterChainRunsThroughTheBearingOption)
{
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Click(1244 - 1); // option 1
        d.SetFocus(1187);
        const int chain[] = {1188, 1189, 1190, 1359, 1360, 1361, 1243, 1187};
        for (int next : chain) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), next);
        }
        d.SetFocus(1179);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1179); // not in the chain
        d.Click(fw::IDCANCEL);
    });
    StandIn("CPresumptiveQult");
    CFoundationSoil dlg;
    dlg.DoModal();
}

TEST_F(Soil, QultOptionOpensThePresumptiveValuesAndTheyStayAfterCancel)
{
    S().OnDialog("IDD_PRESUMPT_Qult", [](Driver& d) {
        d.Type(1294, "750");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Type(1187, "18");
        d.Click(1244);
        d.SetFocus(1361);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1244);
        d.Click(fw::IDCANCEL);
    });
    CFoundationSoil dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_qultStatic, 750.0);
    EXPECT_DOUBLE_EQ(app.m_gammaReinforced, 20.0);
    // What the dialog opened from here stored marks the project, Cancel or not.
    EXPECT_TRUE(Modified());
}

// OK marks the project modified only when it stores something new: an
// untouched OK, or Enter moving along the fields, leaves it as saved, also
// where the Imperial fields show the SI values rounded.
TEST_F(Soil, OnlyAChangeMarksTheProject)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_gammaReinforced = app.m_gammaRetained = app.m_gammaFoundation = 20.0; // 127.31 lb/ft3
    app.m_cFoundation = 10.0;                                                  // 208.85 lb/ft2
    app.m_phiReinforced = 34.0;
    app.m_phiRetained = app.m_phiFoundation = 30.0;
    S().OnDialog("IDD_FOUNDATION_SOIL", [](Driver& d) {
        d.SetFocus(1187);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1188);
        Ok(d);
    });
    {
        CFoundationSoil dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_FALSE(Modified());
    EXPECT_EQ(app.m_gammaReinforced, 20.0);
    EXPECT_EQ(app.m_cFoundation, 10.0);

    S().OnDialog("IDD_FOUNDATION_SOIL", [](Driver& d) {
        d.Type(1190, "31");
        Ok(d);
    });
    {
        CFoundationSoil dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_TRUE(Modified());
    EXPECT_DOUBLE_EQ(app.m_phiRetained, 31.0);
}

TEST_F(Soil, DefaultTruncateAndImperialLabels)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        EXPECT_EQ(d.Text(1486), "[lb/ft \u00b3]");
        EXPECT_EQ(d.Text(2307), "[lb/ft \u00b2]");
        d.Click(1013);
        for (int id : {1187, 1189, 1359}) EXPECT_EQ(d.Text(id), "127");
        EXPECT_EQ(d.Text(1188), "34");
        EXPECT_EQ(d.Text(1190), "30");
        EXPECT_EQ(d.Text(1360), "28");
        d.Type(1187, "18.1234");
        d.Type(1189, "18.1236");
        d.Type(1360, "28.12345");
        d.Click(2098);
        EXPECT_EQ(d.Text(1187), "18.123");
        EXPECT_EQ(d.Text(1189), "18.124");
        EXPECT_EQ(d.Text(1360), "28.12345");
        Ok(d);
    });
    CFoundationSoil dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    // 127 lb/ft³ / 6.365627 = 19.951 kN/m³.
    EXPECT_NEAR(app.m_gammaFoundation, 127.0 / 6.365627, 1e-9);
    EXPECT_NEAR(app.m_gammaReinforced, 18.123 / 6.365627, 1e-9);
}

TEST_F(Soil, WarningsOfFrontSlopeAndBackslope)
{
    app.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
    app.m_backslope = 35.0;
    int shown917 = 0;
    S().OnMessage(917, [&](Driver& d) {
        ++shown917;
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_PHI_BETA", [](Driver& d) { d.Click(1097); }); // return to correct
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Type(1360, "20");
        Ok(d);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CFoundationSoil dlg;
    dlg.DoModal();
    EXPECT_EQ(shown917, 1);
    EXPECT_DOUBLE_EQ(app.m_phiFoundation, 28.0);

    // Under method 5 no 917; "Continue" goes on to store.
    app.m_designMethod = METHOD_AASHTO_2017;
    S().OnDialog("IDD_PHI_BETA", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Type(1360, "20");
        Ok(d);
    });
    CFoundationSoil m5;
    EXPECT_EQ(m5.DoModal(), fw::IDOK);
    EXPECT_EQ(shown917, 1);
    EXPECT_DOUBLE_EQ(app.m_phiFoundation, 20.0);
}

TEST_F(Soil, EmbedmentButtonHandsOnTheWallHeightInFeet)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_wallHeight = 6.0;
    double height = 0;
    S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
        height = static_cast<CEmbedment&>(d.Dialog()).m_height;
        d.Click(fw::IDCANCEL);
    });
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        d.Click(1225);
        d.Click(fw::IDCANCEL);
    });
    CFoundationSoil dlg;
    dlg.DoModal();
    EXPECT_NEAR(height, 19.685, 1e-4); // 6 x 3.28084 = 19.68504
}

TEST_F(Soil, BridgeTwinChecksTheFillFirstAndStoresIt)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    S().OnMessage(142, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_FOUND_SOIL_BRIDGE", [&](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Soil properties \u2013 Bridge Abutmant");
        d.Type(1191, "101");
        d.Type(1187, "0.5"); // also wrong, but the fill comes first
        Ok(d);
        EXPECT_EQ(d.FocusId(), 1191);
        d.SetFocus(1191);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1191); // not in the chain
        d.Type(1191, "19");
        d.Type(1192, "36");
        d.Type(1187, "21");
        Ok(d);
    });
    CFoundSoilBridge dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_gammaAbutmentFill, 19.0);
    EXPECT_DOUBLE_EQ(app.m_phiAbutmentFill, 36.0);
    EXPECT_DOUBLE_EQ(app.m_gammaReinforced, 21.0);
}

TEST_F(Soil, CzechLabelsReadAsCentralEuropeanLetters)
{
    app.m_language = LANGUAGE_CZECH;
    S().OnDialog("IDD_FOUNDATION_SOIL", [&](Driver& d) {
        EXPECT_EQ(d.Text(2456), "Unit weight ,(cz)");
        EXPECT_EQ(d.Text(2464), "\u016f \u016e \u011b \u011a \u0105 \u0179");
        EXPECT_EQ(d.Control(2464)->GetFont()->face, "Arial CE");
        EXPECT_EQ(d.Text(2435), "Unit weight ,"); // the other labels stay
        d.Click(fw::IDCANCEL);
    });
    CFoundationSoil dlg;
    dlg.DoModal();
}

} // namespace

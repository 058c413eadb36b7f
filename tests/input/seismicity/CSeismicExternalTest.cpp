// The acceleration-coefficient dialogs driven as a user would: the result
// lines after a refresh, Error 916 in the row the user can reach and the
// silent clamp of the 2017-2020 row on OK, what is
// stored in mm, the Imperial display of 25.4 mm, and the AASHTO 2017
// question.

#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/CSeismicExternal_2020.h"

#include "framework/ui/Ids.h"
#include "input/seismicity/SeismicityTestSupport.h"

#include <string>

namespace {

using namespace seismicity_test;

class SeismicExternal : public SeismicityDialogTest {};

TEST_F(SeismicExternal, LinesOfBothFormsAfterRefresh)
{
    struct Case {
        const char* what;
        double a;
        int form;
        const char* d;
        int refresh, line1, line2;
        const char* expected1;
        const char* expected2;
    };
    // Hand numbers: A 0.3, d 25: Kh_d = 1.66 x 0.3 x 0.012^0.25 = 0.16483, (1.45 - 0.16483) x 0.16483 = 0.21183.
    // A 1.2, d 25: Kh_d = 1.992 x 0.048^0.25 = 0.93240 > 0.45, taken as it is.
    // A 0.2 (FHWA): Am = 1.25 x 0.2 = 0.25; d 100: 1.66 x 0.25 x 0.0025^0.25 = 0.092797.
    const Case cases[] = {
        {"AASHTO, A 0.3", 0.3, DISPLACEMENT_AASHTO, "25", 1396, 2451, 2438, " A = 0.300,  Am(Int.) = 0.345",
         " Kh_d = 0.165, Kh = Am(Ext.) = (1.45 - Kh_d)*Kh_d = 0.212"},
        {"AASHTO, A 1.2", 1.2, DISPLACEMENT_AASHTO, "25", 1396, 2451, 2438, " A = 1.200,  Am(Int.) = 1.200",
         " Kh_d = 0.932, Kh = Am(Ext.) = 0.932"},
        {"FHWA, A 0.2", 0.2, DISPLACEMENT_FHWA_NHI_00_043, "100", 2452, 2434, 2435, " Am(Int.) = 0.250",
         " Kh_d = Am(Ext.) = 0.093"},
        {"AASHTO, no displacement", 0.3, DISPLACEMENT_AASHTO, "0", 1396, 2451, 2438, " A = 0.300,  Am(Int.) = 0.345",
         " Kh_d = (cannot be computed), Kh = Am(Ext.) = (cannot be computed)"},
    };
    for (const Case& c : cases) {
        App().m_displacementFormula = c.form;
        S().OnDialog("IDD_SEISMIC_EXTERN", [&](Driver& d) {
            const int edit = c.form == DISPLACEMENT_AASHTO ? 2437 : 2433;
            const int other = c.form == DISPLACEMENT_AASHTO ? 2433 : 2437;
            EXPECT_TRUE(d.IsEnabled(edit));
            EXPECT_FALSE(d.IsEnabled(other));
            d.Type(edit, c.d);
            d.Click(c.refresh);
            EXPECT_EQ(d.Text(c.line1), c.expected1) << c.what;
            EXPECT_EQ(d.Text(c.line2), c.expected2) << c.what;
            d.Click(fw::IDCANCEL);
        });
        CSeismicExternal dlg;
        dlg.m_inputA = c.a;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    }
    EXPECT_DOUBLE_EQ(App().m_allowDisplacementAashto, 100.0); // Cancel stores nothing
    EXPECT_FALSE(Modified());
}

// Error 916 is about the d of the form chosen, and the keys go into it;
// the other form's d is greyed, not asked, and keeps what it held (300 mm
// stopped an untouched OK with the keys nowhere).
TEST_F(SeismicExternal, OnlyTheRowOfTheFormChosenIsCheckedWithTheKeysInIt)
{
    App().m_displacementFormula = DISPLACEMENT_AASHTO;
    App().m_allowDisplacementFhwa = 300.0;
    int refused = 0;
    S().OnMessage(916, [&](Driver& d) {
        ++refused;
        EXPECT_EQ(d.Text(1490), "Values for displacement are limited between 25 through 200 mm.\n\nPlease correct.");
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_SEISMIC_EXTERN", [&](Driver& d) {
        EXPECT_EQ(d.Text(2433), "300");
        EXPECT_FALSE(d.IsEnabled(2433));
        d.Click(fw::IDOK);
    });
    CSeismicExternal untouched;
    untouched.m_inputA = 0.1;
    EXPECT_EQ(untouched.DoModal(), fw::IDOK);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(App().m_allowDisplacementFhwa, 300.0);
    EXPECT_EQ(App().m_allowDisplacementAashto, 100.0);

    S().OnDialog("IDD_SEISMIC_EXTERN", [&](Driver& d) {
        d.Type(2437, "250");
        d.Click(fw::IDOK);
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2437);
        d.Type(2437, "150");
        // The first row is reached through its form, and its 300 is refused there.
        d.Click(1168);
        EXPECT_FALSE(d.IsEnabled(2437));
        d.Click(fw::IDOK);
        EXPECT_EQ(refused, 2);
        EXPECT_EQ(d.FocusId(), 2433);
        d.Type(2433, "200");
        d.Click(fw::IDOK);
    });
    CSeismicExternal dlg;
    dlg.m_inputA = 0.1;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(refused, 2);
    EXPECT_DOUBLE_EQ(App().m_allowDisplacementFhwa, 200.0);
    EXPECT_DOUBLE_EQ(App().m_allowDisplacementAashto, 150.0);
    EXPECT_EQ(App().m_displacementFormula, DISPLACEMENT_FHWA_NHI_00_043);
    EXPECT_TRUE(Modified());
}

// The row of the other edition is greyed: its d is not asked and keeps
// what it held (it was clamped to 200 mm unseen).
TEST_F(SeismicExternal, LrfdKeepsTheGreyedRowAsItWas)
{
    App().m_allowDisplacement2008 = 300.0;
    S().OnDialog("IDD_SEISMIC_EXTERN_LRFD", [&](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(2486));
        EXPECT_FALSE(d.IsEnabled(2439));
        // A 0.3, d 100: 1.66 x 0.3 x 0.003^0.25 = 0.498 x 0.234035 = 0.11655;
        // (1.45 - 0.11655) x 0.11655 = 0.15541.
        EXPECT_EQ(d.Text(2489), " Kh_d = 0.117,  Kh = Am(Ext.) = (1.45 - Kh_d)*Kh_d = 0.155");
        EXPECT_EQ(d.Text(2440), ""); // the inactive row's coefficient line stays empty
        EXPECT_EQ(d.Text(2453), " As = 0.360,  Am(Int.) = 0.392");
        d.Click(fw::IDOK);
    });
    CSeismicExternal_LRFD dlg;
    dlg.m_inputA = 0.3;
    dlg.m_inputAs = 0.36;
    dlg.m_inputSpec = SEISMIC_AASHTO_2007;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(S().MessageTexts().empty());
    EXPECT_EQ(App().m_allowDisplacement2008, 300.0);
    EXPECT_DOUBLE_EQ(App().m_allowDisplacement2007, 100.0);
    EXPECT_FALSE(Modified()); // it stored what the project held
}

// 25.4 mm x 0.03937 = 0.999998 inch, 2e-6 short of the bound: as the
// dialog shows it to three decimals it is 1 inch and passes.
TEST_F(SeismicExternal, LrfdImperialAcceptsTheStored25Point4Millimetres)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_SEISMIC_EXTERN_LRFD", [&](Driver& d) {
        EXPECT_EQ(d.Text(2439), "0.999998");
        EXPECT_EQ(d.Text(2099), "[inch]");
        EXPECT_FALSE(d.IsVisible(1841));
        EXPECT_TRUE(d.IsVisible(1842));
        EXPECT_EQ(d.Text(2102).substr(0, 56), "be used in design; d = lateral wall displacement in inch");
        d.Click(fw::IDOK);
    });
    CSeismicExternal_LRFD dlg;
    dlg.m_inputAs = 0.1;
    dlg.m_inputSpec = SEISMIC_AASHTO_2008_2010;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(App().m_allowDisplacement2008, 25.4, 1e-9);
    // 100 mm = 3.937 inch, inside the range, stored back unchanged.
    EXPECT_NEAR(App().m_allowDisplacement2007, 100.0, 1e-9);

    // Default: 4 inch and 1 inch; a row outside 1 to 8 inch on the active row is refused.
    int refused = 0;
    S().OnMessage(916, [&](Driver& d) {
        ++refused;
        EXPECT_EQ(d.Text(1490), "Values for displacement are limited between 1 through 8 inch.\n\nPlease correct.");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_SEISMIC_EXTERN_LRFD", [&](Driver& d) {
        d.Type(2439, "8.0006"); // shows as 8.001
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2439);
        d.Click(1013);
        EXPECT_EQ(d.Text(2486), "4");
        EXPECT_EQ(d.Text(2439), "1");
        d.Click(fw::IDOK);
    });
    CSeismicExternal_LRFD again;
    again.m_inputSpec = SEISMIC_AASHTO_2008_2010;
    EXPECT_EQ(again.DoModal(), fw::IDOK);
    EXPECT_EQ(refused, 1);
    EXPECT_NEAR(App().m_allowDisplacement2007, 4.0 / 0.03937, 1e-9);
    EXPECT_NEAR(App().m_allowDisplacement2008, 1.0 / 0.03937, 1e-9);
}

TEST_F(SeismicExternal, Lrfd2020ClampsAndComputesInBothUnitSystems)
{
    struct Case {
        int units;
        const char* typed;
        double storedMm;
    };
    const Case cases[] = {
        {UNITS_SI, "300", 200.0},
        {UNITS_SI, "10", 25.0},
        {UNITS_IMPERIAL, "0.5", 1.0 / 0.03937},
        {UNITS_IMPERIAL, "9", 8.0 / 0.03937},
    };
    for (const Case& c : cases) {
        App().m_unitSystem = c.units;
        S().OnDialog("IDD_SEISMIC_EXTERN_LRFD_2020", [&](Driver& d) {
            d.Type(2705, c.typed);
            d.Click(fw::IDOK);
        });
        CSeismicExternal_LRFD_2020 dlg;
        dlg.m_inputAs = 0.2;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_NEAR(App().m_allowDisplacement2020, c.storedMm, 1e-9) << c.typed;
    }
    EXPECT_TRUE(S().MessageTexts().empty());

    // As 0.2: 25.4 mm gives 0.332 x 0.297886 = 0.098898; 1 inch gives 0.148 x 0.668740 = 0.098974.
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        App().m_unitSystem = units;
        S().OnDialog("IDD_SEISMIC_EXTERN_LRFD_2020", [&](Driver& d) {
            d.Type(2705, units == UNITS_SI ? "25.4" : "1");
            d.Click(2704);
            EXPECT_EQ(d.Text(2706), " As = 0.200");
            EXPECT_EQ(d.Text(2707), " Kh = 0.099");
            d.Type(2705, "0");
            d.Click(2704);
            EXPECT_EQ(d.Text(2707), " Kh = (cannot be computed)");
            d.Click(fw::IDCANCEL);
        });
        CSeismicExternal_LRFD_2020 dlg;
        dlg.m_inputAs = 0.2;
        dlg.DoModal();
    }
}

TEST_F(SeismicExternal, TruncateRoundsTheDisplayedDisplacement)
{
    App().m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_SEISMIC_EXTERN_LRFD_2020", [&](Driver& d) {
        EXPECT_EQ(d.Text(2705), "0.999998");
        d.Click(2098);
        EXPECT_EQ(d.Text(2705), "1");
        d.Click(fw::IDOK);
    });
    CSeismicExternal_LRFD_2020 dlg;
    dlg.DoModal();
    EXPECT_NEAR(App().m_allowDisplacement2020, 1.0 / 0.03937, 1e-9);
}

TEST_F(SeismicExternal, QuestionOfAashto2017)
{
    // Esc leaves the flag and the answer as they were.
    App().m_seismicInvoke2020 = 1;
    S().OnDialog("IDD_SEISMIC_EXTERN_2020", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2652));
        EXPECT_FALSE(d.IsVisible(2117));
        d.PressEscape();
    });
    CSeismicExternal_2020 esc;
    EXPECT_EQ(esc.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(esc.m_invokeAnswer, 1);
    EXPECT_FALSE(Modified());

    // "Ignore" writes 0 at once and marks the project.
    S().OnDialog("IDD_SEISMIC_EXTERN_2020", [](Driver& d) { d.Click(2652); });
    CSeismicExternal_2020 ignore;
    ignore.DoModal();
    EXPECT_EQ(ignore.m_invokeAnswer, 0);
    EXPECT_EQ(App().m_seismicInvoke2020, 0);
    EXPECT_TRUE(Modified());

    // Information only: RETURN alone, Enter changes nothing.
    S().OnDialog("IDD_SEISMIC_EXTERN_2020", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(fw::IDOK));
        EXPECT_FALSE(d.IsVisible(2652));
        EXPECT_TRUE(d.IsVisible(2117));
        d.PressEnter();
    });
    CSeismicExternal_2020 info;
    info.m_infoOnly = 1;
    EXPECT_EQ(info.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_seismicInvoke2020, 0);
}

} // namespace

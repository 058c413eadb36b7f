// The two embedment dialogs: the Default embedment by front slope, the
// abutment's least depth, Warning 917, the Enter chains, the stability
// number and the ranges of the fields.

#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/InputFixture.h"

#include "framework/ui/Ids.h"

namespace {

using namespace inputtest;

// Drives both embedment dialogs without a screen and checks the field texts, the focus and the
// values that reach the shared `app` state. A test first sets `app`, then registers a script with
// `S().OnDialog`, then builds the dialog, fills its members and calls `DoModal`, which runs the
// script. The script has to close the dialog by OK or Cancel for `DoModal` to return. Scripts
// capture locals by reference, so whatever they record is checked after that return. Only paths
// that end in OK are used to check stored values.
class Embedment : public InputFixture {};

TEST_F(Embedment, DefaultEmbedmentBySlopeForSixMetres)
{
    struct Case {
        int kind;
        const char* e;
    };
    // E = H / n: 6/6 = 1, 6/9 = 0.67, 6/4 = 1.5, 6/9 = 0.67 (above 0.5), 6/19 = 0.3158 -> 0.32.
    const Case cases[] = {{FRONT_SLOPE_2H_1V, "1"},         {FRONT_SLOPE_3H_1V, "0.67"},
                          {FRONT_SLOPE_3H_2V, "1.5"},       {FRONT_HORIZONTAL_ABUTMENT, "0.67"},
                          {FRONT_HORIZONTAL_WALL, "0.32"}};
    for (const Case& c : cases) {
        S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
            d.SelectIndex(1235, c.kind);
            d.Click(1013);
            EXPECT_EQ(d.Text(1236), c.e) << c.kind;
            // Default also sets Hs to the wall height, here 6. This holds for
            // FRONT_HORIZONTAL_WALL too, although that choice hides the field.
            EXPECT_EQ(d.Text(1788), "6");
            d.Click(fw::IDCANCEL);
        });
        CEmbedment dlg;
        dlg.m_height = 6.0;
        dlg.DoModal();
    }
}

// Both heights are low enough for the floor to govern: H / 9 stays under it up to 4.5 m, or about
// 14.76 ft. The floor appears with all its digits, 1.64042, while a quotient such as 6 / 9 is
// rounded to 0.67.
TEST_F(Embedment, AbutmentStandsAtLeastHalfAMetreDeep)
{
    struct Case {
        int units;
        double height;
        const char* e;
    };
    // 3 / 9 = 0.33 -> 0.5 m; 12 ft / 9 = 1.33 -> 0.5 x 3.28084 = 1.64042 ft.
    const Case cases[] = {{UNITS_SI, 3.0, "0.5"}, {UNITS_IMPERIAL, 12.0, "1.64042"}};
    for (const Case& c : cases) {
        app.m_unitSystem = c.units;
        S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
            d.SelectIndex(1235, FRONT_HORIZONTAL_ABUTMENT);
            d.Click(1013);
            EXPECT_EQ(d.Text(1236), c.e);
            d.Click(fw::IDCANCEL);
        });
        CEmbedment dlg;
        // The height is in the units on display, so 12 means feet in the Imperial case and is
        // divided without conversion.
        dlg.m_height = c.height;
        dlg.DoModal();
    }
}

// The exact angle of 3H : 1V is atan(1/3) = 18.43 degrees, yet a phi of 18.4 gives no warning. The
// limit is therefore not the exact angle, and changing it to that would fail the second case.
TEST_F(Embedment, Warning917WhenTheSlopeIsSteeperThanPhi)
{
    struct Case {
        double phi;
        int method;
        bool warned;
    };
    // 3H : 1V is 18.4 degrees; methods 5 and 6 never warn here.
    const Case cases[] = {{18.0, METHOD_AASHTO_98, true}, {18.4, METHOD_AASHTO_98, false},
                          {18.0, METHOD_AASHTO_2017, false}};
    for (const Case& c : cases) {
        app.m_phiFoundation = c.phi;
        app.m_designMethod = c.method;
        int shown = 0;
        if (c.warned) S().OnMessage(917, [&](Driver& d) {
                ++shown;
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
            d.SelectIndex(1235, FRONT_SLOPE_3H_1V);
            d.Type(1236, "0.8");
            // Focus leaves the edit field before the click, so the field's own check on leaving
            // comes ahead of OK.
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        CEmbedment dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK); // the warning does not stop OK
        EXPECT_EQ(shown, c.warned ? 1 : 0) << c.phi;
        EXPECT_EQ(app.m_frontSlopeKind, FRONT_SLOPE_3H_1V);
        EXPECT_DOUBLE_EQ(app.m_embedment, 0.8);
    }
}

TEST_F(Embedment, EnterChainByGeometryAndSlope)
{
    // A simple wall on 2H : 1V: E -> Hs -> list; level ground: E -> list.
    S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
        d.SelectIndex(1235, FRONT_SLOPE_2H_1V);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1236);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1788);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1235);
        d.SelectIndex(1235, FRONT_HORIZONTAL_WALL);
        EXPECT_FALSE(d.IsVisible(1788));
        EXPECT_EQ(d.Text(1312), "");
        d.SetFocus(1236);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1235);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    // Setting this after registering the script is fine, as the script runs only inside `DoModal`.
    // The value 3.0 gives Hs something to keep while level ground hides its field.
    app.m_frontSlopeHs = 3.0;
    CEmbedment dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_frontSlopeHs, 3.0); // still written, as held

    // Superimposed walls: E2 and E1, E -> E1.
    app.m_geometryKind = GEOMETRY_COMPLEX;
    // The label E2 and the second field 1237 are expected with this structure kind and
    // GEOMETRY_COMPLEX set together.
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
        EXPECT_EQ(d.Text(2034), "Embedment depth, E2");
        EXPECT_TRUE(d.IsVisible(1237));
        d.SetFocus(1236);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1237);
        d.Click(fw::IDCANCEL);
    });
    CEmbedment super;
    super.DoModal();
}

TEST_F(Embedment, HelpOpensTheEmbedmentPage)
{
    std::string topic;
    fw::SetHelpTopicHandler([&](std::string_view t) {
        topic = t;
        return true;
    });
    S().OnDialog("IDD_EMBEDMENT", [&](Driver& d) {
        d.F1();
        d.Click(fw::IDCANCEL);
    });
    CEmbedment dlg;
    dlg.DoModal();
    // The handler outlives the dialog and refers to the local `topic`, so it must be cleared
    // before the test returns.
    fw::SetHelpTopicHandler(nullptr);
    EXPECT_EQ(topic, "Embedment.htm");
}

TEST_F(Embedment, StabilityNumberOfTheSlopeIn2020Form)
{
    app.m_frontSoilSloping = 1;
    app.m_frontSlopeHs = 5.0;
    // Ns = gamma Hs / c = 20 x 5 / 10 = 10.00; without cohesion it cannot be formed.
    for (double c : {10.0, 0.0}) {
        S().OnDialog("IDD_EMBEDMENT_2020", [&](Driver& d) {
            EXPECT_EQ(d.Text(2664), c > 0 ? "10.00" : "Cannot be assessed.");
            d.Type(1788, "2.5");
            // The number is read once focus has left Hs: 20 x 2.5 / 10 = 5.00. With c = 0 the text
            // stays the same instead of dividing by zero.
            d.SetFocus(1789);
            EXPECT_EQ(d.Text(2664), c > 0 ? "5.00" : "Cannot be assessed.");
            d.Click(fw::IDCANCEL);
        });
        CEmbedment_2020 dlg;
        dlg.m_cohesion = c;
        dlg.m_unitWeight = 20.0;
        dlg.m_height = 6.0;
        dlg.DoModal();
    }
}

TEST_F(Embedment, SlopeAngleAbove40IsRefusedByTheRange)
{
    app.m_frontSoilSloping = 1;
    S().OnMessageBox("Enter a number between 0 and 40.", fw::IDOK);
    S().OnDialog("IDD_EMBEDMENT_2020", [&](Driver& d) {
        d.Type(1790, "41");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        // The refused value pulls the focus back to its field and the dialog stays open. The next
        // entry, 40, is accepted, so the upper bound is inclusive.
        EXPECT_EQ(d.FocusId(), 1790);
        d.Type(1790, "40");
        d.Type(1789, "3");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CEmbedment_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_frontSlopeAngle, 40.0);
    EXPECT_DOUBLE_EQ(app.m_frontBenchBs, 3.0);
}

// Level ground hides the toe fields; Enter in E passes over them and stays.
// With Hs = 0 the ratio B/H has no value and reads "N/A".
TEST_F(Embedment, LevelGroundIn2020Form)
{
    app.m_hideDialogIds = 0;
    app.m_frontSoilSloping = 1;
    app.m_frontSlopeHs = 0.0;
    app.m_mode = MODE_DESIGN;
    app.m_wallHeight = 6.0;
    S().OnDialog("IDD_EMBEDMENT_2020", [&](Driver& d) {
        EXPECT_EQ(d.Text(2665), "L-bott = 6.00 m.");
        EXPECT_EQ(d.Text(2666), "N/A");
        d.Click(1168);
        EXPECT_FALSE(d.IsVisible(1788));
        EXPECT_FALSE(d.IsVisible(1932));
        EXPECT_TRUE(d.IsVisible(2414));
        d.SetFocus(1236);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1236);
        d.Click(1013);
        // The same divisor as FRONT_HORIZONTAL_WALL in the older dialog.
        EXPECT_EQ(d.Text(1236), "0.32"); // 6 / 19
        EXPECT_EQ(d.Text(1789), "2");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CEmbedment_2020 dlg;
    dlg.m_height = 6.0;
    dlg.m_cohesion = 0.0;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_frontSoilSloping, 0);
    // The stored depth is the rounded 0.32 that Default put in the field, not 6 / 19 = 0.3158.
    EXPECT_DOUBLE_EQ(app.m_embedment, 0.32);
    EXPECT_DOUBLE_EQ(app.m_frontSlopeAngle, 20.0);
}

TEST_F(Embedment, TruncateRoundsLengthsNotTheAngle)
{
    app.m_frontSoilSloping = 1;
    S().OnDialog("IDD_EMBEDMENT_2020", [&](Driver& d) {
        d.Type(1789, "2.34567");
        d.Type(1790, "20.12345");
        d.Click(2098);
        // Rounded to the nearest thousandth, not cut: cutting 2.34567 would give 2.345.
        EXPECT_EQ(d.Text(1789), "2.346");
        EXPECT_EQ(d.Text(1790), "20.12345");
        d.Click(fw::IDCANCEL);
    });
    CEmbedment_2020 dlg;
    dlg.DoModal();
}

} // namespace

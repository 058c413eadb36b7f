// Superimposed walls: S2* and the total height, the dialog driven as the
// engineer drives it (what it stores is what the wall model reads: H1 the
// upper wall, H2 the lower, beta1/S1 behind the upper wall, beta2/S2
// between the walls), and the elevation checked for where things stand.

#include "structures/CSuperImpos.h"
#include "structures/StructureFixture.h"
#include "structures/SuperimposedDrawing.h"

#include "engine/CStartEngine.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace structurestest;

TEST(SuperimposedHeights, RiseAtTheUpperFace)
{
    struct Case {
        double s2, offset, beta2;
        double s2Star;
        const char* label;
    };
    // a = D tan(beta2): 1.0 x tan 20 = 0.36397 below S2 = 2.0 -> S2* = a;
    // with S2 = 0.2, a >= S2 -> S2* = S2; beta2 0, S2 0: a = 0 not below 0;
    // beta2 0 with S2 1.0: a = 0 -> S2* = 0, shown.
    const Case cases[] = {{2.0, 1.0, 20.0, 0.3639702, "(S2*=0.36 m.)"},
                          {0.2, 1.0, 20.0, 0.2, "(S2*=S2)"},
                          {0.0, 0.5, 0.0, 0.0, "(S2*=S2)"},
                          {1.0, 0.5, 0.0, 0.0, "(S2*=0.00 m.)"}};
    for (const Case& c : cases) {
        const structures::SuperimposedHeights r = structures::SuperimposedTotal(2.5, 2.0, c.s2, c.offset, c.beta2, false);
        EXPECT_NEAR(r.s2Star, c.s2Star, 1e-7) << c.s2;
        EXPECT_NEAR(r.total, 4.5 + c.s2Star, 1e-7) << c.s2;
        EXPECT_EQ(r.label, c.label);
    }
    EXPECT_EQ(structures::SuperimposedTotal(8, 6.5, 2, 1, 20, true).label, "(S2*=0.36 ft.)");
}

class Superimposed : public StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        CQzApp& app = theApp();
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_SUPERIMPOSED;
        app.m_embedmentE1 = 0.0;
    }
    static void Ok(Driver& d)
    {
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    }
    // Types into a geometry edit and leaves it, so that S2* follows.
    static void Enter(Driver& d, int id, const char* value)
    {
        d.SetFocus(id);
        d.Type(id, value);
        d.SetFocus(1052);
    }
};

TEST_F(Superimposed, TypedValuesReachTheWallModel)
{
    // H1 2.5 (upper), H2 2.0 (lower), D 1.0, beta2 20, S2 2.0: S2* = 0.36397,
    // H = 4.86397. beta1 25 with S1 1.5 behind the upper wall.
    CQzApp& app = theApp();
    app.m_embedment = 0.5;
    app.m_embedmentE1 = 0.3;
    S().OnDialog("IDD_SUPER_IMPOS", [](Driver& d) {
        Enter(d, 1822, "2.5");
        Enter(d, 1023, "2.0");
        Enter(d, 1823, "1.0");
        Enter(d, 1051, "20");
        Enter(d, 1057, "2.0");
        Enter(d, 1049, "25");
        Enter(d, 1050, "1.5");
        EXPECT_EQ(d.Text(2266), "(S2*=0.36 m.)");
        EXPECT_NEAR(std::stod(d.Text(1024)), 4.86397, 1e-5);
        Ok(d);
    });
    CSuperImpos dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NEAR(app.m_superHTotal, 4.86397, 1e-5);

    CStartEngine engine(app);
    engine.PrepareWallModel();
    EXPECT_DOUBLE_EQ(engine.m_upperHeight, 2.5);
    EXPECT_DOUBLE_EQ(engine.m_lowerHeight, 2.0 + 0.5); // H2 + E2
    EXPECT_DOUBLE_EQ(engine.m_modelBackslope, 25.0);
    EXPECT_DOUBLE_EQ(engine.m_modelBackslopeRise, 1.5);
    EXPECT_DOUBLE_EQ(engine.m_benchOffset, 1.0);
    EXPECT_NEAR(engine.m_benchRise, 0.36397, 1e-5); // D tan(beta2) below S2
}

TEST_F(Superimposed, ChecksInOrder)
{
    struct Case {
        int field;
        const char* value;
        double e1; // m
        int message;
    };
    // Defaults: S2* = 0. E1 above S2* -> 400; the bounds themselves pass.
    // (beta2 -1 with D 0.5 makes S2* = -0.0087, below E1 = 0: 400 comes first.)
    const Case cases[] = {
        {1049, "34", 0.0, 0},   {1049, "34.5", 0.0, 402}, {1051, "35", 0.0, 402}, {1823, "-0.1", 0.0, 404},
        {1050, "0", 0.0, 672},  {1050, "10000", 0.0, 0},  {1822, "2.5", 0.01, 400},
    };
    for (const Case& c : cases) {
        theApp().m_embedmentE1 = c.e1;
        std::string text;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                text = d.Dialog().GetMessageText();
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_SUPER_IMPOS", [&](Driver& d) {
            Enter(d, c.field, c.value);
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.message != 0) << c.field << " " << c.value;
            // A backslope without a rise: the keys go to the rise.
            if (c.message == 672) {
                EXPECT_EQ(d.FocusId(), 1050);
            }
            if (d.IsOpen()) d.Click(fw::IDCANCEL);
        });
        CSuperImpos dlg;
        dlg.DoModal();
        if (c.message == 404) {
            EXPECT_NE(text.find("Offset should not be negative."), std::string::npos) << text;
        }
    }
}

TEST_F(Superimposed, HeightOfEachWallAtLeastTheLeastWallHeight)
{
    struct Case {
        int units;
        int field;
        const char* value;
        const char* line; // of the message; "" when OK passes
    };
    // Each wall at least as high as a simple wall may be (0.9 ft = 0.27432 m),
    // checked before anything is measured with them. The bound itself
    // passes, so the message says "at least" (it said "greater than 0.3 m"
    // while 0.3 was accepted). Neither height was
    // checked once: H1 = -2 was stored, and the run of the sample with
    // H1 = -1 gave 2 layers of 2.50 m and a bearing Fs of 8.79 without a
    // word, with H1 = 0 four layers.
    const Case cases[] = {
        {UNITS_SI, 1822, "-2", "Height H1 should be at least 0.27432 m."},
        {UNITS_SI, 1822, "0", "Height H1 should be at least 0.27432 m."},
        {UNITS_SI, 1822, "0.2743", "Height H1 should be at least 0.27432 m."},
        {UNITS_SI, 1023, "-1", "Height H2 should be at least 0.27432 m."},
        {UNITS_IMPERIAL, 1023, "0.8", "Height H2 should be at least 0.9 ft."},
        {UNITS_SI, 1822, "0.3", ""},
        {UNITS_SI, 1822, "0.27432", ""}, // 0.9 ft
        {UNITS_IMPERIAL, 1023, "0.9", ""},
    };
    CQzApp& app = theApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " = " << c.value);
        app.m_unitSystem = c.units;
        app.m_superH1 = 2.5;
        app.m_superH2 = 2.0;
        // E1 above S2* = 0 would be refused too (Error 400): the heights come first.
        app.m_embedmentE1 = *c.line ? 0.1 : 0.0;
        std::string text;
        if (*c.line) S().OnMessage(201, [&](Driver& d) {
                text = d.Dialog().GetMessageText();
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_SUPER_IMPOS", [&](Driver& d) {
            Enter(d, c.field, c.value);
            Ok(d);
            EXPECT_EQ(d.IsOpen(), *c.line != 0);
            if (d.IsOpen()) {
                EXPECT_EQ(d.FocusId(), c.field);
                d.Click(fw::IDCANCEL);
            }
        });
        CSuperImpos dlg;
        dlg.DoModal();
        const double stored = c.field == 1822 ? app.m_superH1 : app.m_superH2;
        if (*c.line) {
            EXPECT_EQ(text, std::string("The input height exceeds the limits:\n ") + c.line);
            EXPECT_EQ(stored, c.field == 1822 ? 2.5 : 2.0); // nothing written
        } else {
            EXPECT_NEAR(stored * (c.units == UNITS_IMPERIAL ? 3.28084 : 1.0), std::stod(c.value), 1e-12);
        }
    }
}

TEST_F(Superimposed, EmbedmentOfTheUpperWallAgainstS2Star)
{
    // D 1.0, beta2 20, S2 2.0: S2* = 0.36397. E1 0.5 -> 400; E1 0.36 passes.
    struct Case {
        double e1;
        bool refused;
    };
    for (const Case& c : {Case{0.5, true}, Case{0.36, false}}) {
        theApp().m_embedmentE1 = c.e1;
        if (c.refused) S().OnMessage(400, [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_SUPER_IMPOS", [&](Driver& d) {
            Enter(d, 1823, "1.0");
            Enter(d, 1051, "20");
            Enter(d, 1057, "2.0");
            Ok(d);
            EXPECT_EQ(d.IsOpen(), c.refused);
            if (d.IsOpen()) d.Click(fw::IDCANCEL);
        });
        CSuperImpos dlg;
        dlg.DoModal();
    }
}

TEST_F(Superimposed, CancelTakesBackE1AndKeepsE2)
{
    CQzApp& app = theApp();
    app.m_embedmentE1 = 0.2;
    app.m_embedment = 0.5;
    S().OnDialog("IDD_SUPER_IMPOS", [&](Driver& d) {
        // What the embedment dialog would write on its OK.
        app.m_embedmentE1 = 0.4;
        app.m_embedment = 0.7;
        d.Click(fw::IDCANCEL);
    });
    CSuperImpos dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_embedmentE1, 0.2);
    EXPECT_EQ(app.m_embedment, 0.7);
}

TEST_F(Superimposed, ImperialDefaultsEnterChainAndLiveShare)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_SUPER_IMPOS", [](Driver& d) {
        d.Click(1013);
        EXPECT_EQ(std::stod(d.Text(1822)), 8.0);
        EXPECT_EQ(std::stod(d.Text(1023)), 6.5);
        EXPECT_EQ(std::stod(d.Text(1050)), 6.5);
        EXPECT_EQ(std::stod(d.Text(1823)), 0.5);
        EXPECT_EQ(std::stod(d.Text(1024)), 14.5);
        EXPECT_EQ(d.Text(2266), "(S2*=S2)");
        d.SetFocus(1786);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1053);
        d.SetFocus(1056);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1822);
        d.Type(1052, "10");
        d.Type(1786, "5");
        Ok(d);
    });
    CSuperImpos dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_superLivePercent, 33);
    EXPECT_NEAR(app.m_superOffset, 0.5 / 3.28084, 1e-12);
}

TEST(SuperimposedDrawing, PlacesAtTheirSizes)
{
    // 800 x 600, H1 2.5, H2 2.0, E2 0.5, S2* 0, D 0.5, beta1 20, S1 2.0 m:
    // s = 0.3 x 600 / 5 = 36 px/m, origin (480, 360), yG 342, yA = yB = 270,
    // yT 180, xU = 480 + 18 = 498; r1 = 72 / tan 20 = 197.8 -> C1 (695.8, 108);
    // grid 45 px. An isolated load at 1.0 m stands on the slope at
    // 180 - 36 tan 20 = 166.9; at 6.0 m (216 > 197.8) on the level at 108.
    structures::SuperimposedPicture p;
    p.width = 800;
    p.height = 600;
    p.H1 = 2.5, p.H2 = 2.0, p.E2 = 0.5, p.D = 0.5, p.beta1 = 20, p.S1 = 2.0, p.total = 4.5;
    p.loads.isolated = true;
    p.loads.isoPv[0] = p.loads.isoPv[1] = 10;
    p.loads.isoD[0] = 1.0;
    p.loads.isoD[1] = 6.0;
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawSuperimposed(dc, p);
    const auto retained = std::find_if(dc.Items().begin(), dc.Items().end(),
                                       [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Polygon; });
    ASSERT_NE(retained, dc.Items().end());
    ASSERT_EQ(retained->points.size(), 9u);
    EXPECT_EQ(retained->points[0], (fw::Point{480, 360}));
    EXPECT_EQ(retained->points[1], (fw::Point{480, 270}));
    EXPECT_EQ(retained->points[4], (fw::Point{498, 180}));
    EXPECT_EQ(retained->points[6], (fw::Point{695, 108}));
    auto hasLine = [&](fw::Point a, fw::Point b) {
        return std::any_of(dc.Items().begin(), dc.Items().end(), [&](const fw::RecordedItem& i) {
            return i.kind == fw::ItemKind::Line && i.points[0] == a && i.points[1] == b;
        });
    };
    EXPECT_TRUE(hasLine({480, 342}, {444, 342})); // ground in front, 0.045 w
    EXPECT_TRUE(hasLine({430, 315}, {795, 315})); // grid row 45 px up
    EXPECT_TRUE(hasLine({534, 164}, {534, 116})); // load shaft above 166, 498 + 36 on the slope
    EXPECT_TRUE(hasLine({714, 106}, {714, 58}));  // at 498 + 216, on the level at 108
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hd = 5.0"), texts.end());
    dc.WriteSvg(kolv::test::OutputDir() + "/structures_superimposed_800.svg");

    // No scale (every height 0): only the embedment values.
    structures::SuperimposedPicture empty;
    empty.width = 800;
    empty.height = 600;
    fw::RecordingDC none(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawSuperimposed(none, empty);
    EXPECT_EQ(none.Items().size(), 2u);
    // A backslope with no rise reaching past the right edge: cut level, no 0/0.
    p.S1 = 0.0;
    p.D = 100.0;
    p.loads = {};
    fw::RecordingDC cut(fw::RecordingDC::DeviceInfo{800, 600});
    structures::DrawSuperimposed(cut, p);
    const auto edge = std::find_if(cut.Items().begin(), cut.Items().end(),
                                   [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Polygon; });
    ASSERT_NE(edge, cut.Items().end());
    EXPECT_EQ(edge->points[6].x, 800);
}

} // namespace

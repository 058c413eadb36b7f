// The bearing-capacity screens on the real widgets of the Qt backend
// (offscreen platform): every geometry kind with loads, water and a
// surcharge, static and seismic, resultants off and on. No text may be
// cut off; the pictures are kept in test-output/results/bearing/ for a
// person to look at.

#include "results/bearing/CBearingCapacity.h"
#include "results/bearing/CBearingSynergy.h"
#include "faces/InstallButtonFaces.h"
#include "results/bearing/BearingButtonFaces.h"
#include "results/detail/CM100Grid.h"
#include "results/detail/CM100GridEC.h"
#include "results/detail/CM100GridIS.h"

#include "results/layouts/LayoutButtonFaces.h"
#include "results/tables/ResultTablePictures.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("results/bearing", name); }

int CountColour(const QImage& image, QColor c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 8 && std::abs(p.green() - c.green()) < 8 && std::abs(p.blue() - c.blue()) < 8)
                ++n;
        }
    return n;
}

// The faces of the picture buttons as the program draws them, at each
// button's size.
void UseButtonFaces(QtSession& s) { faces::InstallButtonFaces(s.Backend()); }

// A DESIGN search and a layout check of a wall H 5.4 + E 0.6 m with a
// 2H:1V backslope 1.5 m high, 12 kPa surcharge, a strip load beyond the
// reinforced zone and a horizontal load, water 1.0 m in front, 1.5 m behind.
void Wall(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.4;
    a.m_embedment = 0.6;
    a.m_runBatter = 4.0;
    a.m_runBackslopeAngle = 26.57;
    a.m_backslopeRise = 1.5;
    a.m_runSlopeAngleKa = 18.0;
    a.m_runSlopeAngleEq = 14.0;
    a.m_seismicNotApplicable = 0;
    a.m_deadSurcharge = 12.0;
    a.m_hasStripLoad = 1;
    a.m_stripPvDead[0] = 40.0;
    a.m_stripD[0] = 5.2;
    a.m_stripB[0] = 1.0;
    a.m_hasHorizontalLoad = 1;
    a.m_horizPh[0] = 10.0;
    a.m_horizLb[0] = 6.0;
    a.m_horizZh[0] = 0.5;
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 1.5;
    a.m_reqLengthBearingStatic = a.m_bearingBaseLengthStatic = 4.2;
    a.m_reqLengthBearingSeismic = a.m_bearingBaseLengthSeismic = 4.9;
    a.m_bearingGoverningStatic = a.m_bearingGoverningSeismic = "BEARCP";
    for (double* b : {a.m_bearingSearchStatic, a.m_bearingSearchSeismic}) {
        for (int i = 0; i < 52; ++i) b[i] = 0.0;
        b[0] = 3.1, b[1] = 4.2, b[2] = 380, b[3] = 400, b[4] = 150, b[5] = 160, b[6] = 0.55, b[7] = 0.35;
        b[32] = 22.5, b[35] = 2.8, b[46] = 3.5, b[48] = 8.0, b[50] = 2.4, b[51] = 3.0;
    }
    const double s2[5] = {60.0, 14.0, 250.0, 0.0, 0.41};
    for (int i = 0; i < 5; ++i) a.m_bearingSearchStatic2[i] = s2[i];
    a.m_bearingSearchSeismic2[0] = 85, a.m_bearingSearchSeismic2[1] = 14, a.m_bearingSearchSeismic2[2] = 270, a.m_bearingSearchSeismic2[3] = 0.77;
    const double terms[5] = {6.0, 40.0, 3.0, 33.3, 6.0};
    for (int i = 0; i < 5; ++i) a.m_seismicThrustDesign[i] = a.m_bearingFactorTerms[i] = terms[i];
    for (double* f : {a.m_bearingForcesStatic, a.m_bearingForcesSeismic}) {
        f[0] = 2.4, f[1] = 3.0, f[2] = 60, f[3] = 14, f[4] = 250, f[5] = 22.5, f[8] = 2.8, f[19] = 3.5, f[21] = 8.0;
    }
    a.m_bearingEStatic = 0.41;
    a.m_bearingESeismic = 0.77;
}

class BearingScreensOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

template <class Screen>
void Shoot(const char* resource, const std::string& name, bool seismic, bool resultants)
{
    QtSession s;
    UseButtonFaces(s);
    // The notes the screen raises: the surcharge note after the first
    // paint, the forces note with the resultants.
    auto closeNote = [&](QWidget&, fw::Dialog& d) { LeftClick(s.Backend().ControlWidget(d, fw::IDOK)); };
    if (bearing::TakeBearingDrawInputs(theApp()).m_drawSurcharge > 0.001) s.OnDialog("IDD_DESIGN_BC_SURCHARGE", closeNote);
    if (resultants) s.OnDialog("IDD_DISPLY_FORCES", closeNote);
    bool shown = false;
    s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << " (static view): " << fault;
        if (seismic) LeftClick(s.Backend().ControlWidget(d, 1529));
        if (resultants) LeftClick(s.Backend().ControlWidget(d, 2095));
        ProcessEvents();
        if (seismic || resultants)
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << ": " << fault;
        const QImage image = w.grab().toImage();
        EXPECT_TRUE(image.save(QString::fromStdString(Picture(name + ".png"))));
        EXPECT_GT(CountColour(image, QColor(166, 202, 240)), 1000) << name; // the soil
        EXPECT_GT(CountColour(image, QColor(128, 128, 128)), 500) << name;  // the reinforced zone
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    Screen screen;
    screen.DoModal();
    EXPECT_TRUE(shown) << name;
}

TEST_F(BearingScreensOnQt, DesignSearchScreen)
{
    Wall(theApp());
    Shoot<CBearingCapacity>("IDD_BEARING_CAPACITY", "bearing_capacity_static", false, false);
    Wall(theApp());
    Shoot<CBearingCapacity>("IDD_BEARING_CAPACITY", "bearing_capacity_seismic", true, false);
}

TEST_F(BearingScreensOnQt, LayoutScreenOfEveryGeometryKind)
{
    struct Kind {
        const char* name;
        void (*setup)(CQzApp&);
    };
    const Kind kinds[] = {
        {"simple", [](CQzApp&) {}},
        {"abutment",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
             a.m_abutH = 5.4;
             a.m_abutD = 1.2;
             a.m_abutHPrime = 1.0;
         }},
        {"superimposed",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_SUPERIMPOSED;
             a.m_superH1 = 2.5;
             a.m_superH2 = 3.0;
             a.m_superOffset = 1.0;
             a.m_superBackslope2 = 20.0;
             a.m_superBackslopeRise2 = 0.3;
             a.m_superBackslope1 = 26.57;
             a.m_superBackslopeRise1 = 1.5;
             a.m_superHasStripLoad = 1;
         }},
        {"trapezoidal",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
             a.m_trapH = 5.4;
             a.m_trapBackslopeRise = 1.5;
             a.m_trapDeadSurcharge = 12.0;
         }},
        {"back_to_back",
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bH = 5.4;
             a.m_b2bDistanceW = 9.0;
             a.m_b2bDeadSurcharge = 12.0;
         }},
    };
    for (const Kind& k : kinds) {
        Wall(theApp());
        k.setup(theApp());
        Shoot<CBearingSynergy>("IDD_BEARING_SYNERGY", std::string("bearing_synergy_") + k.name, true, false);
    }
    Wall(theApp());
    theApp().m_mode = MODE_ANALYSIS;
    theApp().m_designMethod = METHOD_AASHTO_2017;
    Shoot<CBearingSynergy>("IDD_BEARING_SYNERGY", "bearing_synergy_analysis_resultants", true, true);
}

// The thrust's label beside its direction line and the line's angle, in
// both unit systems, with a short and a long reinforcement: in Imperial
// units "Ft = 57975.0 lb/ft" (846.1157 kN/m) ran into "Angle of Ft=" and
// "0.00°" over a level backfill, and with a long base the angle's texts
// were cut at the window's right edge.
TEST_F(BearingScreensOnQt, ThrustLabelClearOfItsAngleInBothUnitSystems)
{
    struct Case {
        const char* name;
        int units;
        double length; // m, the drawn reinforcement of the static view
    };
    const Case cases[] = {
        {"bearing_capacity_si_short", UNITS_SI, 4.2},
        {"bearing_capacity_imperial_short", UNITS_IMPERIAL, 4.2},
        {"bearing_capacity_si_long", UNITS_SI, 7.8},
        {"bearing_capacity_imperial_long", UNITS_IMPERIAL, 7.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQzApp& a = theApp();
        Wall(a);
        a.m_unitSystem = c.units;
        a.m_runBackslopeAngle = 0.0;
        a.m_backslopeRise = 0.0;
        a.m_runSlopeAngleKa = 0.0;
        a.m_reqLengthBearingStatic = a.m_bearingBaseLengthStatic = c.length;
        a.m_bearingSearchStatic2[0] = 846.1157; // Ft, 57975.0 lb/ft
        a.m_bearingForcesStatic[2] = 846.1157;
        Shoot<CBearingCapacity>("IDD_BEARING_CAPACITY", c.name, false, false);
        Wall(a);
        a.m_unitSystem = c.units;
        a.m_runBackslopeAngle = 0.0;
        a.m_backslopeRise = 0.0;
        a.m_runSlopeAngleKa = 0.0;
        a.m_bearingBaseLengthStatic = c.length;
        a.m_mode = MODE_ANALYSIS;
        a.m_bearingForcesStatic[2] = 846.1157;
        Shoot<CBearingSynergy>("IDD_BEARING_SYNERGY", std::string("bearing_synergy") + (c.name + 16), false, false);
    }
}

// The three detail screens of a level on the wall above: the sliding and
// eccentricity checks of the layout at layer 1 (0.4 m) in the seismic
// view with their loads shown, and the Tmax of layer 2 with the
// approximate stress distribution.
void DetailSets(CQzApp& a)
{
    a.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = 0.4 + 2.0 * i;
        a.m_layoutLength[i] = 4.2;
        a.m_intElevation[i] = a.m_layoutElevation[i];
        a.m_layerFaceX[i] = a.m_layoutElevation[i] * 0.07;
        a.m_layerFailureX[i] = 0.3 * 6.0 + a.m_layerFaceX[i] * 0.5;
    }
    for (int j = 0; j <= 3; ++j) {
        a.m_tributaryZ[j] = j == 3 ? 6.0 : (j == 0 ? 0.0 : 1.4 + 2.0 * (j - 1));
        a.m_intLevelValueB[j] = a.m_tributaryZ[j] * 0.07;
        a.m_intLevelValueC[j] = 40.0 - 6.0 * j;
    }
    a.m_intScalarA = 1.8 + 0.42;
    a.m_intScalarB = 0.0;
    a.m_kProfileDepth[2] = 16.0;
    a.m_kProfileDepth2[2] = 24.0;
    const int k = 1; // layer 1
    auto fillSliding = [&](QzLevelDetailBlock<7, 37>& b) {
        for (int i = 0; i < 10; ++i) b.table[0][k][i] = 8.0 - 0.6 * i;
        b.array[0][k] = 3.6;  // strip height
        b.array[31][k] = 9.5; // strip force
        b.array[34][k] = 2.1; // its height
        b.array[7][k] = 48.0; // Ft
        b.array[8][k] = 12.0; // Fq
        b.array[9][k] = 1.9;
        b.array[10][k] = 2.8;
        b.array[13][k] = 6.0;  // horizontal force
        b.array[11][k] = 4.6;  // its height
        b.array[15][k] = 5.6;  // top
        b.array[17][k] = 3.6;  // bottom
        b.array[19][k] = 4.0;  // top stress
    };
    fillSliding(a.m_slidingDetailSeismic);
    a.m_slidingDetailSeismicA.array[0][k] = 2.8;
    a.m_slidingDetailSeismicA.array[1][k] = 5.6;
    a.m_slidingDetailSeismicA.array[2][k] = 18.0;
    a.m_slidingDetailSeismicA.array[3][k] = 2.8;
    a.m_slidingDetailSeismicA.array[4][k] = 14.0;
    for (int i = 0; i < 10; ++i) a.m_eccDetailSeismic.table[0][k][i] = 8.0 - 0.6 * i;
    QzLevelArrayBlock<47>& e = a.m_eccDetailSeismic2;
    e.array[0][k] = 95.0;
    e.array[1][k] = 310.0;
    e.array[2][k] = 3.26;
    e.array[3][k] = 48.0;
    e.array[4][k] = 12.0;
    e.array[5][k] = 1.9;
    e.array[6][k] = 2.8;
    e.array[7][k] = 1.9;
    e.array[8][k] = 160.0;
    e.array[9][k] = 3.6;
    e.array[16][k] = 9.5;
    e.array[19][k] = 2.1;
    e.array[42][k] = 2.8;
    e.array[43][k] = 5.6;
    e.array[44][k] = 18.0;
    e.array[45][k] = 2.8;
    e.array[46][k] = 14.0;
    a.m_eccEoverLSeismic[k] = 0.048;
}

template <class Screen>
void ShootDetail(const char* resource, const std::string& name, void (*setup)(Screen&), bool seismic, bool strip)
{
    QtSession s;
    UseButtonFaces(s);
    bool shown = false;
    s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << " (first view): " << fault;
        if (seismic) LeftClick(s.Backend().ControlWidget(d, 1529));
        if (strip) {
            LeftClick(s.Backend().ControlWidget(d, 1107)); // strip load #1, or the Tmax screen's view button
            if (std::string(resource) != "IDD_M100GRID_IS") LeftClick(s.Backend().ControlWidget(d, 1118));
        }
        ProcessEvents();
        if (seismic || strip)
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << ": " << fault;
        const QImage image = w.grab().toImage();
        EXPECT_TRUE(image.save(QString::fromStdString(Picture(name + ".png"))));
        EXPECT_GT(CountColour(image, QColor(166, 202, 240)), 1000) << name;
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    Screen screen;
    setup(screen);
    screen.DoModal();
    EXPECT_TRUE(shown) << name;
}

TEST_F(BearingScreensOnQt, DetailScreens)
{
    const std::string out = kolv::test::OutputDir() + "/results/detail";
    QDir().mkpath(QString::fromStdString(out));
    Wall(theApp());
    DetailSets(theApp());
    ShootDetail<CM100Grid>("IDD_M100GRID_DS", "../detail/sliding_details_layer1_seismic",
                           +[](CM100Grid& g) {
                               g.m_layer = 0;
                               g.m_layerText = "1";
                               g.m_massHeight = 5.6;
                               g.m_viewWallHeight = 5.4;
                               g.m_source = "SYNERGY";
                               g.m_condition = 1;
                           },
                           true, true);
    ShootDetail<CM100GridEC>("IDD_M100GRID_EC", "../detail/eccentricity_details_layer1_seismic",
                             +[](CM100GridEC& g) {
                                 g.m_layer = 0;
                                 g.m_layerText = "1";
                                 g.m_massHeight = 5.6;
                                 g.m_viewWallHeight = 5.4;
                                 g.m_source = "SYNERGY";
                                 g.m_condition = 1;
                             },
                             true, true);
    theApp().m_reinforcementKind = REINF_GEOGRID;
    theApp().m_spacingOption = SPACING_MULTIPLE;
    theApp().m_geoLayerType[1] = 2;
    ShootDetail<CM100GridIS>("IDD_M100GRID_IS", "../detail/tmax_details_layer2",
                             +[](CM100GridIS& g) {
                                 g.m_layer = 1;
                                 g.m_layerCount = 3;
                                 g.m_tmax = 14.72;
                                 g.m_layerText = "2";
                                 g.m_minimumText = "1.000";
                                 g.m_actualText = "1.317";
                                 g.m_viewWallHeight = 5.4;
                             },
                             false, true);
    // Under LRFD its note on the factored stress, beside the NOTE button and
    // dark enough for the silver; layer 1 in the water behind the wall, its
    // Tmax written over the hatching (the water was hatched over it).
    theApp().m_designMethod = METHOD_AASHTO_2007;
    ShootDetail<CM100GridIS>("IDD_M100GRID_IS", "../detail/tmax_details_layer1_lrfd",
                             +[](CM100GridIS& g) {
                                 g.m_layer = 0;
                                 g.m_layerCount = 3;
                                 g.m_tmax = 20.86;
                                 g.m_layerText = "1";
                                 g.m_minimumText = "1.000";
                                 g.m_actualText = "1.402";
                                 g.m_viewWallHeight = 5.4;
                             },
                             false, true);
}

} // namespace

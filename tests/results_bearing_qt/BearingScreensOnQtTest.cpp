// The bearing-capacity screens on the real widgets of the Qt backend
// (offscreen platform): every geometry kind with loads, water and a
// surcharge, static and seismic, resultants off and on. No text may be
// cut off; the pictures are kept in test-output/results/bearing/ for a
// person to look at.

#include "results/bearing/CBearingCapacity.h"
#include "results/bearing/CBearingSynergy.h"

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

std::string Picture(const std::string& name)
{
    const std::string folder = kolv::test::OutputDir() + "/results/bearing";
    QDir().mkpath(QString::fromStdString(folder));
    return folder + "/" + name;
}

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

void UseButtonFaces(QtSession& s)
{
    s.Backend().SetBitmapProvider([](std::string_view name) {
        if (const fw::Size size = results::tables::ResultTablePictureSize(name); size.cx != 0)
            return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
                results::tables::DrawResultTablePicture(name, dc, fw::Rect{0, 0, size.cx, size.cy});
            });
        const fw::Size size = layouts::LayoutFaceSize(name);
        if (size.cx == 0) return fw::Bitmap{};
        return fw::qt::RenderBitmap(size, [&](fw::DC& dc) { layouts::DrawLayoutFace(name, dc, fw::Rect{0, 0, size.cx, size.cy}); });
    });
}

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
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << ": " << fault;
        if (seismic) LeftClick(s.Backend().ControlWidget(d, 1529));
        if (resultants) LeftClick(s.Backend().ControlWidget(d, 2095));
        ProcessEvents();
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

} // namespace

// The four layer layout editors on the Qt backend (offscreen platform):
// every text readable inside its control, the picture painted beside the
// grid, and a picture of each kept in test-output/input/layout/ for a
// person to look at.

#include "input/layout/CHeightAndStrength.h"
#include "input/layout/CHeightAndStrengthA.h"
#include "input/layout/CHeightAndStrengthMetal.h"
#include "input/layout/CHeightAndStrengthMetalA.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/layout", name); }

// Pixels of a layer colour in the right half of the client area.
int PixelsOf(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

class LayoutEditorsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

struct Shot {
    const char* resource;
    const char* png;
    std::function<void(CQzApp&)> state;
    std::function<std::unique_ptr<fw::Dialog>()> make;
};

TEST_F(LayoutEditorsOnQt, EveryEditorIsReadableAndDrawsItsLayers)
{
    const Shot shots[] = {
        {"IDD_HEIGHT_STRENGTH", "design_geogrid.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_GEOGRID;
             a.m_geoLastType = 1;
             for (int i = 0; i < 10; i += 2) a.m_geoLayerType[i] = 2;
         },
         [] { return std::make_unique<CHeightAndStrength>(); }},
        {"IDD_HEIGHT_STRENGTH_A", "analysis_geogrid_rc.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_GEOTEXTILE;
             a.m_rcPerElevationOpen = 1;
             a.m_geoLastTypeAnl = 2;
             a.m_backslope = 20.0;
             for (int i = 0; i < 10; ++i) a.m_geoLayerTypeAnl[i] = 1 + i % 3;
         },
         [] { return std::make_unique<CHeightAndStrengthA>(); }},
        {"IDD_HEIGHT_STRENGTH_A", "analysis_back_to_back_imperial.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_GEOGRID;
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
         },
         [] { return std::make_unique<CHeightAndStrengthA>(); }},
        {"IDD_HEIGHT_STRENGTH_METAL", "design_metal_strips.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_STRIP;
             a.m_designMethod = METHOD_AASHTO_2017;
         },
         [] { return std::make_unique<CHeightAndStrengthMetal>(); }},
        {"IDD_HEIGHT_STRENGTH_METAL_A", "analysis_metal_mats.png",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_MAT;
             a.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
             a.m_batter = 5.0;
         },
         [] { return std::make_unique<CHeightAndStrengthMetalA>(); }},
    };
    for (const Shot& shot : shots) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_hideDialogIds = 0;
        shot.state(app);
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(shot.resource, [&](QWidget& w, fw::Dialog& d) {
            const QImage image = kolv::test::ReadableShot(w, Picture(shot.png));
            // The layers of type 1 are drawn in its red on the right.
            EXPECT_GT(PixelsOf(image, QColor(255, 51, 51)), 100) << shot.png;
            d.EndDialog(fw::IDCANCEL);
        });
        auto dlg = shot.make();
        EXPECT_EQ(dlg->DoModal(), fw::IDCANCEL) << shot.png;
    }
}

} // namespace

// The wall-geometry window on the real widgets of the Qt backend (offscreen
// platform): the five geometry kinds with water and loads, widened so that
// the captions and dimensions show, and the new project's window at its own
// size. Pictures are kept in test-output/input/wall/ for a person to look at.

#include "input/wall/CWalldef.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/qt/QtSession.h"
#include "support/TestEnv.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/wall", name); }

int CountColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

class WallWindowOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // Shows the window, sized as the user left it, and keeps its picture.
    QImage Show(const std::string& file, int width, int height)
    {
        CWalldef wall(theApp());
        wall.Create(nullptr);
        ProcessEvents();
        QWidget* w = m_qt.Backend().WidgetOf(wall);
        EXPECT_NE(w, nullptr);
        if (!w) return {};
        EXPECT_EQ(w->windowTitle().toStdString(), "WALL GEOMETRY");
        if (width > 0) w->resize(width, height);
        ProcessEvents();
        const QImage image = w->grab().toImage();
        EXPECT_TRUE(image.save(QString::fromStdString(Picture(file))));
        if (width > 0) { EXPECT_DOUBLE_EQ(wall.m_clientWidth, width); }
        wall.DestroyWindow();
        return image;
    }

    QtSession m_qt;
};

TEST_F(WallWindowOnQt, FiveGeometryKindsWithWaterAndLoads)
{
    CQzApp& a = theApp();
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.5;
    a.m_deadSurcharge = a.m_trapDeadSurcharge = a.m_b2bDeadSurcharge = a.m_superDeadSurcharge = 10;
    a.m_abutDeadSurcharge = 8;
    a.m_liveSurcharge = a.m_trapLiveSurcharge = a.m_b2bLiveSurcharge = a.m_superLiveSurcharge = 2;
    a.m_hasStripLoad = a.m_superHasStripLoad = a.m_trapHasStripLoad = a.m_b2bHasStripLoad = 1;
    a.m_stripPvDead[0] = 40;
    a.m_stripPvLive[0] = 10;
    a.m_stripD[0] = 7;
    a.m_stripB[0] = 1.5;
    a.m_hasIsolatedLoad = a.m_trapHasIsolatedLoad = 1;
    a.m_isoPvDead[0] = 60;
    a.m_isoPvLive[0] = 0;
    a.m_isoD[0] = 2;
    a.m_isoY[0] = 0.3;
    a.m_hasHorizontalLoad = 1;
    a.m_horizPh[0] = 10;
    a.m_horizLb[0] = 1.5;
    a.m_horizZh[0] = 0.8;
    a.m_hasPointLoad = a.m_superHasPointLoad = 1;
    a.m_pointPv = 25;
    a.m_pointD = 9;
    a.m_batter = 8;
    a.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
    a.m_frontSlopeHs = 1.0;
    a.m_abutHasHorizontalLoad = 1;
    a.m_superOffset = 3.0;
    a.m_superBackslope2 = 25;
    a.m_superBackslopeRise2 = 0.8;
    a.m_superHTotal = 5.3;
    a.m_b2bBackslope = 0;
    a.m_b2bBackslopeRise = 0;
    a.m_b2bDistanceW = 12;

    struct Row {
        const char* name;
        int geometry, structure;
    } rows[] = {
        {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT},
        {"abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT},
        {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED},
        {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL},
        {"back_to_back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        a.m_geometryKind = r.geometry;
        a.m_structureKind = r.structure;
        const QImage image = Show("wall_window_" + std::string(r.name) + ".png", 900, 640);
        ASSERT_FALSE(image.isNull());
        // The retained soil, the foreground and the grey of the window all show.
        EXPECT_GT(CountColour(image, QColor(166, 202, 240)), 2000);
        EXPECT_GT(CountColour(image, QColor(255, 251, 240)), 2000);
        EXPECT_GT(CountColour(image, QColor(192, 192, 192)), 2000);
        // The water hatch over the simple wall only.
        const int hatch = CountColour(image, QColor(92, 161, 255));
        if (r.geometry == GEOMETRY_SIMPLE)
            EXPECT_GT(hatch, 500);
        else
            EXPECT_EQ(hatch, 0);
    }
}

TEST_F(WallWindowOnQt, NewProjectAtTheWindowsOwnSize)
{
    const QImage image = Show("wall_window_new_project.png", 0, 0);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(CountColour(image, QColor(166, 202, 240)), 200);
}

} // namespace

// The two layout screens on the real widgets of the Qt backend (offscreen
// platform): a six-layer wall with a sloping backfill and water, the
// analysis screen in both views and the design screen with overlays. No
// text may be cut off; the pictures are kept in test-output/results/layouts/
// for a person to look at.

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"

#include "results/AnalysisResults.h"
#include "results/layouts/LayoutButtonFaces.h"
#include "results/tables/ResultTablePictures.h"
#include "faces/InstallButtonFaces.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/FocusCue.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("results/layouts", name); }

// H = 5.4 m + E = 0.6 m, batter 2 deg, backslope 2 m at 26.57 deg (2H:1V),
// six geogrid layers 4.2 m long every 0.8 m from 0.4 m, failure surface at
// 0.3 H tan(45 - 34/2) from the face, water 1.0 m in front and 1.5 m behind.
void Wall(CQzApp& a, int mode)
{
    a.m_mode = mode;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.4;
    a.m_embedment = 0.6;
    a.m_batter = a.m_runBatter = 2.0;
    a.m_runBackslopeAngle = 26.57;
    a.m_backslopeRise = 2.0;
    a.m_seismicNotApplicable = 0;
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 1.5;
    a.m_layoutLayerCount = 6;
    for (int i = 0; i < 6; ++i) {
        a.m_layoutElevation[i] = 0.4 + 0.8 * i;
        a.m_layoutLength[i] = 4.2;
        a.m_layerFaceX[i] = a.m_layoutElevation[i] * 0.0349;
        a.m_layerFailureX[i] = a.m_layerFaceX[i] + 1.6 * (1.0 - a.m_layoutElevation[i] / 6.0) + 0.3;
        a.m_geoLayerType[i] = a.m_geoLayerTypeAnl[i] = 1 + i / 2;
        a.m_intRatioStatic[i] = 1.1 + 0.1 * i;
        a.m_strengthCdrSeismicAnalysis[i] = 0.95 + 0.1 * i;
        a.m_pulloutCdrStaticAnalysis[i] = 1.6 + 0.2 * i;
        a.m_pulloutCdrSeismicAnalysis[i] = 1.2 + 0.2 * i;
        a.m_slidingFsStatic[i + 1] = 1.4 + 0.1 * i;
        a.m_slidingFsSeismic[i + 1] = 1.1 + 0.1 * i;
        a.m_eccEoverLStatic[i + 1] = 0.05 + 0.01 * i;
        a.m_eccEoverLSeismic[i + 1] = 0.12 + 0.01 * i;
        a.m_designFailConnection[i] = a.m_designFailStrength[i] = a.m_designFailPullout[i] = 1;
        a.m_designFailSliding[i] = a.m_designFailEccentricity[i] = 1;
        a.m_reqLengthSlidingStatic[i + 1] = 3.0 - 0.3 * i;
        a.m_reqLengthSlidingSeismic[i + 1] = 3.4 - 0.3 * i;
    }
    a.m_designFailStrength[4] = 0;
    a.m_reqLengthSlidingStatic[0] = 3.3;
    a.m_reqLengthSlidingSeismic[0] = 3.8;
    a.m_bearingFsStatic = 2.35;
    a.m_bearingFsSeismic = 0.97;
    a.m_slidingFsStatic[0] = 1.62;
    a.m_slidingFsSeismic[0] = 1.21;
    a.m_eccEoverLStatic[0] = 0.081;
    a.m_eccEoverLSeismic[0] = 0.19;
    a.m_stratum1Phi = 30.0;
}

// Pixels of a colour (within a few steps) in the picture.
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

// The faces of the screens' picture buttons as the program draws them: at
// each button's size, the first face of a name among every screen's faces.
void UseButtonFaces(QtSession& s) { faces::InstallButtonFaces(s.Backend()); }

class LayoutScreensOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(LayoutScreensOnQt, AnalysisScreenBothViews)
{
    Wall(theApp(), MODE_ANALYSIS);
    results::DeriveAnalysisResults(theApp());
    QtSession s;
    UseButtonFaces(s);
    bool shown = false;
    s.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), "Results of Analysis -- AASHTO 2007-2010 (LRFD)");
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        const QImage staticView = w.grab().toImage();
        EXPECT_TRUE(staticView.save(QString::fromStdString(Picture("analysis_layout_static.png"))));
        // The soil region and the water are drawn.
        EXPECT_GT(CountColour(staticView, QColor(166, 202, 240)), 1000);
        EXPECT_GT(CountColour(staticView, QColor(92, 161, 255)), 100);
        LeftClick(s.Backend().ControlWidget(d, 1529));
        ProcessEvents();
        const QImage seismicView = w.grab().toImage();
        EXPECT_TRUE(seismicView.save(QString::fromStdString(Picture("analysis_layout_seismic.png"))));
        // The seismic bearing value 0.97 fails: red text appears (the red of texts on the silver).
        const QColor red(fw::kTextRed.r, fw::kTextRed.g, fw::kTextRed.b);
        EXPECT_GT(CountColour(seismicView, red), CountColour(staticView, red));
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    CAnalysisLayout screen;
    screen.DoModal();
    EXPECT_TRUE(shown);
}

// What the picture of a button with the keyboard shows that its picture
// without it does not, and whether all of that lies on its edge (the
// outline) rather than inside the face.
struct ButtonCue {
    kolv::test::FocusCue cue;
    bool onTheEdge = true;
};
ButtonCue CueOf(QWidget& button, const QImage& without, const QImage& with)
{
    ButtonCue out{kolv::test::FocusCueOf(button, without, with)};
    const QImage a = without.convertToFormat(QImage::Format_RGB32), b = with.convertToFormat(QImage::Format_RGB32);
    const QRect inside = a.rect().adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 48)
                out.onTheEdge = false;
        }
    return out;
}

// "Results of Analysis" with the keyboard alone: each picture button Tab
// reaches shows the push buttons' one cue, the style's outline round its
// edge, clear of its caption (the focused face's dotted frame ran through
// "Global results", "Deviation", "Picture to Paint" ...), and looks like
// the button Enter presses while RETURN does not; Enter on "Deviation"
// opens its note. Clicked, a picture button keeps that look while Enter
// presses it, as a push button does.
TEST_F(LayoutScreensOnQt, PictureButtonsReachedWithTabShowTheOneCue)
{
    Wall(theApp(), MODE_ANALYSIS);
    results::DeriveAnalysisResults(theApp());
    QtSession s;
    UseButtonFaces(s);
    for (int times = 0; times < 2; ++times)
        s.OnDialog("IDD_DEVIATION_EoL", [&](QWidget&, fw::Dialog&) { kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Escape); });
    s.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
        using kolv::test::FocusWidget;
        using kolv::test::PressKeyAsKeyboard;
        ProcessEvents();
        std::map<int, QImage> without;
        for (const auto& c : d.Controls())
            if (c->Kind() == fw::ControlKind::PictureButton && c->CanTakeFocus() && c->GetDlgCtrlID() != d.GetFocusId())
                without[c->GetDlgCtrlID()] = s.Backend().ControlWidget(d, c->GetDlgCtrlID())->grab().toImage();
        ASSERT_GE(without.size(), 10u);
        auto lookLikeTheDefault = [&] {
            std::vector<std::string> shown;
            for (auto* push : w.findChildren<QPushButton*>())
                if (push->isDefault()) shown.push_back(push->text().toStdString());
            return shown;
        };
        std::set<int> reached;
        const int start = d.GetFocusId();
        for (int presses = 0; presses < 60; ++presses) {
            PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
            ProcessEvents();
            const int id = d.GetFocusId();
            if (id == start) break;
            if (!without.count(id)) continue;
            reached.insert(id);
            QWidget* button = s.Backend().ControlWidget(d, id);
            const std::string name = d.GetDlgItem(id)->PictureName();
            const QImage with = button->grab().toImage();
            const ButtonCue cue = CueOf(*button, without[id], with);
            EXPECT_TRUE(cue.onTheEdge) << name;
            // The calculator is a symbol without a caption that fills its
            // face: the outline runs along it.
            if (name == "CALCULATOR")
                EXPECT_GT(cue.cue.pixels, 0) << name;
            else
                EXPECT_TRUE(kolv::test::IsAClearCue(cue.cue)) << name;
            EXPECT_EQ(lookLikeTheDefault(), std::vector<std::string>{}) << name << ": a push button looks like the one Enter presses";
            EXPECT_EQ(d.GetEnterId(), id) << name;
            if (name == "COMPOUND" || name == "DEVIATION" || name == "CALL_PAINT")
                EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("analysis_layout_tab_to_" + name + ".png"))));
        }
        EXPECT_EQ(reached.size(), without.size());

        while (d.GetFocusId() != 2025) PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_FALSE(d.HasEnded());

        // "Deviation" clicked: its note again, and then it is the button
        // Enter presses.
        QWidget* deviation = s.Backend().ControlWidget(d, 2025);
        LeftClick(deviation);
        ProcessEvents();
        ASSERT_EQ(d.GetFocusId(), 2025);
        const ButtonCue clicked = CueOf(*deviation, without[2025], deviation->grab().toImage());
        EXPECT_GT(clicked.cue.pixels, 0) << "the button Enter presses does not look like it";
        EXPECT_TRUE(clicked.onTheEdge);
        EXPECT_EQ(lookLikeTheDefault(), std::vector<std::string>{});
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape);
    });
    CAnalysisLayout screen;
    screen.DoModal();
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_ANALYSIS_LAYOUT", "IDD_DEVIATION_EoL", "IDD_DEVIATION_EoL"}));
}

TEST_F(LayoutScreensOnQt, DesignScreenWithOverlays)
{
    Wall(theApp(), MODE_DESIGN);
    QtSession s;
    UseButtonFaces(s);
    bool shown = false;
    s.OnDialog("IDD_DESIGN_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), "Design Layout -- AASHTO 2007-2010 (LRFD)");
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("design_layout.png"))));
        LeftClick(s.Backend().ControlWidget(d, 2466));
        LeftClick(s.Backend().ControlWidget(d, 2470));
        ProcessEvents();
        const QImage overlays = w.grab().toImage();
        EXPECT_TRUE(overlays.save(QString::fromStdString(Picture("design_layout_sliding_overlays.png"))));
        EXPECT_GT(CountColour(overlays, QColor(0, 255, 255)), 50);
        EXPECT_FALSE(s.Backend().ControlWidget(d, 2465)->isEnabled());
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    CDesignLayout screen;
    screen.DoModal();
    EXPECT_TRUE(shown);
}

} // namespace

namespace {

// What the design screen draws of a wall of another geometry kind: the
// soil region of its outline, the six layers as thick black lines, each at
// its height (0.4 m and every 0.8 m above); for back-to-back walls the
// centre line "C" and the second wall's six layers in red, each a little
// above its twin, as they reach past the centre line.
void ExpectKindDrawn(const fw::RecordingDC& dc, std::size_t soilCorners, bool secondWall)
{
    int soil = 0;
    std::vector<int> black, red;
    for (const fw::RecordedItem& it : dc.Items()) {
        if (it.kind == fw::ItemKind::Polygon && it.brush.color == fw::RGB(166, 202, 240)) {
            ++soil;
            EXPECT_EQ(it.points.size(), soilCorners);
        }
        if (it.kind != fw::ItemKind::Line || it.pen.width != 2 || it.points[0].y != it.points[1].y) continue;
        if (it.pen.color == fw::RGB(0, 0, 0)) black.push_back(it.points[0].y);
        if (it.pen.color == fw::RGB(255, 0, 0)) red.push_back(it.points[0].y);
    }
    EXPECT_EQ(soil, 1);
    ASSERT_EQ(black.size(), 6u) << ::testing::PrintToString(black);
    const int step = black[0] - black[1];
    EXPECT_GT(step, 10);
    for (std::size_t i = 1; i < black.size(); ++i) EXPECT_NEAR(black[i - 1] - black[i], step, 1) << "layer " << i + 1;
    const std::vector<std::string> texts = dc.Texts();
    const bool centreLine = std::find(texts.begin(), texts.end(), "C") != texts.end();
    EXPECT_EQ(centreLine, secondWall);
    if (!secondWall) {
        EXPECT_TRUE(red.empty());
        return;
    }
    ASSERT_EQ(red.size(), 6u);
    for (std::size_t i = 0; i < red.size(); ++i) EXPECT_EQ(red[i], black[i] - 2) << "layer " << i + 1;
}

// The other geometry kinds on the design screen, kept for a person to
// look at: superimposed walls, a bridge abutment, back-to-back walls whose
// layers reach past the centre line (the second wall's in red).
TEST_F(LayoutScreensOnQt, DesignScreenOfEveryGeometryKind)
{
    struct Kind {
        const char* name;
        void (*setup)(CQzApp&);
        // Corners of the soil region's outline: the superimposed walls'
        // step at the offset, the abutment's seat, the block between two walls.
        std::size_t soilCorners;
        bool secondWall;
    };
    const Kind kinds[] = {
        {"superimposed",
         [](CQzApp& a) {
             a.m_structureKind = STRUCTURE_SUPERIMPOSED;
             a.m_superH1 = 2.5;
             a.m_superH2 = 3.0;
             a.m_superOffset = 1.0;
             a.m_superBackslope2 = 20.0;
             a.m_superBackslopeRise2 = 0.3;
             a.m_superBackslope1 = 26.57;
             a.m_superBackslopeRise1 = 1.5;
         },
         8, false},
        {"abutment",
         [](CQzApp& a) {
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
             a.m_abutH = 5.4;
         },
         7, false},
        {"back_to_back",
         [](CQzApp& a) {
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bH = 5.4;
             a.m_b2bDistanceW = 7.0;
         },
         4, true},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        Wall(a, MODE_DESIGN);
        a.m_waterExists = 0;
        a.m_geometryKind = GEOMETRY_COMPLEX;
        k.setup(a);
        QtSession s;
        UseButtonFaces(s);
        s.OnDialog("IDD_DESIGN_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            const QImage image = w.grab().toImage();
            EXPECT_TRUE(image.save(QString::fromStdString(Picture(std::string("design_layout_") + k.name + ".png"))));
            EXPECT_GT(CountColour(image, QColor(166, 202, 240)), 1000);
            const fw::Size size = d.GetClientSize();
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
            d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
            d.PaintOnly(dc);
            ExpectKindDrawn(dc, k.soilCorners, k.secondWall);
            LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        });
        CDesignLayout screen;
        screen.DoModal();
    }
}

} // namespace

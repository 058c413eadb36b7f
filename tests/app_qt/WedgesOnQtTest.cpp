// The seismic wedge screens and the messages that lead to them, on the
// real widgets: the two coefficients of the critical wedges read with K's
// indices set lower, their figures keep to their panels and off the notes
// however steep the backslope, a warning's button pictures stand in its
// lines where the words point at them, the two-walls criterion sits
// inside its frame, and the labels under the base clear their ticks.

#include "app/AppTestFixture.h"
#include "app_qt/DialogOnQt.h"
#include "engine/CStartEngine.h"
#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/CM_O_Results.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/PictureChecks.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "messages/CPolicingThree.h"
#include "messages/CPolicingTwo.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::Look;
using kolv::test::Modal;
using kolv::test::Painted;

class WedgesOnQt : public AppTest {
protected:
    // A simple wall 6 m high, 0.5 m embedded, under a backslope of beta rising S.
    static void Wall(double beta, double S)
    {
        CQzApp& app = theApp();
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 6.0;
        app.m_embedment = 0.5;
        app.m_backslope = beta;
        app.m_backslopeRise = S;
        app.m_batter = 0.0;
        app.m_designMethod = METHOD_AASHTO_2017;
        app.m_kae = 0.61234;
        app.m_kaeZero = 0.41234;
        for (int i = 0; i < 10; ++i) app.m_moWedgeResult[i] = 0.0;
        app.m_moWedgeResult[0] = app.m_moWedgeResult[1] = 7.0; // widths of the static and seismic wedges
        app.m_moWedgeResult[2] = app.m_moWedgeResult[3] = 9.0; // their heights at D
        app.m_moWedgeResult[6] = app.m_moWedgeResult[7] = 6.5; // the back plane
    }
};

// examples/seismic_lrfd.ZIRk under a backslope of beta rising S, its Kae by
// the constrained wedge, with the wedges its seismic bearing check records.
void SampleUnderBackslope(double beta, double S)
{
    const std::filesystem::path sample =
        std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples" / "seismic_lrfd.ZIRk";
    CQzApp& app = theApp();
    ASSERT_TRUE(kolv::file::LoadProject(app, sample.string()).ok());
    app.m_backslope = beta;
    app.m_backslopeRise = S;
    app.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    CStartEngine engine(app);
    engine.PrepareWallModel();
    engine.CheckBearingCapacitySeismic();
}

// Pixels between the nearest stroke of a line item (a tick, an arrowhead's
// stroke, a dimension) and a text's cell; 0 where one runs into it.
double NearestStroke(const fw::RecordingDC& dc, const fw::Rect& cell)
{
    double nearest = 1e9;
    for (const fw::RecordedItem& item : dc.Items()) {
        if (item.kind != fw::ItemKind::Line && item.kind != fw::ItemKind::Polyline) continue;
        for (std::size_t k = 1; k < item.points.size(); ++k) {
            const fw::Point a = item.points[k - 1], b = item.points[k];
            const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
            for (int i = 0; i <= steps; ++i) {
                const double x = a.x + (b.x - a.x) * double(i) / steps, y = a.y + (b.y - a.y) * double(i) / steps;
                const double dx = std::max({cell.left - x, 0.0, x - cell.right});
                const double dy = std::max({cell.top - y, 0.0, y - cell.bottom});
                nearest = std::min(nearest, std::hypot(dx, dy));
            }
        }
    }
    return nearest;
}

// " Kae -- Wedges": K with its index AE, and K with its index h, drawn as
// pictures, not "K_AE (K_h = 0) =".
TEST_F(WedgesOnQt, TheCoefficientsReadWithTheirIndicesLowered)
{
    Wall(20.0, 2.0);
    Look("wedges_coefficients", Modal<CM_O_Results>, [](QWidget& w, fw::Dialog&) {
        EXPECT_TRUE(kolv::test::PictureAndShapeFaults(w).empty()) << ::testing::PrintToString(kolv::test::PictureAndShapeFaults(w));
        int pictures = 0;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisible() && !l->pixmap().isNull()) ++pictures;
        EXPECT_EQ(pictures, 2);
    });
}

// A steep backslope that rises far above the wall: each wedge panel stays
// under the label of its coefficient.
TEST_F(WedgesOnQt, ASteepBackslopeStaysInItsPanel)
{
    Wall(40.0, 50.0);
    Look("wedges_steep_backslope", Modal<CM_O_Results>, [](QWidget& w, fw::Dialog& dlg) {
        const fw::Rect client = dlg.GetClientRect();
        fw::RecordingDC dc;
        DrawWedgeResultsFigure(dc, theApp(), client.right, client.bottom);
        std::vector<int> tops;
        for (const fw::RecordedItem& item : dc.Items())
            if (item.kind == fw::ItemKind::Polygon && item.points.size() >= 4)
                tops.push_back(std::min_element(item.points.begin(), item.points.end(),
                                                [](fw::Point a, fw::Point b) { return a.y < b.y; })->y);
        ASSERT_EQ(tops.size(), 2u); // the static and the seismic outline
        EXPECT_GT(tops[0], dlg.GetControlRect(584).bottom);
        EXPECT_GT(tops[1], dlg.GetControlRect(583).bottom);
        EXPECT_TRUE(kolv::test::PictureAndShapeFaults(w).empty());
    });
}

// The M-O wedge dialog with the same backslope: the figure keeps below the
// notes (4) and (5).
TEST_F(WedgesOnQt, TheWedgeFigureKeepsOffTheNotes)
{
    Wall(40.0, 50.0);
    theApp().m_designMethod = METHOD_AASHTO_98;
    Look("wedge_options_steep_backslope", Modal<CM_O_External>, [](QWidget& w, fw::Dialog&) {
        const std::vector<std::string> faults = kolv::test::PictureAndShapeFaults(w);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    });
}

// The labels under the base, "H2 / 2" (or "H2/2") and "D = ...", stand
// clear of every tick and arrowhead, whole in the window. seismic_lrfd
// under a backslope of 29 degrees rising 15 m: H2/2 is 3.3 m, 34 pixels at
// the scale the slope leaves, and "H2 / 2" 5 pixels right of the toe ran
// into the tick at H2/2; at 30 degrees rising 8 m the results' "H2/2"
// touched its tick in both panels. Under the steep backslope of 40 degrees
// rising 50 m the tick at D ran through "D = 50.0 m.".
TEST_F(WedgesOnQt, TheLabelsUnderTheBaseClearTheirTicks)
{
    struct Case {
        const char* picture;
        std::function<void()> wall;
        bool results;
        int panels;
    } cases[] = {
        {"wedge_options_sample_29_15", [] { SampleUnderBackslope(29.0, 15.0); }, false, 1},
        {"wedges_sample_30_8", [] { SampleUnderBackslope(30.0, 8.0); }, true, 2},
        {"wedges_sample_29_15", [] { SampleUnderBackslope(29.0, 15.0); }, true, 2},
        {"wedge_options_steep", [] { Wall(40.0, 50.0); theApp().m_designMethod = METHOD_AASHTO_98; }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        c.wall();
        auto look = [&](QWidget&, fw::Dialog& dlg) {
            const auto dc = Painted(dlg);
            const fw::Rect client = dlg.GetClientRect();
            int labels = 0;
            for (const fw::RecordedItem& item : dc->Items()) {
                const bool backPlane = item.text == "H2 / 2" || item.text == "H2/2";
                if (item.kind != fw::ItemKind::Text || (!backPlane && item.text.rfind("D = ", 0) != 0)) continue;
                ++labels;
                EXPECT_GE(NearestStroke(*dc, item.rect), 2.0) << item.text << " at x " << item.rect.left;
                EXPECT_GE(item.rect.left, 0);
                EXPECT_LE(item.rect.right, client.right);
            }
            EXPECT_EQ(labels, 2 * c.panels);
        };
        if (c.results)
            Look(c.picture, Modal<CM_O_Results>, look);
        else
            Look(c.picture, Modal<CM_O_External>, look);
    }
}

// The two-walls statement: the criterion's picture inside its frame, the
// frame's line whole above it.
TEST_F(WedgesOnQt, TheTwoWallsCriterionSitsInsideItsFrame)
{
    Look("two_walls", [] {
             CPolicingTwo d;
             d.SetStatement221();
             d.DoModal();
         },
         [](QWidget& w, fw::Dialog&) {
             const std::vector<std::string> faults = kolv::test::PictureAndShapeFaults(w);
             EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
         });
}

// Error No.3205: "Click on [Soils, Loads Ka, Kae] in the dialogue of
// results ... click on another button [Kae:View Wedges] to realize ...":
// each picture in the line of the words that point at it, right after them.
TEST_F(WedgesOnQt, TheWarningShowsEachButtonWhereItsWordsPointAtIt)
{
    Look("warning_3205", [] {
             CPolicingThree d;
             d.m_kind = CPolicingThree::KIND_WARNING_WEDGE_BUTTONS;
             d.SetError3205(26.5);
             d.DoModal();
         },
         [](QWidget&, fw::Dialog& dlg) {
             const auto dc = Painted(dlg);
             auto find = [&](const std::function<bool(const std::string&)>& what) -> const fw::RecordedItem* {
                 for (const fw::RecordedItem& item : dc->Items())
                     if (item.kind == fw::ItemKind::Text && what(item.text)) return &item;
                 return nullptr;
             };
             auto endsWith = [](const std::string& s, const std::string& tail) {
                 return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
             };
             struct Case {
                 std::string words, face;
             };
             for (const Case& c : {Case{"Click on", "Soils, Loads"}, Case{"click on another button", "Kae:View"}}) {
                 SCOPED_TRACE(c.words);
                 const fw::RecordedItem* words = find([&](const std::string& t) { return endsWith(t, c.words); });
                 const fw::RecordedItem* face = find([&](const std::string& t) { return t == c.face; });
                 ASSERT_NE(words, nullptr);
                 ASSERT_NE(face, nullptr);
                 // On the same line, just after the words.
                 const int mid = (words->rect.top + words->rect.bottom) / 2;
                 EXPECT_GE(mid, face->rect.top - 12);
                 EXPECT_LE(mid, face->rect.bottom + 12);
                 EXPECT_GT(face->rect.left, words->rect.right);
                 EXPECT_LT(face->rect.left, words->rect.right + 60);
             }
         });
}

} // namespace

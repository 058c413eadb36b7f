// The dialogs of the global stability search on the real widgets of the Qt
// backend (offscreen platform): every text readable inside its control and
// the pictures painted. Pictures are kept in test-output/global/ for a
// person to look at.

#include "global/input/CDeepSeated_YN.h"
#include "global/input/CGlobalConflict.h"
#include "global/input/CGlobalExplanation.h"
#include "global/input/CGlobalROR.h"
#include "global/input/CGlobalReSearchGrid.h"
#include "global/input/CGlobalReSearchGridDeep.h"
#include "global/input/CGlobalSearchGrid.h"
#include "global/input/CStabilityAnalysis.h"
#include "global/input/GlobalNotes.h"
#include "global/model/SlopeModel.h"
#include "global/screens/CDriveResistMoments.h"
#include "global/screens/CReinforcementContribution.h"

#include "faces/InstallButtonFaces.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/FramedText.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("global", name); }

// Pixels far from grey and white inside a control: something was drawn.
int DrawnPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 40 || std::abs(c.green() - c.blue()) > 40) ++n;
        }
    return n;
}

// A wall 5 m high in a terrain 60 m wide whose stratum 1 rises into the
// reinforced soil behind the wall.
void ConflictTerrain(CQzApp& app)
{
    app.m_globalMaxHorzDistMH = 60.0;
    app.m_globalMaxVertDistMV = 30.0;
    const double xs[11] = {0, 6, 12, 18, 21, 24, 30, 36, 42, 50, 60};
    const double ys[11] = {0, 0, 0, 0, 2.5, 3.0, 5.5, 5.5, 5.5, 5.5, 5.5};
    for (int i = 0; i < 11; ++i) {
        app.m_stratum1X[i] = xs[i];
        app.m_stratum1Y[i] = ys[i];
        app.m_stratum2X[i] = xs[i];
        app.m_stratum2Y[i] = -6.0 + 0.05 * xs[i];
        app.m_waterLineX[i] = xs[i];
        app.m_waterLineY[i] = -2.0;
    }
    app.m_terrainLastLayer = 1;
    app.m_phreaticSpecified = 1;
    app.m_terrainToeX = 18.0;
    app.m_terrainToeY = 0.0;
    app.m_geometryKind = 1;
    app.m_wallHeight = 5.0;
    app.m_embedment = 0.5;
    app.m_batter = 3.0;
    app.m_backslope = 0.0;
    app.m_runHeight = 5.5;
    app.m_layoutLayerCount = 7;
    for (int i = 0; i < 7; ++i) {
        app.m_layoutElevation[i] = 0.4 + 0.75 * i;
        app.m_layerFaceX[i] = 0.0;
        app.m_layoutLength[i] = 5.0;
    }
}

class GlobalDialogsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

struct Shot {
    const char* resource;
    const char* png;
    int picture; // a custom control that must show a drawing, 0: none
    std::function<void(CQzApp&)> state;
    std::function<std::unique_ptr<fw::Dialog>()> make;
};

TEST_F(GlobalDialogsOnQt, EveryDialogIsReadableAndShowsItsPictures)
{
    const Shot shots[] = {
        {"IDD_DEEPSEATED_Y_N", "deep_seated_question.png", 0, [](CQzApp&) {},
         [] { return std::make_unique<CDeepSeated_YN>(); }},
        {"IDD_GLOBAL_CONFLICT", "conflict.png", 0, [](CQzApp&) {},
         [] {
             auto dlg = std::make_unique<CGlobalConflict>();
             dlg->m_message = GlobalConflictMessage(1);
             dlg->m_errorNumber = GlobalConflictNumber(1);
             dlg->m_pointId = 104;
             return dlg;
         }},
        // The longest refusal of a value the slope model reads that is not a number.
        {"IDD_GLOBAL_CONFLICT", "conflict_not_a_number.png", 0,
         [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
             a.m_rorZoneChanged = 1;
             a.m_rorZoneYTrapezoidal[4] = std::numeric_limits<double>::quiet_NaN();
         },
         [] {
             auto dlg = std::make_unique<CGlobalConflict>();
             dlg->m_message = BuildSlopeModel(theApp()).refusalReason + "\n\nPlease correct.";
             EXPECT_EQ(dlg->m_message, "Elevation, Y of point #5 (trapezoidal wall) (dialog \"Compound / Global "
                                       "Initial Values\") is not a number.\n\nPlease correct.");
             dlg->m_pointId = -1;
             return dlg;
         }},
        {"IDD_GLOBAL_ROR", "initial_values.png", 2235,
         [](CQzApp& a) {
             ConflictTerrain(a);
             a.m_rorZoneChanged = 1;
         },
         [] { return std::make_unique<CGlobalROR>(); }},
        {"IDD_GLOBAL_ROR", "initial_values_imperial.png", 2236,
         [](CQzApp& a) {
             ConflictTerrain(a);
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_globalMethod = GLOBAL_METHOD_DEMO82;
         },
         [] { return std::make_unique<CGlobalROR>(); }},
        {"IDD_GLOBAL_SEARCH_GRID", "search_grid.png", 2235, [](CQzApp&) {},
         [] { return std::make_unique<CGlobalSearchGrid>(); }},
        {"IDD_GLOBAL_RE_SEARCH_GRID", "re_search_grid.png", 2235, [](CQzApp&) {},
         [] {
             auto dlg = std::make_unique<CGlobalReSearchGrid>();
             dlg->m_exitIndex = 4;
             return dlg;
         }},
        {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "re_search_grid_deep.png", 2235, [](CQzApp&) {},
         [] { return std::make_unique<CGlobalReSearchGridDeep>(); }},
        {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "re_search_grid_deep_point.png", 2235, [](CQzApp&) {},
         [] {
             auto dlg = std::make_unique<CGlobalReSearchGridDeep>();
             dlg->m_gridMode = 1;
             dlg->m_pointIndex = 2;
             return dlg;
         }},
        {"IDD_STABILITY_ANALYSIS", "stability_analysis.png", 0, [](CQzApp&) {},
         [] { return std::make_unique<CStabilityAnalysis>(); }},
        {"IDD_INTERPOLATED_VALUES", "interpolated_values.png", 3101, [](CQzApp&) {},
         [] { return std::make_unique<CInterpolatedValues>(); }},
        {"IDD_GLOBAL_NOTE", "global_note.png", 0, [](CQzApp&) {}, [] { return std::make_unique<CGlobalNote>(); }},
        {"IDD_GLOBAL_IMPORTANT_NOTE", "important_note.png", 0, [](CQzApp&) {},
         [] { return std::make_unique<CGlobalImportantNote>(); }},
        {"IDD_DRIVE_RESIST_MOMENT", "moments_demo82.png", CDriveResistMoments::kFormulaDemo82,
         [](CQzApp& a) {
             a.m_globalMethod = GLOBAL_METHOD_DEMO82;
             a.m_globalMomentDrivingStatic[1] = 812.4;
             a.m_globalMomentSoilStatic[1] = 655.0;
             a.m_globalMomentReinfStatic[1] = 402.7;
         },
         [] {
             auto dlg = std::make_unique<CDriveResistMoments>();
             dlg->m_exitIndex = 1;
             return dlg;
         }},
        {"IDD_DRIVE_RESIST_MOMENT", "moments_bishop_imperial.png", CDriveResistMoments::kFormulaBishop,
         [](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_globalMethod = GLOBAL_METHOD_BISHOP;
             a.m_deepMomentDrivingSeismic[2] = 812.4;
             a.m_deepMomentSoilSeismic[2] = 955.0;
             a.m_deepMomentBishopESeismic[2] = 35.0;
             a.m_deepMomentBishopFSeismic[2] = 160.0;
         },
         [] {
             auto dlg = std::make_unique<CDriveResistMoments>();
             dlg->m_exitIndex = 1002;
             dlg->m_seismic = 1;
             dlg->m_exitX = 12.5;
             return dlg;
         }},
        {"IDD_DRIVE_RESIST_MOMENT", "moments_modified_no_driving.png", CDriveResistMoments::kFormulaModified,
         [](CQzApp& a) { a.m_globalMethod = GLOBAL_METHOD_DEMO82_MODIFIED; },
         [] {
             auto dlg = std::make_unique<CDriveResistMoments>();
             dlg->m_exitIndex = 100;
             return dlg;
         }},
        {"IDD_REINFORCEMENT_CONTRIBUTION", "reinforcement_contribution.png", CReinforcementContribution::kPicture,
         [](CQzApp& a) {
             ConflictTerrain(a);
             a.m_globalMethod = GLOBAL_METHOD_BISHOP;
             for (int i = 0; i < 7; ++i) {
                 a.m_layerLtds[i] = 40.0;
                 a.m_globalPulloutStatic[i] = 1.5;
                 a.m_connTcBreakStatic[i] = 30.0;
                 a.m_connTavailStatic[i] = 30.0;
             }
             a.m_rorDefaultExtent = 5.0;
             for (int i = 0; i < 11; ++i) a.m_stratum1Y[i] = i < 4 ? 0.0 : 5.5;
         },
         [] {
             auto dlg = std::make_unique<CReinforcementContribution>();
             dlg->m_exitIndex = 100;
             dlg->m_centreX = -1.0;
             dlg->m_centreY = 8.0;
             dlg->m_radius = 8.06;
             dlg->m_fs = 1.4567;
             return dlg;
         }},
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
            if (shot.picture) {
                const fw::Rect r = d.GetControlRect(shot.picture);
                EXPECT_GT(DrawnPixels(image, QRect(r.left, r.top, r.Width(), r.Height())), 200) << shot.png;
            }
            d.EndDialog(fw::IDCANCEL);
        });
        auto dlg = shot.make();
        dlg->DoModal();
    }
}

// The strokes of a recorded drawing (lines, polylines, the edges of
// polygons and rectangles) that still show within `margin` pixels of a
// text's cell: those not painted over by a fill drawn after them and
// before the text.
std::vector<std::string> StrokesAtText(const fw::RecordingDC& dc, const fw::RecordedItem& text, int margin)
{
    const auto& items = dc.Items();
    const std::size_t textAt = static_cast<std::size_t>(&text - items.data());
    const fw::Rect near{text.rect.left - margin, text.rect.top - margin, text.rect.right + margin, text.rect.bottom + margin};
    auto hidden = [&](std::size_t from, fw::Point p) {
        for (std::size_t k = from + 1; k < textAt; ++k)
            if (items[k].kind == fw::ItemKind::FillRect && items[k].rect.Contains(p)) return true;
        return false;
    };
    std::vector<std::string> shown;
    for (std::size_t k = 0; k < textAt; ++k) {
        const fw::RecordedItem& it = items[k];
        std::vector<fw::Point> pts = it.points;
        if (it.kind == fw::ItemKind::Rectangle)
            pts = {{it.rect.left, it.rect.top}, {it.rect.right - 1, it.rect.top}, {it.rect.right - 1, it.rect.bottom - 1},
                   {it.rect.left, it.rect.bottom - 1}};
        const bool closed = it.kind == fw::ItemKind::Polygon || it.kind == fw::ItemKind::Rectangle;
        if (it.kind != fw::ItemKind::Line && it.kind != fw::ItemKind::Polyline && !closed) continue;
        if (closed && !pts.empty()) pts.push_back(pts.front());
        for (std::size_t j = 1; j < pts.size(); ++j) {
            const fw::Point a = pts[j - 1], b = pts[j];
            const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
            for (int i = 0; i <= steps; ++i) {
                const fw::Point p{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
                if (p.x < near.left || p.x >= near.right || p.y < near.top || p.y >= near.bottom || hidden(k, p)) continue;
                shown.push_back("stroke " + std::to_string(k) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
                i = steps;
            }
        }
    }
    return shown;
}

// The sketches of the search grids: the dashed circles of the deep-seated
// grid ran through "Xpi" and "Xpf" (and "X0,Y0"), and the x axis's
// arrowhead stood on "X". Each label keeps 2 pixels from every line that
// shows, in both sketches.
TEST_F(GlobalDialogsOnQt, TheSearchGridSketchesKeepTheirLabelsClear)
{
    struct Case {
        const char* resource;
        const char* picture;
        std::function<std::unique_ptr<fw::Dialog>()> make;
        std::vector<std::string> labels;
    } cases[] = {
        {"IDD_GLOBAL_SEARCH_GRID", "search_grid_sketch.png", [] { return std::make_unique<CGlobalSearchGrid>(); },
         {"X", "Y", "X0,Y0"}},
        {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "re_search_grid_deep_sketch.png",
         [] { return std::make_unique<CGlobalReSearchGridDeep>(); }, {"X", "Y", "X0,Y0", "Xpi", "Xpf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            kolv::test::ReadableShot(w, Picture(c.picture));
            const fw::Size size = d.GetClientSize();
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
            d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
            d.PaintOnly(dc);
            for (const std::string& label : c.labels) {
                const fw::RecordedItem* text = dc.FindText(label);
                EXPECT_NE(text, nullptr) << label;
                if (text) {
                    EXPECT_EQ(StrokesAtText(dc, *text, 2), std::vector<std::string>{}) << label;
                }
            }
            d.EndDialog(fw::IDCANCEL);
        });
        const auto dlg = c.make();
        dlg->DoModal();
    }
}

// The hint under the reinforcement contribution's table, in its frame:
// its letters stood a pixel from the frame's line. They keep 2 pixels.
TEST_F(GlobalDialogsOnQt, TheContributionHintStandsInsideItsFrame)
{
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    int room = -1;
    s.OnDialog("IDD_REINFORCEMENT_CONTRIBUTION", [&](QWidget& w, fw::Dialog& d) {
        const QImage image = kolv::test::ReadableShot(w, Picture("reinforcement_contribution_hint.png"));
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text().startsWith("Click on numeral")) room = kolv::test::RoomInFrame(w, image, *l);
        d.EndDialog(fw::IDCANCEL);
    });
    CReinforcementContribution dlg;
    dlg.m_exitIndex = 100;
    dlg.DoModal();
    EXPECT_GE(room, 2);
}

// The explanation of a code-1 conflict and of an interpolated point: the
// drawing fills the client area under the texts.
// The initial values opened with the keyboard on the slope manual's
// button: Enter said the manual is not shipped instead of pressing OK.
// The dialog opens on its first input, ror, and Enter presses OK, which
// takes the user on from ror to its question (NO); OK clicked accepts.
TEST_F(GlobalDialogsOnQt, EnterInTheFreshInitialValuesPressesOk)
{
    ConflictTerrain(theApp());
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GLOBAL_ROR", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_EQ(d.GetFocusId(), CGlobalROR::kRor);
        EXPECT_EQ(kolv::test::FocusWidget(), s.Backend().ControlWidget(d, CGlobalROR::kRor));
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(d.GetFocusId(), CGlobalROR::kNo);
        EXPECT_EQ(kolv::test::FocusWidget(), s.Backend().ControlWidget(d, CGlobalROR::kNo));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CGlobalROR dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_GLOBAL_ROR"});
}

// Where a pointer line of a colour ends: the point it points at.
std::vector<fw::Point> PointerEnds(const fw::RecordingDC& dc, fw::Color colour)
{
    std::vector<fw::Point> ends;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Line && it.pen.width == 1 && it.pen.color == colour) ends.push_back(it.points[1]);
    return ends;
}

// The centres of the dots filled with a colour.
std::vector<fw::Point> Dots(const fw::RecordingDC& dc, fw::Color colour)
{
    std::vector<fw::Point> dots;
    for (const fw::RecordedItem& it : dc.Items())
        if (it.kind == fw::ItemKind::Ellipse && it.brush.color == colour)
            dots.push_back({(it.rect.left + it.rect.right) / 2, (it.rect.top + it.rect.bottom) / 2});
    return dots;
}

// Whether one of the dots lies where the pointer ends: the pointer stops
// short of the dot, and a point in front of the wall is drawn on the ground
// raised by the embedment, a few pixels above the level the pointer aims at.
bool PointsAtADot(const std::vector<fw::Point>& ends, const std::vector<fw::Point>& dots)
{
    for (const fw::Point& e : ends)
        for (const fw::Point& d : dots)
            if (std::abs(e.x - d.x) <= 8 && std::abs(e.y - d.y) <= 8) return true;
    return false;
}

// What an explanation draws: the terrain and the wall with its seven
// layers, " Impermissible " (over its shadow) with a red pointer at a red
// point, and where the reinforcement leaves room, " Permissible " with a
// green pointer at a green point where the layers end.
void ExpectExplained(const fw::RecordingDC& dc, bool permissible)
{
    const fw::Color red = fw::RGB(255, 0, 0), green = fw::RGB(0, 255, 0), wall = fw::RGB(128, 0, 0);
    int walls = 0, layers = 0;
    for (const fw::RecordedItem& it : dc.Items()) {
        walls += it.kind == fw::ItemKind::Polygon && it.brush.color == wall;
        layers += it.kind == fw::ItemKind::Line && it.pen.color == fw::kWhite && it.points[0].y == it.points[1].y;
    }
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(layers, 7);
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " Impermissible "), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " Permissible "), permissible ? 1 : 0);
    EXPECT_TRUE(PointsAtADot(PointerEnds(dc, red), Dots(dc, red))) << "the red pointer points at no red point";
    if (permissible) {
        EXPECT_TRUE(PointsAtADot(PointerEnds(dc, green), Dots(dc, green))) << "the green pointer points at no green point";
    }
}

TEST_F(GlobalDialogsOnQt, ExplanationDrawings)
{
    struct Case {
        int pointId;
        double x, y;
        const char* png;
        // The point found at fault, the explanation's words about it, and
        // whether the drawing also shows where the reinforcement lets it be.
        const char* explanation;
        bool permissible;
    };
    const Case cases[] = {
        {104, 3.0, 2.5, "explanation_code1.png",
         "\n Try to lower point with X = 18.00 and Y = 100.00. Or move\n  it to left or right so it does not cross layer above.",
         true},
        {306, 12.0, -3.0, "explanation_interpolated.png",
         "  A point having INTERPOLATED coordinate (X = 30.00, Y = 97.00)\n  of foundation soil layer #1 is below "
         "foundation soil layer #2\n  This is inadmissible. Check points rendering this interpolation.",
         false}};
    for (const Case& c : cases) {
        ResetAppForTesting();
        ConflictTerrain(theApp());
        theApp().m_hideDialogIds = 0;
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_GLOBAL_EXPLANATION", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            const QImage image = w.grab().toImage();
            EXPECT_TRUE(image.save(QString::fromStdString(Picture(c.png)))) << c.png;
            EXPECT_GT(DrawnPixels(image, QRect(0, 0, image.width(), image.height())), 20000) << c.png;
            EXPECT_EQ(d.GetDlgItemText(CGlobalExplanation::kExplanation), c.explanation) << c.png;
            EXPECT_TRUE(s.Backend().ControlWidget(d, CGlobalExplanation::kExplanation)->isVisible());
            // The note on equal levels comes with an interpolated point only.
            EXPECT_EQ(s.Backend().ControlWidget(d, CGlobalExplanation::kNote)->isVisible(), !c.permissible);
            const fw::Size size = d.GetClientSize();
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
            d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
            d.PaintOnly(dc);
            ExpectExplained(dc, c.permissible);
            d.EndDialog(fw::IDOK);
        });
        CGlobalExplanation dlg;
        dlg.m_pointId = c.pointId;
        dlg.m_pointX = c.x;
        dlg.m_pointY = c.y;
        dlg.DoModal();
    }
}

// The deep-seated grid typed with keys on the real widgets: an Np of 101
// is refused with Error 1204 and the dialog stays; 12 is stored.
TEST_F(GlobalDialogsOnQt, DeepGridTypedAndStoredThroughTheWidgets)
{
    CQzApp& app = theApp();
    app.m_runHeight = 4.0;
    QtSession s;
    int refused = 0;
    s.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", [&](QWidget&, fw::Dialog& d) {
        kolv::test::TypeInto(s.Backend().ControlWidget(d, CGlobalReSearchGridDeep::kXpFinal), "9.5");
        kolv::test::TypeInto(s.Backend().ControlWidget(d, CGlobalReSearchGridDeep::kNp), "101");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
        EXPECT_EQ(refused, 1);
        EXPECT_FALSE(d.HasEnded());
        kolv::test::TypeInto(s.Backend().ControlWidget(d, CGlobalReSearchGridDeep::kNp), "12");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    s.OnMessage(1204, [&](QWidget&, fw::Dialog& m) {
        ++refused;
        kolv::test::LeftClick(s.Backend().ControlWidget(m, fw::IDOK));
    });
    CGlobalReSearchGridDeep dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_deepNp, 12);
    EXPECT_DOUBLE_EQ(app.m_deepXpFinal, 9.5);
}

// A numbered check of a search dialog met with the keys alone: the value
// typed, Alt+O, Enter on the message; the keys are then in the value the
// message names, and a digit typed replaces it. Before, the keys stayed on
// OK after Errors 1201 to 1204 of the search grids and 1205 and 1206 of
// the initial values, and the digit went nowhere.
TEST_F(GlobalDialogsOnQt, TheKeysAfterASearchChecksMessageGoIntoItsValue)
{
    struct Case {
        const char* what;
        const char* resource;
        int field;         // typed into
        const char* typed; // refused
        int message;
        int refused; // where the keys go
        std::function<void()> open;
        const char* picture;
    };
    auto grids = [](CQzApp& app) {
        app.m_runHeight = 4.0;
        app.m_globalGridX1 = app.m_deepGridX1 = -2.0;
        app.m_globalGridX2 = app.m_deepGridX2 = 2.0;
        app.m_globalGridY1 = app.m_deepGridY1 = 6.0;
        app.m_globalGridY2 = app.m_deepGridY2 = 10.0;
        app.m_globalGridNx = app.m_globalGridNy = app.m_deepGridNx = app.m_deepGridNy = 11;
        app.m_deepNp = 5;
    };
    using G = GlobalGridDialog;
    const Case cases[] = {
        {"Search Grid: Nx 151", "IDD_GLOBAL_SEARCH_GRID", G::kNx, "151", 1204, G::kNx,
         [&] {
             grids(theApp());
             CGlobalSearchGrid dlg;
             dlg.DoModal();
         },
         "keys_after_1204_search_grid.png"},
        {"Search Grid: Ny 0", "IDD_GLOBAL_SEARCH_GRID", G::kNy, "0", 1204, G::kNy,
         [&] {
             grids(theApp());
             CGlobalSearchGrid dlg;
             dlg.DoModal();
         },
         "keys_after_1204_ny.png"},
        {"Search Grid: X1 beyond X2", "IDD_GLOBAL_SEARCH_GRID", G::kX2, "-3", 1201, G::kX1,
         [&] {
             grids(theApp());
             CGlobalSearchGrid dlg;
             dlg.DoModal();
         },
         "keys_after_1201.png"},
        {"Deep-seated grid: Y1 below the wall", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP", G::kY1, "3", 1203, G::kY1,
         [&] {
             grids(theApp());
             CGlobalReSearchGridDeep dlg;
             dlg.DoModal();
         },
         "keys_after_1203_deep.png"},
        {"Initial values: an extent that falls", "IDD_GLOBAL_ROR", CGlobalROR::kL1 + 3, "1", 1206,
         CGlobalROR::kL1 + 3,
         [] {
             ConflictTerrain(theApp());
             CQzApp& app = theApp();
             app.m_rorZoneChanged = 1;
             const double ys[5] = {0.0, 1.0, 2.0, 3.0, 4.0}, ls[5] = {4.0, 4.0, 4.0, 5.0, 5.0};
             std::copy(ys, ys + 5, app.m_rorZoneY);
             std::copy(ls, ls + 5, app.m_rorZoneL);
             CGlobalROR dlg;
             dlg.DoModal();
         },
         "keys_after_1206.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int told = 0;
        s.OnMessage(c.message, [&](QWidget&, fw::Dialog&) {
            ++told;
            kolv::test::KeyboardPress(Qt::Key_Return);
        });
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            QWidget* field = s.Backend().ControlWidget(d, c.field);
            kolv::test::TypeInto(field, c.typed);
            kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
            ProcessEvents();
            EXPECT_EQ(told, 1);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), c.refused);
            QWidget* refused = s.Backend().ControlWidget(d, c.refused);
            EXPECT_EQ(kolv::test::FocusWidget(), refused);
            if (kolv::test::FocusWidget()) kolv::test::KeyboardType("7");
            ProcessEvents();
            EXPECT_EQ(d.GetDlgItemText(c.refused), "7");
            EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture(c.picture)))) << c.picture;
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        c.open();
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{c.resource, "message " + std::to_string(c.message)}));
    }
}

} // namespace

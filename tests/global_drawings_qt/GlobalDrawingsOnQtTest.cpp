// The global stability displays on the real widgets of the Qt backend
// (offscreen platform): texts readable, the drawing painted. Pictures go to
// test-output/global/ for a person to look at.

#include "global/drawings/CGlobalCircleDisplay.h"
#include "global/drawings/CGlobalFsField.h"
#include "global/drawings/CGlobalFsFieldDeep.h"
#include "global/drawings/CGlobalShowCircles.h"
#include "global/SearchedReferenceWall.h"

#include "faces/InstallButtonFaces.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "global_drawings/SceneFixture.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("global", name); }

// The simple wall of the drawing tests with a surcharge, a terrain that
// falls in front of the wall, its critical circles and an 11 × 11 field.
void Results(CQzApp& app)
{
    SimpleWall(app);
    app.m_hideDialogIds = 0;
    app.m_deadSurcharge = 10.0;
    app.m_hasStripLoad = 1;
    app.m_stripPvDead[0] = 20.0, app.m_stripD[0] = 2.0, app.m_stripB[0] = 1.0;
    for (int k = 0; k < 30; ++k) {
        const double x = -12.0 + k;
        app.m_globalProfileX[k] = x;
        const double ground = x < 0 ? 0.05 * x : 7.0;
        app.m_globalProfileY[0][k] = ground;
        app.m_globalProfileY[1][k] = x < 0 ? ground : 0.0; // under the reinforced soil
        app.m_globalProfileY[2][k] = x < 0 ? ground : 0.0;
        app.m_globalProfileY[3][k] = -3.0 + 0.05 * x;
        for (int r = 4; r < 7; ++r) app.m_globalProfileY[r][k] = -30.0;
        app.m_globalProfileY[7][k] = -2.0;
    }
    for (int e = 0; e < 3; ++e) {
        app.m_globalXcStatic[e] = -1.0, app.m_globalYcStatic[e] = 7.0 + e;
        app.m_globalStatusStatic[e] = 0;
    }
    app.m_globalXcStatic[100] = -1.5, app.m_globalYcStatic[100] = 7.5;
    app.m_globalStatusStatic[100] = 0;
    const double r = std::hypot(1.5, 7.5);
    app.m_globalArcX2Static[100] = 0.0, app.m_globalArcY2Static[100] = 0.0;
    app.m_globalArcX1Static[100] = -1.5 + std::sqrt(r * r - 0.25), app.m_globalArcY1Static[100] = 7.0;
    app.m_deepNp = 2;
    app.m_deepXpInitial = 1.0, app.m_deepXpFinal = 3.0;
    for (int p = 0; p < 2; ++p) {
        app.m_deepXcStatic[p] = -6.0 + p, app.m_deepYcStatic[p] = 12.0;
        app.m_deepStatusStatic[p] = app.m_deepStatusSeismic[p] = 0;
    }
    app.m_globalGridNx = 11, app.m_globalGridNy = 11;
    auto row = app.m_globalFsFieldStatic[100];
    for (int k = 1; k <= 121; ++k) {
        const int c = (k - 1) % 11, rr = (k - 1) / 11;
        row[k] = static_cast<float>(1.2 + 0.02 * ((c - 4) * (c - 4) + (rr - 6) * (rr - 6)));
    }
    row[118] = 1.0e6f;
    app.m_deepGridNx = 11, app.m_deepGridNy = 11;
    for (int p = 0; p < 2; ++p) {
        auto deep = app.m_deepFsFieldStatic[p];
        for (int k = 1; k <= 121; ++k) deep[k] = row[k] + 0.3f * p;
    }
}

class GlobalDrawingsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

struct Shot {
    const char* resource;
    const char* png;
    std::function<void(fw::Dialog&)> act;
    std::function<std::unique_ptr<fw::Dialog>()> make;
    // Looks at the picture taken.
    std::function<void(QWidget&, const QImage&)> inspect = {};
    // Looks at what the display draws, recorded as it paints.
    std::function<void(const fw::RecordingDC&)> drawn = {};
};

// How many items of a kind the drawing holds, of a pen width and colour
// where given.
int Count(const fw::RecordingDC& dc, fw::ItemKind kind, int penWidth = -1, fw::Color colour = fw::Color{})
{
    int n = 0;
    for (const fw::RecordedItem& it : dc.Items())
        n += it.kind == kind && (penWidth < 0 || (it.pen.width == penWidth && it.pen.color == colour));
    return n;
}

// Opens the display of a shot, checks its texts and saves its picture.
void Show(const Shot& shot)
{
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog(shot.resource, [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        if (shot.act) {
            shot.act(d);
            ProcessEvents();
        }
        const QImage image = kolv::test::ReadableShot(w, Picture(shot.png));
        if (shot.inspect) shot.inspect(w, image);
        if (shot.drawn) {
            const fw::Size size = d.GetClientSize();
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
            d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
            d.PaintOnly(dc);
            shot.drawn(dc);
        }
        d.EndDialog(fw::IDCANCEL);
    });
    auto dlg = shot.make();
    dlg->DoModal();
}

TEST_F(GlobalDrawingsOnQt, EveryDisplayIsReadableAndDrawn)
{
    const Shot shots[] = {
        {"IDD_GLOBAL_CIRCLE_DISPLAY", "circle_display.png", {},
         [] {
             auto dlg = std::make_unique<CGlobalCircleDisplay>();
             dlg->m_exitPoint = 100;
             dlg->m_fs = 1.234;
             dlg->m_initialScale = 22.0;
             dlg->m_initialToeX = 260.0;
             dlg->m_initialToeY = 170.0;
             return dlg;
         },
         // The circle of the toe, its factor of safety beside it.
         [](QWidget& w, const QImage&) {
             int fs = 0;
             for (QLabel* l : w.findChildren<QLabel*>()) fs += l->isVisible() && l->text() == "Fs = 1.234";
             EXPECT_EQ(fs, 1);
         },
         [](const fw::RecordingDC& dc) { EXPECT_EQ(Count(dc, fw::ItemKind::Arc), 1); }},
        {"IDD_GLOBAL_SHOW_CIRCLES", "show_circles.png", {},
         [] {
             auto dlg = std::make_unique<CGlobalShowCircles>();
             dlg->m_governingExitStatic = 100;
             return dlg;
         },
         {},
         // The critical circles, the governing one (the toe's) thick and red.
         [](const fw::RecordingDC& dc) {
             EXPECT_GE(Count(dc, fw::ItemKind::Arc), 3);
             EXPECT_EQ(Count(dc, fw::ItemKind::Arc, 3, fw::RGB(255, 0, 0)), 1);
         }},
        {"IDD_GLOBAL_FS_FIELD", "fs_field_coloured.png", {},
         [] {
             auto dlg = std::make_unique<CGlobalFsField>();
             dlg->m_exitPoint = 100;
             return dlg;
         },
         {},
         // A cell of its band's colour for each centre, the lowest marked green.
         [](const fw::RecordingDC& dc) {
             std::set<int> bands;
             int cells = 0;
             for (const fw::RecordedItem& it : dc.Items())
                 if (it.kind == fw::ItemKind::FillRect && it.rect.Width() < 40) ++cells, bands.insert(it.brush.color.r << 16 | it.brush.color.g << 8 | it.brush.color.b);
             EXPECT_GE(cells, 110);
             EXPECT_GE(bands.size(), 5u);
             EXPECT_EQ(Count(dc, fw::ItemKind::Ellipse, 1, fw::RGB(0, 255, 0)), 1);
         }},
        {"IDD_GLOBAL_FS_FIELD", "fs_field_3d.png", [](fw::Dialog& d) { d.InputClick(CGlobalFsField::k3d); },
         [] {
             auto dlg = std::make_unique<CGlobalFsField>();
             dlg->m_exitPoint = 100;
             return dlg;
         },
         {},
         // The surface in blue lines over its box, no coloured cells.
         [](const fw::RecordingDC& dc) {
             EXPECT_GE(Count(dc, fw::ItemKind::Polyline, 1, fw::RGB(0, 0, 255)), 11);
             EXPECT_EQ(Count(dc, fw::ItemKind::Ellipse, 1, fw::RGB(0, 255, 0)), 0);
         }},
        // Seen from the left, the front corner's values keep off the
        // presentation buttons below it, and the left corner's off L, M
        // and R of the deep field; a centre without a factor of safety
        // (500) stops at the box's top, under "Max Fs".
        {"IDD_GLOBAL_FS_FIELD", "fs_field_3d_left.png",
         [](fw::Dialog& d) {
             d.InputClick(CGlobalFsField::k3d);
             d.InputClick(CGlobalFsField::kL);
         },
         [] {
             theApp().m_globalFsFieldStatic[100][60] = 500.0f;
             auto dlg = std::make_unique<CGlobalFsField>();
             dlg->m_exitPoint = 100;
             return dlg;
         },
         {},
         [](const fw::RecordingDC& dc) { EXPECT_NE(dc.FindText("Max Fs = 2.640"), nullptr); }},
        {"IDD_GLOBAL_FS_FIELD_DEEP", "fs_field_deep_3d_left.png",
         [](fw::Dialog& d) {
             d.InputClick(CGlobalFsField::k3d);
             d.InputClick(CGlobalFsField::kL);
         },
         [] {
             auto dlg = std::make_unique<CGlobalFsFieldDeep>();
             dlg->m_deepPoint = 1;
             return dlg;
         },
         {},
         {}},
        {"IDD_GLOBAL_FS_FIELD_DEEP", "fs_field_deep.png", {},
         [] {
             auto dlg = std::make_unique<CGlobalFsFieldDeep>();
             dlg->m_deepPoint = 1;
             return dlg;
         },
         {},
         // A bar for each of the Np = 2 points and one for the toe, on named axes.
         [](const fw::RecordingDC& dc) {
             int bars = 0;
             for (const fw::RecordedItem& it : dc.Items())
                 bars += it.kind == fw::ItemKind::FillRect && it.rect.bottom >= 438 && it.rect.bottom <= 442 && it.rect.Height() > 2;
             EXPECT_EQ(bars, 3);
             for (const char* name : {"Np", "Fs", "Toe"}) EXPECT_NE(dc.FindText(name), nullptr) << name;
         }},
    };
    for (const Shot& shot : shots) {
        ResetAppForTesting();
        Results(theApp());
        Show(shot);
    }
}

// The circle of layer #1, below the embedment, in the view the results
// screen opens it with (toe at 155, 148): the grey box of the note on the
// soil in front of the wall, 0.55 of the window wide, was one character
// short of "...(see trace of circular arc)." Each line of the note stands
// whole in its box, in either unit system.
TEST_F(GlobalDrawingsOnQt, TheNoteOfTheSoilInFrontStandsInItsBox)
{
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        SCOPED_TRACE(units);
        Results(theApp());
        theApp().m_unitSystem = units;
        theApp().m_embedment = 1.0; // layer #1 at 0.5 m lies below it
        Show({"IDD_GLOBAL_CIRCLE_DISPLAY", units == UNITS_SI ? "circle_display_layer1_note.png"
                                                              : "circle_display_layer1_note_imperial.png",
              {},
              [units] {
                  auto dlg = std::make_unique<CGlobalCircleDisplay>();
                  dlg->m_exitPoint = 0;
                  dlg->m_fs = 1.5;
                  // Pixels per display unit: the same picture in feet.
                  dlg->m_initialScale = units == UNITS_SI ? 6.0 : 6.0 / 3.28084;
                  dlg->m_initialToeX = 155.0;
                  dlg->m_initialToeY = 148.0;
                  return dlg;
              },
              {},
              [](const fw::RecordingDC& dc) {
                  const fw::RecordedItem* box = nullptr;
                  for (const fw::RecordedItem& it : dc.Items())
                      if (it.kind == fw::ItemKind::Rectangle && it.brush.color == fw::RGB(213, 213, 213)) box = &it;
                  ASSERT_NE(box, nullptr);
                  int lines = 0;
                  for (const fw::RecordedItem& it : dc.Items()) {
                      if (it.kind != fw::ItemKind::Text || it.textColor != fw::kBlack || it.rect.top < box->rect.top ||
                          it.rect.top > box->rect.bottom)
                          continue;
                      ++lines;
                      EXPECT_GE(it.rect.left, box->rect.left + 1) << it.text;
                      EXPECT_LE(it.rect.right, box->rect.right - 1) << it.text;
                      EXPECT_LE(it.rect.bottom, box->rect.bottom - 1) << it.text;
                  }
                  EXPECT_EQ(lines, 4);
              }});
    }
}

// Layer #7 of the reference wall as the search leaves it (every centre at
// Fs 1,000,000): the arc of its evaluated circle, centre (0, 12.5).
TEST_F(GlobalDrawingsOnQt, SearchedLayerWithEveryCentreAtTheCeiling)
{
    ASSERT_TRUE(SearchReferenceWall(theApp()));
    theApp().m_runBackslopeAngle = 20.0; // as the run leaves it
    theApp().m_hideDialogIds = 0;
    Show({"IDD_GLOBAL_CIRCLE_DISPLAY", "circle_display_reference_layer7_static.png", {}, [] {
              auto dlg = std::make_unique<CGlobalCircleDisplay>();
              dlg->m_exitPoint = 6;
              dlg->m_fs = theApp().m_globalFsStatic[6];
              dlg->m_initialScale = 24.0;
              dlg->m_initialToeX = 150.0;
              dlg->m_initialToeY = 235.0;
              return dlg;
          },
          // The labels stand over the retained soil (dark red) in this view:
          // each is black on the dialog's silver, as a static text is, not
          // on the soil ("Yc = 12.50" and "R = 8.60" could hardly be read).
          [](QWidget& w, const QImage& image) {
              int labels = 0;
              for (QLabel* l : w.findChildren<QLabel*>()) {
                  const QString t = l->text();
                  if (!t.startsWith("Fs =") && !t.startsWith("Xc =") && !t.startsWith("Yc =") && !t.startsWith("R =")) continue;
                  ++labels;
                  // The right end of the label, past its text.
                  const QPoint blank = l->geometry().topRight() + QPoint(-2, l->height() / 2);
                  EXPECT_EQ(QColor(image.pixel(blank)).name().toStdString(), "#c0c0c0") << t.toStdString();
              }
              EXPECT_EQ(labels, 4);
          }});
}

// The 3D field of a deep-seated point, its Fs scale enlarged three times
// (0.15 x 1.1^3 = 0.20 of the window's height) and more: the box grows up
// to the title, "Deep-seated circle passing through Xp = ...", and stops
// under it; "Max Fs = ..." over the box's back corner is written below
// the title, never over it. The field of a layer keeps under its own
// title the same way.
TEST_F(GlobalDrawingsOnQt, EnlargedSurfaceStaysUnderTheTitle)
{
    struct Case {
        const char* resource;
        const char* png;
        int presses;
        std::function<std::unique_ptr<fw::Dialog>()> make;
    };
    const Case cases[] = {
        {"IDD_GLOBAL_FS_FIELD_DEEP", "fs_field_deep_3d_enlarged.png", 3,
         [] {
             auto dlg = std::make_unique<CGlobalFsFieldDeep>();
             dlg->m_deepPoint = 1;
             return dlg;
         }},
        {"IDD_GLOBAL_FS_FIELD_DEEP", "fs_field_deep_3d_enlarged_8.png", 8,
         [] {
             auto dlg = std::make_unique<CGlobalFsFieldDeep>();
             dlg->m_deepPoint = 1;
             return dlg;
         }},
        {"IDD_GLOBAL_FS_FIELD", "fs_field_3d_enlarged_8.png", 8,
         [] {
             auto dlg = std::make_unique<CGlobalFsField>();
             dlg->m_exitPoint = 100;
             return dlg;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.png);
        ResetAppForTesting();
        Results(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            kolv::test::LeftClick(s.Backend().ControlWidget(d, CGlobalFsField::k3d));
            for (int i = 0; i < c.presses; ++i) kolv::test::LeftClick(s.Backend().ControlWidget(d, CGlobalFsField::kEnlarge));
            ProcessEvents();
            kolv::test::ReadableShot(w, Picture(c.png));
            const fw::Size size = d.GetClientSize();
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
            d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
            d.PaintOnly(dc);
            QWidget* title = s.Backend().ControlWidget(d, c.resource == std::string("IDD_GLOBAL_FS_FIELD") ? CGlobalFsField::kTitle
                                                                                                        : CGlobalFsFieldDeep::kDeepTitle);
            ASSERT_NE(title, nullptr);
            const int below = title->geometry().bottom() + 1;
            int items = 0;
            for (const fw::RecordedItem& it : dc.Items()) {
                if (it.kind == fw::ItemKind::Text) {
                    ++items;
                    EXPECT_GE(it.rect.top, below) << it.text;
                } else if (it.kind == fw::ItemKind::Polyline || it.kind == fw::ItemKind::Polygon || it.kind == fw::ItemKind::Line) {
                    for (const fw::Point& p : it.points) EXPECT_GE(p.y, below);
                }
            }
            EXPECT_GT(items, 5);
            const fw::RecordedItem* max = nullptr;
            for (const fw::RecordedItem& it : dc.Items())
                if (it.kind == fw::ItemKind::Text && it.text.starts_with("Max Fs = ")) max = &it;
            ASSERT_NE(max, nullptr);
            d.EndDialog(fw::IDCANCEL);
        });
        auto dlg = c.make();
        dlg->DoModal();
    }
}

// The field of layer #7 of the reference wall, whose circle is Bishop's
// paradox (status 85): every centre holds 1,000,000, no factor of safety.
// The results table reads N/A and "Paradoxical situation   Note #85" in
// green for it, a safe circle; the field said "Fs = 0.000" as its maximum
// and minimum over an empty grey map, a factor of safety of nothing. It
// reads as the table does: N/A, the status with its note over the map,
// NOTE at hand, and "Max Fs = N/A" in the 3D presentation.
TEST_F(GlobalDrawingsOnQt, ParadoxicalLayerFieldReadsAsTheTable)
{
    ASSERT_TRUE(SearchReferenceWall(theApp()));
    theApp().m_hideDialogIds = 0;
    ASSERT_EQ(theApp().m_globalStatusStatic[6], 85);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GLOBAL_FS_FIELD", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        kolv::test::ReadableShot(w, Picture("fs_field_reference_layer7_static.png"));
        std::vector<std::string> fsTexts;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith("Fs =")) fsTexts.push_back(l->text().toStdString());
        EXPECT_EQ(fsTexts, (std::vector<std::string>{"Fs = N/A", "Fs = N/A"}));
        EXPECT_TRUE(s.Backend().ControlWidget(d, CGlobalFsField::kNote)->isVisible());
        auto& field = dynamic_cast<CGlobalFsField&>(d);
        fw::RecordingDC map{fw::RecordingDC::DeviceInfo{w.width(), w.height()}};
        field.DrawPicture(map, fw::Size{w.width(), w.height()});
        const fw::RecordedItem* status = map.FindText("Paradoxical situation   Note #85");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->textColor, fw::RGB(0, 128, 0));
        // Over the middle of the map (50..350, 50..250).
        EXPECT_LT(std::abs((status->rect.left + status->rect.right) / 2 - 200), 3);
        kolv::test::LeftClick(s.Backend().ControlWidget(d, CGlobalFsField::k3d));
        ProcessEvents();
        kolv::test::ReadableShot(w, Picture("fs_field_reference_layer7_static_3d.png"));
        fw::RecordingDC surface{fw::RecordingDC::DeviceInfo{w.width(), w.height()}};
        field.DrawPicture(surface, fw::Size{w.width(), w.height()});
        EXPECT_NE(surface.FindText("Max Fs = N/A"), nullptr);
        d.EndDialog(fw::IDCANCEL);
    });
    CGlobalFsField dlg;
    dlg.m_exitPoint = 6;
    dlg.DoModal();
}

} // namespace


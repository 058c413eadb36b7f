// The load dialogs on the real widgets of the Qt backend (offscreen
// platform): every text readable inside its control, the sketch painted,
// and a strip load typed and OK'd with keys and the mouse. Pictures are
// kept in test-output/input/loads/ for a person to look at.

#include "input/loads/CHelpTrafficSurcharge.h"
#include "input/loads/CHorizontalLoad.h"
#include "input/loads/CHorizontalLoadBridge.h"
#include "input/loads/CIsolatedLoad.h"
#include "input/loads/CPointLoad.h"
#include "input/loads/CStripload.h"
#include "input/loads/CStriploadBridge.h"

#include "framework/qt/OnScreen.h"
#include "framework/qt/QtConvert.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"
#include "input_qt/NumberedRefusalKeys.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/loads", name); }

// Pixels of the sketch's red load arrows inside a widget's rectangle.
int RedPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++n;
        }
    return n;
}

class LoadDialogsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

// Where a load arrow points.
enum class Towards { Down, Left, Right };

struct Shot {
    const char* resource;
    const char* png;
    int sketch; // the custom control of the sketch, 0: none
    std::function<void(CQzApp&)> state;
    std::function<std::unique_ptr<fw::Dialog>()> make;
    // What the sketch shows: its labels from the top left, the load's own
    // label, and how many arrows of the load point which way.
    std::vector<std::string> labels = {};
    const char* load = "";
    int arrows = 0;
    Towards towards = Towards::Down;
};

// The sketch as the dialog draws it: its labels, every one inside the
// sketch; the load's label and arrows in the loads' red, each arrow's tip
// on the edge of a drawn body (wall, soil, footing or seat) it pushes on.
void ExpectSketch(const fw::RecordingDC& dc, const fw::Rect& sketch, const std::vector<std::string>& labels,
                  const std::string& load, int arrows, Towards towards)
{
    const fw::Color red = fw::RGB(200, 0, 0);
    std::vector<std::string> texts;
    std::vector<fw::Rect> bodies;
    int arrowsOn = 0, redLabels = 0;
    for (const fw::RecordedItem& it : dc.Items()) {
        if (it.kind == fw::ItemKind::Text) {
            texts.push_back(it.text);
            redLabels += it.text == load && it.textColor == red;
            EXPECT_TRUE(it.rect.left >= sketch.left && it.rect.right <= sketch.right && it.rect.top >= sketch.top &&
                        it.rect.bottom <= sketch.bottom)
                << it.text << " outside the sketch";
        }
        if (it.kind == fw::ItemKind::FillRect && it.rect.Width() < sketch.Width()) bodies.push_back(it.rect);
        if (it.kind != fw::ItemKind::Polygon || it.brush.color != red || it.points.size() != 3) continue;
        // The tip: the corner farthest the way the arrow points.
        fw::Point tip = it.points[0];
        for (const fw::Point& p : it.points)
            if ((towards == Towards::Down && p.y > tip.y) || (towards == Towards::Left && p.x < tip.x) ||
                (towards == Towards::Right && p.x > tip.x))
                tip = p;
        int behind = 0; // corners behind the tip, the way it points
        for (const fw::Point& p : it.points)
            behind += towards == Towards::Down ? p.y < tip.y : towards == Towards::Left ? p.x > tip.x : p.x < tip.x;
        EXPECT_EQ(behind, 2) << "an arrow of " << load << " points another way";
        for (const fw::Rect& b : bodies) {
            const bool on = towards == Towards::Down
                                ? std::abs(tip.y - b.top) <= 1 && tip.x >= b.left && tip.x <= b.right
                                : std::abs(tip.x - (towards == Towards::Left ? b.right : b.left)) <= 2 && tip.y >= b.top &&
                                      tip.y <= b.bottom;
            if (on) {
                ++arrowsOn;
                break;
            }
        }
    }
    EXPECT_EQ(texts, labels);
    EXPECT_EQ(redLabels, 1) << load;
    EXPECT_EQ(arrowsOn, arrows) << "arrows of " << load << " on what they load";
}

// x typed into a field whose value Default sets, then a click on Default:
// no message, the field shows Default's value and the dialog stays open,
// also where leaving the field checks it (the strip load's width B #1).
// Zh #1 of the horizontal load had brought "Enter a number." and nothing
// replaced.
TEST_F(LoadDialogsOnQt, DefaultReplacesWhatTheFieldHolds)
{
    const struct {
        const char* resource;
        int field;
        const char* shown;
        std::function<std::unique_ptr<fw::Dialog>()> make;
    } cases[] = {
        {"IDD_HORIZONTAL_LOAD", 1266, "0.5", [] { return std::make_unique<CHorizontalLoad>(); }},
        {"IDD_STRIP_LOAD", 1263, "1", [] { return std::make_unique<CStripload>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        ResetAppForTesting();
        QtSession s;
        s.OnDialog(c.resource, [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            kolv::test::TypeInto(s.Backend().ControlWidget(d, c.field), "x");
            LeftClick(s.Backend().ControlWidget(d, 1013));
            ProcessEvents();
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetDlgItemText(c.field), c.shown);
            d.EndDialog(fw::IDCANCEL);
        });
        std::unique_ptr<fw::Dialog> dlg = c.make();
        dlg->DoModal();
        EXPECT_EQ(s.Shown(), std::vector<std::string>{c.resource});
    }
}

TEST_F(LoadDialogsOnQt, EveryDialogIsReadableAndShowsItsSketch)
{
    const Shot shots[] = {
        {"IDD_STRIP_LOAD", "strip_load_footing.png", 2235, [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; },
         [] { return std::make_unique<CStripload>(); }, {"Wall", "Pv-d, Pv-l", "b", "d", "Depth"}, "Pv-d, Pv-l", 2},
        {"IDD_STRIP_LOAD", "strip_load_pressure_imperial.png", 2236,
         [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_unitSystem = UNITS_IMPERIAL;
         },
         [] { return std::make_unique<CStripload>(); }, {"Wall", "Q-d, Q-l", "b", "d", "Depth"}, "Q-d, Q-l", 6},
        {"IDD_ISOLATED_LOAD", "isolated_load.png", 2235, [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; },
         [] { return std::make_unique<CIsolatedLoad>(); }, {"Wall", "Pv-d', Pv-l'", "b (x L)", "d", "Depth"}, "Pv-d', Pv-l'", 2},
        {"IDD_POINT_LOAD", "point_load.png", 2235, [](CQzApp&) {}, [] { return std::make_unique<CPointLoad>(); },
         {"Wall", "Pv'", "d"}, "Pv'", 1},
        {"IDD_HORIZONTAL_LOAD", "horizontal_load.png", 2235, [](CQzApp&) {},
         [] { return std::make_unique<CHorizontalLoad>(); }, {"Wall", "Ph", "Zh", "Lb"}, "Ph", 1, Towards::Left},
        {"IDD_STRIP_LOAD_BRIDGE", "bridge_vertical_load.png", 2235,
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; },
         [] { return std::make_unique<CStriploadBridge>(); }, {"Wall", "Pv-d, Pv-l", "h'", "d = bf + Cf"}, "Pv-d, Pv-l", 1},
        {"IDD_HORIZ_LOAD_BRIDGE", "bridge_horizontal_load.png", 2235, [](CQzApp&) {},
         [] { return std::make_unique<CHorizontalLoadBridge>(); }, {"Wall", "Ph", "h'", "d = bf + Cf"}, "Ph", 1, Towards::Right},
        {"IDD_HELP_TRAFFIC_SURCHARGE", "traffic_barrier.png", 0, [](CQzApp&) {},
         [] {
             auto dlg = std::make_unique<CHelpTrafficSurcharge>();
             dlg->m_barrierKind = BARRIER_TRAFFIC;
             return dlg;
         }},
        {"IDD_HELP_TRAFFIC_SURCHARGE", "flexible_post_barrier_imperial.png", 0,
         [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; },
         [] {
             auto dlg = std::make_unique<CHelpTrafficSurcharge>();
             dlg->m_barrierKind = BARRIER_FLEXIBLE_POST;
             return dlg;
         }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.png);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_hideDialogIds = 0;
        shot.state(app);
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(shot.resource, [&](QWidget& w, fw::Dialog& d) {
            const QImage image = kolv::test::ReadableShot(w, Picture(shot.png));
            if (shot.sketch) {
                // The sketch is painted by the dialog into its client area.
                const fw::Rect r = d.GetControlRect(shot.sketch);
                EXPECT_GT(RedPixels(image, QRect(r.left, r.top, r.Width(), r.Height())), 30) << shot.png;
            }
            if (shot.sketch) {
                const fw::Size size = d.GetClientSize();
                fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
                d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
                d.PaintOnly(dc);
                ExpectSketch(dc, d.GetControlRect(shot.sketch), shot.labels, shot.load, shot.arrows, shot.towards);
            }
            d.EndDialog(fw::IDCANCEL);
        });
        auto dlg = shot.make();
        EXPECT_EQ(dlg->DoModal(), fw::IDCANCEL) << shot.png;
    }
}

// The sketch switches on the screen as soon as the kind of strip load is
// chosen: the footing's load, then the uniform pressure, then back.
TEST_F(LoadDialogsOnQt, TheStripLoadSketchFollowsTheKindChosen)
{
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_STRIP_LOAD", [&](QWidget& w, fw::Dialog& d) {
        const QRect sketch = fw::qt::ToQRect(d.GetControlRect(2235));
        const QImage footing = kolv::test::OnScreen(w).copy(sketch);
        LeftClick(s.Backend().ControlWidget(d, 1169));
        EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, sketch));
        const QImage pressure = kolv::test::OnScreen(w).copy(sketch);
        EXPECT_NE(pressure, footing) << "the uniform pressure drawn";
        EXPECT_TRUE(pressure.save(QString::fromStdString(Picture("strip_load_sketch_chosen_pressure.png"))));
        LeftClick(s.Backend().ControlWidget(d, 1168));
        EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, sketch));
        EXPECT_EQ(kolv::test::OnScreen(w).copy(sketch), footing) << "the footing back";
        d.EndDialog(fw::IDCANCEL);
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// Mode 1 on the real widgets: b = 2 m and Qv-d = 15 kPa typed with keys,
// the pressure edit left with the mouse on OK, which then stores
// Pv-d = 2 x 15 = 30 kN/m.
TEST_F(LoadDialogsOnQt, StripLoadTypedAndStoredThroughTheWidgets)
{
    CQzApp& app = theApp();
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_STRIP_LOAD", [&](QWidget&, fw::Dialog& d) {
        LeftClick(s.Backend().ControlWidget(d, 1169));
        ProcessEvents();
        kolv::test::TypeInto(s.Backend().ControlWidget(d, 1263), "2");
        kolv::test::TypeInto(s.Backend().ControlWidget(d, 1267), "15");
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_stripPvDead[0], 30.0);
    EXPECT_DOUBLE_EQ(app.m_stripQvDead[0], 15.0);
    EXPECT_EQ(app.m_stripLoadMode, STRIP_LOAD_UNIFORM_PRESSURE);
}

// Pressure mode with Pv-d -10 kN/m held against Qv-d 10 kPa on b 2 m (a
// file of another program): the dialog opens showing Pv-d = 2 x 10 = 20
// kN/m, what the run takes. 10 typed into Qv-d and Tab leave Pv-d at 20;
// 10.0 and Tab the same; Alt+O closes
// without a message (no Error No.410 over the -10 nobody can reach) and
// stores 20. A picture in test-output/input/loads/.
TEST_F(LoadDialogsOnQt, ThePressureEnteredGivesTheLoadAndOkTakesIt)
{
    CQzApp& app = theApp();
    app.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    app.m_stripB[0] = 2.0;
    app.m_stripQvDead[0] = 10.0;
    app.m_stripPvDead[0] = -10.0;
    app.m_stripQvLive[0] = 0.0;
    app.m_stripPvLive[0] = 0.0;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_STRIP_LOAD", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_EQ(d.GetDlgItemText(1265), "20");
        QWidget* qv = s.Backend().ControlWidget(d, 1267);
        for (const char* typed : {"10", "10.0"}) {
            kolv::test::TypeInto(qv, typed);
            kolv::test::KeyboardPress(Qt::Key_Tab);
            ProcessEvents();
            EXPECT_NE(kolv::test::FocusWidget(), qv);
            EXPECT_EQ(d.GetDlgItemText(1265), "20") << typed;
        }
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("strip_load_pressure_gives_the_load.png"))));
        kolv::test::KeyboardPress(Qt::Key_O, Qt::AltModifier);
        ProcessEvents();
        if (!d.HasEnded()) {
            ADD_FAILURE() << "the dialog stayed open";
            d.EndDialog(fw::IDCANCEL);
        }
    });
    CStripload dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_STRIP_LOAD"});
    EXPECT_DOUBLE_EQ(app.m_stripPvDead[0], 20.0);
    EXPECT_DOUBLE_EQ(app.m_stripQvDead[0], 10.0);
}

// The strip load's and the barrier surcharge's numbered checks met with the
// keyboard alone: after the message, closed with Enter, the next key goes
// into the field the check is about. A footing in front of the face
// (Error No.406, which names its strip but no field) takes the keys to the
// strip's width, as the isolated loads' Error No.319 does; a width of 0
// is refused as Alt+O leaves its field (Error No.409).
TEST_F(LoadDialogsOnQt, TheKeysGoIntoTheFieldANumberedCheckIsAbout)
{
    auto typed = [](std::vector<std::pair<int, const char*>> fields) {
        return [fields](QtSession& s, fw::Dialog& d) {
            for (const auto& [id, text] : fields) kolv::test::TypeInto(s.Backend().ControlWidget(d, id), text);
        };
    };
    auto strip = [] {
        ResetAppForTesting();
        CStripload dlg;
        dlg.DoModal();
    };
    const std::vector<kolv::test::NumberedRefusal> cases = {
        {"Strip #2 in front of the face", "IDD_STRIP_LOAD", strip, typed({{1270, "1"}, {1269, "2.002"}}), 406, 1269,
         0, 0, Picture("strip_load_406.png")},
        {"Strip #2 of width 0", "IDD_STRIP_LOAD", strip, typed({{1269, "0"}}), 409, 1269},
        {"Load factor on the traffic surcharge below 1", "IDD_HELP_TRAFFIC_SURCHARGE",
         [] {
             ResetAppForTesting();
             CHelpTrafficSurcharge dlg;
             dlg.DoModal();
         },
         typed({{2510, "0.5"}}), 123, 2510},
    };
    kolv::test::ExpectTheKeysGoIntoTheRefusedField(cases,
                                                   [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

} // namespace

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
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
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

struct Shot {
    const char* resource;
    const char* png;
    int sketch; // the custom control of the sketch, 0: none
    std::function<void(CQzApp&)> state;
    std::function<std::unique_ptr<fw::Dialog>()> make;
};

TEST_F(LoadDialogsOnQt, EveryDialogIsReadableAndShowsItsSketch)
{
    const Shot shots[] = {
        {"IDD_STRIP_LOAD", "strip_load_footing.png", 2235, [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; },
         [] { return std::make_unique<CStripload>(); }},
        {"IDD_STRIP_LOAD", "strip_load_pressure_imperial.png", 2236,
         [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_unitSystem = UNITS_IMPERIAL;
         },
         [] { return std::make_unique<CStripload>(); }},
        {"IDD_ISOLATED_LOAD", "isolated_load.png", 2235, [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2007; },
         [] { return std::make_unique<CIsolatedLoad>(); }},
        {"IDD_POINT_LOAD", "point_load.png", 2235, [](CQzApp&) {}, [] { return std::make_unique<CPointLoad>(); }},
        {"IDD_HORIZONTAL_LOAD", "horizontal_load.png", 2235, [](CQzApp&) {},
         [] { return std::make_unique<CHorizontalLoad>(); }},
        {"IDD_STRIP_LOAD_BRIDGE", "bridge_vertical_load.png", 2235,
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; },
         [] { return std::make_unique<CStriploadBridge>(); }},
        {"IDD_HORIZ_LOAD_BRIDGE", "bridge_horizontal_load.png", 2235, [](CQzApp&) {},
         [] { return std::make_unique<CHorizontalLoadBridge>(); }},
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

} // namespace

// The wall input dialogs on the real widgets of the Qt backend (offscreen
// platform): each opens with its texts readable and inside the dialog, the
// sketches paint, typed values and OK reach the design state as with the
// scripted user. Pictures are kept in test-output/input/ for a person to
// look at.

#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CFoundationSoil.h"
#include "input/geometry/CGeometry.h"
#include "input/geometry/CModifyWater.h"

#include "framework/qt/FocusCue.h"
#include "framework/qt/OnScreen.h"
#include "framework/qt/QtConvert.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtDC.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/RefusedRead.h"
#include "input/geometry/GeometrySketch.h"
#include "input/geometry/WaterSketch.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input", name); }

class InputOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // Opens the dialog, checks its texts, keeps its picture, runs `more`
    // and leaves with Cancel unless `more` ended it.
    template <class Dlg>
    int Show(const char* resource, const std::string& png, std::function<void(QtSession&, QWidget&, fw::Dialog&)> more = {})
    {
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << png << ": " << fault;
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(png))));
            if (more) more(s, w, d);
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        Dlg dlg;
        return dlg.DoModal();
    }
};

// The sketch's colours where they belong: retained soil right of the face,
// foundation below it.
TEST_F(InputOnQt, GeometryWithItsSketch)
{
    CQzApp& app = theApp();
    app.m_deadSurcharge = 10.0;
    app.m_hasStripLoad = 1;
    app.m_hasPointLoad = 1;
    Show<CGeometry>("IDD_GEOMETRY", "geometry.png", [](QtSession&, QWidget& w, fw::Dialog&) {
        const QImage image = w.grab().toImage();
        // Right of the face, a quarter of the height above the base: retained soil.
        EXPECT_EQ(image.pixelColor(static_cast<int>(0.9 * w.width()), static_cast<int>(0.45 * w.height())),
                  QColor(166, 202, 240));
        EXPECT_EQ(image.pixelColor(static_cast<int>(0.95 * w.width()), static_cast<int>(0.55 * w.height()) + 10),
                  QColor(255, 251, 240));
    });
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_designMethod = METHOD_AASHTO_2017;
    Show<CGeometry>("IDD_GEOMETRY", "geometry_imperial_method5.png");
}

TEST_F(InputOnQt, TypedHeightAndOkStoreAsWithTheScriptedUser)
{
    const int result = Show<CGeometry>("IDD_GEOMETRY", "geometry_typed.png", [](QtSession& s, QWidget&, fw::Dialog& d) {
        kolv::test::TypeInto(s.Backend().ControlWidget(d, 1022), "6");
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    EXPECT_EQ(result, fw::IDOK);
    EXPECT_DOUBLE_EQ(theApp().m_wallHeight, 6.0);
}

TEST_F(InputOnQt, EmbedmentDialogs)
{
    CQzApp& app = theApp();
    app.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
    Show<CEmbedment>("IDD_EMBEDMENT", "embedment.png");
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    Show<CEmbedment>("IDD_EMBEDMENT", "embedment_superimposed.png");
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_frontSoilSloping = 1;
    Show<CEmbedment_2020>("IDD_EMBEDMENT_2020", "embedment_2020_sloping.png");
    app.m_frontSoilSloping = 0;
    app.m_hideDialogIds = 0;
    Show<CEmbedment_2020>("IDD_EMBEDMENT_2020", "embedment_2020_level_ids.png");
}

// The toe picture switches as soon as the ground in front is chosen, on
// the screen, not only after OK and reopening.
TEST_F(InputOnQt, TheToePictureFollowsTheGroundChosen)
{
    theApp().m_frontSoilSloping = 0;
    Show<CEmbedment_2020>("IDD_EMBEDMENT_2020", "embedment_2020_level.png", [](QtSession& s, QWidget& w, fw::Dialog& d) {
        const QRect picture = fw::qt::ToQRect(d.GetControlRect(1932));
        const QImage level = kolv::test::OnScreen(w).copy(picture);
        LeftClick(s.Backend().ControlWidget(d, 1169));
        EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, picture));
        const QImage sloping = kolv::test::OnScreen(w).copy(picture);
        EXPECT_NE(sloping, level) << "the sloping toe drawn";
        EXPECT_TRUE(sloping.save(QString::fromStdString(Picture("embedment_2020_toe_sloping.png"))));
        LeftClick(s.Backend().ControlWidget(d, 1168));
        EXPECT_TRUE(kolv::test::ShowsAsPaintedNow(w, picture));
        EXPECT_EQ(kolv::test::OnScreen(w).copy(picture), level) << "the level toe back";
    });
}

// A value the dialog refuses on leaving its field, then one click into the
// control beside it: one message, the keys back in the field, and the
// control clicked looks as it did (no text cursor in the batter, the
// front slope's list not opened).
TEST_F(InputOnQt, AClickThatLeavesARefusedValueGoesNoFurther)
{
    auto refusedClick = [](int field, const char* typed, int clicked, const char* png) {
        return [=](QtSession& s, QWidget& w, fw::Dialog& d) {
            QWidget* target = s.Backend().ControlWidget(d, clicked);
            kolv::test::TypeInto(s.Backend().ControlWidget(d, field), typed);
            const QImage before = target->grab().toImage();
            LeftClick(target);
            ProcessEvents();
            EXPECT_EQ(d.GetFocusId(), field);
            EXPECT_EQ(kolv::test::FocusWidget(), s.Backend().ControlWidget(d, field));
            EXPECT_TRUE(target->grab().toImage() == before) << "the control clicked changed";
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(png))));
            d.EndDialog(fw::IDCANCEL);
        };
    };
    {
        SCOPED_TRACE("Geometry: H 0.2 m, a click into Batter");
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnMessage(201, [&](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
        s.OnDialog("IDD_GEOMETRY", [&](QWidget& w, fw::Dialog& d) { refusedClick(1022, "0.2", 1047, "geometry_refused_height.png")(s, w, d); });
        CGeometry dlg;
        dlg.DoModal();
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOMETRY", "message 201"}));
    }
    {
        SCOPED_TRACE("Embedment: E x, a click on the front slope");
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnMessageBox([](QMessageBox& box) { LeftClick(box.button(QMessageBox::Ok)); });
        s.OnDialog("IDD_EMBEDMENT", [&](QWidget& w, fw::Dialog& d) { refusedClick(1236, "x", 1235, "embedment_refused_depth.png")(s, w, d); });
        CEmbedment dlg;
        dlg.DoModal();
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_EMBEDMENT", "box: Enter a number."}));
    }
}

// A refused value in a field, then Cancel, clicked or by its Alt+C: the
// dialog ends at once with Cancel, shows no message and stores nothing
// (the field's check stood between the user and Cancel, every time).
template <class Dlg>
void CancelPastARefusedValue(const char* resource, int field, const char* typed, double CQzApp::*stored, bool mnemonic)
{
    SCOPED_TRACE(std::string(resource) + (mnemonic ? ", Alt+C" : ", a click on Cancel"));
    ResetAppForTesting();
    const double before = theApp().*stored;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog(resource, [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        kolv::test::TypeInto(s.Backend().ControlWidget(d, field), typed);
        if (mnemonic)
            kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_C, Qt::AltModifier);
        else
            LeftClick(s.Backend().ControlWidget(d, fw::IDCANCEL));
        ProcessEvents();
        EXPECT_TRUE(d.HasEnded());
        if (!d.HasEnded()) d.EndDialog(fw::IDOK); // not what Cancel gives
    });
    Dlg dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{resource});
    EXPECT_EQ(theApp().*stored, before);
}

TEST_F(InputOnQt, CancelLeavesAtOncePastARefusedValue)
{
    for (bool mnemonic : {false, true}) {
        CancelPastARefusedValue<CGeometry>("IDD_GEOMETRY", 1022, "0.2", &CQzApp::m_wallHeight, mnemonic);
        CancelPastARefusedValue<CEmbedment>("IDD_EMBEDMENT", 1236, "x", &CQzApp::m_embedment, mnemonic);
        CancelPastARefusedValue<CFoundationSoil>("IDD_FOUNDATION_SOIL", 1359, "1", &CQzApp::m_gammaFoundation, mnemonic);
    }
}

// After a refusal the field's whole text is selected, so that the next key
// replaces it: H 0.2 sent back by the dialog with Error No.201, then 5
// gives 5; x refused, y typed and refused again, then 1 gives 1.
TEST_F(InputOnQt, ARefusedTextIsSelectedEveryTime)
{
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnMessage(201, [&](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
    for (int i = 0; i < 2; ++i) s.OnMessageBox([](QMessageBox& box) { LeftClick(box.button(QMessageBox::Ok)); });
    s.OnDialog("IDD_GEOMETRY", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        QWidget* height = s.Backend().ControlWidget(d, 1022);
        QWidget* batter = s.Backend().ControlWidget(d, 1047);
        kolv::test::TypeInto(height, "0.2");
        LeftClick(batter);
        ProcessEvents();
        kolv::test::TypeKeys("5");
        EXPECT_EQ(d.GetDlgItemText(1022), "5");

        kolv::test::TypeInto(height, "x");
        LeftClick(batter);
        ProcessEvents();
        kolv::test::TypeKeys("y");
        EXPECT_EQ(d.GetDlgItemText(1022), "y");
        LeftClick(batter);
        ProcessEvents();
        kolv::test::TypeKeys("1");
        EXPECT_EQ(d.GetDlgItemText(1022), "1");
        d.EndDialog(fw::IDCANCEL);
    });
    CGeometry dlg;
    dlg.DoModal();
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOMETRY", "message 201", "box: Enter a number.", "box: Enter a number."}));
}

// A check box or radio button clicked past a refused value shows, behind
// the message, what the dialog holds: Strip Load stays clear behind Error
// No.201 (H 0.2), and one bearing option alone shows chosen behind Error
// No.139 (γ equiv. 1).
TEST_F(InputOnQt, ChecksShowWhatTheDialogHoldsBehindTheMessage)
{
    auto checked = [](QtSession& s, fw::Dialog& d, std::initializer_list<int> ids) {
        std::vector<int> on;
        for (int id : ids)
            if (static_cast<QAbstractButton*>(s.Backend().ControlWidget(d, id))->isChecked()) on.push_back(id);
        return on;
    };
    {
        SCOPED_TRACE("Geometry: the Strip Load box");
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        fw::Dialog* geometry = nullptr;
        std::vector<int> shown{-1};
        s.OnMessage(201, [&](QWidget&, fw::Dialog& m) {
            shown = checked(s, *geometry, {1053});
            LeftClick(s.Backend().ControlWidget(m, fw::IDOK));
        });
        s.OnDialog("IDD_GEOMETRY", [&](QWidget&, fw::Dialog& d) {
            geometry = &d;
            ProcessEvents();
            kolv::test::TypeInto(s.Backend().ControlWidget(d, 1022), "0.2");
            LeftClick(s.Backend().ControlWidget(d, 1053));
            ProcessEvents();
            EXPECT_EQ(d.IsDlgButtonChecked(1053), fw::BST_UNCHECKED);
            EXPECT_EQ(checked(s, d, {1053}), std::vector<int>{});
            d.EndDialog(fw::IDCANCEL);
        });
        CGeometry dlg;
        dlg.DoModal();
        EXPECT_EQ(shown, std::vector<int>{});
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOMETRY", "message 201"}));
    }
    {
        SCOPED_TRACE("Soil properties: the bearing options");
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        fw::Dialog* soil = nullptr;
        std::vector<int> chosen, shown;
        s.OnMessage(139, [&](QWidget&, fw::Dialog& m) {
            shown = checked(s, *soil, {1242, 1243, 1244});
            LeftClick(s.Backend().ControlWidget(m, fw::IDOK));
        });
        s.OnDialog("IDD_FOUNDATION_SOIL", [&](QWidget&, fw::Dialog& d) {
            soil = &d;
            ProcessEvents();
            chosen = checked(s, d, {1242, 1243, 1244});
            ASSERT_EQ(chosen.size(), 1u);
            kolv::test::TypeInto(s.Backend().ControlWidget(d, 1359), "1");
            LeftClick(s.Backend().ControlWidget(d, chosen[0] == 1242 ? 1243 : 1242));
            ProcessEvents();
            EXPECT_EQ(checked(s, d, {1242, 1243, 1244}), chosen);
            d.EndDialog(fw::IDCANCEL);
        });
        CFoundationSoil dlg;
        dlg.DoModal();
        EXPECT_EQ(shown, chosen);
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_FOUNDATION_SOIL", "message 139"}));
    }
}

// A push button or a drop-down list reached with Tab shows that it has the
// keyboard, with one cue clear of its text: the "E" button of the
// geometry, its small "Methodology" button (whose g and y come close to
// the button's edge), the front slope list of the embedment (whose first
// letter comes close to the list's).
TEST_F(InputOnQt, TheControlReachedWithTabShowsItHasTheKeyboard)
{
    auto tabTo = [](int id, const char* png) {
        return [=](QtSession& s, QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            QWidget* target = s.Backend().ControlWidget(d, id);
            auto tab = [] { kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Tab); };
            // The list of the embedment has the keyboard from the start: seen
            // without it once Tab has taken the keyboard on.
            if (d.GetFocusId() == id) tab();
            ProcessEvents();
            const QImage without = target->grab().toImage();
            // Round the dialog with Tab until it comes to the control.
            int presses = 0;
            do tab();
            while (++presses < 60 && d.GetFocusId() != id);
            ProcessEvents();
            ASSERT_EQ(d.GetFocusId(), id);
            EXPECT_TRUE(target->hasFocus());
            const QImage with = target->grab().toImage();
            EXPECT_TRUE(kolv::test::IsAClearCue(kolv::test::FocusCueOf(*target, without, with)));
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(png))));
            EXPECT_TRUE(with.save(QString::fromStdString(Picture(std::string("control_") + png))));
        };
    };
    Show<CGeometry>("IDD_GEOMETRY", "geometry_tab_to_e.png", tabTo(1225, "geometry_tab_to_e.png"));
    Show<CGeometry>("IDD_GEOMETRY", "geometry_tab_to_methodology.png", tabTo(2563, "geometry_tab_to_methodology.png"));
    Show<CEmbedment>("IDD_EMBEDMENT", "embedment_tab_to_slope.png", tabTo(1235, "embedment_tab_to_slope.png"));
}

// Enter in a field whose value is refused: the fields are not shown again
// over it, so the 2 typed next replaces the x (the stored value had come
// back with the caret after it, and took the 2 at its end).
TEST_F(InputOnQt, EnterOnARefusedValueLeavesItForTheUser)
{
    kolv::test::ExpectEachRefusalHolds(
        {
            {"Geometry: Enter in H", "IDD_GEOMETRY",
             [] {
                 ResetAppForTesting();
                 theApp().m_wallHeight = 4.5;
                 theApp().m_batter = 5.0;
                 CGeometry dlg;
                 dlg.DoModal();
             },
             1022, kolv::test::PressEnter(), {{1047, "5"}}, {}, Picture("geometry_refused_enter.png")},
            {"Water: Enter in hw1", "IDD_MODIFY_WATER",
             [] {
                 ResetAppForTesting();
                 CQzApp& app = theApp();
                 app.m_waterExists = 1;
                 app.m_waterHw1 = 1.0;
                 app.m_waterHw2 = 2.5;
                 CModifyWater dlg;
                 dlg.DoModal();
             },
             2568, kolv::test::PressEnter(), {{2569, "2.5"}}, {{2567, true}}, Picture("water_refused_enter.png")},
        },
        [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

TEST_F(InputOnQt, SoilDialogs)
{
    CQzApp& app = theApp();
    Show<CFoundationSoil>("IDD_FOUNDATION_SOIL", "foundation_soil.png");
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_language = LANGUAGE_CZECH;
    Show<CFoundationSoil>("IDD_FOUNDATION_SOIL", "foundation_soil_imperial_czech.png");
    app.m_language = LANGUAGE_ENGLISH;
    Show<CFoundSoilBridge>("IDD_FOUND_SOIL_BRIDGE", "found_soil_bridge.png");
}

// The water of the sketch follows the dialog: hatched blue behind the face
// up to hw2, higher than in front of it (hw1), with both heights named;
// no water drawn and no height named without water.
TEST_F(InputOnQt, WaterWithItsSketch)
{
    struct Case {
        int exists;
        const char* png;
    };
    for (const Case c : {Case{1, "water.png"}, Case{0, "water_none.png"}}) {
        SCOPED_TRACE(c.png);
        CQzApp& app = theApp();
        app.m_waterExists = c.exists;
        app.m_waterHw1 = 1.0;
        app.m_waterHw2 = 2.5;
        app.m_hasIsolatedLoad = 1;
        app.m_liveSurcharge = 5.0;
        Show<CModifyWater>("IDD_MODIFY_WATER", c.png, [&](QtSession&, QWidget& w, fw::Dialog& d) {
            const QImage image = w.grab().toImage();
            // The top of the water's hatch in a band of columns, and how much of it shows.
            const QColor blue(92, 161, 255);
            auto top = [&](int from, int to) {
                for (int y = 0; y < image.height(); ++y)
                    for (int x = from; x < to; ++x)
                        if (image.pixelColor(x, y) == blue) return y;
                return -1;
            };
            int hatch = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) hatch += image.pixelColor(x, y) == blue;
            fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{d.GetClientSize().cx, d.GetClientSize().cy});
            d.InvalidateRect(fw::Rect{0, 0, d.GetClientSize().cx, d.GetClientSize().cy});
            d.PaintOnly(dc);
            const bool named = dc.FindText("hw1") && dc.FindText("hw2");
            if (c.exists) {
                EXPECT_GT(hatch, 500);
                EXPECT_TRUE(named);
                const int front = top(0, w.width() / 8), behind = top(w.width() * 7 / 8, w.width());
                ASSERT_GE(front, 0);
                ASSERT_GE(behind, 0);
                EXPECT_LT(behind, front) << "hw2 behind the face is the higher level";
            } else {
                EXPECT_EQ(hatch, 0);
                EXPECT_FALSE(dc.FindText("hw1") || dc.FindText("hw2"));
            }
        });
    }
}

// The recorded sketches as pictures: the water sketch of the worked frame
// (600 x 400, H = 4.5 m, E = 0.5 m, hw1 = 1 m), and the geometry sketch
// with a flat and with a cut backslope.
TEST_F(InputOnQt, SketchPictures)
{
    CQzApp& app = theApp();
    auto paint = [](int w, int h, const std::function<void(fw::DC&)>& draw, const std::string& png) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(192, 192, 192));
        {
            QPainter painter(&image);
            fw::qt::DeviceInfo info;
            info.width = w;
            info.height = h;
            fw::qt::QtDC dc(&painter, info);
            draw(dc);
        }
        EXPECT_TRUE(image.save(QString::fromStdString(Picture(png))));
        return image;
    };
    input::WaterSketchValues water;
    water.width = 600;
    water.height = 400;
    water.water = true;
    water.hw1 = 1.0;
    water.hw2 = 3.0;
    const QImage w = paint(600, 400, [&](fw::DC& dc) { input::DrawWaterSketch(dc, water, app); }, "sketch_water_600x400.png");
    // The hw1 dimension line at x = 120 between y = 230 and 310.
    EXPECT_EQ(w.pixelColor(120, 300), QColor(0, 0, 0));

    input::GeometrySketchValues g;
    g.width = 800;
    g.height = 600;
    g.wallHeight = 4.5;
    g.deadSurcharge = 10.0;
    g.backslope = 0.0;
    g.backslopeRise = 0.0;
    paint(800, 600, [&](fw::DC& dc) { input::DrawGeometrySketch(dc, g, app); }, "sketch_geometry_beta0.png");
    g.backslope = 5.0;
    g.backslopeRise = 20.0;
    paint(800, 600, [&](fw::DC& dc) { input::DrawGeometrySketch(dc, g, app); }, "sketch_geometry_cut_backslope.png");
}

} // namespace

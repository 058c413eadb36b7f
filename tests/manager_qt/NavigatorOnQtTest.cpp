// The input navigator on the real widgets of the Qt backend (offscreen
// platform): the status panel painted into its boxes in blue and red, the
// radios and OK used with the mouse, Error 173 on a conflict of type
// counts. Pictures are kept in test-output/manager/ for a person to look at.

#include "manager/navigator/CModifyInput.h"

#include "projectfile/ProjectFile.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/DrawingLabels.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("manager", name); }

enum class Hue { Blue, Red };

// Pixels of text in a colour inside a rectangle of the picture (the edges
// of smoothed letters are blends, so the colour that dominates counts).
int CountColour(const QImage& image, const QRect& r, Hue hue)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool blue = c.blue() > 150 && c.red() < 100 && c.green() < 100;
            const bool red = c.red() > 150 && c.green() < 100 && c.blue() < 100;
            if (hue == Hue::Blue ? blue : red) ++n;
        }
    return n;
}

class NavigatorOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

// Geogrid in ANALYSIS with segmental panels, three types and connection
// data for two.
TEST_F(NavigatorOnQt, PanelShowsTheConflictAndOkRefusesIt)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_geoLastTypeAnl = 2;
    app.m_connTableLastTypeAnl = 1;

    QtSession s;
    bool refused = false;
    s.OnDialog("IDD_MODIFY_INPUT", [&](QWidget& w, fw::Dialog& d) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Modify Input Data in ANALYSIS MODE  -- AASHTO 2002 (ASD)");
        EXPECT_EQ(w.palette().color(QPalette::Window), QColor(243, 243, 255));
        auto* facia = qobject_cast<QAbstractButton*>(s.Backend().ControlWidget(d, 2359));
        ASSERT_NE(facia, nullptr);
        EXPECT_EQ(facia->text().toStdString(), "FACIA  (Segmental Precast Panels)");
        // The internal method is a choice of metal walls only.
        EXPECT_FALSE(s.Backend().ControlWidget(d, 1170)->isVisible());

        const QImage image = w.grab().toImage();
        EXPECT_TRUE(image.save(QString::fromStdString(Picture("navigator_geogrid_conflict.png"))));
        // The two status boxes, from the template (x 159..273, y 125..142 and 145..162 dialog units).
        const QWidget* first = s.Backend().ControlWidget(d, 1031);
        const QWidget* second = s.Backend().ControlWidget(d, 2359);
        const QRect specifiedBox(first->geometry().right() + 1, first->geometry().top(), w.width() / 3, first->height());
        const QRect checkedBox(second->geometry().right() + 1, second->geometry().top(), w.width() / 3, second->height());
        EXPECT_GT(CountColour(image, specifiedBox, Hue::Blue), 20);
        EXPECT_EQ(CountColour(image, specifiedBox, Hue::Red), 0);
        EXPECT_GT(CountColour(image, checkedBox, Hue::Red), 20);
        EXPECT_EQ(CountColour(image, checkedBox, Hue::Blue), 0);

        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
        EXPECT_TRUE(refused);
        EXPECT_FALSE(d.HasEnded());
        d.EndDialog(fw::IDCANCEL);
    });
    s.OnMessage(173, [&](QWidget&, fw::Dialog& m) {
        refused = true;
        LeftClick(s.Backend().ControlWidget(m, fw::IDOK));
    });
    CModifyInput dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// Metal strips under AASHTO 2017-2020: the internal-method radios, and the
// option button that appears with the Coherent Gravity Method.
TEST_F(NavigatorOnQt, MetalWallChoosesTheInternalMethodWithTheMouse)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_facingType = FACING_FULL_HEIGHT_PRECAST;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_metalLastType = 1;
    app.m_metalConnLastType = 1;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = CGM_OPTION_B;

    QtSession s;
    s.OnDialog("IDD_MODIFY_INPUT", [&](QWidget& w, fw::Dialog& d) {
        QWidget* option = s.Backend().ControlWidget(d, 2740);
        ASSERT_TRUE(option->isVisible());
        EXPECT_EQ(qobject_cast<QAbstractButton*>(option)->text().toStdString(), "Selected Option B");
        const QImage image = w.grab().toImage();
        EXPECT_TRUE(image.save(QString::fromStdString(Picture("navigator_metal_cgm.png"))));
        // "Two types checked - OK" in blue: no red anywhere on the panel.
        EXPECT_EQ(CountColour(image, image.rect(), Hue::Red), 0);

        LeftClick(s.Backend().ControlWidget(d, 1170));
        ProcessEvents();
        EXPECT_FALSE(option->isVisible());
        EXPECT_EQ(app.m_internalMethod, INTERNAL_SIMPLIFIED);
        EXPECT_EQ(app.m_cgmOption, CGM_OPTION_A);
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    CModifyInput dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
}

// The caption of a push button as painted: the darkest pixel of its
// letters against the colour most of its face shows, as a contrast ratio.
double CaptionContrast(const QImage& image, const QRect& button)
{
    std::map<QRgb, int> count;
    int darkest = 256;
    QColor ink;
    // Inside the button's frame, where the face and the caption are.
    const QRect face = button.adjusted(3, 3, -3, -3);
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ++count[c.rgb()];
            if (c.lightness() < darkest) darkest = c.lightness(), ink = c;
        }
    QRgb paper = 0;
    int most = 0;
    for (const auto& [rgb, n] : count)
        if (n > most) most = n, paper = rgb;
    return kolv::test::ContrastRatio(fw::RGB(ink.red(), ink.green(), ink.blue()),
                                     fw::RGB(qRed(paper), qGreen(paper), qBlue(paper)));
}

// The bridge abutment sample: WATER, FACIA and the two buttons of load and
// resisting factors are greyed, and each caption still reads on its face
// as a greyed label reads on the dialog (2.8:1), not at 1.7:1.
TEST_F(NavigatorOnQt, BridgeAbutmentReadsItsGreyedButtons)
{
    const auto sample = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples" / "bridge_abutment.ZIRk";
    ASSERT_TRUE(kolv::file::LoadProject(theApp(), sample.string()).ok()) << sample;
    theApp().m_hideDialogIds = 0;

    QtSession s;
    s.OnDialog("IDD_MODIFY_INPUT", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        const QImage image = kolv::test::ReadableShot(w, Picture("navigator_bridge_abutment.png"));
        for (const int id : {1033, 2359, 2387, 2388}) {
            QWidget* button = s.Backend().ControlWidget(d, id);
            ASSERT_NE(button, nullptr);
            const std::string caption = qobject_cast<QAbstractButton*>(button)->text().toStdString();
            EXPECT_FALSE(button->isEnabled()) << caption;
            EXPECT_GE(CaptionContrast(image, button->geometry()), 2.5) << caption;
        }
        EXPECT_TRUE(kolv::test::FaintTexts(w).empty()) << ::testing::PrintToString(kolv::test::FaintTexts(w));
        d.EndDialog(fw::IDCANCEL);
    });
    CModifyInput dlg;
    dlg.DoModal();
}

} // namespace

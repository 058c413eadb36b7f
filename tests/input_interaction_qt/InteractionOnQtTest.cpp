// The interaction dialogs on the Qt backend (offscreen platform): every
// text readable and inside its dialog, the experimental F* graph drawn in
// its colours, and a picture of each in test-output/input/interaction/ for
// a person to look at.

#include "input/interaction/CIP_TaVO_way.h"
#include "input/interaction/CInterParmMetalShow.h"
#include "input/interaction/CInterParmShow.h"
#include "input/interaction/CInteractionParm.h"
#include "input/interaction/CInteractionParmMetal.h"
#include "input/interaction/CInteraction_TaVO_Input.h"
#include "input/interaction/CUserInputFstar.h"

#include "examples/SampleProjects.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/RefusedRead.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/input/interaction";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

QImage Keep(QWidget& w, const std::string& name)
{
    for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << ": " << fault;
    const QImage image = w.grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString(Folder() + "/" + name))) << name;
    return image;
}

int CountColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

class InteractionOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_phiReinforced = 34.0;
        app.m_geoLastType = 2;
        app.m_geoLastTypeAnl = 2;
        app.m_metalLastType = 1;
        app.m_metalLastTypeAnl = 1;
        app.m_spacingOption = SPACING_MULTIPLE;
    }
    void TearDown() override { ResetAppForTesting(); }

    // Shows a dialog, keeps its picture and cancels it.
    void Picture(const char* resource, const std::string& file, const std::function<int()>& run)
    {
        bool shown = false;
        m_qt.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
            shown = true;
            ProcessEvents();
            Keep(w, file);
            d.EndDialog(fw::IDCANCEL);
        });
        run();
        EXPECT_TRUE(shown) << resource;
    }
    QtSession m_qt;
};

// x in ρ #1 of the user's own values: Enter does not go on to Ci #1, and
// the default-values option does not replace the row (the option shows
// the user's values still chosen).
TEST(InteractionRefusedOnQt, ARefusedValueStopsEnterAndTheValuesOption)
{
    using C = CInteractionParm;
    auto open = [] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_interactionValueSource = INTERACTION_USER_VALUES;
        app.m_geoLastType = 0;
        app.m_geosynRho[0] = 30.0;
        app.m_geosynFStarCoef[0] = 0.8;
        app.m_geosynAlpha[0] = 0.6;
        C dlg;
        dlg.DoModal();
    };
    const std::vector<std::pair<int, std::string>> row{{C::CiId(0), "0.8"}, {C::AlphaId(0), "0.6"}};
    kolv::test::ExpectEachRefusalHolds({
        {"Enter in rho #1", "IDD_INTERACTION_PARM", open, C::RhoId(0), kolv::test::PressEnter(), row, {},
         Folder() + "/interaction_parm_refused_enter.png", {}, 1, {}, {}, "90", "Enter a number between 1 and 80."},
        {"The default-values option", "IDD_INTERACTION_PARM", open, C::RhoId(0), kolv::test::ClickOn(C::kDefaultOption),
         row, {{C::kDefaultOption, false}, {C::kUserOption, true}}, Folder() + "/interaction_parm_refused_option.png"},
    });
    ResetAppForTesting();
}

// AASHTO 2017, ANALYSIS, geogrid, the user's own values: α 0.5, Ci 500
// (its range is 0.1 to 100) and ρ 30 typed, then a click on the
// experimental option, which greys Ci (the run takes F* from the layers,
// ρ and α from here). The option reads the rows first: Ci is refused, the
// user's values stay chosen and the keys stay in Ci, so that 0.9 typed
// replaces it. Then the option acts, and OK stores what was typed.
TEST(InteractionRefusedOnQt, TheExperimentalOptionReadsTheRowsBeforeGreyingThem)
{
    using C = CInteractionParm;
    ResetAppForTesting();
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_geoLastTypeAnl = 0;
    QtSession s;
    s.OnMessageBox([](QMessageBox& box) { kolv::test::LeftClick(box.button(QMessageBox::Ok)); });
    s.OnDialog("IDD_INTERACTION_PARM_A", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        auto widget = [&](int id) { return s.Backend().ControlWidget(d, id); };
        kolv::test::TypeInto(widget(C::AlphaId(0)), "0.5");
        kolv::test::TypeInto(widget(C::CiId(0)), "500");
        kolv::test::TypeInto(widget(C::RhoId(0)), "30");
        kolv::test::LeftClick(widget(C::kExperimentalOption));
        ProcessEvents();
        EXPECT_FALSE(d.HasEnded());
        auto* user = qobject_cast<QAbstractButton*>(widget(C::kUserOption));
        auto* experimental = qobject_cast<QAbstractButton*>(widget(C::kExperimentalOption));
        ASSERT_TRUE(user && experimental);
        EXPECT_TRUE(user->isChecked());
        EXPECT_FALSE(experimental->isChecked());
        EXPECT_TRUE(widget(C::CiId(0))->isEnabled());
        EXPECT_EQ(kolv::test::FocusWidget(), widget(C::CiId(0)));
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + "/interaction_parm_refused_experimental.png")));
        kolv::test::TypeKeys("0.9");
        kolv::test::LeftClick(widget(C::kExperimentalOption));
        ProcessEvents();
        EXPECT_TRUE(experimental->isChecked());
        EXPECT_FALSE(widget(C::CiId(0))->isEnabled());
        EXPECT_TRUE(widget(C::AlphaId(0))->isEnabled());
        EXPECT_TRUE(widget(C::RhoId(0))->isEnabled());
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + "/interaction_parm_experimental.png")));
        kolv::test::LeftClick(widget(fw::IDOK));
    });
    CInteractionParmA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_INTERACTION_PARM_A", "box: Enter a number between 0.1 and 100."}));
    EXPECT_EQ(app.m_interactionValueSource, INTERACTION_EXPERIMENTAL_FSTAR);
    EXPECT_DOUBLE_EQ(app.m_geosynAlphaAnl[0], 0.5);
    EXPECT_DOUBLE_EQ(app.m_geosynFStarCoefAnl[0], 0.9);
    EXPECT_DOUBLE_EQ(app.m_geosynRhoAnl[0], 30.0);
    ResetAppForTesting();
}

TEST_F(InteractionOnQt, GeosyntheticDialogs)
{
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    Picture("IDD_INTERACTION_PARM", "interaction_parm.png", [] {
        CInteractionParm dlg;
        dlg.m_typeCount = 3;
        return dlg.DoModal();
    });
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    Picture("IDD_INTERACTION_PARM_A", "interaction_parm_a.png", [] {
        CInteractionParmA dlg;
        dlg.m_typeCount = 3;
        return dlg.DoModal();
    });
    Picture("IDD_IP_TAVO_WAY", "ip_tavo_way.png", [] {
        CIP_TaVO_way dlg;
        return dlg.DoModal();
    });
    Picture("IDD_INTERACTION_TAVO_INPUT", "interaction_tavo_input.png", [] {
        CInteraction_TaVO_Input dlg;
        dlg.m_typeCount = 3;
        return dlg.DoModal();
    });
    Picture("IDD_INTER_PARM_SHOW", "inter_parm_show.png", [] {
        CInterParmShow dlg;
        return dlg.DoModal();
    });
    app.m_ncmaActive = 1;
    Picture("IDD_INTER_PARM_SHOW_A", "inter_parm_show_a_ncma.png", [] {
        CInterParmShowA dlg;
        return dlg.DoModal();
    });
}

TEST_F(InteractionOnQt, MetalDialogs)
{
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    Picture("IDD_INTERACTION_PARM_METAL", "interaction_parm_metal_ribbed.png", [] {
        CInteractionParmMetal dlg;
        return dlg.DoModal();
    });
    app.m_reinforcementKind = REINF_METAL_MAT;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_unitSystem = UNITS_IMPERIAL;
    Picture("IDD_INTERACTION_PARM_METAL_A", "interaction_parm_metal_a_mats.png", [] {
        CInteractionParmMetalA dlg;
        return dlg.DoModal();
    });
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    Picture("IDD_INTER_PARM_METAL_SHOW", "inter_parm_metal_show.png", [] {
        CInterParmMetalShow dlg;
        return dlg.DoModal();
    });
    Picture("IDD_INTER_PARM_METAL_SHOW_A", "inter_parm_metal_show_a.png", [] {
        CInterParmMetalShowA dlg;
        return dlg.DoModal();
    });
}

// The steel-strip sample (Reinforcement, I.P.): the brace after the F* and
// alpha lines is as tall as the two lines it joins, here and in the
// dialog that shows the values.
TEST_F(InteractionOnQt, SteelStripSampleBraceJoinsTheFStarAndAlphaLines)
{
    const auto& samples = examples::SampleProjects();
    const auto strip = std::find_if(samples.begin(), samples.end(), [](const examples::SampleProject& p) {
        return std::string(p.file) == "steel_strip_wall_imperial.ZIRk";
    });
    ASSERT_NE(strip, samples.end());
    ResetAppForTesting();
    examples::BuildSample(*strip, theApp());
    Picture("IDD_INTERACTION_PARM_METAL_A", "interaction_parm_metal_sample.png", [] {
        CInteractionParmMetalA dlg;
        return dlg.DoModal();
    });
    Picture("IDD_INTER_PARM_METAL_SHOW_A", "inter_parm_metal_show_sample.png", [] {
        CInterParmMetalShowA dlg;
        return dlg.DoModal();
    });
}

// Ten layers of a 6 m wall with values rising toward the top: the violet
// bars and the blue line of the graph are drawn beside the table.
TEST_F(InteractionOnQt, ExperimentalFStarTableAndGraph)
{
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_wallHeight = 6.0;
    app.m_embedment = 0.5;
    app.m_geoLayerCountAnl = 10;
    for (int i = 0; i < 10; ++i) {
        app.m_geoLayerElevationAnl[i] = 0.3 + 0.6 * i;
        app.m_geoLayerLengthAnl[i] = 4.2;
        app.m_layerUserFstar[i] = 0.6 + 0.1 * i;
    }
    bool shown = false;
    m_qt.OnDialog("IDD_USER_INPUT_FSTAR", [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        ProcessEvents();
        const QImage image = Keep(w, "user_input_fstar.png");
        EXPECT_GT(CountColour(image, QColor(128, 0, 255)), 50);
        EXPECT_GT(CountColour(image, QColor(0, 0, 255)), 50);
        d.EndDialog(fw::IDCANCEL);
    });
    CUserInputFstar dlg;
    dlg.DoModal();
    EXPECT_TRUE(shown);
}

// 2000 typed as layer 2's value and OK: Error No.150, and the keys go to
// that value, as after every refusal in a table: 0.5 typed then replaces
// it, and OK stores it.
TEST_F(InteractionOnQt, ErrorOneFiftyPutsTheKeysInTheValueOutOfRange)
{
    using kolv::test::ClickTableCell;
    using kolv::test::FocusWidget;
    using kolv::test::LeftClick;
    using kolv::test::PressKeyAsKeyboard;
    using kolv::test::TypeKeys;
    CQzApp& app = theApp();
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_geoLayerCountAnl = 3;
    for (int i = 0; i < 3; ++i) {
        app.m_geoLayerElevationAnl[i] = 0.3 + 0.7 * i;
        app.m_geoLayerLengthAnl[i] = 4.2;
        app.m_layerUserFstar[i] = 0.8;
    }
    m_qt.OnMessage(150, [&](QWidget&, fw::Dialog& m) { LeftClick(m_qt.Backend().ControlWidget(m, fw::IDOK)); });
    m_qt.OnDialog("IDD_USER_INPUT_FSTAR", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, CUserInputFstar::kGrid));
        ASSERT_NE(table, nullptr);
        ClickTableCell(*table, 2, 3);
        TypeKeys("2000");
        LeftClick(m_qt.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(d.GetFocusId(), CUserInputFstar::kGrid);
        QWidget* keys = FocusWidget();
        EXPECT_TRUE(keys == table || table->isAncestorOf(keys));
        EXPECT_EQ(table->currentRow(), table->TableRow(2));
        EXPECT_EQ(table->currentColumn(), 3);
        TypeKeys("0.5");
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        LeftClick(m_qt.Backend().ControlWidget(d, fw::IDOK));
        ProcessEvents();
    });
    CUserInputFstar dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(m_qt.Shown(), (std::vector<std::string>{"IDD_USER_INPUT_FSTAR", "message 150"}));
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[0], 0.8);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[1], 0.5);
    EXPECT_DOUBLE_EQ(app.m_layerUserFstar[2], 0.8);
}

} // namespace

// The program manager, its limit-value dialogs and the two mode warnings on
// the Qt backend (offscreen platform), with the program's pictures: every
// text readable and inside its window, the user's clicks on the real
// widgets reaching the design state, and a picture of each kept in
// test-output/manager/ for a person to look at.

#include "app/AppTestFixture.h"
#include "app/DesktopHooks.h"
#include "app/SampleSession.h"
#include "app/SubsystemSetup.h"
#include "framework/qt/FocusCue.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "manager/StartRules.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"
#include "manager/CWarningAnalysisDesign.h"
#include "manager/CWarningDesignAnalysis.h"
#include "notes/NoteSwitch.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"
#include "support/OpenProject.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/manager";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

void Keep(QWidget& w, const std::string& name)
{
    EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + "/" + name))) << name;
}


class ProgramManagerOnQt : public AppTest {
protected:
    ProgramManagerOnQt()
    {
        // The program's dialogs, as a start registers them: the reading of
        // the dialogs at Open reads what the program would, whichever test
        // ran the whole program before.
        InstallSubsystems();
        InstallDesktopHooks(m_qt.Backend());
        WriteNoteSwitch(kSwitchLrfd, false, kTopicLrfd);
        WriteNoteSwitch(kSwitch2020, false, kTopic2020);
        theApp().m_showLrfdNote = 0;
        theApp().m_show2020Note = 0;
    }
    QWidget* Control(fw::Dialog& d, int id) { return m_qt.Backend().ControlWidget(d, id); }
    // An ANALYSIS project of geogrid and modular blocks under AASHTO 2002,
    // where every method is accepted.
    static CQzApp& EveryMethodAccepted()
    {
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        a.m_geometryKind = GEOMETRY_SIMPLE;
        return a;
    }

    QtSession m_qt;
};

TEST_F(ProgramManagerOnQt, ProgramManagerShowsWholeAndTakesTheUsersClicks)
{
    // An ANALYSIS project with metal strips under AASHTO 2017-2020 and the
    // Coherent Gravity option B: nearly every control of the window shows.
    CQzApp& a = theApp();
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_cgmOption = CGM_OPTION_B;
    a.m_layoutLength[0] = 5.0;
    DeriveFromChoices(a); // the codes and factors these choices take, as the clicks leave them
    CStart start(a);
    start.Create(nullptr);
    ProcessEvents();
    QWidget* w = m_qt.Backend().WidgetOf(start);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "PROGRAM  MANAGER");
    for (const std::string& fault : kolv::test::UnreadableTexts(*w)) ADD_FAILURE() << fault;
    Keep(*w, "program_manager.png");

    // The user clicks "-- DESIGN MODE --": the warning asks, Cancel keeps ANALYSIS.
    m_qt.OnDialog("IDD_WARNING_ANALYSIS_DESIGN", [&](QWidget& dw, fw::Dialog& d) {
        for (const std::string& fault : kolv::test::UnreadableTexts(dw)) ADD_FAILURE() << fault;
        Keep(dw, "warning_analysis_design.png");
        kolv::test::LeftClick(Control(d, fw::IDCANCEL));
    });
    kolv::test::LeftClick(Control(start, CStart::kDesignMode));
    ProcessEvents();
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(start.IsDlgButtonChecked(CStart::kAnalysisMode), fw::BST_CHECKED);

    // Imperial units and the simplified internal method, clicked.
    // (on the indicator: a radio takes clicks on its circle and its text only)
    for (int id : {CStart::kUnitsImperial, CStart::kSimplified}) {
        QWidget* radio = Control(start, id);
        kolv::test::LeftClickAt(radio, 6, radio->height() / 2);
    }
    ProcessEvents();
    EXPECT_EQ(a.m_unitSystem, UNITS_IMPERIAL);
    EXPECT_EQ(a.m_internalMethod, INTERNAL_SIMPLIFIED);
    EXPECT_FALSE(Control(start, CStart::kCgmOption)->isVisible());
    start.DestroyWindow();

    // A new project in Czech with the resource names shown.
    ResetAppForTesting();
    theApp().m_showLrfdNote = theApp().m_show2020Note = 0;
    theApp().m_language = LANGUAGE_CZECH;
    theApp().m_hideDialogIds = 0;
    CStart fresh(theApp());
    fresh.Create(nullptr);
    ProcessEvents();
    QWidget* freshWidget = m_qt.Backend().WidgetOf(fresh);
    ASSERT_NE(freshWidget, nullptr);
    for (const std::string& fault : kolv::test::UnreadableTexts(*freshWidget)) ADD_FAILURE() << fault;
    Keep(*freshWidget, "program_manager_new_czech.png");
    fresh.DestroyWindow();
}

TEST_F(ProgramManagerOnQt, LimitDialogsAndTheDesignWarningShowWhole)
{
    struct Row {
        const char* name;
        int method;
    };
    const Row rows[] = {{"IDD_START_DESIGN", METHOD_AASHTO_98},
                        {"IDD_START_DESIGN_LRFD", METHOD_AASHTO_2017},
                        {"IDD_START_ANALYSIS", METHOD_AASHTO_2002},
                        {"IDD_START_ANALYSIS_LRFD", METHOD_AASHTO_2007}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        theApp().m_designMethod = r.method;
        bool shown = false;
        m_qt.OnDialog(r.name, [&](QWidget& dw, fw::Dialog& d) {
            shown = true;
            for (const std::string& fault : kolv::test::UnreadableTexts(dw)) ADD_FAILURE() << fault;
            Keep(dw, std::string(r.name) + ".png");
            // The user types a pullout value and clicks OK.
            kolv::test::TypeInto(Control(d, CLimitValues::kPullout), "1.9");
            kolv::test::LeftClick(Control(d, fw::IDOK));
        });
        const std::string name = r.name;
        if (name == "IDD_START_DESIGN") CStartDesign().DoModal();
        else if (name == "IDD_START_DESIGN_LRFD") CStartDesignLRFD().DoModal();
        else if (name == "IDD_START_ANALYSIS") CStartAnalysis().DoModal();
        else CStartAnalysis_LRFD().DoModal();
        EXPECT_TRUE(shown);
        EXPECT_EQ(r.method >= METHOD_AASHTO_2007 ? theApp().m_cdrPullout : theApp().m_fsPullout, 1.9);
    }

    m_qt.OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [&](QWidget& dw, fw::Dialog& d) {
        for (const std::string& fault : kolv::test::UnreadableTexts(dw)) ADD_FAILURE() << fault;
        Keep(dw, "warning_design_analysis.png");
        kolv::test::LeftClick(Control(d, fw::IDOK));
    });
    CWarningDesignAnalysis warning;
    warning.DoModal();
    EXPECT_EQ(warning.m_cancelled, 0);
    EXPECT_EQ(theApp().m_mode, MODE_ANALYSIS);
}

// Tab from the window's opening to the chosen radio of a group.
void TabTo(const fw::Dialog& d, int id)
{
    using kolv::test::FocusWidget;
    for (int presses = 0; presses < 40 && d.GetFocusId() != id; ++presses)
        kolv::test::PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
    ProcessEvents();
    ASSERT_EQ(d.GetFocusId(), id);
}

// With the keyboard alone: Tab comes to the method group on its chosen
// method, and the arrows move the keyboard along the methods in the order
// they stand on the screen (AASHTO 98, 2002, NCMA, 2007, FHWA, 2017,
// Stiffness), not in the order of their codes, choosing none: each method
// is a command, as a toolbar's button. Space or Enter chooses the one with
// the keyboard.
TEST_F(ProgramManagerOnQt, TabReachesTheMethodsTheArrowsWalkThemAsTheyStandAndSpaceOrEnterChooses)
{
    CQzApp& a = EveryMethodAccepted();
    CStart start(a);
    start.Create(nullptr);
    ProcessEvents();
    using kolv::test::FocusWidget;
    using kolv::test::PressKeyAsKeyboard;
    QWidget* chosen = Control(start, CStart::kMethodAashto2002);
    const QImage without = chosen->grab().toImage();
    TabTo(start, CStart::kMethodAashto2002);
    EXPECT_EQ(FocusWidget(), chosen);
    Keep(*m_qt.Backend().WidgetOf(start), "program_manager_tab_to_method.png");

    // Chosen or not, the one with the keyboard shows it, clear of its text,
    // and as plainly: a chosen one's edge only turned a little bluer before.
    using kolv::test::FocusCueOf;
    const kolv::test::FocusCue chosenCue = FocusCueOf(*chosen, without, chosen->grab().toImage());
    EXPECT_TRUE(kolv::test::IsAClearCue(chosenCue));
    QWidget* other = Control(start, CStart::kMethodNcma);
    const QImage otherWithout = other->grab().toImage();
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Down);
    ProcessEvents();
    ASSERT_EQ(FocusWidget(), other);
    const kolv::test::FocusCue otherCue = FocusCueOf(*other, otherWithout, other->grab().toImage());
    EXPECT_TRUE(kolv::test::IsAClearCue(otherCue));
    EXPECT_GE(chosenCue.plain, otherCue.plain * 3 / 4)
        << "the chosen method's cue: " << chosenCue.plain << " pixels plainly changed; another's: " << otherCue.plain;
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Up);

    struct Step {
        int key, radio;
    };
    const Step steps[] = {
        {Qt::Key_Down, CStart::kMethodNcma},
        {Qt::Key_Down, CStart::kMethodAashto2007},
        {Qt::Key_Right, CStart::kMethodFhwa},
        {Qt::Key_Down, CStart::kMethodAashto2017},
        {Qt::Key_Down, CStart::kMethodStiffness},
        {Qt::Key_Down, CStart::kMethodAashto98}, // round to the top
        {Qt::Key_Down, CStart::kMethodAashto2002},
        {Qt::Key_Up, CStart::kMethodAashto98},
        {Qt::Key_Left, CStart::kMethodStiffness},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.radio);
        PressKeyAsKeyboard(FocusWidget(), step.key);
        ProcessEvents();
        EXPECT_EQ(start.GetFocusId(), step.radio);
        EXPECT_EQ(FocusWidget(), Control(start, step.radio));
        EXPECT_EQ(a.m_designMethod, METHOD_AASHTO_2002);
        EXPECT_EQ(start.IsDlgButtonChecked(CStart::kMethodAashto2002), fw::BST_CHECKED);
        EXPECT_EQ(start.IsDlgButtonChecked(step.radio), step.radio == CStart::kMethodAashto2002 ? fw::BST_CHECKED : fw::BST_UNCHECKED);
    }
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Space);
    ProcessEvents();
    EXPECT_EQ(a.m_designMethod, METHOD_STIFFNESS_2020);
    EXPECT_EQ(start.IsDlgButtonChecked(CStart::kMethodStiffness), fw::BST_CHECKED);
    EXPECT_EQ(start.IsDlgButtonChecked(CStart::kMethodAashto2002), fw::BST_UNCHECKED);
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Up); // to AASHTO 2017-2020
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(a.m_designMethod, METHOD_AASHTO_2017);
    EXPECT_EQ(start.IsDlgButtonChecked(CStart::kMethodAashto2017), fw::BST_CHECKED);
    EXPECT_EQ(start.GetFocusId(), CStart::kMethodAashto2017);
    EXPECT_TRUE(m_qt.Backend().WidgetOf(start)->isVisible()) << "Enter hid the window";
    EXPECT_EQ(m_qt.Shown(), std::vector<std::string>{});
    // Tab leaves the group for the next stop, and Shift+Tab comes back to
    // the chosen method.
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_NE(start.GetFocusId(), CStart::kMethodAashto2017);
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Backtab);
    ProcessEvents();
    EXPECT_EQ(start.GetFocusId(), CStart::kMethodAashto2017);
    start.DestroyWindow();
}

// The arrows walked through the methods and back to where they began
// leave the project as it was: passing a method no longer runs it (which
// cleared the seismicity, the live load's Tmax option, the facing under
// NCMA and the water).
TEST_F(ProgramManagerOnQt, PassingMethodsWithTheArrowsLeavesTheProjectAsItWas)
{
    struct Case {
        const char* file;
        bool analysisWithWater; // the sample turned into an ANALYSIS of a wall in water
        std::vector<int> keys;
    };
    const int D = Qt::Key_Down, U = Qt::Key_Up;
    const Case cases[] = {
        {"seismic_lrfd.ZIRk", false, {Qt::Key_Right, Qt::Key_Left}},
        {"seismic_asd_imperial.ZIRk", false, {D, D, D, D, D, U, U, U, U, U}},
        {"seismic_asd_imperial.ZIRk", true, {D, U}}, // through NCMA and back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.analysisWithWater ? " in ANALYSIS with water" : ""));
        CQzApp& a = theApp();
        ASSERT_TRUE(kolv::file::LoadProject(a, kolv::test::ExamplesFolder() + c.file).ok());
        a.m_showLrfdNote = a.m_show2020Note = 0;
        if (c.analysisWithWater) {
            a.m_mode = MODE_ANALYSIS;
            a.m_facingTypeAnl = a.m_facingType;
            a.m_waterExists = 1;
            a.m_waterHw1 = a.m_waterHw2 = 1.0;
            // Water that exists affects the bearing capacity, or the
            // navigator refuses the pair (No.4003) and the note at Open
            // names it.
            a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
        }
        CStart start(a);
        start.Create(nullptr);
        ProcessEvents();
        // What the window made of the project as it opened is the project.
        auto before = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProjectBytes(*before, kolv::file::WriteProjectBytes(a)).ok());
        int method = 0;
        for (int id : {CStart::kMethodAashto98, CStart::kMethodAashto2002, CStart::kMethodNcma, CStart::kMethodAashto2007,
                       CStart::kMethodFhwa, CStart::kMethodAashto2017, CStart::kMethodStiffness})
            if (start.IsDlgButtonChecked(id) == fw::BST_CHECKED) method = id;
        ASSERT_NE(method, 0);
        const std::size_t shown = m_qt.Shown().size();
        TabTo(start, method);
        for (const int key : c.keys) kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), key);
        ProcessEvents();
        EXPECT_EQ(start.GetFocusId(), method);
        EXPECT_EQ(kolv::test::StoredDifferences(*before, a), "");
        EXPECT_EQ(m_qt.Shown().size(), shown) << m_qt.Shown().back();
        start.DestroyWindow();
    }
}

// Every choice of the window answers its mnemonic (the methods, geometries,
// facings and reinforcements, the modes, the units and the versions): Alt
// and the underlined letter choose it, and the keyboard goes to it. The
// letters are the window's own, each once; F, V, H and E open the main
// window's menus. The metal reinforcements come last among the materials,
// the modes after the methods (NCMA takes no DESIGN).
TEST_F(ProgramManagerOnQt, EveryChoiceAnswersItsMnemonic)
{
    CQzApp& a = EveryMethodAccepted();
    a.m_noLengthsNoteShown = 1; // back to ANALYSIS without DESIGN lengths: told once already
    CStart start(a);
    start.Create(nullptr);
    ProcessEvents();
    // Some choices bring the program's note on them, answered with Enter.
    struct Pick {
        int key, radio;
        int CQzApp::*field;
        int value;
        const char* dialog = nullptr; // the note's resource name
        int message = 0;              // or the message's number
    };
    const Pick picks[] = {
        {Qt::Key_9, CStart::kMethodAashto98, &CQzApp::m_designMethod, METHOD_AASHTO_98},
        {Qt::Key_2, CStart::kMethodAashto2002, &CQzApp::m_designMethod, METHOD_AASHTO_2002},
        {Qt::Key_1, CStart::kMethodNcma, &CQzApp::m_designMethod, METHOD_NCMA_1997},
        {Qt::Key_L, CStart::kMethodAashto2007, &CQzApp::m_designMethod, METHOD_AASHTO_2007},
        {Qt::Key_N, CStart::kMethodFhwa, &CQzApp::m_designMethod, METHOD_FHWA_NHI_10_024},
        {Qt::Key_0, CStart::kMethodStiffness, &CQzApp::m_designMethod, METHOD_STIFFNESS_2020},
        {Qt::Key_7, CStart::kMethodAashto2017, &CQzApp::m_designMethod, METHOD_AASHTO_2017},
        {Qt::Key_C, CStart::kComplex, &CQzApp::m_geometryKind, GEOMETRY_COMPLEX, "IDD_NOTE_920"},
        {Qt::Key_I, CStart::kSimple, &CQzApp::m_geometryKind, GEOMETRY_SIMPLE},
        {Qt::Key_O, CStart::kWrapAround, &CQzApp::m_facingTypeAnl, FACING_WRAP_AROUND, nullptr, 2041},
        {Qt::Key_U, CStart::kFullHeight, &CQzApp::m_facingTypeAnl, FACING_FULL_HEIGHT_PRECAST},
        {Qt::Key_P, CStart::kSegmental, &CQzApp::m_facingTypeAnl, FACING_SEGMENTAL_PANELS},
        {Qt::Key_B, CStart::kBlocks, &CQzApp::m_facingTypeAnl, FACING_MODULAR_BLOCKS},
        {Qt::Key_X, CStart::kGeotextile, &CQzApp::m_reinforcementKind, REINF_GEOTEXTILE},
        {Qt::Key_G, CStart::kGeogrid, &CQzApp::m_reinforcementKind, REINF_GEOGRID},
        {Qt::Key_R, CStart::kMetalMat, &CQzApp::m_reinforcementKind, REINF_METAL_MAT, nullptr, 178},
        {Qt::Key_T, CStart::kMetalStrip, &CQzApp::m_reinforcementKind, REINF_METAL_STRIP, nullptr, 177},
        {Qt::Key_M, CStart::kUnitsImperial, &CQzApp::m_unitSystem, UNITS_IMPERIAL},
        {Qt::Key_S, CStart::kUnitsSi, &CQzApp::m_unitSystem, UNITS_SI},
        {Qt::Key_A, CStart::kAsianPacific, &CQzApp::m_unitLabelVariant, UNIT_LABELS_ASIAN_PACIFIC},
        {Qt::Key_W, CStart::kWestern, &CQzApp::m_unitLabelVariant, UNIT_LABELS_WESTERN},
        // Enter changes the mode (C&hange is the warning's default button).
        {Qt::Key_D, CStart::kDesignMode, &CQzApp::m_mode, MODE_DESIGN, "IDD_WARNING_ANALYSIS_DESIGN"},
        {Qt::Key_Y, CStart::kAnalysisMode, &CQzApp::m_mode, MODE_ANALYSIS, "IDD_WARNING_DESIGN_ANALYSIS"},
    };
    const auto enter = [](QWidget&, fw::Dialog&) { kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return); };
    // Every choice shows its letter underlined, and no two share one.
    std::set<QChar> letters;
    for (const auto& c : start.Controls()) {
        if (c->Kind() != fw::ControlKind::Radio || !c->HasStyle(fw::st::PushLike)) continue;
        const QString text = QString::fromStdString(c->GetWindowText());
        const qsizetype mark = text.indexOf('&');
        ASSERT_TRUE(mark >= 0 && mark + 1 < text.size()) << "no letter: " << c->GetWindowText();
        const QChar letter = text.at(mark + 1).toUpper();
        EXPECT_TRUE(letters.insert(letter).second) << "twice: " << QString(letter).toStdString();
        EXPECT_EQ(QStringLiteral("FVHE").indexOf(letter), -1) << "a menu's letter: " << c->GetWindowText();
        EXPECT_TRUE(std::any_of(std::begin(picks), std::end(picks), [&](const Pick& p) { return p.radio == c->GetDlgCtrlID(); }))
            << "not tried: " << c->GetWindowText();
    }
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.radio);
        const std::size_t shown = m_qt.Shown().size();
        if (pick.dialog) m_qt.OnDialog(pick.dialog, enter);
        if (pick.message) m_qt.OnMessage(pick.message, enter);
        kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), pick.key, Qt::AltModifier);
        ProcessEvents();
        EXPECT_EQ(a.*pick.field, pick.value);
        EXPECT_EQ(start.IsDlgButtonChecked(pick.radio), fw::BST_CHECKED);
        EXPECT_EQ(start.GetFocusId(), pick.radio);
        EXPECT_EQ(m_qt.Shown().size(), shown + (pick.dialog || pick.message ? 1 : 0));
    }
    start.DestroyWindow();
}

// The program manager is modeless: a choice made in it on the screen, by
// its letter or a click, goes into the open project at once and marks it,
// so that closing asks to save it; passing over the choices with the
// arrows changes nothing and marks nothing.
TEST_F(ProgramManagerOnQt, AChoiceMadeOnTheScreenMarksTheOpenProject)
{
    kolv::test::OpenProject project;
    CQzApp& a = theApp();
    ASSERT_TRUE(kolv::file::LoadProject(a, kolv::test::ExamplesFolder() + "geotextile_wall.ZIRk").ok());
    a.m_showLrfdNote = a.m_show2020Note = 0;
    CStart start(a);
    start.Create(nullptr);
    ProcessEvents();
    project.doc.SetModifiedFlag(false); // the project as the window opened it
    ASSERT_NE(a.m_facingType, FACING_SEGMENTAL_PANELS);
    ASSERT_NE(a.m_facingType, FACING_MODULAR_BLOCKS);

    kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_P, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(a.m_facingType, FACING_SEGMENTAL_PANELS);
    EXPECT_TRUE(project.doc.IsModified());

    project.doc.SetModifiedFlag(false);
    kolv::test::LeftClick(Control(start, CStart::kBlocks));
    ProcessEvents();
    EXPECT_EQ(a.m_facingType, FACING_MODULAR_BLOCKS);
    EXPECT_TRUE(project.doc.IsModified());

    project.doc.SetModifiedFlag(false);
    kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Right);
    kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Left);
    ProcessEvents();
    EXPECT_EQ(a.m_facingType, FACING_MODULAR_BLOCKS);
    EXPECT_FALSE(project.doc.IsModified());
    start.DestroyWindow();
}

// Esc in the program manager leaves it where it is (one Esc too many after
// a dialog closed hid it), and so does Enter on the internal method's radios,
// which are no commands; its close box still hides it.
TEST_F(ProgramManagerOnQt, EscOrEnterKeepsTheWindowAndTheCloseBoxHidesIt)
{
    CStart start(theApp());
    start.Create(nullptr);
    ProcessEvents();
    QWidget* w = m_qt.Backend().WidgetOf(start);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(kolv::test::FocusWidget(), nullptr);
    kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Escape);
    ProcessEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(start.IsWindowVisible());
    start.GotoDlgCtrl(CStart::kSimplified);
    ProcessEvents();
    ASSERT_EQ(start.GetFocusId(), CStart::kSimplified);
    kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(start.IsWindowVisible());
    EXPECT_EQ(start.GetFocusId(), CStart::kSimplified);
    w->close();
    ProcessEvents();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(start.IsWindowVisible());
    start.DestroyWindow();
}

} // namespace

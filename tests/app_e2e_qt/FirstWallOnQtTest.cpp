// A geogrid wall from File New to the printed report, on the Qt backend
// (offscreen platform), driven as the engineer drives it: README.md's "Your
// first wall", step by step. Each step below is marked with its number in
// the README; it presses the controls by the names the README gives them
// in bold (checked against what the control shows: its text, or the words
// on a picture button's face, or the label beside it) and types into
// fields by their labels. At the end the test reads the README: every step
// must set in bold exactly the names the test acted on in that step, in
// the order it first acted on them, and must name (in bold or in double
// quotes, by the start of its title) every window that the test answered
// in it, unless the window showed in an earlier step already; so the README
// and this way cannot drift apart, and a window the README passes over
// fails the test.
//
// The way: File New and the identification, the program manager's
// choices, the inputs a run and the global search ask for (the wall's
// height, both reinforcement choices with the spacing and the product,
// the soil's strength in the first stratum), a DESIGN run, the switch to
// ANALYSIS and a run with each check's screen, the global stability search
// and its results with one circle on the edge of the grid searched again
// over a wider grid, Save as Text and the DXF file, Print into a PDF file,
// Save, Close, Open (nothing to print until a run), a second run and a
// second search, whose results must be those of the first run and of the
// first search before the Re-Run.
//
// Every window that shows on the way is kept as a picture in
// test-output/e2e/, numbered in the order it showed, and must be readable.
// A window that asks for no particular answer is left as the engineer
// leaves it after reading: with its OK (or RETURN). Every numbered message
// and message box is recorded; none is expected on this way but the
// wrap-around facing's note and the question of the last Close.

#include "app_e2e_qt/FirstWallWay.h"

#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "framework/core/TextFile.h"
#include "framework/qt/GridView.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/PdfPrinting.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::ProcessEvents;
using namespace kolv::test::firstwall;

class FirstWallOnQt : public FirstWallTest {
protected:
    FirstWallOnQt() : FirstWallTest("e2e") {}

    // A control pressed where the engineer presses it: a radio button or
    // check box on its mark, anything else in its middle. It must be there
    // to be pressed.
    void DoPress(const fw::Dialog& d, int id, const std::string& name) override
    {
        QWidget* w = m_user.Control(d, id);
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(w->isVisible()) << name;
        ASSERT_TRUE(w->isEnabled()) << name;
        if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
            kolv::test::LeftClickAt(w, 6, w->height() / 2);
        else
            kolv::test::LeftClick(w);
        ProcessEvents();
    }
    void DoChoose(const fw::Dialog& d, int id, const std::string& name) override { DoPress(d, id, name); }
    void DoType(const fw::Dialog& d, int id, const std::string&, const std::string& text) override
    {
        kolv::test::TypeInto(m_user.Control(d, id), text);
    }
    void DoPressCell(const fw::Dialog& d, int id, int row, int col, const std::string&) override
    {
        auto* table = dynamic_cast<fw::qt::GridView*>(m_user.Control(d, id));
        ASSERT_NE(table, nullptr);
        kolv::test::ClickTableCell(*table, row, col);
    }

    // The file dialog: this path typed as the file name, Enter.
    void OnFileDialog(const std::string& path)
    {
        m_user.On("file", [path](QWidget& w, fw::Window*) {
            auto* name = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            kolv::test::TypeInto(name, path);
            kolv::test::PressKey(name, Qt::Key_Return);
        });
    }

    // A menu command by its path as the README names it: "File > New".
    void Menu(fw::qt::MainWindow& main, int id, const std::string& path)
    {
        QAction* action = main.MenuAction(id);
        ASSERT_NE(action, nullptr) << path;
        ASSERT_TRUE(action->isEnabled()) << path;
        // The item without its shortcut, '&' mark and the dots of one that asks more.
        QString text = action->text().section('\t', 0, 0).remove('&');
        if (text.endsWith(QStringLiteral("..."))) text.chop(3);
        const std::string item = text.toStdString();
        EXPECT_TRUE(path.ends_with("> " + item)) << path << " is " << item;
        m_user.Took(path); // before what the command opens
        action->trigger();
        ProcessEvents();
    }
};

TEST_F(FirstWallOnQt, TheReadmesFirstWallFromFileNewToTheReportAndBackFromItsFile)
{
    const std::string folder = kolv::test::MakeTempDir("e2e");
    const std::string project = folder + "/riverside wall.ZIRk";
    const std::string textReport = folder + "/riverside wall.txt";
    const std::string dxf = folder + "/riverside wall.dxf";
    const std::string pdf = kolv::test::OutputDir() + "/e2e/riverside wall report.pdf";
    QFile::remove(QString::fromStdString(pdf));
    Outcome again;
    std::vector<std::string> searchedAgain;

    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        // README step 1: the splash over the new main window, named by what
        // it says; the engineer's first click closes it and does nothing else.
        ASSERT_NE(CSplashWnd::Current(), nullptr);
        QWidget* splash = Backend().WidgetOf(*CSplashWnd::Current());
        ASSERT_NE(splash, nullptr);
        ASSERT_TRUE(splash->isVisible());
        m_user.ScreenShot("screen_start");
        m_user.Saw(*splash, DrawnNamesOfWindow(*CSplashWnd::Current()), "splash");
        kolv::test::LeftClick(splash);
        ProcessEvents();
        EXPECT_EQ(CSplashWnd::Current(), nullptr);
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);

        // README step 1: File New; the identification asks for the designer.
        CStart* manager = NewProject(frame, [&] { Menu(main, ID_FILE_NEW, "File > New"); });
        ASSERT_NE(manager, nullptr);

        // README steps 2 to 4; a new project is a simple wall in SI units already.
        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_geometryKind, GEOMETRY_SIMPLE);
        EXPECT_EQ(app.m_unitSystem, UNITS_SI);
        ASSERT_NO_FATAL_FAILURE(ChooseTheWall(*manager));
        ASSERT_NO_FATAL_FAILURE(EnterTheInputs(frame, *manager));
        ASSERT_NO_FATAL_FAILURE(RunTheDesign(*manager));

        // README steps 5 and 6, and step 7 on the layout screen they leave
        // open: the text report and the DXF file; RETURN.
        const auto reports = [&](QWidget& w, fw::Dialog& d) {
            m_user.Step(7);
            OnFileDialog(textReport);
            Press(d, 2157, "Save as Text");
            m_user.OnDialog("IDD_CREATE_DXF_FILE", [this, &dxf](QWidget&, fw::Dialog& x) {
                OnFileDialog(dxf);
                Press(x, fw::IDOK, "OK");
            });
            Press(d, 2306, "DXF file");
            m_user.Shot(w, "analysis_layout_after_search");
        };
        ASSERT_NO_FATAL_FAILURE(AnalyseAndSearch(*manager, reports));

        // Still README step 7: Print into a PDF file, picked in the print dialog.
        m_user.OnDialog("IDD_PRINT_SELECT", [this](QWidget&, fw::Dialog& d) { Press(d, fw::IDOK, "OK"); });
        m_user.On("window", [&](QWidget& w, fw::Window*) { kolv::test::PrintToPdfInDialog(w, pdf); });
        Menu(main, ID_FILE_PRINT, "File > Print");

        // README step 8: Save (a new project: under a name), Close, Open, Run.
        // The file keeps the input, not the results: after Open there is
        // nothing to print until a run, and the layout screen's Global
        // results waits for a search; run and search again, they give what
        // the first run and the first search (before the Re-Run) gave.
        m_user.Step(8);
        OnFileDialog(project);
        Menu(main, ID_FILE_SAVE, "File > Save");
        Menu(main, ID_FILE_CLOSE, "File > Close");
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
        OnFileDialog(project);
        Menu(main, ID_FILE_OPEN, "File > Open");
        CStart* reopened = ProgramManager(frame);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(theApp().m_mode, MODE_ANALYSIS);
        EXPECT_FALSE(main.MenuAction(ID_FILE_PRINT)->isEnabled());
        EXPECT_FALSE(main.MenuAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
        ShotOfProjectWindows(frame, "reopened");
        m_user.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget&, fw::Dialog& d) {
            again = ReadOutcome(d);
            QWidget* globalResults = m_user.Control(d, 1990);
            ASSERT_NE(globalResults, nullptr);
            EXPECT_FALSE(globalResults->isEnabled()) << "Global results before a search";
            OnGlobalSearch();
            Press(d, 1562, "Global stability");
            m_user.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget&, fw::Dialog& r) {
                searchedAgain = GlobalTables(r);
                Press(r, fw::IDOK, "RETURN");
            });
            Press(d, 1990, "Global results");
            Press(d, fw::IDOK, "RETURN");
        });
        Press(*reopened, CStart::kRunButton, "Run KOLV + Display Results");
        EXPECT_TRUE(main.MenuAction(ID_FILE_PRINT)->isEnabled());

        // The run and the search changed nothing the project saves: Close
        // asks nothing.
        Menu(main, ID_FILE_CLOSE, "File > Close");
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
    });

    // The README walks this way: step by step, the same names in the same
    // order, and names every window answered on the way.
    EXPECT_EQ(ReadmeSteps().size(), m_user.Walk().size()) << "steps in the README and in the test";
    ExpectTheReadmeNamesTheWalk(m_user);

    // The windows of the way, in their order, among the others that showed.
    const std::vector<std::string> way = {
        "IDD_PROJECT_DESCRIPTION", "IDD_START_DESIGN",   "IDD_MODIFY_INPUT",   "IDD_GEOMETRY",
        "IDD_GEOGRID",             "IDD_UVSPACING",      "IDD_GEOGRID_SPACING", "IDD_TERRAIN_INITIALDATA",
        "IDD_TERRAIN_FIRST_LAYER", "IDD_START_RESULTS",  "IDD_DESIGN_LAYOUT",  "IDD_WARNING_DESIGN_ANALYSIS",
        "IDD_ANALYSIS_LAYOUT",     "IDD_GLOBAL_ROR",     "IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RUN",
        "IDD_DEEPSEATED_Y_N",      "IDD_GLOBAL_RESULTS", "IDD_GLOBAL_RE_SEARCH_GRID", "IDD_GLOBAL_RUN",
        "IDD_CREATE_DXF_FILE",     "IDD_PRINT_SELECT",   "IDD_ANALYSIS_LAYOUT", "IDD_GLOBAL_ROR",
        "IDD_GLOBAL_SEARCH_GRID",  "IDD_GLOBAL_RUN",     "IDD_DEEPSEATED_Y_N", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP",
        "IDD_GLOBAL_RESULTS"};
    ExpectShownInOrder(m_user.Shown(), way);
    // The wrap-around facing's note, and no question at the last Close.
    EXPECT_EQ(m_user.Messages(), (std::vector<std::string>{"message 2041"}));
    ASSERT_FALSE(m_read.layout.table.empty());
    EXPECT_EQ(again, m_read.layout);
    ASSERT_FALSE(m_read.globalTables.empty());
    EXPECT_EQ(searchedAgain, m_read.globalTables);

    // What was written on the way names the project.
    const std::string text = fw::ReadWholeFile(textReport).value_or("");
    EXPECT_NE(text.find("Riverside geogrid wall"), std::string::npos);
    std::string drawing = fw::ReadWholeFile(dxf).value_or("");
    std::erase(drawing, '\r'); // DXF lines end in CR LF
    EXPECT_EQ(drawing.rfind("0\nSECTION\n2\nHEADER\n", 0), 0u) << drawing.substr(0, 40);
    EXPECT_TRUE(drawing.ends_with("0\nEOF\n")) << drawing.substr(drawing.size() > 20 ? drawing.size() - 20 : 0);
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const std::string printed = kolv::test::PdfText(pdf);
        EXPECT_NE(printed.find("Riverside geogrid wall"), std::string::npos);
        EXPECT_NE(printed.find("Grid type A"), std::string::npos);
        EXPECT_NE(printed.find("GLOBAL/COMPOUND STABILITY ANALYSIS"), std::string::npos);
    }
}

} // namespace

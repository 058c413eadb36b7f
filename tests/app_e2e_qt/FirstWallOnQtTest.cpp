// A geogrid wall from File New to the printed report, on the Qt backend
// (offscreen platform), driven as the engineer drives it: menus, buttons
// and typed text on the real windows. The way: File New and the
// identification, the program manager's choices, every input dialog the
// navigator opens, a DESIGN run with its results dialog and layout screen,
// the switch to ANALYSIS and a run, the global stability search and its
// results, Save as Text and the DXF file from the layout screen, Print
// into a PDF file, Save, Close, Open and a second run, whose results must
// be those of the first.
//
// Every window that shows on the way is kept as a picture in
// test-output/e2e/, numbered in the order it showed, and must be readable.
// A window that asks for no particular answer is left as the engineer
// leaves it after reading: with its OK (or RETURN). Every numbered message
// and message box is recorded; none is expected on this way.

#include "app/AppIds.h"
#include "app/AppTestFixture.h"
#include "app/CQzDoc.h"
#include "app/DesktopHooks.h"
#include "app_qt/KolvOnQt.h"
#include "framework/core/TextFile.h"
#include "framework/grid/Grid.h"
#include "framework/print/PrintService.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/PdfPrinting.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "manager/navigator/NavigatorRouting.h"
#include "state/Codes.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

// The engineer at the screen: answers each modal window as it shows, by
// the script given for it or, without one, with its OK after reading it.
class User {
public:
    using Act = std::function<void(QWidget& widget, fw::Window* model)>;

    explicit User(fw::qt::QtBackend& backend) : m_backend(backend)
    {
        m_backend.SetShowHook([this](QWidget& w, fw::Window* m) { Answer(w, m); });
        // The pictures of this way only: an earlier way numbered them otherwise.
        QDir folder(QString::fromStdString(Folder()));
        folder.mkpath(".");
        for (const QString& old : folder.entryList({"*.png"}, QDir::Files)) folder.remove(old);
    }
    ~User()
    {
        m_backend.SetShowHook({});
        for (const Script& s : m_scripts)
            if (!s.used) ADD_FAILURE() << "never shown: " << s.key;
    }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // One-shot, in the order given: a dialog by its resource name, "box"
    // (message box), "file" (file dialog) or "window" (any other).
    void On(std::string key, Act act) { m_scripts.push_back({std::move(key), std::move(act)}); }
    void OnDialog(std::string name, std::function<void(QWidget&, fw::Dialog&)> act)
    {
        On(std::move(name), [act](QWidget& w, fw::Window* m) { act(w, *dynamic_cast<fw::Dialog*>(m)); });
    }
    // The file dialog: this path typed as the file name, Enter.
    void OnFileDialog(const std::string& path)
    {
        On("file", [this, path](QWidget& w, fw::Window*) {
            auto* name = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            kolv::test::TypeInto(name, path);
            kolv::test::PressKey(name, Qt::Key_Return);
        });
    }

    // The picture of a window that is up, numbered with the others.
    void Shot(QWidget& w, const std::string& what) { kolv::test::ReadableShot(w, NextPicture(what)); }

    void ScreenShot(const std::string& what)
    {
        ProcessEvents();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(NextPicture(what)))) << what;
    }

    QWidget* Control(const fw::Dialog& d, int id) const { return m_backend.ControlWidget(d, id); }

    const std::vector<std::string>& Shown() const { return m_shown; }
    // Numbered messages and message boxes, in order.
    const std::vector<std::string>& Messages() const { return m_messages; }
    const std::vector<std::string>& Pictures() const { return m_pictures; }
    static std::string Folder() { return kolv::test::OutputDir() + "/e2e"; }

private:
    struct Script {
        std::string key;
        Act act;
        bool used = false;
    };

    std::string NextPicture(const std::string& what)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%02d_", static_cast<int>(m_pictures.size()) + 1);
        std::string name = number + what + ".png";
        m_pictures.push_back(name);
        return Folder() + "/" + name;
    }

    void Answer(QWidget& widget, fw::Window* model)
    {
        std::string key;
        auto* dlg = dynamic_cast<fw::Dialog*>(model);
        if (dlg && dlg->GetMessageNumber() != 0) {
            key = "message " + std::to_string(dlg->GetMessageNumber());
            m_messages.push_back(key);
        } else if (dlg) {
            key = dlg->DebugName();
        } else if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
            key = "box";
            m_messages.push_back("box: " + box->text().toStdString());
        } else if (qobject_cast<QFileDialog*>(&widget)) {
            key = "file";
        } else {
            key = "window";
        }
        m_shown.push_back(key);
        ProcessEvents(); // its first paint
        std::string picture = key;
        for (char& c : picture)
            if (c == ' ') c = '_';
        if (dlg)
            kolv::test::ReadableShot(widget, NextPicture(picture));
        else
            EXPECT_TRUE(widget.grab().save(QString::fromStdString(NextPicture(picture)))) << key;

        QPointer<QWidget> guard(&widget);
        bool scripted = false;
        for (Script& s : m_scripts)
            if (!s.used && s.key == key) {
                s.used = scripted = true;
                Act act = s.act; // the script may add scripts
                act(widget, model);
                break;
            }
        if (!scripted) ReadAndClose(widget, dlg);
        const bool open = dlg ? !dlg->HasEnded() && guard : guard && guard->isVisible();
        if (open) {
            ADD_FAILURE() << key << " is still open after its answer; cancelled";
            if (dlg)
                dlg->EndDialog(fw::IDCANCEL);
            else if (auto* q = qobject_cast<QDialog*>(guard.data()))
                q->reject();
        }
    }

    // OK (or RETURN) clicked; a window without one takes its default answer.
    void ReadAndClose(QWidget& widget, fw::Dialog* dlg)
    {
        if (dlg) {
            QWidget* ok = m_backend.ControlWidget(*dlg, fw::IDOK);
            if (ok && ok->isVisible() && ok->isEnabled())
                kolv::test::LeftClick(ok);
            else
                dlg->EndDialog(dlg->GetDefaultAnswer());
        } else if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
            if (QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0)) b->click();
        } else {
            ADD_FAILURE() << "no answer for " << widget.windowTitle().toStdString();
            if (auto* q = qobject_cast<QDialog*>(&widget)) q->reject();
        }
    }

    fw::qt::QtBackend& m_backend;
    std::vector<Script> m_scripts;
    std::vector<std::string> m_shown;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_pictures;
};

// A press where the engineer presses: a radio button or check box on its
// mark, anything else in its middle. It must be there to be pressed.
void Press(QWidget* w, const char* what)
{
    ASSERT_NE(w, nullptr) << what;
    ASSERT_TRUE(w->isVisible()) << what;
    ASSERT_TRUE(w->isEnabled()) << what;
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
        kolv::test::LeftClickAt(w, 6, w->height() / 2);
    else
        kolv::test::LeftClick(w);
    ProcessEvents();
}

// What an ANALYSIS run shows and stores: the table of the layout screen as
// the engineer reads it, and the stored values behind the verdicts.
struct Outcome {
    std::vector<std::string> table;
    std::vector<std::string> values;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

void Add(std::vector<std::string>& to, const char* name, const double* v, int n)
{
    for (int i = 0; i < n; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%s[%d] = %.17g", name, i, v[i]);
        to.emplace_back(text);
    }
}

Outcome ReadOutcome(const fw::Dialog& layout)
{
    Outcome o;
    if (const fw::Control* c = layout.GetDlgItem(2352); c && c->GetGrid()) {
        const fw::Grid& g = *c->GetGrid();
        for (int row = 0; row <= g.MaxRows(); ++row)
            for (int col = 0; col <= g.MaxCols(); ++col) o.table.push_back(g.CellText(col, row));
    }
    const CQzApp& a = theApp();
    const int n = std::clamp(a.m_layoutLayerCount, 0, 100);
    Add(o.values, "layers", std::vector<double>{double(n)}.data(), 1);
    Add(o.values, "elevation", a.m_layoutElevation, n);
    Add(o.values, "length", a.m_layoutLength, n);
    Add(o.values, "bearing", &a.m_bearingFsStatic, 1);
    Add(o.values, "sliding", a.m_slidingFsStatic, n + 1);
    Add(o.values, "eccentricity", a.m_eccEoverLStatic, n + 1);
    Add(o.values, "Tmax", a.m_intTmaxNominal, n);
    Add(o.values, "strength ratio", a.m_intRatioStatic, n);
    Add(o.values, "pullout CDR", a.m_pulloutCdrStaticAnalysis, n);
    return o;
}

class FirstWallOnQt : public AppTest {
protected:
    FirstWallOnQt() { InstallDesktopHooks(m_qt.Backend()); }

    fw::qt::QtBackend& Backend() { return m_qt.Backend(); }

    // The program started as its main starts it, past the first screen;
    // `session` runs where the event loop would.
    int Run(const std::function<void(CMainFrame&, fw::qt::MainWindow&)>& session)
    {
        m_user.OnDialog("IDD_FIRST_SCREEN", [this](QWidget&, fw::Dialog& d) {
            Press(m_user.Control(d, 1116), "I accept"); // "By clicking here, you confirm ..."
        });
        return kolv::test::RunKolvOnQt(Backend(), session);
    }

    void Menu(fw::qt::MainWindow& main, int id)
    {
        QAction* action = main.MenuAction(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
        ProcessEvents();
    }

    CStart* ProgramManager(CMainFrame& frame)
    {
        auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
        return doc ? dynamic_cast<CStart*>(doc->Windows().Get(ProjectWindowKind::ProgramManager)) : nullptr;
    }

    // The screen as the engineer sees it (the main window and the project
    // windows over it), then each project window, checked for readability.
    void ShotOfProjectWindows(CMainFrame& frame, const std::string& when)
    {
        m_user.ScreenShot("screen_" + when);
        auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        const std::pair<ProjectWindowKind, const char*> kinds[] = {{ProjectWindowKind::ProgramManager, "program_manager"},
                                                                   {ProjectWindowKind::WallGeometry, "wall_geometry"},
                                                                   {ProjectWindowKind::Terrain, "terrain"}};
        for (const auto& [kind, name] : kinds) {
            fw::Window* w = doc->Windows().Get(kind);
            ASSERT_NE(w, nullptr) << name;
            QWidget* widget = Backend().WidgetOf(*w);
            ASSERT_NE(widget, nullptr) << name;
            m_user.Shot(*widget, std::string(name) + "_" + when);
        }
    }

    // The layout screen of an ANALYSIS run: its outcome read, then RETURN.
    void ReadAnalysisLayout(Outcome& into)
    {
        m_user.OnDialog("IDD_ANALYSIS_LAYOUT", [&into, this](QWidget&, fw::Dialog& d) {
            into = ReadOutcome(d);
            Press(m_user.Control(d, fw::IDOK), "RETURN");
        });
    }

    QtSession m_qt;
    fw::qt::QtPrintService m_printer;
    fw::ScopedPrintService m_usePrinter{m_printer};
    User m_user{m_qt.Backend()};
};

TEST_F(FirstWallOnQt, NewGeogridWallDesignedAnalysedReportedSavedAndReopened)
{
    const std::string folder = kolv::test::MakeTempDir("e2e");
    const std::string project = folder + "/riverside wall.ZIRk";
    const std::string textReport = folder + "/riverside wall.txt";
    const std::string dxf = folder + "/riverside wall.dxf";
    const std::string pdf = kolv::test::OutputDir() + "/e2e/riverside wall report.pdf";
    QFile::remove(QString::fromStdString(pdf));
    Outcome first, again;

    Run([&](CMainFrame& frame, fw::qt::MainWindow& main) {
        CSplashWnd::HideSplash();
        ProcessEvents();
        m_user.ScreenShot("screen_start");

        // File New: the identification, typed.
        m_user.OnDialog("IDD_PROJECT_DESCRIPTION", [this](QWidget&, fw::Dialog& d) {
            kolv::test::TypeInto(m_user.Control(d, 1333), "Riverside geogrid wall");
            kolv::test::TypeInto(m_user.Control(d, 1335), "J. Novak");
            Press(m_user.Control(d, fw::IDOK), "OK");
        });
        Menu(main, ID_FILE_NEW);
        EXPECT_EQ(theApp().m_projectTitle, "Riverside geogrid wall");
        CStart* manager = ProgramManager(frame);
        ASSERT_NE(manager, nullptr);
        ShotOfProjectWindows(frame, "new_project");

        // The program manager: DESIGN under AASHTO 2002, geogrid, a
        // wrap-around facing, SI units.
        for (const auto& [id, what] : std::vector<std::pair<int, const char*>>{{CStart::kDesignMode, "DESIGN MODE"},
                                                                               {CStart::kMethodAashto2002, "AASHTO 2002"},
                                                                               {CStart::kGeogrid, "Geogrid"},
                                                                               {CStart::kWrapAround, "Wrap around"},
                                                                               {CStart::kUnitsSi, "SI units"}})
            Press(m_user.Control(*manager, id), what);
        const CQzApp& app = theApp();
        ASSERT_EQ(app.m_mode, MODE_DESIGN);
        ASSERT_EQ(app.m_designMethod, METHOD_AASHTO_2002);
        ASSERT_EQ(app.m_reinforcementKind, REINF_GEOGRID);
        ASSERT_EQ(app.m_facingType, FACING_WRAP_AROUND);
        ASSERT_EQ(app.m_unitSystem, UNITS_SI);
        m_user.Shot(*Backend().WidgetOf(*manager), "program_manager_design");

        // The navigator: every button that shows, in its order, and the
        // dialogs each leads to. The wall is typed where it differs from
        // a new project's: H = 5.5 m, one uniform length at 0.6 m equal
        // spacing from 0.2 m.
        m_user.OnDialog("IDD_GEOMETRY", [this](QWidget&, fw::Dialog& d) {
            kolv::test::TypeInto(m_user.Control(d, 1022), "5.5");
            Press(m_user.Control(d, fw::IDOK), "OK");
        });
        m_user.OnDialog("IDD_GEOGRID", [this](QWidget&, fw::Dialog& d) {
            Press(m_user.Control(d, 1101), "uniform length");
            m_user.OnDialog("IDD_UVSPACING", [this](QWidget&, fw::Dialog& s) {
                Press(m_user.Control(s, 1403), "by spacing");
                kolv::test::TypeInto(m_user.Control(s, 1404), "0.6");
                kolv::test::TypeInto(m_user.Control(s, 1406), "0.2");
                Press(m_user.Control(s, fw::IDOK), "OK");
            });
            // The product, named for the report's tables.
            m_user.OnDialog("IDD_GEOGRID_SPACING", [this](QWidget&, fw::Dialog& s) {
                kolv::test::TypeInto(m_user.Control(s, 1701), "UX 1500");
                Press(m_user.Control(s, fw::IDOK), "OK");
            });
            Press(m_user.Control(d, 1104), "equally spaced");
            Press(m_user.Control(d, fw::IDOK), "OK");
        });
        // The stratum under and around the wall: sand of phi = 30 degrees
        // (a new project gives it no shear strength).
        m_user.OnDialog("IDD_TERRAIN_FIRST_LAYER", [this](QWidget&, fw::Dialog& d) {
            kolv::test::TypeInto(m_user.Control(d, 1394), "19");
            kolv::test::TypeInto(m_user.Control(d, 1295), "30");
            Press(m_user.Control(d, fw::IDOK), "OK");
        });
        std::vector<std::string> routed;
        m_user.OnDialog("IDD_MODIFY_INPUT", [&](QWidget&, fw::Dialog& d) {
            for (navigator::NavButton b : navigator::kAllButtons) {
                QWidget* w = m_user.Control(d, navigator::ButtonId(b));
                if (!w || !w->isVisible() || !w->isEnabled()) continue;
                if (b == navigator::NavButton::CoherentGravityMethod || b == navigator::NavButton::CgmOption) continue;
                const std::vector<navigator::DialogStep> route = navigator::RouteButton(navigator::CaseFromApp(theApp()), b);
                const std::size_t before = m_user.Shown().size();
                Press(w, navigator::ButtonName(b));
                // The route's dialogs showed, in their order (others may open from them).
                std::size_t at = before;
                for (const navigator::DialogStep& step : route) {
                    while (at < m_user.Shown().size() && m_user.Shown()[at] != step.resourceName) ++at;
                    EXPECT_LT(at, m_user.Shown().size()) << navigator::ButtonName(b) << " did not open " << step.resourceName;
                    routed.emplace_back(step.resourceName);
                }
            }
            Press(m_user.Control(d, fw::IDOK), "OK");
        });
        Press(m_user.Control(*manager, CStart::kModifyInput), "Modify input");
        EXPECT_DOUBLE_EQ(app.m_wallHeight, 5.5);
        EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
        EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE);
        EXPECT_DOUBLE_EQ(app.m_uniformSpacing, 0.6);
        // A simple DESIGN wall under an allowable-stress method with a
        // wrap-around facing: no facing chain, no load and resistance factors.
        EXPECT_EQ(routed, (std::vector<std::string>{"IDD_PROJECT_DESCRIPTION", "IDD_GEOMETRY", "IDD_FOUNDATION_SOIL",
                                                    "IDD_MODIFY_WATER", "IDD_GEOGRID", "IDD_SEISMICITY",
                                                    "IDD_TERRAIN_INITIALDATA", "IDD_START_DESIGN"}));
        ShotOfProjectWindows(frame, "input_done");

        // DESIGN run: the results dialog, its LAYOUT, RETURN twice.
        m_user.OnDialog("IDD_START_RESULTS", [this](QWidget&, fw::Dialog& d) {
            Press(m_user.Control(d, 1459), "LAYOUT");
            Press(m_user.Control(d, fw::IDOK), "RETURN");
        });
        Press(m_user.Control(*manager, CStart::kRunButton), "Run");
        EXPECT_EQ(app.m_resultsAvailable, 1);
        const int designedLayers = app.m_layoutLayerCount;
        EXPECT_GT(designedLayers, 0);

        // ANALYSIS of the designed layout; the global stability search from
        // its layout screen, then Save as Text and the DXF file.
        Press(m_user.Control(*manager, CStart::kAnalysisMode), "ANALYSIS MODE");
        ASSERT_EQ(app.m_mode, MODE_ANALYSIS);
        m_user.OnDialog("IDD_GLOBAL_RUN", [this](QWidget&, fw::Dialog& d) {
            Press(m_user.Control(d, fw::IDOK), "OK");
            // The search's stages come back through the event loop until the window closes.
            while (!d.HasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        m_user.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget&, fw::Dialog& d) {
            first = ReadOutcome(d);
            // Each check's screen, looked at and left with RETURN.
            const std::pair<int, const char*> checks[] = {{1623, "Bearing"},  {1617, "Sliding"},  {1622, "Eccentricity"},
                                                         {1636, "Strength"}, {1621, "Pullout"}};
            for (const auto& [id, name] : checks) Press(m_user.Control(d, id), name);
            Press(m_user.Control(d, 1562), "COMPOUND");
            Press(m_user.Control(d, 1990), "COMPOUND RESULTS");
            m_user.OnFileDialog(textReport);
            Press(m_user.Control(d, 2157), "Save as Text");
            m_user.OnDialog("IDD_CREATE_DXF_FILE", [this, &dxf](QWidget&, fw::Dialog& x) {
                m_user.OnFileDialog(dxf);
                Press(m_user.Control(x, fw::IDOK), "OK");
            });
            Press(m_user.Control(d, 2306), "DXF");
            m_user.Shot(*m_user.Control(d, fw::IDOK)->window(), "analysis_layout_after_search");
            Press(m_user.Control(d, fw::IDOK), "RETURN");
        });
        Press(m_user.Control(*manager, CStart::kRunButton), "Run");
        EXPECT_EQ(app.m_layoutLayerCount, designedLayers);

        // Print into a PDF file, picked in the print dialog.
        m_user.On("window", [&](QWidget& w, fw::Window*) { kolv::test::PrintToPdfInDialog(w, pdf); });
        Menu(main, ID_FILE_PRINT);

        // Save (a new project: under a name), Close, Open, Run.
        m_user.OnFileDialog(project);
        Menu(main, ID_FILE_SAVE);
        Menu(main, ID_FILE_CLOSE);
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
        m_user.OnFileDialog(project);
        Menu(main, ID_FILE_OPEN);
        CStart* reopened = ProgramManager(frame);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(theApp().m_mode, MODE_ANALYSIS);
        ShotOfProjectWindows(frame, "reopened");
        ReadAnalysisLayout(again);
        Press(m_user.Control(*reopened, CStart::kRunButton), "Run");

        // The run changed the project: Close asks whether to save it.
        m_user.On("box", [](QWidget& w, fw::Window*) {
            auto& box = static_cast<QMessageBox&>(w);
            kolv::test::LeftClick(box.button(QMessageBox::No));
        });
        Menu(main, ID_FILE_CLOSE);
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
    });

    // The windows of the way, in their order, among the others that showed.
    const std::vector<std::string> way = {"IDD_MODIFY_INPUT",  "IDD_START_RESULTS",   "IDD_DESIGN_LAYOUT",
                                          "IDD_ANALYSIS_LAYOUT", "IDD_GLOBAL_RUN",    "IDD_GLOBAL_RESULTS",
                                          "IDD_CREATE_DXF_FILE", "IDD_PRINT_SELECT",  "IDD_ANALYSIS_LAYOUT"};
    auto at = m_user.Shown().begin();
    for (const std::string& name : way) {
        at = std::find(at, m_user.Shown().end(), name);
        EXPECT_NE(at, m_user.Shown().end()) << name << " not shown in its place: " << ::testing::PrintToString(m_user.Shown());
        if (at == m_user.Shown().end()) break;
        ++at;
    }
    // The wrap-around facing's note; the question of the last Close.
    EXPECT_EQ(m_user.Messages(), (std::vector<std::string>{"message 2041", "box: Save changes to riverside wall.ZIRk?"}));
    ASSERT_FALSE(first.table.empty());
    EXPECT_EQ(again, first);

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
        EXPECT_NE(printed.find("UX 1500"), std::string::npos);
        EXPECT_NE(printed.find("GLOBAL/COMPOUND STABILITY ANALYSIS"), std::string::npos);
    }
}

} // namespace

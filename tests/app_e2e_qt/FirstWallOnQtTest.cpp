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

#include "app/AppIds.h"
#include "app/AppTestFixture.h"
#include "app/CQzDoc.h"
#include "app/DesktopHooks.h"
#include "app_qt/KolvOnQt.h"
#include "faces/ButtonFaces.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/print/PrintService.h"
#include "framework/qt/GridView.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/PdfPrinting.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "state/Codes.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

// A name as compared: without blanks, line breaks and '&' marks, so that
// "M O D I  F Y    I N P U T    D A T A" is "MODIFY INPUT DATA" and a
// face's "Global" over "stability" is "Global stability".
std::string Squeezed(std::string_view s)
{
    std::string out;
    for (char c : s)
        if (c != '&' && !std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

// What the engineer reads on a control: its text, or the words drawn on a
// picture button's face.
std::string Shown(const fw::Control& c)
{
    if (c.Kind() != fw::ControlKind::PictureButton) return c.GetWindowText();
    fw::RecordingDC face;
    faces::DrawButtonFace(c.FaceName(fw::ButtonFace::Up), face, {0, 0, 240, 120});
    std::string words;
    for (const std::string& t : face.Texts()) words += t + " ";
    return words;
}

// Whether the dialog shows `label` on a control that is no field: a static
// text, a radio button, a check box or a group box whose text starts so.
bool Labelled(const fw::Dialog& d, std::string_view label)
{
    const std::string want = Squeezed(label);
    for (const auto& c : d.Controls())
        if (c->Kind() != fw::ControlKind::Edit && c->Kind() != fw::ControlKind::ComboBox && c->IsWindowVisible() &&
            Squeezed(Shown(*c)).starts_with(want))
            return true;
    return false;
}

// Whether `name` is the control's own: the start of what it shows or, for
// a picture without words, the label the dialog sets beside it or the
// picture's name.
bool Names(const fw::Dialog& d, int id, std::string_view name)
{
    const fw::Control* c = d.GetDlgItem(id);
    if (!c) return false;
    const std::string shown = Squeezed(Shown(*c)), want = Squeezed(name);
    if (!shown.empty()) return shown.starts_with(want);
    return Squeezed(c->PictureName()) == want || Labelled(d, name);
}

// A name added to a step's names unless the step has it already.
void AddName(std::vector<std::string>& names, const std::string& name)
{
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return Squeezed(n) == Squeezed(name); }))
        names.push_back(name);
}

std::vector<std::string> SqueezedAll(const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(Squeezed(n));
    return out;
}

// A window's name as compared: blanks run together and trimmed, without
// '&' marks, so that "   Search  Grid" is "Search Grid".
std::string Spaced(std::string_view s)
{
    std::string out;
    for (char c : s) {
        if (c == '&') continue;
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// What names a window that showed: its title; a message box, whose title
// is the program's, by what it says; a dialog without a title by the texts
// it shows.
struct ShownWindow {
    std::string title;
    std::vector<std::string> texts;
    std::string Describe() const
    {
        return title.empty() && !texts.empty() ? "\"" + texts.front() + "\" (no title)" : "\"" + title + "\"";
    }
    friend bool operator==(const ShownWindow&, const ShownWindow&) = default;
};

ShownWindow NamesOfWindow(QWidget& widget, const fw::Dialog* dlg)
{
    ShownWindow w;
    if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        w.texts.push_back(Spaced(box->text().toStdString()));
        return w;
    }
    w.title = Spaced(widget.windowTitle().toStdString());
    if (w.title.empty() && dlg)
        for (const auto& c : dlg->Controls())
            if (c->Kind() != fw::ControlKind::Edit && c->Kind() != fw::ControlKind::ComboBox && c->IsWindowVisible())
                if (std::string text = Spaced(Shown(*c)); !text.empty()) w.texts.push_back(text);
    return w;
}

// A window without controls by the words its drawing shows.
ShownWindow DrawnNamesOfWindow(fw::Window& window)
{
    ShownWindow w;
    const fw::Size size = window.GetClientSize();
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
    window.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
    window.PaintOnly(dc);
    for (const std::string& t : dc.Texts()) w.texts.push_back(Spaced(t));
    return w;
}

// Whether `name` is the start of `text`, ending where a word ends.
bool StartsWithWord(const std::string& text, const std::string& name)
{
    return !name.empty() && text.starts_with(name) &&
           (text.size() == name.size() || !std::isalnum(static_cast<unsigned char>(text[name.size()])));
}

// The longest of `names` that names the window (the start of its title,
// or of a text it shows when it has no title); empty when none does.
std::string NameOfWindow(const ShownWindow& w, const std::vector<std::string>& names)
{
    std::string best;
    for (const std::string& n : names) {
        const std::string name = Spaced(n);
        bool namesIt = StartsWithWord(w.title, name);
        for (const std::string& t : w.texts) namesIt = namesIt || StartsWithWord(t, name);
        if (namesIt && name.size() > best.size()) best = name;
    }
    return best;
}

// The numbered steps of README.md's "Your first wall": the names each sets
// in bold, in the order they first appear, and every name it gives (in bold
// or in double quotes).
struct ReadmeStep {
    std::vector<std::string> bold;
    std::vector<std::string> names;
};

std::map<int, ReadmeStep> ReadmeSteps()
{
    const auto readme = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "README.md";
    std::istringstream lines(fw::ReadWholeFile(readme.string()).value_or(""));
    std::map<int, std::string> text;
    bool inSection = false;
    int step = 0;
    const std::regex numbered(R"(^(\d+)\.\s+(.*)$)");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) {
            inSection = line == "## Your first wall";
            step = 0;
            continue;
        }
        if (!inSection) continue;
        std::smatch m;
        if (std::regex_match(line, m, numbered)) {
            step = std::stoi(m[1]);
            text[step] = m[2];
        } else if (step != 0 && (line.empty() || line.starts_with(" "))) {
            text[step] += " " + line;
        } else {
            step = 0; // the text after the list
        }
    }
    std::map<int, ReadmeStep> steps;
    const std::regex bold(R"(\*\*(.+?)\*\*)"), quoted(R"rx("([^"]+)")rx");
    for (const auto& [n, t] : text) {
        ReadmeStep& s = steps[n];
        for (auto it = std::sregex_iterator(t.begin(), t.end(), bold); it != std::sregex_iterator(); ++it) {
            AddName(s.bold, (*it)[1].str());
            s.names.push_back((*it)[1].str());
        }
        for (auto it = std::sregex_iterator(t.begin(), t.end(), quoted); it != std::sregex_iterator(); ++it)
            s.names.push_back((*it)[1].str());
    }
    return steps;
}

// The engineer at the screen: answers each modal window as it shows, by
// the script given for it or, without one, with its OK after reading it;
// and takes the README's steps, keeping the names of what was pressed and
// typed into in each.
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
    // (message box), "file" (file dialog), "message N" or "window" (any other).
    void On(std::string key, Act act) { m_scripts.push_back({std::move(key), std::move(act)}); }
    void OnDialog(std::string name, std::function<void(QWidget&, fw::Dialog&)> act)
    {
        On(std::move(name), [act](QWidget& w, fw::Window* m) { act(w, *dynamic_cast<fw::Dialog*>(m)); });
    }
    // The file dialog: this path typed as the file name, Enter.
    void OnFileDialog(const std::string& path)
    {
        On("file", [path](QWidget& w, fw::Window*) {
            auto* name = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            kolv::test::TypeInto(name, path);
            kolv::test::PressKey(name, Qt::Key_Return);
        });
    }

    // --- the README's steps ---
    void Step(int n)
    {
        EXPECT_GT(n, m_step) << "steps out of the README's order";
        m_step = n;
        m_walk[n];
    }
    void Took(const std::string& name)
    {
        ASSERT_GT(m_step, 0) << name << " before the first step";
        AddName(m_walk[m_step], name);
    }
    const std::map<int, std::vector<std::string>>& Walk() const { return m_walk; }
    // The windows answered in each step, in the order they first showed.
    const std::map<int, std::vector<ShownWindow>>& Windows() const { return m_windows; }

    // A control pressed where the engineer presses it, found by its name.
    void Press(const fw::Dialog& d, int id, const std::string& name)
    {
        EXPECT_TRUE(Names(d, id, name)) << name << " is not what control " << id << " of " << d.DebugName() << " shows";
        Took(name); // before what the press opens
        Click(Control(d, id), name);
    }
    // A field typed into, found by its label.
    void Type(const fw::Dialog& d, int id, const std::string& label, const std::string& text)
    {
        EXPECT_TRUE(Labelled(d, label)) << d.DebugName() << " has no label " << label;
        Took(label);
        kolv::test::TypeInto(Control(d, id), text);
    }

    // A window that shows without waiting for an answer (the splash): named
    // as the modal ones are, in the step where it shows, and kept as a picture.
    void Saw(QWidget& widget, const ShownWindow& w, const std::string& what)
    {
        if (std::find(m_windows[m_step].begin(), m_windows[m_step].end(), w) == m_windows[m_step].end())
            m_windows[m_step].push_back(w);
        ProcessEvents(); // its first paint
        EXPECT_TRUE(widget.grab().save(QString::fromStdString(NextPicture(what)))) << what;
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
    static std::string Folder() { return kolv::test::OutputDir() + "/e2e"; }

private:
    struct Script {
        std::string key;
        Act act;
        bool used = false;
    };

    // A press where the engineer presses: a radio button or check box on
    // its mark, anything else in its middle. It must be there to be pressed.
    static void Click(QWidget* w, const std::string& what)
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

    std::string NextPicture(const std::string& what)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%02d_", ++m_pictures);
        return Folder() + "/" + number + what + ".png";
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
        if (const ShownWindow w = NamesOfWindow(widget, dlg);
            std::find(m_windows[m_step].begin(), m_windows[m_step].end(), w) == m_windows[m_step].end())
            m_windows[m_step].push_back(w);
        ProcessEvents(); // its first paint
        std::string picture = key;
        std::replace(picture.begin(), picture.end(), ' ', '_');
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
    int m_pictures = 0;
    int m_step = 0;
    std::map<int, std::vector<std::string>> m_walk;
    std::map<int, std::vector<ShownWindow>> m_windows;
};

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

// The global results' table of the circles that emerge at the face.
constexpr int kFaceCircles = 2376;
constexpr int kFaceStatusColumn = 10;
constexpr int kFaceReRunColumn = 11;
constexpr int kFaceYcColumn = 7;

// The status picture of a row of the face circles.
std::string FaceStatus(const fw::Dialog& results, int row)
{
    const fw::Grid& g = *results.GetDlgItem(kFaceCircles)->GetGrid();
    const auto picture = g.StyleAt(kFaceStatusColumn, row).picture;
    return picture ? picture->text : std::string();
}

// Every table of the global results as the engineer reads it: each cell's
// text, and the words of a status picture.
std::vector<std::string> GlobalTables(const fw::Dialog& results)
{
    std::vector<std::string> cells;
    for (const auto& c : results.Controls()) {
        const fw::Grid* g = c->GetGrid();
        if (!g) continue;
        for (int row = 0; row <= g->MaxRows(); ++row)
            for (int col = 0; col <= g->MaxCols(); ++col) {
                const auto picture = g->StyleAt(col, row).picture;
                cells.push_back(g->CellText(col, row) + (picture ? " | " + picture->text : std::string()));
            }
    }
    return cells;
}

class FirstWallOnQt : public AppTest {
protected:
    FirstWallOnQt() { InstallDesktopHooks(m_qt.Backend()); }

    fw::qt::QtBackend& Backend() { return m_qt.Backend(); }

    // The program started as its main starts it; `session` runs where the
    // event loop would. The first screen is the first step's.
    int Run(const std::function<void(CMainFrame&, fw::qt::MainWindow&)>& session)
    {
        m_user.Step(1);
        m_user.OnDialog("IDD_FIRST_SCREEN", [this](QWidget&, fw::Dialog& d) {
            m_user.Press(d, 1116, "By clicking here, you confirm");
        });
        return kolv::test::RunKolvOnQt(Backend(), session);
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

    // Global stability as the README's step 6 takes it: OK in its initial
    // values, its search grid and its progress window, YES for deep-seated
    // circles and OK in their grid.
    void OnGlobalSearch()
    {
        m_user.OnDialog("IDD_GLOBAL_ROR", [this](QWidget&, fw::Dialog& r) { m_user.Press(r, fw::IDOK, "OK"); });
        m_user.OnDialog("IDD_GLOBAL_SEARCH_GRID", [this](QWidget&, fw::Dialog& g) { m_user.Press(g, fw::IDOK, "OK"); });
        OnGlobalRun();
        m_user.OnDialog("IDD_DEEPSEATED_Y_N", [this](QWidget&, fw::Dialog& q) { m_user.Press(q, fw::IDOK, "YES"); });
        m_user.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP",
                        [this](QWidget&, fw::Dialog& g) { m_user.Press(g, fw::IDOK, "OK"); });
    }

    // The search dialog started with its OK; its stages come back through
    // the event loop until it closes.
    void OnGlobalRun()
    {
        m_user.OnDialog("IDD_GLOBAL_RUN", [this](QWidget&, fw::Dialog& d) {
            m_user.Press(d, fw::IDOK, "OK");
            while (!d.HasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    }

    QtSession m_qt;
    fw::qt::QtPrintService m_printer;
    fw::ScopedPrintService m_usePrinter{m_printer};
    User m_user{m_qt.Backend()};
};

TEST_F(FirstWallOnQt, TheReadmesFirstWallFromFileNewToTheReportAndBackFromItsFile)
{
    const std::string folder = kolv::test::MakeTempDir("e2e");
    const std::string project = folder + "/riverside wall.ZIRk";
    const std::string textReport = folder + "/riverside wall.txt";
    const std::string dxf = folder + "/riverside wall.dxf";
    const std::string pdf = kolv::test::OutputDir() + "/e2e/riverside wall report.pdf";
    QFile::remove(QString::fromStdString(pdf));
    Outcome first, again;
    std::string edgeBefore, edgeAfter;
    std::vector<std::string> searched, searchedAgain;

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
        m_user.OnDialog("IDD_PROJECT_DESCRIPTION", [this](QWidget&, fw::Dialog& d) {
            m_user.Type(d, 1333, "Title", "Riverside geogrid wall");
            m_user.Type(d, 1335, "Designer", "J. Novak");
            m_user.Press(d, fw::IDOK, "OK");
        });
        Menu(main, ID_FILE_NEW, "File > New");
        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_projectTitle, "Riverside geogrid wall");
        CStart* manager = ProgramManager(frame);
        ASSERT_NE(manager, nullptr);
        ShotOfProjectWindows(frame, "new_project");

        // README step 2: the program manager's choices. A new project is a
        // simple wall in SI units already.
        m_user.Step(2);
        EXPECT_EQ(app.m_geometryKind, GEOMETRY_SIMPLE);
        EXPECT_EQ(app.m_unitSystem, UNITS_SI);
        m_user.OnDialog("IDD_START_DESIGN", [this](QWidget&, fw::Dialog& d) { m_user.Press(d, fw::IDOK, "OK"); });
        m_user.Press(*manager, CStart::kDesignMode, "-- DESIGN MODE --");
        m_user.Press(*manager, CStart::kMethodAashto2002, "AASHTO 2002 / NHI-043 (ASD)");
        m_user.Press(*manager, CStart::kGeogrid, "Geogrid");
        m_user.On("message 2041", [this](QWidget&, fw::Window* m) {
            m_user.Press(*dynamic_cast<fw::Dialog*>(m), fw::IDOK, "RETURN");
        });
        m_user.Press(*manager, CStart::kWrapAround, "Wrap Around");
        ASSERT_EQ(app.m_mode, MODE_DESIGN);
        ASSERT_EQ(app.m_designMethod, METHOD_AASHTO_2002);
        ASSERT_EQ(app.m_reinforcementKind, REINF_GEOGRID);
        ASSERT_EQ(app.m_facingType, FACING_WRAP_AROUND);
        m_user.Shot(*Backend().WidgetOf(*manager), "program_manager_design");

        // README step 3: the navigator, and what a run and the global
        // search ask of it: the wall's height, both choices of the
        // reinforcement (the spacing and the product follow from the
        // second), the soil's strength in the first stratum.
        m_user.Step(3);
        m_user.OnDialog("IDD_MODIFY_INPUT", [&](QWidget& w, fw::Dialog& d) {
            m_user.OnDialog("IDD_GEOMETRY", [this](QWidget&, fw::Dialog& g) {
                m_user.Type(g, 1022, "Height, H", "5.5");
                m_user.Press(g, fw::IDOK, "OK");
            });
            m_user.Press(d, 1028, "Geometry and Surcharge");

            m_user.OnDialog("IDD_GEOGRID", [this](QWidget&, fw::Dialog& g) {
                m_user.Press(g, 1101, "Uniform length of geogrid layers");
                m_user.OnDialog("IDD_UVSPACING", [this](QWidget&, fw::Dialog& s) {
                    m_user.Press(s, 1403, "Spacing between layers");
                    m_user.Type(s, 1404, "Spacing between layers", "0.6");
                    m_user.Press(s, fw::IDOK, "OK");
                });
                // The product, named for the report's tables.
                m_user.OnDialog("IDD_GEOGRID_SPACING", [this](QWidget&, fw::Dialog& s) {
                    m_user.Type(s, 1701, "Product name", "Grid type A");
                    m_user.Press(s, fw::IDOK, "OK");
                });
                m_user.Press(g, 1104, "Equally spaced single type geogrid");
                m_user.Press(g, fw::IDOK, "OK");
            });
            m_user.Press(d, 1031, "Reinforcement (Geogrid)");

            // A new terrain's first stratum has no shear strength: sand of phi = 30 degrees.
            m_user.OnDialog("IDD_TERRAIN_INITIALDATA", [this](QWidget&, fw::Dialog& t) {
                m_user.OnDialog("IDD_TERRAIN_FIRST_LAYER", [this](QWidget&, fw::Dialog& l) {
                    m_user.Type(l, 1295, "angle of friction, \u03c6", "30");
                    m_user.Press(l, fw::IDOK, "OK");
                });
                m_user.Press(t, fw::IDOK, "NEXT");
            });
            m_user.Press(d, 2360, "Strata for Global Stability Analysis");
            m_user.Shot(w, "navigator_input_done");
            m_user.Press(d, fw::IDOK, "OK");
        });
        m_user.Press(*manager, CStart::kModifyInput, "MODIFY INPUT DATA");
        EXPECT_DOUBLE_EQ(app.m_wallHeight, 5.5);
        EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
        EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE);
        EXPECT_DOUBLE_EQ(app.m_uniformSpacing, 0.6);
        EXPECT_DOUBLE_EQ(app.m_stratum1Phi, 30.0);
        ShotOfProjectWindows(frame, "input_done");

        // README step 4: the DESIGN run, its results dialog and LAYOUT.
        m_user.Step(4);
        m_user.OnDialog("IDD_START_RESULTS", [this](QWidget&, fw::Dialog& d) {
            m_user.OnDialog("IDD_DESIGN_LAYOUT", [this](QWidget&, fw::Dialog& l) { m_user.Press(l, fw::IDOK, "RETURN"); });
            m_user.Press(d, 1459, "LAYOUT");
            m_user.Press(d, fw::IDOK, "RETURN");
        });
        m_user.Press(*manager, CStart::kRunButton, "Run KOLV + Display Results");
        EXPECT_EQ(app.m_resultsAvailable, 1);
        const int designedLayers = app.m_layoutLayerCount;
        EXPECT_GT(designedLayers, 0);

        // README step 5: ANALYSIS of the designed layout, each check's
        // screen looked at and left with RETURN. The layout screen stays
        // open for steps 6 and 7.
        m_user.Step(5);
        m_user.OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [this](QWidget&, fw::Dialog& d) { m_user.Press(d, fw::IDOK, "Change"); });
        m_user.Press(*manager, CStart::kAnalysisMode, "-- ANALYSIS MODE --");
        ASSERT_EQ(app.m_mode, MODE_ANALYSIS);
        m_user.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
            first = ReadOutcome(d);
            const std::pair<int, const char*> checks[] = {
                {1623, "Bearing"}, {1617, "Sliding"}, {1622, "Eccentricity"}, {1636, "Strength"}, {1621, "Pullout"}};
            for (const auto& [id, name] : checks) m_user.Press(d, id, name);

            // README step 6: the global search and its results; a circle on
            // the edge of the grid searched again over a grid that reaches
            // past that edge.
            m_user.Step(6);
            OnGlobalSearch();
            m_user.Press(d, 1562, "Global stability");

            m_user.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget& rw, fw::Dialog& r) {
                // The lowest layer's circle: its centre on the top edge of
                // the grid of a new project (Yc = Y2 = 12.5 m). Searched
                // again over a grid that reaches up and back past it: X from
                // -10 to 5 m (X2 as it was) in 30 steps and Y from 7.5 to
                // 30 m in 45 keep the centres 0.5 m apart.
                const fw::Grid& g = *r.GetDlgItem(kFaceCircles)->GetGrid();
                const int row = 1;
                searched = GlobalTables(r);
                edgeBefore = FaceStatus(r, row);
                EXPECT_EQ(g.CellText(kFaceYcColumn, row), "12.50");
                m_user.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID", [this](QWidget&, fw::Dialog& s) {
                    EXPECT_EQ(s.GetDlgItem(1295)->GetWindowText(), "5") << "X2";
                    m_user.Type(s, 1294, "X1", "-10");
                    m_user.Type(s, 1061, "Y2", "30");
                    m_user.Type(s, 2115, "Nx", "31");
                    m_user.Type(s, 2116, "Ny", "46");
                    m_user.Press(s, fw::IDOK, "OK");
                });
                OnGlobalRun();
                auto* table = dynamic_cast<fw::qt::GridView*>(m_user.Control(r, kFaceCircles));
                ASSERT_NE(table, nullptr);
                const auto rerun = g.StyleAt(kFaceReRunColumn, row).picture;
                ASSERT_TRUE(rerun && rerun->text == "Re-Run");
                m_user.Took("Re-Run");
                kolv::test::ClickTableCell(*table, row, kFaceReRunColumn);
                edgeAfter = FaceStatus(r, row);
                m_user.Shot(rw, "global_results_after_rerun");
                m_user.Press(r, fw::IDOK, "RETURN");
            });
            m_user.Press(d, 1990, "Global results");

            // README step 7: the text report and the DXF file; RETURN.
            m_user.Step(7);
            m_user.OnFileDialog(textReport);
            m_user.Press(d, 2157, "Save as Text");
            m_user.OnDialog("IDD_CREATE_DXF_FILE", [this, &dxf](QWidget&, fw::Dialog& x) {
                m_user.OnFileDialog(dxf);
                m_user.Press(x, fw::IDOK, "OK");
            });
            m_user.Press(d, 2306, "DXF file");
            m_user.Shot(w, "analysis_layout_after_search");
            m_user.Press(d, fw::IDOK, "RETURN");
        });
        m_user.Press(*manager, CStart::kRunButton, "Run KOLV + Display Results");
        EXPECT_EQ(app.m_layoutLayerCount, designedLayers);

        // Still README step 7: Print into a PDF file, picked in the print dialog.
        m_user.OnDialog("IDD_PRINT_SELECT", [this](QWidget&, fw::Dialog& d) { m_user.Press(d, fw::IDOK, "OK"); });
        m_user.On("window", [&](QWidget& w, fw::Window*) { kolv::test::PrintToPdfInDialog(w, pdf); });
        Menu(main, ID_FILE_PRINT, "File > Print");

        // README step 8: Save (a new project: under a name), Close, Open, Run.
        // The file keeps the input, not the results: after Open there is
        // nothing to print until a run, and the layout screen's Global
        // results waits for a search; run and search again, they give what
        // the first run and the first search (before the Re-Run) gave.
        m_user.Step(8);
        m_user.OnFileDialog(project);
        Menu(main, ID_FILE_SAVE, "File > Save");
        Menu(main, ID_FILE_CLOSE, "File > Close");
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
        m_user.OnFileDialog(project);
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
            m_user.Press(d, 1562, "Global stability");
            m_user.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget&, fw::Dialog& r) {
                searchedAgain = GlobalTables(r);
                m_user.Press(r, fw::IDOK, "RETURN");
            });
            m_user.Press(d, 1990, "Global results");
            m_user.Press(d, fw::IDOK, "RETURN");
        });
        m_user.Press(*reopened, CStart::kRunButton, "Run KOLV + Display Results");
        EXPECT_TRUE(main.MenuAction(ID_FILE_PRINT)->isEnabled());

        // The run changed the project: Close asks whether to save it.
        m_user.On("box", [](QWidget& w, fw::Window*) {
            auto& box = static_cast<QMessageBox&>(w);
            kolv::test::LeftClick(box.button(QMessageBox::No));
        });
        Menu(main, ID_FILE_CLOSE, "File > Close");
        EXPECT_EQ(frame.GetActiveDocument(), nullptr);
    });

    // The README walks this way: step by step, the same names in the same order.
    const auto readme = ReadmeSteps();
    EXPECT_EQ(readme.size(), m_user.Walk().size()) << "steps in the README and in the test";
    for (const auto& [n, names] : m_user.Walk()) {
        const auto it = readme.find(n);
        const std::vector<std::string> said = it == readme.end() ? std::vector<std::string>{} : it->second.bold;
        EXPECT_EQ(SqueezedAll(said), SqueezedAll(names))
            << "README step " << n << " names " << ::testing::PrintToString(said) << "; the test took "
            << ::testing::PrintToString(names);
    }
    // And every window answered on the way, by a name of its own in its
    // step (or in the step where it showed first), so that a window the
    // README passes over fails here: "Search Grid" does not name "Search
    // Grid for Deep-seated circles" as well.
    std::vector<ShownWindow> namedBefore;
    for (const auto& [n, windows] : m_user.Windows()) {
        const auto it = readme.find(n);
        const std::vector<std::string> names = it == readme.end() ? std::vector<std::string>{} : it->second.names;
        std::map<std::string, std::string> namedBy;
        for (const ShownWindow& w : windows) {
            if (std::find(namedBefore.begin(), namedBefore.end(), w) != namedBefore.end()) continue;
            const std::string name = NameOfWindow(w, names);
            EXPECT_FALSE(name.empty()) << "README step " << n << " does not name the window " << w.Describe()
                                       << " (in bold or in double quotes, by the start of its title, or of"
                                       << " what it says when it has none)";
            if (name.empty()) continue;
            const auto [at, fresh] = namedBy.emplace(name, w.Describe());
            EXPECT_TRUE(fresh) << "README step " << n << " names two windows \"" << name << "\": " << at->second
                               << " and " << w.Describe();
        }
        namedBefore.insert(namedBefore.end(), windows.begin(), windows.end());
    }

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
    ASSERT_FALSE(searched.empty());
    EXPECT_EQ(searchedAgain, searched);
    // The wider grid takes the circle's centre inside it.
    EXPECT_EQ(edgeBefore, "On edge of specified search grid");
    EXPECT_EQ(edgeAfter, "Within specified search grid");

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

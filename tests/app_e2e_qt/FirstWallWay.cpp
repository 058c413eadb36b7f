/*
 * Walks a whole design session through real windows and compares what was pressed and shown with
 * the numbered steps of the README. The backend's show hook hands a window to User::Answer as it
 * shows; the first unused script under its key acts on it, or the leave action closes it. Scripts
 * must therefore be queued before the press that opens their window, and a press inside a script
 * nests one Answer in another. Press, Choose and Type record names under the current step, then
 * call the virtual Do functions that click or send keys. The two Expect functions read the records
 * afterwards.
 */
#include "app_e2e_qt/FirstWallWay.h"

#include "app/DesktopHooks.h"
#include "app/CQzDoc.h"
#include "app_qt/KolvOnQt.h"
#include "faces/ButtonFaces.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "manager/CStart.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

namespace kolv::test::firstwall {

namespace {

// A name added to a step's names unless the step has it already.
void AddName(std::vector<std::string>& names, const std::string& name)
{
    // Names are compared squeezed, so one that differs in blanks or '&' counts as the same, and
    // the spelling and place of its first use stay. Upper and lower case still differ.
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return Squeezed(n) == Squeezed(name); }))
        names.push_back(name);
}

// Order and count are kept, so two lists squeezed here can be compared place by place.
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
            // A blank goes in only after a non-blank, which drops leading ones and joins runs. As
            // '&' is skipped first, "A & B" becomes "A B". At most one blank can be left at the
            // end, taken off below.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Whether `name` is the start of `text`, ending where a word ends.
bool StartsWithWord(const std::string& text, const std::string& name)
{
    // An empty name would start any text, so it is refused. "Search Grid" matches "Search Grid for
    // Deep-seated circles", where a blank follows, but not "Search Grids". The sizes are compared
    // before text[name.size()] is read, so the index stays inside the text.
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
        // The longest match wins: for a title "Search Grid for Deep-seated circles" the full name
        // beats "Search Grid", which stays free for the other window. Of two equally long names
        // the first is kept.
        if (namesIt && name.size() > best.size()) best = name;
    }
    return best;
}

} // namespace

std::string Squeezed(std::string_view s)
{
    // Blanks go altogether here, unlike in Spaced, so a line break inside a label does not matter:
    // "&Run KOLV" gives "RunKOLV". The cast is needed because isspace is undefined for negative
    // values, which bytes of UTF-8 text can have as plain char.
    std::string out;
    for (char c : s)
        if (c != '&' && !std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string Shown(const fw::Control& c)
{
    if (c.Kind() != fw::ControlKind::PictureButton) return c.GetWindowText();
    // A picture button's words are found by drawing its face into a recording device and
    // collecting the texts drawn. The blank left at the end does no harm, since the callers here
    // pass the result through Squeezed or Spaced.
    fw::RecordingDC face;
    faces::DrawButtonFace(c.FaceName(fw::ButtonFace::Up), face, {0, 0, 240, 120});
    std::string words;
    for (const std::string& t : face.Texts()) words += t + " ";
    return words;
}

bool Labelled(const fw::Dialog& d, std::string_view label)
{
    const std::string want = Squeezed(label);
    // Edits and combo boxes are passed over because their text is content, not a label. The start
    // of a label is enough, so a unit or colon after it need not be given. The search covers the
    // whole dialog and does not tie the label to one field.
    for (const auto& c : d.Controls())
        if (c->Kind() != fw::ControlKind::Edit && c->Kind() != fw::ControlKind::ComboBox && c->IsWindowVisible() &&
            Squeezed(Shown(*c)).starts_with(want))
            return true;
    return false;
}

bool Names(const fw::Dialog& d, int id, std::string_view name)
{
    const fw::Control* c = d.GetDlgItem(id);
    if (!c) return false;
    const std::string shown = Squeezed(Shown(*c)), want = Squeezed(name);
    // A control that shows words is judged by them alone, and the start is enough. Without words,
    // its picture name must match in full, or a label in the dialog must start with the name.
    if (!shown.empty()) return shown.starts_with(want);
    return Squeezed(c->PictureName()) == want || Labelled(d, name);
}

ShownWindow NamesOfWindow(QWidget& widget, const fw::Dialog* dlg)
{
    ShownWindow w;
    // A message box is known by its text, and its title is left out on purpose of the comparison:
    // ShownWindow.title stays empty, so NameOfWindow looks at the texts.
    if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        w.texts.push_back(Spaced(box->text().toStdString()));
        return w;
    }
    w.title = Spaced(widget.windowTitle().toStdString());
    // Control texts are gathered only for a dialog without a title. A titled window can thus be
    // named by its title alone, not by some button on it.
    if (w.title.empty() && dlg)
        for (const auto& c : dlg->Controls())
            if (c->Kind() != fw::ControlKind::Edit && c->Kind() != fw::ControlKind::ComboBox && c->IsWindowVisible())
                if (std::string text = Spaced(Shown(*c)); !text.empty()) w.texts.push_back(text);
    return w;
}

ShownWindow DrawnNamesOfWindow(fw::Window& window)
{
    ShownWindow w;
    // For a window that draws its words instead of holding them in controls, such as the splash.
    // It is painted into a recording device of its own client size, and each text drawn becomes a
    // name it may go by.
    const fw::Size size = window.GetClientSize();
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
    window.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
    window.PaintOnly(dc);
    for (const std::string& t : dc.Texts()) w.texts.push_back(Spaced(t));
    return w;
}

std::map<int, ReadmeStep> ReadmeSteps()
{
    const auto readme = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "README.md";
    // If the file cannot be read the text is empty and no step is found; the comparison with the
    // walk then fails at each step that took a name.
    std::istringstream lines(fw::ReadWholeFile(readme.string()).value_or(""));
    std::map<int, std::string> text;
    bool inSection = false;
    int step = 0;
    const std::regex numbered(R"(^(\d+)\.\s+(.*)$)");
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) {
            // Any "## " heading ends the step being read, so numbered lists in other sections are
            // not taken for steps.
            inSection = line == "## Your first wall";
            step = 0;
            continue;
        }
        if (!inSection) continue;
        std::smatch m;
        // "3. Press **OK**" starts step 3 with the text "Press **OK**". Indented or empty lines
        // after it are joined on with a blank, so a bold name broken over two lines is still found
        // whole.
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
    // The shortest match is taken, so "**A** and **B**" gives two names and not one long one. The
    // rx delimiter is needed because the quoted pattern itself contains a parenthesis followed by
    // a quote.
    const std::regex bold(R"(\*\*(.+?)\*\*)"), quoted(R"rx("([^"]+)")rx");
    for (const auto& [n, t] : text) {
        ReadmeStep& s = steps[n];
        for (auto it = std::sregex_iterator(t.begin(), t.end(), bold); it != std::sregex_iterator(); ++it) {
            AddName(s.bold, (*it)[1].str());
            // The bold list drops repeats because it is compared with the walk, which drops them
            // too. The names list serves to find a window's name, where a repeat changes nothing,
            // and takes the quoted names as well.
            s.names.push_back((*it)[1].str());
        }
        for (auto it = std::sregex_iterator(t.begin(), t.end(), quoted); it != std::sregex_iterator(); ++it)
            s.names.push_back((*it)[1].str());
    }
    return steps;
}


// --- the engineer ---

User::User(fw::qt::QtBackend& backend, std::string folder) : m_backend(backend), m_folder(std::move(folder))
{
    // The action for windows without a script; LeaveWith lets a test put its own in place.
    m_leave = [this](QWidget& w, fw::Dialog* dlg) { ClickOk(w, dlg); };
    m_backend.SetShowHook([this](QWidget& w, fw::Window* m) { Answer(w, m); });
    // The pictures of this way only: an earlier way numbered them otherwise.
    QDir pictures(QString::fromStdString(Folder()));
    // Picture numbers start again with each User, so files left in the folder would mix with the
    // new ones under other numbers.
    pictures.mkpath(".");
    for (const QString& old : pictures.entryList({"*.png"}, QDir::Files)) pictures.remove(old);
}

User::~User()
{
    // The hook holds this object's address, so it is taken off before the object goes. A script
    // still unused means that an expected window did not show, which fails the test here at the
    // end.
    m_backend.SetShowHook({});
    for (const Script& s : m_scripts)
        if (!s.used) ADD_FAILURE() << "never shown: " << s.key;
}

// A script serves one showing. For a window that shows twice, queue two; they are used in the
// order queued.
void User::On(std::string key, Act act) { m_scripts.push_back({std::move(key), std::move(act)}); }

void User::OnDialog(std::string name, std::function<void(QWidget&, fw::Dialog&)> act)
{
    // The key must be a dialog's own name or a numbered message, since the window is used as a
    // fw::Dialog unchecked. Scripts for "box", "file" and "window" go through On.
    On(std::move(name), [act](QWidget& w, fw::Window* m) { act(w, *dynamic_cast<fw::Dialog*>(m)); });
}

void User::Step(int n)
{
    EXPECT_GT(n, m_step) << "steps out of the README's order";
    // Step 0 stands for the time before the first step and after the way. Any n above 0 would pass
    // the check above once the way has ended, so a walk that already has steps shows the mistake
    // here.
    EXPECT_TRUE(m_step > 0 || m_walk.empty()) << "a step after the way's end";
    m_step = n;
    // Makes the entry even if nothing is pressed in the step, so the walk counts it.
    m_walk[n];
}

void User::Took(const std::string& name)
{
    // A name without a step could not be compared with the README, so a press through Press,
    // Choose or Type needs Step first.
    ASSERT_GT(m_step, 0) << name << " before the first step";
    AddName(m_walk[m_step], name);
}

void User::Saw(QWidget& widget, const ShownWindow& w, const std::string& what)
{
    // For a window seen but not answered by a script, like the splash. It is filed for the README
    // check but not added to the shown list.
    if (std::find(m_windows[m_step].begin(), m_windows[m_step].end(), w) == m_windows[m_step].end())
        m_windows[m_step].push_back(w);
    ProcessEvents(); // its first paint
    EXPECT_TRUE(widget.grab().save(QString::fromStdString(NextPicture(what)))) << what;
}

void User::Shot(QWidget& w, const std::string& what) { kolv::test::ReadableShot(w, NextPicture(what)); }

void User::ScreenShot(const std::string& what)
{
    ProcessEvents();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(NextPicture(what)))) << what;
}

QWidget* User::Control(const fw::Dialog& d, int id) const { return m_backend.ControlWidget(d, id); }

std::string User::Folder() const { return kolv::test::OutputDir() + "/" + m_folder; }

std::string User::NextPicture(const std::string& what)
{
    char number[16];
    // The count goes up before use, so the first picture is 01_; with two digits the files sort in
    // the order shown up to 99. If "message 2041" is the seventh, its file is 07_message_2041.png.
    std::snprintf(number, sizeof number, "%02d_", ++m_pictures);
    return Folder() + "/" + number + what + ".png";
}

void User::Answer(QWidget& widget, fw::Window* model)
{
    std::string key;
    auto* dlg = dynamic_cast<fw::Dialog*>(model);
    // A numbered message is also a dialog, so it is tested first; otherwise it would go by its
    // dialog name. Message 2041 gets the key "message 2041".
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
    // Noted before the script runs, so a window that the script opens stands after its opener in
    // the list.
    m_shown.push_back(key);
    // The window is filed under the step in which it shows. Its script may move on to later steps
    // while it stays open, as the analysis layout does.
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

    // The answer may destroy the widget; the guard then turns null, where the plain reference
    // would dangle.
    QPointer<QWidget> guard(&widget);
    bool scripted = false;
    for (Script& s : m_scripts)
        if (!s.used && s.key == key) {
            // Marked before acting, so a second window with the same key opened by this script
            // takes the next one. Act is copied because queuing a script can move the vector's
            // elements, which would leave s dangling.
            s.used = scripted = true;
            Act act = s.act; // the script may add scripts
            act(widget, model);
            // Leaving the loop at once is needed for the same reason: its iterators may no longer
            // be valid after the act.
            break;
        }
    if (!scripted) m_leave(widget, dlg);
    // A dialog counts as closed once it has ended, even if its widget still exists. Other windows
    // are judged by being visible.
    const bool open = dlg ? !dlg->HasEnded() && guard : guard && guard->isVisible();
    if (open) {
        ADD_FAILURE() << key << " is still open after its answer; cancelled";
        // Closed by force after the failure is noted, so that the session can go on instead of
        // waiting in this window.
        if (dlg)
            dlg->EndDialog(fw::IDCANCEL);
        else if (auto* q = qobject_cast<QDialog*>(guard.data()))
            q->reject();
    }
}

// OK (or RETURN) clicked; a window without one takes its default answer.
void User::ClickOk(QWidget& widget, fw::Dialog* dlg)
{
    if (dlg) {
        QWidget* ok = m_backend.ControlWidget(*dlg, fw::IDOK);
        // A hidden or disabled OK cannot be clicked, so the dialog is ended with its default
        // answer instead.
        if (ok && ok->isVisible() && ok->isEnabled())
            kolv::test::LeftClick(ok);
        else
            dlg->EndDialog(dlg->GetDefaultAnswer());
    } else if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        // With no default button the first one is clicked; value(0) gives null for a box without
        // buttons, and then nothing happens.
        if (QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0)) b->click();
    } else {
        // File and print dialogs have no answer that suits by default, so they need a script.
        ADD_FAILURE() << "no answer for " << widget.windowTitle().toStdString();
        if (auto* q = qobject_cast<QDialog*>(&widget)) q->reject();
    }
}

void ExpectTheReadmeNamesTheWalk(const User& user)
{
    const auto readme = ReadmeSteps();
    for (const auto& [n, names] : user.Walk()) {
        const auto it = readme.find(n);
        // A step missing from the README counts as one with no names, so it fails with a readable
        // message.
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
    for (const auto& [n, windows] : user.Windows()) {
        if (n == 0) continue; // before the first step or after the way
        const auto it = readme.find(n);
        const std::vector<std::string> names = it == readme.end() ? std::vector<std::string>{} : it->second.names;
        // Holds which window took a name in this step. If two windows find the same best name,
        // emplace leaves the first and reports the second.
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
        // Added after the whole step, unnamed windows too, so a window the README leaves out is
        // reported once and not again in later steps. This needs the steps to come in rising
        // order.
        namedBefore.insert(namedBefore.end(), windows.begin(), windows.end());
    }
}

void ExpectShownInOrder(const std::vector<std::string>& shown, const std::vector<std::string>& way)
{
    auto at = shown.begin();
    for (const std::string& name : way) {
        // Other windows may stand between the ones listed. The search goes on after the last hit,
        // so a name listed twice must have shown twice: {A, A} is found in {A, B, A} but not in
        // {A, B}.
        at = std::find(at, shown.end(), name);
        EXPECT_NE(at, shown.end()) << name << " not shown in its place: " << ::testing::PrintToString(shown);
        if (at == shown.end()) break;
        ++at;
    }
}

// --- what a run shows ---

namespace {
void Add(std::vector<std::string>& to, const char* name, const double* v, int n)
{
    for (int i = 0; i < n; ++i) {
        char text[64];
        // Seventeen significant digits tell any two different doubles apart, so equal texts mean
        // equal values: 0.6 is written 0.59999999999999998.
        std::snprintf(text, sizeof text, "%s[%d] = %.17g", name, i, v[i]);
        to.emplace_back(text);
    }
}
} // namespace

Outcome ReadOutcome(const fw::Dialog& layout)
{
    Outcome o;
    // Without the grid the table stays empty, which would compare equal to another empty one; the
    // test that compares two outcomes therefore checks first that the table has cells.
    if (const fw::Control* c = layout.GetDlgItem(2352); c && c->GetGrid()) {
        const fw::Grid& g = *c->GetGrid();
        for (int row = 0; row <= g.MaxRows(); ++row)
            for (int col = 0; col <= g.MaxCols(); ++col) o.table.push_back(g.CellText(col, row));
    }
    const CQzApp& a = theApp();
    // The count bounds the reads from the arrays below. Sliding and eccentricity are read one
    // place further, so with 100 layers index 100 is read from them.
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

std::string FaceStatus(const fw::Dialog& results, int row)
{
    const fw::Grid& g = *results.GetDlgItem(kFaceCircles)->GetGrid();
    // The status is the text of the cell's picture, not of the cell; a cell without a picture
    // gives an empty text.
    const auto picture = g.StyleAt(kFaceStatusColumn, row).picture;
    return picture ? picture->text : std::string();
}

std::vector<std::string> GlobalTables(const fw::Dialog& results)
{
    std::vector<std::string> cells;
    for (const auto& c : results.Controls()) {
        const fw::Grid* g = c->GetGrid();
        if (!g) continue;
        for (int row = 0; row <= g->MaxRows(); ++row)
            for (int col = 0; col <= g->MaxCols(); ++col) {
                const auto picture = g->StyleAt(col, row).picture;
                // The picture's text is joined on so that statuses and button cells are compared
                // too: a cell "A" with the picture "Re-Run" gives "A | Re-Run". Cells follow the
                // order of controls, rows and columns, so a change in table size also shows as a
                // difference.
                cells.push_back(g->CellText(col, row) + (picture ? " | " + picture->text : std::string()));
            }
    }
    return cells;
}

// --- the program ---

FirstWallTest::FirstWallTest(std::string pictures) : m_user(m_qt.Backend(), std::move(pictures))
{
    InstallDesktopHooks(m_qt.Backend());
}

int FirstWallTest::Run(const std::function<void(CMainFrame&, fw::qt::MainWindow&)>& session)
{
    // Set before the program starts: the first screen's press is recorded, and Took needs a step
    // by then.
    m_user.Step(1);
    m_user.OnDialog("IDD_FIRST_SCREEN", [this](QWidget&, fw::Dialog& d) { Press(d, 1116, "By clicking here, you confirm"); });
    return kolv::test::RunKolvOnQt(Backend(), session);
}

CStart* FirstWallTest::ProgramManager(CMainFrame& frame)
{
    auto* doc = dynamic_cast<CQzDoc*>(frame.GetActiveDocument());
    // Null when no project is open or its program manager is not there; callers check before use.
    return doc ? dynamic_cast<CStart*>(doc->Windows().Get(ProjectWindowKind::ProgramManager)) : nullptr;
}

void FirstWallTest::ShotOfProjectWindows(CMainFrame& frame, const std::string& when)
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

// --- what the engineer acts on ---

void FirstWallTest::Press(const fw::Dialog& d, int id, const std::string& name)
{
    // A wrong name fails the test but the press still goes ahead. The name is recorded first
    // because DoPress may return only after the windows it opened are answered: "MODIFY INPUT
    // DATA" must come before "Geometry and Surcharge", which was pressed inside it.
    EXPECT_TRUE(Names(d, id, name)) << name << " is not what control " << id << " of " << d.DebugName() << " shows";
    m_user.Took(name); // before what the press opens
    DoPress(d, id, name);
}

void FirstWallTest::Choose(const fw::Dialog& d, int id, const std::string& name)
{
    EXPECT_TRUE(Names(d, id, name)) << name << " is not what control " << id << " of " << d.DebugName() << " shows";
    // A choice can open a window as well: Wrap Around brings message 2041, whose RETURN must
    // follow it in the walk.
    m_user.Took(name);
    DoChoose(d, id, name);
}

void FirstWallTest::Type(const fw::Dialog& d, int id, const std::string& label, const std::string& text)
{
    EXPECT_TRUE(Labelled(d, label)) << d.DebugName() << " has no label " << label;
    m_user.Took(label);
    DoType(d, id, label, text);
}

// --- the README's way ---

CStart* FirstWallTest::NewProject(CMainFrame& frame, const std::function<void()>& fileNew)
{
    m_user.OnDialog("IDD_PROJECT_DESCRIPTION", [this](QWidget&, fw::Dialog& d) {
        Type(d, 1333, "Title", "Riverside geogrid wall");
        Type(d, 1335, "Designer", "J. Novak");
        Press(d, fw::IDOK, "OK");
    });
    // The identification is answered while this call runs, so the title can be checked right after
    // it.
    fileNew();
    EXPECT_EQ(theApp().m_projectTitle, "Riverside geogrid wall");
    CStart* manager = ProgramManager(frame);
    if (manager) ShotOfProjectWindows(frame, "new_project");
    return manager;
}

void FirstWallTest::ChooseTheWall(CStart& manager)
{
    m_user.Step(2);
    GoesOnIn(manager);
    m_user.OnDialog("IDD_START_DESIGN", [this](QWidget&, fw::Dialog& d) { Press(d, fw::IDOK, "OK"); });
    Choose(manager, CStart::kDesignMode, "-- DESIGN MODE --");
    Choose(manager, CStart::kMethodAashto2002, "AASHTO 2002 / NHI-043 (ASD)");
    Choose(manager, CStart::kGeogrid, "Geogrid");
    m_user.On("message 2041", [this](QWidget&, fw::Window* m) { Press(*dynamic_cast<fw::Dialog*>(m), fw::IDOK, "RETURN"); });
    Choose(manager, CStart::kWrapAround, "Wrap Around");
    const CQzApp& app = theApp();
    // A failed ASSERT leaves only this function, so tests call it inside ASSERT_NO_FATAL_FAILURE
    // to stop there.
    ASSERT_EQ(app.m_mode, MODE_DESIGN);
    ASSERT_EQ(app.m_designMethod, METHOD_AASHTO_2002);
    ASSERT_EQ(app.m_reinforcementKind, REINF_GEOGRID);
    ASSERT_EQ(app.m_facingType, FACING_WRAP_AROUND);
    m_user.Shot(*Backend().WidgetOf(manager), "program_manager_design");
}

void FirstWallTest::EnterTheInputs(CMainFrame& frame, CStart& manager)
{
    m_user.Step(3);
    // The scripts nest as the windows do: each is queued just before the action that leads to its
    // window, and the outer script goes on when the inner window has closed.
    m_user.OnDialog("IDD_MODIFY_INPUT", [this](QWidget& w, fw::Dialog& d) {
        m_user.OnDialog("IDD_GEOMETRY", [this](QWidget&, fw::Dialog& g) {
            Type(g, 1022, "Height, H", "5.5");
            Press(g, fw::IDOK, "OK");
        });
        Press(d, 1028, "Geometry and Surcharge");

        m_user.OnDialog("IDD_GEOGRID", [this](QWidget&, fw::Dialog& g) {
            Choose(g, 1101, "Uniform length of geogrid layers");
            m_user.OnDialog("IDD_UVSPACING", [this](QWidget&, fw::Dialog& s) {
                // The radio and the field share one name, so the walk holds it once.
                Choose(s, 1403, "Spacing between layers");
                Type(s, 1404, "Spacing between layers", "0.6");
                Press(s, fw::IDOK, "OK");
            });
            // The product, named for the report's tables.
            m_user.OnDialog("IDD_GEOGRID_SPACING", [this](QWidget&, fw::Dialog& s) {
                Type(s, 1701, "Product name", "Grid type A");
                Press(s, fw::IDOK, "OK");
            });
            Choose(g, 1104, "Equally spaced single type geogrid");
            Press(g, fw::IDOK, "OK");
        });
        Press(d, 1031, "Reinforcement (Geogrid)");

        // A new terrain's first stratum has no shear strength: sand of phi = 30 degrees.
        m_user.OnDialog("IDD_TERRAIN_INITIALDATA", [this](QWidget&, fw::Dialog& t) {
            m_user.OnDialog("IDD_TERRAIN_FIRST_LAYER", [this](QWidget&, fw::Dialog& l) {
                Type(l, 1295, "angle of friction, \u03c6", "30");
                Press(l, fw::IDOK, "OK");
            });
            Press(t, fw::IDOK, "NEXT");
        });
        Press(d, 2360, "Strata for Global Stability Analysis");
        m_user.Shot(w, "navigator_input_done");
        Press(d, fw::IDOK, "OK");
    });
    Press(manager, CStart::kModifyInput, "MODIFY INPUT DATA");
    const CQzApp& app = theApp();
    // The inputs were typed as text in nested dialogs; read here from the application, they show
    // that the OKs carried them all the way through.
    EXPECT_DOUBLE_EQ(app.m_wallHeight, 5.5);
    EXPECT_EQ(app.m_lengthOption, LENGTH_UNIFORM);
    EXPECT_EQ(app.m_spacingOption, SPACING_EQUAL_SINGLE);
    EXPECT_DOUBLE_EQ(app.m_uniformSpacing, 0.6);
    EXPECT_DOUBLE_EQ(app.m_stratum1Phi, 30.0);
    ShotOfProjectWindows(frame, "input_done");
}

void FirstWallTest::RunTheDesign(CStart& manager)
{
    m_user.Step(4);
    m_user.OnDialog("IDD_START_RESULTS", [this](QWidget&, fw::Dialog& d) {
        m_user.OnDialog("IDD_DESIGN_LAYOUT", [this](QWidget&, fw::Dialog& l) { Press(l, fw::IDOK, "RETURN"); });
        Press(d, 1459, "LAYOUT");
        Press(d, fw::IDOK, "RETURN");
    });
    Press(manager, CStart::kRunButton, "Run KOLV + Display Results");
    const CQzApp& app = theApp();
    EXPECT_EQ(app.m_resultsAvailable, 1);
    // Kept for the end of AnalyseAndSearch, where the analysis run must still have this number of
    // layers.
    m_read.designedLayers = app.m_layoutLayerCount;
    EXPECT_GT(m_read.designedLayers, 0);
}

void FirstWallTest::AnalyseAndSearch(CStart& manager, const std::function<void(QWidget&, fw::Dialog&)>& beforeReturn)
{
    m_user.Step(5);
    m_user.OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [this](QWidget&, fw::Dialog& d) { Press(d, fw::IDOK, "Change"); });
    Choose(manager, CStart::kAnalysisMode, "-- ANALYSIS MODE --");
    const CQzApp& app = theApp();
    ASSERT_EQ(app.m_mode, MODE_ANALYSIS);
    // The script captures local names by reference, which holds because it runs inside the Press
    // of the run button below, before this function returns.
    m_user.OnDialog("IDD_ANALYSIS_LAYOUT", [&](QWidget& w, fw::Dialog& d) {
        m_read.layout = ReadOutcome(d);
        const std::pair<int, const char*> checks[] = {
            {1623, "Bearing"}, {1617, "Sliding"}, {1622, "Eccentricity"}, {1636, "Strength"}, {1621, "Pullout"}};
        // The check screens have no scripts, so the leave action closes them. The order of the
        // list is the order in which the README must name them.
        for (const auto& [id, name] : checks) {
            Press(d, id, name);
            GoesOnIn(d); // back from the check's screen
        }

        // Step 6 starts while the layout screen is still open; the screen itself stays filed under
        // step 5.
        m_user.Step(6);
        OnGlobalSearch();
        Press(d, 1562, "Global stability");
        GoesOnIn(d);

        m_user.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget& rw, fw::Dialog& r) {
            // The lowest layer's circle: its centre on the top edge of the
            // grid of a new project (Yc = Y2 = 12.5 m). Searched again over
            // a grid that reaches up and back past it: X from -10 to 5 m
            // (X2 as it was) in 30 steps and Y from 7.5 to 30 m in 45 keep
            // the centres 0.5 m apart.
            const fw::Grid& g = *r.GetDlgItem(kFaceCircles)->GetGrid();
            const int row = 1;
            // Read before the Re-Run changes the tables, since a later search of the reopened
            // project starts from the first grid again and is compared with this one.
            m_read.globalTables = GlobalTables(r);
            EXPECT_EQ(FaceStatus(r, row), "On edge of specified search grid");
            EXPECT_EQ(g.CellText(kFaceYcColumn, row), "12.50");
            m_user.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID", [this](QWidget&, fw::Dialog& s) {
                // X2 is not typed, but the spacing rests on it: (5 + 10) / 30 = 0.5 m.
                EXPECT_EQ(s.GetDlgItem(1295)->GetWindowText(), "5") << "X2";
                Type(s, 1294, "X1", "-10");
                Type(s, 1061, "Y2", "30");
                // Nx and Ny count the points, one more than the steps: 31 for 30 and 46 for 45.
                Type(s, 2115, "Nx", "31");
                Type(s, 2116, "Ny", "46");
                Press(s, fw::IDOK, "OK");
            });
            // The first search has used up its run script, so the Re-Run needs another.
            OnGlobalRun();
            const auto rerun = g.StyleAt(kFaceReRunColumn, row).picture;
            ASSERT_TRUE(rerun && rerun->text == "Re-Run");
            // A table cell is no control with an id, so Press cannot serve; the name is recorded
            // by hand, again before the windows it opens.
            m_user.Took("Re-Run");
            DoPressCell(r, kFaceCircles, row, kFaceReRunColumn, "Re-Run");
            // The wider grid takes the circle's centre inside it.
            EXPECT_EQ(FaceStatus(r, row), "Within specified search grid");
            GoesOnIn(r);
            m_user.Shot(rw, "global_results_after_rerun");
            Press(r, fw::IDOK, "RETURN");
        });
        Press(d, 1990, "Global results");
        GoesOnIn(d);
        // Runs with the layout screen open and the search done. If it starts a new step, the
        // RETURN below belongs to that step.
        beforeReturn(w, d);
        Press(d, fw::IDOK, "RETURN");
    });
    Press(manager, CStart::kRunButton, "Run KOLV + Display Results");
    EXPECT_EQ(app.m_layoutLayerCount, m_read.designedLayers);
    GoesOnIn(manager);
}

void FirstWallTest::OnGlobalSearch()
{
    // All of these must show in a search, as an unused script fails the test. Their keys differ,
    // so the order of queuing does not matter.
    m_user.OnDialog("IDD_GLOBAL_ROR", [this](QWidget&, fw::Dialog& r) { Press(r, fw::IDOK, "OK"); });
    m_user.OnDialog("IDD_GLOBAL_SEARCH_GRID", [this](QWidget&, fw::Dialog& g) { Press(g, fw::IDOK, "OK"); });
    OnGlobalRun();
    m_user.OnDialog("IDD_DEEPSEATED_Y_N", [this](QWidget&, fw::Dialog& q) { Press(q, fw::IDOK, "YES"); });
    m_user.OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", [this](QWidget&, fw::Dialog& g) { Press(g, fw::IDOK, "OK"); });
}

void FirstWallTest::OnGlobalRun()
{
    m_user.OnDialog("IDD_GLOBAL_RUN", [this](QWidget&, fw::Dialog& d) {
        Press(d, fw::IDOK, "OK");
        while (!d.HasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
}

} // namespace kolv::test::firstwall

#include "app_sweep_qt/ScreenSweep.h"

#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <utility>

namespace kolv::test {

namespace {

// What a control shows, in capitals and without blanks: "Save as Text" is
// "SAVEASTEXT", a picture button its picture's name.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '&' && !std::isspace(static_cast<unsigned char>(c))) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Buttons that leave the program's windows (the printer, files, other
// programs, the help pages), start a long computation, or end the screen
// they are on: the walk does not press them.
bool LeftAlone(const fw::Control& c)
{
    if (c.GetDlgCtrlID() == fw::IDOK || c.GetDlgCtrlID() == fw::IDCANCEL) return true;
    const std::string shown = Squeezed(c.Kind() == fw::ControlKind::PictureButton ? c.PictureName() : c.GetWindowText());
    static const char* const kWords[] = {"PRINT", "SAVE", "EXCEL", "EXPORT", "DXF", "PAINT", "CALCULATOR", "HELP",
                                         "BITMAP", "PELRO", "MODIF", "COMPOUND", "RE-RUN", "RERUN", "RETURN", "EXIT",
                                         "QUIT", "MANUAL", "BROWSE", "CLOSE", "CANCEL", "WEB", "INTERNET"};
    // The view's own moves: the user who pans a drawing under the texts beside it can pan it back.
    static const char* const kMoves[] = {"UP", "DOWN", "LEFT", "RIGHT", "BIGGER", "SMALLER"};
    if (std::any_of(std::begin(kMoves), std::end(kMoves), [&](const char* w) { return shown == w; })) return true;
    if (shown == "COMPOUND_RESULTS") return false;
    return std::any_of(std::begin(kWords), std::end(kWords), [&](const char* w) { return shown.find(w) != std::string::npos; });
}

std::string NameOf(QWidget& widget, fw::Window* model)
{
    if (auto* dlg = dynamic_cast<fw::Dialog*>(model)) {
        if (dlg->GetMessageNumber() != 0) return "message " + std::to_string(dlg->GetMessageNumber());
        return dlg->DebugName();
    }
    return widget.windowTitle().toStdString();
}

std::string Way(const std::vector<std::string>& way)
{
    std::string out;
    for (const std::string& step : way) out += (out.empty() ? "" : " > ") + step;
    return out;
}

// A file name from a screen's name and state.
std::string FileName(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name.substr(0, 80);
}

// Whether the picture was saved by this build's sweep: one older than the
// test program shows the windows as they were drawn before.
bool PictureOfThisBuild(const std::string& path)
{
    const QFileInfo picture(QString::fromStdString(path));
    return picture.exists() && picture.lastModified() >= QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
}

// Written whole or not at all: the walls run side by side and may save
// the same window at once.
void SavePicture(QWidget& widget, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly) && widget.grab().save(&file, "PNG")) file.commit();
}

} // namespace

ScreenSweep::ScreenSweep(QtSession& session, std::string pictures, std::string wall)
    : m_session(session), m_pictures(std::move(pictures)), m_wall(std::move(wall))
{
    QDir().mkpath(QString::fromStdString(m_pictures + "/windows"));
    m_session.Backend().SetShowHook([this](QWidget& w, fw::Window* model) { Shown(w, model); });
}

ScreenSweep::~ScreenSweep() { m_session.Backend().SetShowHook({}); }

void ScreenSweep::Walk(const std::string& first, const std::function<void()>& open)
{
    m_way = {first};
    open();
    m_way.clear();
}

void ScreenSweep::Look(QWidget& widget, const std::string& window, const std::string& screen, const std::string& state)
{
    ProcessEvents();
    bool any = false;
    for (const std::string& f : UnreadableTexts(widget))
        if (m_reported.emplace(screen, f).second) {
            m_faults.push_back({screen, f, Way(m_way) + (state.empty() ? "" : " [" + state + "]")});
            any = true;
        }
    // For a person to look at: each window once across the sweep, as the
    // first wall of this build that reaches it opens it; and each window
    // with a fault once in the wall's folder, as it shows the first fault.
    const std::string first = m_pictures + "/windows/" + FileName(window) + ".png";
    if (!PictureOfThisBuild(first)) SavePicture(widget, first);
    if (any && m_faulty.insert(window).second) {
        const std::string folder = m_pictures + "/" + m_wall;
        QDir().mkpath(QString::fromStdString(folder));
        SavePicture(widget, folder + "/" + FileName(window + (state.empty() ? "" : " " + state)) + ".png");
    }
}

void ScreenSweep::Shown(QWidget& widget, fw::Window* model)
{
    ProcessEvents();
    const std::string name = NameOf(widget, model);
    auto* dlg = dynamic_cast<fw::Dialog*>(model);
    const std::string screen = dlg ? name + " \"" + dlg->GetWindowText() + "\"" : name;
    m_seen.insert(name);
    QPointer<QWidget> guard(&widget);
    // The file dialog is the toolkit's own, not a window of the program.
    if (!qobject_cast<QFileDialog*>(&widget)) Look(widget, name, screen, "");
    if (dlg && dlg->GetMessageNumber() == 0 && m_way.size() < 8 && m_explored.insert(screen).second) Explore(widget, *dlg);
    if (!guard) return;
    if (dlg) {
        if (!dlg->HasEnded()) dlg->EndDialog(dlg->GetMessageNumber() != 0 ? dlg->GetDefaultAnswer() : fw::IDCANCEL);
    } else if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        if (QAbstractButton* b = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton()) : box->buttons().value(0)) b->click();
    } else if (auto* other = qobject_cast<QDialog*>(&widget)) {
        other->reject();
    } else {
        widget.close();
    }
}

void ScreenSweep::Explore(QWidget& widget, fw::Dialog& dialog)
{
    QPointer<QWidget> guard(&widget);
    const std::string window = NameOf(widget, &dialog);
    const std::string screen = window + " \"" + dialog.GetWindowText() + "\"";
    auto alive = [&] { return guard && !dialog.HasEnded(); };
    auto label = [&](int id) {
        const fw::Control* c = dialog.GetDlgItem(id);
        if (!c) return std::to_string(id);
        const std::string text = c->Kind() == fw::ControlKind::PictureButton ? c->PictureName() : c->GetWindowText();
        return "\"" + text + "\"";
    };
    std::set<int> pressed;
    auto press = [&](int id) {
        QWidget* w = m_session.Backend().ControlWidget(dialog, id);
        if (!w || !w->isVisible() || !w->isEnabled()) return;
        m_way.push_back(label(id));
        LeftClick(w);
        ProcessEvents();
        m_way.pop_back();
        if (alive()) Look(widget, window, screen, "after " + label(id));
    };
    // The next control of a kind not pressed yet, in the order of the
    // template: a press may show, hide or enable others.
    auto next = [&](auto kind) {
        for (const auto& c : dialog.Controls()) {
            const int id = c->GetDlgCtrlID();
            if (id > 0 && !pressed.count(id) && c->IsWindowVisible() && c->IsWindowEnabled() && kind(*c)) return id;
        }
        return 0;
    };
    auto isButton = [](const fw::Control& c) { return c.IsButton() && !LeftAlone(c); };
    auto buttons = [&] {
        for (int id = next(isButton); id != 0 && alive(); id = next(isButton)) {
            pressed.insert(id);
            press(id);
        }
    };
    // Every button; then each option of the radio groups, with the
    // buttons it brings; then each check box ticked or cleared, with the
    // buttons it brings, and set back.
    buttons();
    auto isRadio = [](const fw::Control& c) { return c.Kind() == fw::ControlKind::Radio; };
    auto enabledRadios = [&] {
        std::set<int> ids;
        for (const auto& c : dialog.Controls())
            if (isRadio(*c) && c->IsWindowVisible() && c->IsWindowEnabled()) ids.insert(c->GetDlgCtrlID());
        return ids;
    };
    // The option of the radio's group chosen now (a group runs from a
    // control that starts one to the next).
    auto chosenBeside = [&](int id) {
        int chosen = 0;
        bool in = false;
        for (const auto& c : dialog.Controls()) {
            if (c->HasStyle(fw::st::Group)) {
                if (in) break;
                chosen = 0;
            }
            if (isRadio(*c) && c->GetCheck() == fw::BST_CHECKED) chosen = c->GetDlgCtrlID();
            if (c->GetDlgCtrlID() == id) in = true;
        }
        return chosen;
    };
    for (int id = next(isRadio); id != 0 && alive(); id = next(isRadio)) {
        const std::set<int> before = enabledRadios();
        const int was = chosenBeside(id);
        pressed.insert(id);
        press(id);
        if (alive()) buttons();
        // Options this one greyed before they were chosen: back to the
        // option it replaced, which offers them again.
        if (!alive()) break;
        const std::set<int> after = enabledRadios();
        const bool greyed = std::any_of(before.begin(), before.end(), [&](int r) { return !after.count(r) && !pressed.count(r); });
        if (greyed && was != 0 && was != id) press(was);
    }
    auto isCheck = [](const fw::Control& c) { return c.Kind() == fw::ControlKind::CheckBox; };
    for (int id = next(isCheck); id != 0 && alive(); id = next(isCheck)) {
        pressed.insert(id);
        press(id);
        if (alive()) buttons();
        if (alive()) press(id);
    }
    // A table's first row by its number: the details of that row.
    for (auto* grid : widget.findChildren<fw::qt::GridView*>()) {
        if (!alive()) return;
        if (!grid->isVisible() || grid->rowCount() <= grid->Model().ColHeaderRows()) continue;
        m_way.push_back("row 1 of a table");
        ClickTableCell(*grid, 1, 0);
        m_way.pop_back();
        if (alive()) Look(widget, window, screen, "row 1 chosen");
    }
}

} // namespace kolv::test

#include "framework/qt/QtBackend.h"

#include "framework/core/ProcessLauncher.h"

#include "framework/qt/MainWindow.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/WindowCapture.h"
#include "framework/gfx/OffscreenImage.h"
#include "framework/qt/QtWindows.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/UiTasks.h"
#include "framework/print/PrintService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace fw::qt {

namespace {

// Base units of a dialog font as the original framework measured them:
// the average width of the 52 letters, rounded, and the font's height with
// ascent and descent each rounded up, as the original's text metrics had
// it. Templates give a line of text 8 units: the unit is never less than
// the line spacing of Qt's labels, or the last line of a text is cut.
DialogBaseUnits MeasureBaseUnits(const FontSpec& spec)
{
    const QFont font = DialogFont(spec);
    const QFontMetrics fm(font);
    const QFontMetricsF fmf(font);
    const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int height = static_cast<int>(std::ceil(fmf.ascent()) + std::ceil(fmf.descent()));
    return DialogBaseUnits{(letters / 26 + 1) / 2, std::max(height, static_cast<int>(std::ceil(fmf.lineSpacing())))};
}

QMessageBox::StandardButton StandardButtonOf(int id)
{
    switch (id) {
    case IDOK: return QMessageBox::Ok;
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

int IdOf(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return 0;
    }
}

// "Projects (*.ZIRk)" with patterns "*.ZIRk;*.zirk" becomes Qt's
// "Projects (*.ZIRk *.zirk)": the description loses its own pattern list.
QStringList NameFilters(const FileDialogRequest& request)
{
    QStringList filters;
    for (const auto& [description, patterns] : request.FilterPairs()) {
        QString desc = ToQString(description).trimmed();
        desc.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QString pats = ToQString(patterns);
        pats.replace(';', ' ');
        filters << desc + " (" + pats.simplified() + ")";
    }
    return filters;
}

} // namespace

// Sees every event of the application before its receiver. Presses are
// taken where they arrive at their window (a QWindow), so each is offered
// once, whichever widget it then goes to and whether or not a modal loop
// runs. A key from the window system passes the shortcut check first (a
// ShortcutOverride to the focus widget, handed up its parents): it is
// decided there, or a shortcut such as a menu's Alt+letter would act
// before the key arrives. The same press seen again (up the widgets, or
// the check Qt repeats for a key passed on to a widget) is not offered
// again; it is the same press while key, modifiers and time agree, until
// the key is released.
class InputFilterObject : public QObject {
public:
    explicit InputFilterObject(InputFilter filter) : m_filter(std::move(filter)) { qApp->installEventFilter(this); }
    ~InputFilterObject() override
    {
        if (qApp) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            if (e->type() == QEvent::KeyPress && !watched->isWindowType()) return false;
            auto* key = static_cast<QKeyEvent*>(e);
            if (!IsPending(*key)) {
                m_pending = Pending{key->key(), key->modifiers(), key->timestamp(), m_filter(KeyPress(*key)), true};
            }
            if (!m_pending.taken) return false;
            e->accept(); // at the check: the key is the filter's, no shortcut acts
            return true;
        }
        case QEvent::KeyRelease:
            if (watched->isWindowType() && static_cast<QKeyEvent*>(e)->key() == m_pending.key) m_pending.active = false;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress: {
            if (!watched->isWindowType()) return false;
            const bool frame = e->type() == QEvent::NonClientAreaMouseButtonPress;
            const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
            Press press;
            if (button == Qt::LeftButton)
                press = frame ? Press::NcLeftButton : Press::LeftButton;
            else if (button == Qt::RightButton)
                press = frame ? Press::NcRightButton : Press::RightButton;
            else if (button == Qt::MiddleButton)
                press = frame ? Press::NcMiddleButton : Press::MiddleButton;
            else
                return false;
            if (!m_filter(press)) return false;
            e->accept();
            return true;
        }
        default: return false;
        }
    }

private:
    struct Pending {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 time = 0;
        bool taken = false;
        bool active = false;
    };

    bool IsPending(const QKeyEvent& key) const
    {
        return m_pending.active && m_pending.key == key.key() && m_pending.modifiers == key.modifiers() &&
               m_pending.time == key.timestamp();
    }

    static Press KeyPress(const QKeyEvent& key)
    {
        const bool sys = (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_Alt || key.key() == Qt::Key_F10;
        return sys ? Press::SysKey : Press::Key;
    }

    InputFilter m_filter;
    Pending m_pending; // the press last offered
};

// Keeps the keyboard in a window of the program. It remembers the last
// window that had the keyboard (popups aside), and when a window hides
// while the program has the keyboard and the keyboard is left in no shown
// window (the offscreen platform leaves it in the hidden one; a window
// system may give it to any window), it gives it to the window the
// program means (QtBackend::KeyboardHome). A window that had the keyboard
// when a modal window took it, and that the program hid meanwhile (the
// project windows around the print preview), takes it again when the
// program shows it, unless the user has gone on elsewhere. It also opens
// the main window's menus on Alt pressed and released alone in another
// window of the program.
class KeyboardWatch : public QObject {
public:
    explicit KeyboardWatch(QtBackend& backend) : m_backend(backend) { qApp->installEventFilter(this); }
    ~KeyboardWatch() override
    {
        if (qApp) qApp->removeEventFilter(this);
    }

    QWidget* Last() const { return m_last; }
    void SetLast(QWidget* window) { m_last = window; }
    // The last modeless window but the main one that had the keyboard: the
    // window the user works in.
    QWidget* LastWorkWindow() const { return m_lastWork; }
    // `window` waits to take the keyboard back from `home`, where it went
    // instead.
    void Await(QWidget* window, QWidget* home)
    {
        m_awaited = window;
        m_awaitedHome = home;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !IsPopup(*w)) {
                m_last = w;
                const auto* dialog = qobject_cast<QDialog*>(w);
                if (w->windowModality() == Qt::NonModal && !(dialog && dialog->isModal()) && w != m_backend.MainWidget())
                    m_lastWork = w;
                // A window shown just before a modal one (the program
                // manager under the note its opening raises) may be
                // activated after it: the keys go back to the modal one.
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && Blocked(*w, *modal)) {
                    QPointer<QWidget> keys(modal);
                    QTimer::singleShot(0, this, [this, keys] {
                        if (keys && keys->isVisible()) m_backend.GiveKeyboard(m_backend.KeyboardHome(keys, nullptr));
                    });
                }
            }
            break;
        case QEvent::Show:
            if (m_awaited && watched == m_awaited) {
                // Once the program has finished showing its windows: the
                // keys are still where they went while it was hidden.
                QPointer<QWidget> back(m_awaited);
                const bool keysStayed = m_last && m_last == m_awaitedHome;
                m_awaited = nullptr;
                if (keysStayed)
                    QTimer::singleShot(0, this, [this, back] {
                        if (back && back->isVisible()) m_backend.GiveKeyboard(m_backend.KeyboardHome(back, nullptr));
                    });
            }
            break;
        case QEvent::Hide:
            // Only while the keyboard is in the program: a window that closes
            // while the user works in another program (the splash's minute
            // runs out) leaves the keyboard there.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) break;
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->windowType() != Qt::ToolTip) {
                QPointer<QWidget> left(w);
                QTimer::singleShot(0, this, [this, left] { KeyboardLeft(left); });
            }
            break;
        case QEvent::ShortcutOverride:
            // Any other key while Alt is down makes it no Alt alone. Every
            // key from the window system passes this check before it goes
            // anywhere: one a shortcut then takes (the Alt+letter of a
            // button) never reaches the window, and its release may come
            // after Alt's.
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt) m_altAlone = nullptr;
            break;
        case QEvent::KeyPress:
            if (watched->isWindowType()) {
                UserActed();
                auto* key = static_cast<QKeyEvent*>(e);
                const bool alt = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
                m_altAlone = alt ? static_cast<QWindow*>(watched) : nullptr;
            }
            break;
        case QEvent::KeyRelease:
            if (!watched->isWindowType()) break;
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Alt) {
                const bool alone = m_altAlone == watched;
                m_altAlone = nullptr;
                if (QWidget* w = alone ? WidgetOfWindow(static_cast<QWindow*>(watched)) : nullptr) m_backend.OpenFrameMenu(*w, QChar());
            }
            break;
        case QEvent::WindowDeactivate: // Alt held through the window manager's Alt+Tab
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            m_altAlone = nullptr;
            if (watched->isWindowType()) UserActed();
            break;
        default: break;
        }
        return false;
    }

private:
    static bool IsPopup(const QWidget& w) { return w.windowType() == Qt::Popup || w.windowType() == Qt::ToolTip; }
    // Whether `w` is a window the modal one keeps from the keyboard: neither
    // it nor a window it owns.
    static bool Blocked(const QWidget& w, const QWidget& modal)
    {
        for (const QWidget* p = &w; p; p = p->parentWidget())
            if (p == &modal) return false;
        return true;
    }

    static QWidget* WidgetOfWindow(const QWindow* window)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window) return w;
        return nullptr;
    }

    // A window hid: where the keyboard is left in no shown window, it goes
    // where the program means it to be.
    void KeyboardLeft(QWidget* left)
    {
        if (QApplication::activePopupWidget()) return;
        const QWindow* focus = QGuiApplication::focusWindow();
        if (focus && focus->isVisible()) return;
        m_backend.GiveKeyboard(m_backend.KeyboardHome(m_last, left));
    }

    // A press outside a modal window: the user has gone on, and no hidden
    // window waits for the keyboard any more. (Presses in a modal window,
    // such as the printer dialog that follows the preview, leave it waiting.)
    void UserActed()
    {
        if (!QApplication::activeModalWidget()) m_awaited = nullptr;
    }

    QtBackend& m_backend;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_lastWork;
    QPointer<QWindow> m_altAlone; // Alt pressed there, nothing else since
    QPointer<QWidget> m_awaited;     // hidden while a modal window had the keyboard
    QPointer<QWidget> m_awaitedHome; // where the keyboard went instead
};

namespace {
// Pictures the program writes to files are drawn by the same DC as the screen.
Bitmap RenderWithQt(Size size, OffscreenDraw draw, void* context)
{
    return RenderBitmap(size, [&](DC& dc) { draw(dc, context); });
}
} // namespace

QtBackend::QtBackend() : m_context(std::make_unique<QObject>())
{
    SetOffscreenRenderer(&RenderWithQt);
    if (qApp) m_keyboard = std::make_unique<KeyboardWatch>(*this);
    // A program that fails to open a file after the launch returned is told
    // on this thread, in a message box like every other failure.
    m_previousLateReport = SetLateLaunchReport([context = m_context.get()](const std::string& message) {
        QMetaObject::invokeMethod(
            context, [message] { AfxMessageBox(message, MB_OK | MB_ICONWARNING); }, Qt::QueuedConnection);
    });
}

QWidget* QtBackend::MainWidget() const
{
    FrameWindow* frame = GetMainWindow();
    return frame ? WidgetOf(*frame) : nullptr;
}

QWidget* QtBackend::KeyboardWindow() const { return m_keyboard ? m_keyboard->Last() : nullptr; }

QWidget* QtBackend::KeyboardHome(QWidget* preferred, QWidget* leaving) const
{
    const auto shown = [leaving](QWidget* w) { return w && w != leaving && w->isVisible() && w->windowType() != Qt::Popup; };
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == leaving || (modal && !modal->isVisible())) modal = nullptr;
    // A modal window lets the keyboard into itself and the windows it owns.
    const auto reachable = [modal](QWidget* w) {
        for (QWidget* p = w; modal && p; p = p->parentWidget())
            if (p == modal) return true;
        return !modal;
    };
    if (shown(preferred) && reachable(preferred)) return preferred->window();
    if (modal) return modal;
    for (QWidget* owner = leaving ? leaving->parentWidget() : nullptr; owner; owner = owner->parentWidget())
        if (shown(owner->window())) return owner->window();
    FrameWindow* frame = GetMainWindow();
    QWidget* main = frame ? WidgetOf(*frame) : nullptr;
    return shown(main) ? main : nullptr;
}

void QtBackend::GiveKeyboard(QWidget* window)
{
    if (!window || !window->isVisible()) return;
    if (m_keyboard) m_keyboard->SetLast(window);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise(); // offscreen has no stacking
    window->activateWindow();
    // The control the model focuses takes the keys as the window activates.
    if (Surface* s = SurfaceOfWidget(window)) s->SyncFocus();
}

void QtBackend::WindowActivated(Window& w)
{
    Surface* s = SurfaceOf(w);
    if (!s) return;
    QPointer<QWidget> widget(&s->Widget());
    if (m_keyboard) m_keyboard->SetLast(widget);
    // After its first show, which waits until its creator has set it up.
    QTimer::singleShot(0, m_context.get(), [this, widget] {
        if (widget) GiveKeyboard(KeyboardHome(widget, nullptr));
    });
}

bool QtBackend::OpenFrameMenu(QWidget& from, QChar mnemonic)
{
    Surface* s = SurfaceOfWidget(from.window());
    auto* main = dynamic_cast<MainWindow*>(s);
    if (auto* dlg = s && !main ? dynamic_cast<Dialog*>(s->Model()) : nullptr)
        if (FrameWindow* frame = dlg->KeysFrame()) main = dynamic_cast<MainWindow*>(SurfaceOf(*frame));
    return main && main->OpenMenu(mnemonic, from.window());
}

void QtBackend::SetInputFilter(InputFilter filter)
{
    m_inputFilter.reset();
    if (filter && qApp) m_inputFilter = std::make_unique<InputFilterObject>(std::move(filter));
}

void QtBackend::ShowPrompt(FrameWindow& frame, int commandId)
{
    if (!m_prompt || !SurfaceOf(frame)) return;
    PromptHandler prompt = m_prompt;
    Deliver(frame, [&] { prompt(frame, commandId); });
}

QtBackend::~QtBackend()
{
    SetLateLaunchReport(std::move(m_previousLateReport));
    SetOffscreenRenderer(nullptr);
    // Widgets still shown belong to windows that outlive the backend: drop them.
    // One at a time: deleting a widget deletes the windows it owns, and
    // each surface leaves the map as it goes.
    while (!m_surfaces.empty()) {
        Surface* surface = m_surfaces.begin()->second;
        m_surfaces.erase(m_surfaces.begin());
        surface->Detach();
        delete &surface->Widget();
    }
}

Surface* QtBackend::SurfaceOf(const Window& w) const
{
    auto it = m_surfaces.find(&w);
    return it == m_surfaces.end() ? nullptr : it->second;
}

Surface* QtBackend::SurfaceOfWidget(const QWidget* widget) const
{
    for (const auto& [window, surface] : m_surfaces)
        if (&surface->Widget() == widget) return surface;
    return nullptr;
}

QWidget* QtBackend::WidgetOf(const Window& w) const
{
    Surface* s = SurfaceOf(w);
    return s ? &s->Widget() : nullptr;
}

QWidget* QtBackend::ControlWidget(const Dialog& dlg, int id) const
{
    Surface* s = SurfaceOf(dlg);
    return s ? s->ControlWidget(id) : nullptr;
}

Bitmap QtBackend::FindBitmap(std::string_view name) const { return m_bitmaps ? m_bitmaps(name) : Bitmap{}; }

void QtBackend::SetPictureDrawer(PictureDrawer drawer)
{
    m_drawer = std::move(drawer);
    m_drawn.clear();
}

Bitmap QtBackend::DrawPicture(std::string_view name, Size size) const
{
    if (!m_drawer || size.cx <= 0 || size.cy <= 0) return {};
    auto key = std::make_pair(std::string(name), std::make_pair(size.cx, size.cy));
    if (auto it = m_drawn.find(key); it != m_drawn.end()) return it->second;
    bool known = false;
    Bitmap bmp = RenderBitmap(size, [&](DC& dc) { known = m_drawer(name, dc, Rect{0, 0, size.cx, size.cy}); });
    if (!known) bmp = Bitmap{};
    m_drawn.emplace(std::move(key), bmp);
    return bmp;
}

void InstallPictures(QtBackend& backend, std::function<Size(std::string_view name)> size, QtBackend::PictureDrawer draw)
{
    auto drawn = std::make_shared<std::map<std::string, Bitmap, std::less<>>>();
    backend.SetBitmapProvider([drawn, size, draw](std::string_view name) -> Bitmap {
        if (auto it = drawn->find(name); it != drawn->end()) return it->second;
        const Size natural = size(name);
        Bitmap bmp = RenderBitmap(natural, [&](DC& dc) { draw(name, dc, Rect{0, 0, natural.cx, natural.cy}); });
        drawn->emplace(std::string(name), bmp);
        return bmp;
    });
    backend.SetPictureDrawer(std::move(draw));
}

bool QtBackend::DrawNamedPicture(std::string_view name, DC& dc, const Rect& rect)
{
    if (m_drawer && m_drawer(name, dc, rect)) return true;
    const Bitmap bmp = FindBitmap(name);
    if (bmp.IsNull()) return false;
    dc.StretchBitmap(bmp, rect);
    return true;
}

bool QtBackend::HasPicture(std::string_view name) const
{
    return !DrawPicture(name, Size{16, 16}).IsNull() || !FindBitmap(name).IsNull();
}

bool QtBackend::IsBusy(const Window& w) const { return m_busy.count(&w) != 0; }

void QtBackend::Deliver(Window& w, const std::function<void()>& action)
{
    const Window* key = &w;
    ++m_busy[key];
    {
        // Whatever the user did, a table's cell too, is one span of the watch.
        WatchedSpan watched;
        action();
    }
    if (--m_busy[key] == 0) m_busy.erase(key);
    // The window may be gone (a handler destroyed it): look it up by address.
    if (auto it = m_surfaces.find(key); it != m_surfaces.end()) {
        it->second->Sync();
        // The keyboard follows the model only where the program moved the
        // focus during the action: a control the user has just clicked
        // (its focus arrives after the cell editor it left has handed in
        // its text) keeps it.
        if (m_busy.count(key) == 0 && m_focusMoved.erase(key) != 0) it->second->SyncFocus();
    }
    // Menus and toolbar follow the state every action may change.
    if (FrameWindow* frame = GetMainWindow(); frame && frame != key)
        if (Surface* main = SurfaceOf(*frame)) main->Sync();
    SchedulePurge();
}

void QtBackend::SyncBusyWindows()
{
    // A table sorted before the message that names its rows shows them sorted.
    for (const auto& busy : m_busy)
        if (Surface* s = SurfaceOf(*busy.first)) s->Sync();
}

void QtBackend::SchedulePurge()
{
    if (m_purgePending) return;
    m_purgePending = true;
    QTimer::singleShot(0, m_context.get(), [this] {
        m_purgePending = false;
        if (FrameWindow* frame = GetMainWindow()) frame->PurgeDestroyed();
    });
}

void QtBackend::AnnounceShown(QWidget& widget, Window* model)
{
    if (!m_showHook) return;
    QPointer<QWidget> guard(&widget);
    QTimer::singleShot(0, m_context.get(), [this, guard, model] {
        if (!guard || !m_showHook) return;
        if (model && !SurfaceOf(*model)) return;
        ShowHook hook = m_showHook; // the hook may replace itself
        hook(*guard, model);
    });
}

// --- modal loops -------------------------------------------------------------

void QtBackend::RunModal(Dialog& dlg)
{
    if (dlg.HasEnded()) return;
    Surface* s = SurfaceOf(dlg);
    if (!s) {
        dlg.EndDialog(dlg.GetDefaultAnswer());
        return;
    }
    QWidget& w = s->Widget();
    const QPointer<QWidget> previous = KeyboardWindow();
    w.setWindowModality(Qt::ApplicationModal);
    SyncBusyWindows();
    s->Sync();
    if (auto* dialog = dynamic_cast<DialogWidget*>(s)) dialog->PlaceBeforeFirstShow();
    w.show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w.raise(); // offscreen has no stacking
    w.activateWindow();
    s->SyncFocus();
    QEventLoop loop;
    s->m_loop = &loop;
    AnnounceShown(w, &dlg);
    if (!dlg.HasEnded()) loop.exec(QEventLoop::DialogExec);
    if (Surface* after = SurfaceOf(dlg)) {
        after->m_loop = nullptr;
        after->Widget().hide();
    }
    ReturnKeyboard(previous, &w);
}

int QtBackend::ExecDialog(QDialog& dialog)
{
    AnnounceShown(dialog, nullptr);
    const QPointer<QWidget> previous = KeyboardWindow();
    const int answer = dialog.exec();
    dialog.hide();
    ReturnKeyboard(previous, &dialog);
    return answer;
}

void QtBackend::ReturnKeyboard(QWidget* previous, QWidget* leaving)
{
    QWidget* home = KeyboardHome(previous, leaving);
    // Nothing in the main window takes the keys: a window opened from it (a
    // click on its toolbar takes it to the front) gives them back to the
    // window the user works in, when one is shown.
    if (QWidget* work = m_keyboard ? m_keyboard->LastWorkWindow() : nullptr;
        home && home == MainWidget() && work && work != leaving && work->isVisible())
        home = work;
    GiveKeyboard(home);
    // Hidden meanwhile, it takes the keyboard when it shows again. A window
    // that waits already goes on waiting through the modal windows that
    // follow (the printer dialog after the preview's Print).
    if (m_keyboard && previous && home != previous->window() && !previous->isVisible()) m_keyboard->Await(previous->window(), home);
}

void QtBackend::EndModal(Dialog& dlg)
{
    if (Surface* s = SurfaceOf(dlg); s && s->m_loop) s->m_loop->exit(0);
}

int QtBackend::ShowMessageBox(const MessageBoxRequest& request)
{
    SyncBusyWindows();
    QWidget* owner = request.owner ? WidgetOf(*request.owner) : QApplication::activeWindow();
    QMessageBox box(owner);
    box.setFont(DialogFont(FontSpec{})); // the dialogs' own font
    // The application title "KOLV - " waits for a name after its dash; with
    // none, the box shows the title without the dangling dash.
    QString title = ToQString(request.caption);
    if (title.endsWith(QStringLiteral(" - "))) title.chop(3);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(request.text));
    switch (request.Icon()) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::None: break;
    }
    for (int id : request.Buttons()) box.addButton(StandardButtonOf(id));
    box.setDefaultButton(StandardButtonOf(request.DefaultButton()));
    const int escape = request.EscapeAnswer();
    if (escape != 0) box.setEscapeButton(StandardButtonOf(escape));
    ExecDialog(box);
    const int answer = box.clickedButton() ? IdOf(box.standardButton(box.clickedButton())) : 0;
    if (answer != 0) return answer;
    return escape != 0 ? escape : request.DefaultButton();
}

std::optional<std::string> QtBackend::ShowFileDialog(const FileDialogRequest& request)
{
    QWidget* owner = request.owner ? WidgetOf(*request.owner) : QApplication::activeWindow();
    // Qt's own dialog: the same on every desktop, and one a test can drive.
    QFileDialog dialog(owner, ToQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!request.save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (request.save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters = NameFilters(request);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    // A request without a folder ("", "*.txt", "wall.dxf") starts where the
    // user last chose a file, as the desktop's own dialogs do.
    QString startPath = ToQString(request.initialPath);
    if (!m_lastFileFolder.empty() && !startPath.contains('/')) {
        const QString last = ToQString(m_lastFileFolder);
        startPath = startPath.isEmpty() ? last : last + '/' + startPath;
    }
    if (!startPath.isEmpty()) {
        const QFileInfo start(startPath);
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            dialog.setDirectory(start.absolutePath());
            const QString name = start.fileName();
            if (name.contains('*') || name.contains('?')) {
                // A name with wildcards ("*.bmp") shows only the files it
                // matches, as the original's dialogs did; it is no file name.
                if (filters.isEmpty()) filters << name << QStringLiteral("All Files (*)");
            } else {
                dialog.selectFile(name);
            }
        }
    }
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // Large enough to read the names, sizes, types and dates of the files.
    dialog.setViewMode(QFileDialog::Detail);
    QSize size = dialog.sizeHint().expandedTo(QSize(860, 520));
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Name, size, type, date: each wide enough for what it holds; the name takes the rest.
        QHeaderView* header = files->header();
        const int sizeColumn = 80, type = 150, date = 160;
        const int sidebar = 170;
        if (auto* split = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) split->setSizes({sidebar, size.width() - sidebar});
        header->resizeSection(0, std::max(160, size.width() - sidebar - 40 - sizeColumn - type - date));
        header->resizeSection(1, sizeColumn);
        header->resizeSection(2, type);
        header->resizeSection(3, date);
    }
    if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    m_lastFileFolder = FromQString(QFileInfo(chosen.front()).absolutePath());
    return FromQString(chosen.front());
}

// --- model changes -------------------------------------------------------------

Size QtBackend::WorkAreaSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return Backend::WorkAreaSize();
    const QSize area = screen->availableGeometry().size();
    return Size{area.width(), area.height()};
}

void QtBackend::WindowCreated(Window& w)
{
    if (SurfaceOf(w)) return;
    QWidget* parent = w.GetParent() ? WidgetOf(*w.GetParent()) : nullptr;
    Surface* s;
    bool modal = false;
    if (auto* dlg = dynamic_cast<Dialog*>(&w)) {
        s = new DialogWidget(*this, *dlg, parent);
        modal = dlg->IsModal();
    } else if (auto* frame = dynamic_cast<FrameWindow*>(&w)) {
        s = new MainWindow(*this, *frame);
    } else {
        s = new WindowWidget(*this, w, parent);
    }
    m_surfaces[&w] = s;
    s->Sync();
    s->SyncMenu();
    if (!modal && w.IsWindowVisible()) {
        // Shown once the creator has finished setting it up, as the original's
        // windows appear after their initialisation.
        QPointer<QWidget> guard(&s->Widget());
        Window* model = &w;
        QTimer::singleShot(0, m_context.get(), [this, guard, model] {
            if (guard && SurfaceOf(*model) && model->IsWindowVisible()) WindowChanged(*model);
        });
    }
}

void QtBackend::WindowDestroyed(Window& w)
{
    Surface* s = SurfaceOf(w);
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->first.first == &w) {
            it->second->deleteLater();
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
    m_focusMoved.erase(&w);
    if (!s) return;
    m_surfaces.erase(&w);
    s->Detach();
    if (s->m_loop) s->m_loop->exit(0);
    s->Widget().hide();
    s->Widget().deleteLater();
}

void QtBackend::WindowChanged(Window& w)
{
    Surface* s = SurfaceOf(w);
    if (!s) return;
    s->Sync();
    QWidget& widget = s->Widget();
    auto* dlg = dynamic_cast<Dialog*>(&w);
    const bool modalRunning = dlg && dlg->IsModal();
    if (!w.IsWindowVisible()) {
        if (widget.isVisible()) widget.hide();
    } else if (!modalRunning || s->m_loop) {
        if (w.GetShowCommand() == SW_SHOWMAXIMIZED && !widget.isMaximized())
            widget.showMaximized();
        else if (!widget.isVisible()) {
            if (auto* plain = dynamic_cast<WindowWidget*>(s)) plain->PlaceOverOwner();
            if (auto* dialog = dynamic_cast<DialogWidget*>(s)) dialog->PlaceBeforeFirstShow();
            widget.show();
        }
    }
}

void QtBackend::ControlChanged(Window& w, Control& c)
{
    if (Surface* s = SurfaceOf(w)) s->SyncControl(c);
}

void QtBackend::FocusChanged(Window& w, int)
{
    if (IsBusy(w)) {
        m_focusMoved.insert(&w); // synchronised once the user's action is over
        return;
    }
    if (Surface* s = SurfaceOf(w)) s->SyncFocus();
}

void QtBackend::Invalidated(Window& w)
{
    if (SuppressInvalidate() || w.InvalidRects().empty()) return;
    if (Surface* s = SurfaceOf(w)) s->Canvas().update(ToQRect(w.InvalidRects().back()));
}

void QtBackend::PaintNow(Window& w)
{
    Surface* s = SurfaceOf(w);
    if (s && s->Canvas().isVisible() && !w.IsPainting()) s->Canvas().repaint();
}

void QtBackend::TimerChanged(Window& w, int id)
{
    const auto key = std::make_pair(static_cast<const Window*>(&w), id);
    auto it = m_timers.find(key);
    const std::optional<unsigned> interval = w.TimerInterval(id);
    if (!interval) {
        if (it != m_timers.end()) {
            it->second->deleteLater();
            m_timers.erase(it);
        }
        return;
    }
    QTimer* timer;
    if (it != m_timers.end()) {
        timer = it->second;
    } else {
        timer = new QTimer(m_context.get());
        Window* model = &w;
        QObject::connect(timer, &QTimer::timeout, m_context.get(), [this, model, id] {
            if (SurfaceOf(*model)) Deliver(*model, [model, id] { model->InputTimer(id); });
        });
        m_timers[key] = timer;
    }
    timer->start(static_cast<int>(std::min<unsigned>(*interval, 0x7FFFFFFF)));
}

void QtBackend::MenuChanged(FrameWindow& frame)
{
    if (Surface* s = SurfaceOf(frame)) s->SyncMenu();
}

void QtBackend::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtBackend::EndWaitCursor() { QApplication::restoreOverrideCursor(); }

void QtBackend::TasksPosted()
{
    // Queued onto the application object's thread, the user-interface thread.
    QMetaObject::invokeMethod(qApp, [] { fw::RunPostedTasks(); }, Qt::QueuedConnection);
}

// --- ScopedQtBackend -----------------------------------------------------------

ScopedQtBackend::ScopedQtBackend()
    : m_backend(std::make_unique<QtBackend>()), m_print(std::make_unique<QtPrintService>()),
      m_previousBackend(SetBackend(m_backend.get())), m_previousPrint(&GetPrintService()),
      m_previousUnits(SetBaseUnitsFunction(&MeasureBaseUnits))
{
    SetPrintService(m_print.get());
}

ScopedQtBackend::~ScopedQtBackend()
{
    SetPrintService(m_previousPrint);
    SetBaseUnitsFunction(m_previousUnits);
    SetBackend(m_previousBackend);
}

} // namespace fw::qt

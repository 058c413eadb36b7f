#include "framework/qt/QtBackend.h"

#include "framework/qt/MainWindow.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtPrint.h"
#include "framework/qt/QtWindows.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/MessageBox.h"
#include "framework/print/PrintService.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace fw::qt {

namespace {

// Base units of a dialog font as the original framework measured them:
// the average width of the 52 letters, rounded, and the font's height.
DialogBaseUnits MeasureBaseUnits(const FontSpec& spec)
{
    const QFontMetrics fm(DialogFont(spec));
    const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogBaseUnits{(letters / 26 + 1) / 2, fm.height()};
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

QtBackend::QtBackend() : m_context(std::make_unique<QObject>()) {}

QtBackend::~QtBackend()
{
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

bool QtBackend::IsBusy(const Window& w) const { return m_busy.count(&w) != 0; }

void QtBackend::Deliver(Window& w, const std::function<void()>& action)
{
    const Window* key = &w;
    ++m_busy[key];
    action();
    if (--m_busy[key] == 0) m_busy.erase(key);
    // The window may be gone (a handler destroyed it): look it up by address.
    if (auto it = m_surfaces.find(key); it != m_surfaces.end()) {
        it->second->Sync();
        if (m_busy.count(key) == 0) it->second->SyncFocus();
    }
    // Menus and toolbar follow the state every action may change.
    if (FrameWindow* frame = GetMainWindow(); frame && frame != key)
        if (Surface* main = SurfaceOf(*frame)) main->Sync();
    SchedulePurge();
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
    const QPointer<QWidget> previous = QApplication::activeWindow();
    w.setWindowModality(Qt::ApplicationModal);
    s->Sync();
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
    // The window that was active before takes the keyboard again.
    if (previous && previous != &w) previous->activateWindow();
}

void QtBackend::EndModal(Dialog& dlg)
{
    if (Surface* s = SurfaceOf(dlg); s && s->m_loop) s->m_loop->exit(0);
}

int QtBackend::ShowMessageBox(const MessageBoxRequest& request)
{
    QWidget* owner = request.owner ? WidgetOf(*request.owner) : QApplication::activeWindow();
    QMessageBox box(owner);
    box.setWindowTitle(ToQString(request.caption));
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
    AnnounceShown(box, nullptr);
    box.exec();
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
    const QStringList filters = NameFilters(request);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.initialPath.empty()) {
        const QFileInfo start(ToQString(request.initialPath));
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    AnnounceShown(dialog, nullptr);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return FromQString(chosen.front());
}

// --- model changes -------------------------------------------------------------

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
        else if (!widget.isVisible())
            widget.show();
    }
}

void QtBackend::ControlChanged(Window& w, Control& c)
{
    if (Surface* s = SurfaceOf(w)) s->SyncControl(c);
}

void QtBackend::FocusChanged(Window& w, int)
{
    if (IsBusy(w)) return; // synchronised once the user's action is over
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

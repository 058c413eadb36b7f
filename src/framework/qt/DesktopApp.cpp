#include "framework/qt/DesktopApp.h"

#include "framework/qt/MainWindow.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FrameWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <clocale>

namespace fw::qt {

struct DesktopApp::Impl {
    Impl(int& argc, char** argv) : app(argc, argv)
    {
        // QApplication takes the desktop's locale for the C library; its
        // decimal comma would reach every number the C library writes or
        // reads. Numbers are shown, read and written with '.'.
        std::setlocale(LC_NUMERIC, "C");
    }
    QApplication app;
    std::unique_ptr<ScopedQtBackend> backend = std::make_unique<ScopedQtBackend>();
    QEventLoop* loop = nullptr;
    int code = 0;
};

void DesktopApp::SetIdentity()
{
    // The application name is also the class of the windows on X11, which
    // the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("KOLV"));
    QApplication::setOrganizationName(QStringLiteral("VERIN Engineering, Inc."));
    // Wayland finds the entry (and its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("kolv"));
}

DesktopApp::DesktopApp(int& argc, char** argv)
{
    SetIdentity();
    // Windows close through the models; nothing ends behind their back.
    QApplication::setQuitOnLastWindowClosed(false);
    m_impl = std::make_unique<Impl>(argc, argv);
    // The installed icon, where the desktop's icon theme has it.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kolv")));
}

DesktopApp::~DesktopApp()
{
    m_impl->backend.reset();
}

QtBackend& DesktopApp::Backend() { return m_impl->backend->Backend(); }

void DesktopApp::Post(std::function<void()> action)
{
    QTimer::singleShot(0, &m_impl->app, [action = std::move(action)] { action(); });
}

void DesktopApp::PostMenuCommand(FrameWindow& frame, int id)
{
    FrameWindow* target = &frame;
    Post([this, target, id] {
        if (auto* main = dynamic_cast<MainWindow*>(Backend().WidgetOf(*target)))
            if (QAction* action = main->MenuAction(id); action && action->isEnabled()) action->trigger();
    });
}

int DesktopApp::RunUntilClosed(FrameWindow& frame)
{
    if (!frame.IsCreated()) return m_impl->code;
    QEventLoop loop;
    m_impl->loop = &loop;
    QPointer<QWidget> widget = Backend().WidgetOf(frame);
    if (widget) QObject::connect(widget.data(), &QObject::destroyed, &loop, [&loop] { loop.exit(0); });
    if (widget || frame.IsCreated()) loop.exec();
    m_impl->loop = nullptr;
    // Deferred deletions of the windows closed last.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_impl->code;
}

void DesktopApp::Quit(int code)
{
    m_impl->code = code;
    if (m_impl->loop) m_impl->loop->exit(code);
}

void DesktopApp::AnswerModalWindowsByDefault()
{
    QtBackend& backend = Backend();
    backend.SetShowHook([&backend](QWidget& widget, Window* model) {
        if (auto* dlg = dynamic_cast<Dialog*>(model)) {
            backend.Deliver(*dlg, [dlg] { dlg->EndDialog(dlg->GetDefaultAnswer()); });
        } else if (auto* box = qobject_cast<QDialog*>(&widget)) {
            box->reject();
        }
    });
}

} // namespace fw::qt

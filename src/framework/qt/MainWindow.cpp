/*
 * Turns a frame model into a Qt window and turns what the user does there back into calls on the
 * model. SyncMenu builds menus and toolbar and tags their actions with command ids; UpdateMenu,
 * Sync and MenuAction read the tags later to refresh enabling. Commands pass through RunCommand to
 * the backend's Deliver, which runs them and then syncs the window, if it still exists. The model
 * is fetched afresh through Frame(), and null ends the work. An event filter on the whole
 * application drives the lock-key indicators, the toolbar prompts and Esc in menus opened from
 * another window.
 */
#include "framework/qt/MainWindow.h"

#include "framework/core/RecentFileList.h"
#include "framework/qt/LockKeys.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtConvert.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/Menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace fw::qt {

namespace {

// Holds the command id on actions and toolbar buttons. Separators and popups lack it, so an
// invalid QVariant means there is no command.
constexpr const char* kCommandProperty = "fwCommand";
// Marks the entries UpdateRecentFiles inserted: UpdateMenu skips them, and the next refresh finds
// them to remove.
constexpr const char* kRecentProperty = "fwRecent";

// The frame's client area: drawn by the frame's paint handler.
class FrameCanvas : public QWidget {
public:
    FrameCanvas(Surface& surface, QWidget* parent) : QWidget(parent), m_surface(surface)
    {
        // Without tracking, Qt reports moves only while a button is held down.
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* e) override { m_surface.PaintCanvas(*this, e->rect()); }
    // Qt's default double-click handler calls this one, so the second press of a double click
    // arrives as a plain button-down.
    void mousePressEvent(QMouseEvent* e) override
    {
        m_surface.Mouse(e->button() == Qt::RightButton ? EventKind::RButtonDown : EventKind::LButtonDown, e->buttons(), e->modifiers(),
                        e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        m_surface.Mouse(e->button() == Qt::RightButton ? EventKind::RButtonUp : EventKind::LButtonUp, e->buttons(), e->modifiers(),
                        e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override { m_surface.Mouse(EventKind::MouseMove, e->buttons(), e->modifiers(), e->position().toPoint()); }
    void resizeEvent(QResizeEvent*) override { m_surface.Resized(size()); }

private:
    Surface& m_surface;
};

// QMenu shows what follows the tab in its shortcut column but registers no shortcut; the key
// itself is handled in keyPressEvent.
QString MenuText(const MenuItem& item)
{
    QString text = ToQString(item.text);
    if (!item.accelerator.empty()) text += '\t' + ToQString(item.accelerator);
    return text;
}

// A toolbar picture as toolbars showed them: the colour of its corner is
// the background and shows the toolbar through; a disabled button shows
// the picture in faded grey.
QIcon ToolbarIcon(const Bitmap& face)
{
    // A format with alpha is needed for the transparent pixels, and in it setPixel takes a colour
    // rather than a palette index.
    QImage image = ToQImage(face).convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, whose first step makes this very pixel transparent.
    const QRgb background = image.pixel(0, 0);
    QImage disabled = image;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == background) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                disabled.setPixel(x, y, qRgba(0, 0, 0, 0));
            } else {
                // Grey, lightened towards white: no dark ink is left.
                const int grey = 128 + qGray(c) / 2;
                // qGray gives 0 to 255, so black becomes 128, a grey of 100 becomes 178 and white
                // stays 255.
                disabled.setPixel(x, y, qRgba(grey, grey, grey, 255));
            }
        }
    QIcon icon(QPixmap::fromImage(image));
    // With its own picture for the disabled state, the icon does not leave Qt to derive one from
    // the normal picture.
    icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
    return icon;
}

} // namespace

// Makes the fixed parts only. Menus and toolbar buttons come when the backend calls SyncMenu,
// after it has entered this surface in its map.
MainWindow::MainWindow(QtBackend& backend, FrameWindow& model) : Surface(backend, model, *this)
{
    m_canvas = new FrameCanvas(*this, this);
    setCentralWidget(m_canvas);
    m_toolbar = addToolBar(QStringLiteral("Standard"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(true);
    m_toolbar->setVisible(false);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    // The lock-key indicators: a pane each, wide enough for its word, blank while the key is off.
    for (int k = 0; k < 3; ++k) {
        m_indicators[k] = new QLabel(this);
        m_indicators[k]->setAlignment(Qt::AlignCenter);
        m_indicators[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // All three panes are measured by the longest word, so the bar keeps its layout as words
        // come and go.
        m_indicators[k]->setMinimumWidth(m_indicators[k]->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        statusBar()->addPermanentWidget(m_indicators[k]);
    }
    // A lock key pressed in any window of the program changes what they show.
    qApp->installEventFilter(this);
    // Needs the three labels made above; the filter reports later changes, not the states at the
    // start.
    UpdateIndicators();
    const Size client = model.GetClientSize();
    // A client size of 800 by 600 gives a window of 800 by 660. An empty size leaves Qt's own
    // choice.
    if (client.cx > 0 && client.cy > 0) resize(client.cx, client.cy + 60);
}

// The cast holds because the constructor accepts nothing but a FrameWindow as model.
FrameWindow* MainWindow::Frame() const { return static_cast<FrameWindow*>(Model()); }

bool MainWindow::IsEnabled(int id) const
{
    FrameWindow* f = Frame();
    if (!f) return false;
    // The shell carries out these two itself, so they count as enabled while the program has no
    // handler; with one, the frame decides.
    if ((id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR) && !f->Commands().Contains(id)) return true;
    return f->IsCommandEnabled(id);
}

bool MainWindow::IsChecked(int id) const
{
    FrameWindow* f = Frame();
    if (!f) return false;
    // isVisible is also false while the main window itself is hidden, whatever the bar's own
    // setting.
    if (id == ID_VIEW_TOOLBAR && !f->Commands().Contains(id)) return m_toolbar->isVisible();
    if (id == ID_VIEW_STATUS_BAR && !f->Commands().Contains(id)) return statusBar()->isVisible();
    return f->IsCommandChecked(id);
}

void MainWindow::RunCommand(int id)
{
    FrameWindow* f = Frame();
    // Enabling is asked again here, since an action's own state dates from the last refresh and
    // callers may come without a menu.
    if (!f || !IsEnabled(id)) return;
    if (id == ID_VIEW_TOOLBAR && !f->Commands().Contains(id)) {
        m_toolbar->setVisible(!m_toolbar->isVisible());
        return;
    }
    if (id == ID_VIEW_STATUS_BAR && !f->Commands().Contains(id)) {
        statusBar()->setVisible(!statusBar()->isVisible());
        return;
    }
    // Deliver marks the frame busy, so focus changes wait until the handler is done. The captures
    // are copies, independent of the action that sent the command.
    Backend().Deliver(*f, [f, id] { f->SendCommand(id); });
}

bool MainWindow::OpenMenu(QChar mnemonic, QWidget* from)
{
    for (QAction* action : menuBar()->actions()) {
        if (!action->menu() || !action->isVisible() || !action->isEnabled()) continue;
        const QString text = action->text();
        // For "F&ormat" mark is 1 and the letter is the "o" after it. The pattern demands a
        // character there, so mark + 1 is in range.
        const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        const bool match = mnemonic.isNull() || (mark >= 0 && text.at(mark + 1).toUpper() == mnemonic.toUpper());
        if (!match) continue;
        // Set before the menu opens, because the Esc and aboutToHide handling read it. A key from
        // this window stores null, which also clears an older value.
        m_menusFrom = from && from->window() != this ? from->window() : nullptr;
        menuBar()->setActiveAction(action);
        return true;
    }
    return false;
}

void MainWindow::FillMenu(QMenu* menu, const Menu& model)
{
    for (const MenuItem& item : model.Items()) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.popup) {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            // Each submenu makes its own connections in this call, so it is refreshed when it
            // opens itself.
            FillMenu(sub, *item.popup);
        } else {
            QAction* action = menu->addAction(MenuText(item));
            const int id = item.id;
            action->setProperty(kCommandProperty, id);
            connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        }
    }
    // Changes of command state are not pushed to the menus; they are read at each opening.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
    // A popup, a separator or nothing under the pointer: no command.
    connect(menu, &QMenu::hovered, this, [this](QAction* action) {
        const QVariant id = action ? action->property(kCommandProperty) : QVariant();
        // Id 0 tells the prompt handler that no command is under the pointer.
        Prompt(id.isValid() ? id.toInt() : 0);
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        Prompt(0);
        // The menus are closed once no other one opens in their place. Opened
        // from another window, they leave the bar as it was: no title
        // highlighted, no keyboard mode waiting for a key it will not get.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget() || !m_menusFrom) return;
            // Cleared first: a submenu and its parent each queue this step as they close, and the
            // later one then finds nothing to do.
            m_menusFrom = nullptr;
            // The menu bar leaves its keyboard mode on losing the focus, so the event is sent to
            // it by hand.
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(menuBar(), &out);
        });
    });
}

void MainWindow::Prompt(int id)
{
    if (FrameWindow* f = Frame()) Backend().ShowPrompt(*f, id);
}

void MainWindow::SyncMenu()
{
    FrameWindow* f = Frame();
    if (!f) return;
    menuBar()->clear();
    for (const MenuItem& item : f->GetMenu().Items()) {
        if (item.popup) {
            FillMenu(menuBar()->addMenu(ToQString(item.text)), *item.popup);
        } else if (!item.separator) {
            // A command straight on the bar.
            QAction* action = menuBar()->addAction(MenuText(item));
            const int id = item.id;
            action->setProperty(kCommandProperty, id);
            connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        }
    }
    // The new buttons are tagged again below, as the old ones go with their actions.
    m_toolbar->clear();
    for (const ToolbarButton& b : f->Toolbar()) {
        // A button with id 0 stands for a gap.
        if (b.id == 0) {
            m_toolbar->addSeparator();
            continue;
        }
        const Bitmap face = Backend().FindBitmap(b.bitmap);
        // Where the program has no picture yet the button shows its tooltip's words.
        QAction* action = face.IsNull() ? m_toolbar->addAction(ToQString(b.tooltip)) : m_toolbar->addAction(ToolbarIcon(face), ToQString(b.tooltip));
        action->setToolTip(ToQString(b.tooltip));
        const int id = b.id;
        action->setProperty(kCommandProperty, id);
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
        if (QWidget* button = m_toolbar->widgetForAction(action)) {
            // The button needs the id too: Enter and Leave go to the widget, not to its action,
            // and eventFilter reads it there.
            button->setProperty(kCommandProperty, id);
            button->installEventFilter(this);
        }
    }
    m_toolbar->setVisible(!f->Toolbar().empty());
    setAcceptDrops(f->AcceptsDroppedFiles());
    // New actions start enabled; this brings the toolbar's into line, while menus wait until they
    // open.
    Sync();
}

void MainWindow::UpdateMenu(QMenu* menu)
{
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        // These are removed and built anew below, so refreshing them would be wasted.
        if (action->property(kRecentProperty).isValid()) continue;
        const QVariant id = action->property(kCommandProperty);
        if (!id.isValid()) continue;
        if (id.toInt() == ID_FILE_MRU_FILE1) placeholder = action;
        action->setEnabled(IsEnabled(id.toInt()));
        const bool checked = IsChecked(id.toInt());
        // An action becomes checkable when its command is first checked and stays so. This comes
        // before setChecked, as only a checkable action can show a check.
        action->setCheckable(checked || action->isCheckable());
        action->setChecked(checked);
    }
    // Left until after the loop, which sets the placeholder's enabling that this call then
    // overrides.
    if (placeholder) UpdateRecentFiles(menu, placeholder);
}

void MainWindow::UpdateRecentFiles(QMenu* menu, QAction* placeholder)
{
    for (QAction* action : menu->actions())
        if (action->property(kRecentProperty).isValid()) {
            menu->removeAction(action);
            // Taken out of the menu at once but deleted from the event loop, so an action still
            // sending its signal stays valid.
            action->deleteLater();
        }
    FrameWindow* f = Frame();
    const RecentFileList* list = f ? f->GetRecentFileList() : nullptr;
    const bool show = list && list->Size() > 0 && IsEnabled(ID_FILE_MRU_FILE1);
    // The placeholder is visible only when there is nothing to list; hidden, it still marks where
    // the entries go.
    placeholder->setVisible(!show);
    placeholder->setEnabled(false); // the bare entry is shown greyed, as the original did
    if (!show) return;
    for (std::size_t k = 0; k < list->Size(); ++k) {
        QString path = ToQString(list->Entries()[k]);
        // A single ampersand would become a mnemonic: "A&B.txt" turns into "A&&B.txt" and is shown
        // as "A&B.txt".
        path.replace('&', "&&");
        // The path is filled in last, so a percent sign in it is not taken for a place marker. The
        // first entry reads "&1" and its path.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(k + 1).arg(path), menu);
        // Ids run on from the first: the third entry, k = 2, gets ID_FILE_MRU_FILE1 + 2.
        const int id = ID_FILE_MRU_FILE1 + static_cast<int>(k);
        action->setProperty(kRecentProperty, true);
        action->setProperty(kCommandProperty, id);
        connect(action, &QAction::triggered, this, [this, f, id] {
            if (Frame()) Backend().Deliver(*f, [f, id] { f->SendCommand(id); });
        });
        // Inserting before the same action each time keeps the entries in the list's order.
        menu->insertAction(placeholder, action);
    }
}

QAction* MainWindow::MenuAction(int id)
{
    // The search is recursive, so submenus are included. For ID_FILE_MRU_FILE1 the first recent
    // entry is found ahead of the hidden placeholder with the same id.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        UpdateMenu(menu);
        for (QAction* action : menu->actions())
            if (action->property(kCommandProperty).isValid() && action->property(kCommandProperty).toInt() == id) return action;
    }
    for (QAction* action : menuBar()->actions())
        if (action->property(kCommandProperty).isValid() && action->property(kCommandProperty).toInt() == id) {
            // Commands straight on the bar have no menu whose opening would refresh them.
            action->setEnabled(IsEnabled(id));
            return action;
        }
    return nullptr;
}

void MainWindow::Sync()
{
    SyncWindowState();
    FrameWindow* f = Frame();
    if (!f) return;
    const QString status = ToQString(f->GetStatusText());
    // Sync runs after every delivered action, so an unchanged text is not set again.
    if (m_status->text() != status) m_status->setText(status);
    for (QAction* action : m_toolbar->actions()) {
        const QVariant id = action->property(kCommandProperty);
        if (id.isValid()) action->setEnabled(IsEnabled(id.toInt()));
    }
}

bool MainWindow::event(QEvent* e)
{
    // The status bar shows the frame's text and the program's prompts, not Qt's status tips.
    if (e->type() == QEvent::StatusTip) return true;
    return QMainWindow::event(e);
}

void MainWindow::UpdateIndicators()
{
    const LockKeys keys = CurrentLockKeys();
    // The order must match m_indicators, which callers of Indicator address by number.
    const std::pair<bool, const char*> shown[3] = {{keys.caps, "CAP"}, {keys.num, "NUM"}, {keys.scroll, "SCRL"}};
    for (int k = 0; k < 3; ++k) {
        const QString text = shown[k].first ? QString::fromLatin1(shown[k].second) : QString();
        if (m_indicators[k]->text() != text) m_indicators[k]->setText(text);
    }
}

// Being installed on the application, this sees events of other windows too; it swallows nothing
// but the Esc handled first.
bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Esc in a menu of the bar opened from another window closes the menu
    // and leaves the bar: the keyboard goes back to that window, not into
    // the bar of a window it is not in.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && m_menusFrom) {
        // A submenu has its menu as parent, not the bar, so Esc there keeps Qt's own meaning.
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->parentWidget() == menuBar()) {
            // Hiding runs the aboutToHide steps from FillMenu, which release the bar.
            menu->hide();
            return true;
        }
    }
    if (e->type() == QEvent::KeyRelease || e->type() == QEvent::ApplicationActivate) {
        // ApplicationActivate is no key event, so the cast is made for a release only. Activation
        // counts because a lock key may have changed while another program had the keyboard.
        const int key = e->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(e)->key() : 0;
        if (e->type() == QEvent::ApplicationActivate || key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateIndicators();
        return QMainWindow::eventFilter(watched, e);
    }
    // The toolbar's buttons: the pointer comes onto one or leaves it.
    if (e->type() == QEvent::Enter || e->type() == QEvent::Leave) {
        const QVariant id = watched->property(kCommandProperty);
        if (id.isValid()) Prompt(e->type() == QEvent::Enter ? id.toInt() : 0);
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    e->ignore(); // the frame decides; its window's end removes this widget
    // If the frame refuses to close, nothing has to be undone; if it is destroyed, the backend's
    // WindowDestroyed hides and deletes this widget.
    CloseRequested();
}

void MainWindow::keyPressEvent(QKeyEvent* e)
{
    FrameWindow* f = Frame();
    // Zero means the framework has no such key, and the event goes straight to Qt.
    const int key = FrameworkKey(e->key());
    if (f && key != 0) {
        bool taken = false;
        const unsigned mods = KeyModifiers(e->modifiers());
        // The reference to taken is sound because Deliver runs the action before it returns.
        // Accelerators come first, so a program may claim F1 or F10 for itself.
        Backend().Deliver(*f, [f, key, mods, &taken] { taken = f->InputAccelerator(key, mods); });
        if (taken) return;
        if (key == KeyF1 && mods == 0) {
            Help();
            return;
        }
        // With no menu to open, F10 falls through to Qt.
        if (key == KeyF10 && mods == 0 && OpenMenu(QChar(), this)) return;
    }
    QMainWindow::keyPressEvent(e);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e)
{
    FrameWindow* f = Frame();
    // Whether the URLs are local files is tested only at the drop.
    if (f && f->AcceptsDroppedFiles() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e)
{
    FrameWindow* f = Frame();
    if (!f) return;
    std::vector<std::string> paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(FromQString(url.toLocalFile()));
    // A drop of web addresses alone ends here without being accepted.
    if (paths.empty()) return;
    e->acceptProposedAction();
    Backend().Deliver(*f, [f, &paths] { f->InputDropFiles(paths); });
}

} // namespace fw::qt

#pragma once
// The main window of the program over the frame model: the menu bar built
// from the frame's menu (enabled and checked as its commands say when a
// menu opens), the recent files in place of the first recent-file
// command, the toolbar, the status bar, dropped files, and the client
// area the frame draws on; the pointer on a menu item or toolbar button
// goes to the backend's prompt handler (the fly-by prompt).

#include "framework/qt/QtWindows.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace fw {
class FrameWindow;
class Menu;
} // namespace fw

namespace fw::qt {

// The standard commands the shell carries out itself when the program has no handler.
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

class MainWindow : public QMainWindow, public Surface {
public:
    MainWindow(QtBackend& backend, FrameWindow& model);

    QWidget& Canvas() const override { return *m_canvas; }
    void Sync() override;
    void SyncMenu() override;
    FrameWindow* Frame() const;

    // The action of a command in the menu bar (null when none), with its
    // enabling brought up to date: what a user sees on opening the menu.
    QAction* MenuAction(int id);
    QToolBar* ToolBar() const { return m_toolbar; }
    QLabel* StatusLabel() const { return m_status; }
    // The status bar's CAP, NUM and SCRL indicators (empty while the key is off).
    QLabel* Indicator(int k) const { return m_indicators[k]; }
    // Shows the lock keys' states now.
    void UpdateIndicators();
    // Sends a command as the menu or toolbar does.
    void RunCommand(int id);
    // Opens the menu of the bar whose mnemonic is `mnemonic` (a null one:
    // the first menu), as its Alt+letter does; `from` is the window whose
    // key opened it, which keeps the keyboard when the menu closes. False
    // when the bar has no such menu.
    bool OpenMenu(QChar mnemonic, QWidget* from);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FillMenu(QMenu* menu, const Menu& model);
    void UpdateMenu(QMenu* menu);
    void UpdateRecentFiles(QMenu* menu, QAction* placeholder);
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    void Prompt(int id);

    QWidget* m_canvas;
    QToolBar* m_toolbar;
    QLabel* m_status;
    QLabel* m_indicators[3];
    QPointer<QWidget> m_menusFrom; // the other window whose key opened the menus
};

} // namespace fw::qt

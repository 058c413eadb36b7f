#pragma once
// The widgets of the window models (internal to the Qt backend): the
// bridge every widget shares (Surface), the drawn widget of a plain
// window and the dialog with its controls.

#include "framework/ui/Events.h"

#include <QDialog>
#include <QWidget>

#include <map>
#include <utility>

class QEventLoop;
class QKeyEvent;

namespace fw {
class Control;
class Dialog;
class Window;
struct FontSpec;
} // namespace fw

namespace fw::qt {

class QtBackend;
class RefusedClick;

// Moves a window that has an owner to the middle of it, kept on the screen.
void CentreOverOwner(QWidget& window);

// The font a dialog template names, at its point size on a 96 dpi screen.
QFont DialogFont(const FontSpec& spec);
// Mouse-key flags of a Qt mouse event.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// The framework's key for a Qt key, 0 when it has none.
int FrameworkKey(int qtKey);
// The framework's key modifiers (ModShift, ModCtrl, ModAlt) of Qt's.
unsigned KeyModifiers(Qt::KeyboardModifiers modifiers);
// An Alt+letter (or digit, or sign) that reached a control: no mnemonic
// of its window took it, and it must type nothing.
bool IsUnansweredMnemonic(const QKeyEvent& e);

// The bridge between one window model and the widget that shows it.
class Surface {
public:
    Surface(QtBackend& backend, Window& model, QWidget& widget);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Window* Model() const { return m_model; }
    QWidget& Widget() const { return m_widget; }
    // Where the model's drawing goes (the dialog itself, the frame's central widget).
    virtual QWidget& Canvas() const { return m_widget; }
    QtBackend& Backend() const { return m_backend; }
    // The model is gone: the widget must not call it any more.
    virtual void Detach() { m_model = nullptr; }

    // Brings the widget up to date with the model.
    virtual void Sync();
    virtual void SyncControl(Control&) {}
    virtual void SyncFocus() {}
    virtual void SyncMenu() {}
    virtual QWidget* ControlWidget(int) const { return nullptr; }

    // The widget events every window routes alike.
    void PaintCanvas(QWidget& canvas, const QRect& area);
    void Mouse(EventKind kind, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint at);
    void Resized(QSize size);
    void CloseRequested();
    void Help();

    QEventLoop* m_loop = nullptr; // the modal loop running for this window

protected:
    void SyncWindowState(); // caption, colours, size, visibility

private:
    QtBackend& m_backend;
    Window* m_model;
    QWidget& m_widget;
};

// A plain window: a widget the model draws on.
class WindowWidget : public QWidget, public Surface {
public:
    WindowWidget(QtBackend& backend, Window& model, QWidget* parent);
    // Before the first show of an owned window: centred on its owner.
    void PlaceOverOwner();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_placed = false;
};

// A dialog with a widget for each control of its template.
class DialogWidget : public QDialog, public Surface {
public:
    DialogWidget(QtBackend& backend, Dialog& model, QWidget* parent);

    Dialog* DialogModel() const;
    // Its tables let go of their grids too: those go with the dialog's controls.
    void Detach() override;
    void Sync() override;
    void SyncControl(Control& c) override;
    void SyncFocus() override;
    QWidget* ControlWidget(int id) const override;
    // Before the first show: centred on the owner where the template says so.
    void PlaceBeforeFirstShow();

    // QDialog's own ways of closing are replaced by the model's.
    void done(int) override {}
    void accept() override {}
    void reject() override {}

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Build();
    QWidget* MakeControl(Control& c);
    void SyncDefaultButton();
    void Watch(QWidget* w, int id);
    bool RouteKey(int id, QKeyEvent* e);
    // Runs what the user did on the model; first, with `leaveEditors`, the
    // open cell editors of its tables hand their text to the model.
    void Input(const std::function<void(Dialog&)>& action, bool leaveEditors = true);

    QWidget* WidgetOfControl(const Control& c) const;

    std::map<const Control*, QWidget*> m_controls;
    RefusedClick* m_refusedClick = nullptr;          // owned as a child
    std::map<const Control*, int> m_selections; // serial of the last selection applied to an edit
    bool m_centre = false;                           // centred on the owner at the first show
};

} // namespace fw::qt

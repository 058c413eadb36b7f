#include "framework/qt/QtWindows.h"

#include "framework/gfx/FontMetrics.h"
#include "framework/qt/GridView.h"
#include "framework/qt/MnemonicButton.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtDC.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace fw::qt {

namespace {
// A combo box that tells when its drop-down list has closed.
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onCloseUp;
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (onCloseUp) onCloseUp();
    }
};
} // namespace

namespace {

constexpr const char* kIdProperty = "fwControlId";

QString PlainLabel(const std::string& text) { return ToQString(Menu::PlainText(text)); }

// Multi-line edits keep the program's CR LF line ends; Qt's editors take LF.
QString ToEditorText(const std::string& text)
{
    QString s = ToQString(text);
    s.remove(QChar('\r'));
    return s;
}

std::string FromEditorText(const QString& text)
{
    std::string s;
    for (char c : FromQString(text)) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}

// The grey of greyed (disabled) texts and captions on the dialogs' grey.
const QColor kGreyedText(0x6D, 0x6D, 0x6D);

void SetColors(QWidget* w, std::optional<Color> text, std::optional<Color> back)
{
    QPalette pal = w->palette();
    if (text) {
        // The colour of an enabled control: a greyed one keeps the greyed
        // text, or it would read as one that takes the keys.
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            pal.setColor(QPalette::Active, role, ToQColor(*text));
            pal.setColor(QPalette::Inactive, role, ToQColor(*text));
            pal.setColor(QPalette::Disabled, role, kGreyedText);
        }
    }
    if (back) {
        pal.setColor(QPalette::Window, ToQColor(*back));
        pal.setColor(QPalette::Base, ToQColor(*back));
        w->setAutoFillBackground(true);
    }
    if (pal != w->palette()) w->setPalette(pal);
}

// A field that takes no typing looks so, as the desktop draws a read-only
// field: on the grey of a greyed one, its text as dark and readable as an
// open field's. A background the program gives the control stays its own.
void ShowReadOnly(QWidget& w, bool readOnly, bool ownBackground)
{
    if (ownBackground || w.property("fwReadOnlyLook").toBool() == readOnly) return;
    w.setProperty("fwReadOnlyLook", readOnly);
    QPalette pal = w.palette();
    const QPalette plain = QApplication::palette(&w);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Base, readOnly ? pal.color(QPalette::Disabled, QPalette::Base) : plain.color(group, QPalette::Base));
    w.setPalette(pal);
}

// The outline the application's style draws round a push button that has
// the keyboard (or is the default one), alone, in place of the edge of a
// face the program draws (a picture, a chosen option's tint, both with an
// edge two pixels wide): the cue every push button shows, clear of the
// caption, `width` pixels in from the edge.
void PaintButtonOutline(QWidget& button, QPainter& p, bool isDefault, int width = 2)
{
    const bool keyboard = button.hasFocus() && button.window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (!button.isEnabled() || !(isDefault || keyboard)) return;
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.state |= QStyle::State_Raised;
    if (isDefault) opt.features |= QStyleOptionButton::DefaultButton;
    p.save();
    for (int inset = 0; inset < width; ++inset) {
        opt.rect = button.rect().adjusted(inset, inset, -inset, -inset);
        p.setClipRegion(QRegion(opt.rect).subtracted(QRegion(opt.rect.adjusted(1, 1, -1, -1))));
        // The application's style, not a style sheet's: the sheet of a
        // chosen option draws no outline.
        QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, nullptr);
    }
    p.restore();
}

// A push button drawn from the bitmaps named by its text and the face
// suffix; where the program has no bitmap yet, a plain face with the name.
// The focused face is not used: its dotted frame ran through or against
// the captions. The button shows that it has the keyboard, and that Enter
// presses it, as a push button does: by the style's outline round its edge.
class PictureButton : public QAbstractButton {
public:
    PictureButton(QtBackend& backend, DialogWidget& dialog, int id, QWidget* parent)
        : QAbstractButton(parent), m_backend(backend), m_dialog(dialog), m_id(id)
    {
    }
    // Whether it is the button Enter presses (it has the focus).
    void SetDefault(bool on)
    {
        if (m_default == on) return;
        m_default = on;
        update();
    }
    // The name of its pictures: painted anew only when it changes.
    void SetPictureName(const std::string& name)
    {
        if (m_picture == name) return;
        m_picture = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        Dialog* dlg = m_dialog.DialogModel();
        Control* c = dlg ? dlg->GetDlgItem(m_id) : nullptr;
        if (!c) return;
        QPainter p(this);
        PaintFace(p, *c);
        PaintButtonOutline(*this, p, m_default);
    }
    QSize sizeHint() const override { return {40, 20}; }

private:
    QStyleOptionButton Bevel() const
    {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        if (m_default) opt.features |= QStyleOptionButton::DefaultButton;
        return opt;
    }

    void PaintFace(QPainter& p, const Control& c)
    {
        const ButtonFace face = !isEnabled() ? ButtonFace::Disabled : isDown() ? ButtonFace::Down : ButtonFace::Up;
        // Drawn as code at the button's own size where the program can.
        Bitmap drawn = m_backend.DrawPicture(c.FaceName(face), Size{width(), height()});
        if (drawn.IsNull() && face != ButtonFace::Up) drawn = m_backend.DrawPicture(c.FaceName(ButtonFace::Up), Size{width(), height()});
        if (!drawn.IsNull()) {
            p.drawImage(0, 0, ToQImage(drawn));
            return;
        }
        Bitmap bmp = m_backend.FindBitmap(c.FaceName(face));
        if (bmp.IsNull() && face != ButtonFace::Up) bmp = m_backend.FindBitmap(c.FaceName(ButtonFace::Up));
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!bmp.IsNull()) {
            // A picture of another shape than its button keeps its shape,
            // in the middle of a plain face, rather than being squeezed.
            const double ratio = (double(bmp.width) / bmp.height) / (double(width()) / std::max(1, height()));
            if (ratio > 1.25 || ratio < 0.8) {
                const QStyleOptionButton opt = Bevel();
                style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
                QSize fit(bmp.width, bmp.height);
                fit.scale(size() - QSize(4, 4), Qt::KeepAspectRatio);
                QRect target(QPoint(0, 0), fit);
                target.moveCenter(rect().center());
                p.drawImage(target, ToQImage(bmp));
                return;
            }
            p.drawImage(rect(), ToQImage(bmp));
            return;
        }
        const QStyleOptionButton opt = Bevel();
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        // The name stands in for the picture: it is made smaller until it
        // fits the face, so a small button never shows a cut word.
        const QString name = ToQString(c.PictureName());
        const QRect area = rect().adjusted(3, 2, -3, -2);
        QFont font = p.font();
        qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
        for (; size > 4.0; size -= 0.5) {
            font.setPointSizeF(size);
            const QFontMetrics fm(font);
            if (fm.horizontalAdvance(name) <= area.width() && fm.height() <= area.height()) break;
        }
        p.setFont(font);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(area, Qt::AlignCenter, name);
    }

    QtBackend& m_backend;
    DialogWidget& m_dialog;
    int m_id;
    bool m_default = false;
    std::string m_picture;
};

// A button's text wider than its place wraps inside it at word breaks, as
// the original's multi-line buttons did, instead of being cut at the edge.
// A text that fits on its lines is drawn by the style as usual.
constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

bool FitsUnwrapped(const QFontMetrics& fm, const QRect& area, const QString& text)
{
    return fm.boundingRect(area, Qt::TextShowMnemonic, text).width() <= area.width();
}

// A field shows its selection only while it has the keyboard, as on the
// desktop: a selection the program keeps in a field the user has left
// would read as the place where the next keys go.
class FieldEdit final : public QLineEdit {
public:
    explicit FieldEdit(QWidget* parent) : QLineEdit(parent) { ShowSelection(false); }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        ShowSelection(true);
        QLineEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        ShowSelection(false);
    }
    void changeEvent(QEvent* e) override
    {
        QLineEdit::changeEvent(e);
        // New colours of the text or the field: the hidden selection takes them.
        if (e->type() == QEvent::PaletteChange && !m_recolouring) ShowSelection(hasFocus());
    }

private:
    void ShowSelection(bool show)
    {
        QPalette pal = palette();
        const QPalette& app = QApplication::palette(this);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setBrush(group, QPalette::Highlight, show ? app.brush(group, QPalette::Highlight) : pal.brush(group, QPalette::Base));
            pal.setBrush(group, QPalette::HighlightedText,
                         show ? app.brush(group, QPalette::HighlightedText) : pal.brush(group, QPalette::Text));
        }
        if (pal == palette()) return;
        m_recolouring = true;
        setPalette(pal);
        m_recolouring = false;
    }
    bool m_recolouring = false;
};

class WrappingPushButton : public MnemonicButton {
public:
    using MnemonicButton::MnemonicButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
        if (FitsUnwrapped(fontMetrics(), area, opt.text)) {
            QPushButton::paintEvent(e);
        } else {
            QStylePainter p(this);
            const QString text = opt.text;
            opt.text.clear();
            p.drawControl(QStyle::CE_PushButton, opt);
            p.drawItemText(area, Qt::AlignCenter | kWrapFlags, opt.palette, isEnabled(), text, QPalette::ButtonText);
        }
    }
};

// A check box or radio button: the whole rectangle takes the click, as the
// original's did, and a long text wraps beside the indicator.
template <class Base, QStyle::SubElement Contents, QStyle::SubElement Indicator, QStyle::PrimitiveElement Mark>
class WrappingCheck : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        QStyle* style = this->style();
        const QRect area = style->subElementRect(Contents, &opt, this);
        if (FitsUnwrapped(this->fontMetrics(), area, opt.text)) {
            Base::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton mark = opt;
        mark.rect = style->subElementRect(Indicator, &opt, this);
        p.drawPrimitive(Mark, mark);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | kWrapFlags;
        p.drawItemText(area, flags, opt.palette, this->isEnabled(), opt.text, QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Clear of the text, as the style frames a text of one line.
            const QRect text = style->itemTextRect(this->fontMetrics(), area, flags, this->isEnabled(), opt.text);
            focus.rect = text.adjusted(-3, -2, 3, 2).intersected(this->rect());
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    // The model decides the check (a click the dialog refuses changes
    // nothing); the sync after the click shows it. Toggled by Qt first, a
    // box showed ticked, or two radios of a group chosen, behind the
    // message that refused the click.
    void nextCheckState() override {}
};

// A check box or radio button drawn as a push button: checked by the model
// alone, and its mnemonic presses it at once, as a push button's does.
// With the keyboard it shows the push buttons' cue, chosen or not (the
// style sheet that tints a chosen one draws none). On a chosen one the
// outline alone would only turn the dark edge a little bluer: it runs on
// inside the edge, over the tint.
class PushLikeCheck : public WrappingPushButton {
public:
    using WrappingPushButton::WrappingPushButton;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* e) override
    {
        WrappingPushButton::paintEvent(e);
        QPainter p(this);
        PaintButtonOutline(*this, p, false, isChecked() ? 4 : 2);
    }
};

} // namespace

// The rest of a click whose focus the dialog refused (a field kept it
// with its message): Qt delivers the press after the focus, and neither it
// nor the moves and release of the same click reach the control clicked,
// so no row is chosen, no list opens and no cell is clicked. Armed from the
// refused focus until the release, or until the event loop runs again
// (where the release went to the message instead).
class RefusedClick : public QObject {
public:
    explicit RefusedClick(QWidget& dialog) : QObject(&dialog), m_dialog(dialog) {}
    ~RefusedClick() override { Disarm(); }
    void Arm()
    {
        if (m_armed) return;
        m_armed = true;
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { Disarm(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: break;
        default: return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (w != &m_dialog && !m_dialog.isAncestorOf(w))) return false;
        if (e->type() == QEvent::MouseButtonRelease) Disarm();
        return true;
    }

private:
    void Disarm()
    {
        if (!m_armed) return;
        m_armed = false;
        if (qApp) qApp->removeEventFilter(this);
    }

    QWidget& m_dialog;
    bool m_armed = false;
};

namespace {

using CheckBoxWidget = WrappingCheck<QCheckBox, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator, QStyle::PE_IndicatorCheckBox>;
using RadioWidget =
    WrappingCheck<QRadioButton, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator, QStyle::PE_IndicatorRadioButton>;

} // namespace

QFont DialogFont(const FontSpec& spec)
{
    QFont f;
    const std::string_view family = MapFontFace(spec.face).familyName;
    f.setFamilies({ToQString(family)});
    const int points = spec.pointSize > 0 ? spec.pointSize : 8;
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setWeight(IsBoldWeight(spec.weight) ? QFont::Bold : QFont::Normal);
    f.setItalic(spec.italic);
    return f;
}

unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    unsigned flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

unsigned KeyModifiers(Qt::KeyboardModifiers m)
{
    unsigned mods = 0;
    if (m & Qt::ShiftModifier) mods |= ModShift;
    if (m & Qt::ControlModifier) mods |= ModCtrl;
    if (m & Qt::AltModifier) mods |= ModAlt;
    return mods;
}

int FrameworkKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return KeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Tab: return KeyTab;
    case Qt::Key_Backtab: return KeyBackTab;
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Insert: return KeyInsert;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Space: return KeySpace;
    default: return 0;
    }
}

bool IsUnansweredMnemonic(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (mods != Qt::AltModifier) return false;
    const int k = e.key();
    return (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || (!e.text().isEmpty() && e.text().at(0).isPrint());
}

// --- Surface ---------------------------------------------------------------

Surface::Surface(QtBackend& backend, Window& model, QWidget& widget) : m_backend(backend), m_model(&model), m_widget(widget) {}

Surface::~Surface()
{
    // A widget that Qt deletes with its parent leaves the backend's map.
    for (auto it = m_backend.m_surfaces.begin(); it != m_backend.m_surfaces.end(); ++it)
        if (it->second == this) {
            m_backend.m_surfaces.erase(it);
            break;
        }
}

void Surface::Sync() { SyncWindowState(); }

void Surface::SyncWindowState()
{
    Window* w = m_model;
    if (!w) return;
    const QString caption = ToQString(w->GetWindowText());
    if (m_widget.windowTitle() != caption) m_widget.setWindowTitle(caption);
    QPalette pal = m_widget.palette();
    if (auto bg = w->GetBackgroundColor()) {
        pal.setColor(QPalette::Window, ToQColor(*bg));
        Canvas().setAutoFillBackground(true);
    }
    // A greyed text still reads: the grey of the original's disabled texts,
    // not the style's, which is the very grey of the dialogs' 192 background.
    // A greyed push button's caption takes the same grey.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, kGreyedText);
    pal.setColor(QPalette::Disabled, QPalette::Text, kGreyedText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, kGreyedText);
    // The dialog's own text colour is that of its enabled controls only.
    if (auto fg = w->GetTextColor()) {
        pal.setColor(QPalette::Active, QPalette::WindowText, ToQColor(*fg));
        pal.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(*fg));
    }
    if (pal != m_widget.palette()) m_widget.setPalette(pal);
    const QSize size(w->GetClientSize().cx, w->GetClientSize().cy);
    if (!size.isEmpty() && Canvas().size() != size && &Canvas() == &m_widget) m_widget.resize(size);
    const Qt::CursorShape cursor = w->GetCursor() == CursorShape::Cross ? Qt::CrossCursor : Qt::ArrowCursor;
    if (Canvas().cursor().shape() != cursor) Canvas().setCursor(cursor);
}

void Surface::PaintCanvas(QWidget& canvas, const QRect& area)
{
    Window* w = m_model;
    if (!w || w->IsPainting()) return;
    {
        // The exposed area is painted too, without asking Qt for another paint.
        QtBackend::Suppress quiet(m_backend.SuppressCounter());
        w->InvalidateRect(FromQRect(area));
    }
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DeviceInfo info;
    info.width = canvas.width();
    info.height = canvas.height();
    QtDC dc(&painter, info);
    w->PaintOnly(dc);
    painter.end();
    if (w->HasAfterPaintActions()) {
        // A queued action may open a modal note: it runs once the paint event is over.
        QtBackend* backend = &m_backend;
        QTimer::singleShot(0, &canvas, [backend, w] {
            if (backend->WidgetOf(*w)) backend->Deliver(*w, [w] { w->RunAfterPaintActions(); });
        });
    }
}

void Surface::Mouse(EventKind kind, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint at)
{
    Window* w = m_model;
    // A mouse event no handler takes changes nothing: the watch has nothing
    // to compare and the window nothing to show anew.
    if (!w || !w->TakesMouse(kind)) return;
    const unsigned flags = MouseFlags(buttons, modifiers);
    m_backend.Deliver(*w, [w, kind, flags, at] { w->InputMouse(kind, flags, Point{at.x(), at.y()}); });
}

void Surface::Resized(QSize size)
{
    Window* w = m_model;
    if (!w || size.isEmpty()) return;
    if (w->GetClientSize() == Size{size.width(), size.height()}) return;
    m_backend.Deliver(*w, [w, size] { w->InputSize(size.width(), size.height()); });
}

void Surface::CloseRequested()
{
    Window* w = m_model;
    if (!w) return;
    m_backend.Deliver(*w, [w] { w->InputClose(); });
}

void Surface::Help()
{
    Window* w = m_model;
    if (!w) return;
    m_backend.Deliver(*w, [w] { w->InputHelp(); });
}

// --- WindowWidget ----------------------------------------------------------

namespace {
// An owned window without a caption is a popup (the splash): no frame, and
// a splash to the window system, which keeps it over its owner (a plain
// window would go under the owner the next time that is raised).
Qt::WindowFlags OwnedWindowFlags(const Window& model, QWidget* parent)
{
    if (!parent) return {};
    return model.GetWindowText().empty() ? Qt::SplashScreen | Qt::FramelessWindowHint : Qt::Window;
}
} // namespace

WindowWidget::WindowWidget(QtBackend& backend, Window& model, QWidget* parent)
    : QWidget(parent, OwnedWindowFlags(model, parent)), Surface(backend, model, *this)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void CentreOverOwner(QWidget& window)
{
    if (!window.isWindow() || !window.parentWidget()) return;
    // Centred on the owner, on the screen. A maximised owner may not have
    // its final size yet (the window system sets it later): its screen's
    // area is that size.
    QWidget* owner = window.parentWidget()->window();
    const QRect screen = owner->screen() ? owner->screen()->availableGeometry() : QRect();
    const bool ownerFillsScreen = (owner->isMaximized() || owner->isFullScreen()) && !screen.isEmpty();
    const QRect area = ownerFillsScreen ? screen : owner->frameGeometry();
    const int width = window.width(), height = window.height();
    QPoint at = area.center() - QPoint(width / 2, height / 2);
    if (!screen.isEmpty()) {
        at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - width)));
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - height)));
    }
    window.move(at);
}

void WindowWidget::PlaceOverOwner()
{
    if (m_placed || !isWindow() || !parentWidget()) return;
    m_placed = true;
    CentreOverOwner(*this); // the model has no position
}

void WindowWidget::paintEvent(QPaintEvent* e) { PaintCanvas(*this, e->rect()); }
void WindowWidget::mousePressEvent(QMouseEvent* e)
{
    Mouse(e->button() == Qt::RightButton ? EventKind::RButtonDown : EventKind::LButtonDown, e->buttons(), e->modifiers(), e->position().toPoint());
}
void WindowWidget::mouseReleaseEvent(QMouseEvent* e)
{
    Mouse(e->button() == Qt::RightButton ? EventKind::RButtonUp : EventKind::LButtonUp, e->buttons(), e->modifiers(), e->position().toPoint());
}
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    Mouse(EventKind::LButtonDblClk, e->buttons(), e->modifiers(), e->position().toPoint());
}
void WindowWidget::mouseMoveEvent(QMouseEvent* e) { Mouse(EventKind::MouseMove, e->buttons(), e->modifiers(), e->position().toPoint()); }
void WindowWidget::resizeEvent(QResizeEvent*) { Resized(size()); }
void WindowWidget::closeEvent(QCloseEvent* e)
{
    e->ignore(); // the model decides, and destroys the widget with the window
    CloseRequested();
}
void WindowWidget::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        Help();
        return;
    }
    QWidget::keyPressEvent(e);
}

// --- DialogWidget ----------------------------------------------------------

DialogWidget::DialogWidget(QtBackend& backend, Dialog& model, QWidget* parent)
    : QDialog(parent, (model.GetTemplate().style & ds::Child) ? Qt::Widget : Qt::Dialog), Surface(backend, model, *this)
{
    const DialogTemplate& t = model.GetTemplate();
    setFont(DialogFont(t.font));
    setMouseTracking(true);
    setSizeGripEnabled(false);
    Qt::WindowFlags flags = windowFlags();
    if (!(t.style & ds::Child)) {
        flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        flags.setFlag(Qt::WindowCloseButtonHint, (t.style & ds::SysMenu) != 0);
        flags.setFlag(Qt::WindowMinimizeButtonHint, (t.style & ds::MinimizeBox) != 0);
        flags.setFlag(Qt::WindowMaximizeButtonHint, (t.style & ds::MaximizeBox) != 0);
        flags.setFlag(Qt::WindowContextHelpButtonHint, false);
        setWindowFlags(flags);
    }
    const Size client = model.GetClientSize();
    if (t.style & ds::Resizable)
        resize(client.cx, client.cy);
    else
        setFixedSize(client.cx, client.cy);
    // Placed as the template says: relative to the owner; a template
    // without a position (or one that asks for it) is centred on the
    // owner when it first shows, as the original framework placed it.
    const Rect origin = model.MapDialogRect(DlgRect{t.rect.x, t.rect.y, 0, 0});
    if (t.style & ds::Child) {
        move(origin.left, origin.top);
    } else if (parent && ((t.style & ds::CenterOnOwner) || (t.rect.x == 0 && t.rect.y == 0))) {
        m_centre = true;
    } else if (parent) {
        move(parent->window()->geometry().topLeft() + QPoint(origin.left, origin.top));
    }
    m_refusedClick = new RefusedClick(*this);
    Build();
}

void DialogWidget::PlaceBeforeFirstShow()
{
    if (!m_centre) return;
    m_centre = false;
    CentreOverOwner(*this);
}

Dialog* DialogWidget::DialogModel() const { return static_cast<Dialog*>(Model()); }

void DialogWidget::Detach()
{
    Surface::Detach();
    for (const auto& [control, w] : m_controls)
        if (auto* grid = dynamic_cast<GridView*>(w)) grid->Detach();
    m_controls.clear(); // their controls go with the model
}

QWidget* DialogWidget::ControlWidget(int id) const
{
    Dialog* dlg = DialogModel();
    Control* c = dlg ? dlg->GetDlgItem(id) : nullptr;
    return c ? WidgetOfControl(*c) : nullptr;
}

QWidget* DialogWidget::WidgetOfControl(const Control& c) const
{
    auto it = m_controls.find(&c);
    return it == m_controls.end() ? nullptr : it->second;
}

void DialogWidget::Watch(QWidget* w, int id)
{
    w->setProperty(kIdProperty, id);
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

void DialogWidget::Input(const std::function<void(Dialog&)>& action, bool leaveEditors)
{
    Dialog* dlg = DialogModel();
    if (!dlg) return;
    Backend().Deliver(*dlg, [this, dlg, &action, leaveEditors] {
        // A button takes no focus on its click, its mnemonic or as the
        // default one, so a cell's editor stays open: what it holds must
        // reach the table before any command of the dialog runs.
        if (leaveEditors)
            for (const auto& [control, w] : m_controls)
                if (auto* grid = dynamic_cast<GridView*>(w)) grid->CommitEdit();
        action(*dlg);
    });
}

void DialogWidget::Build()
{
    Dialog* dlg = DialogModel();
    for (const auto& c : dlg->Controls()) {
        QWidget* w = MakeControl(*c);
        if (!w) continue;
        m_controls[c.get()] = w; // by control: many statics share the id -1
        w->setGeometry(ToQRect(dlg->MapDialogRect(c->DialogRect())));
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The template's height is that of the open list; the closed box is one line.
            w->resize(w->width(), std::min(w->height(), combo->sizeHint().height()));
        }
    }
    // Group boxes and frames lie under the controls they surround.
    for (auto& [control, w] : m_controls)
        if (qobject_cast<QGroupBox*>(w) || w->property("fwFrame").toBool()) w->lower();
    for (const auto& c : dlg->Controls()) SyncControl(*c);
}

QWidget* DialogWidget::MakeControl(Control& c)
{
    const int id = c.GetDlgCtrlID();
    QWidget* made = nullptr;
    switch (c.Kind()) {
    case ControlKind::Static: {
        auto* label = new QLabel(this);
        Qt::Alignment align = Qt::AlignTop;
        align |= c.HasStyle(st::Center) ? Qt::AlignHCenter : c.HasStyle(st::Right) ? Qt::AlignRight : Qt::AlignLeft;
        label->setAlignment(align);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        if (c.HasStyle(st::Border)) label->setFrameShape(QFrame::Box);
        if (c.HasStyle(st::Sunken)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A framed label would indent its text by half an 'x' on every
        // aligned side, the top too; the original drew it right inside the frame.
        label->setIndent(0);
        // A framed cell of one line is a line high with its frame: the text
        // sits in the middle, so the frame takes from its margins, not its letters.
        if ((c.HasStyle(st::Border) || c.HasStyle(st::Sunken)) && !c.HasStyle(st::Multiline))
            label->setAlignment((align & ~Qt::AlignTop) | Qt::AlignVCenter);
        made = label;
        break;
    }
    case ControlKind::Frame: {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(c.HasStyle(st::Sunken) ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Sunken));
        frame->setProperty("fwFrame", true);
        made = frame;
        break;
    }
    case ControlKind::Picture: {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // where the original drew a picture
        label->setProperty("fwFrame", false);
        made = label;
        break;
    }
    case ControlKind::Edit: {
        if (c.HasStyle(st::Multiline)) {
            auto* edit = new QPlainTextEdit(this);
            edit->setTabChangesFocus(true);
            connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
                const std::string text = FromEditorText(edit->toPlainText());
                Input([id, &text](Dialog& d) { d.InputText(id, text); });
            });
            made = edit;
        } else {
            auto* edit = new FieldEdit(this);
            if (c.HasStyle(st::Password)) edit->setEchoMode(QLineEdit::Password);
            if (c.HasStyle(st::Number)) edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
            if (c.HasStyle(st::Center)) edit->setAlignment(Qt::AlignHCenter);
            if (c.HasStyle(st::Right)) edit->setAlignment(Qt::AlignRight);
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                const std::string s = FromQString(text);
                Input([id, &s](Dialog& d) { d.InputText(id, s); });
            });
            made = edit;
        }
        break;
    }
    case ControlKind::Button:
    case ControlKind::DefButton: {
        auto* button = new WrappingPushButton(this);
        button->setAutoDefault(false); // the model says which button is the default (SyncDefaultButton)
        button->setFocusPolicy(Qt::TabFocus); // the model moves the focus on the click
        connect(button, &QPushButton::clicked, this, [this, id] { Input([id](Dialog& d) { d.InputClick(id); }); });
        made = button;
        break;
    }
    case ControlKind::PictureButton: {
        auto* button = new PictureButton(Backend(), *this, id, this);
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QAbstractButton::clicked, this, [this, id] { Input([id](Dialog& d) { d.InputClick(id); }); });
        made = button;
        break;
    }
    case ControlKind::CheckBox:
    case ControlKind::Radio: {
        QAbstractButton* button;
        if (c.HasStyle(st::PushLike)) {
            // Drawn as a push button that stays down while checked.
            auto* push = new PushLikeCheck(this);
            push->setCheckable(true);
            push->setAutoDefault(false);
            // The chosen option must be seen at a glance: pressed in and tinted.
            // A chosen option that cannot be changed keeps a readable text:
            // a lighter tint and dark grey, not grey on blue.
            // Greyed and not chosen, it reads as a greyed push button does.
            push->setStyleSheet("QPushButton:disabled { color: #6d6d6d; }"
                                "QPushButton:checked { background-color: #a8c4e8; border: 2px inset #5a6a80; }"
                                "QPushButton:checked:disabled { background-color: #d3deec; color: #505050; }");
            button = push;
        } else if (c.Kind() == ControlKind::CheckBox) {
            auto* box = new CheckBoxWidget(this);
            box->setTristate(c.HasStyle(st::TriState));
            button = box;
        } else {
            auto* radio = new RadioWidget(this);
            radio->setAutoExclusive(false); // the model keeps its groups
            button = radio;
        }
        button->setFocusPolicy(Qt::TabFocus);
        // Qt leaves the check alone; the model decides and the sync shows its state.
        connect(button, &QAbstractButton::clicked, this, [this, id] { Input([id](Dialog& d) { d.InputClick(id); }); });
        made = button;
        break;
    }
    case ControlKind::GroupBox: {
        // The line through the middle of the title, as the templates lay
        // out the controls just inside it; set below the title it ran
        // through their first line.
        auto* group = new QGroupBox(this);
        group->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 0.5em; }"
                                            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                                            " left: 6px; padding: 0 2px; }"));
        made = group;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new DropDownCombo(this);
        combo->setEditable(!c.HasStyle(st::DropList));
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo, &QComboBox::activated, this, [this, id](int index) { Input([id, index](Dialog& d) { d.InputSelect(id, index); }); });
        // Qt hides the list before it reports the pick; the close-up is
        // queued so that the model sees the selection first.
        combo->onCloseUp = [this, combo, id] {
            QTimer::singleShot(0, combo, [this, id] { Input([id](Dialog& d) { d.InputCloseUp(id); }); });
        };
        if (QLineEdit* edit = combo->lineEdit()) {
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                const std::string s = FromQString(text);
                Input([id, &s](Dialog& d) { d.InputText(id, s); });
            });
            Watch(edit, id);
        }
        made = combo;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
            if (row >= 0) Input([id, row](Dialog& d) { d.InputSelect(id, row); });
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, id](QListWidgetItem*) { Input([id](Dialog& d) { d.InputDoubleClick(id); }); });
        made = list;
        break;
    }
    case ControlKind::GridControl: {
        Dialog* dlg = DialogModel();
        auto* grid = new GridView(*c.GetGrid(), this, [this, dlg](const std::function<void()>& action) {
            if (DialogModel()) Backend().Deliver(*dlg, action);
        });
        // The click that took the user out of a refused cell ends there:
        // a list it pressed does not open, a field does not take the keys.
        grid->SetOnRefusedLeave([this] { m_refusedClick->Arm(); });
        made = grid;
        break;
    }
    case ControlKind::Custom:
        return nullptr; // drawn by the dialog's paint
    }
    if (c.Kind() != ControlKind::Frame && c.Kind() != ControlKind::GroupBox) made->setProperty("fwFrame", false);
    Watch(made, id);
    return made;
}

void DialogWidget::Sync()
{
    SyncWindowState();
    if (Dialog* dlg = DialogModel())
        for (const auto& c : dlg->Controls()) SyncControl(*c);
    SyncDefaultButton();
}

void DialogWidget::SyncDefaultButton()
{
    Dialog* dlg = DialogModel();
    if (!dlg) return;
    // The button that looks like the default is the one Enter presses: a
    // push or picture button while it has the focus, else the dialog's
    // default one.
    const int enter = dlg->GetEnterId();
    QPushButton* chosen = nullptr;
    for (const auto& [control, w] : m_controls) {
        if (auto* picture = dynamic_cast<PictureButton*>(w)) {
            picture->SetDefault(control->GetDlgCtrlID() == enter);
            continue;
        }
        auto* push = qobject_cast<QPushButton*>(w);
        if (!push || !control->IsButton()) continue;
        if (control->GetDlgCtrlID() == enter)
            chosen = push;
        else if (push->isDefault())
            push->setDefault(false);
    }
    if (chosen && !chosen->isDefault()) chosen->setDefault(true);
}

void DialogWidget::SyncControl(Control& c)
{
    QWidget* w = WidgetOfControl(c);
    if (!w) return;
    const QSignalBlocker block(w);
    if (w->isVisibleTo(this) != c.IsWindowVisible()) w->setVisible(c.IsWindowVisible());
    if (w->isEnabled() != c.IsWindowEnabled()) w->setEnabled(c.IsWindowEnabled());
    if (c.GetFont())
        if (const QFont font = DialogFont(*c.GetFont()); font != w->font()) w->setFont(font);
    if (c.GetTextColor() || c.GetBackgroundColor()) SetColors(w, c.GetTextColor(), c.GetBackgroundColor());
    const std::string& text = c.GetWindowText();

    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.Kind() == ControlKind::Picture) {
            // Loaded when the name changes, not at every sync.
            const QString name = ToQString(c.PictureName());
            if (label->property("fwPicture").toString() != name || !label->property("fwPicture").isValid()) {
                label->setProperty("fwPicture", name);
                const Bitmap bmp = Backend().FindBitmap(c.PictureName());
                if (bmp.IsNull()) {
                    // No picture of that name: a symbol or label named by its
                    // own words (δ, "2/3 φ") shows them; a resource number shows nothing.
                    label->clear();
                    const std::string words = c.PictureName();
                    if (std::any_of(words.begin(), words.end(), [](char ch) { return ch < '0' || ch > '9'; }))
                        label->setText(PlainLabel(words));
                } else {
                    // A picture larger than its control is made to fit it, whole.
                    QImage image = ToQImage(bmp);
                    if (image.width() > label->width() || image.height() > label->height())
                        image = image.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                    label->setPixmap(QPixmap::fromImage(image));
                }
            }
        } else if (label->text() != PlainLabel(text)) {
            label->setText(PlainLabel(text));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Qt sets the text again on every change of the limit, moving the cursor to its end.
        const int limit = c.GetLimitText() > 0 ? c.GetLimitText() : 32767;
        if (edit->maxLength() != limit) edit->setMaxLength(limit);
        if (edit->text() != ToQString(text)) {
            edit->setText(ToQString(text));
            // A value set by the program reads from its start, as a user reads it.
            if (!edit->hasFocus()) edit->setCursorPosition(0);
        }
        edit->setReadOnly(c.IsReadOnly());
        ShowReadOnly(*edit, c.IsReadOnly(), c.GetBackgroundColor().has_value());
        // Every selection the program sets, also the same one again: the
        // user may have typed over the last one.
        if (int& last = m_selections[&c]; last != c.SelectionSerial()) {
            last = c.SelectionSerial();
            const auto sel = c.GetSel();
            edit->setSelection(sel.first, sel.second - sel.first);
        }
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(w)) {
        if (editor->toPlainText() != ToEditorText(text)) {
            editor->setPlainText(ToEditorText(text));
            // A text to read opens at its start, one to write on at its end.
            editor->moveCursor(c.IsReadOnly() ? QTextCursor::Start : QTextCursor::End);
        }
        editor->setReadOnly(c.IsReadOnly());
        ShowReadOnly(*editor, c.IsReadOnly(), c.GetBackgroundColor().has_value());
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->setText(ToQString(text));
        // Qt repaints a box at every setting of its state, also of the same one.
        const Qt::CheckState state =
            c.GetCheck() == BST_CHECKED ? Qt::Checked : c.GetCheck() == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked;
        if (check->checkState() != state) check->setCheckState(state);
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        radio->setText(ToQString(text));
        radio->setChecked(c.GetCheck() == BST_CHECKED);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        // A text too long for the button wraps when it is painted.
        const QString shown = ToQString(text);
        if (button->text() != shown) button->setText(shown);
        if (button->isCheckable()) button->setChecked(c.GetCheck() == BST_CHECKED);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(ToQString(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker blockEdit(combo->lineEdit());
        QStringList items;
        for (const std::string& item : c.Items()) items << ToQString(item);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        if (combo->currentIndex() != c.GetCurSel()) combo->setCurrentIndex(c.GetCurSel());
        if (combo->isEditable() && combo->currentText() != ToQString(text)) combo->setEditText(ToQString(text));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (const std::string& item : c.Items()) items << ToQString(item);
        bool same = list->count() == items.size();
        for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
        if (!same) {
            list->clear();
            list->addItems(items);
        }
        if (list->currentRow() != c.GetCurSel()) list->setCurrentRow(c.GetCurSel());
    } else if (auto* grid = dynamic_cast<GridView*>(w)) {
        grid->SyncFromModel();
    } else if (auto* picture = dynamic_cast<PictureButton*>(w)) {
        picture->SetPictureName(c.PictureName());
    }
    // A frame shows nothing of the model but its colours, which repaint it
    // as they change. It is not repainted for nothing: it lies under the
    // controls it surrounds, and each of its repaints repainted them all.
}

void DialogWidget::SyncFocus()
{
    Dialog* dlg = DialogModel();
    if (!dlg) return;
    SyncDefaultButton();
    QWidget* current = focusWidget();
    QWidget* target = nullptr;
    if (dlg->GetFocusId() == 0) {
        // No control has the focus (the focused one was disabled or
        // hidden): the dialog itself takes the keys, for Enter and Escape.
        if (current == this || !isVisible()) return;
        target = this;
    } else {
        QWidget* control = ControlWidget(dlg->GetFocusId());
        if (!control) return;
        target = control;
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) target = combo->lineEdit();
        // A move the keyboard made (Tab, the dialog's own GotoDlgCtrl, the
        // opening focus) shows the focus cue, as the style draws it for
        // keyboard moves only; also on the control that has the keys already.
        if (dlg->FocusFromKeyboard() && !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            control->update();
        }
        if (current == target || (current && target->isAncestorOf(current))) return;
    }
    QtBackend::Suppress quiet(Backend().SuppressCounter());
    ++Backend().m_settingFocus;
    const bool keyboard = dlg->FocusFromKeyboard() && target != this;
    target->setFocus(keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    --Backend().m_settingFocus;
}

bool DialogWidget::RouteKey(int id, QKeyEvent* e)
{
    const int key = FrameworkKey(e->key());
    Dialog* dlg = DialogModel();
    if (!dlg) return false;
    const unsigned mods = KeyModifiers(e->modifiers());
    if (key != 0 && (mods & (ModCtrl | ModAlt))) {
        // The frame's accelerators (Ctrl+S, Ctrl+P...) from a modeless window;
        // every other such key stays with the control (Ctrl+C in an edit).
        bool taken = false;
        Input([key, mods, &taken](Dialog& d) { taken = d.InputKey(key, mods); }, false);
        if (taken) return true;
    }
    // An Alt+letter that no control answers (its mnemonic would have taken
    // it first) is no typing: an "o" in a number field from Alt+O, meant
    // for an OK without that mnemonic, would only bring "Enter a number.".
    // In a modeless window it opens the main window's menu of that letter,
    // as F10 opens its first menu.
    if (IsUnansweredMnemonic(*e)) {
        const QString text = e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z ? QString(QChar('A' + (e->key() - Qt::Key_A))) : e->text();
        if (!text.isEmpty()) Backend().OpenFrameMenu(*this, text.at(0));
        return true;
    }
    if (key == KeyF10 && mods == 0 && Backend().OpenFrameMenu(*this, QChar())) return true;
    if (key == 0 || (mods & (ModCtrl | ModAlt))) return false;
    if (key == KeyLeft || key == KeyUp || key == KeyRight || key == KeyDown) {
        // On a button Qt would move the keyboard along its own chain, where
        // the dialog does not follow; in a radio group the dialog moves it
        // (and chooses, unless the group's choices are commands).
        const Control* c = dlg->GetDlgItem(id);
        if (!c || !(c->IsButton() || c->Kind() == ControlKind::CheckBox || c->Kind() == ControlKind::Radio)) return false;
        Input([key](Dialog& d) { d.InputKey(key); });
        return true;
    }
    if (key == KeySpace || key == KeyDelete) {
        // A table's cell that takes no typing answers Space as it answers
        // a click, and a row's numeral Delete; any other control (and any
        // other cell) takes it as Qt gives it.
        const Control* c = dlg->GetDlgItem(id);
        if (!c || !c->GetGrid()) return false;
        bool taken = false;
        Input([&taken, key](Dialog& d) { taken = d.InputKey(key); }, false);
        return taken;
    }
    if (key != KeyEnter && key != KeyEscape && key != KeyTab && key != KeyBackTab && key != KeyF1) return false;
    Control* c = dlg->GetDlgItem(id);
    // A multi-line edit that wants Enter keeps it as a new line.
    if (key == KeyEnter && c && c->Kind() == ControlKind::Edit && c->HasStyle(st::Multiline | st::WantReturn)) return false;
    Input([key](Dialog& d) { d.InputKey(key); }, key != KeyF1);
    return true;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* e)
{
    const QVariant prop = watched->property(kIdProperty);
    if (!prop.isValid()) return QDialog::eventFilter(watched, e);
    const int id = prop.toInt();
    switch (e->type()) {
    case QEvent::KeyPress:
        if (RouteKey(id, static_cast<QKeyEvent*>(e))) return true;
        break;
    case QEvent::FocusIn: {
        // Only the user's own moves count: a click or a mnemonic. Focus
        // coming back when a message closes is not one.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        Dialog* dlg = DialogModel();
        if (dlg && (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) && !Backend().IsSettingFocus() &&
            !Backend().IsBusy(*dlg) && dlg->GetFocusId() != id) {
            Input([id](Dialog& d) { d.InputFocus(id); });
            // Refused: the keyboard is back where the dialog kept it, and the
            // control neither takes the focus (an edit would start a second
            // text cursor) nor the rest of the click.
            if (Dialog* after = DialogModel(); !after || after->GetFocusId() != id) {
                if (reason == Qt::MouseFocusReason) m_refusedClick->Arm();
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        Dialog* dlg = DialogModel();
        Control* c = dlg ? dlg->GetDlgItem(id) : nullptr;
        auto* me = static_cast<QMouseEvent*>(e);
        if (c && (c->Kind() == ControlKind::Static || c->Kind() == ControlKind::Picture) && c->HasStyle(st::Notify) &&
            me->button() == Qt::LeftButton) {
            Input([id](Dialog& d) { d.InputClick(id); });
            return true;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, e);
}

bool DialogWidget::event(QEvent* e)
{
    // Tab on the dialog itself (the focused control greyed or hid itself)
    // goes along the dialog's own order, not along Qt's chain.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::event(e);
}

void DialogWidget::paintEvent(QPaintEvent* e) { PaintCanvas(*this, e->rect()); }
void DialogWidget::mousePressEvent(QMouseEvent* e)
{
    Mouse(e->button() == Qt::RightButton ? EventKind::RButtonDown : EventKind::LButtonDown, e->buttons(), e->modifiers(), e->position().toPoint());
}
void DialogWidget::mouseReleaseEvent(QMouseEvent* e)
{
    Mouse(e->button() == Qt::RightButton ? EventKind::RButtonUp : EventKind::LButtonUp, e->buttons(), e->modifiers(), e->position().toPoint());
}
void DialogWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    Mouse(EventKind::LButtonDblClk, e->buttons(), e->modifiers(), e->position().toPoint());
}
void DialogWidget::mouseMoveEvent(QMouseEvent* e) { Mouse(EventKind::MouseMove, e->buttons(), e->modifiers(), e->position().toPoint()); }
void DialogWidget::resizeEvent(QResizeEvent*) { Resized(size()); }
void DialogWidget::closeEvent(QCloseEvent* e)
{
    e->ignore();
    Input([](Dialog& d) { d.InputClose(); });
}
void DialogWidget::keyPressEvent(QKeyEvent* e)
{
    Dialog* dlg = DialogModel();
    if (dlg && RouteKey(dlg->GetFocusId(), e)) return;
    QWidget::keyPressEvent(e); // not QDialog's: it would close the dialog on its own
}

} // namespace fw::qt

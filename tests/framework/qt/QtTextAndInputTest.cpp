// Texts on the dialog widgets (statics that share the id -1, a line of
// text in 8 dialog units, framed cells) and the program's input filter:
// every press offered once, before any widget, and a taken press goes no
// further.

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace legend {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Wall height H (m)", {7, 7, 120, 8}},
    {-1, Static, "Backslope angle (deg)", {7, 18, 120, 8}},
    {-1, Static, "Three lines\nof text in a box\nof three lines", {7, 29, 80, 24}, Multiline},
    {-1, Static, "1500", {7, 56, 60, 8}, Border | Center},
    {1013, Button, "&Default", {100, 60, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {100, 78, 50, 14}},
};
const fw::DialogTemplate kTemplate{140, "IDD_TEST_LEGEND", "Legend", {0, 0, 160, 98}, {"Arial", 8}, kControls};
} // namespace legend

class Legend : public fw::Dialog {
public:
    Legend();
    int m_defaults = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault() { ++m_defaults; }
};
const fw::EventEntry Legend::kEvents[] = {fw::On<Legend>::Command(1013, &Legend::OnDefault)};
Legend::Legend() : fw::Dialog(legend::kTemplate, kEvents) {}

std::vector<QLabel*> Labels(QWidget& w)
{
    std::vector<QLabel*> labels;
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisible()) labels.push_back(l);
    return labels;
}

TEST(QtText, EveryStaticShowsItsTextWholeInItsBox)
{
    QtSession s;
    s.OnDialog("IDD_TEST_LEGEND", [](QWidget& w, fw::Dialog& d) {
        std::vector<std::string> texts;
        for (QLabel* l : Labels(w)) {
            texts.push_back(l->text().toStdString());
            // The letters of the last line show: only descenders may meet a frame.
            const QFontMetrics fm(l->font());
            const int needed = l->heightForWidth(l->width()) - (fm.lineSpacing() - fm.ascent());
            EXPECT_LE(needed, l->height()) << l->text().toStdString();
        }
        // Four statics without a number of their own, each with its own text.
        EXPECT_EQ(texts.size(), 4u);
        for (const char* t : {"Wall height H (m)", "Backslope angle (deg)", "1500"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
        d.EndDialog(fw::IDOK);
    });
    Legend dlg;
    dlg.DoModal();
}

// Presses as the window system delivers them: to the widget's window.
void SendToWindow(QWidget* w, QEvent& e)
{
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->window()->windowHandle(), nullptr);
    QApplication::sendEvent(w->window()->windowHandle(), &e);
}

void ClickAt(QWidget* w)
{
    const QPointF at = w->mapTo(w->window(), QPointF(w->width() / 2.0, w->height() / 2.0));
    const QPointF global = w->mapToGlobal(QPointF(w->width() / 2.0, w->height() / 2.0));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    SendToWindow(w, press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    SendToWindow(w, release);
}

// A key as the window system delivers it: the shortcut check at the focus
// widget first, then the press and the release at its window, all with
// the time of the press.
void PlatformKey(QWidget* focus, int key, Qt::KeyboardModifiers modifiers, quint64 time)
{
    ASSERT_NE(focus, nullptr);
    QKeyEvent check(QEvent::ShortcutOverride, key, modifiers);
    check.setTimestamp(time);
    check.ignore();
    QApplication::sendEvent(focus, &check);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    press.setTimestamp(time);
    SendToWindow(focus, press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    release.setTimestamp(time + 50);
    SendToWindow(focus, release);
}

TEST(QtInputFilter, OffersEveryPressOnceAndATakenPressGoesNoFurther)
{
    QtSession s;
    std::vector<fw::qt::Press> offered;
    int toTake = 0; // the next presses the filter takes
    s.Backend().SetInputFilter([&](fw::qt::Press p) {
        offered.push_back(p);
        if (toTake == 0) return false;
        --toTake;
        return true;
    });
    s.OnDialog("IDD_TEST_LEGEND", [&](QWidget&, fw::Dialog& d) {
        auto& dlg = static_cast<Legend&>(d);
        QWidget* button = s.Backend().ControlWidget(d, 1013);
        // Inside the modal loop: a click taken does not press the button; the next one does.
        toTake = 1;
        ClickAt(button);
        EXPECT_EQ(dlg.m_defaults, 0);
        ClickAt(button);
        EXPECT_EQ(dlg.m_defaults, 1);
        EXPECT_EQ(offered, (std::vector<fw::qt::Press>{fw::qt::Press::LeftButton, fw::qt::Press::LeftButton}));

        // A key from the window system: offered once, though Qt shows it to
        // the filter at its shortcut check, up the widgets, and again when
        // the window passes it on.
        offered.clear();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : button;
        PlatformKey(focus, Qt::Key_Q, Qt::AltModifier, 1000);
        EXPECT_EQ(offered, std::vector<fw::qt::Press>{fw::qt::Press::SysKey});
        // Taken at the check: the key itself is swallowed (Escape does not cancel).
        offered.clear();
        toTake = 1;
        PlatformKey(focus, Qt::Key_Escape, Qt::NoModifier, 1100);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(offered, std::vector<fw::qt::Press>{fw::qt::Press::Key});
        // The next Escape is not taken and cancels as usual.
        PlatformKey(focus, Qt::Key_Escape, Qt::NoModifier, 1200);
        EXPECT_TRUE(d.HasEnded());
        EXPECT_EQ(offered.size(), 2u);
    });
    Legend dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);

    // Without a filter nothing is offered.
    s.Backend().SetInputFilter(nullptr);
    offered.clear();
    s.OnDialog("IDD_TEST_LEGEND", [&](QWidget&, fw::Dialog& d) {
        ClickAt(s.Backend().ControlWidget(d, 1013));
        d.EndDialog(fw::IDOK);
    });
    Legend again;
    again.DoModal();
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(again.m_defaults, 1);
}

} // namespace

// Through real widgets: the close-up of a drop-down list after a pick, and
// the pointer a mouse-move handler chooses.

#include "framework/qt/QtBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "framework/qt/QtSession.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {10, ComboBox, "", {10, 10, 80, 60}, DropList},
    {fw::IDOK, DefButton, "&OK", {140, 80, 50, 14}},
};
const fw::DialogTemplate kTemplate{9003, "IDD_QT_LIST", "List", {0, 0, 200, 100}, {}, kControls};
} // namespace layout

class ListDialog : public fw::Dialog {
public:
    ListDialog();
    bool OnInitDialog() override
    {
        // Filled in this order, the list gives "2H : 1V" index 0 and "3H : 1V" index 1, the number
        // the test expects in both events.
        GetDlgItem(10)->AddString("2H : 1V");
        GetDlgItem(10)->AddString("3H : 1V");
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::string> events;

private:
    static const fw::EventEntry kEvents[];
    // Reads the selection back from the control when the event arrives, so each entry shows both
    // the order of events and what the model held at that moment.
    void OnSelChange() { events.push_back("sel " + std::to_string(GetDlgItem(10)->GetCurSel())); }
    void OnCloseUp() { events.push_back("closeup " + std::to_string(GetDlgItem(10)->GetCurSel())); }
    void OnMouseMove(unsigned, fw::Point p)
    {
        // The middle itself counts as the right half: in a client area 400 wide, x = 199 gives the
        // cross and x = 200 the arrow.
        SetCursor(p.x < GetClientSize().cx / 2 ? fw::CursorShape::Cross : fw::CursorShape::Arrow);
    }
};

using On = fw::On<ListDialog>;
const fw::EventEntry ListDialog::kEvents[] = {
    On::SelChange(10, &ListDialog::OnSelChange),
    On::CloseUp(10, &ListDialog::OnCloseUp),
    On::MouseMove(&ListDialog::OnMouseMove),
};
// Defined after kEvents because the array gets its length only from its initializer.
ListDialog::ListDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

TEST(QtDropDownList, PickThenCloseUpReachTheModelInThatOrder)
{
    QtSession s;
    ListDialog dlg;
    s.OnDialog("IDD_QT_LIST", [&](QWidget& w, fw::Dialog& d) {
        auto* combo = qobject_cast<QComboBox*>(s.Backend().ControlWidget(d, 10));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        kolv::test::ProcessEvents();
        // The user picks the second item: Qt reports it and hides the list.
        combo->setCurrentIndex(1);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
        // emits it by hand.
        emit combo->activated(1);
        combo->hidePopup();
        kolv::test::ProcessEvents();
        // Comparing the whole vector also fails on a repeated event, such as a second "sel 1" from
        // the index change.
        EXPECT_EQ(dlg.events, (std::vector<std::string>{"sel 1", "closeup 1"}));

        // Close to the bottom edge the pointer is over the dialog itself, below both controls.
        kolv::test::MouseMoveTo(&w, 10, w.height() - 5);
        kolv::test::ProcessEvents();
        EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
        kolv::test::MouseMoveTo(&w, w.width() - 10, w.height() - 5);
        kolv::test::ProcessEvents();
        EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    // The checks above run inside this call, once the dialog is open.
    dlg.DoModal();
}

} // namespace

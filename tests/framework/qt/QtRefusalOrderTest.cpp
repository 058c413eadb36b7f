// A dialog's own check refuses a field from its OK handler, with keys
// alone: the message shows while the OK is being pressed, the keyboard
// goes back to the dialog when the message closes, and the dialog moves
// it to the field, before or after the message. The field keeps the keys:
// the giving back after the message never takes them back to the OK.

#include "framework/qt/QtSession.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MessageBox.h"
#include "support/TestMessage.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::FocusWidget;
using kolv::test::KeyboardPress;
using kolv::test::KeyboardType;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

constexpr int kHeight = 1401, kRise = 1402;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Height, H :", {5, 6, 60, 8}},
    {kHeight, Edit, "", {70, 4, 40, 12}},
    {-1, Static, "Backslope rise, S :", {5, 22, 60, 8}},
    {kRise, Edit, "", {70, 20, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {20, 40, 40, 14}},
    {fw::IDCANCEL, Button, "Cancel", {70, 40, 40, 14}},
};
const fw::DialogTemplate kTemplate{902, "IDD_TEST_REFUSAL_ORDER", "Geometry", {0, 0, 120, 60}, {}, kControls};
} // namespace layout

enum class Tell { NumberedMessage, MessageBox };
enum class Order { TellThenFocus, FocusThenTell };

// OK refuses a negative rise: its message, and the keyboard to the rise,
// in either order; the dialog stays open.
class RiseDialog : public fw::Dialog {
public:
    RiseDialog(Tell tell, Order order) : fw::Dialog(layout::kTemplate), m_tell(tell), m_order(order) {}
    bool OnInitDialog() override
    {
        SetDlgItemText(kHeight, "6");
        SetDlgItemText(kRise, "0");
        return fw::Dialog::OnInitDialog();
    }
    void OnOK() override
    {
        if (std::stod(GetDlgItemText(kRise)) >= 0.0) {
            fw::Dialog::OnOK();
            return;
        }
        const auto tell = [this] {
            if (m_tell == Tell::NumberedMessage)
                kolv::test::TestMessage::Show(669, "Backslope rise, S must not be negative.");
            else
                fw::AfxMessageBox("Backslope rise, S must not be negative.", fw::MB_OK | fw::MB_ICONSTOP);
        };
        if (m_order == Order::TellThenFocus) {
            RefuseField(kRise, tell);
        } else {
            GotoDlgCtrl(kRise);
            tell();
        }
    }

private:
    Tell m_tell;
    Order m_order;
};

// −1 typed as the rise, OK pressed with keys (its Alt+O, Tab to it and
// Enter, or Enter in the field), Enter on the message: the keys are in the
// rise, where a typed 2 replaces the refused value; OK then takes it.
TEST(QtRefusalOrder, TheFieldTheDialogRefusesKeepsTheKeysAfterTheMessage)
{
    enum class Press { AltO, TabToOkThenEnter, EnterInTheField };
    for (const Tell tell : {Tell::NumberedMessage, Tell::MessageBox})
        for (const Order order : {Order::TellThenFocus, Order::FocusThenTell})
            for (const Press press : {Press::AltO, Press::TabToOkThenEnter, Press::EnterInTheField}) {
                SCOPED_TRACE("message " + std::to_string(int(tell)) + ", order " + std::to_string(int(order)) + ", press " +
                             std::to_string(int(press)));
                QtSession s;
                RiseDialog dlg(tell, order);
                const auto enter = [] { KeyboardPress(Qt::Key_Return); };
                if (tell == Tell::NumberedMessage)
                    s.OnMessage(669, [&](QWidget&, fw::Dialog&) { enter(); });
                else
                    s.OnMessageBox([&](QMessageBox&) { enter(); });
                s.OnDialog("IDD_TEST_REFUSAL_ORDER", [&](QWidget&, fw::Dialog& d) {
                    ASSERT_EQ(d.GetFocusId(), kHeight);
                    KeyboardPress(Qt::Key_Tab);
                    ASSERT_EQ(d.GetFocusId(), kRise);
                    KeyboardType("-1");
                    switch (press) {
                    case Press::AltO: kolv::test::KeyboardAltPress(Qt::Key_O); break;
                    case Press::TabToOkThenEnter:
                        KeyboardPress(Qt::Key_Tab);
                        ASSERT_EQ(d.GetFocusId(), fw::IDOK);
                        KeyboardPress(Qt::Key_Return);
                        break;
                    case Press::EnterInTheField: KeyboardPress(Qt::Key_Return); break;
                    }
                    ASSERT_EQ(s.Shown().size(), 2u) << "no message";
                    ASSERT_FALSE(d.HasEnded());
                    EXPECT_EQ(d.GetFocusId(), kRise);
                    EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kRise));
                    KeyboardType("2");
                    EXPECT_EQ(d.GetDlgItemText(kRise), "2") << "the refused value is not replaced";
                    EXPECT_EQ(d.GetDlgItemText(kHeight), "6");
                    KeyboardPress(Qt::Key_Return);
                });
                EXPECT_EQ(dlg.DoModal(), fw::IDOK);
            }
}

} // namespace

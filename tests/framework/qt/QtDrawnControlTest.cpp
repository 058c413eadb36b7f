// A control the dialog draws itself has no widget of its own: when it is
// shown, hidden, greyed or given another text, what the screen shows of
// it must follow at once, not at the next paint of something else.

#include "framework/gfx/DC.h"
#include "framework/qt/OnScreen.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using kolv::test::LeftClick;
using kolv::test::OnScreen;
using kolv::test::QtSession;

namespace drawn {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {1001, Button, "&Swap", {10, 10, 50, 14}},
    {1002, Button, "&Grey", {10, 28, 50, 14}},
    {1003, Button, "&Text", {10, 46, 50, 14}},
    {3001, Custom, "", {80, 10, 60, 50}},
    {3002, Custom, "", {80, 10, 60, 50}, fw::st::Hidden},
    {fw::IDCANCEL, Button, "&Cancel", {10, 70, 50, 14}},
};
const fw::DialogTemplate kTemplate{702, "IDD_TEST_DRAWN", "Drawn", {0, 0, 150, 90}, {}, kControls};
} // namespace drawn

const fw::Color kRed = fw::RGB(200, 0, 0), kBlue = fw::RGB(0, 0, 200), kGreen = fw::RGB(0, 160, 0),
                kGreyed = fw::RGB(128, 128, 128);

// Two pictures in one place, one shown at a time, as the embedment's toe
// pictures are; the first is drawn grey while disabled, green once its
// text says so.
class DrawnDialog : public fw::Dialog {
public:
    DrawnDialog();

private:
    static const fw::EventEntry kEvents[];
    void OnSwap()
    {
        const bool first = GetDlgItem(3001)->IsWindowVisible();
        GetDlgItem(3001)->ShowWindow(first ? fw::SW_HIDE : fw::SW_SHOW);
        GetDlgItem(3002)->ShowWindow(first ? fw::SW_SHOW : fw::SW_HIDE);
    }
    void OnGrey() { GetDlgItem(3001)->EnableWindow(!GetDlgItem(3001)->IsWindowEnabled()); }
    void OnText() { GetDlgItem(3001)->SetWindowText("green"); }
    void OnDrawFirst(fw::DC& dc, const fw::Rect& r)
    {
        const fw::Control& c = *GetDlgItem(3001);
        dc.FillSolidRect(r, !c.IsWindowEnabled() ? kGreyed : c.GetWindowText() == "green" ? kGreen : kRed);
    }
    void OnDrawSecond(fw::DC& dc, const fw::Rect& r) { dc.FillSolidRect(r, kBlue); }
};
using On = fw::On<DrawnDialog>;
const fw::EventEntry DrawnDialog::kEvents[] = {
    On::Command(1001, &DrawnDialog::OnSwap),
    On::Command(1002, &DrawnDialog::OnGrey),
    On::Command(1003, &DrawnDialog::OnText),
    On::DrawItem(3001, &DrawnDialog::OnDrawFirst),
    On::DrawItem(3002, &DrawnDialog::OnDrawSecond),
};
DrawnDialog::DrawnDialog() : fw::Dialog(drawn::kTemplate, kEvents) {}

TEST(QtDialog, ADrawnControlShownHiddenGreyedOrRetitledIsPaintedAgainAtOnce)
{
    QtSession s;
    DrawnDialog dlg;
    s.OnDialog("IDD_TEST_DRAWN", [&](QWidget& w, fw::Dialog& d) {
        const fw::Rect r = d.GetControlRect(3001);
        auto shown = [&] {
            return QColor(OnScreen(w).pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2)).name().toStdString();
        };
        auto click = [&](int id) { LeftClick(s.Backend().ControlWidget(d, id)); };
        auto colour = [](fw::Color c) { return QColor(c.r, c.g, c.b).name().toStdString(); };
        EXPECT_EQ(shown(), colour(kRed));
        click(1001);
        EXPECT_EQ(shown(), colour(kBlue)) << "the second picture in place of the first";
        click(1001);
        EXPECT_EQ(shown(), colour(kRed)) << "the first picture back";
        click(1002);
        EXPECT_EQ(shown(), colour(kGreyed)) << "the first picture greyed";
        click(1002);
        click(1003);
        EXPECT_EQ(shown(), colour(kGreen)) << "the first picture with its new text";
        click(fw::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

} // namespace

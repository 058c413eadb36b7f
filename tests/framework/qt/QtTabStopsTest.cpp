// Where the keys start and stop, and what looks as if it took them, on the
// real widgets with the keys as the window system delivers them: a dialog
// that opens on a radio group opens on its chosen radio, as Tab enters it;
// a field that takes no typing looks so (grey behind a dark text) and Tab
// passes over it, unless its template keeps it a stop for a value longer
// than the field.

#include "framework/qt/OnScreen.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::FocusWidget;
using kolv::test::KeyboardPress;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

constexpr int kSmooth = 1501, kRibbed = 1502, kPrecast = 1503, kCu = 1504, kKh = 1505, kPath = 1506, kGreyed = 1507,
              kLimit = 1508;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {-1, Static, "File :", {10, 8, 40, 8}},
    {kPath, Edit, "", {60, 6, 80, 12}, ReadOnly | TabStop},
    {kSmooth, Radio, "Smooth strips", {10, 24, 90, 10}, Group | TabStop | Auto},
    {kRibbed, Radio, "Ribbed strips", {10, 36, 90, 10}, Auto},
    {kPrecast, Radio, "Precast panels", {10, 48, 90, 10}, Auto},
    {-1, Static, "Cu =", {10, 66, 40, 8}, Group},
    {kCu, Edit, "", {60, 64, 50, 12}},
    {-1, Static, "Kh =", {10, 82, 40, 8}},
    {kKh, Edit, "", {60, 80, 50, 12}, ReadOnly},
    {-1, Static, "Limit =", {10, 98, 40, 8}},
    {kLimit, Edit, "", {60, 96, 50, 12}, Disabled},
    {kGreyed, Edit, "", {120, 64, 50, 12}, ReadOnly | Disabled},
    {fw::IDOK, DefButton, "OK", {60, 116, 40, 14}},
    {fw::IDCANCEL, Button, "Cancel", {110, 116, 40, 14}},
};
const fw::DialogTemplate kTemplate{903, "IDD_TEST_TAB_STOPS", "Tab stops", {0, 0, 180, 136}, {}, kControls};
} // namespace layout

// Ribbed strips chosen; Cu shows while they are; Kh computed, shown and
// read-only; the file's path, read-only and longer than its field.
class StopsDialog : public fw::Dialog {
public:
    StopsDialog();
    bool OnInitDialog() override
    {
        CheckRadioButton(kSmooth, kPrecast, kRibbed);
        SetDlgItemText(kCu, "4.00");
        SetDlgItemText(kKh, "0.174");
        SetDlgItemText(kLimit, "0.33");
        SetDlgItemText(kGreyed, "0.50");
        SetDlgItemText(kPath, "/home/engineer/projects/walls/database/geogrids-2026.INF");
        return fw::Dialog::OnInitDialog();
    }
    std::vector<std::string> chosen;

private:
    static const fw::EventEntry kEvents[];
    void Chose(int id)
    {
        chosen.push_back(std::to_string(id));
        GetDlgItem(kCu)->ShowWindow(IsDlgButtonChecked(kRibbed) ? fw::SW_SHOW : fw::SW_HIDE);
    }
    void OnSmooth() { Chose(kSmooth); }
    void OnRibbed() { Chose(kRibbed); }
    void OnPrecast() { Chose(kPrecast); }
};

using On = fw::On<StopsDialog>;
const fw::EventEntry StopsDialog::kEvents[] = {
    On::Command(kSmooth, &StopsDialog::OnSmooth),
    On::Command(kRibbed, &StopsDialog::OnRibbed),
    On::Command(kPrecast, &StopsDialog::OnPrecast),
};

StopsDialog::StopsDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

// The dialog opens on the chosen radio of its first group, not on the
// group's first radio: Space there keeps the choice (a Space on the first
// radio chose it and hid Cu). Nor does it open on the read-only path before
// the group, which takes no typing. Tab goes on to Cu, passes the read-only
// Kh, and comes round to the path, which is longer than its field, then to
// the group on its chosen radio; Shift+Tab the same way back. Down still
// chooses.
TEST(QtTabStops, TheKeysStartOnTheChosenRadioAndPassAReadOnlyField)
{
    QtSession s;
    StopsDialog dlg;
    s.OnDialog("IDD_TEST_TAB_STOPS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        auto keysOn = [&](int id) { return d.GetFocusId() == id && FocusWidget() == s.Backend().ControlWidget(d, id); };
        EXPECT_TRUE(keysOn(kRibbed)) << "the keys start on " << d.GetFocusId();
        KeyboardPress(Qt::Key_Space);
        ProcessEvents();
        EXPECT_EQ(d.IsDlgButtonChecked(kRibbed), fw::BST_CHECKED);
        EXPECT_TRUE(d.GetDlgItem(kCu)->IsWindowVisible());

        const int forward[] = {kCu, fw::IDOK, fw::IDCANCEL, kPath, kRibbed};
        for (int id : forward) {
            KeyboardPress(Qt::Key_Tab);
            ProcessEvents();
            EXPECT_TRUE(keysOn(id)) << "Tab to " << id << " reached " << d.GetFocusId();
        }
        const int back[] = {kPath, fw::IDCANCEL, fw::IDOK, kCu, kRibbed};
        for (int id : back) {
            KeyboardPress(Qt::Key_Backtab);
            ProcessEvents();
            EXPECT_TRUE(keysOn(id)) << "Shift+Tab to " << id << " reached " << d.GetFocusId();
        }
        KeyboardPress(Qt::Key_Down);
        ProcessEvents();
        EXPECT_EQ(d.IsDlgButtonChecked(kPrecast), fw::BST_CHECKED);
        EXPECT_TRUE(keysOn(kPrecast));
        EXPECT_FALSE(d.GetDlgItem(kCu)->IsWindowVisible());
        KeyboardPress(Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(dlg.chosen, (std::vector<std::string>{std::to_string(kRibbed), std::to_string(kPrecast)}));
}

// A read-only field is grey behind its text, as a greyed one is, where an
// open field is white; its text stays as dark as an open field's (a greyed
// one's is not). Also when greyed it reads as greyed.
TEST(QtTabStops, AReadOnlyFieldLooksSoAndReadsWell)
{
    QtSession s;
    StopsDialog dlg;
    s.OnDialog("IDD_TEST_TAB_STOPS", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        const kolv::test::FieldLook open = kolv::test::FieldLookOnScreen(*s.Backend().ControlWidget(d, kCu));
        const kolv::test::FieldLook readOnly = kolv::test::FieldLookOnScreen(*s.Backend().ControlWidget(d, kKh));
        const kolv::test::FieldLook greyed = kolv::test::FieldLookOnScreen(*s.Backend().ControlWidget(d, kLimit));
        const kolv::test::FieldLook both = kolv::test::FieldLookOnScreen(*s.Backend().ControlWidget(d, kGreyed));
        EXPECT_TRUE(w.grab().save(QString::fromStdString(kolv::test::OutputDir() + "/read_only_fields.png")));
        EXPECT_NE(readOnly.ground, open.ground) << "a read-only field looks like one that takes typing";
        EXPECT_EQ(readOnly.ground, greyed.ground) << "a read-only field is not on the grey of a greyed one";
        EXPECT_EQ(both.ground, greyed.ground);
        EXPECT_LE(readOnly.darkest, open.darkest + 10) << "the read-only text is fainter than an open field's";
        EXPECT_GT(greyed.darkest, open.darkest + 40) << "a greyed field's text reads as open";
        d.EndDialog(fw::IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace

// Dialogs through the Qt backend, driven with real key and mouse events:
// the same session as the scripted user's gives the same model result.

#include "framework/gfx/DC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/qt/QtConvert.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "support/TestEnv.h"
#include "support/TestMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::LeftClick;
using kolv::test::PressKey;
using kolv::test::QtSession;
using kolv::test::TypeInto;

namespace geometry {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1022, Edit, "", {60, 10, 40, 12}},
    {1047, Edit, "", {60, 26, 40, 12}},
    {1049, Edit, "", {60, 42, 40, 12}},
    {1053, CheckBox, "Strip  Load,  P v", {10, 60, 80, 10}, Auto},
    {1013, Button, "&Default", {130, 10, 50, 14}},
    {3000, Custom, "", {110, 30, 80, 40}},
    {fw::IDOK, DefButton, "&OK", {10, 80, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 80, 50, 14}},
};
const fw::DialogTemplate kTemplate{135, "IDD_TEST_GEOMETRY", " TEST WALL - Geometry", {0, 0, 200, 100}, {"Arial", 10}, kControls};
} // namespace geometry

struct Stored {
    double height = 4.5, batter = 0, backslope = 20;
    int strip = 0;
    bool written = false;
    friend bool operator==(const Stored&, const Stored&) = default;
};

// The geometry dialog's manner: Enter walks the edits, OK stores, a
// kill-focus check on the height shows a numbered message and keeps the focus.
class GeometryDialog : public fw::Dialog {
public:
    explicit GeometryDialog(Stored& stored);

    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 1022, m_height);
        fw::DDX_Text(dx, 1047, m_batter);
        fw::DDX_Text(dx, 1049, m_backslope);
        fw::DDX_Check(dx, 1053, m_strip);
    }

    void OnOK() override
    {
        if (!UpdateData(true)) return;
        static constexpr int kChain[] = {1022, 1047, 1049, 1053};
        const int focus = GetFocusId();
        for (std::size_t i = 0; i < std::size(kChain); ++i)
            if (kChain[i] == focus) {
                GotoDlgCtrl(kChain[(i + 1) % std::size(kChain)]);
                return;
            }
        if (focus != fw::IDOK) return;
        m_stored = Stored{m_height, m_batter, m_backslope, m_strip, true};
        EndDialog(fw::IDOK);
    }

    std::vector<std::string> m_events;
    std::vector<std::string> m_drawn; // texts of the custom area, each paint
    std::vector<fw::Point> m_moves;
    int m_timerTicks = 0;
    int m_helps = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusHeight()
    {
        m_events.push_back("kill 1022");
        if (!UpdateData(true)) return;
        if (m_height < 0.3) {
            kolv::test::TestMessage::Show(201, "The height must be at least 0.3 m.", "Message");
            GotoDlgCtrl(1022);
            return;
        }
        GetDlgItem(3000)->Invalidate();
    }
    void OnDefault()
    {
        m_events.push_back("command 1013");
        UpdateData(true);
        m_height = 4.5;
        UpdateData(false);
        GetDlgItem(3000)->Invalidate();
        SetTimer(7, 10);
    }
    void OnDrawSketch(fw::DC& dc, const fw::Rect& r)
    {
        const std::string text = "H = " + fw::FormatDouble(m_height);
        dc.Rectangle(r);
        dc.TextOut(r.left + 4, r.top + 4, text);
        m_drawn.push_back(text);
    }
    void OnMouseMove(unsigned, fw::Point p) { m_moves.push_back(p); }
    void OnTimer(int id)
    {
        ++m_timerTicks;
        KillTimer(id);
        m_events.push_back("timer " + std::to_string(id));
    }
    void OnHelp() { ++m_helps; }

    Stored& m_stored;
    double m_height, m_batter, m_backslope;
    int m_strip;
};

using On = fw::On<GeometryDialog>;
const fw::EventEntry GeometryDialog::kEvents[] = {
    On::KillFocus(1022, &GeometryDialog::OnKillfocusHeight),
    On::Command(1013, &GeometryDialog::OnDefault),
    On::DrawItem(3000, &GeometryDialog::OnDrawSketch),
    On::MouseMove(&GeometryDialog::OnMouseMove),
    On::Timer(&GeometryDialog::OnTimer),
    On::Help(&GeometryDialog::OnHelp),
};

GeometryDialog::GeometryDialog(Stored& stored)
    : fw::Dialog(geometry::kTemplate, kEvents), m_stored(stored), m_height(stored.height), m_batter(stored.batter),
      m_backslope(stored.backslope), m_strip(stored.strip)
{
}

QWidget* Ctl(QtSession& s, fw::Dialog& d, int id) { return s.Backend().ControlWidget(d, id); }

TEST(QtDialog, TypedValuesAndOkGiveTheSameStoredValuesAsTheScriptedUser)
{
    // The session: height 6, Enter, batter 2, Enter, the strip load on, OK.
    Stored headless;
    {
        fw::headless::Session s;
        GeometryDialog dlg(headless);
        s.OnDialog("IDD_TEST_GEOMETRY", [](Driver& d) {
            d.Type(1022, "6");
            d.PressEnter();
            d.Type(1047, "2");
            d.PressEnter();
            d.Check(1053);
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }

    Stored qt;
    QtSession s;
    GeometryDialog dlg(qt);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](QWidget& w, fw::Dialog& d) {
        EXPECT_EQ(w.windowTitle(), " TEST WALL - Geometry");
        // Laid out in dialog units of the real dialog font: widgets and model agree.
        EXPECT_EQ(w.size(), QSize(d.GetClientSize().cx, d.GetClientSize().cy));
        EXPECT_EQ(Ctl(s, d, 1022)->geometry(), fw::qt::ToQRect(d.GetControlRect(1022)));
        EXPECT_EQ(Ctl(s, d, fw::IDOK)->geometry(), fw::qt::ToQRect(d.GetControlRect(fw::IDOK)));
        EXPECT_EQ(qobject_cast<QLineEdit*>(Ctl(s, d, 1022))->text(), "4.5");
        EXPECT_EQ(kolv::test::FocusWidget(), Ctl(s, d, 1022));
        TypeInto(Ctl(s, d, 1022), "6");
        EXPECT_EQ(d.GetDlgItemText(1022), "6"); // in the model before any handler
        PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.GetFocusId(), 1047);
        EXPECT_EQ(kolv::test::FocusWidget(), Ctl(s, d, 1047));
        TypeInto(Ctl(s, d, 1047), "2");
        PressKey(kolv::test::FocusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.GetFocusId(), 1049);
        LeftClick(Ctl(s, d, 1053));
        EXPECT_EQ(d.IsDlgButtonChecked(1053), fw::BST_CHECKED);
        EXPECT_TRUE(qobject_cast<QCheckBox*>(Ctl(s, d, 1053))->isChecked());
        LeftClick(Ctl(s, d, fw::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(qt.written);
    EXPECT_EQ(qt, headless);
    EXPECT_DOUBLE_EQ(qt.height, 6.0);
    EXPECT_DOUBLE_EQ(qt.batter, 2.0);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_TEST_GEOMETRY"});
}

// The rounded text of a field on the real widgets, as with the scripted
// user: 20 ft in metres shows "6.096" and comes back to the bit; 0.9 ft
// through the factor (0.8999999999999999) shows "0.9" and comes back as
// 0.9; 250 lb/ft² in kPa shows "11.9705", and typed with the keys as shown
// it comes back as typed.
TEST(QtDialog, FieldsShowRoundedTextsAndKeepTheValueUnderThem)
{
    const double height = 20.0 / 3.28084;
    Stored qt{height, 0.9 / 3.28084 * 3.28084, 250.0 / 20.8846};
    QtSession s;
    GeometryDialog dlg(qt);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](QWidget&, fw::Dialog& d) {
        EXPECT_EQ(qobject_cast<QLineEdit*>(Ctl(s, d, 1022))->text(), "6.096");
        EXPECT_EQ(qobject_cast<QLineEdit*>(Ctl(s, d, 1047))->text(), "0.9");
        EXPECT_EQ(qobject_cast<QLineEdit*>(Ctl(s, d, 1049))->text(), "11.9705");
        TypeInto(Ctl(s, d, 1049), "11.9705");
        LeftClick(Ctl(s, d, fw::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(qt.written);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(qt.height), std::bit_cast<std::uint64_t>(height));
    EXPECT_EQ(qt.batter, 0.9);
    EXPECT_EQ(qt.backslope, 11.9705);
}

TEST(QtDialog, KillFocusMessageComesOnceAndTheFocusStaysOnTheEdit)
{
    Stored stored;
    QtSession s;
    GeometryDialog dlg(stored);
    s.OnMessage(201, [&](QWidget& w, fw::Dialog& d) {
        EXPECT_EQ(w.windowTitle(), "Message");
        EXPECT_EQ(qobject_cast<QLabel*>(Ctl(s, d, 1490))->text(), "The height must be at least 0.3 m.");
        EXPECT_EQ(qobject_cast<QLabel*>(Ctl(s, d, 1757))->text(), "Error No.201");
        LeftClick(Ctl(s, d, fw::IDOK));
    });
    s.OnDialog("IDD_TEST_GEOMETRY", [&](QWidget& w, fw::Dialog& d) {
        TypeInto(Ctl(s, d, 1022), "0.2");
        LeftClick(Ctl(s, d, 1047)); // the check runs, shows its message and sends the focus back
        EXPECT_EQ(d.GetFocusId(), 1022);
        EXPECT_EQ(w.focusWidget(), Ctl(s, d, 1022));
        kolv::test::ProcessEvents(); // the dialog is active again
        PressKey(kolv::test::FocusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_FALSE(stored.written);
    // One kill-focus, one message: the focus coming back from the message is not the user's.
    EXPECT_EQ(dlg.m_events, std::vector<std::string>{"kill 1022"});
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_TEST_GEOMETRY", "message 201"}));
}

TEST(QtDialog, HandlerChangesReachTheWidgetsAndTheCustomAreaIsDrawnThroughTheDC)
{
    Stored stored;
    QtSession s;
    GeometryDialog dlg(stored);
    s.OnDialog("IDD_TEST_GEOMETRY", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ProcessEvents(); // the first paint
        ASSERT_FALSE(dlg.m_drawn.empty());
        EXPECT_EQ(dlg.m_drawn.back(), "H = 4.5");
        TypeInto(Ctl(s, d, 1022), "7.25");
        LeftClick(Ctl(s, d, 1013)); // Default: the height goes back to 4.5 and a timer starts
        EXPECT_EQ(qobject_cast<QLineEdit*>(Ctl(s, d, 1022))->text(), "4.5");
        EXPECT_TRUE(d.HasTimer(7));
        // The custom area has no widget: the dialog draws it, and its mouse moves are the dialog's.
        EXPECT_EQ(Ctl(s, d, 3000), nullptr);
        const fw::Rect area = d.GetControlRect(3000);
        kolv::test::MouseMoveTo(&w, area.left + 5, area.top + 6);
        ASSERT_FALSE(dlg.m_moves.empty());
        EXPECT_EQ(dlg.m_moves.back(), (fw::Point{area.left + 5, area.top + 6}));
        PressKey(kolv::test::FocusWidget(), Qt::Key_F1);
        EXPECT_EQ(dlg.m_helps, 1);
        // What the user sees, kept for a person to look at.
        EXPECT_TRUE(fw::qt::SavePng(fw::qt::CaptureWindow(d), kolv::test::OutputDir() + "/qt_dialog_geometry.png"));
        // The timer fires through the event loop; its handler kills it, and then closes.
        while (d.HasTimer(7)) kolv::test::ProcessEvents();
        w.close(); // the close box: Cancel
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(dlg.m_drawn.back(), "H = 4.5");
    EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"kill 1022", "command 1013", "timer 7"}));
    EXPECT_EQ(dlg.m_timerTicks, 1);
}

// --- the exchange dialog: radio groups, combo boxes, numbers ---

namespace exchange {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1022, Edit, "", {60, 10, 40, 12}},
    {1060, Edit, "", {60, 26, 40, 12}},
    {1100, Radio, "Do not delete this button", {10, 42, 80, 10}, Hidden | Group | Auto},
    {1101, Radio, "Traffic barrier", {10, 52, 80, 10}, Auto},
    {1102, Radio, "Flexible post and beam barrier", {10, 62, 80, 10}, Auto},
    {1120, ComboBox, "", {10, 76, 60, 60}, DropList | Group},
    {1121, ComboBox, "", {80, 76, 60, 60}},
    {fw::IDOK, DefButton, "&OK", {10, 100, 50, 14}, Group},
    {fw::IDCANCEL, Button, "&Cancel", {70, 100, 50, 14}},
};
const fw::DialogTemplate kTemplate{700, "IDD_TEST_EXCHANGE", "Exchange", {0, 0, 160, 120}, {}, kControls};
} // namespace exchange

struct Exchanged {
    double height = 4.5;
    int layers = 5, barrier = 1, count = 2;
    std::string type = "Type 3";
    friend bool operator==(const Exchanged&, const Exchanged&) = default;
};

class ExchangeDialog : public fw::Dialog {
public:
    ExchangeDialog() : fw::Dialog(exchange::kTemplate) {}
    bool OnInitDialog() override
    {
        for (const char* n : {"1", "2", "3", "4"}) {
            GetDlgItem(1120)->AddString(n);
            GetDlgItem(1121)->AddString(std::string("Type ") + n);
        }
        return fw::Dialog::OnInitDialog();
    }
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 1022, v.height);
        fw::DDX_Text(dx, 1060, v.layers);
        fw::DDV_MinMaxInt(dx, v.layers, 1, 40);
        fw::DDX_Radio(dx, 1100, v.barrier);
        fw::DDX_CBIndex(dx, 1120, v.count);
        fw::DDX_CBString(dx, 1121, v.type);
    }
    Exchanged v;
};

TEST(QtDialog, ExchangeDialogReadsRadiosCombosAndNumbersAsHeadless)
{
    Exchanged headless;
    {
        fw::headless::Session s;
        ExchangeDialog dlg;
        s.OnMessageBox("Enter an integer between 1 and 40.", fw::IDOK);
        s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
            d.Type(1022, " 6.25 ");
            d.Type(1060, "99");
            d.Click(fw::IDOK); // out of range: the message, the focus back on the layers
            EXPECT_EQ(d.FocusId(), 1060);
            d.Type(1060, "12");
            d.Click(1102);
            d.SelectIndex(1120, 0);
            d.Type(1121, "Type 9");
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        headless = dlg.v;
    }

    QtSession s;
    ExchangeDialog dlg;
    s.OnMessageBox([](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Enter an integer between 1 and 40.");
        LeftClick(box.button(QMessageBox::Ok));
    });
    s.OnDialog("IDD_TEST_EXCHANGE", [&](QWidget& w, fw::Dialog& d) {
        auto* radio = qobject_cast<QRadioButton*>(Ctl(s, d, 1101));
        ASSERT_NE(radio, nullptr);
        EXPECT_TRUE(radio->isChecked());
        EXPECT_FALSE(Ctl(s, d, 1100)->isVisible());
        TypeInto(Ctl(s, d, 1022), " 6.25 ");
        TypeInto(Ctl(s, d, 1060), "99");
        LeftClick(Ctl(s, d, fw::IDOK));
        EXPECT_EQ(d.GetFocusId(), 1060);
        EXPECT_EQ(w.focusWidget(), Ctl(s, d, 1060));
        TypeInto(Ctl(s, d, 1060), "12");
        LeftClick(Ctl(s, d, 1102));
        EXPECT_FALSE(radio->isChecked()); // the model cleared the rest of its group
        auto* count = qobject_cast<QComboBox*>(Ctl(s, d, 1120));
        EXPECT_EQ(count->currentText(), "3");
        count->setFocus(Qt::MouseFocusReason);
        PressKey(count, Qt::Key_Home); // the user moves to the first item with the keyboard
        EXPECT_EQ(d.GetDlgItem(1120)->GetCurSel(), 0);
        auto* type = qobject_cast<QComboBox*>(Ctl(s, d, 1121));
        TypeInto(type->lineEdit(), "Type 9");
        LeftClick(Ctl(s, d, fw::IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.v, headless);
    EXPECT_EQ(dlg.v, (Exchanged{6.25, 12, 2, 0, "Type 9"}));
}

TEST(QtDialog, MessageBoxAndFileDialogAnswerWithTheButtonAndPathChosen)
{
    QtSession s;
    s.OnMessageBox([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "KOLV"); // the caption "KOLV - " without its dangling dash
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No)); // MB_DEFBUTTON2
        LeftClick(box.button(QMessageBox::Yes));
    });
    EXPECT_EQ(fw::AfxMessageBox("Remove the strip load?", fw::MB_YESNO | fw::MB_ICONQUESTION | fw::MB_DEFBUTTON2), fw::IDYES);

    // Escape answers Cancel where there is one.
    s.OnMessageBox([](QMessageBox& box) { PressKey(&box, Qt::Key_Escape); });
    EXPECT_EQ(fw::MessageBox("Save the project?", "KOLV", fw::MB_YESNOCANCEL), fw::IDCANCEL);

    const std::string dir = kolv::test::MakeTempDir("files");
    s.OnFileDialog([&](QFileDialog& fd) {
        EXPECT_EQ(fd.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(fd.nameFilters(), (QStringList{"KOLV Files (*.ZIRk)", "All Files (*.*)"}));
        EXPECT_EQ(fd.defaultSuffix(), "ZIRk");
        EXPECT_EQ(fd.directory().absolutePath().toStdString(), dir);
        // The user types a name without the extension and presses Enter.
        auto* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        TypeInto(name, "wall");
        PressKey(name, Qt::Key_Return);
    });
    fw::FileDialogRequest save;
    save.filter = "KOLV Files (*.ZIRk)|*.ZIRk|All Files (*.*)|*.*||";
    save.defaultExtension = "ZIRk";
    save.initialPath = dir;
    EXPECT_EQ(fw::GetSaveFileName(save), dir + "/wall.ZIRk");

    s.OnFileDialog([](QFileDialog& fd) { static_cast<QDialog&>(fd).reject(); });
    EXPECT_EQ(fw::GetOpenFileName(save), std::nullopt);
    EXPECT_EQ(s.Shown().size(), 4u);

    // A dialog that names no folder ("*.txt") starts where the last file was
    // chosen, not in the program's current folder.
    s.OnFileDialog([&](QFileDialog& fd) {
        EXPECT_EQ(fd.directory().absolutePath().toStdString(), dir);
        static_cast<QDialog&>(fd).reject();
    });
    fw::FileDialogRequest text;
    text.initialPath = "*.txt";
    EXPECT_EQ(fw::GetSaveFileName(text), std::nullopt);
}

// A modeless window of the frame: shown once its creator is done, hidden
// by EndDialog, and its widget gone with the window.
TEST(QtDialog, ModelessDialogFollowsItsModel)
{
    QtSession s;
    Stored stored;
    GeometryDialog dlg(stored);
    ASSERT_TRUE(dlg.Create());
    QWidget* w = s.Backend().WidgetOf(dlg);
    ASSERT_NE(w, nullptr);
    kolv::test::ProcessEvents();
    EXPECT_TRUE(w->isVisible());
    dlg.GetDlgItem(1013)->EnableWindow(false);
    EXPECT_FALSE(Ctl(s, dlg, 1013)->isEnabled());
    dlg.SetWindowText("Renamed");
    EXPECT_EQ(w->windowTitle(), "Renamed");
    PressKey(Ctl(s, dlg, fw::IDCANCEL), Qt::Key_Escape);
    EXPECT_TRUE(dlg.HasEnded());
    EXPECT_FALSE(w->isVisible());
    dlg.DestroyWindow();
    EXPECT_EQ(s.Backend().WidgetOf(dlg), nullptr);
}

namespace pointer {
using enum fw::ControlKind;
using namespace fw::st;
constexpr int kDesign = 2001, kAnalysis = 2002, kWater = 2003, kSeismic = 2004, kPicture = 2005, kRun = 2006, kReadout = 2007;
const fw::ControlTemplate kControls[] = {
    {-1, Frame, "", {5, 5, 120, 62}},
    {kDesign, Radio, "DESIGN", {10, 10, 50, 14}, Auto | Group | PushLike},
    {kAnalysis, Radio, "ANALYSIS", {65, 10, 50, 14}, Auto | PushLike},
    {kWater, CheckBox, "Water", {10, 30, 50, 12}, Auto},
    {kSeismic, CheckBox, "Seismic", {65, 30, 50, 14}, Auto | PushLike},
    {kPicture, PictureButton, "NO_SUCH_PICTURE", {10, 48, 20, 14}},
    {kRun, Button, "&Run", {65, 48, 50, 14}},
    {kReadout, Static, "", {5, 72, 120, 10}},
};
const fw::DialogTemplate kTemplate{136, "IDD_TEST_POINTER", "Pointer", {0, 0, 130, 100}, {"Arial", 10}, kControls};

// A window with a read-out that follows the pointer, as the drawings' do:
// every move runs its handler and syncs the window.
class PointerDialog : public fw::Dialog {
public:
    PointerDialog();

private:
    static const fw::EventEntry kEvents[];
    void OnMouseMove(unsigned, fw::Point p) { SetDlgItemText(kReadout, "X = " + std::to_string(p.x)); }
};
const fw::EventEntry PointerDialog::kEvents[] = {fw::On<PointerDialog>::MouseMove(&PointerDialog::OnMouseMove)};
PointerDialog::PointerDialog() : fw::Dialog(kTemplate, kEvents) {}

// The paint events each widget receives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Of(const QObject* w) const { return m_paints.contains(w) ? m_paints.at(w) : 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++m_paints[watched];
        return false;
    }

private:
    std::map<const QObject*, int> m_paints;
};
} // namespace pointer

// The pointer moving over a window syncs it with its model at every move:
// only what changed is painted anew (the read-out), never a button, box or
// frame whose look stayed (a repainted frame repainted every button over
// it, and a box was repainted at every setting of its state). A click
// repaints the options it changed and leaves the other buttons alone.
TEST(QtDialog, APointerMoveRepaintsOnlyWhatChanged)
{
    using namespace pointer;
    QtSession s;
    PointerDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.CheckRadioButton(kDesign, kAnalysis, kDesign);
    dlg.GotoDlgCtrl(kDesign); // the click moves the keyboard between the two options alone
    QWidget* w = s.Backend().WidgetOf(dlg);
    ASSERT_NE(w, nullptr);
    kolv::test::ProcessEvents();
    QWidget* frame = nullptr;
    for (QWidget* child : w->findChildren<QWidget*>())
        if (child->property("fwFrame").toBool()) frame = child;
    ASSERT_NE(frame, nullptr);
    const int buttons[] = {kDesign, kAnalysis, kWater, kSeismic, kPicture, kRun};

    PaintCounter counter;
    const fw::Rect below = dlg.MapDialogRect(fw::DlgRect{0, 88, 130, 4});
    for (int x = below.left + 2; x < below.right - 2; x += 7) {
        kolv::test::MouseMoveTo(w, x, below.top + 2);
        kolv::test::ProcessEvents();
    }
    EXPECT_EQ(dlg.GetDlgItemText(kReadout).rfind("X = ", 0), 0u);
    EXPECT_GT(counter.Of(Ctl(s, dlg, kReadout)), 0) << "the read-out shows each move";
    EXPECT_EQ(counter.Of(frame), 0);
    for (int id : buttons) EXPECT_EQ(counter.Of(Ctl(s, dlg, id)), 0) << id;

    LeftClick(Ctl(s, dlg, kAnalysis));
    kolv::test::ProcessEvents();
    EXPECT_EQ(dlg.IsDlgButtonChecked(kAnalysis), fw::BST_CHECKED);
    EXPECT_GT(counter.Of(Ctl(s, dlg, kAnalysis)), 0);
    EXPECT_GT(counter.Of(Ctl(s, dlg, kDesign)), 0);
    for (int id : {kWater, kSeismic, kPicture, kRun}) EXPECT_EQ(counter.Of(Ctl(s, dlg, id)), 0) << id;
    dlg.DestroyWindow();
}

} // namespace

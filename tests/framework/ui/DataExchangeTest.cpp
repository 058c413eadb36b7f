// Data exchange: numbers shown and read as the old framework did, its
// messages, the focus going back, and nothing stored past a bad control.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1022, Edit, "", {60, 10, 40, 12}},
    {1047, Edit, "", {60, 26, 40, 12}},
    {1049, Edit, "", {60, 42, 40, 12}},
    {1060, Edit, "", {60, 58, 40, 12}},
    {1061, Edit, "", {60, 74, 80, 12}},
    // A code that starts at 1: the group begins with a hidden button.
    {1100, Radio, "Do not delete this button", {10, 90, 80, 10}, Hidden | Group | Auto},
    {1101, Radio, "Traffic barrier", {10, 100, 80, 10}, Auto},
    {1102, Radio, "Flexible post and beam barrier", {10, 110, 80, 10}, Auto},
    {1110, GroupBox, "Rupture at the connection?", {100, 90, 90, 30}, Group},
    {1111, Radio, "No", {105, 100, 30, 10}, Group | Auto},
    {1112, Radio, "Yes", {140, 100, 30, 10}, Auto},
    {1120, ComboBox, "", {10, 124, 60, 60}, DropList | Group},
    {1121, ComboBox, "", {80, 124, 60, 60}},
    {fw::IDOK, DefButton, "&OK", {10, 150, 50, 14}, Group},
    {fw::IDCANCEL, Button, "&Cancel", {70, 150, 50, 14}},
};
const fw::DialogTemplate kTemplate{700, "IDD_TEST_EXCHANGE", "Exchange", {0, 0, 200, 170}, {}, kControls};
} // namespace layout

class ExchangeDialog : public fw::Dialog {
public:
    ExchangeDialog() : fw::Dialog(layout::kTemplate) {}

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
        fw::DDX_Text(dx, 1022, m_height);
        fw::DDX_Text(dx, 1047, m_batter);
        fw::DDV_MinMaxDouble(dx, m_batter, 0.0, 20.0);
        fw::DDX_Text(dx, 1049, m_backslope);
        fw::DDX_Text(dx, 1060, m_layers);
        fw::DDV_MinMaxInt(dx, m_layers, 1, 40);
        fw::DDX_Text(dx, 1061, m_title);
        fw::DDX_Radio(dx, 1100, m_barrier);
        fw::DDX_Radio(dx, 1111, m_rupture);
        fw::DDX_CBIndex(dx, 1120, m_count);
        fw::DDX_CBString(dx, 1121, m_type);
    }

    double m_height = 4.5, m_batter = 0, m_backslope = 20;
    int m_layers = 5;
    std::string m_title = "Wall A";
    int m_barrier = 1, m_rupture = 0, m_count = 2;
    std::string m_type = "Type 3";
};

TEST(DataExchange, LoadShowsTheMembers)
{
    Session s;
    ExchangeDialog dlg;
    dlg.m_height = 2.0 / 3.0;
    dlg.m_rupture = -1;
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        EXPECT_EQ(d.Text(1022), "0.666667");
        EXPECT_EQ(d.Text(1060), "5");
        EXPECT_EQ(d.Text(1061), "Wall A");
        // Code 1 is the second button: the first one is the hidden placeholder.
        EXPECT_EQ(d.IsChecked(1100), fw::BST_UNCHECKED);
        EXPECT_EQ(d.IsChecked(1101), fw::BST_CHECKED);
        EXPECT_EQ(d.IsChecked(1102), fw::BST_UNCHECKED);
        EXPECT_EQ(d.IsChecked(1111) + d.IsChecked(1112), 0); // -1: none
        EXPECT_EQ(d.CurSel(1120), 2);
        EXPECT_EQ(d.Text(1120), "3");
        EXPECT_EQ(d.CurSel(1121), 2);
        d.PressEscape();
    });
    dlg.DoModal();
}

TEST(DataExchange, SaveReadsTheControlsBack)
{
    Session s;
    ExchangeDialog dlg;
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        d.Type(1022, " 6.25 ");
        d.Type(1047, "1e1");
        d.Type(1060, "+12");
        d.Type(1061, "Wall B");
        d.Click(1102); // the third button of the group: code 2
        EXPECT_EQ(d.IsChecked(1101), fw::BST_UNCHECKED);
        EXPECT_EQ(d.IsChecked(1111), fw::BST_CHECKED); // the other group is untouched
        d.Click(1112);
        EXPECT_EQ(d.IsChecked(1102), fw::BST_CHECKED);
        d.SelectIndex(1120, 0);
        d.Type(1121, "Type 9");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_height, 6.25);
    EXPECT_DOUBLE_EQ(dlg.m_batter, 10.0);
    EXPECT_EQ(dlg.m_layers, 12);
    EXPECT_EQ(dlg.m_title, "Wall B");
    EXPECT_EQ(dlg.m_barrier, 2);
    EXPECT_EQ(dlg.m_rupture, 1);
    EXPECT_EQ(dlg.m_count, 0);
    EXPECT_EQ(dlg.m_type, "Type 9");
}

// A refused control: its message under the framework's caption, the focus
// back on it, the dialog open, nothing from it or after it stored: its
// member keeps the value it had, whether the text read as a number or not.
struct Refusal {
    int id;
    const char* typed;
    const char* message;
};

// Shown in the test's description instead of the struct's raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.id << " \"" << r.typed << "\" -> " << r.message; }

class DataExchangeRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(DataExchangeRefusal, ShowsTheMessageKeepsTheFocusAndStoresNothingFromThere)
{
    const Refusal r = GetParam();
    Session s;
    ExchangeDialog dlg;
    s.OnMessageBox(r.message, fw::IDOK);
    s.OnDialog("IDD_TEST_EXCHANGE", [&](Driver& d) {
        d.Type(1022, "7");     // before every refused control: stored
        d.Type(1061, "Wall C"); // after every refused control: not stored
        d.Type(r.id, r.typed);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), r.id);
        EXPECT_EQ(d.Control(r.id)->GetSel(), (std::pair<int, int>{0, static_cast<int>(std::string(r.typed).size())}));
        d.PressEscape();
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    ASSERT_EQ(s.Record().size(), 2u);
    EXPECT_EQ(s.Record()[1].caption, "KOLV - ");
    EXPECT_DOUBLE_EQ(dlg.m_height, 7.0);
    EXPECT_EQ(dlg.m_title, "Wall A");
    EXPECT_DOUBLE_EQ(dlg.m_batter, 0.0);
    EXPECT_DOUBLE_EQ(dlg.m_backslope, 20.0);
    EXPECT_EQ(dlg.m_layers, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DataExchangeRefusal,
    ::testing::Values(Refusal{1047, "abc", "Enter a number."}, Refusal{1047, "", "Enter a number."},
                      Refusal{1049, "4.5m", "Enter a number."}, Refusal{1047, "25", "Enter a number between 0 and 20."},
                      Refusal{1047, "-0.01", "Enter a number between 0 and 20."},
                      Refusal{1060, "3.5", "Enter an integer."}, Refusal{1060, "99999999999", "Enter an integer."},
                      Refusal{1060, "0", "Enter an integer between 1 and 40."}));

// A control the user cannot reach holds what the program put there (a
// project file can hold a value out of range): it is never refused, its
// member keeps its value when the text does not read or fails its check,
// and the controls after it are read. OK closes with no message at all.
struct Unreachable {
    int id;
    const char* text;
    bool hidden; // else disabled
};

void PrintTo(const Unreachable& u, std::ostream* os)
{
    *os << u.id << " \"" << u.text << "\" " << (u.hidden ? "hidden" : "disabled");
}

class DataExchangeUnreachable : public ::testing::TestWithParam<Unreachable> {};

TEST_P(DataExchangeUnreachable, NeverRefusesAndTheReadingGoesOn)
{
    const Unreachable u = GetParam();
    Session s;
    ExchangeDialog dlg;
    s.OnDialog("IDD_TEST_EXCHANGE", [&](Driver& d) {
        d.Type(1022, "7");
        d.Type(u.id, u.text);
        if (u.hidden)
            d.Control(u.id)->ShowWindow(fw::SW_HIDE);
        else
            d.Control(u.id)->EnableWindow(false);
        d.Type(1061, "Wall C"); // after it: read
        d.Click(1112);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Record().size(), 1u); // the dialog, no message
    EXPECT_DOUBLE_EQ(dlg.m_height, 7.0);
    EXPECT_DOUBLE_EQ(dlg.m_batter, 0.0);
    EXPECT_DOUBLE_EQ(dlg.m_backslope, 20.0);
    EXPECT_EQ(dlg.m_layers, 5);
    EXPECT_EQ(dlg.m_title, "Wall C");
    EXPECT_EQ(dlg.m_rupture, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, DataExchangeUnreachable,
                         ::testing::Values(Unreachable{1047, "25", false}, Unreachable{1047, "25", true},
                                           Unreachable{1047, "abc", false}, Unreachable{1049, "4.5m", true},
                                           Unreachable{1060, "0", false}, Unreachable{1060, "3.5", true}));

// What an unreachable control holds is read when it is a number that
// passes its check: the program put it there.
TEST(DataExchange, AnUnreachableValueThatPassesIsRead)
{
    Session s;
    ExchangeDialog dlg;
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        d.Control(1047)->SetWindowText("12");
        d.Control(1047)->EnableWindow(false);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_batter, 12.0);
}

// A dialog's own check after its DDX calls: the backslope may not exceed
// the height. It refuses as a DDV does: the message, the keys in the field,
// the member as it was (what was read before it stays read); where the
// user cannot reach the field, nothing is refused and the member is kept.
class OwnCheckDialog : public ExchangeDialog {
public:
    void DoDataExchange(fw::DataExchange& dx) override
    {
        ExchangeDialog::DoDataExchange(dx);
        if (dx.IsSaving() && m_backslope > m_height) fw::DDV_Refuse(dx, 1049, "The backslope exceeds the height.");
    }
};

TEST(DataExchange, ADialogsOwnCheckRefusesAsADdvDoes)
{
    {
        Session s;
        OwnCheckDialog dlg;
        s.OnMessageBox("The backslope exceeds the height.", fw::IDOK);
        s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
            d.Type(1049, "30");
            d.Type(1061, "Wall C");
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), 1049);
            EXPECT_EQ(d.Control(1049)->GetSel(), (std::pair<int, int>{0, 2}));
            d.PressEscape();
        });
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_DOUBLE_EQ(dlg.m_backslope, 20.0);
        EXPECT_EQ(dlg.m_title, "Wall C");
    }
    Session s;
    OwnCheckDialog dlg;
    dlg.m_backslope = 30.0; // stored so, and greyed
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        d.Control(1049)->EnableWindow(false);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Record().size(), 1u);
    EXPECT_DOUBLE_EQ(dlg.m_backslope, 30.0);
}

TEST(DataExchange, FormatsDoublesWithFifteenSignificantDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{4.5, "4.5"}, Case{0.1, "0.1"}, Case{1.0 / 3.0, "0.333333333333333"}, Case{20, "20"},
                          Case{-0.0, "-0"}, Case{1e-5, "1e-05"}, Case{123456789012345678.0, "1.23456789012346e+17"},
                          Case{1e15, "1e+15"}, Case{999999999999999.0, "999999999999999"}})
        EXPECT_EQ(fw::FormatDouble(c.value), c.text) << c.value;
}

// A field shows a decimal of up to seven significant digits as it is (as
// typed, or as the program rounded it), any other value with six, never an
// exponent below 1e15, never fewer digits than the whole part has; the
// range prompts keep fifteen.
TEST(DataExchange, FieldsShowTheirValuesReadably)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{4.5, "4.5"}, Case{20, "20"}, Case{0.1, "0.1"}, Case{2.0 / 3.0, "0.666667"},
                          // 0.200 in² from a single-precision read: 129.03226 mm² as
                          // 129.032257080078, times 0.00155.
                          Case{static_cast<double>(129.03226f) * 0.00155, "0.2"},
                          // 20 ft in metres: 20 / 3.28084.
                          Case{20.0 / 3.28084, "6.096"},
                          // 250 lb/ft² in kPa: 250 / 20.8846 = 11.97054288...
                          Case{250.0 / 20.8846, "11.9705"}, Case{3.764888054, "3.76489"},
                          // 0.9 ft through the factor: 0.8999999999999999.
                          Case{0.9 / 3.28084 * 3.28084, "0.9"}, Case{2749.219, "2749.219"}, Case{0.6 * 3.28084, "1.968504"},
                          Case{20.12345, "20.12345"}, Case{20.123456, "20.1235"},
                          Case{-0.0, "0"}, Case{-1e-12, "0"}, Case{1e-5, "0.00001"}, Case{-0.000123456789, "-0.000123457"},
                          Case{999999.51, "1000000"}, Case{123456.78, "123457"}, Case{10000001.0, "10000001"},
                          Case{100001.0, "100001"}, Case{-2.5, "-2.5"}, Case{1e20, "1e+20"}})
        EXPECT_EQ(fw::FieldText(c.value), c.text) << c.value;
}

// The full value stays under the rounded text: left untouched, OK gives back
// the very bits shown, but for the noise of a unit factor (0.9 ft stored as
// 0.9 / 3.28084 m comes back as 0.8999999999999999 ft: 0.9, as typed);
// typed, even the text that was shown, the typed number.
TEST(DataExchange, AnUntouchedFieldKeepsTheValueUnderItsText)
{
    const double height = 20.0 / 3.28084; // 20 ft in metres
    const double batter = 0.9 / 3.28084 * 3.28084;
    ASSERT_NE(batter, 0.9);
    Session s;
    ExchangeDialog dlg;
    dlg.m_height = height;
    dlg.m_batter = batter;
    dlg.m_backslope = 11.97054288806106;
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        EXPECT_EQ(d.Text(1022), "6.096");
        EXPECT_EQ(d.Text(1047), "0.9");
        EXPECT_EQ(d.Text(1049), "11.9705");
        d.Type(1049, "11.9705");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(dlg.m_height), std::bit_cast<std::uint64_t>(height));
    EXPECT_EQ(dlg.m_batter, 0.9);
    EXPECT_EQ(dlg.m_backslope, 11.9705);
}

// A value kept in kN/m and shown in lb/ft (x 68.519): 50 kN/m shows as
// 3425.95 lb/ft (50 x 68.519 is 3425.9500000000003, read back as the
// 3425.95 it shows), and 3425.95 / 68.519 is 49.999999999999993; 1000 kN/m
// is 68519 lb/ft, and 68519 / 68.519 is 999.99999999999989. Untouched, the field
// gives back the stored number to the last bit; a number typed over it
// is divided as it stands (3500 lb/ft = 51.0807221 kN/m).
TEST(DataExchange, AFieldShownInOtherUnitsGivesBackTheStoredNumberUntilTyped)
{
    constexpr double kLbPerFtPerKnPerM = 68.519;
    struct Case {
        double stored;
        const char* typed; // nullptr: untouched
        double expected;
    };
    const Case cases[] = {
        {50.0, nullptr, 50.0},
        {1000.0, nullptr, 1000.0},
        {20.0 / 3.28084, nullptr, 20.0 / 3.28084},
        {50.0, "3500", 3500.0 / kLbPerFtPerKnPerM},
    };
    ASSERT_NE(3425.95 / kLbPerFtPerKnPerM, 50.0) << "the case shows nothing";
    ASSERT_NE(1000.0 * kLbPerFtPerKnPerM / kLbPerFtPerKnPerM, 1000.0) << "the case shows nothing";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Session s;
        ExchangeDialog dlg;
        dlg.m_height = c.stored * kLbPerFtPerKnPerM;
        s.OnDialog("IDD_TEST_EXCHANGE", [&c](Driver& d) {
            if (c.typed) d.Type(1022, c.typed);
            d.Click(fw::IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), fw::IDOK);
        const double stored = fw::StoredValue(dlg.m_height, kLbPerFtPerKnPerM, c.stored);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(c.expected)) << stored;
    }
}

// A handler that writes the text of a field replaces the value under it.
TEST(DataExchange, ATextWrittenByTheProgramIsReadAsItStands)
{
    Session s;
    ExchangeDialog dlg;
    dlg.m_height = 20.0 / 3.28084;
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        d.Control(1022)->SetWindowText("6.096");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.m_height, 6.096);
}

// A group that shows no button checked (its value is none of its buttons')
// and is left so is read as what it showed: an untouched OK never turns a
// code of the project into "none chosen" (-1), which the file refuses.
// A button the user clicks is read as always.
TEST(DataExchange, UnsetRadioGroupKeepsTheValueItShowed)
{
    Session s;
    ExchangeDialog dlg;
    dlg.m_barrier = -1;
    dlg.m_rupture = 7; // beyond the group: no button checked either
    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        EXPECT_EQ(d.IsChecked(1111) + d.IsChecked(1112), 0);
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_barrier, -1);
    EXPECT_EQ(dlg.m_rupture, 7);

    s.OnDialog("IDD_TEST_EXCHANGE", [](Driver& d) {
        d.Click(1112);
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_rupture, 1);
}

} // namespace

/*
 * Moves values between a dialog's controls and the program's variables, and checks them on the way
 * back. A DDX_ call notes its control through PrepareCtrl, and the range and length checks speak
 * of the control noted last, so they must follow directly. While saving, Write keeps each old
 * value so that Refuse can put back what the refused control wrote. The number functions let a
 * field show few digits without changing a number that nobody edited.
 */
#include "framework/ui/DataExchange.h"

#include "framework/ui/DialogProbe.h"

#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/MessageBox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace fw {

namespace {
constexpr std::string_view kEnterNumber = "Enter a number.";
constexpr std::string_view kEnterInteger = "Enter an integer.";
constexpr std::string_view kNumberBetween = "Enter a number between %1 and %2.";
constexpr std::string_view kIntegerBetween = "Enter an integer between %1 and %2.";
constexpr std::string_view kMaxChars = "Enter no more than %1 characters.";

} // namespace

// A field that is disabled, hidden or in a hidden window cannot be corrected by the user, so
// Refuse shows no message for it.
bool Reachable(const Control& c) { return c.IsWindowEnabled() && c.IsWindowVisible() && c.Owner().IsWindowVisible(); }

// One overwritten member: the control it was read from and the action that restores it. The action
// holds a reference, so the member must live as long as the exchange may still give it back.
struct DataExchange::Held {
    int id;
    std::function<void()> giveBack;
};

DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}

DataExchange::~DataExchange() = default;

void DataExchange::Fail()
{
    m_failed = true;
    // Before the early return, so the members are restored even when there is no field to go back
    // to.
    GiveBack(m_lastId);
    if (m_lastId == 0 || !m_lastReachable) return;
    m_dialog.RestoreFocus(m_lastId);
    // Selects the whole text, ready to be typed over.
    if (Control* c = m_dialog.GetDlgItem(m_lastId)) c->SetSel(0, -1);
}

Control* DataExchange::PrepareCtrl(int id)
{
    // Noted even when the dialog has no such control; m_lastReachable is then false and a later
    // refusal stays silent.
    m_lastId = id;
    Control* c = m_dialog.GetDlgItem(id);
    m_lastReachable = c && Reachable(*c);
    return c;
}

void DataExchange::Write(double& member, double value)
{
    // The old value is copied into the action before the assignment below replaces it.
    m_held.push_back({m_lastId, [&member, before = member] { member = before; }});
    member = value;
}

void DataExchange::Write(int& member, int value)
{
    m_held.push_back({m_lastId, [&member, before = member] { member = before; }});
    member = value;
}

void DataExchange::Write(std::string& member, const std::string& value)
{
    m_held.push_back({m_lastId, [&member, before = member] { member = before; }});
    member = value;
}

void DataExchange::Refuse(std::string_view message)
{
    // The text is kept: a probe tells it again after the exchange.
    Refuse(TellText(std::string(message)));
}

void DataExchange::Refuse(const Teller& tell, const BoundNumber* bound)
{
    CountCheck();
    if (m_lastReachable && m_probe) m_probe(m_lastId, tell, bound);
    // In these cases the control's members go back but m_failed stays unset and the focus does not
    // move. A probe has been handed the teller by now, if the field is reachable.
    if (!m_lastReachable || m_quiet || m_probe) {
        GiveBack(m_lastId);
        return;
    }
    NoteRefusal(m_dialog, m_lastId, bound);
    {
        // Lives just while the message is told, which happens before Fail() moves the focus.
        ListedTelling listed;
        tell();
    }
    Fail();
}

void DataExchange::GiveBack(int id)
{
    // Latest first, so a member written twice ends with its first value.
    for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
        if (it->id == id) it->giveBack();
    // Forgotten once restored, so a second refusal of this control cannot undo later writes with
    // old values.
    std::erase_if(m_held, [id](const Held& h) { return h.id == id; });
}

std::string FormatDouble(double value)
{
    char buf[64];
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3", and
    // 1e20 gives "1e+20".
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

namespace {
constexpr int kMostDecimals = 10;
constexpr int kExactUpTo = 7; // significant digits a field shows a decimal with
constexpr double kUnitsInTheLastPlace = 4.0;

// `value` with `significant` digits (no fewer than its whole part has, no
// more than ten decimals), trailing zeros dropped.
std::string Fixed(double value, int significant)
{
    // The power of ten of the first digit; value must not be zero, whose logarithm is infinite.
    // For 0.0123456 it is -2, so six digits need 6 - 1 + 2 = 7 decimals. For 12345.678 and three
    // digits the result is -2, clamped to 0, and the text is "12346".
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(significant - 1 - exponent, 0, kMostDecimals);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, r.ptr);
    // Zeros are dropped only behind a point, or "100" would become "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative value can round to "-0.0000000000", which is "-0" by now.
    if (text == "-0") text = "0";
    return text;
}

// The shortest decimal that reads back as `value`, in fixed form, when it
// has at most `significant` significant digits and ten decimals; else
// empty. A decimal of so few digits lies far more than a few units in the
// last place from every other of as few, so it is the field's text.
std::string ShortDecimal(double value, int significant)
{
    // Room for the fixed form of any double, which can run to over 300 digits.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc()) return {};
    const std::string_view text(buf, r.ptr);
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.size() - point - 1 > kMostDecimals) return {};
    const std::size_t first = text.find_first_of("123456789");
    // No digit but zeros: the value is 0, or infinity or not a number, which ShownValue may pass
    // in.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_of("123456789");
    int digits = 0;
    // Counts from the first to the last non-zero digit, the point adding 0: 1002.5 has five
    // digits, 1500000 has two.
    for (std::size_t i = first; i <= last; ++i) digits += text[i] != '.';
    if (digits > significant) return {};
    return std::string(text);
}

// Whether `value` is `decimal` but for a few units in its last place.
bool Within(double value, double decimal)
{
    // The tolerance grows with the number: about 8.9e-14 around 100.
    return std::fabs(value - decimal) <= kUnitsInTheLastPlace * std::numeric_limits<double>::epsilon() * std::fabs(decimal);
}
} // namespace

std::string FieldText(double value)
{
    constexpr int kSignificant = 6;
    constexpr double kLargest = 1e15; // beyond, as the range prompts write it (1e+20)
    if (value == 0.0) return "0";
    if (!std::isfinite(value) || std::fabs(value) >= kLargest) return FormatDouble(value);
    if (std::string text = ShortDecimal(value, kExactUpTo); !text.empty()) return text;
    // Tries ever more digits until the text reads back as nearly the same number.
    // 0.30000000000000004 has no short decimal of its own, but one digit gives "0.3", which is
    // close enough.
    for (int significant = 1; significant <= kExactUpTo; ++significant) {
        std::string text = Fixed(value, significant);
        double read = 0.0;
        if (ParseNumber(text, read) && Within(value, read)) return text;
    }
    // No short text is close enough, so the field shows a rounded one: 1/3 becomes "0.333333". The
    // whole part is kept in full, so 1234567.89 becomes "1234568".
    return Fixed(value, kSignificant);
}

double ShownValue(double value)
{
    double text = 0.0;
    if (value == 0.0) return 0.0; // "0", for -0 too
    if (!ShortDecimal(value, kExactUpTo).empty()) return value; // its text reads back as itself
    if (!std::isfinite(value) || !ParseNumber(FieldText(value), text)) return value;
    // The text's number replaces the value only where the two differ by rounding noise. 1/3 stays
    // 1/3 and does not become 0.333333.
    return Within(value, text) ? text : value;
}

double StoredValue(double display, double factor, double stored)
{
    const double shown = stored * factor;
    // An untouched display returns the stored number itself, with no loss from multiplying and
    // dividing. With 0.07 stored and a factor of 100, the product is 7.000000000000001 and the
    // field reads as 7; that matches ShownValue, so 0.07 comes back. The factor must not be zero.
    if (display == shown || display == ShownValue(shown)) return stored;
    return display / factor;
}

bool ReadNumber(const Control& control, double& value)
{
    // A number kept by SetNumber goes before the text, so a field showing "0.333333" still reads
    // as 1/3 until its text is written again.
    if (std::optional<double> shown = control.GetNumber()) {
        value = ShownValue(*shown);
        return true;
    }
    return ParseNumber(control.GetWindowText(), value);
}

bool ParseInt(const std::string& text, int& value)
{
    std::string_view s = TrimBlanks(text);
    // from_chars takes a minus but no plus, so a leading plus is removed here, and "+-5" is
    // refused below.
    std::string_view digits = !s.empty() && s.front() == '+' ? s.substr(1) : s;
    if (digits.empty() || (digits.front() == '-' && s.front() == '+')) return false;
    int v = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole text must be used up and fit an int: "12a", "1.5" and an overflow fail, leaving
    // value as it was.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return false;
    value = v;
    return true;
}

void DDX_Text(DataExchange& dx, int id, double& value) { DDX_Text(dx, id, value, nullptr); }

void DDX_Text(DataExchange& dx, int id, double& value, double (*shownAs)(double))
{
    if (!dx.Active()) return;
    Control* c = dx.PrepareCtrl(id);
    if (!c) return;
    if (!dx.IsSaving()) {
        // shownAs affects the text alone. The control keeps the unchanged value, so saving an
        // unedited field does not read the altered text back.
        c->SetNumber(value, FieldText(shownAs ? shownAs(value) : value));
        return;
    }
    double v = 0;
    // Refused before Write, so the member keeps its value.
    if (!ReadNumber(*c, v)) return dx.Refuse(kEnterNumber);
    dx.Write(value, v);
}

void DDX_Text(DataExchange& dx, int id, int& value)
{
    if (!dx.Active()) return;
    Control* c = dx.PrepareCtrl(id);
    if (!c) return;
    if (!dx.IsSaving()) {
        c->SetWindowText(std::to_string(value));
        return;
    }
    int v = 0;
    if (!ParseInt(c->GetWindowText(), v)) return dx.Refuse(kEnterInteger);
    dx.Write(value, v);
}

void DDX_Text(DataExchange& dx, int id, std::string& value)
{
    if (!dx.Active()) return;
    Control* c = dx.PrepareCtrl(id);
    if (!c) return;
    if (dx.IsSaving())
        dx.Write(value, c->GetWindowText());
    else
        c->SetWindowText(value);
}

void DDX_Check(DataExchange& dx, int id, int& value)
{
    if (!dx.Active()) return;
    Control* c = dx.PrepareCtrl(id);
    if (!c) return;
    if (dx.IsSaving())
        dx.Write(value, c->GetCheck());
    else
        c->SetCheck(value < BST_UNCHECKED || value > BST_INDETERMINATE ? BST_UNCHECKED : value);
}

void DDX_Radio(DataExchange& dx, int id, int& value)
{
    if (!dx.Active()) return;
    if (!dx.PrepareCtrl(id)) return;
    std::vector<Control*> group = dx.GetDialog().RadioGroup(id);
    if (dx.IsSaving()) {
        // Saves the position in the group, from 0, of the first checked button.
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetCheck() == BST_CHECKED) {
                dx.Write(value, static_cast<int>(i));
                return;
            }
        // No button is checked: the member stays as it is.
        return;
    }
    // A value outside the group, such as -1, unchecks every button.
    for (std::size_t i = 0; i < group.size(); ++i)
        group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
}

namespace {
void ExchangeIndex(DataExchange& dx, int id, int& value)
{
    // No selection is saved as -1, and loading an index the list does not have clears the
    // selection.
    if (!dx.Active()) return;
    Control* c = dx.PrepareCtrl(id);
    if (!c) return;
    if (dx.IsSaving())
        dx.Write(value, c->GetCurSel());
    else
        c->SetCurSel(value);
}

void ExchangeString(DataExchange& dx, int id, std::string& value, bool exact)
{
    if (!dx.Active()) return;
    Control* c = dx.PrepareCtrl(id);
    if (!c) return;
    bool editableCombo = c->Kind() == ControlKind::ComboBox && !c->HasStyle(st::DropList);
    if (dx.IsSaving()) {
        // Without a selection the index is -1, for which GetLBText gives an empty string.
        dx.Write(value, editableCombo ? c->GetWindowText() : c->GetLBText(c->GetCurSel()));
        return;
    }
    int i = exact ? c->FindStringExact(-1, value) : c->FindString(-1, value);
    // Must come before SetWindowText, because selecting in a combo overwrites its text. With a
    // prefix match the item's full text stays: "ab" shows "abc". An exact match ignores case, so
    // the value is then written in its own spelling.
    c->SetCurSel(i);
    // An editable combo shows the value even when no item holds it.
    if (editableCombo && (i < 0 || exact)) c->SetWindowText(value);
}
} // namespace

void DDX_CBIndex(DataExchange& dx, int id, int& value) { ExchangeIndex(dx, id, value); }
void DDX_LBIndex(DataExchange& dx, int id, int& value) { ExchangeIndex(dx, id, value); }
void DDX_CBString(DataExchange& dx, int id, std::string& value) { ExchangeString(dx, id, value, false); }
void DDX_CBStringExact(DataExchange& dx, int id, std::string& value) { ExchangeString(dx, id, value, true); }
void DDX_LBString(DataExchange& dx, int id, std::string& value) { ExchangeString(dx, id, value, false); }

void DDV_MinMaxDouble(DataExchange& dx, double value, double minValue, double maxValue)
{
    if (!dx.Active() || !dx.IsSaving()) return;
    dx.CountCheck();
    // Written as "inside the range" so that a value that is not a number, for which both
    // comparisons are false, is refused.
    if (value >= minValue && value <= maxValue) return;
    dx.Refuse(NumberBetweenPrompt(minValue, maxValue));
}

void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue)
{
    if (!dx.Active() || !dx.IsSaving()) return;
    dx.CountCheck();
    if (value >= minValue && value <= maxValue) return;
    dx.Refuse(FormatMessage(kIntegerBetween, {std::to_string(minValue), std::to_string(maxValue)}));
}

void DDV_MaxChars(DataExchange& dx, const std::string& value, int maxChars)
{
    if (!dx.Active()) return;
    if (!dx.IsSaving()) {
        // When loading, nothing is checked; the limit is set on the control noted last, for the
        // typing to come.
        if (Control* c = dx.GetDialog().GetDlgItem(dx.LastControl())) c->LimitText(maxChars);
        return;
    }
    // A text is no number the program computes with: a probe passes it.
    if (dx.IsProbing()) return;
    int chars = 0;
    for (unsigned char ch : value)
        if ((ch & 0xC0) != 0x80) ++chars;
    if (chars > maxChars) dx.Refuse(FormatMessage(kMaxChars, {std::to_string(maxChars)}));
}

void DDV_Refuse(DataExchange& dx, int id, std::string_view message)
{
    // The text is kept: a reading tells it again after the dialog closed.
    DDV_Refuse(dx, id, TellText(std::string(message)));
}

void DDV_Refuse(DataExchange& dx, int id, const Teller& tell)
{
    if (!dx.Active() || !dx.IsSaving()) return;
    // Names the control itself, so this may stand apart from the DDX_ call. The members read from
    // that control are the ones given back.
    dx.PrepareCtrl(id);
    dx.Refuse(tell);
}

void DDV_RefuseNumber(DataExchange& dx, int id, const BoundNumber& bound, const Teller& tell)
{
    if (!dx.Active() || !dx.IsSaving()) return;
    dx.PrepareCtrl(id);
    dx.Refuse(tell, &bound);
}

std::string NumberBetweenPrompt(double minValue, double maxValue)
{
    // Uses FormatDouble rather than FieldText, so the bounds are told with up to 15 digits.
    return FormatMessage(kNumberBetween, {FormatDouble(minValue), FormatDouble(maxValue)});
}

} // namespace fw

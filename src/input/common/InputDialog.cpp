/*
 * Carries design-state numbers into a dialog in display units and back. OnInitDialog fills the
 * members bound to a field and remembers both sides, DoDataExchange moves members to and from the
 * controls, and StoreNumbers writes the fields. The remembered pair tells an untouched value from
 * an edited one, which the derived values rely on too. Bindings therefore have to exist before
 * opening, and the controls have to be read before anything compares or stores.
 */
#include "input/common/InputDialog.h"

#include "framework/core/Text.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingThree.h"
#include "messages/PolicingTeller.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace input {

// The lengths are judged once, here, and captured by value, so new lengths need a new question. A
// result of 1 picks leField, 2 picks lField; anything else leaves 0, and the question is never
// put.
OkCheck BackToBackLengthsQuestion(int kind, double le, double l, double halfWtW, int leField, int lField)
{
    const int beyond = CPolicingThree::BackToBackLengthBeyond(le, l, halfWtW);
    const int field = beyond == 1 ? leField : beyond == 2 ? lField : 0;
    OkCheck question{[field] { return field != 0; }, {}, 0, field};
    question.ask = [=] { return !CPolicingThree::AskError3545(kind, le, l, halfWtW); };
    return question;
}

InputDialog::InputDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events, fw::Window* parent)
    : fw::Dialog(t, events, parent)
{
    SetBackgroundColor(kInputGrey);
    SetTextColor(fw::kBlack);
    const CQzApp& app = theApp();
    // Taken here so that a derived constructor can already convert; OnInitDialog takes them again,
    // as the unit system may differ by then.
    m_factors = UnitFactorsFor(app.m_unitSystem);
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL;
    m_caret = CaretNotation(app.m_unitLabelVariant);
}

bool InputDialog::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_factors = UnitFactorsFor(app.m_unitSystem);
    m_imperial = app.m_unitSystem == UNITS_IMPERIAL;
    m_caret = CaretNotation(app.m_unitLabelVariant);
    for (NumberBinding& b : m_numbers)
        if (b.field) {
            *b.display = fw::ShownValue(*b.field * FactorOf(b.quantity));
            b.opened = *b.field;
            // Copied from the member after ShownValue, so the exact comparisons later hold for an
            // untouched number.
            b.shown = b.derived = *b.display;
        }
    if (app.m_hideDialogIds == 1) ShowControl(kDialogIdLabel, false);
    return fw::Dialog::OnInitDialog();
}

void InputDialog::DoDataExchange(fw::DataExchange& dx)
{
    for (NumberBinding& b : m_numbers) {
        fw::DDX_Text(dx, b.id, *b.display);
        // The limits are in display units, like the member, so the check comes before any
        // conversion.
        if (b.ranged) fw::DDV_MinMaxDouble(dx, *b.display, b.min, b.max);
    }
}

void InputDialog::BindNumber(int id, double& display, Quantity q, double* field)
{
    // Both addresses are kept, so the member and the field must outlive the binding. The zeros for
    // opened and shown are replaced at opening; a binding added later needs ShowFieldAnew.
    m_numbers.push_back(NumberBinding{id, &display, q, field, false, 0.0, 0.0, 0.0, 0.0, 0.0});
}

void InputDialog::BindNumber(int id, double& display, Quantity q, double* field, double min, double max)
{
    m_numbers.push_back(NumberBinding{id, &display, q, field, true, min, max, 0.0, 0.0, 0.0});
}

bool InputDialog::StoreNumbers()
{
    // A value left as it was shown goes back as it was read: x * f / f
    // may differ from x in its last bit.
    bool changed = false;
    for (const NumberBinding& b : m_numbers) {
        if (!b.field) continue;
        // With a factor of 2, a field of 5 shows 10: left at 10 it stores the remembered 5,
        // changed to 12 it stores 6.
        const double stored = *b.display == b.shown ? b.opened : *b.display / FactorOf(b.quantity);
        // Compares bits, not values: 0.0 against -0.0 counts as a change, and a NaN with the same
        // bits does not.
        if (std::bit_cast<std::uint64_t>(stored) != std::bit_cast<std::uint64_t>(*b.field)) changed = true;
        *b.field = stored;
    }
    return changed;
}

void InputDialog::ShowFieldAnew(int id)
{
    // Only the member changes here; the control follows at the next exchange towards the screen.
    for (NumberBinding& b : m_numbers)
        if (b.id == id && b.field) {
            *b.display = fw::ShownValue(*b.field * FactorOf(b.quantity));
            b.opened = *b.field;
            b.shown = b.derived = *b.display;
        }
}

bool InputDialog::ShowsOpened(int id) const
{
    for (const NumberBinding& b : m_numbers)
        if (b.id == id) return *b.display == b.shown;
    // An unbound id counts as touched, so SetDerived given such a source uses the computed value.
    return false;
}

// Compares members, not controls, so the edits must be read first. With no sources the opening
// value is always kept; a binding without a field always takes `value`.
void InputDialog::SetDerived(int id, double value, std::initializer_list<int> sources)
{
    bool untouched = true;
    for (int source : sources) untouched = untouched && ShowsOpened(source);
    for (NumberBinding& b : m_numbers)
        if (b.id == id) *b.display = untouched && b.field ? b.derived : value;
}

// Leaves `shown` alone on purpose: if the field showed 10 and `value` is 12, StoreNumbers sees a
// difference and stores 12 / factor. Call it after OnInitDialog's fill, which would overwrite it.
void InputDialog::ShowDerivedAtOpening(int id, double value)
{
    for (NumberBinding& b : m_numbers)
        if (b.id == id) *b.display = b.derived = value;
}

bool InputDialog::ReadNumberQuietly(int id, double& value) const
{
    const fw::Control* c = GetDlgItem(id);
    if (!c) return false;
    // Read into a local first, so the caller's value survives a failed read.
    double read = 0.0;
    if (!fw::ReadNumber(*c, read)) return false;
    value = read;
    return true;
}

bool InputDialog::ReadQuietly()
{
    bool all = true;
    for (NumberBinding& b : m_numbers)
        if (!ReadNumberQuietly(b.id, *b.display)) all = false;
    return all;
}

bool InputDialog::ReadFields() { return UpdateData(true); }

void InputDialog::SetEnterChain(std::initializer_list<int> ids)
{
    SetEnterChain(std::span<const int>(ids.begin(), ids.size()));
}

void InputDialog::SetEnterChain(std::span<const int> ids)
{
    m_enterLinks.clear();
    // The modulo closes the loop: ids 1, 2, 3 give 1 to 2, 2 to 3, 3 to 1. A single id links to
    // itself, and an empty list leaves no links.
    for (std::size_t i = 0; i < ids.size(); ++i) m_enterLinks.push_back({ids[i], ids[(i + 1) % ids.size()]});
}

void InputDialog::SetEnterLinks(std::vector<EnterLink> links) { m_enterLinks = std::move(links); }

bool InputDialog::IsAvailable(int id) const
{
    const fw::Control* c = GetDlgItem(id);
    return c && c->IsWindowEnabled() && c->IsWindowVisible();
}

// In a loop A, B, C with B disabled, Enter in A leads to C; with C hidden too it leads back to A.
// The first link found for a control wins, and 0 marks the end, so no control in a chain may have
// id 0.
int InputDialog::NextInEnterChain(int from) const
{
    auto linkFrom = [this](int id) -> int {
        for (const EnterLink& l : m_enterLinks)
            if (l.from == id) return l.to;
        return 0;
    };
    int next = linkFrom(from);
    // Pass over what the user could not reach; a chain with no control
    // left to reach ends where it began.
    for (std::size_t steps = 0; next != 0 && steps <= m_enterLinks.size(); ++steps) {
        if (next == from) return IsAvailable(from) ? from : 0;
        if (IsAvailable(next)) return next;
        next = linkFrom(next);
    }
    return 0;
}

bool InputDialog::MoveAlongEnterChain()
{
    const int from = GetFocusId();
    const int next = NextInEnterChain(from);
    if (next == 0) return false;
    // When the chain leads back to the same control the focus stays, yet the result is true, so
    // Enter there does not go on to the OK checks.
    if (next != from) GotoDlgCtrl(next);
    return true;
}

void InputDialog::KeepOpened(int id)
{
    // With `shown` back in the member, StoreNumbers returns the field's opening value unconverted.
    for (NumberBinding& b : m_numbers)
        if (b.id == id && b.field) *b.display = b.shown;
}

std::vector<OkCheck> InputDialog::OkChecks() { return {}; }

std::vector<fw::FieldCheck> InputDialog::Checks()
{
    std::vector<fw::FieldCheck> out;
    // The list is built afresh on each call, so moving the functions out of it costs no later
    // caller anything.
    for (OkCheck& check : OkChecks()) {
        fw::FieldCheck f;
        f.control = check.focusId;
        f.fails = std::move(check.fails);
        f.onLeaving = check.onLeaving;
        f.bound = std::move(check.bound);
        f.ask = std::move(check.ask);
        // The message is worded as the check fails, from what it says then.
        if (check.entry)
            f.makeTell = [entry = std::move(check.entry), kind = check.kind] {
                return policing::TellerOf(entry, kind);
            };
        out.push_back(std::move(f));
    }
    return out;
}

std::optional<fw::BoundNumber> InputDialog::BoundNumberOf(int id) const
{
    // Both a range and a field are required; CheckedNumberOf below does without the range.
    for (const NumberBinding& b : m_numbers)
        if (b.id == id && b.ranged && b.field) {
            // A number without a quantity kind has no unit text of its own, so the unit is taken
            // from beside the control.
            const std::string unit = b.quantity == Quantity::None ? fw::UnitBeside(*this, id) : UnitText(b.quantity);
            return fw::BoundNumber{b.field, FactorOf(b.quantity), b.min, b.max, unit, {}};
        }
    return std::nullopt;
}

std::optional<fw::BoundNumber> InputDialog::CheckedNumberOf(int id) const
{
    for (const NumberBinding& b : m_numbers)
        if (b.id == id && b.field) return fw::CheckedNumber(b.field, FactorOf(b.quantity), UnitText(b.quantity));
    return std::nullopt;
}

void InputDialog::ShowMessage(const std::function<void(CPolicing&)>& entry, int kind)
{
    CPolicing dlg;
    // Set before `entry` runs, so what the entry writes to the dialog has the last word.
    dlg.m_kind = kind;
    entry(dlg);
    dlg.DoModal();
}

void InputDialog::ShowControl(int id, bool show)
{
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

void InputDialog::EnableControl(int id, bool enable)
{
    if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enable);
}

} // namespace input

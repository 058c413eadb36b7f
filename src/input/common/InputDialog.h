#pragma once
// The base of the input dialogs: what every dialog that edits the design
// state in display units shares.
//
// - Numbers are bound once: control, member in display units, quantity kind,
//   the design-state field (SI) and an optional range in display units. The
//   factors of m_unitSystem are taken when the dialog opens; the bound
//   members are then filled from their fields (x factor), exchanged with the
//   controls in binding order, and written back (/ factor) by StoreNumbers.
// - The OK protocol as data: Enter moves along a chain of controls (passing
//   over disabled and hidden ones); only with the focus on OK do the ordered
//   checks run, each a catalogue entry with its kind and the control that
//   gets the focus, the first failure ending the OK; they are the dialog's
//   list (Checks), and nothing else refuses.
// - Grey background with black static text, the resource-name label 2346
//   hidden by m_hideDialogIds, marking the project modified.
//
// A typical OnOK:
//
//   void CModifyWater::OnOK()
//   {
//       if (!ReadFields()) return;
//       if (MoveAlongEnterChain()) return;
//       if (GetFocusId() != fw::IDOK) return;
//       if (!PassesChecks()) return;
//       StoreNumbers();
//       EndDialog(fw::IDOK);
//   }

#include "framework/ui/Dialog.h"
#include "input/common/InputUnits.h"
#include "state/Units.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class CPolicing;

namespace input {

// The resource-name label of every dialog.
inline constexpr int kDialogIdLabel = 2346;
// Background of the input dialogs and their static texts.
inline constexpr fw::Color kInputGrey = fw::RGB(192, 192, 192);

// Enter in `from` moves the focus to `to`.
struct EnterLink {
    int from = 0;
    int to = 0;
};

// One check of OK (or of a single field): when `fails` says so, the
// numbered message filled by `entry` is shown with the kind code `kind`
// and the focus goes to `focusId` (0: it stays where it is), the field the
// check is about. A field the user cannot reach (greyed or hidden) is never
// refused: its check passes and the field keeps what it held at opening.
struct OkCheck {
    std::function<bool()> fails;
    std::function<void(CPolicing&)> entry;
    int kind = 0;
    int focusId = 0;
    // Asked, too, as the user leaves the field (PassesChecksOf).
    bool onLeaving = false;
    // The number of the design state refused, where the field is one of a
    // row of many (a strip's width): the refusal names it (CheckedNumberOf).
    std::optional<fw::BoundNumber> bound = {};
    // A question on the way (fw::FieldCheck::ask): asked in place of
    // `entry`; true when the user goes on.
    std::function<bool()> ask = {};
};

// The question of back-to-back walls whose Le or L (display units) goes
// beyond half the distance between them, asked first, the user going on
// or not: No.3545 with the caption of `kind` names no field, and "RETURN
// to Change" puts the keys in the length too long (Le first).
OkCheck BackToBackLengthsQuestion(int kind, double le, double l, double halfWtW, int leField, int lField);

class InputDialog : public fw::Dialog {
public:
    InputDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events = {},
                fw::Window* parent = nullptr);

    // Takes the factors, fills the bound members from their fields, hides
    // label 2346 when m_hideDialogIds is 1, then shows the members.
    // Derived dialogs set their labels and states, then call this.
    bool OnInitDialog() override;
    // Exchanges the bound numbers in binding order (with their ranges).
    void DoDataExchange(fw::DataExchange& dx) override;

    // --- units, fixed when the dialog opens ---
    const UnitFactors& Factors() const { return m_factors; }
    bool Imperial() const { return m_imperial; }
    bool Caret() const { return m_caret; }
    double FactorOf(Quantity q) const { return input::FactorOf(m_factors, q); }
    // "[m]", "[lb/ft ²]"... in this dialog's units and notation.
    std::string UnitLabel(Quantity q) const { return input::UnitLabel(q, m_imperial, m_caret); }
    std::string UnitText(Quantity q) const { return input::UnitText(q, m_imperial, m_caret); }

    // --- number bindings ---
    // `field` null: the member already holds display units (a value the
    // opener handed over) and is neither converted nor stored.
    void BindNumber(int id, double& display, Quantity q, double* field = nullptr);
    void BindNumber(int id, double& display, Quantity q, double* field, double min, double max);
    // Writes every bound field: display value / factor, or the field's own
    // value when the member is still the one shown at opening. True when a
    // field now holds another number than before.
    bool StoreNumbers();
    // A field the dialog derives from others (a pressure from a load and a
    // width): `value` in display units, or, while every source still shows
    // what it showed at opening, what the field itself showed then, so that
    // an untouched OK gives its stored number back to the last bit.
    void SetDerived(int id, double value, std::initializer_list<int> sources);
    // The derived field `id` shows `value` from the opening on, in place of
    // the number its field holds, which does not follow from its sources:
    // SetDerived gives it back while they are untouched, and OK stores it.
    void ShowDerivedAtOpening(int id, double value);
    // The bound member of edit `id` shows its field anew, as at opening (a
    // database the dialog opened wrote it): OK then gives back, to the last
    // bit, what the field holds now, until the user types.
    void ShowFieldAnew(int id);
    // Reads every bound edit that holds a number into its member, without
    // a message or a focus move; false when one did not read (its member
    // keeps its value). For handlers that must keep what was typed.
    bool ReadQuietly();
    // The same for one edit outside the bindings.
    bool ReadNumberQuietly(int id, double& value) const;

    // --- a handler's reading ---
    // UpdateData(true). False when a field refused its value: the user was
    // told and is back in that field with its text selected, and the
    // handler goes no further (it stores nothing, moves nothing). A choice
    // that reads first uses ReadForRadio, ReadForCheck or ReadForList.
    bool ReadFields();

    // --- the Enter chain ---
    // A closed chain: Enter in each member moves to the next, the last to the first.
    void SetEnterChain(std::initializer_list<int> ids);
    void SetEnterChain(std::span<const int> ids);
    // Links one by one, for chains that are not one closed loop.
    void SetEnterLinks(std::vector<EnterLink> links);
    // Where Enter in `from` leads: the first linked control that is there,
    // enabled and visible; 0 when `from` is not in the chain or none is.
    int NextInEnterChain(int from) const;
    // With the focus in the chain, moves it along (running the kill-focus
    // check of the control left) and returns true.
    bool MoveAlongEnterChain();

    // --- checks ---
    // The dialog's own checks of OK that are data, in their order, which
    // its OnOK asks (PassesChecks); they are its Checks(), which the
    // reading of the dialogs asks too. None by default.
    virtual std::vector<OkCheck> OkChecks();
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override { KeepOpened(id); }
    // Shows one numbered message of the catalogue.
    static void ShowMessage(const std::function<void(CPolicing&)>& entry, int kind = 0);

    // --- a probe ---
    // A number bound with a range to a field of the design state.
    std::optional<fw::BoundNumber> BoundNumberOf(int id) const override;
    // The field of the design state edit `id` shows, as a check names it
    // (fw::CheckedNumber); nothing for an edit bound to none.
    std::optional<fw::BoundNumber> CheckedNumberOf(int id) const;

    // Shows or hides, enables or disables a control that may be absent.
    void ShowControl(int id, bool show);
    void EnableControl(int id, bool enable);
    bool IsAvailable(int id) const;

private:
    // The bound member of edit `id` gets back what it showed at opening.
    void KeepOpened(int id);
    // Whether the bound member of edit `id` still holds what it showed at opening.
    bool ShowsOpened(int id) const;

    struct NumberBinding {
        int id;
        double* display;
        Quantity quantity;
        double* field;
        bool ranged;
        double min, max;
        double opened, shown; // the field and the member when the dialog opened
        double derived;       // what a derived field showed as the dialog opened
    };
    std::vector<NumberBinding> m_numbers;
    std::vector<EnterLink> m_enterLinks;
    UnitFactors m_factors{};
    bool m_imperial = false;
    bool m_caret = false;
};

} // namespace input

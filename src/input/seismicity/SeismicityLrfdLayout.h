#pragma once
// The four states of the load-and-resistance-factor seismicity dialogs and
// what each state lets the user reach, as data; and the coercion of the
// edition and the external option to the design method.

#include <span>

namespace seismicity {

enum class LrfdState { Aashto2007, Aashto2008, Aashto2017, NotApplicable };

// Methods 3 and 4 behave alike, and so do 5 and 6.
bool IsMethod2020(int designMethod);
// The state of the dialog: the static-only box first, then the method and
// the edition.
LrfdState StateOf(int designMethod, int edition, bool notApplicable);

// Under methods 3 and 4 the edition 2 becomes 1 and the external options 2
// and 3 become 0 and 1; under 5 and 6 the editions 0 and 1 become 2 and the
// options 0 and 1 become 2 and 3.
void CoerceToMethod(int designMethod, int& edition, int& externalOption);

// How a control of the layout table depends on the state.
enum class When : unsigned char {
    Never,
    Always,
    IfKaKaeCoulomb, // Ka/Kae method 0
    IfKaKaeUser,    // Ka/Kae method 2
    IfOption3,      // external option 3
};

struct LayoutRule {
    std::span<const int> ids;
    bool visibility;   // shows or hides rather than enables or disables
    When when[4];      // by LrfdState
};

// The layout table of the two dialogs.
std::span<const LayoutRule> LrfdLayoutRules();

// Whether a rule holds in a state, for the Ka/Kae method and the external option.
bool RuleHolds(const LayoutRule& rule, LrfdState state, int kaKaeMethod, int externalOption);

} // namespace seismicity

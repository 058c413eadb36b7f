/*
 * Reduces the design method, the edition and the static-only flag to one of four states, and
 * decides from a constant table which controls a state enables or shows. StateOf picks the column,
 * LrfdLayoutRules hands out the rows, and RuleHolds reads one cell, settling conditional cells
 * with the Ka/Kae method or the external option. Nothing is remembered between calls.
 */
#include "input/seismicity/SeismicityLrfdLayout.h"

#include "state/Codes.h"
#include "state/StateSoils.h"
#include "state/StateThrust.h"

namespace seismicity {

bool IsMethod2020(int designMethod)
{
    return designMethod == METHOD_AASHTO_2017 || designMethod == METHOD_STIFFNESS_2020;
}

// The order of the tests is the priority: METHOD_AASHTO_2017 gives Aashto2017 even while the
// edition still says 2007. Under the other methods an edition that is not 2007 counts as
// Aashto2008.
LrfdState StateOf(int designMethod, int edition, bool notApplicable)
{
    if (notApplicable) return LrfdState::NotApplicable;
    if (IsMethod2020(designMethod)) return LrfdState::Aashto2017;
    return edition == SEISMIC_AASHTO_2007 ? LrfdState::Aashto2007 : LrfdState::Aashto2008;
}

// The choice between same-as-internal and displacement survives a change of method in both
// directions, but the edition does not: 2007 becomes 2017-2020 under a newer method and returns as
// 2008-2010. Values that already fit stay, so a second call changes nothing.
void CoerceToMethod(int designMethod, int& edition, int& externalOption)
{
    if (IsMethod2020(designMethod)) {
        edition = SEISMIC_AASHTO_2017_2020;
        if (externalOption == EXT_KH_SAME_AS_INTERNAL) externalOption = EXT_KH_SAME_AS_INTERNAL_2020;
        else if (externalOption == EXT_KH_DISPLACEMENT) externalOption = EXT_KH_DISPLACEMENT_2020;
    } else {
        if (edition == SEISMIC_AASHTO_2017_2020) edition = SEISMIC_AASHTO_2008_2010;
        if (externalOption == EXT_KH_SAME_AS_INTERNAL_2020) externalOption = EXT_KH_SAME_AS_INTERNAL;
        else if (externalOption == EXT_KH_DISPLACEMENT_2020) externalOption = EXT_KH_DISPLACEMENT;
    }
}

namespace {
// The rules hold spans, not copies, so these id arrays must live as long as kRules does.
constexpr int kA[] = {1240};
constexpr int kRow2008[] = {2482, 2483};
constexpr int kRow2020[] = {2486, 2487};
constexpr int kMark2007[] = {2651};
constexpr int kMark2008[] = {2652};
constexpr int kMark2020[] = {2653};
constexpr int kEditions0And1[] = {2480, 2481};
constexpr int kEdition2[] = {2386};
constexpr int kCommon[] = {1395, 1242, 1488, 1490, 1168, 1169};
constexpr int kExternal[] = {2661, 2649};
constexpr int kKae[] = {1170, 1171};
constexpr int kEmpirical[] = {1933, 2727, 2698, 2699};
constexpr int kKaKae[] = {2722, 2723, 2762, 2417, 2530, 2418};
constexpr int kAngles[] = {1085, 1087, 2763, 2765};
constexpr int kUserK[] = {2756, 2760};
constexpr int kImportant[] = {2696};
constexpr int kConducted[] = {2654};
constexpr int kInertia[] = {2794, 2795, 1930};

using enum When;
// Columns: AASHTO 2007, AASHTO 2008-2010, AASHTO 2017-2020, not applicable.
const LayoutRule kRules[] = {
    {kA, false, {Always, Never, Never, Never}},
    {kRow2008, false, {Never, Always, Never, Never}},
    {kRow2020, false, {Never, Never, Always, Never}},
    {kMark2007, true, {Always, Never, Never, Never}},
    {kMark2008, true, {Never, Always, Never, Never}},
    {kMark2020, true, {Never, Never, Always, Never}},
    {kEditions0And1, false, {Always, Always, Never, Never}},
    {kEdition2, false, {Never, Never, Always, Never}},
    {kCommon, false, {Always, Always, Always, Never}},
    {kExternal, false, {Always, Always, Never, Never}},
    {kKae, false, {Always, Always, Never, Never}},
    {kEmpirical, false, {Never, Never, Always, Never}},
    {kKaKae, false, {Never, Never, Always, Never}},
    {kAngles, false, {Never, Never, IfKaKaeCoulomb, Never}},
    {kUserK, false, {Never, Never, IfKaKaeUser, Never}},
    {kImportant, true, {Never, Never, Always, Never}},
    {kConducted, true, {Never, Never, IfOption3, Never}},
    {kInertia, false, {Never, Never, Always, Never}},
};
} // namespace

std::span<const LayoutRule> LrfdLayoutRules() { return kRules; }

// The state's numeric value is the column index, so the enumerators of LrfdState and the columns
// of kRules must keep the same order. True means enabled or shown, depending on rule.visibility.
bool RuleHolds(const LayoutRule& rule, LrfdState state, int kaKaeMethod, int externalOption)
{
    switch (rule.when[static_cast<int>(state)]) {
    case Never: return false;
    case Always: return true;
    case IfKaKaeCoulomb: return kaKaeMethod == KAKAE_COULOMB;
    case IfKaKaeUser: return kaKaeMethod == KAKAE_USER;
    case IfOption3: return externalOption == EXT_KH_DISPLACEMENT_2020;
    }
    // Reached only by a value without a case above; a new When enumerator would end here, and its
    // controls would stay off until it gets one.
    return false;
}

} // namespace seismicity

/*
 * Wraps a worded message as a teller; each call shows a fresh copy.
 */
#include "messages/PolicingTeller.h"

namespace policing {

fw::Teller TellerOf(const CPolicing& worded)
{
    return fw::Teller(
        [](const CPolicing& message) {
            CPolicing shown = message;
            shown.DoModal();
        },
        worded);
}

} // namespace policing

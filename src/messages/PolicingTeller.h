#pragma once
// A numbered message worded now, kept as the teller of a dialog's check:
// a copy of the message, which holds nothing of the dialog that worded it.

#include "framework/ui/Teller.h"
#include "messages/CPolicing.h"

namespace policing {

fw::Teller TellerOf(const CPolicing& worded);

// The message `entry` words, worded now (one catalogue operation).
template <class Entry>
fw::Teller TellerOf(Entry entry, int kind = CPolicing::POLICING_CONFLICT)
{
    CPolicing message;
    message.m_kind = kind;
    entry(message);
    return TellerOf(message);
}

} // namespace policing

#pragma once
// The columns of the interaction dialogs: one number per reinforcement
// type, shown for every type, read and checked for the types in use only,
// so that a row nobody can edit neither stops the reading nor blocks OK.
// Included by those dialogs only, so the small template stays here.

#include "framework/ui/DataExchange.h"

namespace input {

template <class InUse>
void ExchangeTypeColumn(fw::DataExchange& dx, InUse inUse, int (*idOf)(int), double (&values)[5], double min,
                        double max)
{
    const bool saving = dx.IsSaving();
    for (int k = 0; k < 5; ++k)
        if (!saving || inUse(k)) {
            fw::DDX_Text(dx, idOf(k), values[k]);
            fw::DDV_MinMaxDouble(dx, values[k], min, max);
        }
}

} // namespace input

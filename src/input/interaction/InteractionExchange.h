#pragma once
// The columns of the interaction dialogs: one number per reinforcement
// type, shown and read for every type. The rows of the types not in use
// are greyed, so what they hold neither stops the reading nor blocks OK.

#include "framework/ui/DataExchange.h"

namespace input {

inline void ExchangeTypeColumn(fw::DataExchange& dx, int (*idOf)(int), double (&values)[5], double min, double max)
{
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, idOf(k), values[k]);
        fw::DDV_MinMaxDouble(dx, values[k], min, max);
    }
}

} // namespace input

#pragma once
// Sets every slot of a fixed array, of one or more dimensions, to one
// value: the defaults of the design state are mostly "the same value in
// each slot".

#include <cstddef>
#include <type_traits>

template <class T, class V, std::size_t N>
constexpr void FillSlots(T (&slots)[N], const V& value)
{
    for (auto& slot : slots) {
        if constexpr (std::is_array_v<T>)
            FillSlots(slot, value);
        else
            slot = value;
    }
}

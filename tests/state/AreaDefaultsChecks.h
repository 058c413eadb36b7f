#pragma once
// Helpers for the default tests of the design-state areas and of the
// engine working state: construct a record over dirty memory, so a field
// without a default shows as garbage rather than a lucky zero, and compare
// scalars and whole arrays against tables of expected defaults.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kolv::test {

template <class T>
struct DirtyDelete {
    void operator()(T* object) const
    {
        object->~T();
        ::operator delete(object, std::align_val_t(alignof(T)));
    }
};

template <class T>
using DirtyPtr = std::unique_ptr<T, DirtyDelete<T>>;

// Default-initialises a T (as a base of the application object is) in heap
// memory that was filled with 0xA5 bytes first.
template <class T>
DirtyPtr<T> ConstructOverDirtyMemory()
{
    void* raw = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
    std::memset(raw, 0xA5, sizeof(T));
    // Keep the compiler from dropping the fill as a dead store before the
    // object's lifetime starts.
    asm volatile("" : : "r"(raw) : "memory");
    return DirtyPtr<T>(new (raw) T);
}

// Defaults are compared bit for bit: -0.0 equals 0.0 as a number but every
// new file would carry its sign and show it as "-0.00".
inline std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// One scalar default: its name, the value found and the value expected.
struct ScalarRow {
    const char* name;
    double actual;
    double expected;
};

inline void ExpectScalars(const std::vector<ScalarRow>& rows)
{
    for (const ScalarRow& row : rows)
        EXPECT_EQ(Bits(row.actual), Bits(row.expected)) << row.name << ": " << row.actual << ", expected " << row.expected;
}

// The extents and the slots, row-major, of a fixed array of any rank.
struct Slots {
    std::vector<std::size_t> shape;
    std::vector<double> values;
};

template <class A>
void AppendSlots(const A& array, Slots& slots)
{
    if constexpr (std::is_array_v<A>) {
        for (const auto& element : array)
            AppendSlots(element, slots);
    } else {
        slots.values.push_back(static_cast<double>(array));
    }
}

template <class A>
Slots SlotsOf(const A& array)
{
    Slots slots;
    using Plain = std::remove_cvref_t<A>;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (slots.shape.push_back(std::extent_v<Plain, I>), ...);
    }(std::make_index_sequence<std::rank_v<Plain>>{});
    AppendSlots(array, slots);
    return slots;
}

// One array default: its name, its slots, the shape it must have and the
// value every slot must hold.
struct ArrayRow {
    const char* name;
    Slots slots;
    std::vector<std::size_t> shape;
    double expected;
};

inline void ExpectArrays(const std::vector<ArrayRow>& rows)
{
    for (const ArrayRow& row : rows) {
        EXPECT_EQ(row.slots.shape, row.shape) << row.name;
        std::size_t wrong = 0;
        std::size_t firstWrong = 0;
        for (std::size_t i = 0; i < row.slots.values.size(); ++i) {
            if (Bits(row.slots.values[i]) != Bits(row.expected)) {
                if (wrong == 0)
                    firstWrong = i;
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0u) << row.name << ": first wrong slot " << firstWrong << " holds "
                             << row.slots.values[firstWrong] << ", expected " << row.expected;
    }
}

} // namespace kolv::test

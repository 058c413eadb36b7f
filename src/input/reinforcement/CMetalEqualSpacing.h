#pragma once
// One metal type laid at uniform vertical and horizontal spacing (the
// family is CMetalSingleType).

#include "input/reinforcement/CMetalSingleType.h"

class CMetalEqualSpacing final : public CMetalSingleType {
public:
    CMetalEqualSpacing() : CMetalSingleType(Variant::EqualAsd) {}
};

class CMetalEqualSpacing_LRFD final : public CMetalSingleType {
public:
    CMetalEqualSpacing_LRFD() : CMetalSingleType(Variant::EqualLrfd) {}
};

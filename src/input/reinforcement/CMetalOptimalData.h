#pragma once
// The strength data of the one metal type whose horizontal spacing the
// design optimises (the family is CMetalSingleType).

#include "input/reinforcement/CMetalSingleType.h"

class CMetalOptimalData final : public CMetalSingleType {
public:
    CMetalOptimalData() : CMetalSingleType(Variant::OptimalAsd) {}
};

class CMetalOptimalData_LRFD final : public CMetalSingleType {
public:
    CMetalOptimalData_LRFD() : CMetalSingleType(Variant::OptimalLrfd) {}
};

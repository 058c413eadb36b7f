#pragma once
// The geosynthetic product database for modular blocks whose connection
// follows the AASHTO 98 approach: the connection factors at the facing and
// the CRu and CRs curves against the confining stress.

#include "input/database/CDatabaseGeosynthetic.h"

class CDatabaseGeogridOld : public input::database::CDatabaseGeosynthetic {
public:
    explicit CDatabaseGeogridOld(fw::Window* parent = nullptr);
};

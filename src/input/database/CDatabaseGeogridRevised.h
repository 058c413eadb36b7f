#pragma once
// The geosynthetic product database for modular blocks whose connection
// follows the revised Demo 82 approach: the long-term connection RFd and
// the CRult and CRcr curves against the confining stress.

#include "input/database/CDatabaseGeosynthetic.h"

class CDatabaseGeogridRevised : public input::database::CDatabaseGeosynthetic {
public:
    explicit CDatabaseGeogridRevised(fw::Window* parent = nullptr);
};

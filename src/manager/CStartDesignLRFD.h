#pragma once
// The DESIGN limit values of the load-and-resistance-factor methods (codes 3 to 6) (dialog 955):
// the desired limit values the DESIGN searches must meet.

#include "manager/CLimitValues.h"

class CStartDesignLRFD final : public CLimitValues {
public:
    CStartDesignLRFD();
};

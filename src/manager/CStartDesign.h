#pragma once
// The DESIGN limit values of the allowable-stress methods (codes 0 to 2) (dialog 175):
// the desired limit values the DESIGN searches must meet.

#include "manager/CLimitValues.h"

class CStartDesign final : public CLimitValues {
public:
    CStartDesign();
};

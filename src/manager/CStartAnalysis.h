#pragma once
// The ANALYSIS limit values of the allowable-stress methods (codes 0 to 2) (dialog 203):
// the acceptable limit values the ANALYSIS results are judged by.

#include "manager/CLimitValues.h"

class CStartAnalysis final : public CLimitValues {
public:
    CStartAnalysis();
};

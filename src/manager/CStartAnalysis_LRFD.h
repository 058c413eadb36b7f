#pragma once
// The ANALYSIS limit values of the load-and-resistance-factor methods (codes 3 to 6) (dialog 957):
// the acceptable limit values the ANALYSIS results are judged by.

#include "manager/CLimitValues.h"

class CStartAnalysis_LRFD final : public CLimitValues {
public:
    CStartAnalysis_LRFD();
};

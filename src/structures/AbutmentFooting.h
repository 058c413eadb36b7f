#pragma once
// The checks both abutment footing dialogs run at OK, in their order,
// from h' to t + fh (Errors 411 to 421), on the values as shown (display
// units; `si` picks the metric or the Imperial bounds). The values are
// read when the checks run.

#include "input/common/InputDialog.h"

#include <vector>

namespace structures {

struct FootingShown {
    const double& hPrime;
    const double& bf;
    const double& cf;
    const double& t;
    const double& b;
    const double& fh;
    const double& fw;
};

std::vector<input::OkCheck> FootingChecks(const FootingShown& v, bool si);

} // namespace structures

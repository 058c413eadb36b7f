#pragma once
// The checks both abutment footing dialogs run at OK, in their order,
// from h' to t + fh (Errors 411 to 421), on the values as shown (display
// units; `si` picks the metric or the Imperial bounds): the footing's
// table of sizes, which the run shares. The values are read when the
// checks are made, just before they run.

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

// The footing's eight lengths as both footing dialogs show them (display
// units), bound to their edits and to the design state's abutment fields.
struct FootingEdits {
    double& bf;
    double& cf;
    double& d;
    double& hPrime;
    double& b;
    double& t;
    double& fh;
    double& fw;
};
void BindFootingGeometry(input::InputDialog& dialog, const FootingEdits& e);

} // namespace structures

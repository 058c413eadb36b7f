#include "global/contribution/ComputeContribution.h"

#include "state/CQzApp.h"

ContributionResult ComputeContribution(const CQzApp&, const ContributionRequest&) { return {}; }

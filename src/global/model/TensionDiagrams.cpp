#include "global/model/TensionDiagrams.h"

#include "state/CQzApp.h"

TensionDiagrams BuildTensionDiagrams(const CQzApp&, bool) { return {}; }

void DiagramsToKernel(const TensionDiagrams&, SlipCircleInput&) {}

#include "global/model/SlopeModel.h"

#include "state/CQzApp.h"

SlopeModel BuildSlopeModel(const CQzApp&, const SlopeModelOptions&) { return {}; }

void ProfileToKernel(SlopeModel&) {}

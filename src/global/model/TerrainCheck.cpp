#include "global/model/TerrainCheck.h"

TerrainConflict CheckTerrainConflict(const double*, double (*)[30]) { return {}; }

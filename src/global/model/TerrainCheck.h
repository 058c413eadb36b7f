#pragma once
// The check that the profile handed to the kernel is layered consistently:
// stratum 1 not above the reinforced soil's bottom and back, no stratum
// above the one over it. It first merges boundaries closer than about a
// millimetre, in the rows it checks.

#include <string>

struct TerrainConflict {
    int code = 0;      // 0 none; 1, 3, 4, 5 or 6
    int pointId = -1;  // 100 x code + profile point index
    double pointX = 0.0, pointY = 0.0; // m, wall frame
    std::string message;      // the text of the conflict dialog
    std::string errorNumber;  // "Error No.2001" ..
};

// profileX[30] and rows 0..6 of profileY[8][30], wall frame, metres. The
// snapped levels are written back into profileY.
TerrainConflict CheckTerrainConflict(const double profileX[30], double profileY[8][30]);

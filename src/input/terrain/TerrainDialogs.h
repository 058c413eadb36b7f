#pragma once
// Registers the terrain input with the framework's registry of dialogs:
// CTrrainInitialData, which the navigator opens, and the six editors
// (CTerrainFirstL ... CTerrainFifthL, CTerrainWaterL), which take the wall
// outline as the values "m_outlineHeight", "m_outlineSetback",
// "m_outlineSlopeLength" and "m_outlineSlopeRise".

void RegisterTerrainDialogs();

/*
 * Moves a point measured from the wall's toe into terrain coordinates; f scales the toe and datum,
 * while x and y arrive scaled.
 */
#include "global/model/TerrainCoordinates.h"

#include "global/model/SlopeModel.h"
#include "state/CQzApp.h"
#include "state/TerrainProfile.h"

TerrainPoint ToeOfWall(const CQzApp& app) { return {app.m_terrainToeX, ToeLevel(app)}; }

TerrainPoint InTerrainCoordinates(const CQzApp& app, double f, double x, double y)
{
    const TerrainPoint toe = ToeOfWall(app);
    return {f * toe.x + x, f * toe.y + TerrainDatumOffset(app.m_globalMaxVertDistMV * f) + y};
}

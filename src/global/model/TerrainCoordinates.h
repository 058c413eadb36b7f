#pragma once
// Points of the search in the terrain's coordinates. The search measures
// from the toe of the wall: x from the toe's X, y from the base of the wall
// there (stratum 1's level at the toe). The terrain screens show the same
// ground with x as stored and every y raised by the datum. Each text that
// gives a point of the search in the terrain's coordinates (the circle
// centres of both reports, the point of a terrain conflict) converts here.

struct CQzApp;

struct TerrainPoint {
    double x = 0.0, y = 0.0;
};

// The toe of the wall in the terrain frame, m, as the search's model takes
// it: the toe's X and stratum 1's level there (m_terrainToeY where the toe
// lies outside stratum 1's points, which the search refuses).
TerrainPoint ToeOfWall(const CQzApp& app);

// A point given from the toe, display lengths (`lengthFactor` per m), as
// the terrain screens show it, datum included.
TerrainPoint InTerrainCoordinates(const CQzApp& app, double lengthFactor, double x, double y);

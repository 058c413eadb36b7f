#pragma once
// The terrain section of the global stability search as the terrain
// window, the stratum editors and the first stratum's OK see it: the wall
// outline handed from editor to editor, the structure's further figures,
// and where the wall stands on stratum 1 (toe) and where its retained fill
// meets the terrain again (crest). One function finds toe and crest for
// all of them, so that what OK stores is what the drawings show.
//
// Lengths are in one unit throughout a call (display units in the
// editors, metres in the window); elevations may carry a datum offset, as
// long as every elevation of the call carries the same one.

#include <span>

class CQzApp;

inline constexpr int kTerrainPoints = 11;

// Which wall stands on the terrain.
enum class TerrainWallKind { Simple, Abutment, Superimposed, Trapezoidal, BackToBack };
TerrainWallKind TerrainWallKindOf(const CQzApp& app);

// The wall outline every terrain editor draws the wall with.
struct WallOutline {
    double m_outlineHeight = 0.0;      // H, wall height above the finished grade in front
    double m_outlineSetback = 0.0;     // B, setback of the top of the face from the toe
    double m_outlineSlopeLength = 0.0; // C, horizontal run of the backslope
    double m_outlineSlopeRise = 0.0;   // S, rise of the backslope
};

// What else of the structure the drawings need.
struct StructureFigures {
    TerrainWallKind kind = TerrainWallKind::Simple;
    double embedment = 0.0;      // E below the finished grade
    double stepWidth = 0.0;      // abutment d; superimposed: offset of the upper face
    double stepHeight = 0.0;     // abutment h' (the crest lies this much higher)
    double lowerWallH = 0.0;     // superimposed: the wall at the toe
    double upperWallH = 0.0;     // superimposed: the wall on the bench
    double benchOffset = 0.0;    // superimposed: face of the upper wall behind the lower face
    double benchRise = 0.0;      // height of the bench at the upper face
    double benchSlopeRun = 0.0;  // end of the bench's slope from the top of the lower wall
    double benchSlopeRise = 0.0;
    double upperEmbedment = 0.0; // E1 of the upper wall below the bench
    double b2bDistance = 0.0;    // back-to-back: W between the faces
};

// The outline the initial-data dialog derives and hands to the editors,
// in display units (f the length factor). A backslope of 2 degrees or
// less is flat.
WallOutline InitialDataOutline(const CQzApp& app, double f);
// The outline the terrain window draws, in metres: as above, but the
// abutment and superimposed walls keep their own batter, the abutment its
// backslope, and back-to-back walls carry no backslope.
WallOutline TerrainWindowOutline(const CQzApp& app);
// The structure's figures in display units (f the length factor).
StructureFigures StructureFiguresOf(const CQzApp& app, double f);

struct ToeAndCrest {
    int toePoint = 0;          // last point with X <= toe X, 0 when none
    double toeY = 0.0;         // elevation of the wall base at the toe
    double crestLevel = 0.0;   // Q: top of the retained fill
    int crestPoint = 0;        // last point below Q before the terrain rises above it right of the toe
    double crestX = 0.0;       // where the crest level meets the terrain
    bool surfaceAboveCrest = false; // some point lies strictly above Q
};

// Toe and crest of stratum 1. `startCrest` is the crest point kept when no
// point lies below the crest level. The toe elevation is interpolated on
// the segment from the toe point to the next one; a toe at or past the last
// point uses the last segment, and a segment without horizontal extent is
// taken as level. The crest meets the terrain on the segment after the
// crest point, at its X when that segment is level or there is none.
ToeAndCrest FindToeAndCrest(std::span<const double, kTerrainPoints> x, std::span<const double, kTerrainPoints> y,
                            double toeX, const WallOutline& outline, const StructureFigures& figures,
                            int startCrest);

// The terrain tables show their coordinates with two decimals; the checks
// between the points' numbers compare them as shown.
inline constexpr int kTerrainCellDecimals = 2;

// Separates neighbouring points of equal X (equal as the table shows
// them, as entered) by 0.001 from the predecessor as already moved, so that a run
// of equal X becomes X, X + 0.001, X + 0.002... A run that would pass `maxX` is
// moved back inward to end at `maxX` instead. Points that were beyond
// `maxX` already are left for the caller's range check.
void SeparateEqualX(std::span<double, kTerrainPoints> x, double maxX);

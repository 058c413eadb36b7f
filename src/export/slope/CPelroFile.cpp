/*
 * Turns the design state and the values of the export screen into the text of a Pelro input file,
 * held in one string. Write drives the work: it first lays out the soil boundaries, then appends
 * soils, points, reinforcement types, layers, loads, project texts and water, in that fixed order.
 * The boundary step also leaves the load origin that the surcharge and strip-load lines need, and
 * the type step refills one shared record that is printed before the next type overwrites it.
 * Lengths stay in the state's unit until a line is formatted. The proposal of a file name stands
 * apart and needs only the document's path.
 */
#include "export/slope/CPelroFile.h"

#include "engine/InteractionValues.h"
#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/LayoutLayerLength.h"
#include "state/TrapezoidalClusters.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Field and line limits of the file, in characters.
constexpr std::size_t kFieldLimit = 49;
constexpr std::size_t kLineLimit = 499;

// Pelro reads lines ending in CR LF.
constexpr const char* kEol = "\r\n";

// A division whose divisor may be zero: 0 goes to the file, never inf or NaN.
double Div(double num, double den) { return results::QuotientOr(num, den, 0.0); }

// The integer part (towards zero) of v, kept inside int.
int Truncate(double v)
{
    // Infinity gives 0 here, not the largest int. NaN has to be caught before the clamp, which
    // would let it through to a cast with no defined result.
    if (!std::isfinite(v)) return 0;
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(v, -limit, limit));
}

// A type number of a layer; anything outside 1 to 4 counts as 5.
int TypeOrFive(int k) { return k >= 1 && k <= 4 ? k : 5; }

// A project text as one byte per character, cut at `limit`, each line
// break (CR LF, CR or LF) written as CR LF.
std::string FileText(const std::string& text, std::size_t limit)
{
    // The conversion comes first so that the limit counts characters, not UTF-8 bytes. The cut
    // comes before the line breaks are rewritten, so the result can be longer than the limit: "a",
    // LF, "b" is 3 bytes here and 4 on return.
    std::string bytes = fw::Utf8ToLatin1(text);
    if (bytes.size() > limit) bytes.resize(limit);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out += kEol;
            // Skips the LF of a CR LF pair, which would otherwise give a second, empty line. If
            // the cut left a CR without its LF, the CR alone still yields a full CR LF.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

CPelroFile::CPelroFile(const CQzApp& app, const PelroScreen& screen) : m_app(app), m_screen(screen) {}

bool CPelroFile::IsGeosynthetic() const
{
    return m_app.m_reinforcementKind == REINF_GEOGRID || m_app.m_reinforcementKind == REINF_GEOTEXTILE;
}

// First index of the metal type tables: strips have row 1, every other metal kind row 0.
int CPelroFile::MetalRow() const { return m_app.m_reinforcementKind == REINF_METAL_STRIP ? 1 : 0; }

int CPelroFile::LayerCount() const { return std::clamp(m_app.m_layoutLayerCount, 0, 100); }

// The state holds the last type as an index from 0, so 2 means three types and -1 means none. The
// upper bound of 5 matches FillTypeRecord, which maps types 1 to 5 to indices 0 to 4.
int CPelroFile::TypeCount() const
{
    const int last = IsGeosynthetic() ? (m_screen.design ? m_app.m_geoLastType : m_app.m_geoLastTypeAnl)
                                      : (m_screen.design ? m_app.m_metalLastType : m_app.m_metalLastTypeAnl);
    return std::clamp(last + 1, 0, 5);
}

// A point beyond kMaxPoints is dropped silently. The count then still equals the number of stored
// points, which the soil header lines in Write rely on.
void CPelroFile::Add(int boundary, double x, double y)
{
    int& n = m_count[boundary];
    if (n >= kMaxPoints) return;
    m_points[boundary][n++] = Point{x, y};
}

// Fills the three boundaries (0 reinforced, 1 retained, 2 foundation soil) and m_loadOriginX. The
// origin is the foot of the face at pad level, x runs into the wall and y upwards, so the ground
// in front lies at y = E. The increments of about 0.01 keep points apart that would otherwise
// share an x. The counts are reset first, so a second call starts afresh.
void CPelroFile::BuildSoilBoundaries()
{
    const CQzApp& a = m_app;
    m_count[0] = m_count[1] = m_count[2] = 0;
    const double E = a.m_embedment;
    const double D = m_screen.frontSlopeH;
    const double F = m_screen.frontSlopeExtent;
    const double L = m_screen.maxLength;
    const double omega = a.m_runBatter * kDegToRadFine;
    const double beta = a.m_runBackslopeAngle * kDegToRadFine;
    // The run and rise of a backslope of rise S.
    auto backslope = [&](double S, double& xs, double& hs) {
        // A backslope flatter than 0.0001 degrees counts as level: run and rise are both 0, even
        // if S is not. Otherwise a rise of 2 at 26.565 degrees gives a run of 4.
        xs = hs = 0.0;
        if (a.m_runBackslopeAngle >= 0.0001) {
            xs = Div(S, std::tan(beta));
            hs = S;
        }
    };
    // All three boundaries start with the same slope in front, ground line and foot of the face.
    // Except for back-to-back walls, boundary 2 gets no further points.
    for (int b = 0; b < 3; ++b) {
        Add(b, -F, E - D);
        Add(b, -0.01, E);
        Add(b, 0.0, 0.0);
    }

    if (a.m_geometryKind == GEOMETRY_SIMPLE || a.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
        const bool simple = a.m_geometryKind == GEOMETRY_SIMPLE;
        // Heights are taken from the pad, so the embedment is added. With a wall height of 6, E =
        // 0.5 and a batter of 10 degrees, Ht is 6.5 and the top of the face is set back by xt =
        // 1.146.
        const double Ht = (simple ? a.m_wallHeight : a.m_trapH) + E;
        const double xt = std::tan(omega) * Ht;
        double xs, hs;
        backslope(simple ? a.m_backslopeRise : a.m_trapBackslopeRise, xs, hs);
        Add(0, xt + 0.01, Ht);
        Add(0, xt + xs + 0.02, Ht + hs);
        // The back of the reinforced zone (with its steps in a trapezoidal
        // wall), then the ground behind it: the increments that keep the
        // points apart differ by kind.
        double behind = 0.03, far = 1.03, crest = 0.02;
        if (!simple) {
            // The wall's own clusters: one or two of them reach down to
            // the base, where the bottom heights of more remain.
            const double l1 = TrapezoidalClusterMinLength(a, 0) * Ht, l2 = TrapezoidalClusterMinLength(a, 1) * Ht,
                         l3 = TrapezoidalClusterMinLength(a, 2) * Ht;
            // The back is traced from the base upwards, with cluster index 2 lowest. With Ht = 10,
            // lengths of 7, 5 and 4 and z1 = 6, z2 = 3, it runs (4.01, 0), (4.02, 3), (5.03, 3),
            // (5.04, 6), (7.05, 6), (7.06, 10).
            const double z1 = TrapezoidalClusterBottom(a, 0), z2 = TrapezoidalClusterBottom(a, 1);
            Add(1, l3 + 0.01, 0.0);
            Add(1, l3 + 0.02, z2);
            Add(1, l2 + 0.03, z2);
            Add(1, l2 + 0.04, z1);
            Add(1, l1 + 0.05, z1);
            Add(1, l1 + 0.06, Ht);
            behind = 0.07, far = 1.07, crest = 0.08;
        } else {
            Add(1, L + 0.01, 0.0);
            Add(1, L + xt + 0.02, Ht);
        }
        // If the crest lies over the reinforced zone, the ground behind is level for one unit of
        // length. Otherwise the zone ends under the slope and its height there is interpolated: L
        // = 4, xs = 6 and hs = 3 give Ht + 2, then the crest at Ht + 3. The 0.0001 keeps this
        // boundary just under the surface that boundary 0 draws.
        if (xs <= L) {
            Add(1, L + xt + behind, Ht + hs);
            Add(1, L + xt + far, Ht + hs);
        } else {
            Add(1, L + xt + behind, Ht + Div(L * hs, xs) - 0.0001);
            Add(1, xt + xs + crest, Ht + hs - 0.0001);
        }
        m_loadOriginX = xt + 0.01;
        return;
    }

    if (a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT) {
        // The back footing is a step at x = d of height h', as the drawings
        // show it.
        const double Ht = a.m_abutH + E;
        const double h = a.m_abutHPrime;
        const double d = a.m_abutD;
        Add(0, 0.01, Ht);
        Add(0, d + 0.01, Ht);
        // Analysis mode repeats the height Ht at d + 0.02 before the step, so boundary 0 has seven
        // points there and six in design mode.
        if (m_screen.design) {
            Add(0, d + 0.02, Ht + h);
        } else {
            Add(0, d + 0.02, Ht);
            Add(0, d + 0.03, Ht + h);
        }
        // Without a layer longer than 0 the ground behind starts as for a
        // layer of 0.01.
        const double Lg = L > 0.0 ? L : 0.01;
        Add(1, L, 0.0);
        Add(1, L + 0.01, Ht);
        Add(1, Lg + 0.03, Ht + h);
        Add(1, Lg + 1.03, Ht + h);
        m_loadOriginX = 0.01;
        return;
    }

    if (a.m_structureKind == STRUCTURE_SUPERIMPOSED) {
        const double off = a.m_superOffset;
        const double H1 = a.m_superH1;
        const double Y0 = a.m_superH2 + E;
        const double S1 = a.m_superBackslopeRise1, S2 = a.m_superBackslopeRise2;
        // The extra 0.0001 degrees keeps the tangent from being 0 for a level backslope; with a
        // rise of 0 the run is then 0 as well.
        const double x1 = Div(S1, std::tan((a.m_superBackslope1 + 0.0001) * kDegToRadFine));
        const double x2 = Div(S2, std::tan((a.m_superBackslope2 + 0.0001) * kDegToRadFine));
        const double Lp = L + off;
        // Level at the foot of the upper wall. If the offset is shorter than the lower slope's
        // run, the wall stands on the slope: off = 2, x2 = 4 and S2 = 1 give Y0 + 0.5. Otherwise
        // it stands at the crest, Y0 + S2.
        const double Y2 = off < x2 ? Y0 + Div(off * S2, x2) : Y0 + S2;
        Point p5, p6;
        // Decides whether the layers' rear end lies behind the upper crest. If so, the ground goes
        // on level to Lp + 5; if not, p5 lies on the slope and p6 is its crest. For L = 3, x1 = 6
        // and S1 = 2 the rise at p5 is 1. Boundaries 0 and 1 both end in p5 and p6, so they meet
        // there.
        if (Lp - 0.005 > off + x1) {
            p5 = {Lp + 0.02, Y0 + S2 + H1 + S1 - 0.002};
            p6 = {Lp + 5.0, p5.y};
        } else {
            // With S1 = 0 there is no backslope above the upper wall: no rise.
            p5 = {Lp + 0.02, Y2 + H1 + Div((Lp - off) * S1, x1) - 0.004};
            p6 = {off + x1, Y2 + H1 + S1 - 0.004};
        }
        Add(0, m_screen.design ? 0.002 : 0.01, Y0);
        Add(0, (off < x2 ? off : x2) + 0.02, Y2);
        Add(0, off + 0.03, Y2);
        Add(0, off + 0.04, Y2 + H1);
        Add(0, p5.x, p5.y);
        Add(0, p6.x, p6.y);
        Add(1, Lp, 0.0);
        Add(1, p5.x, p5.y);
        Add(1, p6.x, p6.y);
        // The loads stand on the upper wall: measured from its face.
        m_loadOriginX = off + 0.04;
        return;
    }

    // Back-to-back walls.
    const double Ht = a.m_b2bH + E;
    // The second face stands at x = W and mirrors the first, with the same embedment and front
    // slope. Boundary 0 crosses the top and comes down that face; boundary 1 goes up behind the
    // first wall's layers and down at W - L, in front of the second wall's. All three boundaries
    // finish with the same three points from (W, 0) on.
    const double W = a.m_b2bDistanceW;
    Add(0, 0.01, Ht);
    Add(0, W - 0.01, Ht);
    Add(0, W, 0.0);
    Add(0, W + 0.01, E);
    Add(0, W + F, E - D);
    Add(1, L, 0.0);
    Add(1, L + 0.01, Ht);
    Add(1, W - L - 0.01, Ht);
    Add(1, W - L, 0.0);
    Add(1, W, 0.0);
    Add(1, W + 0.01, E);
    Add(1, W + F, E - D);
    Add(2, W, 0.0);
    Add(2, W + 0.01, E);
    Add(2, W + F, E - D);
    m_loadOriginX = 0.01;
}

// Refills m_lineA, m_lineB, m_lineBCount and m_productName for type t, counted from 1. Write must
// print them before the next call.
void CPelroFile::FillTypeRecord(int t)
{
    const CQzApp& a = m_app;
    const bool dsn = m_screen.design;
    const int k = std::clamp(t, 1, 5) - 1;
    const UnitFactors u = UnitFactorsFor(a.m_unitSystem);
    // tan(rho) / tan(phi) of the reinforced soil, with pi as the engine takes it.
    auto ratio = [&](double rhoDeg) {
        return Div(std::tan(rhoDeg * kDegToRad), std::tan(a.m_phiReinforced * kDegToRad));
    };
    // The clearing also supplies a value: neither branch below sets m_lineB[1], so that column is
    // written as 0.00.
    std::fill(std::begin(m_lineA), std::end(m_lineA), 0.0);
    std::fill(std::begin(m_lineB), std::end(m_lineB), 0.0);

    if (IsGeosynthetic()) {
        // In analysis with Rc given per elevation there is no Rc per type, so the input of the
        // first layer stands for every type.
        double rc;
        if (dsn)
            rc = a.m_geosynRc[k];
        else
            rc = a.m_rcPerElevation == 1 ? a.m_layerRcInput[0] : a.m_geosynRcAnl[k];
        m_lineA[0] = (dsn ? a.m_geosynTult[k] : a.m_geosynTultAnl[k]) * u.forcePerLength;
        m_lineA[1] = dsn ? a.m_geosynRFid[k] : a.m_geosynRFidAnl[k];
        m_lineA[2] = dsn ? a.m_geosynRFd[k] : a.m_geosynRFdAnl[k];
        m_lineA[3] = dsn ? a.m_geosynRFc[k] : a.m_geosynRFcAnl[k];
        m_lineA[4] = rc;
        m_lineBCount = 4;
        if (a.m_interactionValueSource == INTERACTION_DEFAULT_VALUES) {
            if (a.m_reinforcementKind == REINF_GEOGRID) {
                const bool older = a.m_designMethod == METHOD_AASHTO_98 || a.m_designMethod == METHOD_NCMA_1997;
                m_lineB[0] = 0.8;
                m_lineB[2] = older ? 0.8 : 0.667;
                m_lineB[3] = 0.8;
            } else {
                m_lineB[0] = 0.667;
                m_lineB[2] = 0.667;
                m_lineB[3] = 0.6;
            }
        } else {
            m_lineB[0] = ratio(dsn ? a.m_geosynRho[k] : a.m_geosynRhoAnl[k]);
            m_lineB[2] = dsn ? a.m_geosynFStarCoef[k] : a.m_geosynFStarCoefAnl[k];
            m_lineB[3] = dsn ? a.m_geosynAlpha[k] : a.m_geosynAlphaAnl[k];
        }
    } else {
        const int row = MetalRow();
        m_lineA[0] = (dsn ? a.m_metalTypeFy[row][k] : a.m_metalTypeFyAnl[row][k]) * u.steelStrength;
        m_lineA[1] = (dsn ? a.m_metalTypeAc[row][k] : a.m_metalTypeAcAnl[row][k]) * u.area;
        m_lineA[2] = (dsn ? a.m_metalTypeWidthB[row][k] : a.m_metalTypeWidthBAnl[row][k]) * u.smallLength;
        // Analysis holds no factor per type, so the inverse of the required safety factor goes
        // into this column: 1.8 is written as 0.56.
        m_lineA[3] = dsn ? a.m_metalTypeFS[row][k] : Div(1.0, a.m_reqFsStrength);
        m_lineA[4] = MetalTypeCoverageRatio(t);
        // The values the run computes with: the defaults when the user chose them.
        const engine::InteractionValues v = engine::InteractionValuesInForce(a, !dsn);
        double rho, top, at6;
        // Mats, smooth strips and ribbed strips each have their own tables. The mats supply rho at
        // the top, the strips rho at 6 m.
        if (a.m_reinforcementKind != REINF_METAL_STRIP) {
            rho = v.rhoTopMats[k];
            top = v.fStarTopMats[k];
            at6 = v.fStar6mMats[k];
        } else if (a.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
            rho = v.rho6mSmooth[k];
            top = v.fStarTopSmooth[k];
            at6 = v.fStar6mSmooth[k];
        } else {
            rho = v.rho6mRibbed[k];
            top = v.fStarTopRibbed[k];
            at6 = v.fStar6mRibbed[k];
        }
        m_lineBCount = 5;
        m_lineB[0] = ratio(rho);
        m_lineB[2] = top;
        m_lineB[3] = at6;
        m_lineB[4] = v.metalAlpha[k];
    }
    m_productName = fw::Utf8ToLatin1(a.m_reinfProductName[k]);
    if (m_productName.size() > kFieldLimit) m_productName.resize(kFieldLimit);
}

double CPelroFile::MetalTypeCoverageRatio(int t) const
{
    const CQzApp& a = m_app;
    const bool dsn = m_screen.design;
    const int* types = dsn ? a.m_metalLayerType : a.m_metalLayerTypeAnl;
    const int n = LayerCount();
    int j = 0; // layer 1 when no layer has type t
    for (int i = 0; i < n; ++i)
        if (types[i] == t) {
            j = i;
            break;
        }
    const int k = TypeOrFive(types[j]) - 1;
    const int row = MetalRow();
    // b in mm over Sh in m.
    if (!dsn) return Div(a.m_metalTypeWidthBAnl[row][k] * 0.001, a.m_metalLayerShAnl[j]);
    switch (a.m_spacingOption) {
    case SPACING_EQUAL_SINGLE:
        return a.m_reinforcementKind == REINF_METAL_STRIP ? Div(a.m_metalWidthBStrips * 0.001, a.m_metalShStrips)
                                                          : Div(a.m_metalWidthBMats * 0.001, a.m_metalShMats);
    case SPACING_OPTIMAL_SINGLE: return a.m_layerRc[j];
    default: return Div(a.m_metalTypeWidthB[row][k] * 0.001, a.m_metalLayerSh[j]);
    }
}

// Connection strength of layer i, counted from 1, as a whole percentage of the reinforcement's own
// strength; halves round up.
int CPelroFile::LayerConnectionPercent(int i) const
{
    const CQzApp& a = m_app;
    const bool dsn = m_screen.design;
    const int l = std::clamp(i, 1, 100) - 1;
    const int* types = IsGeosynthetic() ? (dsn ? a.m_geoLayerType : a.m_geoLayerTypeAnl)
                                        : (dsn ? a.m_metalLayerType : a.m_metalLayerTypeAnl);
    const int k = TypeOrFive(types[l]) - 1;
    // Static connection strengths, kN/m.
    const double tb = dsn ? a.m_dsnConnTcBreakStatic[l] : a.m_connTcBreakStatic[l];
    const double tp = dsn ? a.m_dsnConnTcPullStatic[l] : a.m_connTcPullStatic[l];
    const double ta = dsn ? a.m_dsnConnTavailStatic[l] : a.m_connTavailStatic[l];
    const int facing = dsn ? a.m_facingType : a.m_facingTypeAnl;

    if (IsGeosynthetic()) {
        if (facing == FACING_WRAP_AROUND || facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS)
            return 100;
        // With this option on, the pullout strength tp is left out of the minimum; in analysis
        // mode that also requires NCMA to be inactive.
        const bool noPullout = a.m_useConnectionCRultCRcr != 0 && (dsn || a.m_ncmaActive == 0);
        const double v = noPullout ? std::min(tb, ta) : std::min({tb, tp, ta});
        const double rfd = dsn ? a.m_geosynRFd[k] : a.m_geosynRFdAnl[k];
        const double rfid = dsn ? a.m_geosynRFid[k] : a.m_geosynRFidAnl[k];
        const double rfc = dsn ? a.m_geosynRFc[k] : a.m_geosynRFcAnl[k];
        const double tult = dsn ? a.m_geosynTult[k] : a.m_geosynTultAnl[k];
        // Compares v with tult reduced by the three factors. For v = 20, tult = 100 and factors
        // 1.1, 1.1 and 1.5 this is 36.3, written as 36. A tult of 0 gives 0.
        return Truncate(Div(v * rfd * rfid * rfc, tult) * 100.0 + 0.5);
    }
    if (facing == FACING_WRAP_AROUND) return 100;
    if (facing != FACING_FULL_HEIGHT_PRECAST && facing != FACING_SEGMENTAL_PANELS) return 0;
    const int row = MetalRow();
    const double fy = dsn ? a.m_metalTypeFy[row][k] : a.m_metalTypeFyAnl[row][k]; // MPa
    const double ac = dsn ? a.m_metalTypeAc[row][k] : a.m_metalTypeAcAnl[row][k]; // mm²
    const double sh = dsn ? a.m_metalLayerSh[l] : a.m_layerSh[l];                 // m
    // MPa times mm² is N; over the spacing in m and divided by 1000 it is kN/m. 450 MPa, 200 mm²
    // and 0.75 m give 120, so a connection of 60 is 50 percent.
    const double T = Div(fy * ac, sh) / 1000.0;                                    // kN/m
    return Truncate(Div(std::min(tb, ta), T) * 100.0 + 0.5);
}

std::string CPelroFile::Write()
{
    const CQzApp& a = m_app;
    const bool dsn = m_screen.design;
    const UnitFactors u = UnitFactorsFor(a.m_unitSystem);
    const double fL = m_screen.fLength;
    // Must run before anything is written: the soil lines need the point counts, and the load
    // lines much further down need m_loadOriginX.
    BuildSoilBoundaries();

    std::string out;
    out.reserve(4096);
    auto line = [&](const std::string& text) {
        out += text;
        out += kEol;
    };

    line(std::string("4") + (a.m_unitSystem == UNITS_SI ? "S" : "E") + "    Number of Soils");
    // The first number of each soil line tells how many point lines belong to that soil further
    // down. The first two soils carry a fixed 0.000 in the column where the foundation soil writes
    // m_cFoundation.
    line(fw::Format("%-5d%10.3f%10.3f     0.000   Reinforced Soil", m_count[0], a.m_gammaReinforced * u.unitWeight,
                    a.m_phiReinforced));
    line(fw::Format("%-5d%10.3f%10.3f     0.000   Retained Soil", m_count[1], a.m_gammaRetained * u.unitWeight,
                    a.m_phiRetained));
    line(fw::Format("%-5d%10.3f%10.3f%10.3f   Foundation Soil", m_count[2], a.m_gammaFoundation * u.unitWeight,
                    a.m_phiFoundation, a.m_cFoundation * u.pressure));
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < m_count[b]; ++p) {
            std::string text = fw::Format("%10.3f%10.3f", m_points[b][p].x * fL, m_points[b][p].y * fL);
            if (p == 0) text += fw::Format("  Layer #%d", b + 1);
            line(text);
        }

    const int n = LayerCount();
    const int types = TypeCount();
    line(fw::Format("%4d%4d%4d  ReinfNum/Types/Material", a.m_layoutLayerCount, types, a.m_reinforcementKind));
    for (int t = 1; t <= types; ++t) {
        FillTypeRecord(t);
        std::string lineA, lineB;
        for (double v : m_lineA) lineA += fw::Format("%10.2f", v);
        for (int c = 0; c < m_lineBCount; ++c) lineB += fw::Format("%10.2f", m_lineB[c]);
        line(lineA + "  " + m_productName);
        line(lineB + "  " + m_productName);
    }

    // Designs with a single type write type 1 for each layer, whatever the layer type arrays hold.
    const bool single = dsn && (a.m_spacingOption == SPACING_EQUAL_SINGLE || a.m_spacingOption == SPACING_OPTIMAL_SINGLE);
    for (int i = 0; i < n; ++i) {
        const double length = LayoutLayerLength(a, dsn, i);
        int type;
        if (single)
            type = 1;
        else if (IsGeosynthetic())
            type = dsn ? a.m_geoLayerType[i] : a.m_geoLayerTypeAnl[i];
        else
            type = dsn ? a.m_metalLayerType[i] : a.m_metalLayerTypeAnl[i];
        std::string text = fw::Format("%10.2f%10.2f%10d%10d%10.2f", a.m_layoutElevation[i] * fL, length * fL, type,
                                      LayerConnectionPercent(i + 1), a.m_layerRc[i]);
        if (i == 0) text += "    Elevation, Length, Type, percent, Rc";
        line(text);
    }

    const bool noSeismicity = a.m_seismicNotApplicable == 1;
    line(fw::Format("%10d%10.3f  %s Seismicity", noSeismicity ? 1 : 0, a.m_seismicA, noSeismicity ? "NO" : "Yes"));
    const double x0 = m_loadOriginX * fL;
    // The surcharge starts at the top of the face. The 1000 is added after the conversion, so it
    // is 1000 of the file's own length units in either system.
    line(fw::Format("%10.3f%10.3f%10.3f  Q1-dead, X-start, X-end", a.m_deadSurcharge * u.pressure, x0, x0 + 1000.0));
    line(fw::Format("%10d Strip Load: 1=Yes, 0=NO", a.m_hasStripLoad));
    // The three strip lines are written even when the flag above is 0. The distances are counted
    // from the load origin, which is added before the conversion.
    for (int k = 0; k < 3; ++k)
        line(fw::Format("%10.3f%10.3f%10.3f%10.3f", a.m_stripB[k] * fL, (a.m_stripD[k] + m_loadOriginX) * fL,
                        a.m_stripPvDead[k] * u.forcePerLength, a.m_stripQvDead[k] * u.pressure));
    line(fw::Format("%10.3f%10d  ROR, 0=Demo/1=Comprehensive", a.m_ror, a.m_globalMethod));

    line("1984");
    line(FileText(a.m_projectTitle, kLineLimit));
    line("1985");
    for (const std::string* text :
         {&a.m_projectNumber, &a.m_projectNumberSuffix, &a.m_projectClient, &a.m_projectStation, &a.m_projectDescription})
        line(FileText(*text, kLineLimit));
    line("1986");

    const bool water = a.m_ncmaActive == 0 && a.m_geometryKind == GEOMETRY_SIMPLE && a.m_waterExists == 1;
    line(water ? "1    Phreatic line exist" : "0    Phreatic line does not exist");
    // The lower bound of 0.1 keeps the division by hw below away from zero. As hw cancels out,
    // each water point lies on the battered face at its own height: h = 3 at 10 degrees gives x =
    // 0.529. Both points are written even if the flag says there is no water.
    const double hw = std::max(a.m_wallHeight + a.m_embedment, 0.1);
    const double setBack = std::tan(a.m_runBatter * kDegToRadFine) * hw; // of the face at the height hw
    for (double h : {a.m_waterHw1, a.m_waterHw2}) line(fw::Format("%10.3f%10.3f", h * setBack / hw * fL, h * fL));
    return out;
}

// Replaces the last five characters of the path by ".PLR" without looking at what they are:
// "site.abcd" becomes "site.PLR". A document not yet saved gives "Not saved.PLR", and a path of
// more than 495 characters gives "*.PLR".
std::string ProposePelroFileName(const std::string& documentPath)
{
    constexpr std::string_view kUnsaved = "Not saved, yet";
    if (documentPath == kUnsaved) return std::string(kUnsaved.substr(0, 9)) + ".PLR";
    // Characters, not bytes: the path is UTF-8.
    std::size_t chars = 0;
    for (unsigned char c : documentPath)
        if ((c & 0xC0) != 0x80) ++chars;
    if (chars > 495) return "*.PLR";
    std::string stem = documentPath;
    for (int dropped = 0; dropped < 5 && !stem.empty();) {
        const unsigned char c = static_cast<unsigned char>(stem.back());
        stem.pop_back();
        // UTF-8 continuation bytes are removed but not counted, so a character of several bytes
        // goes as a whole and the stem never ends in half of one.
        if ((c & 0xC0) != 0x80) ++dropped;
    }
    return stem + ".PLR";
}

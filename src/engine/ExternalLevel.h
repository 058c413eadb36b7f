#pragma once
// What the level checks (sliding and eccentricity) take from the load
// operations at one level: the results of every strip, isolated, point and
// horizontal load, copied right after each call.

#include "engine/CStartEngine.h"
#include "engine/EngineMath.h"

namespace engine {

struct LevelLoadResults {
    double stripVIn[3] = {}, stripH[3] = {}, stripArm[3] = {}, stripDepth[3] = {};
    double stripBIn[3] = {}, stripBOut[3] = {};
    double stripSlices[3][10] = {};
    double isoVIn[3] = {}, isoH[3] = {}, isoArm[3] = {}, isoDepth[3] = {};
    double isoBIn[3] = {}, isoBOut[3] = {};
    double isoSlices[3][10] = {};
    double pointH = 0.0, pointArm = 0.0, pointDepth = 0.0; // kN/m, m, m (loaded height)
    double pointSlices[10] = {};
    double horizForce[2] = {}, horizArm[2] = {}, horizTop[2] = {}, horizBottom[2] = {};
    double horizPressureTop[2] = {}, horizPressureBottom[2] = {};
};

// Strip loads (with the strip offset Dstrip) and isolated loads (with the
// upper tier's offset), in the mode of the sliding and eccentricity checks:
// the dead part only on the reinforced zone, the loads as stored divided by
// the EH factor of the case.
inline void CollectStripAndIsolated(CStartEngine& e, LevelLoadResults& r, double b, double Dstrip, double L,
                                    double H, int seismic)
{
    if (e.m_modelHasStripLoad == 1) {
        for (int j = 0; j < 3; ++j) {
            e.StripLoadContribution(j + 1, 1, b, Dstrip, L, e.m_modelBackslopeRun, H, seismic, 0);
            r.stripVIn[j] = e.m_stripVIn;
            r.stripH[j] = e.m_stripH;
            r.stripArm[j] = e.m_stripHArm;
            r.stripDepth[j] = e.m_stripDepthH;
            r.stripBIn[j] = e.m_stripBIn;
            r.stripBOut[j] = e.m_stripBOut;
            for (int i = 0; i < 10; ++i) r.stripSlices[j][i] = e.m_stripSliceH[i];
        }
    }
    if (e.m_modelHasIsolatedLoad == 1) {
        for (int j = 0; j < 3; ++j) {
            e.IsolatedLoadContribution(j + 1, 1, b, e.m_upperOffset, L, e.m_modelBackslopeRun, H, seismic, 0);
            r.isoVIn[j] = e.m_isoVIn;
            r.isoH[j] = e.m_isoH;
            r.isoArm[j] = e.m_isoHArm;
            r.isoDepth[j] = e.m_isoDepthH;
            r.isoBIn[j] = e.m_isoBIn;
            r.isoBOut[j] = e.m_isoBOut;
            for (int i = 0; i < 10; ++i) r.isoSlices[j][i] = e.m_isoSliceH[i];
        }
    }
}

// The point load behind the block at a level: ten slices of lateral
// pressure from the depth 2a down, a being its distance beyond the block.
// `depthAt(i)` gives the spread depth of slice i.
template <class DepthAt>
void PointLoadSlices(LevelLoadResults& r, double P, double hP, double loadedHeight, double ka, double floorDepth,
                     DepthAt depthAt)
{
    r.pointDepth = loadedHeight;
    double moment = 0.0;
    for (int i = 0; i < 10; ++i) {
        double z = depthAt(i);
        if (z < 0.01) z = floorDepth;
        const double sigma = DivideOr(P, z * hP, 0.0);
        r.pointSlices[i] = loadedHeight / 10.0 * sigma * ka;
        r.pointH += r.pointSlices[i];
        moment += (1.0 - i / 10.0) * loadedHeight * r.pointSlices[i];
    }
    r.pointArm = r.pointH > 0.00001 ? moment / r.pointH : 0.0;
}

inline void CollectHorizontal(CStartEngine& e, LevelLoadResults& r, double H, double b, double L, double D)
{
    if (e.m_modelHasHorizontalLoad == 1 || e.m_isAbutment == 1) {
        for (int m = 0; m < 2; ++m) {
            e.HorizontalLoadContribution(m + 1, H, b, L, D);
            r.horizForce[m] = e.m_horizLoadForce;
            r.horizArm[m] = e.m_horizLoadArm;
            r.horizTop[m] = e.m_horizLoadTop;
            r.horizBottom[m] = e.m_horizLoadBottom;
            r.horizPressureTop[m] = e.m_horizLoadPressureTop;
            r.horizPressureBottom[m] = e.m_horizLoadPressureBottom;
        }
    }
}

} // namespace engine

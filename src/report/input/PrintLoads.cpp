/*
 * Converts the loads of the design state to print units and lays them out in one fixed table. The
 * view overload passes its own factors to the overload that does the work; a complex bridge
 * abutment takes a short branch of its own.
 */
#include "report/input/PrintLoads.h"

#include "report/CQzView.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report {

PrintLoads ConvertLoadsForPrint(const CQzApp& a, double fL, double fQ, double fP)
{
    using namespace loads;
    // Value-initialised, so elements that a branch does not fill stay 0.
    PrintLoads t{};
    if (a.m_geometryKind != GEOMETRY_SIMPLE && a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT) {
        t[kStripPvDead] = (a.m_abutPvDead + a.m_abutPvLive) * fQ;
        t[kStripD] = a.m_abutLoadDistance * fL;
        t[kStripB] = (a.m_abutFh + a.m_abutT) * fL;
        t[kHorizPh] = a.m_abutPh * fQ;
        t[kHorizLb] = a.m_abutD * fL - a.m_abutB * fL;
        return t;
    }
    t[kPointD] = a.m_pointD * fL;
    for (int k = 0; k < 3; ++k) {
        t[kStripPvDead + k] = a.m_stripPvDead[k] * fQ;
        t[kStripPvLive + k] = a.m_stripPvLive[k] * fQ;
        t[kStripD + k] = a.m_stripD[k] * fL;
        t[kStripB + k] = a.m_stripB[k] * fL;
        t[kStripDepth + k] = a.m_stripY[k] * fL;
        // Dead and live load are added before the conversion: 100 and 50 kN give 150 times fP.
        t[kIsoTotal + k] = (a.m_isoPvDead[k] + a.m_isoPvLive[k]) * fP;
        t[kIsoD + k] = a.m_isoD[k] * fL;
        t[kIsoB + k] = a.m_isoB[k] * fL;
        t[kIsoL + k] = a.m_isoL[k] * fL;
        t[kIsoDepth + k] = a.m_isoY[k] * fL;
    }
    for (int k = 0; k < 2; ++k) {
        t[kHorizPh + k] = a.m_horizPh[k] * fQ;
        t[kHorizLb + k] = a.m_horizLb[k] * fL;
        t[kHorizZh + k] = a.m_horizZh[k] * fL;
    }
    return t;
}

PrintLoads ConvertLoadsForPrint(const CQzView& view)
{
    return ConvertLoadsForPrint(view.App(), view.m_factorLength, view.m_factorLineLoad, view.m_factorForce);
}

} // namespace report

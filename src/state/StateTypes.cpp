/*
 * Gives the arrays of the reinforcement-type state their starting values when a state object is
 * built; the scalar members take theirs from the initialisers in the header. The DESIGN and
 * ANALYSIS sets start from the same numbers, so a default changed in one block needs the same
 * change in its counterpart to keep both modes alike.
 */
#include "state/StateTypes.h"

#include "state/FillSlots.h"

QzTypesState::QzTypesState()
{
    // The double arrays have no initialiser in the header, so one left out here would start with
    // indeterminate values.
    FillSlots(m_geosynPolymer, std::string("Polyethylene"));
    FillSlots(m_geosynRFc, 5.0);
    FillSlots(m_geosynRFd, 2.0);
    FillSlots(m_geosynRFid, 3.0);
    FillSlots(m_geosynTult, 1000.0);
    FillSlots(m_geosynRc, 1.0);
    FillSlots(m_reinfProductName, std::string("---"));
    FillSlots(m_geosynAuxA, 33.33);
    FillSlots(m_geosynAuxB, 66.7);
    FillSlots(m_geosynAuxC, 2.5);
    FillSlots(m_geosynAuxD, 33.33);
    FillSlots(m_geosynAuxE, 5.0);

    FillSlots(m_geosynPolymerAnl, std::string("Polyethylene"));
    FillSlots(m_geosynRFcAnl, 5.0);
    FillSlots(m_geosynRFdAnl, 2.0);
    FillSlots(m_geosynRFidAnl, 3.0);
    FillSlots(m_geosynTultAnl, 1000.0);
    FillSlots(m_geosynRcAnl, 1.0);
    FillSlots(m_geosynJ2, 1000.0);
    FillSlots(m_geosynEpsMax, 2.5);
    FillSlots(m_geosynAuxAAnl, 33.33);
    FillSlots(m_geosynAuxBAnl, 66.7);
    FillSlots(m_geosynAuxCAnl, 2.5);
    FillSlots(m_geosynAuxDAnl, 33.33);
    FillSlots(m_geosynAuxEAnl, 5.0);

    // Rows: 0 mats and grids, 1 strips.
    const double fs[2] = {0.48, 0.55};
    const double widthB[2] = {450.0, 50.0};
    const double ac[2] = {100.0, 150.0};
    // Filled row by row because the kinds differ: width 450.0 in row 0, 50.0 in row 1. The
    // ANALYSIS arrays reuse the same tables; FS has no ANALYSIS counterpart.
    for (int row = 0; row < kMetalKinds; ++row) {
        FillSlots(m_metalTypeFS[row], fs[row]);
        FillSlots(m_metalTypeFy[row], 450.0);
        FillSlots(m_metalTypeWidthB[row], widthB[row]);
        FillSlots(m_metalTypeAc[row], ac[row]);
        FillSlots(m_metalTypeFyAnl[row], 450.0);
        FillSlots(m_metalTypeWidthBAnl[row], widthB[row]);
        FillSlots(m_metalTypeAcAnl[row], ac[row]);
    }

    FillSlots(m_connRFd, 2.0);
    FillSlots(m_connRFc, 5.0);
    FillSlots(m_connAux, 23.0);
    FillSlots(m_connFsBreak, 1.5);
    FillSlots(m_connFsPullout, 1.5);
    FillSlots(m_connCRu, 0.9);
    FillSlots(m_metalConnCRu, 0.9);
    FillSlots(m_connFsLongTerm, 1.5);
    FillSlots(m_connRFdLongTerm, 2.0);
    FillSlots(m_metalConnCRuAnl, 0.9);

    FillSlots(m_layerCRu, 0.9);
    FillSlots(m_layerCRs, 0.5);

    FillSlots(m_connRFdAnl, 2.0);
    FillSlots(m_connRFcAnl, 5.0);
    FillSlots(m_connAuxAnl, 23.0);
    FillSlots(m_connCRuAnl, 0.9);
    FillSlots(m_layerCRuAnl, 0.9);
    FillSlots(m_layerCRsAnl, 0.5);
}

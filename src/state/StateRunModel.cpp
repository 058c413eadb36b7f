/*
 * Puts the arrays of the run state into a known condition before a run writes to them. With 8-byte
 * doubles the four search detail blocks alone take about 360 KB, so an object of this type is a
 * heavy load for a stack.
 */
#include "state/StateRunModel.h"

#include "state/FillSlots.h"

// The detail blocks of the searches start at 0.0 through their own
// initialisers.
QzRunModelState::QzRunModelState()
{
    // The used height starts at 0.9 although the height and depth it is the smaller of start at
    // 0.0; the tables agree only once computed.
    FillSlots(m_hingeHeightUsedDsn, 0.9);
    FillSlots(m_hingeHeightUsedAna, 0.9);
    FillSlots(m_hingeSigmaDsn, 0.0);
    FillSlots(m_hingeSigmaAna, 0.0);
    FillSlots(m_hingeDepthDsn, 0.0);
    FillSlots(m_hingeDepthAna, 0.0);
    FillSlots(m_hingeHeightDsn, 0.0);
    FillSlots(m_hingeHeightAna, 0.0);

    FillSlots(m_layoutElevation, 0.0);
    FillSlots(m_layoutGivenLength, 0.0);

    // 0 means that no load was left out at the level.
    FillSlots(m_levelStripLoadNotIncluded, 0);
    FillSlots(m_levelIsolatedLoadNotIncluded, 0);
    FillSlots(m_levelPointLoadNotIncluded, 0);

    FillSlots(m_bearingSearchStatic, 0.0);
    FillSlots(m_bearingSearchStatic2, 0.0);
    FillSlots(m_bearingSearchSeismic, 0.0);
    FillSlots(m_bearingSearchSeismic2, 0.0);
    FillSlots(m_seismicThrustDesign, 0.0);
    FillSlots(m_bearingFactorTerms, 0.0);
    FillSlots(m_reqLengthSlidingStatic, 0.0);
    FillSlots(m_slidingSearchStaticScalars, 0.0);
    FillSlots(m_reqLengthSlidingSeismic, 0.0);
    FillSlots(m_slidingSearchSeismicScalars, 0.0);
    FillSlots(m_reqLengthEccStatic, 0.0);
    FillSlots(m_eccSearchStaticScalars, 0.0);
    FillSlots(m_reqLengthEccSeismic, 0.0);
    FillSlots(m_eccSearchSeismicScalars, 0.0);
}

/*
 * Puts the global-stability results into a defined state that readers can tell from a finished
 * search. The critical-circle arrays come as static and seismic sets, once per exit point and once
 * per deep-seated point, and all four sets get the same defaults. The factor-of-safety fields are
 * left alone here, since any write access would allocate their tables.
 */
#include "state/StateGlobalResults.h"

#include "state/FillSlots.h"

// The factor-of-safety fields start at 0.0 through their own constructor.
QzGlobalResultsState::QzGlobalResultsState()
{
    // Inputs of the circle kernel rather than results, hence the nonzero height, step and count.
    FillSlots(m_globalStartX, 0.0);
    FillSlots(m_globalStartY, 5.0);
    FillSlots(m_globalStartStep, 0.25);
    FillSlots(m_globalStartCount, 300);

    // A placeholder, not a computed factor; only the status beside it tells the two apart.
    FillSlots(m_globalFsStatic, 1.0);
    FillSlots(m_globalXcStatic, 0.0);
    FillSlots(m_globalYcStatic, 0.0);
    // Must not be left at zero: GLOBAL_STATUS_VALID is 0, so an untouched slot would enter the
    // search for the governing factor with its placeholder 1.0.
    FillSlots(m_globalStatusStatic, GLOBAL_STATUS_NOT_COMPUTED);
    FillSlots(m_globalExitAngleStatic, 0.0);
    FillSlots(m_globalArcX1Static, 0.0);
    FillSlots(m_globalArcY1Static, 0.0);
    FillSlots(m_globalArcX2Static, 0.0);
    FillSlots(m_globalArcY2Static, 0.0);
    FillSlots(m_globalMomentSoilStatic, 0.0);
    FillSlots(m_globalMomentDrivingStatic, 0.0);
    FillSlots(m_globalMomentReinfStatic, 0.0);
    FillSlots(m_globalMomentBishopEStatic, 0.0);
    FillSlots(m_globalMomentBishopFStatic, 0.0);
    FillSlots(m_globalFsSeismic, 1.0);
    FillSlots(m_globalXcSeismic, 0.0);
    FillSlots(m_globalYcSeismic, 0.0);
    FillSlots(m_globalStatusSeismic, GLOBAL_STATUS_NOT_COMPUTED);
    FillSlots(m_globalExitAngleSeismic, 0.0);
    FillSlots(m_globalArcX1Seismic, 0.0);
    FillSlots(m_globalArcY1Seismic, 0.0);
    FillSlots(m_globalArcX2Seismic, 0.0);
    FillSlots(m_globalArcY2Seismic, 0.0);
    FillSlots(m_globalMomentSoilSeismic, 0.0);
    FillSlots(m_globalMomentDrivingSeismic, 0.0);
    FillSlots(m_globalMomentReinfSeismic, 0.0);
    FillSlots(m_globalMomentBishopESeismic, 0.0);
    FillSlots(m_globalMomentBishopFSeismic, 0.0);

    // The deep-seated arrays have 100 slots against 102 above, so indexes 100 and 101 exist only
    // in the exit-point arrays.
    FillSlots(m_deepFsStatic, 1.0);
    FillSlots(m_deepXcStatic, 0.0);
    FillSlots(m_deepYcStatic, 0.0);
    FillSlots(m_deepStatusStatic, GLOBAL_STATUS_NOT_COMPUTED);
    FillSlots(m_deepExitAngleStatic, 0.0);
    FillSlots(m_deepArcX1Static, 0.0);
    FillSlots(m_deepArcY1Static, 0.0);
    FillSlots(m_deepArcX2Static, 0.0);
    FillSlots(m_deepArcY2Static, 0.0);
    FillSlots(m_deepMomentSoilStatic, 0.0);
    FillSlots(m_deepMomentDrivingStatic, 0.0);
    FillSlots(m_deepMomentReinfStatic, 0.0);
    FillSlots(m_deepMomentBishopEStatic, 0.0);
    FillSlots(m_deepMomentBishopFStatic, 0.0);
    FillSlots(m_deepFsSeismic, 1.0);
    FillSlots(m_deepXcSeismic, 0.0);
    FillSlots(m_deepYcSeismic, 0.0);
    FillSlots(m_deepStatusSeismic, GLOBAL_STATUS_NOT_COMPUTED);
    FillSlots(m_deepExitAngleSeismic, 0.0);
    FillSlots(m_deepArcX1Seismic, 0.0);
    FillSlots(m_deepArcY1Seismic, 0.0);
    FillSlots(m_deepArcX2Seismic, 0.0);
    FillSlots(m_deepArcY2Seismic, 0.0);
    FillSlots(m_deepMomentSoilSeismic, 0.0);
    FillSlots(m_deepMomentDrivingSeismic, 0.0);
    FillSlots(m_deepMomentReinfSeismic, 0.0);
    FillSlots(m_deepMomentBishopESeismic, 0.0);
    FillSlots(m_deepMomentBishopFSeismic, 0.0);

    // One X row serves all eight Y rows; at zero, every profile point coincides with the toe.
    FillSlots(m_globalProfileX, 0.0);
    FillSlots(m_globalProfileY, 0.0);
    // Indexed by layer, not by exit point, although both can run from 0 to 99.
    FillSlots(m_globalPulloutStatic, 0.0);
    FillSlots(m_globalPulloutSeismic, 0.0);
}

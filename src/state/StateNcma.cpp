/*
 * Gives the arrays of the NCMA state their starting values; the scalars and the bulging curves get
 * theirs in the header. The arrays without an initialiser there hold indeterminate values until
 * this constructor has filled them, so a new one needs a line here.
 */
#include "state/StateNcma.h"

#include "state/FillSlots.h"

QzNcmaState::QzNcmaState()
{
    FillSlots(m_ncmaReserved5, 1.5);

    // Each type: one tested row, 22.9834 kN/m of blocks at 10 kN/m.
    for (int t = 0; t < 5; ++t) {
        for (int r = 0; r < 5; ++r) {
            // The marker weight takes rows 1 to 4 out of use, so their 10.0 strengths are only
            // fillers.
            const double weight = r == 0 ? 22.9834 : kAbsentTestPoint;
            m_ncmaUltBlockWeight[t][r] = weight;
            m_ncmaUltConnStrength[t][r] = 10.0;
            m_ncmaServBlockWeight[t][r] = weight;
            m_ncmaServConnStrength[t][r] = 10.0;
        }
    }

    FillSlots(m_bulgUltCapacity, 100.0);
    FillSlots(m_bulgServCapacity, 100.0);
    FillSlots(m_bulgBlockWeight, 1.0);
    FillSlots(m_facingLateralStress, 1.0);
    FillSlots(m_bulgFsUltStatic, 1.0);
    FillSlots(m_bulgFsServStatic, 1.0);
    FillSlots(m_bulgFsUltSeismic, 1.0);
    FillSlots(m_bulgFsServSeismic, 1.0);
    FillSlots(m_seisDynIncrement, 1.0);
    FillSlots(m_seisStrengthRatio, 0.0);
    FillSlots(m_seisTotalLoadA, 1.0);
    FillSlots(m_seisTotalLoadB, 1.0);
    FillSlots(m_seisInertiaIncrement, 0.0);

    FillSlots(m_reservedLayerValue, 0.0);
    FillSlots(m_reservedLayerFlag, 0);
    FillSlots(m_reservedLayerText, std::string("Not used"));
}

/*
 * Gives the facing record's arrays that have no member initialiser their starting values; until
 * this constructor runs their contents are indeterminate. One test row is repeated for all five
 * types, and the single deviating row is patched afterwards.
 */
#include "state/StateFacing.h"

#include "state/FillSlots.h"

namespace {

// Array references fix both sizes at compile time, so a table or row of another size does not
// compile.
void FillRows(double (&table)[5][5], const double (&row)[5])
{
    for (auto& r : table)
        for (int i = 0; i < 5; ++i)
            r[i] = row[i];
}

} // namespace

QzFacingState::QzFacingState()
{
    FillSlots(m_fullHeightToTmax, 1.0);
    FillSlots(m_fullHeightToTmaxAnl, 1.0);
    FillSlots(m_otherFacingToTmax, 1.0);
    FillSlots(m_otherFacingToTmaxNearLoads, 1.0);

    constexpr double absent = kAbsentTestPoint;
    const double cruSigma[5] = {50.0, 120.0, absent, absent, absent};
    const double crsSigma[5] = {0.0, 50.0, absent, absent, absent};
    // Pairs with crsSigma by column: 0 at 0 kPa, 0.895 at 50 kPa; the last three values sit at
    // absent points.
    const double crs[5] = {0.0, 0.895, 0.895, 0.895, 0.895};

    FillRows(m_connCRuSigma, cruSigma);
    FillSlots(m_connCRuValue, 0.9);
    FillRows(m_connCRsSigma, crsSigma);
    FillRows(m_connCRsValue, crs);
    // Type #5 of the DESIGN set starts at 0.89, unlike the other types and
    // the ANALYSIS set; existing projects were made with it.
    const double crsType5[5] = {0.0, 0.89, 0.89, 0.89, 0.89};
    // Must follow the FillRows call on this table, which writes row 4 too and would undo the 0.89.
    for (int i = 0; i < 5; ++i)
        m_connCRsValue[4][i] = crsType5[i];

    FillRows(m_connCRuSigmaAnl, cruSigma);
    FillSlots(m_connCRuValueAnl, 0.9);
    FillRows(m_connCRsSigmaAnl, crsSigma);
    FillRows(m_connCRsValueAnl, crs);

    const double crultSigma[5] = {50.0, 100.0, absent, absent, absent};
    const double crcrSigma[5] = {0.0, 50.0, 100.0, absent, absent};
    const double crcr[5] = {0.0, 0.6, 0.9, 0.9, 0.9};
    FillRows(m_connCRultSigma, crultSigma);
    FillSlots(m_connCRultValue, 1.0);
    FillRows(m_connCRcrSigma, crcrSigma);
    FillRows(m_connCRcrValue, crcr);

    FillSlots(m_otherFacingToTmaxAnl, 1.0);
    FillSlots(m_otherFacingToTmaxNearLoadsAnl, 1.0);
}

/*
 * Fills the layout arrays, which have no initialisers, and keeps the four layouts alike by writing
 * them in one loop from one design height. The constructor uses the default wall; a later call
 * with another height overwrites every slot and count.
 */
#include "state/StateLayouts.h"

#include "state/FillSlots.h"
#include "state/StateWall.h"

QzLayoutsState::QzLayoutsState()
{
    FillSlots(m_connSigma2020, 0.0);
    // Runs after the zero fill, which would otherwise erase the 50.
    for (auto& row : m_connSigma2020) row[1] = 50.0;
    FillSlots(m_layerUserFstar, 1.0);
    SetDefaultLayouts(kDefaultWallHeight + kDefaultEmbedment);
}

void QzLayoutsState::SetDefaultLayouts(double designHeight)
{
    constexpr int kDefaultLayers = 10;
    constexpr double kDefaultLength = 5.0; // m
    constexpr double kDefaultSh = 0.75;    // m

    for (int i = 0; i < kMaxLayers; ++i) {
        // For a design height of 10 m, slot 0 lies at 0.5 m, slot 9 at 9.5 m, and slots 10 to 99
        // get fill values.
        const bool used = i < kDefaultLayers;
        // Layer k = i + 1 lies at Hd (2k - 1) / 20.
        const double elevation = used ? designHeight * (2 * i + 1) / 20.0 : kUnusedElevation;

        m_geoLayerElevation[i] = elevation;
        m_geoLayerType[i] = used ? 1 : kUnusedTypeDesign;
        m_geoLayerElevationAnl[i] = elevation;
        m_geoLayerLengthAnl[i] = used ? kDefaultLength : kUnusedLengthAnalysis;
        m_geoLayerTypeAnl[i] = used ? 1 : kUnusedTypeAnalysis;

        m_metalLayerElevation[i] = elevation;
        m_metalLayerSh[i] = used ? kDefaultSh : kUnusedShDesign;
        m_metalLayerType[i] = used ? 1 : kUnusedTypeDesign;
        m_metalLayerElevationAnl[i] = elevation;
        m_metalLayerLengthAnl[i] = used ? kDefaultLength : kUnusedLengthAnalysis;
        m_metalLayerShAnl[i] = used ? kDefaultSh : kUnusedShAnalysis;
        m_metalLayerTypeAnl[i] = used ? 1 : kUnusedTypeAnalysis;
    }
    // Counts must equal the number of slots filled as used above.
    m_geoLayerCount = kDefaultLayers;
    m_geoLayerCountAnl = kDefaultLayers;
    m_metalLayerCount = kDefaultLayers;
    m_metalLayerCountAnl = kDefaultLayers;
}

#include "state/StateLayerValues.h"

#include <algorithm>
#include <iterator>

QzLayerValuesState::QzLayerValuesState()
{
    // Arrays whose default is not zero; the rest start through their
    // initialisers.
    std::fill(std::begin(m_layerRc), std::end(m_layerRc), 0.04);
    std::fill(std::begin(m_layerLtds), std::end(m_layerLtds), 450.0);
    std::fill(std::begin(m_layerSpecCdrStatic), std::end(m_layerSpecCdrStatic), 1.0);
    std::fill(std::begin(m_layerSh), std::end(m_layerSh), 1.0);
    std::fill(std::begin(m_typeTlot), std::end(m_typeTlot), 1000.0);
}

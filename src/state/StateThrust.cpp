#include "state/StateThrust.h"

#include <algorithm>
#include <iterator>

QzThrustState::QzThrustState()
{
    // Arrays whose default is not zero; the rest start through their
    // initialisers.
    std::fill(std::begin(m_stiffPhiLocal), std::end(m_stiffPhiLocal), 1.0);
    std::fill(std::begin(m_layerRcInput), std::end(m_layerRcInput), 1.0);
}

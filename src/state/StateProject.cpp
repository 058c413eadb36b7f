/*
 * Fills the three project arrays that have no initialiser in the header: reserved flags 0, print
 * sections 1.
 */
#include "state/StateProject.h"

#include <algorithm>
#include <iterator>

QzProjectState::QzProjectState()
{
    std::fill(std::begin(m_reservedFlagsLoaded), std::end(m_reservedFlagsLoaded), 0);
    std::fill(std::begin(m_reservedFlags), std::end(m_reservedFlags), 0);
    std::fill(std::begin(m_printSection), std::end(m_printSection), 1);
}

#include "state/StateInternalResults.h"

#include <algorithm>
#include <iterator>

QzInternalResultsState::QzInternalResultsState()
{
    // Every other field starts at zero through its initialiser.
    std::fill(std::begin(m_intFactorB1), std::end(m_intFactorB1), 1.0);
    std::fill(std::begin(m_intFactorB2), std::end(m_intFactorB2), 1.0);
    std::fill(std::begin(m_anaPulloutValueB), std::end(m_anaPulloutValueB), 1.0);
    std::fill(std::begin(m_anaPulloutValueC), std::end(m_anaPulloutValueC), 1.0);
}

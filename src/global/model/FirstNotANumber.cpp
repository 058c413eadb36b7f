/*
 * Whichever check first meets a NaN or an infinity stores the message; later checks then leave it
 * alone, so the order of calls decides which value is reported.
 */
#include "global/model/FirstNotANumber.h"

#include "projectfile/ProjectFieldPlaces.h"

#include <cmath>

namespace {

constexpr const char* kNotANumber = " is not a number.";

} // namespace

// An index of 0 or more adds a suffix before the name is translated: m_rorZoneL with index 2
// becomes m_rorZoneL[2].
void FirstNotANumber::Field(const char* field, double value, int index, int index2)
{
    if (Found() || std::isfinite(value)) return;
    std::string name = field;
    if (index >= 0) name += "[" + std::to_string(index) + "]";
    if (index2 >= 0) name += "[" + std::to_string(index2) + "]";
    m_reason = kolv::file::FieldAsTheUserSeesIt(name) + kNotANumber;
}

void FirstNotANumber::Named(const char* words, double value)
{
    if (!Found() && !std::isfinite(value)) m_reason = std::string(words) + kNotANumber;
}

void FirstNotANumber::Layer(const char* what, int layer, double value)
{
    if (!Found() && !std::isfinite(value))
        m_reason = std::string("The ") + what + " of layer #" + std::to_string(layer + 1) + kNotANumber;
}

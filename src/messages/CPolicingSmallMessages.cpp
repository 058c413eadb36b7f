// Messages of the small variants: the two-walls statement, the warning on
// the wall friction angle and the note on seismicity under NHI-10-024.

#include "messages/CPolicingTwo.h"
#include "messages/CPolicing_1094.h"
#include "messages/CPolicing_NY.h"
#include "messages/PolicingText.h"

using namespace policing;

namespace {
// Shared head of both statements. It ends in a blank so that the words starting with "button" can
// be appended directly.
const char* const kTwoWalls = "The offset of the upper wall segment renders two independent walls "
                              "(one is H1 high and the second is H2 high).  Use the Simple Geometry ";
}

// Fills only the text and the number and shows nothing, so it has to run before DoModal().
void CPolicingTwo::SetStatement221()
{
    m_message = std::string(kTwoWalls) + "button to design each wall.";
    m_number = "Statement No.221";
}

void CPolicingTwo::SetStatement223()
{
    m_message = std::string(kTwoWalls) + "button to analyze each wall.";
    m_number = "Statement No.223";
}

void CPolicing_1094::SetError1094()
{
    // The flag picks more than "deg." or the degree sign: the closing line is also worded and
    // spaced differently.
    const bool caret = CaretNotation(m_context.m_unitLabelVariant);
    m_message = "AASHTO limits Delta to max. 2/3 of\n\n"
                "Phi of reinforced soil ( = " +
                Fixed2(m_context.m_phiReinforced) +
                (caret ? "deg.)\n or Phi of retained soil ( = " : "° )\n or Phi of retained soil ( = ") +
                Fixed2(m_context.m_phiRetained) +
                (caret ? "deg.)\n\nContinue   or   Correct." : "° )\n\nContinue or correct.");
    // DoModal() derives the message number from this string and looks up the place to correct with
    // it, so a changed number can change which template is shown.
    m_number = "Error No.1094";
}

void CPolicing_NY::SetNote4005()
{
    m_message = "\nSeismicity used does not follow NHI-10-024.";
    m_number = "Note No.4005";
}

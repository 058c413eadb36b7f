/*
 * Builds a message box from one fixed template: the constructor keeps the texts and hands number
 * and text to the base dialog, and the data exchange ties the texts to the static controls.
 */
#include "support/TestMessage.h"

#include "framework/ui/DataExchange.h"

namespace kolv::test {

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1490, Static, "", {8, 7, 236, 66}, Center | Multiline},
    {fw::IDOK, DefButton, "&OK", {101, 106, 50, 14}},
    {1757, Static, "", {7, 112, 89, 8}},
    {2346, Static, "IDD_TEST_MESSAGE", {164, 112, 64, 8}},
};
const fw::DialogTemplate kTemplate{269, "IDD_TEST_MESSAGE", "Message", {150, 100, 252, 127}, {"Arial", 10}, kControls};
} // namespace

TestMessage::TestMessage(int number, std::string text, std::string caption)
    : fw::Dialog(kTemplate), m_message(std::move(text)), m_number("Error No." + std::to_string(number)),
      m_caption(std::move(caption))
{
    SetMessageNumber(number);
    // Takes the member, since `text` has already been moved from above.
    SetMessageText(m_message);
    SetDefaultAnswer(fw::IDOK); // closing it any way is OK
}

bool TestMessage::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    // Replaces the template's "Message".
    SetWindowText(m_caption);
    return true;
}

void TestMessage::DoDataExchange(fw::DataExchange& dx)
{
    // These ids must match the statics left empty in kControls; number 12 reads "Error No.12".
    fw::DDX_Text(dx, 1490, m_message);
    fw::DDX_Text(dx, 1757, m_number);
}

} // namespace kolv::test

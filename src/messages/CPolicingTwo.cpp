// The two-walls statement: construction and the dialog.

#include "messages/CPolicingTwo.h"
#include "messages/PolicingDialogs.h"


namespace {

using enum fw::ControlKind;
using namespace fw::st;

// Used both in the template and in DoModal(), which tells the dialog by this id which control
// takes the message text.
constexpr int kIdMessage = 1490;

// The criterion D > (H2 + E2)·tan(90 − φr) and q = γ·H1 are pictures.
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",                 {8, 7, 236, 25},   Center | Multiline},
    {-1,                        GroupBox,  "",                 {7, 34, 239, 28}},
    {-1,                        Static,    "Criterion for two independent walls:", {12, 45, 120, 8}},
    {-1,                        Picture,   "562",              {134, 41, 108, 16}},
    {-1,                        Static,    "NOTE:",            {8, 66, 24, 8}},
    {-1,                        Static,    "For the Design/Analysis of the lower wall, represent the upper wall as a surcharge load exerting, for example,",
                                                               {34, 66, 212, 16}, Multiline},
    {-1,                        Picture,   "498",              {34, 84, 40, 12}},
    {-1,                        Static,    ".  A properly  located  strip  footing  can  be", {76, 86, 170, 8}},
    {-1,                        Static,    "used  for such   representation.", {34, 96, 170, 8}},
    {fw::IDOK,                  DefButton, "&OK",              {101, 117, 50, 14}},
    {policing::kIdNumber,       Static,    "",                 {7, 123, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_TWO", {164, 123, 72, 8}},
};

// The area and the controls are laid out together: the button row ends at 131 of the 138 units of
// height, so a longer text means moving the rows below it and raising the height.
const fw::DialogTemplate kTemplate{445, "IDD_POLICING_TWO", "   You have two separate walls ....",
                                   {150, 100, 253, 138}, {"Arial", 8}, kControls, fw::ds::SysMenu};

} // namespace

// Takes the context from the application and hands over to the other constructor, so both set up
// the object the same way.
CPolicingTwo::CPolicingTwo(fw::Window* parent) : CPolicingTwo(PolicingContextFromApp(), parent) {}

// Leaves text and number empty; one of the SetStatement methods has to fill them before the dialog
// is shown.
CPolicingTwo::CPolicingTwo(const PolicingContext& context, fw::Window* parent) : m_context(context), m_parent(parent)
{
}

// The general text dialog is enough here, since "&OK" is the only button and no answer has to be
// kept in the object.
int CPolicingTwo::DoModal()
{
    policing::TextMessageDialog dlg(kTemplate, kIdMessage, m_message, m_number, m_context.m_hideDialogIds, fw::IDOK,
                                    m_parent);
    return dlg.DoModal();
}

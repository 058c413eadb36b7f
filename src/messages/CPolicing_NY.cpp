// The continue-or-cancel note: construction and the dialog.

#include "messages/CPolicing_NY.h"
#include "messages/PolicingDialogs.h"


namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kIdMessage = 1490;

const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",                {8, 7, 236, 58},   Center | Multiline},
    {fw::IDOK,                  DefButton, "C&ontinue",       {72, 74, 55, 14}},
    {fw::IDCANCEL,              Button,    "&Cancel",         {131, 74, 50, 14}},
    {policing::kIdNumber,       Static,    "",                {7, 81, 60, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_NY", {184, 81, 64, 8}},
};

const fw::DialogTemplate kTemplate{1039, "IDD_POLICING_NY", "Warning", {150, 100, 253, 95},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu};

} // namespace

CPolicing_NY::CPolicing_NY(fw::Window* parent) : CPolicing_NY(PolicingContextFromApp(), parent) {}

CPolicing_NY::CPolicing_NY(const PolicingContext& context, fw::Window* parent) : m_context(context), m_parent(parent)
{
}

// Continue ends with IDOK; Cancel, Esc and the close box with IDCANCEL.
int CPolicing_NY::DoModal()
{
    policing::TextMessageDialog dlg(kTemplate, kIdMessage, m_message, m_number, m_context.m_hideDialogIds, fw::IDCANCEL,
                                    m_parent);
    // What follows Continue is read as the user reaches it.
    dlg.SetGoOnAnswer(fw::IDOK);
    return dlg.DoModal();
}

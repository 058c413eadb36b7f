// The continue-or-cancel note: construction and the dialog.

#include "manager/messages/CPolicing_NY.h"
#include "manager/messages/PolicingDialogs.h"

#include "framework/ui/Dialog.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kIdMessage = 1490;

// The message and the number start empty because their text is known only when the dialog opens;
// OnInitDialog supplies both.
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",                {8, 7, 236, 58},   Center | Multiline},
    {fw::IDOK,                  DefButton, "C&ontinue",       {72, 74, 55, 14}},
    {fw::IDCANCEL,              Button,    "&Cancel",         {131, 74, 50, 14}},
    {policing::kIdNumber,       Static,    "",                {7, 81, 60, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_NY", {184, 81, 64, 8}},
};

const fw::DialogTemplate kTemplate{1039, "IDD_POLICING_NY", "Warning", {150, 100, 253, 95},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu};

// Continue ends with IDOK; Cancel, Esc and the close box with IDCANCEL:
// the framework's own OK and Cancel.
class PolicingNYDialog : public fw::Dialog {
public:
    // Keeps a reference to the message, not a copy, so the CPolicing_NY must outlive the dialog.
    // DoModal ensures this by holding the dialog as a local while it runs.
    PolicingNYDialog(const CPolicing_NY& message, int hideDialogIds, fw::Window* parent)
        : fw::Dialog(kTemplate, {}, parent), m_msg(message), m_hideDialogIds(hideDialogIds)
    {
    }

    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        SetDlgItemText(kIdMessage, m_msg.m_message);
        policing::SetUpMessageDialog(*this, policing::kMessageBackground, m_hideDialogIds, m_msg.m_number,
                                     m_msg.m_message);
        return true;
    }

private:
    const CPolicing_NY& m_msg;
    int m_hideDialogIds;
};

} // namespace

// Delegates to the other constructor, so the context is fetched from the application once, at
// construction, and not again when the note is shown.
CPolicing_NY::CPolicing_NY(fw::Window* parent) : CPolicing_NY(PolicingContextFromApp(), parent) {}

CPolicing_NY::CPolicing_NY(const PolicingContext& context, fw::Window* parent) : m_context(context), m_parent(parent)
{
}

int CPolicing_NY::DoModal()
{
    // A new dialog is built on each call, so m_message and m_number are read as they stand then,
    // and one object can be shown repeatedly. The result is IDOK when the user continues; a caller
    // should go on only for that value.
    PolicingNYDialog dlg(*this, m_context.m_hideDialogIds, m_parent);
    return dlg.DoModal();
}

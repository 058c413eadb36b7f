// The warning on the wall friction angle: construction and the dialog.

#include "messages/CPolicing_1094.h"
#include "messages/MendPlace.h"
#include "messages/PolicingDialogs.h"

#include "framework/ui/Dialog.h"

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kIdMessage = 1490;

// Used when no place is known for the message number: two buttons and no line about where to
// correct.
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",                   {8, 7, 272, 58},   Center | Multiline},
    {fw::IDOK,                  DefButton, "C&ontinue",          {73, 119, 69, 14}},
    {fw::IDCANCEL,              Button,    "&Return to Correct", {144, 119, 69, 14}},
    {policing::kIdNumber,       Static,    "",                   {7, 123, 60, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_1094",  {216, 123, 64, 8}},
};

const fw::DialogTemplate kTemplate{1119, "IDD_POLICING_1094", "Warning", {150, 100, 286, 139},
                                   {"Arial", 8}, kControls, fw::ds::SysMenu};

// Told by the run: where the delta is changed, and a button that goes there.
const fw::ControlTemplate kControlsWithPlace[] = {
    {kIdMessage,                Static,    "",                   {8, 7, 272, 58},   Center | Multiline},
    {policing::kIdPlace,        Static,    "",                   {8, 72, 272, 34},  Multiline},
    {fw::IDOK,                  DefButton, "C&ontinue",          {38, 119, 69, 14}},
    {fw::IDCANCEL,              Button,    "&Return to Correct", {109, 119, 69, 14}},
    {policing::kIdGoThere,      Button,    "&Go there",          {180, 119, 69, 14}, Hidden},
    {policing::kIdNumber,       Static,    "",                   {7, 139, 60, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_1094",  {216, 139, 64, 8}},
};
// Same dialog id and caption as the plain template, but 14 units higher: three buttons fill the
// row, so the number and the resource name move below it, from 123 to 139.
const fw::DialogTemplate kTemplateWithPlace{1119, "IDD_POLICING_1094", "Warning", {150, 100, 286, 153},
                                            {"Arial", 8}, kControlsWithPlace, fw::ds::SysMenu};

// Shows the warning and writes the user's answer straight into the CPolicing_1094 object it was
// given, which therefore has to outlive the dialog.
class Policing1094Dialog : public fw::Dialog {
public:
    Policing1094Dialog(CPolicing_1094& message, const std::optional<policing::MendPlace>& place, int hideDialogIds,
                       fw::Window* parent);

    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        // Clears the answer of an earlier showing, so a reused message object starts from
        // Continue.
        m_msg.m_returnToCorrect = 0;
        SetDlgItemText(kIdMessage, m_msg.m_message);
        policing::SetUpMessageDialog(*this, policing::kMessageBackground, m_hideDialogIds, m_msg.m_number,
                                     m_msg.m_message);
        // The place text and the "&Go there" button exist only in the template chosen when a place
        // is known, so this call depends on the same condition as that choice.
        if (m_place) policing::ShowMendPlace(*this, *m_place, m_msg.m_message);
        return true;
    }

private:
    static const fw::EventEntry kEvents[];

    void OnContinue()
    {
        m_msg.m_returnToCorrect = 0;
        EndDialog(fw::IDOK);
    }

    // Also Esc and the close box, which send Cancel.
    void OnReturnToCorrect()
    {
        m_msg.m_returnToCorrect = 1;
        EndDialog(fw::IDCANCEL);
    }

    // Returns to correct it, there.
    void OnGoThere()
    {
        // Going there also counts as returning: the answer is 1 and the dialog ends with IDCANCEL,
        // so a caller handles it like "&Return to Correct".
        policing::GoToMendPlace(GetMessageNumber());
        m_msg.m_returnToCorrect = 1;
        EndDialog(fw::IDCANCEL);
    }

    CPolicing_1094& m_msg;
    // A reference to the optional held in DoModal(), not a copy; a temporary passed here would be
    // gone before OnInitDialog reads it.
    const std::optional<policing::MendPlace>& m_place;
    int m_hideDialogIds;
};

using On = fw::On<Policing1094Dialog>;
// Continue and Cancel are routed through this table to the methods that record the answer before
// closing. A new button needs an entry here as well as a control in the template.
const fw::EventEntry Policing1094Dialog::kEvents[] = {
    On::Command(fw::IDOK, &Policing1094Dialog::OnContinue),
    On::Command(fw::IDCANCEL, &Policing1094Dialog::OnReturnToCorrect),
    On::Command(policing::kIdGoThere, &Policing1094Dialog::OnGoThere),
};

// Defined after the event table, whose size the dialog needs.
Policing1094Dialog::Policing1094Dialog(CPolicing_1094& message, const std::optional<policing::MendPlace>& place,
                                       int hideDialogIds, fw::Window* parent)
    : fw::Dialog(place ? kTemplateWithPlace : kTemplate, kEvents, parent), m_msg(message), m_place(place),
      m_hideDialogIds(hideDialogIds)
{
    // Taken from the text of m_number at construction, so SetError1094() must have run before the
    // dialog is built.
    SetMessageNumber(policing::MessageNumberOf(m_msg.m_number));
    // Names Continue as the answer that means going on.
    SetGoOnAnswer(fw::IDOK);
}

} // namespace

CPolicing_1094::CPolicing_1094(fw::Window* parent) : CPolicing_1094(PolicingContextFromApp(), parent) {}

CPolicing_1094::CPolicing_1094(const PolicingContext& context, fw::Window* parent)
    : m_context(context), m_parent(parent)
{
}

// The return value is the dialog's own result; the choice is also left in m_returnToCorrect.
int CPolicing_1094::DoModal()
{
    // Looked up at each showing from the current number. It is declared before the dialog, so it
    // is still alive when the dialog, which refers to it, is destroyed.
    const std::optional<policing::MendPlace> place = policing::MendPlaceOf(policing::MessageNumberOf(m_number));
    Policing1094Dialog dlg(*this, place, m_context.m_hideDialogIds, m_parent);
    return dlg.DoModal();
}

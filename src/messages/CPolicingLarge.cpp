// The long note: construction, caption and the dialog.

#include "messages/CPolicingLarge.h"
#include "messages/PolicingDialogs.h"

#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kIdMessage = 2774;
constexpr int kIdCgmFormulation = 2734;

// One text area for the three texts of a note: they are one text, cut where
// it was built in pieces (often mid-sentence), and read on as one
// (JoinedParts). The area takes no typing; Tab reaches it, and the keys
// scroll a text longer than the screen holds.
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Edit,      "",                      {7, 7, 262, 153},    Multiline | ReadOnly | VScroll | TabStop},
    {kIdCgmFormulation,         Button,    "CGM Basic Formulation", {196, 165, 50, 32},  Multiline | Hidden},
    {policing::kIdResourceName, Static,    "IDD_POLICING_LARGE",    {7, 170, 80, 8}},
    {fw::IDOK,                  DefButton, "&RETURN",               {112, 183, 50, 14}},
    {policing::kIdNumber,       Static,    "",                      {7, 189, 89, 8}},
};

// Placed at the top left corner of its owner's client area.
const fw::DialogTemplate kTemplate{814, "IDD_POLICING_LARGE", "Problem.......", {0, 0, 276, 204},
                                   {"Arial", 10}, kControls, fw::ds::SysMenu};

CPolicingLarge::Opener g_cgmFormulationOpener = nullptr;

class PolicingLargeDialog : public fw::Dialog {
public:
    PolicingLargeDialog(const fw::DialogTemplate& layout, const CPolicingLarge& message, int hideDialogIds,
                        fw::Window* parent);

    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        SetWindowText(CPolicingLarge::CaptionForKind(m_msg.m_kind));
        GetDlgItem(kIdCgmFormulation)
            ->ShowWindow(m_msg.m_kind == CPolicingLarge::KIND_CGM_ANSWER ? fw::SW_SHOW : fw::SW_HIDE);
        SetDlgItemText(kIdMessage, policing::JoinedParts({m_msg.m_message, m_msg.m_message2, m_msg.m_message3}));
        // The text on the note's own white, not as a field that is greyed.
        GetDlgItem(kIdMessage)->SetBackgroundColor(policing::kLongNoteBackground);
        policing::SetUpMessageDialog(*this, policing::kLongNoteBackground, m_hideDialogIds, m_msg.m_number,
                                     m_msg.m_message + m_msg.m_message2 + m_msg.m_message3);
        return true;
    }

private:
    static const fw::EventEntry kEvents[];

    void OnCgmBasicFormulation()
    {
        if (g_cgmFormulationOpener) g_cgmFormulationOpener();
    }

    const CPolicingLarge& m_msg;
    int m_hideDialogIds;
};

using On = fw::On<PolicingLargeDialog>;
const fw::EventEntry PolicingLargeDialog::kEvents[] = {
    On::Command(kIdCgmFormulation, &PolicingLargeDialog::OnCgmBasicFormulation),
};

// Defined after the event table, whose size the dialog needs.
PolicingLargeDialog::PolicingLargeDialog(const fw::DialogTemplate& layout, const CPolicingLarge& message,
                                         int hideDialogIds, fw::Window* parent)
    : fw::Dialog(layout, kEvents, parent), m_msg(message), m_hideDialogIds(hideDialogIds)
{
    SetMessageNumber(policing::MessageNumberOf(m_msg.m_number));
    SetDefaultAnswer(fw::IDOK); // every way of closing means the same
}

} // namespace

CPolicingLarge::CPolicingLarge(fw::Window* parent) : CPolicingLarge(PolicingContextFromApp(), parent) {}

CPolicingLarge::CPolicingLarge(const PolicingContext& context, fw::Window* parent)
    : m_context(context), m_parent(parent)
{
}

const char* CPolicingLarge::CaptionForKind(int kind)
{
    switch (kind) {
    case KIND_FYI: return "   F Y I";
    case KIND_NOTE:
    case KIND_CGM_NOTE: return "   N O T E";
    case KIND_CGM_ANSWER: return "   Answer . . .";
    default: return "   Problem . . .";
    }
}

void CPolicingLarge::SetCgmFormulationOpener(Opener opener) { g_cgmFormulationOpener = opener; }

int CPolicingLarge::DoModal()
{
    const std::string text = policing::JoinedParts({m_message, m_message2, m_message3});
    const policing::GrownLayout layout(kTemplate, {{kIdMessage, text}});
    PolicingLargeDialog dlg(layout.Template(), *this, m_context.m_hideDialogIds, m_parent);
    return dlg.DoModal();
}

void CPolicingLarge::Put(std::string message, std::string message2, const char* number, std::string message3)
{
    m_message = std::move(message);
    m_message2 = std::move(message2);
    m_message3 = std::move(message3);
    m_number = number;
}

// The continue-or-return warning: construction, caption and the dialog.

#include "messages/CPolicingThree.h"
#include "messages/PolicingDialogs.h"

#include "state/Codes.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <utility>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kIdMessage = 1490;
constexpr int kIdSummaryPicture = 2497; // face of the soils-and-loads button of the result screens
constexpr int kIdWedgePicture = 2499;   // face of the button "Kae:View Wedges"

// One text area for both texts of a warning: they are one text, cut where
// it was built in pieces (often mid-sentence), and read on as one
// (JoinedParts).
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",                   {7, 7, 262, 112},   Multiline},
    {kIdSummaryPicture,         Picture,   "1020",               {272, 55, 36, 20},  Hidden},
    {kIdWedgePicture,           Picture,   "1021",               {272, 77, 36, 20},  Hidden},
    {fw::IDOK,                  DefButton, "C&ontinue",          {101, 127, 50, 14}},
    {fw::IDCANCEL,              Button,    "&RETURN to Change",  {155, 127, 75, 14}},
    {policing::kIdNumber,       Static,    "",                   {7, 132, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_THREE", {236, 132, 72, 8}},
};

const fw::DialogTemplate kTemplate{518,           "IDD_POLICING_THREE", "  W A R N I N G",
                                   {150, 100, 314, 148}, {"Arial", 10}, kControls,
                                   fw::ds::SysMenu | fw::ds::ClientEdge};

class PolicingThreeDialog : public fw::Dialog {
public:
    PolicingThreeDialog(CPolicingThree& message, int hideDialogIds, fw::Window* parent)
        : fw::Dialog(kTemplate, {}, parent), m_msg(message), m_hideDialogIds(hideDialogIds)
    {
    }

    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        SetWindowText(CPolicingThree::CaptionForKind(m_msg.m_kind));
        if (m_msg.m_kind == CPolicingThree::KIND_WARNING_SUMMARY_BUTTON ||
            m_msg.m_kind == CPolicingThree::KIND_WARNING_WEDGE_BUTTONS)
            GetDlgItem(kIdSummaryPicture)->ShowWindow(fw::SW_SHOW);
        if (m_msg.m_kind == CPolicingThree::KIND_WARNING_WEDGE_BUTTONS) GetDlgItem(kIdWedgePicture)->ShowWindow(fw::SW_SHOW);
        SetDlgItemText(kIdMessage, policing::JoinedParts({m_msg.m_message, m_msg.m_message2}));
        policing::SetUpMessageDialog(*this, policing::kMessageBackground, m_hideDialogIds, m_msg.m_number,
                                     m_msg.m_message + m_msg.m_message2);
        return true;
    }

    // Continue.
    void OnOK() override
    {
        m_msg.m_returnToChange = 0;
        EndDialog(fw::IDOK);
    }

    // RETURN to Change, Esc and the close box.
    void OnCancel() override
    {
        m_msg.m_returnToChange = 1;
        EndDialog(fw::IDCANCEL);
    }

private:
    CPolicingThree& m_msg;
    int m_hideDialogIds;
};

} // namespace

CPolicingThree::CPolicingThree(fw::Window* parent) : CPolicingThree(PolicingContextFromApp(), parent) {}

CPolicingThree::CPolicingThree(const PolicingContext& context, fw::Window* parent)
    : m_imperial(context.m_unitSystem == UNITS_IMPERIAL ? 1 : 0), m_context(context), m_parent(parent)
{
}

const char* CPolicingThree::CaptionForKind(int kind)
{
    switch (kind) {
    case KIND_CONSTRAINTS: return "CONSTRAINTS CANNOT BE IMPOSED";
    case KIND_DEVIATION_AASHTO: return "Warning:  Devietion from AASHTO";
    case KIND_PROBLEM: return "Problem.....";
    case KIND_DEVIATION_STIFFNESS: return "Warning:  Devietion from Stiffness Method 2020";
    default: return "  W A R N I N G";
    }
}

int CPolicingThree::DoModal()
{
    PolicingThreeDialog dlg(*this, m_context.m_hideDialogIds, m_parent);
    return dlg.DoModal();
}

void CPolicingThree::Put(std::string message, std::string message2, const char* number)
{
    m_message = std::move(message);
    m_message2 = std::move(message2);
    m_number = number;
}

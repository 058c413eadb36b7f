// The continue-or-return warning: construction, caption and the dialog.

#include "messages/CPolicingThree.h"
#include "messages/MendPlace.h"
#include "messages/PolicingDialogs.h"

#include "messages/MessageFlow.h"
#include "state/Codes.h"
#include "framework/gfx/DC.h"
#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int kIdMessage = 1490;
constexpr int kIdSummaryPicture = 2497; // face of the soils-and-loads button of the result screens
constexpr int kIdWedgePicture = 2499;   // face of the button "Kae:View Wedges"
constexpr int kIdFlow = 2500;           // the text with the pictures in its lines
constexpr int kIdReturnThere = 2778;    // "RETURN to Change" that goes where it is changed

// The words each picture stands after, in the messages that point at a
// button in words.
struct PictureAnchor {
    std::string_view number;
    int pictureId;
    std::string_view after;
};
constexpr PictureAnchor kAnchors[] = {
    {"Error No.3203", kIdSummaryPicture, "Click on button"},
    {"Error No.3205", kIdSummaryPicture, "Click on"},
    {"Error No.3205", kIdWedgePicture, "click on another button"},
};

// One text area for both texts of a warning: they are one text, cut where
// it was built in pieces (often mid-sentence), and read on as one
// (JoinedParts).
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",                   {7, 7, 262, 112},   Multiline},
    {kIdSummaryPicture,         Picture,   "1020",               {272, 55, 36, 20},  Hidden},
    {kIdWedgePicture,           Picture,   "1021",               {272, 77, 36, 20},  Hidden},
    {kIdFlow,                   Custom,    "",                   {7, 7, 300, 114},   Hidden},
    {fw::IDOK,                  DefButton, "C&ontinue",          {101, 127, 50, 14}},
    {fw::IDCANCEL,              Button,    "&RETURN to Change",  {155, 127, 75, 14}},
    {policing::kIdNumber,       Static,    "",                   {7, 132, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_THREE", {236, 132, 72, 8}},
};

const fw::DialogTemplate kTemplate{518,           "IDD_POLICING_THREE", "  W A R N I N G",
                                   {150, 100, 314, 148}, {"Arial", 10}, kControls,
                                   fw::ds::SysMenu | fw::ds::ClientEdge};

// Told by a run that knows where what it warns of is changed: that place
// under the text, and "RETURN to Change" goes there (Esc and the close box
// only return).
const fw::ControlTemplate kControlsWithPlace[] = {
    {kIdMessage,                Static,    "",                   {7, 7, 262, 112},   Multiline},
    {kIdSummaryPicture,         Picture,   "1020",               {272, 55, 36, 20},  Hidden},
    {kIdWedgePicture,           Picture,   "1021",               {272, 77, 36, 20},  Hidden},
    {kIdFlow,                   Custom,    "",                   {7, 7, 300, 114},   Hidden},
    {policing::kIdPlace,        Static,    "",                   {7, 125, 300, 26},  Multiline},
    {fw::IDOK,                  DefButton, "C&ontinue",          {101, 155, 50, 14}},
    {kIdReturnThere,            Button,    "&RETURN to Change",  {155, 155, 75, 14}},
    {policing::kIdNumber,       Static,    "",                   {7, 160, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING_THREE", {236, 160, 72, 8}},
};
const fw::DialogTemplate kTemplateWithPlace{518,           "IDD_POLICING_THREE", "  W A R N I N G",
                                            {150, 100, 314, 176}, {"Arial", 10}, kControlsWithPlace,
                                            fw::ds::SysMenu | fw::ds::ClientEdge};

class PolicingThreeDialog : public fw::Dialog {
public:
    PolicingThreeDialog(CPolicingThree& message, const std::optional<policing::MendPlace>& place, int hideDialogIds,
                        fw::Window* parent);

    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        SetWindowText(CPolicingThree::CaptionForKind(m_msg.m_kind));
        // The pictures of the buttons the words point at stand in the text's
        // lines, each where the words name it.
        if (m_msg.m_kind == CPolicingThree::KIND_WARNING_SUMMARY_BUTTON ||
            m_msg.m_kind == CPolicingThree::KIND_WARNING_WEDGE_BUTTONS)
            m_pictures.push_back(kIdSummaryPicture);
        if (m_msg.m_kind == CPolicingThree::KIND_WARNING_WEDGE_BUTTONS) m_pictures.push_back(kIdWedgePicture);
        SetDlgItemText(kIdMessage, policing::JoinedParts({m_msg.m_message, m_msg.m_message2}));
        if (!m_pictures.empty()) {
            GetDlgItem(kIdMessage)->ShowWindow(fw::SW_HIDE);
            GetDlgItem(kIdFlow)->ShowWindow(fw::SW_SHOW);
        }
        policing::SetUpMessageDialog(*this, policing::kMessageBackground, m_hideDialogIds, m_msg.m_number,
                                     m_msg.m_message + m_msg.m_message2);
        // Its "RETURN to Change" goes there where the program can open it.
        if (m_place) policing::ShowMendPlace(*this, *m_place, m_msg.m_message + m_msg.m_message2);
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

    // RETURN to Change where the place is known: there.
    void OnReturnThere()
    {
        if (m_place && m_place->canOpen) policing::GoToMendPlace(GetMessageNumber());
        OnCancel();
    }

private:
    void OnDrawFlow(fw::DC& dc, const fw::Rect& rect)
    {
        const std::string text = GetDlgItemText(kIdMessage);
        std::vector<policing::FlowPicture> pictures;
        for (int id : m_pictures) {
            std::string_view after;
            for (const PictureAnchor& a : kAnchors)
                if (a.number == m_msg.m_number && a.pictureId == id && text.find(a.after) != std::string::npos) {
                    after = a.after;
                    break;
                }
            const fw::Rect r = GetControlRect(id);
            pictures.push_back({after, GetDlgItem(id)->PictureName(), fw::Size{r.Width(), r.Height()}});
        }
        const fw::Font oldFont = dc.SelectFont(dc.PointFont(100, "Arial"));
        const int lineHeight = dc.GetTextExtent("Ag").cy;
        const policing::FlowLayout flow = policing::FlowMessage(
            text, pictures, rect.Width(), lineHeight, [&dc](std::string_view s) { return dc.GetTextExtent(s).cx; });
        dc.FillSolidRect(rect, policing::kMessageBackground);
        dc.SetTextColor(fw::kBlack);
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
        for (const policing::FlowPiece& p : flow.pieces) {
            const fw::Rect at{rect.left + p.rect.left, rect.top + p.rect.top, rect.left + p.rect.right, rect.top + p.rect.bottom};
            if (p.picture.empty())
                dc.TextOut(at.left, at.top, p.text);
            else
                fw::GetBackend().DrawNamedPicture(p.picture, dc, at);
        }
        dc.SelectFont(oldFont);
    }

    static const fw::EventEntry kEvents[];
    CPolicingThree& m_msg;
    const std::optional<policing::MendPlace>& m_place;
    int m_hideDialogIds;
    std::vector<int> m_pictures;
};

using On = fw::On<PolicingThreeDialog>;
const fw::EventEntry PolicingThreeDialog::kEvents[] = {
    On::DrawItem(kIdFlow, &PolicingThreeDialog::OnDrawFlow),
    On::Command(kIdReturnThere, &PolicingThreeDialog::OnReturnThere),
};

PolicingThreeDialog::PolicingThreeDialog(CPolicingThree& message, const std::optional<policing::MendPlace>& place,
                                         int hideDialogIds, fw::Window* parent)
    : fw::Dialog(place ? kTemplateWithPlace : kTemplate, kEvents, parent), m_msg(message), m_place(place),
      m_hideDialogIds(hideDialogIds)
{
    SetMessageNumber(policing::MessageNumberOf(m_msg.m_number));
    SetGoOnAnswer(fw::IDOK);
}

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
    const std::optional<policing::MendPlace> place = policing::MendPlaceOf(policing::MessageNumberOf(m_number));
    PolicingThreeDialog dlg(*this, place, m_context.m_hideDialogIds, m_parent);
    return dlg.DoModal();
}

void CPolicingThree::Put(std::string message, std::string message2, const char* number)
{
    m_message = std::move(message);
    m_message2 = std::move(message2);
    m_number = number;
}

// The numbered message dialog: construction, caption and the modal dialog.
// The message texts are in CPolicingErrors*.cpp and CPolicingNotes.cpp.

#include "messages/CPolicing.h"
#include "messages/MendPlace.h"
#include "messages/PolicingDialogs.h"
#include "messages/PolicingText.h"

#include "state/Units.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Events.h"

#include <utility>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// The three templates below share these ids, so OnInitDialog() fills the message and shows the
// picture without knowing which template is in use.
constexpr int kIdMessage = 1490;
constexpr int kIdSeismicPicture = 2497;

// The layout for a message without a place to go to. The picture starts hidden and appears for the
// seismic checkmark kind alone.
const fw::ControlTemplate kControls[] = {
    {kIdMessage,                Static,    "",             {8, 7, 236, 66},   Center | Multiline},
    {kIdSeismicPicture,         Picture,   "1067",         {70, 91, 115, 13}, Hidden},
    {fw::IDOK,                  DefButton, "&OK",          {101, 106, 50, 14}},
    {policing::kIdNumber,       Static,    "",             {7, 112, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING", {164, 112, 64, 8}},
};

// The template caption is always replaced by the caption of the kind.
const fw::DialogTemplate kTemplate{269,           "IDD_POLICING", "Conflict -- before running . . . .",
                                   {150, 100, 252, 127}, {"Arial", 10}, kControls,
                                   fw::ds::SysMenu | fw::ds::ClientEdge};

// A message of the run that knows where what it refuses is changed: that
// place under the message, and a button that goes there.
const fw::ControlTemplate kControlsWithPlace[] = {
    {kIdMessage,                Static,    "",             {8, 7, 236, 66},   Center | Multiline},
    {policing::kIdPlace,        Static,    "",             {8, 77, 236, 34},  Multiline},
    {kIdSeismicPicture,         Picture,   "1067",         {70, 113, 115, 13}, Hidden},
    {fw::IDOK,                  DefButton, "&OK",          {70, 130, 50, 14}},
    {policing::kIdGoThere,      Button,    "&Go there",    {126, 130, 56, 14}, Hidden},
    {policing::kIdNumber,       Static,    "",             {7, 150, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING", {164, 150, 64, 8}},
};
const fw::DialogTemplate kTemplateWithPlace{269,           "IDD_POLICING", "Conflict -- before running . . . .",
                                            {150, 100, 252, 162}, {"Arial", 10}, kControlsWithPlace,
                                            fw::ds::SysMenu | fw::ds::ClientEdge};

// The same, naming under the place what else stops the run.
const fw::ControlTemplate kControlsWithOthers[] = {
    {kIdMessage,                Static,    "",             {8, 7, 236, 66},   Center | Multiline},
    {policing::kIdPlace,        Static,    "",             {8, 77, 236, 34},  Multiline},
    {policing::kIdOthers,       Static,    "",             {8, 115, 236, 90}, Multiline},
    {kIdSeismicPicture,         Picture,   "1067",         {70, 209, 115, 13}, Hidden},
    {fw::IDOK,                  DefButton, "&OK",          {70, 226, 50, 14}},
    {policing::kIdGoThere,      Button,    "&Go there",    {126, 226, 56, 14}, Hidden},
    {policing::kIdNumber,       Static,    "",             {7, 246, 89, 8}},
    {policing::kIdResourceName, Static,    "IDD_POLICING", {164, 246, 64, 8}},
};
// From the picture down, every control sits 96 units lower than in the template with a place alone
// (OK at 226 instead of 130), and the dialog is 96 units taller (258 instead of 162). That makes
// room for the list of the others, 90 units high; a change of that height has to move all of these
// together.
const fw::DialogTemplate kTemplateWithOthers{269,           "IDD_POLICING", "Conflict -- before running . . . .",
                                             {150, 100, 252, 258}, {"Arial", 10}, kControlsWithOthers,
                                             fw::ds::SysMenu | fw::ds::ClientEdge};

// Picks the smallest layout that holds what there is to say. The templates are constants at
// namespace scope, so the returned reference stays valid for the life of the dialog.
const fw::DialogTemplate& TemplateFor(const std::optional<policing::MendPlace>& place)
{
    if (!place) return kTemplate;
    return place->others.empty() ? kTemplateWithPlace : kTemplateWithOthers;
}

// Shows one message modally and remembers whether the user left by the button that goes to the
// place. It keeps references to the message and the place and copies neither, so both must outlive
// the dialog.
class PolicingDialog : public fw::Dialog {
public:
    PolicingDialog(const CPolicing& message, const std::optional<policing::MendPlace>& place, int hideDialogIds,
                   fw::Window* parent);

    bool OnInitDialog() override
    {
        // The base class goes first, before the code below looks up controls and sets their texts.
        fw::Dialog::OnInitDialog();
        SetWindowText(CPolicing::CaptionShown(m_msg.m_kind));
        if (m_msg.m_kind == CPolicing::POLICING_SEISMIC_CHECKMARK) GetDlgItem(kIdSeismicPicture)->ShowWindow(fw::SW_SHOW);
        SetDlgItemText(kIdMessage, m_msg.m_message);
        policing::SetUpMessageDialog(*this, policing::kMessageBackground, m_hideDialogIds, m_msg.m_number,
                                     m_msg.m_message);
        // The templates with the controls for a place are used exactly when m_place has a value,
        // so this call needs the same condition.
        if (m_place) policing::ShowMendPlace(*this, *m_place, m_msg.m_message);
        return true;
    }

private:
    static const fw::EventEntry kEvents[];

    void OnGoThere()
    {
        // The dialog ends with IDOK here too, so the result of DoModal() can't tell this button
        // from OK; the flag does, and it is read after the dialog has closed.
        m_wentThere = true;
        policing::GoToMendPlace(GetMessageNumber());
        EndDialog(fw::IDOK);
    }

public:
    bool WentThere() const { return m_wentThere; }

private:
    bool m_wentThere = false;
    const CPolicing& m_msg;
    // Refers to the caller's optional itself. Passing a plain MendPlace to the constructor would
    // create a temporary optional that is gone before DoModal() runs.
    const std::optional<policing::MendPlace>& m_place;
    int m_hideDialogIds;
};

using On = fw::On<PolicingDialog>;
const fw::EventEntry PolicingDialog::kEvents[] = {
    On::Command(policing::kIdGoThere, &PolicingDialog::OnGoThere),
};

// Defined after the event table, whose size the dialog needs.
PolicingDialog::PolicingDialog(const CPolicing& message, const std::optional<policing::MendPlace>& place,
                               int hideDialogIds, fw::Window* parent)
    : fw::Dialog(TemplateFor(place), kEvents, parent), m_msg(message), m_place(place),
      m_hideDialogIds(hideDialogIds)
{
    // OnGoThere() asks for this number again to find the place, so it has to be set before the
    // dialog runs.
    SetMessageNumber(policing::MessageNumberOf(m_msg.m_number));
    // Nobody reads the result; a batch run simply acknowledges.
    SetDefaultAnswer(fw::IDOK);
}

} // namespace

CPolicing::CPolicing(fw::Window* parent) : CPolicing(PolicingContextFromApp(), parent) {}

CPolicing::CPolicing(const PolicingContext& context, fw::Window* parent) : m_context(context), m_parent(parent)
{
    // The factors hold from construction on, so that a catalogue operation
    // called before DoModal() finds them valid.
    m_imperial = context.m_unitSystem == UNITS_IMPERIAL ? 1 : 0;
    // Any unit system other than imperial gets the SI factors.
    const UnitFactors factors = UnitFactorsFor(m_imperial ? UNITS_IMPERIAL : UNITS_SI);
    m_lengthFactor = factors.length;
    m_stressFactor = factors.pressure;
    m_lineLoadFactor = factors.forcePerLength;
    m_forceFactor = factors.force;
    m_unitWeightFactor = factors.unitWeight;
}

// A kind without a case of its own falls under the conflict caption, and CaptionShown() relies on
// that.
const char* CPolicing::CaptionForKind(int kind)
{
    switch (kind) {
    case POLICING_POSSIBLE_CONFLICT: return "Possible Conflict -- before running . . . .";
    case POLICING_NOTE: return "  N O T E";
    default: return "Conflict -- before running . . . .";
    }
}

std::string CPolicing::CaptionShown(int kind)
{
    const std::string own = CaptionForKind(kind);
    // Compares the texts and not the kinds, so every kind that falls back to the conflict caption
    // can take the name of the dialog being left. Notes and possible conflicts keep their own
    // caption.
    if (own != CaptionForKind(POLICING_CONFLICT)) return own;
    // Nothing is being run while the user types: the value he leaves is
    // refused by the dialog he types in, under its name.
    if (const fw::Dialog* typedIn = fw::DialogBeingLeft())
        if (std::string caption = typedIn->GetWindowText(); !caption.empty()) return caption;
    // Reached when no dialog is being left, or when the one being left has an empty title.
    return own;
}

// The place is looked up from m_number on each call, so the message and its number must be put in
// before this. The local optional is declared ahead of the dialog because the dialog refers to it.
int CPolicing::DoModal()
{
    const std::optional<policing::MendPlace> place = policing::MendPlaceOf(policing::MessageNumberOf(m_number));
    PolicingDialog dlg(*this, place, m_context.m_hideDialogIds, m_parent);
    return dlg.DoModal();
}

// Shows a text with a place the caller already knows, without looking one up by number. Returns
// true only if the user chose to go there; closing with OK gives false.
bool policing::TellAtPlace(const std::string& text, const MendPlace& place)
{
    CPolicing message;
    message.m_message = text;
    // A named optional, since the dialog keeps a reference to it until after WentThere() is read.
    const std::optional<MendPlace> at = place;
    PolicingDialog dlg(message, at, message.Context().m_hideDialogIds, nullptr);
    dlg.DoModal();
    return dlg.WentThere();
}

// Only stores the text and its number; nothing appears until DoModal() is called.
void CPolicing::Put(std::string message, const char* number)
{
    m_message = std::move(message);
    m_number = number;
}

bool CPolicing::Caret() const { return policing::CaretNotation(m_context.m_unitLabelVariant); }

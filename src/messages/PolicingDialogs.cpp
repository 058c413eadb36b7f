#include "messages/PolicingDialogs.h"

#include "messages/MendPlace.h"

#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <cctype>

namespace policing {

int MessageNumberOf(const std::string& label)
{
    std::size_t start = label.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(label[start - 1]))) --start;
    if (start == label.size()) return 0;
    // Labels carry at most a few digits; anything longer is no number.
    if (label.size() - start > 9) return 0;
    return std::stoi(label.substr(start));
}

std::string JoinedParts(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        const char last = text.empty() ? ' ' : text.back();
        if (last != ' ' && last != '\n' && last != '\r') text += ' ';
        text += part;
    }
    return text;
}

void SetUpMessageDialog(fw::Dialog& dlg, fw::Color background, int hideDialogIds, const std::string& number,
                        const std::string& recordText)
{
    dlg.SetBackgroundColor(background);
    dlg.SetTextColor(fw::kBlack);
    if (fw::Control* name = dlg.GetDlgItem(kIdResourceName)) name->ShowWindow(hideDialogIds == 1 ? fw::SW_HIDE : fw::SW_SHOW);
    dlg.SetDlgItemText(kIdNumber, number);
    dlg.SetMessageNumber(MessageNumberOf(number));
    dlg.SetMessageText(recordText);
}

void ShowMendPlace(fw::Dialog& dlg, const MendPlace& place, const std::string& message)
{
    std::string shown = place.line;
    if (dlg.GetDlgItem(kIdOthers))
        dlg.SetDlgItemText(kIdOthers, place.others);
    else if (!place.others.empty())
        shown += (shown.empty() ? "" : "\n\n") + place.others;
    dlg.SetDlgItemText(kIdPlace, shown);
    if (fw::Control* go = dlg.GetDlgItem(kIdGoThere)) go->ShowWindow(place.canOpen ? fw::SW_SHOW : fw::SW_HIDE);
    std::string record = message;
    for (const std::string* part : {&place.line, &place.others})
        if (!part->empty()) record += "\n\n" + *part;
    dlg.SetMessageText(record);
}

TextMessageDialog::TextMessageDialog(const fw::DialogTemplate& t, int messageId, const std::string& message,
                                     const std::string& number, int hideDialogIds, int defaultAnswer,
                                     fw::Window* parent)
    : fw::Dialog(t, {}, parent), m_messageId(messageId), m_message(message), m_number(number),
      m_hideDialogIds(hideDialogIds)
{
    SetMessageNumber(MessageNumberOf(number));
    SetDefaultAnswer(defaultAnswer);
}

bool TextMessageDialog::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    SetDlgItemText(m_messageId, m_message);
    SetUpMessageDialog(*this, kMessageBackground, m_hideDialogIds, m_number, m_message);
    return true;
}

} // namespace policing

/*
 * Prepares a message dialog with its colours, resource name, number and text, and reads the
 * numeric message number from the end of the number label.
 */
#include "manager/messages/PolicingDialogs.h"

#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <cctype>

namespace policing {

// Walks back over the trailing digits: "Conflict 914" gives 914, and a label without any gives 0.
int MessageNumberOf(const std::string& label)
{
    std::size_t start = label.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(label[start - 1]))) --start;
    if (start == label.size()) return 0;
    // Labels carry at most a few digits; anything longer is no number.
    if (label.size() - start > 9) return 0;
    // At most nine digits get here, which fit a 32-bit int.
    return std::stoi(label.substr(start));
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

} // namespace policing

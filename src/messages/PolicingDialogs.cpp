#include "messages/PolicingDialogs.h"

#include "messages/MendPlace.h"

#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <algorithm>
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

namespace {

// The lines a text takes in an area `width` dialog units wide, each of its
// lines wrapped at blanks, a character as wide as the font's average (four
// units across). Words are mostly of narrower letters: a text is counted
// rather long than short.
int LinesOf(std::string_view text, int width)
{
    const int perLine = std::max(1, width / 4);
    int lines = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        int column = 0;
        int wrapped = 1;
        std::size_t at = from;
        while (at < end) {
            std::size_t blank = text.find(' ', at);
            if (blank == std::string_view::npos || blank > end) blank = end;
            int word = 0;
            for (std::size_t i = at; i < blank; ++i)
                if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++word;
            if (column > 0 && column + 1 + word > perLine) {
                ++wrapped;
                column = 0;
            }
            column += (column > 0 ? 1 : 0) + word;
            while (column > perLine) { // a word longer than a line
                ++wrapped;
                column -= perLine;
            }
            at = blank + 1;
        }
        lines += wrapped;
        from = end + 1;
    }
    return lines;
}

} // namespace

GrownLayout::GrownLayout(const fw::DialogTemplate& t,
                         std::initializer_list<std::pair<int, std::string_view>> areas)
    : m_controls(t.controls.begin(), t.controls.end()), m_template(t)
{
    constexpr int kLineHeight = 8; // dialog units: one line of the font
    constexpr int kEditMargins = 6; // a text box's frame and inner margins
    constexpr int kScrollBar = 12;  // kept free for the bar a long text shows
    const auto find = [this](int id) {
        return std::ranges::find_if(m_controls, [id](const fw::ControlTemplate& c) { return c.id == id; });
    };
    // What each area wants, in the template's order.
    std::vector<std::pair<int, int>> grows; // id, dialog units
    int total = 0;
    for (const auto& [id, text] : areas) {
        const auto area = find(id);
        if (area == m_controls.end()) continue;
        const bool box = area->kind == fw::ControlKind::Edit;
        const int wanted = LinesOf(text, area->rect.cx - (box ? kScrollBar : 0)) * kLineHeight + (box ? kEditMargins : 0);
        grows.push_back({id, std::max(0, wanted - area->rect.cy)});
        total += grows.back().second;
    }
    // The dialog's frame and title take some pixels of the screen too.
    constexpr int kFramePixels = 48;
    const fw::Size screen = fw::GetBackend().WorkAreaSize();
    const int unitsDown = std::max(1, fw::BaseUnitsOf(t.font).cy);
    const int mostHigh = std::max(t.rect.cy, (screen.cy - kFramePixels) * 8 / unitsDown);
    if (const int over = t.rect.cy + total - mostHigh; over > 0 && !grows.empty()) {
        // The first area gives up the room, and scrolls.
        auto& [id, grow] = grows.front();
        grow = std::max(0, grow - over);
        fw::ControlTemplate& first = *find(id);
        if (first.kind == fw::ControlKind::Static) {
            first.kind = fw::ControlKind::Edit;
            first.style = (first.style & ~fw::st::Center) | fw::st::Multiline | fw::st::ReadOnly | fw::st::VScroll |
                          fw::st::TabStop;
        }
    }
    for (const auto& [id, grow] : grows) {
        if (grow == 0) continue;
        fw::ControlTemplate& area = *find(id);
        const int bottom = area.rect.y + area.rect.cy;
        for (fw::ControlTemplate& c : m_controls)
            if (&c != &area && c.rect.y >= bottom) c.rect.y += grow;
        area.rect.cy += grow;
        m_template.rect.cy += grow;
    }
    m_template.controls = m_controls;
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

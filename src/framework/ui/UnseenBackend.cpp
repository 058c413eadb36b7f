/*
 * Sorts window notifications by ownership: those about windows created while this backend stands
 * in end here, the others pass to the outer backend. Ownership is the list of addresses that
 * creation fills and destruction empties, so both notices must arrive for it to stay right.
 */
#include "framework/ui/UnseenBackend.h"

#include "framework/core/Text.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"

#include <algorithm>

namespace fw {

bool UnseenBackend::Own(const Window& w) const { return std::ranges::find(m_own, &w) != m_own.end(); }

void UnseenBackend::WindowDestroyed(Window& w)
{
    if (!Own(w)) return m_outer.WindowDestroyed(w);
    // The address must leave the list, or a later window of the outer backend placed at the same
    // address would be taken for one of these.
    std::erase(m_own, &w);
}

void UnseenBackend::WindowChanged(Window& w)
{
    if (!Own(w)) m_outer.WindowChanged(w);
}

void UnseenBackend::ControlChanged(Window& w, Control& c)
{
    if (!Own(w)) m_outer.ControlChanged(w, c);
}

void UnseenBackend::FocusChanged(Window& w, int id)
{
    if (!Own(w)) m_outer.FocusChanged(w, id);
}

void UnseenBackend::WindowActivated(Window& w)
{
    if (!Own(w)) m_outer.WindowActivated(w);
}

void UnseenBackend::Invalidated(Window& w)
{
    if (!Own(w)) m_outer.Invalidated(w);
}

void UnseenBackend::PaintNow(Window& w)
{
    if (!Own(w)) m_outer.PaintNow(w);
}

void UnseenBackend::TimerChanged(Window& w, int id)
{
    if (!Own(w)) m_outer.TimerChanged(w, id);
}

std::string UnseenBackend::WordsOf(const Dialog& dlg)
{
    std::string words;
    for (const auto& c : dlg.Controls()) {
        // Only visible static controls count; "Height" followed by "too large" gives "Height too
        // large", and empty texts add no extra space.
        if (c->Kind() != ControlKind::Static || !c->IsWindowVisible()) continue;
        const std::string text = OneLine(c->GetWindowText());
        if (text.empty()) continue;
        words += (words.empty() ? "" : " ") + text;
    }
    return words.empty() ? OneLine(dlg.GetWindowText()) : words;
}

} // namespace fw

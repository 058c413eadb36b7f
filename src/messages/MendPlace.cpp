#include "messages/MendPlace.h"

#include "framework/ui/DialogProbe.h"

#include <utility>

namespace policing {

namespace {
// The scope installed last; scopes live on the user-interface thread's stack.
MendPlaceScope* g_scope = nullptr;
} // namespace

MendPlaceScope::MendPlaceScope(MendPlaceFinder finder) : m_finder(std::move(finder)), m_outer(g_scope)
{
    g_scope = this;
}

MendPlaceScope::~MendPlaceScope() { g_scope = m_outer; }

std::optional<MendPlace> MendPlaceScope::Find(int number) const
{
    if (!m_finder || number == 0) return std::nullopt;
    return m_finder(number);
}

void MendPlaceScope::Choose(int number)
{
    if (m_chosen == 0) m_chosen = number;
}

// While the dialogs are read unseen nothing is told, so no place is looked
// up: a message a dialog raises there is only recorded.
std::optional<MendPlace> MendPlaceOf(int number)
{
    if (fw::ReadingDialogs()) return std::nullopt;
    return g_scope ? g_scope->Find(number) : std::nullopt;
}

void GoToMendPlace(int number)
{
    if (g_scope) g_scope->Choose(number);
}

} // namespace policing

/*
 * Builds menu trees and resolves commands. A menu owns its items and, through them, its popups, so
 * searches and removals recurse down the tree. Beside it stand two flat tables: one maps a command
 * id to its callbacks, the other a key with modifiers to a command id. Only the id joins the
 * three, so what an accelerator lookup yields can be handed straight to the command table.
 */
#include "framework/ui/Menu.h"

#include <algorithm>

namespace fw {

Menu::Menu() = default;
Menu::~Menu() = default;
Menu::Menu(Menu&&) noexcept = default;
Menu& Menu::operator=(Menu&&) noexcept = default;

Menu& Menu::AppendItem(int id, std::string text, std::string accelerator)
{
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    item.accelerator = std::move(accelerator);
    m_items.push_back(std::move(item));
    return *this;
}

Menu& Menu::AppendSeparator()
{
    MenuItem item;
    item.separator = true;
    m_items.push_back(std::move(item));
    return *this;
}

// The popup has its own heap allocation, so the returned reference stays good when later appends
// make m_items reallocate; it ends with its item.
Menu& Menu::AppendPopup(std::string text)
{
    MenuItem item;
    item.text = std::move(text);
    item.popup = std::make_unique<Menu>();
    m_items.push_back(std::move(item));
    return *m_items.back().popup;
}

const MenuItem* Menu::FindCommand(int id) const
{
    for (const MenuItem& item : m_items) {
        // A popup is searched but not matched itself, so the id 0 it is appended with answers no
        // lookup.
        if (item.popup) {
            if (const MenuItem* found = item.popup->FindCommand(id)) return found;
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

Menu* Menu::FindPopup(std::string_view text)
{
    // Either spelling finds a popup: "&File" and "File" both match the text "&File". Popups nested
    // deeper are not searched.
    for (MenuItem& item : m_items)
        if (item.popup && (item.text == text || PlainText(item.text) == text)) return item.popup.get();
    return nullptr;
}

bool Menu::RemoveCommand(int id)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->popup) {
            if (it->popup->RemoveCommand(id)) return true;
        } else if (!it->separator && it->id == id) {
            // Erasing invalidates the iterator, so the walk must end here. One item goes per call,
            // and a popup emptied this way stays.
            m_items.erase(it);
            return true;
        }
    }
    return false;
}

std::string Menu::PlainText(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A doubled '&' yields one, a single one is dropped: "Save && E&xit" becomes "Save &
        // Exit".
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                plain += '&';
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}

void CommandTable::Add(int id, Action run, Predicate enabled, Predicate checked)
{
    // Dropping an earlier entry first keeps ids unique, so adding a known id replaces its
    // callbacks.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; }),
                    m_entries.end());
    m_entries.push_back(Entry{id, std::move(run), std::move(enabled), std::move(checked)});
}

const CommandTable::Entry* CommandTable::Find(int id) const
{
    for (const Entry& e : m_entries)
        if (e.id == id) return &e;
    return nullptr;
}

bool CommandTable::Contains(int id) const { return Find(id) != nullptr; }

bool CommandTable::IsEnabled(int id) const
{
    const Entry* e = Find(id);
    // Without a predicate a known command counts as enabled; below, one without a checked
    // predicate counts as unchecked.
    return e && (!e->enabled || e->enabled());
}

bool CommandTable::IsChecked(int id) const
{
    const Entry* e = Find(id);
    return e && e->checked && e->checked();
}

bool CommandTable::Execute(int id) const
{
    const Entry* e = Find(id);
    // The enabled predicate is asked again at this moment, and a command without an action reports
    // false.
    if (!e || (e->enabled && !e->enabled()) || !e->run) return false;
    // A copy: the command may change the table.
    Action run = e->run;
    run();
    return true;
}

void AcceleratorTable::Add(int key, unsigned modifiers, int command)
{
    // Modifiers must match exactly: 'O' with ModCtrl (2) and with ModCtrl | ModShift (3) are
    // separate entries, while the same pair added again is rebound.
    for (Entry& e : m_entries)
        if (e.key == key && e.modifiers == modifiers) {
            e.command = command;
            return;
        }
    m_entries.push_back(Entry{key, modifiers, command});
}

std::optional<int> AcceleratorTable::Find(int key, unsigned modifiers) const
{
    for (const Entry& e : m_entries)
        if (e.key == key && e.modifiers == modifiers) return e.command;
    return std::nullopt;
}

} // namespace fw

#pragma once
// Menus, the commands behind them and the accelerator keys.
//
//   fw::Menu bar;
//   fw::Menu& file = bar.AppendPopup("&File");
//   file.AppendItem(ID_FILE_OPEN, "&Open...", "Ctrl+O");
//   file.AppendSeparator();
//   commands.Add(ID_FILE_SAVE, [&] { Save(); }, [&] { return doc.IsModified(); });
//   accelerators.Add('O', fw::ModCtrl, ID_FILE_OPEN);

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Menu;

struct MenuItem {
    int id = 0;              // command id; 0 for separators and popups
    std::string text;        // with its & mnemonic
    std::string accelerator; // shown to the right ("Ctrl+O")
    bool separator = false;
    std::unique_ptr<Menu> popup;
};

class Menu {
public:
    Menu();
    ~Menu();
    Menu(Menu&&) noexcept;
    Menu& operator=(Menu&&) noexcept;

    Menu& AppendItem(int id, std::string text, std::string accelerator = {});
    Menu& AppendSeparator();
    // Appends a popup and returns it to be filled.
    Menu& AppendPopup(std::string text);
    const std::vector<MenuItem>& Items() const { return m_items; }
    // The item of a command, searched through the popups; null when absent.
    const MenuItem* FindCommand(int id) const;
    Menu* FindPopup(std::string_view text);
    bool RemoveCommand(int id);
    // The text without its & mnemonic ("&&" stays one '&').
    static std::string PlainText(std::string_view text);

private:
    std::vector<MenuItem> m_items;
};

// What a command does and when it is available.
class CommandTable {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    void Add(int id, Action run, Predicate enabled = {}, Predicate checked = {});
    bool Contains(int id) const;
    bool IsEnabled(int id) const; // an unknown command is not enabled
    bool IsChecked(int id) const;
    // Runs the command when it is known and enabled; returns whether it ran.
    bool Execute(int id) const;

private:
    struct Entry {
        int id;
        Action run;
        Predicate enabled, checked;
    };
    const Entry* Find(int id) const;
    std::vector<Entry> m_entries;
};

// Keys that send commands: the key (fw::Key or an upper-case letter or
// digit) with its modifiers.
class AcceleratorTable {
public:
    void Add(int key, unsigned modifiers, int command);
    std::optional<int> Find(int key, unsigned modifiers) const;

private:
    struct Entry {
        int key;
        unsigned modifiers;
        int command;
    };
    std::vector<Entry> m_entries;
};

} // namespace fw

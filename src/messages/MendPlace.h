#pragma once
// Where the user changes what a numbered message refuses. While the run
// tells its refusals it installs a finder: a message whose number it knows
// a place for ends with a line that names that field and its dialog, and
// offers to open the dialog with the keys in the field ("&Go there").
// The message only records the choice; whoever installed the finder opens
// the dialog once the message has closed.

#include <functional>
#include <optional>
#include <string>

namespace policing {

struct MendPlace {
    // "Change it in ...": the field, its dialog and how the user opens it.
    std::string line;
    // Whether "&Go there" is offered: the program can open that dialog.
    bool canOpen = false;
    // What else stops the run, worded under the place (empty: nothing
    // else), so that one stop names every refusal.
    std::string others;
};

// The place of a message's number; nothing when none is known.
using MendPlaceFinder = std::function<std::optional<MendPlace>(int number)>;

// Installs a finder for the messages shown while it lives (the one
// installed before comes back after it).
class MendPlaceScope {
public:
    explicit MendPlaceScope(MendPlaceFinder finder);
    ~MendPlaceScope();
    MendPlaceScope(const MendPlaceScope&) = delete;
    MendPlaceScope& operator=(const MendPlaceScope&) = delete;

    // The number of the message whose "&Go there" the user chose (0: none
    // yet); the first choice stands.
    int Chosen() const { return m_chosen; }
    std::optional<MendPlace> Find(int number) const;
    void Choose(int number);

private:
    MendPlaceFinder m_finder;
    int m_chosen = 0;
    MendPlaceScope* m_outer;
};

// A refusal in words of no numbered message (a range: "Enter a number
// between 0 and 1."), or of a message whose own window names no place (a
// note: its `number` label, "Conflict No.920"), told as the numbered ones
// are, with `place` under it; true when the user chose "&Go there".
bool TellAtPlace(const std::string& text, const MendPlace& place, const std::string& number = {});

// The number of a label: "Error No.102" gives 102, "NOTE # N0001" gives 1;
// 0 for a label without digits at its end.
int MessageNumberOf(const std::string& label);

// For the message dialogs: the place of message `number` while a scope
// lives, and the user's choice to go there.
std::optional<MendPlace> MendPlaceOf(int number);
void GoToMendPlace(int number);

} // namespace policing

#pragma once
// What would be told, kept instead of shown. A window that names several
// refusals at once (a run that stops) words the others as they would be
// told, each by its own code, without showing them one after another:
// while a HeldTelling lives, every dialog or message box that would run
// modally ends at once with its default answer, and its number and words
// are kept. What concerns the program's other windows goes on to the
// backend that shows them.

#include <memory>
#include <string>
#include <vector>

namespace fw {

class Backend;

struct HeldMessage {
    int number = 0;    // the message's number; 0 for a box or a note without one
    std::string text;  // its words, as the record reads them
};

class HeldTelling {
public:
    HeldTelling();
    ~HeldTelling();
    HeldTelling(const HeldTelling&) = delete;
    HeldTelling& operator=(const HeldTelling&) = delete;

    // In the order they would have been told.
    const std::vector<HeldMessage>& Held() const;

private:
    class Holder;
    std::unique_ptr<Holder> m_holder;
    Backend* m_previous;
};

} // namespace fw

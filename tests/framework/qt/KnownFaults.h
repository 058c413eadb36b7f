#pragma once
// Faults the readability check finds in the program's windows today that
// are being mended apart, or were found by the sweep of every window and
// reported: UnreadableTexts leaves them out until the list is emptied.

#include <string_view>

namespace kolv::test {

// Whether the window (by its resource name) is known to show this fault.
bool KnownFault(std::string_view window, std::string_view fault);

} // namespace kolv::test

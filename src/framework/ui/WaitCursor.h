#pragma once
// The wait cursor, for as long as the object lives. Nested ones show one
// cursor.

namespace fw {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    static bool IsActive();
};

} // namespace fw

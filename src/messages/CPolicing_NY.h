#pragma once
// A numbered note with the choice "C&ontinue" or "&Cancel". DoModal()
// returns fw::IDOK after Continue and fw::IDCANCEL after Cancel, Esc or
// the close box.

#include "messages/PolicingContext.h"

#include <string>

namespace fw {
class Window;
}

class CPolicing_NY {
public:
    explicit CPolicing_NY(fw::Window* parent = nullptr);
    explicit CPolicing_NY(const PolicingContext& context, fw::Window* parent = nullptr);

    int DoModal();

    std::string m_message;
    std::string m_number;

    // The note of the input navigator on seismicity under FHWA-NHI-10-024.
    void SetNote4005();

private:
    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};

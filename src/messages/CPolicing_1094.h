#pragma once
// The warning "Error No.1094" on the wall friction angle, with the choice
// "C&ontinue" or "&Return to Correct". After DoModal() the caller reads
// m_returnToCorrect: 0 after Continue, 1 after Return to Correct, Esc or
// the close box.

#include "messages/PolicingContext.h"

#include <string>

namespace fw {
class Window;
}

class CPolicing_1094 {
public:
    explicit CPolicing_1094(fw::Window* parent = nullptr);
    explicit CPolicing_1094(const PolicingContext& context, fw::Window* parent = nullptr);

    int DoModal();

    int m_returnToCorrect = 0;
    std::string m_message;
    std::string m_number;

    void SetError1094();

private:
    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};

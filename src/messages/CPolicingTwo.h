#pragma once
// The statement that a superimposed wall is really two independent walls,
// with the criterion and a hint drawn as pictures, and an "&OK" button.

#include "messages/PolicingContext.h"

#include <string>

namespace fw {
class Window;
}

class CPolicingTwo {
public:
    explicit CPolicingTwo(fw::Window* parent = nullptr);
    explicit CPolicingTwo(const PolicingContext& context, fw::Window* parent = nullptr);

    int DoModal();

    std::string m_message;
    std::string m_number;

    // The two statements of the input checks: DESIGN (221) and ANALYSIS (223).
    void SetStatement221();
    void SetStatement223();

private:
    PolicingContext m_context;
    fw::Window* m_parent = nullptr;
};

#pragma once
// Collects the failures the scripted user reports, instead of failing the
// test, for tests of the scripted user itself.

#include "framework/headless/HeadlessBackend.h"

#include <string>
#include <vector>

namespace kolv::test {

class FailureCapture {
public:
    FailureCapture()
        : m_previous(fw::headless::SetFailureHandler([this](const std::string& what) { m_failures.push_back(what); }))
    {
    }
    ~FailureCapture() { fw::headless::SetFailureHandler(std::move(m_previous)); }
    FailureCapture(const FailureCapture&) = delete;
    FailureCapture& operator=(const FailureCapture&) = delete;

    const std::vector<std::string>& Failures() const { return m_failures; }
    // Whether one of the failures contains the text.
    bool Saw(const std::string& text) const
    {
        for (const std::string& f : m_failures)
            if (f.find(text) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::string> m_failures;
    std::function<void(const std::string&)> m_previous;
};

} // namespace kolv::test

#pragma once
// A decimal-comma locale for the numbers of the C library, as a desktop set
// to German, French or Czech gives the program once QApplication starts.

#include <string>

namespace kolv::test {

// Switches LC_NUMERIC to a decimal-comma locale for the lifetime of the
// object: an installed one, else one built with localedef once per machine
// into a folder that later runs reuse. Name() is "" when none can be had
// (the test then skips and says so).
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    const std::string& Name() const { return m_name; }

private:
    std::string m_previous;
    std::string m_name;
    bool m_setLocpath = false;
};

} // namespace kolv::test

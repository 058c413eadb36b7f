#pragma once
// A numbered message dialog for the tests: one text, a number, an OK
// button, as the program's numbered messages are built.

#include "framework/ui/Dialog.h"

#include <string>

namespace kolv::test {

class TestMessage : public fw::Dialog {
public:
    TestMessage(int number, std::string text);
    static int Show(int number, std::string text) { return TestMessage(number, std::move(text)).DoModal(); }
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_message;
    std::string m_number;
};

} // namespace kolv::test

#pragma once
// A numbered message dialog for the tests: one text, a number, an OK
// button, as the program's numbered messages are built. On opening it
// takes the given caption, as the program's messages do.

#include "framework/ui/Dialog.h"

#include <string>

namespace kolv::test {

class TestMessage : public fw::Dialog {
public:
    static constexpr const char* kConflictCaption = "Conflict -- before running . . . .";

    TestMessage(int number, std::string text, std::string caption = kConflictCaption);
    static int Show(int number, std::string text, std::string caption = kConflictCaption)
    {
        return TestMessage(number, std::move(text), std::move(caption)).DoModal();
    }
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_message;
    std::string m_number;
    std::string m_caption;
};

} // namespace kolv::test

#pragma once
// What the global-dialog tests share: the scripted user and the numbered
// messages it saw.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"

#include <string>
#include <vector>

namespace globaltest {

using fw::headless::Driver;
inline fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Numbered messages in the order shown, with the text of the last one.
inline std::vector<int> Messages()
{
    std::vector<int> numbers;
    for (const auto& shown : S().Record())
        if (shown.number != 0) numbers.push_back(shown.number);
    return numbers;
}
inline std::string LastMessageText()
{
    std::string text;
    for (const auto& shown : S().Record())
        if (shown.number != 0) text = shown.text;
    return text;
}
// Answers every numbered message with its OK button.
inline void AcknowledgeMessages(std::initializer_list<int> numbers)
{
    for (int n : numbers) S().OnMessage(n, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
}

} // namespace globaltest

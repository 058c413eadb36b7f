#pragma once
// The numbered messages the scripted user saw, for dialog tests of every
// folder.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kolv::test {

// Numbered messages in the order shown.
inline std::vector<int> Messages()
{
    std::vector<int> numbers;
    for (const auto& shown : fw::headless::Session::Current()->Record())
        if (shown.number != 0) numbers.push_back(shown.number);
    return numbers;
}

// The text of the last numbered message shown.
inline std::string LastMessageText()
{
    std::string text;
    for (const auto& shown : fw::headless::Session::Current()->Record())
        if (shown.number != 0) text = shown.text;
    return text;
}

// Answers every numbered message `number` with its OK button.
inline void AcknowledgeAlways(int number)
{
    fw::headless::Session::Current()->OnMessage(
        number, [](fw::headless::Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
}
inline void AcknowledgeAlways(std::initializer_list<int> numbers)
{
    for (int n : numbers) AcknowledgeAlways(n);
}

} // namespace kolv::test

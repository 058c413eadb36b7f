#pragma once
// What the interaction dialog tests share: the input fixture (a main window
// with an open project) and a count of the numbered messages shown.

#include "input/geometry/InputFixture.h"

#include "framework/ui/Ids.h"

namespace interactiontest {

using inputtest::Driver;
using inputtest::S;

class InteractionTest : public inputtest::InputFixture {
protected:
    // How often the numbered message `number` was shown so far.
    static int Shown(int number)
    {
        int n = 0;
        for (const auto& r : S().Record()) n += r.number == number;
        return n;
    }
    // The text of the last message number `number` shown.
    static std::string TextOf(int number)
    {
        std::string text;
        for (const auto& r : S().Record())
            if (r.number == number) text = r.text;
        return text;
    }
};

} // namespace interactiontest

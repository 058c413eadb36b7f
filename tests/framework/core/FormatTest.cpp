#include "framework/core/Format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Format, WritesLikePrintf)
{
    EXPECT_EQ(fw::Format("H = %.2f m, layers %d, %s", 6.0, 12, "ok"), "H = 6.00 m, layers 12, ok");
    EXPECT_EQ(fw::Format("%s", ""), "");
    EXPECT_EQ(fw::Format("100%%"), "100%");
}

TEST(Format, LongTextIsNotCutShort)
{
    // Far beyond any buffer the program used to format into.
    const std::string description(20000, 'x');
    const std::string text = fw::Format("Description: %s|%d", description.c_str(), 42);
    EXPECT_EQ(text.size(), 13 + description.size() + 3);
    EXPECT_EQ(text.substr(text.size() - 3), "|42");
}

TEST(Format, ManyNumbersInOneLine)
{
    std::string text;
    for (int i = 0; i < 500; ++i) text += fw::Format("%8.3f", i * 0.5);
    ASSERT_EQ(text.size(), 500u * 8u);
    EXPECT_EQ(text.substr(0, 16), "   0.000   0.500");
    EXPECT_EQ(text.substr(text.size() - 8), " 249.500");
}

TEST(FormatMessage, ReplacesNumberedPlaceholders)
{
    EXPECT_EQ(fw::FormatMessage("Enter a number between %1 and %2.", {"0", "90"}), "Enter a number between 0 and 90.");
    EXPECT_EQ(fw::FormatMessage("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(fw::FormatMessage("%1%1", {"x"}), "xx");
}

TEST(FormatMessage, LeavesOtherPercentSignsAlone)
{
    EXPECT_EQ(fw::FormatMessage("%1 is 5%, %3 stays, %d stays, 100%", {"A", "B"}), "A is 5%, %3 stays, %d stays, 100%");
    EXPECT_EQ(fw::FormatMessage("%", {}), "%");
    EXPECT_EQ(fw::FormatMessage("%0", {"x"}), "%0");
}

TEST(FormatMessage, TakesStringsAndLiterals)
{
    const std::string low = fw::Format("%.1f", 0.5);
    EXPECT_EQ(fw::FormatMessage("between %1 and %2", {low, std::string("1.5")}), "between 0.5 and 1.5");
}

} // namespace

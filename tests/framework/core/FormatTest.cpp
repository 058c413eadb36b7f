#include "framework/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The one reader of numbers, for what the program wrote and what the user
// typed alike: '.' only, blanks, tabs and line ends around it; no comma,
// hex or trailing unit, and nothing that is not finite ("inf" typed into a
// field is no number, nor is a value beyond a double). What it refuses
// leaves the value as it was.
TEST(ParseNumber, PointNumbersOnly)
{
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},        {" -0.250 ", true, -0.25}, {" \t-2 \t", true, -2.0}, {"4.5\r\n", true, 4.5},
        {"+3", true, 3.0},         {".5", true, 0.5},         {"5.", true, 5.0},       {"-0", true, 0.0},
        {"1e3", true, 1000.0},     {"1E-3", true, 0.001},     {"1e308", true, 1e308},  {"5e-324", true, 5e-324},
        {"", false, 0},            {" \t ", false, 0},        {".", false, 0},         {"1,5", false, 0},
        {"1.5 m", false, 0},       {"1 2", false, 0},         {"- 1", false, 0},       {"N/A", false, 0},
        {"0x10", false, 0},        {"0x1p3", false, 0},       {"1e", false, 0},        {"1e999", false, 0},
        {"1e-400", false, 0},      {"inf", false, 0},         {"-inf", false, 0},      {"Infinity", false, 0},
        {"nan", false, 0},         {"NaN", false, 0},         {"nan(1)", false, 0},    {"++1", false, 0},
        {"+-1", false, 0},
    };
    for (const Case& c : cases) {
        double v = -7.0;
        EXPECT_EQ(fw::ParseNumber(c.text, v), c.number) << '"' << c.text << '"';
        EXPECT_EQ(v, c.number ? c.value : -7.0) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, PlainDecimalsKeepTheirShownDecimals)
{
    struct Case {
        const char* text;
        bool number;
        double value;
        int decimals;
    };
    const Case cases[] = {
        {"0.40", true, 0.4, 2},      {"1.250", true, 1.25, 3}, {"-0.1000", true, -0.1, 4}, {"12", true, 12.0, 0},
        {" 3 ", true, 3.0, 0},       {"0.000", true, 0.0, 3},  {"007", false, 0, 0},       {"1e3", false, 0, 0},
        {"1.", false, 0, 0},         {".5", false, 0, 0},      {"1,5", false, 0, 0},       {"N/A", false, 0, 0},
        {"1234567890123456", false, 0, 0}, // 16 digits: not exactly a double
        {"0.000000000000001", true, 1e-15, 15},
    };
    for (const Case& c : cases) {
        double v = -7.0;
        int d = -1;
        EXPECT_EQ(fw::ParsePlainDecimal(c.text, v, d), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(v, c.value) << c.text;
            EXPECT_EQ(d, c.decimals) << c.text;
        }
    }
}

} // namespace

// Values that a table shows alike compare alike: 1 m shows 3.28 ft
// (3.28084), as does 3.28 typed; 2.675 shows 2.67 (the double lies just
// below 2.675), -0.001 shows -0.00, and what is no number stays as it is.
TEST(ShownNumber, ValuesThatShowAlikeAreEqual)
{
    EXPECT_EQ(fw::ShownNumber(1.0 * 3.28084, 2), 3.28);
    EXPECT_EQ(fw::ShownNumber(3.28, 2), fw::ShownNumber(3.28084, 2));
    EXPECT_NE(fw::ShownNumber(3.285001, 2), fw::ShownNumber(3.28084, 2));
    EXPECT_EQ(fw::ShownNumber(2.675, 2), 2.67);
    EXPECT_EQ(fw::ShownNumber(12.0, 2), fw::ShownNumber(11.999999999999998, 2));
    EXPECT_EQ(fw::ShownNumber(2.9, 0), 3.0);
    EXPECT_EQ(fw::ShownNumber(-0.001, 2), 0.0);
    EXPECT_TRUE(std::isnan(fw::ShownNumber(std::nan(""), 2)));
    EXPECT_EQ(fw::ShownNumber(HUGE_VAL, 2), HUGE_VAL);
}

// Texts of the message dialog variants: the values, units and notation
// they carry, and the variants of the long notes.

#include "messages/CPolicingLarge.h"
#include "messages/CPolicingThree.h"
#include "messages/CPolicingTwo.h"
#include "messages/CPolicing_1094.h"
#include "messages/CPolicing_NY.h"

#include "state/Codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks message texts without opening a dialog: a test builds one of the variant classes from a
// context made here, calls a Set method, and reads the number and text members it filled. The unit
// system and label variant come from the test, because they decide how values and degree signs are
// written. The two friction angles are fixed and show up in the Error 1094 texts. Where a test
// calls several Set methods on one object, the later call must replace what the earlier one left.
PolicingContext Context(int unitSystem, int labelVariant)
{
    PolicingContext c;
    c.m_unitSystem = unitSystem;
    c.m_unitLabelVariant = labelVariant;
    c.m_phiReinforced = 34.0;
    c.m_phiRetained = 28.333;
    return c;
}

// No length check is needed here: compare clamps the count to the end of s, so a text shorter than
// the prefix simply compares unequal.
bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool EndsWith(const std::string& s, const std::string& p)
{
    // The size test must come first. The sizes are unsigned, so for a text shorter than p the
    // subtraction would wrap to a huge position and compare would throw std::out_of_range.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The backslope limit is shown with one decimal, never above itself: a
// limit of 30.06 shows as 30.0, not 30.1, which the input may not reach.
TEST(VariantText, BackslopeWarningsShowTheLimitNeverAboveItself)
{
    // Rounding to one decimal would give 30.1 for both 30.052 and 30.06, and 30.0 for 29.99, each
    // above its limit. Cutting gives 30.0, 30.0 and 29.9, while 25.0 stays as it is. The words
    // around the number are part of the search, so further digits could not slip through.
    struct Row {
        double limit;
        const char* shown;
    } rows[] = {{30.052, "ß<30.0° considering"}, {30.06, "ß<30.0° considering"}, {25.0, "ß<25.0° considering"},
                {29.99, "ß<29.9° considering"}};
    for (const Row& r : rows) {
        CPolicingThree a(Context(UNITS_SI, 0));
        a.SetError3203(r.limit);
        EXPECT_NE(a.m_message.find(r.shown), std::string::npos) << r.limit;
        EXPECT_EQ(a.m_number, "Error No.3203");
        EXPECT_TRUE(StartsWith(a.m_message2, "setting will produce erroneous results"));

        // Both errors carry the same limit phrase, so the number and the opening of the second
        // text are what tell 3205 from 3203.
        CPolicingThree b(Context(UNITS_SI, 0));
        b.SetError3205(r.limit);
        EXPECT_NE(b.m_message.find(r.shown), std::string::npos) << r.limit;
        EXPECT_EQ(b.m_number, "Error No.3205");
        EXPECT_TRUE(StartsWith(b.m_message2, "Click on in the dialogue of results"));
    }
}

TEST(VariantText, Error3545WritesTheUnitAfterEachOfItsThreeValues)
{
    CPolicingThree si(Context(UNITS_SI, 0));
    si.SetError3545(1.234, 2.5, 3.0);
    // Values come out with two decimals: 1.234 is shortened to 1.23 and 2.5 is padded to 2.50. The
    // whole text is compared, double spaces included.
    EXPECT_EQ(si.m_message,
              "The specified constraints on length of reinforcement  [ min(Le) = 1.23 [m] and  min(L) = 2.50 [m] "
              "are not feasible since it should result in  L > WtW/2.  Recall that for computation purposes, KOLV "
              "considers max(L) to be equal to WtW/2.  ");
    EXPECT_EQ(si.m_message2, "Consequently, KOLV sets all lengths to  L = WtW/2 = 3.00 [m] and computes results accordingly.");

    // The caller converts; the dialog only names the unit.
    CPolicingThree imp(Context(UNITS_IMPERIAL, 0));
    // The values are already in feet. 4.05 must come back as 4.05, since a second conversion in
    // the dialog would change the figure.
    imp.SetError3545(4.05, 8.2, 9.84);
    EXPECT_NE(imp.m_message.find("min(Le) = 4.05 [ft] and  min(L) = 8.20 [ft] are"), std::string::npos);
    EXPECT_NE(imp.m_message2.find("WtW/2 = 9.84 [ft] and"), std::string::npos);
    EXPECT_EQ(imp.m_message.find("[m]"), std::string::npos);
}

TEST(VariantText, Error1094FollowsTheNotation)
{
    CPolicing_1094 caret(Context(UNITS_SI, UNIT_LABELS_ASIAN_PACIFIC));
    caret.SetError1094();
    EXPECT_EQ(caret.m_number, "Error No.1094");
    EXPECT_EQ(caret.m_message, "AASHTO limits Delta to max. 2/3 of\n\nPhi of reinforced soil ( = 34.00deg.)\n or Phi of "
                               "retained soil ( = 28.33deg.)\n\nContinue   or   Correct.");

    // Both variants must give the same text with the degree sign, while the Asian-Pacific one
    // above spells out "deg." and words its last line differently.
    for (int variant : {UNIT_LABELS_WESTERN, UNIT_LABELS_UNREAD}) {
        CPolicing_1094 sup(Context(UNITS_IMPERIAL, variant));
        sup.SetError1094();
        EXPECT_EQ(sup.m_message, "AASHTO limits Delta to max. 2/3 of\n\nPhi of reinforced soil ( = 34.00° )\n or Phi of "
                                 "retained soil ( = 28.33° )\n\nContinue or correct.");
    }
}

TEST(VariantText, LongNotesPickTheirVariantSentence)
{
    CPolicingLarge n2166(Context(UNITS_SI, 0));
    n2166.SetNote2166(1);
    EXPECT_NE(n2166.m_message.find("case.  The following alternative approach is suggested using the Analysis mode:\n\n"),
              std::string::npos);
    // Called on the same object as variant 1, so the new opening and approach sentence also show
    // that the earlier text was replaced.
    n2166.SetNote2166(2);
    // Also when the input checks raise it in ANALYSIS mode.
    EXPECT_TRUE(StartsWith(n2166.m_message, "Design mode indicates that"));
    EXPECT_NE(n2166.m_message.find("case.  The following alternative design/analysis approach is suggested:\n\n"),
              std::string::npos);
    EXPECT_EQ(n2166.m_number, "NOTE No.2166");

    const char* selecting[] = {"By selecting this option, ", "By unselecting this option, ",
                               "By selecting/unselecting this option, "};
    // The variant is the index into the phrases above. Searching for the phrase together with its
    // neighbours also checks the spaces where the pieces are joined.
    for (int variant = 0; variant < 3; ++variant) {
        CPolicingLarge n(Context(UNITS_SI, 0));
        n.SetNote2011(variant);
        EXPECT_NE(n.m_message2.find(std::string("performed to date.  ") + selecting[variant] + "KOLV allows you"),
                  std::string::npos)
            << variant;
        EXPECT_EQ(n.m_number, "NOTE No.2011");
    }
}

// Only G1142 fills the third text area; every note overwrites all three.
TEST(VariantText, OnlyG1142UsesTheThirdArea)
{
    CPolicingLarge n(Context(UNITS_SI, 0));
    n.SetNoteG1142();
    EXPECT_EQ(n.m_number, "NOTE # G1142");
    EXPECT_TRUE(StartsWith(n.m_message3, "one, the nominal value of Tmax is rendered."));
    // The sentence runs on from the second area into the third: "are set to " is followed by "one,
    // the nominal value". The trailing space therefore belongs to the text.
    EXPECT_TRUE(EndsWith(n.m_message2, "Note that when all LF are set to "));
    // Reusing the dialog matters here: a new one could not show that the third area, just filled
    // by G1142, is cleared again.
    n.SetNote185();
    EXPECT_EQ(n.m_number, "Note No.185");
    EXPECT_TRUE(n.m_message3.empty());
    EXPECT_FALSE(n.m_message2.empty());
}

TEST(VariantText, CallerTextsOfTheSmallVariants)
{
    CPolicingTwo two(Context(UNITS_SI, 0));
    two.SetStatement221();
    EXPECT_EQ(two.m_number, "Statement No.221");
    EXPECT_EQ(two.m_message, "The offset of the upper wall segment renders two independent walls (one is H1 high and the "
                             "second is H2 high).  Use the Simple Geometry button to design each wall.");
    // Statement 223 ends with "analyze each wall" where 221 ends with "design each wall", so the
    // ending is enough to tell them apart.
    two.SetStatement223();
    EXPECT_EQ(two.m_number, "Statement No.223");
    EXPECT_TRUE(EndsWith(two.m_message, "Use the Simple Geometry button to analyze each wall."));

    CPolicing_NY ny(Context(UNITS_SI, 0));
    ny.SetNote4005();
    EXPECT_EQ(ny.m_number, "Note No.4005");
    EXPECT_EQ(ny.m_message, "\nSeismicity used does not follow NHI-10-024.");
}

} // namespace

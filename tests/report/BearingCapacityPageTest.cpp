// The bearing capacity page as recorded texts: titles and labels by mode
// and method, the unfactored lines, static-only "N/A", the SI and Imperial
// formats, the pressure label and sigma mark by label variant, the basis
// note, and e/L of a run without base length.

#include "report/CQzView.h"
#include "report/results/BearingCapacityPage.h"

#include "PageTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateSoils.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// Fixture for the page tests. The application state is one shared object that the page prints
// from, so a test changes fields through theApp() first and calls Print() after; a recording made
// earlier does not follow later changes.
class BearingPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        // Zero keeps the seismic column in print; the static-only test sets it to 1.
        a.m_seismicNotApplicable = 0;
        a.m_bearingQultStatic = 200.0;
        a.m_bearingQultSeismic = 180.0;
        a.m_bearingSigmaVStatic = 150.0;
        a.m_bearingSigmaVSeismic = 160.0;
        a.m_bearingEStatic = 0.5;
        a.m_bearingESeismic = 0.8;
        // Base length 5 under eccentricities 0.5 and 0.8 gives the e/L cells 0.100 and 0.160.
        a.m_bearingBaseLengthStatic = a.m_bearingBaseLengthSeismic = 5.0;
        a.m_bearingFsStatic = 2.5;
        a.m_bearingFsSeismic = 1.875;
        // In the order of the printed line: R, L, e and Sigma. They fit its formula: 100 / (4 - 2
        // * 0.3) = 29.41. Both conditions get the same four, so the two lines differ only in their
        // "Static:" and "Seismic:" openings.
        const double u[4] = {100.0, 4.0, 0.3, 29.41};
        for (int k = 0; k < 4; ++k) a.m_bearingUnfactoredStatic[k] = a.m_bearingUnfactoredSeismic[k] = u[k];
    }
    // The state outlives the test, so it is reset here too, or these values would reach whichever
    // test runs next in the program.
    void TearDown() override { ResetAppForTesting(); }

    // Prints the page from the present state through a new view, whose print values must be
    // prepared before the page is drawn. The check that the page hands back the font it found
    // therefore runs in every test that prints.
    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        const fw::Font before = dc->CurrentFont();
        report::PrintBearingCapacityPage(view, *dc);
        EXPECT_EQ(dc->CurrentFont(), before);
        return dc;
    }
};

// The unfactored lines need both analysis mode and a method with factored labels: AASHTO 2017 in
// design mode has the labels but not the lines, and AASHTO 2002 in analysis mode has neither.
TEST_F(BearingPage, TitlesLabelsAndUnfactoredLinesByModeAndMethod)
{
    struct Case {
        int mode, method;
        const char *title, *qLabel, *stressLabel, *fsLabel;
        bool unfactored;
    };
    const Case cases[] = {
        {MODE_DESIGN, METHOD_AASHTO_2017, "BEARING CAPACITY for DESIGNED LAYOUT",
         "Factored bearing resistance,  q-r=(fi)*q-n", "Factored bearing load,", "CDR calculated", false},
        {MODE_DESIGN, METHOD_AASHTO_98, "BEARING CAPACITY for DESIGNED LAYOUT", "Ultimate bearing capacity, q-ult",
         "Meyerhof stress,", "Fs calculated", false},
        {MODE_ANALYSIS, METHOD_STIFFNESS_2020, "BEARING CAPACITY for GIVEN LAYOUT \u2013 Using AASHTO 2017-2020 method",
         "Factored bearing resistance,  q-r=(fi)*q-n", "Factored bearing load,", "CDR calculated", true},
        {MODE_ANALYSIS, METHOD_AASHTO_2007, "BEARING CAPACITY for GIVEN LAYOUT",
         "Factored bearing resistance,  q-r=(fi)*q-n", "Factored bearing load,", "CDR calculated", true},
        {MODE_ANALYSIS, METHOD_AASHTO_2002, "BEARING CAPACITY for GIVEN LAYOUT", "Ultimate bearing capacity, q-ult",
         "Meyerhof stress,", "Fs calculated", false},
    };
    for (const Case& c : cases) {
        theApp().m_mode = c.mode;
        theApp().m_designMethod = c.method;
        const auto dc = Print();
        EXPECT_EQ(TextAt(*dc, 1200, -1000), c.title);
        EXPECT_EQ(TextAt(*dc, 600, -2200), c.qLabel);
        EXPECT_EQ(TextAt(*dc, 600, -2400), c.stressLabel);
        EXPECT_EQ(TextAt(*dc, 600, -3000), c.fsLabel);
        EXPECT_EQ(TextAt(*dc, 4600, -1700), "STATIC");
        EXPECT_EQ(TextAt(*dc, 7000, -1700), "UNITS");
        if (c.unfactored) {
            EXPECT_EQ(TextAt(*dc, 600, -3600),
                      "Unfactored applied bearing pressure = (Unfactored R) / [ L - 2 * (Unfactored  e) ] = ");
            EXPECT_EQ(TextAt(*dc, 1200, -3800),
                      "Static:    Unfactored R = 100.00  [kN/m], L = 4.00, Unfactored  e = 0.30  [m],  and Sigma = "
                      "29.41  [kPa]");
            EXPECT_EQ(TextAt(*dc, 1200, -4000),
                      "Seismic: Unfactored R = 100.00  [kN/m], L = 4.00, Unfactored  e = 0.30  [m],  and Sigma = "
                      "29.41  [kPa]");
        } else {
            // Looks for the item itself, so a line printed with empty text would fail as well.
            EXPECT_EQ(At(*dc, 600, -3600), nullptr) << c.title;
        }
    }
}

// The state stays in metric units and only the unit system changes, so the Imperial texts also
// check the conversion. Decimals differ by column: the stress prints as 150.00 and 160.0 in SI,
// 3132.7 and 3342 in Imperial. The ratio e/L has no unit and stays 0.100.
TEST_F(BearingPage, SiAndImperialCells)
{
    struct Case {
        int units;
        std::vector<std::pair<fw::Point, std::string>> cells; // (x, y), text
    };
    const Case cases[] = {
        {UNITS_SI,
         {{{4600, -2200}, "200.0"}, {{5800, -2200}, "180.0"}, {{7000, -2200}, "[kPa]"},
          {{4600, -2400}, "150.00"}, {{5800, -2400}, "160.0"},
          {{4600, -2600}, "0.50"}, {{7000, -2600}, "[m]"},
          // e/L: 0.5 / 5 and 0.8 / 5
          {{4600, -2800}, "0.100"}, {{5800, -2800}, "0.160"},
          {{4600, -3000}, "2.50"}, {{5800, -3000}, "1.88"},
          {{4600, -3200}, "5.00"}}},
        // 200 kPa x 20.8846 = 4176.9 lb/ft2; 150 -> 3132.69; 160 -> 3341.5;
        // 0.5 m = 1.640 ft; 5 m = 16.404 ft.
        {UNITS_IMPERIAL,
         {{{4600, -2200}, "4177"}, {{5800, -2200}, "3759"}, {{7000, -2200}, "[lb/ft \u00B2]"},
          {{4600, -2400}, "3132.7"}, {{5800, -2400}, "3342"},
          {{4600, -2600}, "1.64"}, {{7000, -2600}, "[ft]"},
          {{4600, -2800}, "0.100"},
          {{4600, -3200}, "16.40"}}},
    };
    for (const Case& c : cases) {
        theApp().m_unitSystem = c.units;
        const auto dc = Print();
        for (const auto& [at, text] : c.cells) EXPECT_EQ(TextAt(*dc, at.x, at.y), text) << at.x << "," << at.y;
    }
}

// The seismic values from SetUp are still in the state, so "N/A" must come from the flag and not
// from missing numbers.
TEST_F(BearingPage, StaticOnlyPrintsNAndLeavesTheSeismicLineOut)
{
    theApp().m_seismicNotApplicable = 1;
    // Analysis mode and a factored method are needed here, or the unfactored line checked below
    // would not be printed at all.
    theApp().m_mode = MODE_ANALYSIS;
    theApp().m_designMethod = METHOD_FHWA_NHI_10_024;
    const auto dc = Print();
    // Six rows, 200 twips apart, from the resistance down to the base length.
    for (int y = -2200; y >= -3200; y -= 200) EXPECT_EQ(TextAt(*dc, 5800, y), "N/A") << y;
    // rfind from position 0 tests the start of the text: with no seismic line beside it, the
    // static line drops its "Static:" opening.
    EXPECT_EQ(TextAt(*dc, 1200, -3800).rfind("Unfactored R = 100.00", 0), 0u);
    EXPECT_EQ(At(*dc, 1200, -4000), nullptr);
}

// The variant changes two things: how the square is written in the unit, and the font of the sigma
// mark. In the Symbol font the letter s shows as a sigma; Times New Roman shows a plain s.
TEST_F(BearingPage, PressureLabelAndSigmaMarkByLabelVariant)
{
    CQzApp& a = theApp();
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    // Sigma 29.41 kPa x 20.8846 = 614.22 lb/ft2.
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 7000, -2200), "[lb/ft^2]");
    EXPECT_NE(TextAt(*dc, 1200, -3800).find("Sigma = 614.22  [lb/ft^2]"), std::string::npos);
    // Stops the test here if the mark is missing, since the next lines dereference it.
    ASSERT_NE(At(*dc, 2600, -2370), nullptr);
    EXPECT_EQ(At(*dc, 2600, -2370)->text, "s");
    EXPECT_EQ(At(*dc, 2600, -2370)->font.face, "Times New Roman");
    EXPECT_EQ(TextAt(*dc, 2720, -2480), "V");

    a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    dc = Print();
    EXPECT_EQ(At(*dc, 2600, -2370)->font.face, "Symbol");
    EXPECT_NE(TextAt(*dc, 1200, -3800).find("Sigma = 614.22  [lb/ft \u00B2]"), std::string::npos);
}

// The note depends on the method as well as the option: a given value is called ultimate capacity
// under AASHTO 98 and factored resistance under AASHTO 2007.
TEST_F(BearingPage, BasisNoteByWaterOption)
{
    struct Case {
        int option, method;
        const char* note;
    };
    const Case cases[] = {
        {FOUNDATION_WATER_AT_BASE, METHOD_AASHTO_98, "(Water table is at wall base elevation)"},
        {FOUNDATION_WATER_NO_EFFECT, METHOD_AASHTO_98, "(Water table does not affect bearing capacity)"},
        {FOUNDATION_QULT_GIVEN, METHOD_AASHTO_98, "(Given ultimate bearing capacity, q-ult)"},
        {FOUNDATION_QULT_GIVEN, METHOD_AASHTO_2007, "(Given factored bearing resistance,  q-r=(fi)*q-n)"},
    };
    for (const Case& c : cases) {
        theApp().m_foundationWaterOption = c.option;
        theApp().m_designMethod = c.method;
        EXPECT_EQ(TextAt(*Print(), 600, -2000), c.note);
    }
}

// The eccentricities stay at 0.5 and 0.8, so dividing by the zero length would give infinity. Only
// the ratio turns to "N/A"; the length itself still prints as 0.00.
TEST_F(BearingPage, RunWithoutBaseLengthPrintsNoRatio)
{
    theApp().m_bearingBaseLengthStatic = 0.0;
    theApp().m_bearingBaseLengthSeismic = 0.0;
    const auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 4600, -2800), "N/A");
    EXPECT_EQ(TextAt(*dc, 5800, -2800), "N/A");
    EXPECT_EQ(TextAt(*dc, 4600, -3200), "0.00");
}

TEST_F(BearingPage, NumberLongerThanItsFieldPrintsWhole)
{
    // 1e60 kPa: sixty digits and ".0", past the 50 characters of a field.
    theApp().m_bearingQultStatic = 1e60;
    const std::string q = TextAt(*Print(), 4600, -2200);
    // The double nearest to 1e60 lies just below it, so it has sixty digits and not sixty-one;
    // with ".0" that makes 62 characters.
    EXPECT_EQ(q.size(), 62u);
    // The first character that is no digit is the point at index 60, which rules out an exponent
    // or padding.
    EXPECT_EQ(q.find_first_not_of("0123456789"), 60u);
    EXPECT_EQ(q.substr(60), ".0");
}

// Height and embedment are both zero, which leaves the drawing nothing to scale by. It is left out
// without a polygon, while the table above it prints as usual.
TEST_F(BearingPage, StructureWithoutHeightKeepsItsTable)
{
    theApp().m_wallHeight = 0.0;
    theApp().m_embedment = 0.0;
    const auto dc = Print();
    EXPECT_EQ(dc->Count(fw::ItemKind::Polygon), 0);
    EXPECT_EQ(TextAt(*dc, 4600, -2200), "200.0");
}

} // namespace

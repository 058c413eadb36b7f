// The grid data, strip data, pullout choice and design area of metal
// reinforcement, driven as a user would: the messages, the focus and what
// reaches the design state in SI.

#include "input/reinforcement/CMetalDesignArea.h"
#include "input/reinforcement/CMetalGrid_KrKa.h"
#include "input/reinforcement/CMetalMatsData.h"
#include "input/reinforcement/CMetalStripData.h"

#include "MetalTestSupport.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using metaltest::AnswerMessages;
using metaltest::PressOk;
using metaltest::S;
using metaltest::ShownNumbers;

// Every test reads and writes one shared application state through this shorthand, so a value set
// for one case stays for the next until a test resets it.
CQzApp& App() { return theApp(); }

// Grid data: t of row k is 3301 + k - 1, St 3311 + k - 1.
constexpr int kT = 3301, kSt = 3311;
// Strip data.
constexpr int kSmooth = 3401, kRibbed = 3402, kCuLabel = 3404, kCu = 3406;
// Design area.
constexpr int kAc = 3201, kAcUnit = 3202, kGridNote = 3204;
// Both design area tests and grid data share these button ids: the truncate button is clicked in
// both dialogs, the default button only in the design area.
constexpr int kDefault = 1013, kTruncate = 2098;

// Each case types the two thicknesses and the spacing St of row 2, then presses OK. The bounds are
// inclusive, as 1, 100 and 1000 pass, while 0.99, 101 and an St of 49 are refused. The state is
// not reset between cases, so an accepted case leaves its values for the next to open with.
TEST(MetalGridData, ThicknessBoundsAndTheRowThatGetsTheFocus)
{
    App().m_mode = MODE_ANALYSIS;
    App().m_metalLastTypeAnl = 1; // two types
    // Registered once for the whole loop. The record is cleared at the start of each pass instead,
    // so the numbers compared below belong to that case alone.
    AnswerMessages({256, 257});
    struct Case {
        const char* t1;
        const char* t2;
        const char* st2;
        int message;
        int focus;
    };
    // In the third case both rows are wrong: 101 in row 1 is too thick and 0.5 in row 2 too thin.
    // The focus lands on row 2, which shows that the rows are not simply checked from the top
    // down.
    const Case cases[] = {
        {"1", "100", "300", 0, 0},
        {"0.99", "10", "300", 256, kT},
        {"101", "0.5", "300", 256, kT + 1}, // the lower bound is looked at first
        {"10", "10", "49", 257, kSt + 1},
        {"10", "10", "1000", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.t1) + " " + c.t2 + " " + c.st2);
        S().ClearRecord();
        // Filled from inside the script, because the focus can be asked for only while the dialog
        // is open. It stays 0 when OK is accepted.
        int focus = 0;
        // The script has to be registered before DoModal, which plays it and returns only once the
        // dialog has closed.
        S().OnDialog("IDD_METAL_MATS_DATA", [&](Driver& d) {
            // The last type is kept as an index from 0, so 1 means that rows 1 and 2 are in use
            // and row 3 is disabled.
            EXPECT_TRUE(d.IsEnabled(kT + 1));
            EXPECT_FALSE(d.IsEnabled(kT + 2));
            d.Type(kT, c.t1);
            d.Type(kT + 1, c.t2);
            d.Type(kSt + 1, c.st2);
            PressOk(d);
            // A refused OK leaves the dialog open. Without the Escape the modal loop would have no
            // way to end.
            if (d.IsOpen()) {
                focus = d.FocusId();
                d.PressEscape();
            }
        });
        CMetalMatsData dlg;
        EXPECT_EQ(dlg.DoModal() == fw::IDOK, c.message == 0);
        if (c.message) {
            EXPECT_EQ(ShownNumbers(), std::vector<int>{c.message});
            EXPECT_EQ(focus, c.focus);
        }
    }
    // These are the values of the last case, 10 and 1000. The first case had stored a thickness of
    // 1, so this also shows that a later OK overwrites it.
    EXPECT_DOUBLE_EQ(App().m_matThicknessT[0], 10.0);
    EXPECT_DOUBLE_EQ(App().m_matBarSpacingSt[1], 1000.0);
}

TEST(MetalGridData, DesignWithOneTypeChecksRowOneOnlyAndStoresAllInMillimetres)
{
    App().m_mode = MODE_DESIGN;
    App().m_unitSystem = UNITS_IMPERIAL;
    App().m_spacingOption = SPACING_EQUAL_SINGLE;
    // As an index from 0 this would put four rows in use; equal spacing still leaves row 2
    // disabled below.
    App().m_metalLastType = 3; // not in use under equal spacing
    App().m_matThicknessT[2] = 0.1; // out of range, in a row not in use
    S().OnDialog("IDD_METAL_MATS_DATA", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(kT + 1));
        // 10 mm and 300 mm in inches.
        EXPECT_EQ(d.Text(kT), "0.3937");
        // The factor is 0.03937 inch per mm: 10 x 0.03937 = 0.3937 and 300 x 0.03937 = 11.811.
        EXPECT_EQ(d.Text(kSt), "11.811");
        d.SetFocus(kSt);
        d.PressEnter(); // the last row in use leads back to row 1
        EXPECT_EQ(d.FocusId(), kT);
        d.Type(kT, "0.039"); // 0.99 mm, yet within the inch bounds
        PressOk(d);
    });
    CMetalMatsData dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    // The typed text is divided by the factor and not rounded: 0.039 / 0.03937 is about 0.9906 mm.
    EXPECT_NEAR(App().m_matThicknessT[0], 0.039 / 0.03937, 1e-12);
    EXPECT_NEAR(App().m_matThicknessT[2], 0.1, 1e-12); // shown and stored as it was
    // Row 5 is not in use either, yet OK writes it as well. Its 300 mm goes to inches and back,
    // hence a tolerance instead of an exact comparison.
    EXPECT_NEAR(App().m_matBarSpacingSt[4], 300.0, 1e-9);
}

// Enter walks across a row and then down: t1, St1, t2, St2, and from there back to t1, since row 3
// is disabled with two types.
TEST(MetalGridData, EnterFromTheLastRowInUseReturnsToRowOne)
{
    App().m_mode = MODE_ANALYSIS;
    App().m_metalLastTypeAnl = 1;
    S().OnDialog("IDD_METAL_MATS_DATA", [](Driver& d) {
        d.SetFocus(kT);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kSt);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kT + 1);
        d.SetFocus(kSt + 1);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kT);
        d.Type(kT, "12.34567");
        // The button rounds to three decimals, it does not cut: 12.34567 becomes 12.346.
        d.Click(kTruncate);
        EXPECT_EQ(d.Text(kT), "12.346");
        d.PressEscape();
    });
    CMetalMatsData dlg;
    dlg.DoModal();
    // Escape drops both the typed and the rounded thickness.
    EXPECT_DOUBLE_EQ(App().m_matThicknessT[0], 10.0);
}

TEST(MetalStripData, RefusedCuIsNeverStored)
{
    // The kind and Cu start with values that differ from what the script picks, so that a store by
    // mistake would show.
    App().m_steelStripSurface = STEEL_STRIP_SMOOTH;
    App().m_uniformityCu = 4.0;
    AnswerMessages({263});
    S().OnDialog("IDD_METAL_STRIP_DATA", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(kCu)); // smooth: no Cu line
        d.Click(kRibbed);
        EXPECT_TRUE(d.IsVisible(kCu));
        EXPECT_EQ(d.Text(kCuLabel), "Uniformity Coefficient of reinforced soil,");
        EXPECT_EQ(d.Text(kCu), "4");
        d.Type(kCu, "0.99");
        d.SetFocus(kCu);
        d.PressEnter(); // Enter in Cu acts as OK
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
    });
    CMetalStripData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(ShownNumbers(), std::vector<int>{263});
    // The click on the ribbed radio is dropped too: this dialog keeps the kind to itself until an
    // accepted OK.
    EXPECT_EQ(App().m_steelStripSurface, STEEL_STRIP_SMOOTH);
    EXPECT_DOUBLE_EQ(App().m_uniformityCu, 4.0);
}

TEST(MetalStripData, KindRadiosKeepTheTypedCuAndOkStoresBoth)
{
    S().OnDialog("IDD_METAL_STRIP_DATA", [](Driver& d) {
        d.Type(kCu, "2.5");
        d.Click(kSmooth);
        // Hiding the line does not clear its text, so 2.5 is back when the ribbed kind is chosen
        // again.
        EXPECT_FALSE(d.IsVisible(kCu));
        d.Click(kRibbed);
        EXPECT_EQ(d.Text(kCu), "2.5");
        // The lower bound itself is accepted, where 0.99 is refused.
        d.Type(kCu, "1");
        PressOk(d);
    });
    CMetalStripData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_steelStripSurface, STEEL_STRIP_RIBBED);
    EXPECT_DOUBLE_EQ(App().m_uniformityCu, 1.0);
    // A Cu below 1 that a project holds passes for the third kind, whose
    // Cu line is hidden. (Typed, it is refused by the choice that hides it.)
    App().m_steelStripSurface = STEEL_STRIP_BREVICK;
    App().m_uniformityCu = 0.5;
    S().OnDialog("IDD_METAL_STRIP_DATA", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(kCu));
        d.Click(fw::IDOK);
    });
    CMetalStripData third;
    EXPECT_EQ(third.DoModal(), fw::IDOK);
    EXPECT_EQ(App().m_steelStripSurface, STEEL_STRIP_BREVICK);
    EXPECT_DOUBLE_EQ(App().m_uniformityCu, 0.5);
}

TEST(MetalPulloutChoice, AashtoEditionFollowsTheMethod)
{
    for (int method : {METHOD_AASHTO_2007, METHOD_AASHTO_2017}) {
        // The first pass stores the pullout mode. Without a reset the second would find it already
        // set, and its check would pass even if the click did nothing.
        ResetAppForTesting();
        App().m_designMethod = method;
        S().OnDialog("IDD_METAL_GRID_KR_KA", [method](Driver& d) {
            EXPECT_EQ(d.Text(3502), method == METHOD_AASHTO_2017 ? "Calculate Pullout following AASHTO 2017-2020"
                                                                  : "Calculate Pullout following AASHTO 2007-2010");
            d.Click(3502);
            d.PressEnter();
        });
        CMetalGrid_KrKa dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        // Only the label follows the edition; the same mode is stored under both methods.
        EXPECT_EQ(App().m_metalGridPulloutMode, PULLOUT_AASHTO_2007_2010);
    }
}

TEST(MetalDesignArea, BoundsInBothUnitSystems)
{
    AnswerMessages({238});
    struct Case {
        int units;
        int kind;
        const char* typed;
        double storedMm2; // 0: refused
    };
    // The lowest area accepted is 10 mm², in either system. In inches 0.0155 just reaches it,
    // while 0.0154 / 0.00155 is about 9.94 mm² and is refused.
    const Case cases[] = {
        {UNITS_SI, REINF_METAL_MAT, "10", 10.0},
        {UNITS_SI, REINF_METAL_MAT, "9.999", 0.0},
        {UNITS_IMPERIAL, REINF_METAL_STRIP, "0.0155", 10.0}, // 0.0155 / 0.00155
        {UNITS_IMPERIAL, REINF_METAL_STRIP, "0.0154", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The reset must come before the units and the kind are set, and it brings back the areas
        // of 100 mm² that the checks below compare with.
        ResetAppForTesting();
        S().ClearRecord();
        App().m_unitSystem = c.units;
        App().m_reinforcementKind = c.kind;
        int focus = 0;
        S().OnDialog("IDD_METAL_DESIGN_AREA", [&](Driver& d) {
            d.Type(kAc, c.typed);
            d.PressEnter(); // Enter in the box: the focus stays, nothing happens
            EXPECT_EQ(d.FocusId(), kAc);
            PressOk(d);
            if (d.IsOpen()) {
                focus = d.FocusId();
                d.PressEscape();
            }
        });
        CMetalDesignArea dlg;
        const bool ok = dlg.DoModal() == fw::IDOK;
        EXPECT_EQ(ok, c.storedMm2 > 0.0);
        // The area belongs to a kind: OK writes that of the current kind and the common m_metalAc,
        // and leaves the other kind alone.
        double& kindAc = c.kind == REINF_METAL_MAT ? App().m_metalAcMats : App().m_metalAcStrips;
        double& otherAc = c.kind == REINF_METAL_MAT ? App().m_metalAcStrips : App().m_metalAcMats;
        if (ok) {
            EXPECT_NEAR(kindAc, c.storedMm2, 1e-9);
            EXPECT_NEAR(App().m_metalAc, c.storedMm2, 1e-9);
        } else {
            EXPECT_EQ(ShownNumbers(), std::vector<int>{238});
            EXPECT_EQ(focus, kAc);
            EXPECT_DOUBLE_EQ(kindAc, 100.0);
            EXPECT_DOUBLE_EQ(App().m_metalAc, 100.0);
        }
        EXPECT_DOUBLE_EQ(otherAc, 100.0);
    }
}

// The stored 100 mm² reads 0.155 in inches (100 x 0.00155). The default depends on the kind, 100
// mm² for grids and 150 mm² for strips, and the grid note shows for grids only.
TEST(MetalDesignArea, DefaultsAndLabelsByKindAndUnits)
{
    struct Case {
        int units, kind, variant;
        const char* opening; // the stored 100 mm² shown
        const char* defaults;
        const char* unit;
        bool gridNote;
    };
    const Case cases[] = {
        {UNITS_SI, REINF_METAL_MAT, UNIT_LABELS_WESTERN, "100", "100", "[mm \u00b2]", true},
        {UNITS_SI, REINF_METAL_STRIP, UNIT_LABELS_WESTERN, "100", "150", "[mm \u00b2]", false},
        {UNITS_IMPERIAL, REINF_METAL_MAT, UNIT_LABELS_WESTERN, "0.155", "0.155", "[inch \u00b2]", true},
        {UNITS_IMPERIAL, REINF_METAL_STRIP, UNIT_LABELS_ASIAN_PACIFIC, "0.155", "0.232", "[inch^2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defaults);
        ResetAppForTesting();
        App().m_unitSystem = c.units;
        App().m_reinforcementKind = c.kind;
        // The variant changes how the square is written in the unit label, not the numbers.
        App().m_unitLabelVariant = c.variant;
        S().OnDialog("IDD_METAL_DESIGN_AREA", [&c](Driver& d) {
            EXPECT_EQ(d.Text(kAc), c.opening);
            EXPECT_EQ(d.Text(kAcUnit), c.unit);
            EXPECT_EQ(d.IsVisible(kGridNote), c.gridNote);
            d.Click(kDefault);
            EXPECT_EQ(d.Text(kAc), c.defaults);
            d.Type(kAc, "123.45678");
            d.Click(kTruncate);
            EXPECT_EQ(d.Text(kAc), "123.457");
            d.PressEscape();
        });
        CMetalDesignArea dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        // Neither the default nor the rounded 123.457 reaches the state, as Escape closes the
        // dialog each time.
        EXPECT_DOUBLE_EQ(App().m_metalAcMats, 100.0);
        EXPECT_DOUBLE_EQ(App().m_metalAcStrips, 100.0);
    }
}

} // namespace

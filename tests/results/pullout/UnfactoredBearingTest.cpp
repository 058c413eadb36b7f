// The unfactored applied bearing pressure opened by name with the view its
// opener hands over: title, the three texts in SI and Imperial units with
// both label variants.

#include "results/pullout/CUnfactoredBearing.h"
#include "results/pullout/PulloutScreens.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;

// Hands out a reference, so a headless session must already be current when a test calls it.
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Each case sets units and label variant first, then registers a handler and opens the dialog by
// name with only m_view as argument. The handler runs while the dialog is open, compares the texts
// and closes it with OK.
TEST(UnfactoredBearing, ShowsTheStoredValuesOfTheOpenersView)
{
    RegisterPulloutScreens();
    CQzApp& app = theApp();
    app.ResetToDefaults();
    // R 180 kN/m, L 3.5 m, e 0.51 m, sigma-v 72.87 kPa (stored, not recomputed).
    const double seismic[4] = {180.0, 3.5, 0.51, 72.87};
    // The static array gets 1, 2, 3 and 4, none of which occurs among the seismic values, so a
    // dialog that read the wrong array would show a different text in all four fields.
    for (int k = 0; k < 4; ++k) {
        app.m_bearingUnfactoredSeismic[k] = seismic[k];
        app.m_bearingUnfactoredStatic[k] = 1.0 + k;
    }
    struct Case {
        int units, variant, view;
        const char *title, *load, *width, *pressure;
    };
    // Views 1 and 7 both lead to the seismic values and view 0 to the static ones. The label
    // variant changes only the square foot: a superscript sign for one, "ft^2" for the other.
    const Case cases[] = {
        // 180 x 68.519 = 12333.42; 3.5 x 3.28084 = 11.48; 0.51 x 3.28084 = 1.67;
        // 72.87 x 20.8846 = 1521.86.
        {UNITS_IMPERIAL, UNIT_LABELS_WESTERN, 1, "Seismic", "12333.42  [lb/ft]", "11.48 - 2 * 1.67  [ft]",
         "1521.86  [lb/ft \u00b2]"},
        {UNITS_IMPERIAL, UNIT_LABELS_ASIAN_PACIFIC, 7, "Seismic", "12333.42  [lb/ft]", "11.48 - 2 * 1.67  [ft]",
         "1521.86  [lb/ft^2]"},
        {UNITS_SI, UNIT_LABELS_UNREAD, 1, "Seismic", "180.00  [kN/m]", "3.50 - 2 * 0.51  [m]", "72.87  [kPa]"},
        {UNITS_SI, UNIT_LABELS_WESTERN, 0, "Static", "1.00  [kN/m]", "2.00 - 2 * 3.00  [m]", "4.00  [kPa]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressure);
        app.m_unitSystem = c.units;
        app.m_unitLabelVariant = c.variant;
        bool shown = false;
        // Registered before OpenDialog, which is what brings the dialog up; `shown` then proves
        // that the checks inside really ran.
        S().OnDialog("IDD_UNFACTORED_BEARING", [&](Driver& d) {
            shown = true;
            EXPECT_EQ(d.Dialog().GetWindowText(), std::string(" Unfactored Applied Bearing Pressure \u2013 ") + c.title);
            EXPECT_EQ(d.Text(2471), c.load);
            EXPECT_EQ(d.Text(2472), c.width);
            EXPECT_EQ(d.Text(2473), c.pressure);
            EXPECT_FALSE(d.IsVisible(2346));
            d.Click(fw::IDOK);
        });
        fw::DialogArgs args;
        args.Set("m_view", c.view);
        fw::OpenDialog("CUnfactoredBearing", args);
        EXPECT_TRUE(shown);
    }
}

} // namespace

// The input-dialog kit on a small dialog of its own: numbers converted
// between SI and display units, the Enter chain passing over a disabled
// field, the ordered checks of OK with their messages and focus, the quiet
// reading, and the TRUNCATE roundings.

#include "input/common/InputDialog.h"
#include "input/common/InputRounding.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <array>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {101, Edit, "", {10, 10, 40, 12}},
    {111, Static, "", {54, 12, 40, 8}},
    {102, Edit, "", {10, 30, 40, 12}},
    {112, Static, "", {54, 32, 40, 8}},
    {103, Edit, "", {10, 50, 40, 12}, Disabled},
    {104, Edit, "", {10, 70, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {100, 90, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {156, 90, 50, 14}},
    {2346, Static, "IDD_KIT_TEST", {10, 94, 60, 8}},
};
const fw::DialogTemplate kTemplate{9001, "IDD_KIT_TEST", "Kit", {0, 0, 220, 110}, {}, kControls};
} // namespace layout

// Height (length, 0.1 to 100 in display units), dead surcharge (pressure),
// embedment (length, disabled) and batter (degrees).
class KitDialog : public input::InputDialog {
public:
    KitDialog() : input::InputDialog(layout::kTemplate)
    {
        CQzApp& app = theApp();
        BindNumber(101, m_height, input::Quantity::Length, &app.m_wallHeight, 0.1, 100.0);
        BindNumber(102, m_dead, input::Quantity::Pressure, &app.m_deadSurcharge);
        BindNumber(103, m_embedment, input::Quantity::Length, &app.m_embedment);
        BindNumber(104, m_batter, input::Quantity::None, &app.m_batter);
        SetEnterChain({101, 102, 103, 104});
    }
    std::vector<input::OkCheck> OkChecks() override
    {
        return {
            input::OkCheck{[this] { return m_height < 0.3 * FactorOf(input::Quantity::Length); },
                           [](CPolicing& p) { p.SetError201(); }, CPolicing::POLICING_CONFLICT, 101},
            input::OkCheck{[this] { return m_dead < 0.0; }, [](CPolicing& p) { p.SetError671(); },
                           CPolicing::POLICING_NOTE, 102},
            input::OkCheck{[this] { return m_batter > 20.0; }, [](CPolicing& p) { p.SetError202(); },
                           CPolicing::POLICING_CONFLICT, 0},
        };
    }
    bool OnInitDialog() override
    {
        m_heightUnit = UnitLabel(input::Quantity::Length);
        m_deadUnit = UnitLabel(input::Quantity::Pressure);
        return input::InputDialog::OnInitDialog();
    }
    void DoDataExchange(fw::DataExchange& dx) override
    {
        input::InputDialog::DoDataExchange(dx);
        fw::DDX_Text(dx, 111, m_heightUnit);
        fw::DDX_Text(dx, 112, m_deadUnit);
    }
    void OnOK() override
    {
        if (!UpdateData(true)) return;
        if (MoveAlongEnterChain()) return;
        if (GetFocusId() != fw::IDOK) return;
        if (!PassesChecks()) return;
        StoreNumbers();
        EndDialog(fw::IDOK);
    }

    double m_height = 0, m_dead = 0, m_embedment = 0, m_batter = 0;
    std::string m_heightUnit, m_deadUnit;
};

TEST(InputKit, ImperialOpensInFeetAndStoresMetres)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_wallHeight = 4.572;    // 15.000 ft (4.572 x 3.28084 = 15.0000005)
    app.m_deadSurcharge = 4.788; // 99.99 lb/ft² (4.788 x 20.8846)
    S().OnDialog("IDD_KIT_TEST", [](Driver& d) {
        EXPECT_EQ(d.Text(111), "[ft]");
        EXPECT_EQ(d.Text(112), "[lb/ft \u00b2]");
        EXPECT_EQ(d.Text(101), "15"); // six significant digits
        EXPECT_FALSE(d.IsVisible(2346)); // m_hideDialogIds is 1 by default
        d.Type(101, "15");
        d.Type(102, "100");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    KitDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    // 15 ft / 3.28084 = 4.572 m; 100 lb/ft² / 20.8846 = 4.788 kPa.
    EXPECT_NEAR(app.m_wallHeight, 4.572, 5e-4);
    EXPECT_NEAR(app.m_deadSurcharge, 4.788, 5e-4);
    EXPECT_EQ(dlg.GetBackgroundColor(), input::kInputGrey);
}

TEST(InputKit, CaretLabelsAndShownIdLabel)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    app.m_hideDialogIds = 0;
    S().OnDialog("IDD_KIT_TEST", [](Driver& d) {
        EXPECT_EQ(d.Text(112), "[lb/ft^2]");
        EXPECT_TRUE(d.IsVisible(2346));
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

TEST(InputKit, EnterChainPassesOverTheDisabledField)
{
    S().OnDialog("IDD_KIT_TEST", [](Driver& d) {
        d.SetFocus(101);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 102);
        d.PressEnter(); // 103 is disabled: on to 104
        EXPECT_EQ(d.FocusId(), 104);
        d.PressEnter(); // closed chain: back to the first
        EXPECT_EQ(d.FocusId(), 101);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    dlg.DoModal();
}

TEST(InputKit, OrderedChecksShowTheFirstFailureAndMoveTheFocus)
{
    CQzApp& app = theApp();
    int shown201 = 0, shown671 = 0;
    std::string caption671;
    S().OnMessage(201, [&](Driver& d) {
        ++shown201;
        d.Click(fw::IDOK);
    });
    S().OnMessage(671, [&](Driver& d) {
        ++shown671;
        caption671 = d.Window().GetWindowText();
        d.Click(fw::IDOK);
    });
    S().OnMessage(202, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_KIT_TEST", [](Driver& d) {
        // Two faults: only the first check speaks, focus on the height.
        d.Type(101, "0.2");
        d.Type(102, "-1");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 101);
        // Height mended: the surcharge check speaks next, as a note.
        d.Type(101, "6");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), 102);
        // A check without a focus target leaves the focus on OK.
        d.Type(102, "5");
        d.Type(104, "25");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), fw::IDOK);
        d.Type(104, "10");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    KitDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(shown201, 1);
    EXPECT_EQ(shown671, 1);
    EXPECT_EQ(caption671, "  N O T E");
    EXPECT_DOUBLE_EQ(app.m_wallHeight, 6.0);
    EXPECT_DOUBLE_EQ(app.m_deadSurcharge, 5.0);
    EXPECT_DOUBLE_EQ(app.m_batter, 10.0);
}

TEST(InputKit, RangeOfABindingRefusesThroughTheFramework)
{
    CQzApp& app = theApp();
    app.m_wallHeight = 4.5;
    S().OnMessageBox("Enter a number between 0.1 and 100.", fw::IDOK);
    S().OnDialog("IDD_KIT_TEST", [](Driver& d) {
        d.Type(101, "150");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), 101);
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_wallHeight, 4.5);
}

TEST(InputKit, QuietReadingKeepsWhatWasTypedWithoutMessages)
{
    S().OnDialog("IDD_KIT_TEST", [](Driver& d) {
        auto& dlg = static_cast<KitDialog&>(d.Dialog());
        d.Type(101, "7.25");
        d.Type(102, "abc");
        d.SetFocus(104);
        EXPECT_FALSE(dlg.ReadQuietly()); // the surcharge does not read
        EXPECT_DOUBLE_EQ(dlg.m_height, 7.25);
        EXPECT_DOUBLE_EQ(dlg.m_dead, 0.0); // kept
        EXPECT_EQ(d.FocusId(), 104);
        EXPECT_EQ(d.Text(102), "abc");
        d.Click(fw::IDCANCEL);
    });
    KitDialog dlg;
    dlg.DoModal();
    EXPECT_TRUE(S().MessageTexts().empty());
}

TEST(InputKit, Roundings)
{
    struct Case {
        double in, truncated, halfUp;
    };
    const std::array cases{
        Case{4.56789, 4.568, 4.568}, Case{18.1234, 18.123, 18.123}, Case{18.1236, 18.124, 18.124},
        Case{1.2344, 1.234, 1.234}, Case{1.2346, 1.235, 1.235},
        Case{-5.0, -5.0, -5.0},      // not -4.999
        Case{-1.2346, -1.235, -1.235}, Case{0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(input::Truncate3(c.in), c.truncated) << c.in;
        EXPECT_NEAR(input::RoundHalfUp3(c.in), c.halfUp, 1e-12) << c.in;
    }
    // Half a thousandth below zero: away from zero here, upward there.
    EXPECT_DOUBLE_EQ(input::Truncate3(-0.0025), -0.003);
    EXPECT_NEAR(input::RoundHalfUp3(-0.0025), -0.002, 1e-12);
}

// Values a double holds no thousandths of come back as they are, and the
// sign never changes. Before, TRUNCATE went through a 64-bit integer: a
// wall height of 1e20 became -9.22e15 (the integer's overflow), and NaN
// was undefined behaviour.
TEST(InputKit, RoundingsKeepHugeAndNonFiniteValues)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {1e20, -1e20, 9.3e15, -9.3e15, 1e13, 1.7e308, -1.7e308, inf, -inf}) {
        EXPECT_EQ(input::Truncate3(v), v) << v;
        EXPECT_EQ(input::RoundHalfUp3(v), v) << v;
    }
    EXPECT_TRUE(std::isnan(input::Truncate3(std::nan(""))));
    EXPECT_TRUE(std::isnan(input::RoundHalfUp3(std::nan(""))));
    // Just below the limit thousandths still count: 9,999,999,999.0004
    // rounds to 9,999,999,999.000 (the nearest double to it).
    EXPECT_DOUBLE_EQ(input::Truncate3(9999999999.0004), 9999999999.0);
}

} // namespace

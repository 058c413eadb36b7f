// Dialogs opened by class name: what the opener hands over reaches the
// dialog, what the dialog sets comes back, and a class nobody registered
// says so and counts as cancelled.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

namespace layout {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {1001, Edit, "", {10, 10, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {10, 40, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 40, 50, 14}},
};
const fw::DialogTemplate kTemplate{900, "IDD_TEST_FACING", "Facing", {0, 0, 130, 60}, {"Arial", 10}, kControls};
} // namespace layout

// A facing dialog that shows the context it was opened with and hands back
// the value typed and whether the user chose to go on.
class FacingDialog : public fw::Dialog {
public:
    explicit FacingDialog(fw::Window* parent) : fw::Dialog(layout::kTemplate, {}, parent) {}
    void DoDataExchange(fw::DataExchange& dx) override { fw::DDX_Text(dx, 1001, m_height); }
    double m_height = 0;
};

struct RegistryTest : ::testing::Test {
    void TearDown() override { fw::RegisterDialog("CTestFacing", {}); }
};

TEST_F(RegistryTest, ArgsReachTheDialogAndResultsComeBack)
{
    fw::RegisterDialog("CTestFacing", [](fw::DialogArgs& args) {
        FacingDialog dlg(args.parent);
        dlg.m_height = args.Value("unitHeight");
        const int result = dlg.DoModal();
        if (result == fw::IDOK) {
            args.Set("unitHeight", dlg.m_height);
            args.Set("continue", 1);
        }
        return result;
    });
    ASSERT_TRUE(fw::IsDialogRegistered("CTestFacing"));

    Session s;
    s.OnDialog("IDD_TEST_FACING", [](Driver& d) {
        EXPECT_EQ(d.Text(1001), "0.2");
        d.Type(1001, "0.25");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("unitHeight", 0.2);
    args.Set("facingContext", 3);
    EXPECT_EQ(fw::OpenDialog("CTestFacing", args), fw::IDOK);
    EXPECT_DOUBLE_EQ(args.Value("unitHeight"), 0.25);
    EXPECT_EQ(args.Int("continue"), 1);
    EXPECT_EQ(args.Int("facingContext"), 3); // untouched values stay as given
    EXPECT_EQ(s.DialogNames(), std::vector<std::string>{"IDD_TEST_FACING"});
}

TEST_F(RegistryTest, UnregisteredClassSaysSoAndCountsAsCancelled)
{
    Session s;
    s.OnMessageBox("CNotYetBuilt is not available in this version of KOLV.", fw::IDOK);
    fw::DialogArgs args;
    args.Set("continue", 7);
    EXPECT_EQ(fw::OpenDialog("CNotYetBuilt", args), fw::IDCANCEL);
    EXPECT_EQ(args.Int("continue"), 7);
    ASSERT_EQ(s.MessageTexts().size(), 1u);
}

TEST_F(RegistryTest, AnEmptyOpenerRemovesTheClass)
{
    fw::RegisterDialog("CTestFacing", [](fw::DialogArgs&) { return fw::IDOK; });
    fw::RegisterDialog("CTestFacing", {});
    EXPECT_FALSE(fw::IsDialogRegistered("CTestFacing"));
}

TEST(DialogArgs, IntRefusesWhatIsNoCode)
{
    fw::DialogArgs args;
    args.Set("nan", std::nan(""));
    args.Set("huge", 1e300);
    args.Set("three", 2.9999999);
    EXPECT_EQ(args.Int("nan", -1), -1);
    EXPECT_EQ(args.Int("huge", -1), -1);
    EXPECT_EQ(args.Int("three"), 3);
    EXPECT_EQ(args.Int("missing", 5), 5);
}

} // namespace

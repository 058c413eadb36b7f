// The radio groups of the reinforcement dialogs with the keyboard alone, on
// the real widgets: a dialog opens on its first group's chosen radio, Tab
// comes to a group on its chosen radio, an arrow
// chooses the next one and the dialog hears it as it hears a click, and
// Tab goes on from the group to the next control that takes keys.

#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CMetalStripData.h"
#include "input/reinforcement/CUVSpacing.h"

#include "faces/InstallButtonFaces.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using kolv::test::FocusWidget;
using kolv::test::LeftClick;
using kolv::test::PressKeyAsKeyboard;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

// Tab round the dialog until the keyboard is on `id` (at most once round).
void TabTo(fw::Dialog& d, int id)
{
    for (int presses = 0; presses < 60 && d.GetFocusId() != id; ++presses) PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
    ProcessEvents();
}

// "Uniform Vertical Spacing": the layers by their count, chosen; Down
// chooses the spacing, which the dialog takes (the count greys, the spacing
// opens), and Tab goes on to the spacing.
TEST(RadioGroupKeysOnQt, UniformSpacingCountOrSpacing)
{
    ResetAppForTesting();
    theApp().m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_UVSPACING", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        ASSERT_TRUE(d.GetDlgItem(CUVSpacing::IDC_COUNT)->IsWindowEnabled());
        TabTo(d, CUVSpacing::IDC_BY_COUNT);
        ASSERT_EQ(d.GetFocusId(), CUVSpacing::IDC_BY_COUNT);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, CUVSpacing::IDC_BY_COUNT));

        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Down);
        ProcessEvents();
        EXPECT_EQ(d.IsDlgButtonChecked(CUVSpacing::IDC_BY_SPACING), fw::BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(CUVSpacing::IDC_BY_COUNT), fw::BST_UNCHECKED);
        EXPECT_EQ(d.GetFocusId(), CUVSpacing::IDC_BY_SPACING);
        EXPECT_FALSE(d.GetDlgItem(CUVSpacing::IDC_COUNT)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(CUVSpacing::IDC_SPACING)->IsWindowEnabled());

        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
        ProcessEvents();
        EXPECT_EQ(d.GetFocusId(), CUVSpacing::IDC_SPACING);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, CUVSpacing::IDC_SPACING));
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape);
    });
    CUVSpacing dlg;
    dlg.DoModal();
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_UVSPACING"});
}

// "Geogrid -- Design": Tab comes to the spacing choices on the equal
// spacing, chosen; Down chooses the optimal spacing, whose dialog opens as
// on a click, and the choice is taken.
TEST(RadioGroupKeysOnQt, GeogridSpacingChoice)
{
    ResetAppForTesting();
    theApp().m_spacingOption = SPACING_EQUAL_SINGLE;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_OPTIMAL_SPACING", [&](QWidget&, fw::Dialog&) { PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape); });
    s.OnDialog("IDD_GEOGRID", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        TabTo(d, CGeogrid::IDC_EQUAL);
        ASSERT_EQ(d.GetFocusId(), CGeogrid::IDC_EQUAL);
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Down);
        ProcessEvents();
        EXPECT_EQ(theApp().m_spacingOption, SPACING_OPTIMAL_SINGLE);
        EXPECT_EQ(d.IsDlgButtonChecked(CGeogrid::IDC_OPTIMAL), fw::BST_CHECKED);
        EXPECT_EQ(d.GetFocusId(), CGeogrid::IDC_OPTIMAL);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, CGeogrid::IDC_OPTIMAL));
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Escape);
    });
    CGeogrid dlg;
    dlg.DoModal();
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOGRID", "IDD_OPTIMAL_SPACING"}));
}

// "Metal Strip Data" with ribbed strips chosen opens with the keys on
// "Ribbed steel strips", not on "Smooth steel strips": a first Space keeps
// the ribbed strips and their Cu, and OK stores the ribbed strips. Tab
// round the dialog comes back to the group on the ribbed strips.
TEST(RadioGroupKeysOnQt, MetalStripDataOpensOnTheChosenKind)
{
    ResetAppForTesting();
    theApp().m_steelStripSurface = STEEL_STRIP_RIBBED;
    theApp().m_uniformityCu = 4.0;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    constexpr int kRibbed = 3402, kCu = 3406;
    s.OnDialog("IDD_METAL_STRIP_DATA", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_EQ(d.GetFocusId(), kRibbed);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kRibbed));
        kolv::test::KeyboardPress(Qt::Key_Space);
        ProcessEvents();
        EXPECT_EQ(d.IsDlgButtonChecked(kRibbed), fw::BST_CHECKED);
        EXPECT_TRUE(d.GetDlgItem(kCu)->IsWindowVisible());
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
        TabTo(d, kRibbed);
        EXPECT_EQ(FocusWidget(), s.Backend().ControlWidget(d, kRibbed));
        LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    CMetalStripData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(theApp().m_steelStripSurface, STEEL_STRIP_RIBBED);
    EXPECT_EQ(theApp().m_uniformityCu, 4.0);
}

} // namespace

// After a value is refused, the next keys go into that value: the handler
// that read it goes no further (no move along the Enter chain, no radio
// acted on, no value written back, no other dialog opened). Dialogs of the
// computations, the program manager, the connection data and the exports
// on the real widgets of the Qt backend; a picture of each after the user
// typed on is kept in test-output/refusals/.

#include "connection/CBlocks.h"
#include "connection/CFaciaFullHeight.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CModifyResistFactorsEXT.h"
#include "export/dxf/CCreateDXFfile.h"
#include "faces/InstallButtonFaces.h"
#include "framework/qt/RefusedRead.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "input/geometry/CModifyWater.h"
#include "input/loads/CStripload.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartDesign.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kolv::test::ClickOn;
using kolv::test::OutputPicture;
using kolv::test::PressEnter;
using kolv::test::RefusedRead;

class RefusedValueOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

template <class Dlg>
std::function<void()> Modal()
{
    return [] {
        ResetAppForTesting();
        Dlg dlg;
        dlg.DoModal();
    };
}

// Nothing reached the design state: the value stays as the reset left it.
std::function<void()> Keeps(double CQzApp::*stored)
{
    const double before = theApp().*stored;
    return [stored, before] { EXPECT_EQ(theApp().*stored, before); };
}

std::string Picture(const char* resource) { return OutputPicture("refusals", std::string(resource) + ".png"); }

TEST_F(RefusedValueOnQt, TheKeysAfterARefusalGoIntoTheRefusedValue)
{
    const std::vector<RefusedRead> cases = {
        // Enter in Fs (strength, static) moves on to Fs (strength, seismic)
        // once a value is accepted. Its fields take any number: only a text
        // that is none is refused, which no member can hold.
        {.what = "Targetted Fs-overall: Enter in a field", .resource = "IDD_IDEAL_Fs_ANALYSIS", .open = Modal<CIdealFsAnalysis>(),
         .field = 1294, .act = PressEnter(), .picture = Picture("IDD_IDEAL_Fs_ANALYSIS"), .unchanged = {1295}},
        // Enter in e/L of the layers moves on to Fs-compound once a value
        // within its range is typed; 0.5 is not.
        {.what = "Acceptable Limit Values: Enter in a field", .resource = "IDD_START_ANALYSIS",
         .open = Modal<CStartAnalysis>(), .field = CLimitValues::kELLayers, .act = PressEnter(),
         .picture = Picture("IDD_START_ANALYSIS"), .unchanged = {CLimitValues::kCompoundStatic},
         .after = Keeps(&CQzApp::m_eLLimitLayers), .typed = "0.5", .prompt = "Enter a number between 1e-05 and 0.49999."},
        // NEXT treats the click as Enter in the field that had the focus:
        // Wu, then Hu along its chain.
        {.what = "Facing Data: NEXT clicked", .resource = "IDD_BLOCKS", .open = Modal<CBlocks>(), .field = 1548,
         .act = ClickOn(fw::IDOK), .picture = Picture("IDD_BLOCKS"), .unchanged = {1254},
         .after = Keeps(&CQzApp::m_blockDepthWu), .typed = "-1", .prompt = "Enter a number between 0 and 1000000."},
        // Leaving a ratio writes the profile back into the edits.
        {.what = "Connection force relationship: a ratio left", .resource = "IDD_FACIA_OTHERFACE",
         .open = Modal<CFaciaOtherFace>(), .field = 1247, .act = ClickOn(1248), .picture = Picture("IDD_FACIA_OTHERFACE"),
         .unchanged = {1248}},
        // The Rock radio reads the dialog first; had it gone on, it would
        // have greyed the refused e/L of soil with the keyboard in it.
        {.what = "DESIGN -- Performance Criteria: Rock clicked", .resource = "IDD_START_DESIGN",
         .open =
             [] {
                 ResetAppForTesting();
                 theApp().m_foundationMaterial = 1;
                 CStartDesign dlg;
                 dlg.DoModal();
             },
         .field = CLimitValues::kELSoil, .act = ClickOn(CLimitValues::kRock), .picture = Picture("IDD_START_DESIGN"),
         .unchanged = {CLimitValues::kELRock},
         .more =
             [](fw::Dialog& d) {
                 EXPECT_EQ(d.IsDlgButtonChecked(CLimitValues::kSoil), fw::BST_CHECKED);
                 EXPECT_EQ(d.IsDlgButtonChecked(CLimitValues::kRock), fw::BST_UNCHECKED);
                 EXPECT_TRUE(d.GetDlgItem(CLimitValues::kELSoil)->IsWindowEnabled());
                 EXPECT_FALSE(d.GetDlgItem(CLimitValues::kELRock)->IsWindowEnabled());
             },
         .after = Keeps(&CQzApp::m_eLLimitSoil), .typed = "0.5", .prompt = "Enter a number between 1e-05 and 0.49999."},
        // OK asks for the file name only after the dialog has been read;
        // the scale checks what is typed, so x is refused twice.
        {.what = "Create .DXF file: OK clicked", .resource = "IDD_CREATE_DXF_FILE",
         .open =
             [] {
                 ResetAppForTesting();
                 CCreateDXFfile dlg;
                 dlg.m_kind = 0;
                 dlg.DoModal();
             },
         .field = CCreateDXFfile::kScale, .act = ClickOn(fw::IDOK), .picture = Picture("IDD_CREATE_DXF_FILE"),
         .unchanged = {CCreateDXFfile::kGeometry}, .prompts = 2},
    };
    kolv::test::ExpectEachRefusalHolds(cases, [](kolv::test::QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

// A dialog's own numbered check at OK, on a field that a choice of the
// dialog opens to the user: the keys after its message go into that field,
// never to OK.
TEST_F(RefusedValueOnQt, TheKeysAfterANumberedRefusalGoIntoTheRefusedField)
{
    const std::vector<RefusedRead> cases = {
        {.what = "Water: hw1 below the pad", .resource = "IDD_MODIFY_WATER",
         .open =
             [] {
                 ResetAppForTesting();
                 theApp().m_waterExists = 1;
                 CModifyWater dlg;
                 dlg.DoModal();
             },
         .field = 2568, .act = ClickOn(fw::IDOK), .picture = Picture("IDD_MODIFY_WATER"), .unchanged = {2569},
         .after = Keeps(&CQzApp::m_waterHw1), .typed = "-1", .message = 175},
        // Pv-d is greyed under contact pressures: Qv-d takes the keys.
        {.what = "Strip load as a contact pressure: Qv-d below 0", .resource = "IDD_STRIP_LOAD",
         .open =
             [] {
                 ResetAppForTesting();
                 theApp().m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
                 CStripload dlg;
                 dlg.DoModal();
             },
         .field = 1267, .act = ClickOn(fw::IDOK), .picture = Picture("IDD_STRIP_LOAD"), .unchanged = {1263},
         .typed = "-5", .message = 410},
        {.what = "External factors: EV sliding under 0.1", .resource = "IDD_MODIFY_RESIST_FACTORS_EXT",
         .open =
             [] {
                 ResetAppForTesting();
                 theApp().m_designMethod = METHOD_AASHTO_2017;
                 CModifyResistFactorsEXT dlg;
                 dlg.DoModal();
             },
         .field = 2392, .act = ClickOn(fw::IDOK), .picture = Picture("IDD_MODIFY_RESIST_FACTORS_EXT"),
         .unchanged = {2398}, .after = Keeps(&CQzApp::m_lfEvSlidingStatic), .typed = "0.05", .message = 426},
    };
    kolv::test::ExpectEachRefusalHolds(cases, [](kolv::test::QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

} // namespace

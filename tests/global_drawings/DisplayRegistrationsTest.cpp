// The displays as the results screens reach them: opened by class name
// through the registry with the names of GlobalDisplayArgs.h, each reads
// every value it is handed and hands back what its opener reads. A name
// spelt otherwise on either side would be dropped without a word.

#include "global/drawings/CGlobalCircleDisplay.h"
#include "global/drawings/CGlobalFsField.h"
#include "global/drawings/CGlobalFsFieldDeep.h"
#include "global/drawings/CGlobalShowCircles.h"
#include "global/drawings/GlobalDrawings.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "global_drawings/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
namespace args = globalargs;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

class DisplayRegistrations : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        SimpleWall(theApp());
        RegisterGlobalDrawings();
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(DisplayRegistrations, EachDisplayReadsAndReturnsTheAgreedNames)
{
    // The Fs field of exit 3, seismic; RETURN hands back 1.
    S().OnDialog("IDD_GLOBAL_FS_FIELD", [](Driver& d) {
        const auto& dlg = dynamic_cast<CGlobalFsField&>(d.Dialog());
        EXPECT_EQ(dlg.m_exitPoint, 3);
        EXPECT_EQ(dlg.m_seismic, 1);
        d.Click(CGlobalFsField::kReturn);
    });
    fw::DialogArgs field;
    field.Set(args::kExitPoint, 3);
    field.Set(args::kSeismic, 1);
    fw::OpenDialog(args::kFsField, field);
    EXPECT_EQ(field.Int(args::kResult, -1), 1);

    S().OnDialog("IDD_GLOBAL_FS_FIELD_DEEP", [](Driver& d) {
        const auto& dlg = dynamic_cast<CGlobalFsFieldDeep&>(d.Dialog());
        EXPECT_EQ(dlg.m_deepPoint, 2);
        EXPECT_EQ(dlg.m_seismic, 1);
        d.Click(CGlobalFsField::kReturn);
    });
    fw::DialogArgs deep;
    deep.Set(args::kDeepPoint, 2);
    deep.Set(args::kSeismic, 1);
    fw::OpenDialog(args::kFsFieldDeep, deep);
    EXPECT_EQ(deep.Int(args::kResult, -1), 1);

    // The circle display of deep point 4, opened at its own view and closed
    // after the view moved 10 px up: the opener reads the moved view back.
    S().OnDialog("IDD_GLOBAL_CIRCLE_DISPLAY", [](Driver& d) {
        const auto& dlg = dynamic_cast<CGlobalCircleDisplay&>(d.Dialog());
        EXPECT_EQ(dlg.m_exitPoint, 1004);
        EXPECT_EQ(dlg.m_seismic, 1);
        EXPECT_DOUBLE_EQ(dlg.m_fs, 1.234);
        EXPECT_DOUBLE_EQ(dlg.m_initialScale, 35.0);
        EXPECT_DOUBLE_EQ(dlg.m_initialToeX, 160.0);
        EXPECT_DOUBLE_EQ(dlg.m_initialToeY, 240.0);
        d.Click(CGlobalCircleDisplay::kUp);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs circle;
    circle.Set(args::kExitPoint, 1004);
    circle.Set(args::kSeismic, 1);
    circle.Set(args::kFs, 1.234);
    circle.Set(args::kInitialScale, 35.0);
    circle.Set(args::kInitialToeX, 160.0);
    circle.Set(args::kInitialToeY, 240.0);
    fw::OpenDialog(args::kCircleDisplay, circle);
    EXPECT_DOUBLE_EQ(circle.Value(args::kScale), 35.0);
    EXPECT_DOUBLE_EQ(circle.Value(args::kToeX), 160.0);
    EXPECT_DOUBLE_EQ(circle.Value(args::kToeY), 230.0);

    S().OnDialog("IDD_GLOBAL_SHOW_CIRCLES", [](Driver& d) {
        const auto& dlg = dynamic_cast<CGlobalShowCircles&>(d.Dialog());
        EXPECT_EQ(dlg.m_seismic, 1);
        EXPECT_EQ(dlg.m_governingExitStatic, 1002);
        EXPECT_EQ(dlg.m_governingExitSeismic, -1);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs all;
    all.Set(args::kSeismic, 1);
    all.Set(args::kGoverningExitStatic, 1002);
    all.Set(args::kGoverningExitSeismic, -1);
    fw::OpenDialog(args::kShowCircles, all);
}

} // namespace

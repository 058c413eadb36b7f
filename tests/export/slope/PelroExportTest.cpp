// "Export to Pelro" pressed on the two layout screens as a user would: the
// note, the file dialog with its proposed name, the file on the disk; and
// the ways out (Cancel, a folder that cannot be written).

#include "export/ExportDialogs.h"
#include "export/slope/CPelroFile.h"
#include "export/slope/PelroExport.h"
#include "export/slope/PelroFixture.h"

#include "framework/core/TextFile.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "results/AnalysisResults.h"
#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pelro::test;
using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

constexpr int kExportButton = 2345;

class PelroExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        SimpleWall(theApp());
        // A 2H:1V slope 0.5 m high in front: D = 0.5, F = 1.0.
        theApp().m_frontSlopeKind = FRONT_SLOPE_2H_1V;
        theApp().m_frontSlopeHs = 0.5;
        RegisterSlopeExportDialogs();
        m_folder = kolv::test::MakeTempDir("pelro");
    }
    void TearDown() override
    {
        fw::RegisterDialog("Export to Pelro", {});
        ResetAppForTesting();
    }

    // Presses the button on the ANALYSIS screen; `note` answers the note.
    void PressOnAnalysisScreen(int noteAnswer = fw::IDOK)
    {
        S().OnDialog("IDD_BEFORE_PELRO", [=](Driver& d) { d.Click(noteAnswer); });
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [](Driver& d) {
            d.Click(kExportButton);
            d.Click(fw::IDOK);
        });
        results::DeriveAnalysisResults(theApp());
        CAnalysisLayout screen;
        screen.DoModal();
    }

    // What the screens hand for this wall: the longest layer 4.0 m, D and F
    // of the 2H:1V slope, SI.
    static PelroScreen Handed(bool design)
    {
        PelroScreen s;
        s.design = design;
        s.maxLength = 4.0;
        s.frontSlopeH = 0.5;
        s.frontSlopeExtent = 1.0;
        s.fLength = 1.0;
        return s;
    }

    std::string m_folder;
};

// A project without a file proposes "Not saved.PLR"; the file written is
// the ANALYSIS file of what the screen handed, and it starts every
// boundary at the foot of the front slope, (-F, E - D) = (-1.0, 0.0).
TEST_F(PelroExport, AnalysisScreenWritesItsFile)
{
    const std::string path = m_folder + "/north";
    S().OnFileDialog(path);
    PressOnAnalysisScreen();
    ASSERT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_ANALYSIS_LAYOUT", "IDD_BEFORE_PELRO"}));
    const fw::headless::Shown& fileDialog = S().Record().back();
    EXPECT_EQ(fileDialog.kind, fw::headless::ShownKind::FileDialog);
    EXPECT_EQ(fileDialog.name, "Not saved.PLR");
    const std::optional<std::string> written = fw::ReadWholeFile(path + ".PLR");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, CPelroFile(theApp(), Handed(false)).Write());
    const std::vector<std::string> lines = Lines(*written);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4], "    -1.000     0.000  Layer #1");
    EXPECT_TRUE(S().MessageTexts().empty());
}

// The DESIGN screen hands its kind: the DESIGN field set is written, and a
// saved project proposes its own path with ".PLR". A second export over
// the first replaces it with the same bytes.
TEST_F(PelroExport, DesignScreenWritesTheDesignSet)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_documentPath = m_folder + "/south.ZIRk";
    // Only the DESIGN set carries this tensile strength.
    a.m_geosynTult[0] = 77.0;
    for (int press = 0; press < 2; ++press) {
        S().OnFileDialog(m_folder + "/south.PLR");
        S().OnDialog("IDD_BEFORE_PELRO", [](Driver& d) { d.Click(fw::IDOK); });
        S().OnDialog("IDD_DESIGN_LAYOUT", [](Driver& d) {
            d.Click(kExportButton);
            d.Click(fw::IDOK);
        });
        CDesignLayout screen;
        screen.DoModal();
        EXPECT_EQ(S().Record().back().name, m_folder + "/south.PLR");
    }
    const std::optional<std::string> written = fw::ReadWholeFile(m_folder + "/south.PLR");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, CPelroFile(a, Handed(true)).Write());
    EXPECT_NE(written->find("     77.00"), std::string::npos);
}

// Cancel in the note: no file dialog, nothing on the disk.
TEST_F(PelroExport, CancelInTheNoteOpensNoFileDialog)
{
    PressOnAnalysisScreen(fw::IDCANCEL);
    for (const fw::headless::Shown& shown : S().Record()) EXPECT_NE(shown.kind, fw::headless::ShownKind::FileDialog);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

// Cancel in the file dialog: nothing written, nothing said.
TEST_F(PelroExport, CancelInTheFileDialogWritesNothing)
{
    S().OnFileDialog(std::nullopt);
    PressOnAnalysisScreen();
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
    EXPECT_TRUE(S().MessageTexts().empty());
}

// A folder that does not exist: the message names the file and the
// reason; no file, and the screen goes on.
TEST_F(PelroExport, FailedWriteIsToldAndLeavesNoFile)
{
    const std::string path = m_folder + "/missing/north.PLR";
    S().OnFileDialog(path);
    S().OnAnyMessageBox(fw::IDOK);
    PressOnAnalysisScreen();
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find(path), std::string::npos) << S().MessageTexts()[0];
    EXPECT_NE(S().MessageTexts()[0].find("No such file"), std::string::npos) << S().MessageTexts()[0];
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

// The resource-name label shows only when resource names are shown.
TEST_F(PelroExport, NoteLabelFollowsTheSwitch)
{
    for (int hide : {1, 0}) {
        theApp().m_hideDialogIds = hide;
        bool visible = hide == 1;
        S().OnDialog("IDD_BEFORE_PELRO", [&](Driver& d) {
            visible = d.IsVisible(2346);
            EXPECT_EQ(d.Dialog().GetTemplate().caption, "Saving Input Data for Pelro");
            d.PressEscape();
        });
        EXPECT_FALSE(ExportToPelro(theApp(), Handed(false), nullptr));
        EXPECT_EQ(visible, hide == 0);
    }
}

} // namespace

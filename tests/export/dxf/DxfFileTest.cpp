// The DXF writer's number format and a whole file, byte for byte, of a
// simple wall worked by hand.

#include "export/ExportDialogs.h"
#include "export/dxf/DxfCheck.h"
#include "export/dxf/DxfWalls.h"
#include "export/dxf/DxfWriter.h"

#include "framework/core/TextFile.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

TEST(DxfNumber, SixSignificantDigitsAndAThreeDigitExponent)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.0 / 3.0, "0.333333"}, {6, "6"},          {15, "15"},          {-3, "-3"},
        {0.1, "0.1"},            {0.125, "0.125"},  {7, "7"},            {2.0000000002, "2"},
        {1e8, "1e+008"},         {1e-17, "1e-017"}, {123456789, "1.23457e+008"},
        {999999, "999999"},      {1e6, "1e+006"},   {0.0001, "0.0001"},  {0.00001234, "1.234e-005"},
        {1e100, "1e+100"},       {-2.5e-300, "-2.5e-300"}, {328.084, "328.084"}, {0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDxfNumber(c.value), c.text) << c.value;
}

class DxfFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterExportDialogs();
    }
    void TearDown() override { ResetAppForTesting(); }
};

// The simple wall of DxfWalls.h exported from the ANALYSIS layout: the
// outline (0, 0), (0, 6), the crest (0 + 2, 6 + 2) three times, 10 m on,
// down and back; two layer lines 4.2 m long. The file was written by hand
// from the format (tests/data/export/layout_simple_si.dxf).
TEST_F(DxfFile, SimpleWallByteForByte)
{
    SimpleWallSi(theApp());
    const std::string dir = kolv::test::MakeTempDir("dxf");
    const std::string path = dir + "/wall.dxf";
    S().OnDialog("IDD_CREATE_DXF_FILE", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
    S().OnFileDialog(path);
    fw::DialogArgs args;
    args.Set("m_drawingKind", 0);
    EXPECT_EQ(fw::OpenDialog("CCreateDXFfile", args), fw::IDOK);

    const auto written = fw::ReadWholeFile(path);
    const auto golden = fw::ReadWholeFile(KOLV_TEST_DATA_DIR "/export/layout_simple_si.dxf");
    ASSERT_TRUE(written && golden);
    EXPECT_EQ(*written, *golden);
    // Every line, "EOF" included, ends with CR LF.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < written->size(); ++i)
        if ((*written)[i] == '\n') {
            ++lines;
            ASSERT_TRUE(i > 0 && (*written)[i - 1] == '\r') << "line " << lines;
        }
    EXPECT_EQ(written->substr(written->size() - 5), "EOF\r\n");

    // As a CAD reader sees it: the thirteen layers, the outline and two lines.
    ASSERT_TRUE(dxfcheck::EzdxfAvailable()) << "python3-ezdxf (scripts/install-deps)";
    dxfcheck::Expect e;
    e.file = path;
    e.layers = dxfcheck::LayoutLayers();
    e.counts = {{"POLY1", 1}, {"LINES", 2}};
    EXPECT_EQ(dxfcheck::CheckAll({e}), "");
}

} // namespace

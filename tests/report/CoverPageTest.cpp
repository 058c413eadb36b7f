// The cover as recorded primitives: the description's line breaks, the
// path of 60 and 61 characters, the fines text by method, the back-to-back
// box by mode, and the logo stretched into its box.

#include "report/CoverPage.h"
#include "report/CQzView.h"

#include "framework/gfx/BmpFile.h"
#include "PageTestSupport.h"
#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>


namespace {

using namespace reporttest;

using report::CoverDescriptionLines;

// The twip y of a text (device y is minus the twip y at 1440 dpi).
int RowOf(const fw::RecordingDC& dc, std::string_view text)
{
    const fw::RecordedItem* item = dc.FindText(text);
    return item ? item->points[0].y / 200 : -1;
}

class CoverPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        theApp().m_projectTitle = "Route 9 wall";
    }
    void TearDown() override { ResetAppForTesting(); }

    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintCoverPage(view, *dc);
        m_backToBack = view.m_coverBackToBackFlag;
        return dc;
    }
    int m_backToBack = 0;
};

TEST(CoverDescription, SixLinesBrokenAtTheLastBlankAndLongWordsCutAt70)
{
    // "aaaaaaaaa " ten characters each: 45 pieces, 450 characters. The blank
    // at 69 (0-based) ends the first line after 69 characters; each later
    // line likewise; six lines of 69, the rest dropped.
    std::string text;
    for (int i = 0; i < 45; ++i) text += "aaaaaaaaa ";
    const auto lines = CoverDescriptionLines(text);
    ASSERT_EQ(lines.size(), 6u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.size(), 69u);
        EXPECT_NE(line.back(), ' ');
    }

    // A 40-character word over positions 35 to 74: no blank from 70 back to
    // 40, so the line is the first 70 characters and the next goes on at 71.
    const std::string longWord = std::string(34, 'b') + " " + std::string(40, 'c') + " tail";
    const auto cut = CoverDescriptionLines(longWord);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], longWord.substr(0, 70));
    EXPECT_EQ(cut[1], longWord.substr(70));

    EXPECT_TRUE(CoverDescriptionLines("").empty());
    EXPECT_EQ(CoverDescriptionLines("short one"), std::vector<std::string>{"short one"});
}

// The method line and the project title, both in the 400-twip font, stood
// 400 apart (-2950 and -3350): their 443-twip cells ran 43 twips into each
// other, three pixels of a preview at 96 dpi (where the font is 27 pixels),
// and the labels check allows two. The method line stands 25 twips higher,
// at -2925, still under the title block's rules (the lowest at -2920): 18
// twips into the title's cell.
TEST_F(CoverPage, TitleBlockLinesClearOfEachOtherAndOfTheRules)
{
    theApp().m_projectTitle = "Steel-strip wall, earthquake (LRFD)";
    for (int method : {METHOD_AASHTO_2002, METHOD_AASHTO_2007, METHOD_NCMA_1997}) {
        theApp().m_designMethod = method;
        auto dc = Print();
        const fw::RecordedItem* title = dc->FindText("Steel-strip wall, earthquake (LRFD)");
        const fw::RecordedItem* line = dc->FindText(report::CoverMethodLine(method, 0));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_LE(line->rect.bottom - title->rect.top, 18);
        EXPECT_GT(line->rect.top, 2920);
    }
}

TEST_F(CoverPage, IdentificationRowsAndThePathOf60And61Characters)
{
    CQzApp& app = theApp();
    app.m_projectDescription = "A wall";
    app.m_documentPath = std::string(60, 'p');
    auto dc = Print();
    EXPECT_EQ(RowOf(*dc, "PROJECT IDENTIFICATION"), 21);
    EXPECT_EQ(RowOf(*dc, "A wall"), 31);
    // r = 32 + 1 line: company at 33, path at 43, date label at 44, mode at 47.
    EXPECT_EQ(RowOf(*dc, "Company's information:"), 33);
    EXPECT_EQ(RowOf(*dc, std::string(60, 'p')), 43);
    EXPECT_EQ(RowOf(*dc, "Original date and time of creating this file:"), 44);
    EXPECT_EQ(RowOf(*dc, "PROGRAM MODE:"), 47);

    app.m_documentPath = std::string(41, 'p') + std::string(20, 'q');
    dc = Print();
    EXPECT_EQ(RowOf(*dc, std::string(41, 'p') + std::string(14, 'q') + "....."), 43);
    EXPECT_EQ(RowOf(*dc, "....." + std::string(20, 'q')), 44);
    EXPECT_EQ(dc->FindText("....." + std::string(20, 'q'))->points[0].x, 4300);
    EXPECT_EQ(RowOf(*dc, "Original date and time of creating this file:"), 45);
    EXPECT_EQ(RowOf(*dc, "PROGRAM MODE:"), 48);
}

TEST_F(CoverPage, FinesTextAt16PercentUnderTheThreeLrfdMethodsOnly)
{
    struct Row {
        int method;
        int fines;
        bool extended;
    };
    const Row rows[] = {
        {METHOD_AASHTO_2017, 15, false},     {METHOD_AASHTO_2017, 16, true},  {METHOD_AASHTO_2007, 16, true},
        {METHOD_FHWA_NHI_10_024, 16, true}, {METHOD_AASHTO_98, 16, false},   {METHOD_STIFFNESS_2020, 40, false},
    };
    for (const Row& r : rows) {
        theApp().m_designMethod = r.method;
        theApp().m_finesPercent = r.fines;
        auto dc = Print();
        const std::string method = report::CoverMethodLine(r.method, r.fines);
        EXPECT_EQ(method.starts_with("Extended * "), r.extended) << r.method << " " << r.fines;
        EXPECT_NE(dc->FindText(method), nullptr);
        EXPECT_EQ(dc->FindText("adjustment of the sliding resistance factor.") != nullptr, r.extended)
            << r.method << " " << r.fines;
    }
}

TEST_F(CoverPage, BackToBackBoxInDesignModeOnly)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 5.0;
    app.m_layoutLayerCount = 2;
    app.m_layoutLength[0] = 4.0;
    app.m_layoutLength[1] = 5.5;
    auto dc = Print();
    EXPECT_EQ(m_backToBack, 1);
    EXPECT_NE(dc->FindText("******************* RESULTS ARE NOT VALID *******************"), nullptr);
    EXPECT_NE(dc->FindText("specified distance in between the two walls ( 5.00 [m] )."), nullptr);
    EXPECT_NE(dc->FindText("of BACK to BACK WALL"), nullptr);

    app.m_unitSystem = UNITS_IMPERIAL; // 5 m is 16.40 ft
    dc = Print();
    EXPECT_NE(dc->FindText("specified distance in between the two walls ( 16.40 [ft] )."), nullptr);

    app.m_mode = MODE_ANALYSIS;
    dc = Print();
    EXPECT_EQ(m_backToBack, 0);
    EXPECT_EQ(dc->FindText("******************* RESULTS ARE NOT VALID *******************"), nullptr);
}

TEST_F(CoverPage, LogoStretchedIntoItsBoxOrNone)
{
    const std::string path = kolv::test::MakeTempDir("logo") + "/logo.bmp";
    fw::Bitmap bmp;
    bmp.width = 4;
    bmp.height = 2;
    bmp.pixels.assign(8, fw::RGB(200, 20, 20));
    ASSERT_TRUE(fw::SaveBmp(path, bmp));
    CQzApp& app = theApp();
    app.m_logoBitmapPath = path;
    app.m_printLogo = 1;
    auto dc = Print();
    ASSERT_EQ(dc->Count(fw::ItemKind::Bitmap), 1);
    for (const auto& item : dc->Items()) {
        if (item.kind == fw::ItemKind::Bitmap) {
            EXPECT_EQ(item.rect, (fw::Rect{600, 700, 11100, 2800}));
        }
    }

    app.m_printLogo = 0;
    EXPECT_EQ(Print()->Count(fw::ItemKind::Bitmap), 0);
    app.m_printLogo = 1;
    app.m_logoBitmapPath = path + ".missing";
    EXPECT_EQ(Print()->Count(fw::ItemKind::Bitmap), 0);
}

} // namespace

// The about box with its resource-name switch and version box, the
// maker's contact card and its print, and the program's pictures.

#include "SessionHelpers.h"

#include "app/AppPictures.h"
#include "app/CAboutDlg.h"
#include "app/CSixScreens.h"
#include "app/CVERIN.h"
#include "app/MakerInfo.h"
#include "faces/DialogPictures.h"
#include "projectfile/ProjectFile.h"
#include "framework/gfx/RecordingDC.h"
#include "support/DrawingLabels.h"

namespace {

using fw::headless::Driver;
using kolv::test::IdentifyNewProject;
using kolv::test::S;
using kolv::test::SessionTest;

class AboutBox : public SessionTest {};

// The switch is kept in the application object, not in the about box, so a second, unrelated
// dialog can show its effect. The label starts out hidden, and the second press depends on the
// state left by the first.
TEST_F(AboutBox, NvButtonSwitchesResourceNamesForEveryLaterDialog)
{
    auto pressNv = [](bool labelBefore) {
        // Both handlers are registered before DoModal, which does not return until the box is
        // closed. The click on 1785 brings up IDD_NEV_ABOUT, and the second handler closes it.
        S().OnDialog("IDD_ABOUTBOX", [labelBefore](Driver& d) {
            EXPECT_EQ(d.Text(2348), "KOLV+    Update # 2026.10");
            EXPECT_EQ(d.IsVisible(2346), labelBefore);
            d.Click(1785);
            EXPECT_EQ(d.IsVisible(2346), !labelBefore); // at once
            d.Click(fw::IDOK);
        });
        S().OnDialog("IDD_NEV_ABOUT", [](Driver& d) { d.Click(fw::IDOK); });
        CAboutDlg about;
        about.DoModal();
    };
    auto labelOfALaterDialog = [] {
        bool shown = false;
        // Capturing by reference works because the handler runs inside DoModal, while shown still
        // exists.
        S().OnDialog("IDD_SIX_SCREENS", [&](Driver& d) {
            shown = d.IsVisible(2346);
            d.PressEscape();
        });
        CSixScreens later;
        later.DoModal();
        return shown;
    };
    pressNv(false);
    EXPECT_EQ(theApp().m_hideDialogIds, 0);
    EXPECT_TRUE(labelOfALaterDialog());
    pressNv(true);
    EXPECT_EQ(theApp().m_hideDialogIds, 1);
    EXPECT_FALSE(labelOfALaterDialog());
}

// Help > About, then the "NV" button: what the version box says.
void ExpectVersionBox(const char* version, const char* label)
{
    // Nothing is checked yet: the handlers run during the next ID_APP_ABOUT, so this function has
    // to be called before that command. The second lambda copies the two pointers because the
    // function has returned by then.
    S().OnDialog("IDD_ABOUTBOX", [](Driver& d) {
        d.Click(1785);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_NEV_ABOUT", [=](Driver& d) {
        EXPECT_EQ(d.Text(2349), version);
        EXPECT_EQ(d.Text(2348), label);
        d.Click(fw::IDOK);
    });
}

TEST_F(AboutBox, VersionBoxShowsTheFileReadLast)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    ExpectVersionBox("0", "***"); // right after start
    Command(ID_APP_ABOUT);

    const std::string path = m_root + "/v.ZIRk";
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    // The answer to the file dialog has to be in place before the save command asks for a path.
    S().OnFileDialog(path);
    Command(ID_FILE_SAVE);
    Command(ID_FILE_CLOSE);
    // Saving does not change the reported number: it is still 0 although a file has just been
    // written, and becomes 23 once that file is read back.
    ExpectVersionBox("0", "Update # 2026.10"); // after File New: the program's own label
    Command(ID_APP_ABOUT);

    ASSERT_TRUE(m_app->OpenDocumentFile(path));
    ExpectVersionBox("23", "Update # 2026.10");
    Command(ID_APP_ABOUT);
}

TEST_F(AboutBox, ContactCardPrintsSevenLinesOnOnePageNearTheTopLeft)
{
    S().OnDialog("IDD_ABOUTBOX", [](Driver& d) {
        d.Click(2138);
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_VERIN", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), kMakerName);
        d.Click(2141);
        d.Click(fw::IDOK);
    });
    CAboutDlg about;
    about.DoModal();

    const fw::RecordingPrintService::Job* job = m_print.LastJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->title, "test");
    ASSERT_EQ(job->pages.size(), 1u);
    const fw::RecordingDC& page = *job->pages[0];
    // Five texts for seven lines: rows 3 and 6 are blank and leave no text item.
    const std::vector<std::string> expected = {std::string(kMakerName), std::string(kMakerStateCountry),
                                               std::string(kMakerPhone), std::string(kMakerEmail),
                                               std::string(kMakerWeb)};
    EXPECT_EQ(page.Texts(), expected);
    // 14 points at the printer's dpi: h pixels; lines at x = 2.5 h, from
    // y = 0.8 h + 1.25 h down in steps of 1.25 h, 100 pixels in; the blank
    // lines keep their places.
    const int dpi = page.Info().dpiY;
    // Adding 36, half of 72, rounds to the nearest pixel. At 600 dpi h = 117, step = 146 and top =
    // 93, so the first line starts at (392, 339) and the last at y = 1215. The step is truncated
    // before it is multiplied by the row, which puts the last row 1022 pixels below top, not 1023.
    const int h = (14 * dpi + 36) / 72;
    const int step = static_cast<int>(1.25 * h), top = static_cast<int>(0.8 * h);
    const int rows[] = {1, 2, 4, 5, 7};
    for (int i = 0; i < 5; ++i) {
        const fw::RecordedItem* t = page.FindText(expected[i]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->points[0], (fw::Point{100 + static_cast<int>(2.5 * h), 100 + top + rows[i] * step})) << i;
    }

    // Cancelled printer dialog: nothing printed, and the user is told so.
    m_print.cancelPrinterDialog = true;
    // Counted beforehand because the successful print above is already on record.
    const std::size_t jobs = m_print.Jobs().size();
    S().OnMessageBox("Printing was cancelled.  Nothing was printed.", fw::IDOK);
    S().OnDialog("IDD_VERIN", [](Driver& d) {
        d.Click(2141);
        d.Click(fw::IDOK);
    });
    CVERIN card;
    card.DoModal();
    // Either no job was added or the last one has no pages; both count as nothing printed.
    EXPECT_TRUE(m_print.Jobs().size() == jobs || m_print.LastJob()->pages.empty());
    EXPECT_EQ(S().MessageTexts(), std::vector<std::string>{"Printing was cancelled.  Nothing was printed."});
}

TEST(AppPictures, SplashShowsTheProductAndAWallWithinItsPicture)
{
    const fw::Size size = AppPictureSize(kSplashPicture);
    EXPECT_EQ(size, (fw::Size{726, 478}));
    // The device takes the picture's own size, so the limits checked below are the picture's
    // edges.
    fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
    ASSERT_TRUE(DrawAppPicture(kSplashPicture, dc, {0, 0, size.cx, size.cy}));
    ASSERT_NE(dc.FindText("KOLV+"), nullptr);
    EXPECT_GE(dc.Count(fw::ItemKind::Polygon), 6); // the facing panels
    for (const fw::RecordedItem& item : dc.Items())
        for (const fw::Point& p : item.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, size.cx);
            EXPECT_LE(p.y, size.cy);
        }
    dc.WriteSvg(kolv::test::OutputDir() + "/app-splash.svg");

    // Each listed name must draw at least one item even in a square of 32 pixels, while the
    // unknown name 999 must be refused.
    for (const std::string& name : AppPictureNames()) {
        fw::RecordingDC any;
        EXPECT_TRUE(DrawAppPicture(name, any, {0, 0, 32, 32})) << name;
        EXPECT_FALSE(any.Items().empty()) << name;
    }
    fw::RecordingDC none;
    EXPECT_FALSE(DrawAppPicture("999", none, {0, 0, 10, 10}));
}

// The pictures of the dialogs' picture controls, at the size their
// controls give them: the words of the sketches and formulas stay inside
// and apart.
TEST(DialogPictures, KeepTheirWordsInsideAndApart)
{
    for (const std::string& name : faces::DialogPictureNames()) {
        const fw::Size size = faces::DialogPictureSize(name);
        fw::RecordingDC::DeviceInfo info;
        info.width = size.cx;
        info.height = size.cy;
        fw::RecordingDC dc(info);
        ASSERT_TRUE(faces::DrawDialogPicture(name, dc, {0, 0, size.cx, size.cy})) << name;
        // Faults are gathered per picture and reported without stopping the loop, so one run names
        // every picture with unreadable words; a picture that cannot be drawn ends the test at
        // once.
        const std::vector<std::string> faults = kolv::test::UnreadableLabels(dc, {0, 0, size.cx, size.cy});
        EXPECT_TRUE(faults.empty()) << name << ": " << ::testing::PrintToString(faults);
    }
}

} // namespace

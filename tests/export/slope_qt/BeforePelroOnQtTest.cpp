// The note before the slope-program file on the real widgets of the Qt
// backend (offscreen platform): every text readable, the four pictures
// drawn; the picture is kept in test-output/export/ for a person to look at.

#include "export/slope/CBeforePelro.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Pixels of the rectangle that are not the white of the note.
int DrawnPixels(const QImage& image, const fw::Rect& r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom && y < image.height(); ++y)
        for (int x = r.left; x < r.right && x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(255, 255, 255)) ++n;
    return n;
}

TEST(BeforePelroOnQt, ReadableWithItsPictures)
{
    ResetAppForTesting();
    theApp().m_hideDialogIds = 0;
    kolv::test::QtSession s;
    bool shown = false;
    s.OnDialog("IDD_BEFORE_PELRO", [&](QWidget& w, fw::Dialog& d) {
        shown = true;
        EXPECT_EQ(w.windowTitle().toStdString(), "Saving Input Data for Pelro");
        const QImage image = kolv::test::ReadableShot(w, kolv::test::OutputPicture("export", "before_pelro.png"));
        for (int id : {3101, 3102, 2429, 2428}) EXPECT_GT(DrawnPixels(image, d.GetControlRect(id)), 300) << id;
        d.EndDialog(fw::IDCANCEL);
    });
    CBeforePelro note;
    EXPECT_EQ(note.DoModal(), fw::IDCANCEL);
    EXPECT_TRUE(shown);
    ResetAppForTesting();
}

} // namespace

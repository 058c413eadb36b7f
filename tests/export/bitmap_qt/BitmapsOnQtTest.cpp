// The pictures of the exports on the Qt backend (offscreen platform): BMP
// files that Qt's own reader reads back pixel for pixel, the save-as-bitmap
// dialog and the layout viewer as a person sees them (kept in
// test-output/export/), and CALL_PAINT of both layout screens writing the
// section exactly as the screen draws it.

#include "export/ExportDialogs.h"
#include "export/bitmap/CDisplay4Layouts.h"
#include "export/bitmap/CSaveAsBitmap.h"
#include "export/bitmap/PackedDib.h"

#include "results/layouts/CAnalysisLayout.h"
#include "results/layouts/CDesignLayout.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "notes/NoteSwitch.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("export", name); }

fw::Bitmap Gradient(int w, int h)
{
    fw::Bitmap b;
    b.width = w;
    b.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.pixels.push_back(fw::RGB(std::uint8_t(x), std::uint8_t(y * 3), std::uint8_t(x ^ y)));
    return b;
}

fw::Bitmap Crop(const fw::Bitmap& b, const fw::Rect& r)
{
    fw::Bitmap out;
    out.width = r.Width();
    out.height = r.Height();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) out.pixels.push_back(b.pixels[std::size_t(y) * b.width + x]);
    return out;
}

// Pixels of the file as Qt reads it that differ from the picture; -1 when
// the sizes differ.
int Differences(const std::string& path, const fw::Bitmap& expected)
{
    const QImage image(QString::fromStdString(path));
    if (image.width() != expected.width || image.height() != expected.height) return -1;
    int diff = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const fw::Color e = expected.pixels[std::size_t(y) * expected.width + x];
            if (qRed(c) != e.r || qGreen(c) != e.g || qBlue(c) != e.b) ++diff;
        }
    return diff;
}

// The file dialog of a save proposes the project's whole title with the
// extension, ".5 m" no extension of it.
constexpr const char* kProposedPicture = "Route 9 wall, 5.5 m.bmp";

// `proposed`, when given, is the name the dialog shows before the user types.
void PickFile(QtSession& s, const std::string& path, const char* proposed = nullptr)
{
    s.OnFileDialog([path, proposed](QFileDialog& fd) {
        auto* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        if (proposed) {
            EXPECT_EQ(name->text().toStdString(), proposed);
        }
        kolv::test::TypeInto(name, path);
        kolv::test::PressKey(name, Qt::Key_Return);
    });
}

// H 5.5 m + E 0.5 m on a 4.2 m base, batter 2 deg, a 2 m backslope at
// 26.57 deg, 6 kPa dead and 12 kPa live surcharge, a strip load, three
// layers of 4.2 m.
void Wall(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_batter = a.m_runBatter = 2.0;
    a.m_runBackslopeAngle = 26.57;
    a.m_backslopeRise = 2.0;
    a.m_bearingBaseLengthStatic = 4.2;
    a.m_deadSurcharge = 6.0;
    a.m_liveSurcharge = 12.0;
    a.m_livePercent = 67;
    a.m_hasStripLoad = 1;
    a.m_stripD[0] = 2.0;
    a.m_stripB[0] = 1.0;
    a.m_projectTitle = "Route 9 wall, 5.5 m";
    a.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = 0.4 + 2.0 * i;
        a.m_layoutLength[i] = 4.2;
        a.m_layerFaceX[i] = a.m_layoutElevation[i] * 0.0349;
        a.m_layerFailureX[i] = 1.5;
        a.m_geoLayerType[i] = 1;
    }
}

class BitmapsOnQt : public ::testing::Test {
protected:
    std::string folder = kolv::test::MakeTempDir("bitmaps-qt");
    void SetUp() override
    {
        ResetAppForTesting();
        Wall(theApp());
        RegisterBitmapDialogs();
        ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, false, kTopicPaint));
    }
};

TEST_F(BitmapsOnQt, QtReadsTheFilesBackWithTheSamePixels)
{
    QtSession s;
    const fw::Bitmap g = Gradient(270, 150);
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(bitmaps::PackedDibFromBitmap(g), folder + "/g.bmp"), bitmaps::kBmpWritten);
    EXPECT_EQ(Differences(folder + "/g.bmp", g), 0);
    // A width whose rows need padding.
    const fw::Bitmap odd = Gradient(7, 5);
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(bitmaps::PackedDibFromBitmap(odd), folder + "/odd.bmp"),
              bitmaps::kBmpWritten);
    EXPECT_EQ(Differences(folder + "/odd.bmp", odd), 0);
    // A palette picture Qt wrote, read into a packed DIB and written again.
    QImage indexed(9, 4, QImage::Format_Indexed8);
    indexed.setColorCount(3);
    indexed.setColor(0, qRgb(255, 0, 0));
    indexed.setColor(1, qRgb(0, 128, 0));
    indexed.setColor(2, qRgb(10, 20, 30));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) indexed.setPixel(x, y, uint((x + y) % 3));
    ASSERT_TRUE(indexed.save(QString::fromStdString(folder + "/qt8.bmp"), "BMP"));
    const bitmaps::PackedDib dib = bitmaps::ReadBmpToPackedDib(folder + "/qt8.bmp");
    ASSERT_FALSE(dib.empty());
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(dib, folder + "/again8.bmp"), bitmaps::kBmpWritten);
    EXPECT_EQ(Differences(folder + "/again8.bmp", bitmaps::PackedDibToBitmap(dib)), 0);
    EXPECT_EQ(QImage(QString::fromStdString(folder + "/again8.bmp")).pixel(1, 0), qRgb(0, 128, 0));
}

TEST_F(BitmapsOnQt, SaveAsBitmapWritesTheDrawnSection)
{
    QtSession s;
    const std::string path = folder + "/section.bmp";
    fw::Bitmap expected;
    s.OnDialog("IDD_SAVE_AS_BITMAP", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ReadableShot(w, Picture("CSaveAsBitmap.png"));
        expected = Crop(fw::qt::RenderWindowDrawing(d), CSaveAsBitmap::PictureArea(d.GetClientSize()));
        PickFile(s, path, kProposedPicture);
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    EXPECT_EQ(fw::OpenDialog("CSaveAsBitmap"), fw::IDOK);
    ASSERT_EQ(expected.width, 270);
    EXPECT_EQ(Differences(path, expected), 0);
    int blue = 0;
    for (const fw::Color& c : expected.pixels)
        if (c == fw::RGB(166, 202, 240)) ++blue;
    EXPECT_GT(blue, 1000) << "the retained soil is in the picture";
    // The picture is the white frame of the drawing, whole: nothing of the
    // dialog's grey around it, and its top rows (the load legend) kept.
    const QImage saved(QString::fromStdString(path));
    ASSERT_EQ(saved.height(), 150);
    int grey = 0, inkOnTop = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            const QRgb c = saved.pixel(x, y);
            if (c == qRgb(192, 192, 192)) ++grey;
            if (y < 20 && c != qRgb(255, 255, 255)) ++inkOnTop;
        }
    EXPECT_EQ(grey, 0) << "the picture runs off the drawing's frame";
    EXPECT_GT(inkOnTop, 20) << "the legend at the top of the drawing is cut off";
    ASSERT_TRUE(saved.save(QString::fromStdString(Picture("section_saved.png"))));
}

TEST_F(BitmapsOnQt, ViewerShowsAndKeepsTheRetrievedPictures)
{
    QtSession s;
    const fw::Bitmap g = Gradient(270, 150), big = Gradient(400, 260);
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(bitmaps::PackedDibFromBitmap(g), folder + "/one.bmp"), 0);
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(bitmaps::PackedDibFromBitmap(big), folder + "/big.bmp"), 0);
    s.OnDialog("IDD_DISPLAY_4_LAYOUTS", [&](QWidget& w, fw::Dialog& d) {
        PickFile(s, folder + "/one.bmp");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 2171));
        PickFile(s, folder + "/big.bmp");
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 2174));
        w.repaint();
        kolv::test::ProcessEvents();
        // Readable: among others, the grid stops at the paths under the pictures.
        kolv::test::ReadableShot(w, Picture("CDisplay4Layouts.png"));
        const fw::Bitmap shown = fw::qt::RenderWindowDrawing(d);
        EXPECT_TRUE(Crop(shown, {91, 20, 361, 170}).pixels == g.pixels);
        EXPECT_TRUE(Crop(shown, {379, 216, 649, 366}).pixels == Crop(big, {0, 0, 270, 150}).pixels);
        // The saved inner screen holds the first and the fourth picture
        // whole, at the distance they have on the screen.
        PickFile(s, folder + "/inner.bmp", kProposedPicture);
        ASSERT_TRUE(dynamic_cast<CDisplay4Layouts&>(d).OnSaveInnerScreen());
        const QImage inner(QString::fromStdString(folder + "/inner.bmp"));
        ASSERT_EQ(inner.width(), 593);
        ASSERT_EQ(inner.height(), 400);
        auto holds = [&](const fw::Bitmap& p, int ox, int oy) {
            if (ox < 0 || oy < 0 || ox + p.width > inner.width() || oy + p.height > inner.height()) return false;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const fw::Color c = p.pixels[std::size_t(y) * p.width + x];
                    if (inner.pixel(ox + x, oy + y) != qRgb(c.r, c.g, c.b)) return false;
                }
            return true;
        };
        // (The part of the big picture shown is the same gradient as the
        // first one, so both are looked for together.)
        bool found = false;
        for (int oy = 0; oy + 150 <= inner.height() && !found; ++oy)
            for (int ox = 0; ox + 270 <= inner.width() && !found; ++ox)
                found = holds(g, ox, oy) && holds(Crop(big, {0, 0, 270, 150}), ox + 288, oy + 196);
        EXPECT_TRUE(found) << "the first and the fourth picture are not both whole in the saved inner screen";
        ASSERT_TRUE(inner.save(QString::fromStdString(Picture("inner_screen_saved.png"))));
        d.EndDialog(fw::IDOK);
    });
    fw::OpenDialog("CDisplay4Layouts");
}

// Where the saved picture lies in the screen's drawing, pixel for pixel;
// none when it is no piece of it.
std::optional<fw::Rect> PlaceIn(const fw::Bitmap& screen, const QImage& saved)
{
    auto at = [&](int x, int y) {
        const fw::Color c = screen.pixels[std::size_t(y) * screen.width + x];
        return qRgb(c.r, c.g, c.b);
    };
    for (int oy = 0; oy + saved.height() <= screen.height; ++oy)
        for (int ox = 0; ox + saved.width() <= screen.width; ++ox) {
            bool same = true;
            for (int y = 0; y < saved.height() && same; ++y)
                for (int x = 0; x < saved.width() && same; ++x) same = saved.pixel(x, y) == at(ox + x, oy + y);
            if (same) return fw::Rect{ox, oy, ox + saved.width(), oy + saved.height()};
        }
    return std::nullopt;
}

// The longest run of rows (or columns) of the picture that hold nothing
// but the background.
int LongestEmptyRun(const QImage& image, QRgb background, bool rows)
{
    const int lines = rows ? image.height() : image.width(), length = rows ? image.width() : image.height();
    int longest = 0, run = 0;
    for (int i = 0; i < lines; ++i) {
        bool empty = true;
        for (int j = 0; j < length && empty; ++j) empty = (rows ? image.pixel(j, i) : image.pixel(i, j)) == background;
        run = empty ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

bool Inside(const fw::Rect& inner, const fw::Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Picture to Paint on either layout screen, pressed as a user would: the
// file, read back, is the section as the screen shows it, with the height
// dimension left of the face and the water's marks under the base, and no
// band of empty background around it.
TEST_F(BitmapsOnQt, CallPaintSavesTheWholeSectionAsTheScreenShowsIt)
{
    const struct {
        const char* name;
        int mode;
        const char* resource;
        const char* height; // H + E = 5.5 + 0.5 m
    } kScreens[] = {
        {"design", MODE_DESIGN, "IDD_DESIGN_LAYOUT", "6.00 m"},
        {"analysis", MODE_ANALYSIS, "IDD_ANALYSIS_LAYOUT", "6.00"},
    };
    for (const auto& k : kScreens) {
        SCOPED_TRACE(k.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        Wall(a);
        a.m_mode = k.mode;
        a.m_facingTypeAnl = a.m_facingType;
        a.m_waterExists = 1;
        a.m_waterHw1 = 1.0;
        a.m_waterHw2 = 1.5;
        QtSession s;
        fw::RecordingLauncher launcher;
        fw::ScopedLauncher scoped{launcher};
        const std::string path = folder + "/" + k.name + ".bmp";
        fw::Bitmap screen;
        fw::RecordingDC drawn;
        fw::Color background{};
        s.OnDialog(k.resource, [&](QWidget&, fw::Dialog& d) {
            kolv::test::ProcessEvents();
            screen = fw::qt::RenderWindowDrawing(d);
            d.InvalidateRect(d.GetClientRect());
            d.PaintOnly(drawn);
            background = d.GetBackgroundColor().value_or(fw::kWhite);
            PickFile(s, path, kProposedPicture);
            kolv::test::LeftClick(s.Backend().ControlWidget(d, 2305));
            d.EndDialog(fw::IDOK);
        });
        if (k.mode == MODE_DESIGN) {
            CDesignLayout layout;
            layout.DoModal();
        } else {
            CAnalysisLayout layout;
            layout.DoModal();
        }
        ASSERT_EQ(launcher.Calls().size(), 1u);
        EXPECT_EQ(launcher.Calls()[0].args.back(), path);
        const QImage saved(QString::fromStdString(path));
        ASSERT_FALSE(saved.isNull());
        ASSERT_TRUE(saved.save(QString::fromStdString(Picture(std::string("call_paint_") + k.name + ".png"))));
        // No band of empty background: at most the margin around the lines.
        const QRgb grey = qRgb(background.r, background.g, background.b);
        EXPECT_LE(LongestEmptyRun(saved, grey, true), saved.height() / 10) << "empty rows";
        EXPECT_LE(LongestEmptyRun(saved, grey, false), saved.width() / 10) << "empty columns";

        const std::optional<fw::Rect> place = PlaceIn(screen, saved);
        ASSERT_TRUE(place) << "the picture is not the screen's own drawing";

        // The height dimension's figure, written left of the face, is whole in it.
        const fw::RecordedItem* height = drawn.FindText(k.height);
        ASSERT_NE(height, nullptr);
        EXPECT_TRUE(Inside(height->rect, *place)) << "the height dimension is cut off";
        // So are the soil and the water (the polygons), and the arrows of
        // the water's depth behind the wall, which reach below the base.
        int shapes = 0;
        for (const fw::RecordedItem& item : drawn.Items()) {
            if (item.kind != fw::ItemKind::Polygon && item.kind != fw::ItemKind::Line) continue;
            // The ticks the DESIGN screen draws in its boxes lie far left of it.
            if (item.points.front().x < height->rect.left - 20) continue;
            ++shapes;
            for (const fw::Point& p : item.points)
                EXPECT_TRUE(place->Contains(p) || p.x == place->right) << "a line of the section is cut off at "
                                                                       << p.x << ", " << p.y;
        }
        EXPECT_GT(shapes, 10);
    }
}

} // namespace

// The viewer of four layouts and CALL_PAINT of the layout screens, driven
// as a user: pictures retrieved, repainted and saved; a refused file; the
// tip by its switch, Cancel, the file and the launcher.

#include "export/ExportDialogs.h"
#include "export/bitmap/CDisplay4Layouts.h"
#include "export/bitmap/PackedDib.h"

#include "results/layouts/CDesignLayout.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/gfx/OffscreenImage.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "notes/NoteSwitch.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

fw::Bitmap Plain(int w, int h, fw::Color c)
{
    fw::Bitmap b;
    b.width = w;
    b.height = h;
    b.pixels.assign(std::size_t(w) * std::size_t(h), c);
    return b;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// A picture whose every pixel differs from its neighbours: a row or a
// column lost, shifted or swapped, or a colour channel out of place, shows.
fw::Bitmap Pattern(int w, int h)
{
    fw::Bitmap b;
    b.width = w;
    b.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pixels.push_back(fw::RGB(x % 251, y % 241, (3 * x + 7 * y) % 256));
    return b;
}

// Whether the bytes are a whole 24-bit BMP of w x h pixels: the header
// gives that size and depth, and the file is as long as the 54 bytes of
// its headers and the rows they promise, each padded to 4 bytes. With a
// picture, every pixel too, bottom row first, blue, green, red.
::testing::AssertionResult WholeBmp(const std::vector<std::uint8_t>& b, int w, int h, const fw::Bitmap* picture = nullptr)
{
    const std::size_t stride = (3u * std::size_t(w) + 3u) / 4u * 4u;
    if (b.size() < 54) return ::testing::AssertionFailure() << "no BMP headers: " << b.size() << " bytes";
    if (U32(b, 18) != std::uint32_t(w) || U32(b, 22) != std::uint32_t(h) || b[28] != 24)
        return ::testing::AssertionFailure() << "the header gives " << U32(b, 18) << " x " << U32(b, 22) << " at " << int(b[28])
                                             << " bits, not " << w << " x " << h << " at 24";
    if (b.size() != 54 + stride * std::size_t(h))
        return ::testing::AssertionFailure() << b.size() << " bytes, not 54 + " << stride << " x " << h;
    if (!picture) return ::testing::AssertionSuccess();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = 54 + stride * std::size_t(h - 1 - y) + 3u * std::size_t(x);
            const fw::Color want = picture->pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (b[at] != want.b || b[at + 1] != want.g || b[at + 2] != want.r)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        }
    return ::testing::AssertionSuccess();
}

// The bitmaps drawn by the last paint of the window, with their places.
std::vector<fw::Rect> PicturesPainted(const fw::Window& w)
{
    std::vector<fw::Rect> out;
    fw::RecordingDC dc;
    const_cast<fw::Window&>(w).InvalidateRect(w.GetClientRect());
    const_cast<fw::Window&>(w).PaintOnly(dc);
    for (const fw::RecordedItem& item : dc.Items())
        if (item.kind == fw::ItemKind::Bitmap) out.push_back(item.rect);
    return out;
}

class Viewer : public ::testing::Test {
protected:
    std::string folder = kolv::test::MakeTempDir("viewer");
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterBitmapDialogs();
    }
    std::string Saved(const std::string& name, const fw::Bitmap& b)
    {
        const std::string path = folder + "/" + name;
        EXPECT_EQ(bitmaps::WritePackedDibToBmp(bitmaps::PackedDibFromBitmap(b), path), bitmaps::kBmpWritten);
        return path;
    }
};

TEST_F(Viewer, PicturesFillTheirPlacesAndSurviveARepaint)
{
    const std::string exact = Saved("exact.bmp", Plain(270, 150, fw::RGB(10, 20, 30)));
    const std::string large = Saved("large.bmp", Plain(500, 400, fw::RGB(200, 0, 0)));
    S().OnFileDialog(exact);
    S().OnFileDialog(large);
    S().OnFileDialog(std::nullopt);
    S().OnDialog("IDD_DISPLAY_4_LAYOUTS", [&](Driver& d) {
        auto& dlg = dynamic_cast<CDisplay4Layouts&>(d.Dialog());
        EXPECT_EQ(d.Text(2175), "");
        d.Click(2172); // top right
        d.Click(2173); // bottom left
        d.Click(2174); // cancelled: nothing changes
        EXPECT_EQ(d.Text(2176), exact);
        EXPECT_EQ(d.Text(2177), large);
        EXPECT_EQ(d.Text(2178), "");
        // Another window covered the dialog: the paint draws both again,
        // the larger one cut to its place.
        const std::vector<fw::Rect> shown = PicturesPainted(dlg);
        EXPECT_EQ(shown, (std::vector<fw::Rect>{{379, 20, 649, 170}, {91, 216, 361, 366}}));
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CDisplay4Layouts");
    EXPECT_EQ(S().Record().front().caption, "   Display layouts");
}

TEST_F(Viewer, RefusedFileIsToldByNameAndThePlaceKeepsItsPicture)
{
    const std::string good = Saved("good.bmp", Plain(270, 150, fw::kBlack));
    const std::string bad = folder + "/huge-palette.bmp";
    std::vector<std::uint8_t> b = ReadBytes(good);
    b[46] = b[47] = b[48] = b[49] = 0xFF; // 2^32 - 1 colours
    std::ofstream(bad, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    S().OnFileDialog(good);
    S().OnFileDialog(bad);
    S().OnAnyMessageBox(fw::IDOK);
    S().OnDialog("IDD_DISPLAY_4_LAYOUTS", [&](Driver& d) {
        d.Click(2171);
        d.Click(2171);
        EXPECT_EQ(d.Text(2175), bad);
        EXPECT_EQ(PicturesPainted(d.Window()).size(), 1u);
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CDisplay4Layouts");
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find(bad), std::string::npos);
}

TEST_F(Viewer, InnerScreenIsSavedFromTheClientAreaAndAFailedWriteIsTold)
{
    const std::string path = folder + "/four.bmp";
    S().OnFileDialog(path);
    S().OnFileDialog(folder + "/missing-folder/four.bmp");
    S().OnAnyMessageBox(fw::IDOK);
    fw::Size client{};
    fw::Rect area{};
    S().OnDialog("IDD_DISPLAY_4_LAYOUTS", [&](Driver& d) {
        auto& dlg = dynamic_cast<CDisplay4Layouts&>(d.Dialog());
        client = dlg.GetClientSize();
        area = dlg.InnerScreenArea();
        EXPECT_TRUE(dlg.OnSaveInnerScreen());
        EXPECT_FALSE(dlg.OnSaveInnerScreen());
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    fw::OpenDialog("CDisplay4Layouts");
    // 593 x 400, cut to the client area.
    EXPECT_TRUE(WholeBmp(ReadBytes(path), std::min(area.right, client.cx) - area.left, std::min(area.bottom, client.cy) - area.top));
    ASSERT_EQ(S().MessageTexts().size(), 1u);
    EXPECT_NE(S().MessageTexts()[0].find("missing-folder/four.bmp"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing-folder"));
}

// --- CALL_PAINT of the layout screens ---

int g_renders = 0;
fw::Size g_rendered{};
fw::Bitmap g_picture;
fw::Bitmap CountingRenderer(fw::Size size, fw::OffscreenDraw draw, void* context)
{
    ++g_renders;
    g_rendered = size;
    fw::RecordingDC dc;
    draw(dc, context);
    g_picture = Pattern(size.cx, size.cy);
    return g_picture;
}

void DesignWall(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = 0.4 + 1.2 * i;
        a.m_layoutLength[i] = 4.2;
        a.m_layerFailureX[i] = 1.5;
        a.m_geoLayerType[i] = 1;
    }
}

class CallPaintOfLayouts : public ::testing::Test {
protected:
    fw::RecordingLauncher launcher;
    fw::ScopedLauncher scoped{launcher};
    std::string folder = kolv::test::MakeTempDir("call-paint");
    void SetUp() override
    {
        ResetAppForTesting();
        DesignWall(theApp());
        RegisterBitmapDialogs();
        g_renders = 0;
        fw::SetOffscreenRenderer(&CountingRenderer);
        ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, false, kTopicPaint));
    }
    void TearDown() override { fw::SetOffscreenRenderer(nullptr); }
    // Presses CALL_PAINT on the DESIGN layout.
    void Press()
    {
        S().OnDialog("IDD_DESIGN_LAYOUT", [&](Driver& d) {
            d.Click(2305);
            d.Click(fw::IDOK);
        });
        CDesignLayout screen;
        screen.DoModal();
    }
};

TEST_F(CallPaintOfLayouts, PictureOfTheSectionIsWrittenAndOpened)
{
    const std::string path = folder + "/layout.bmp";
    S().OnFileDialog(path);
    Press();
    // The picture as rendered, whole, 24 bits a pixel; the qt test checks what it shows.
    const int w = g_rendered.cx, h = g_rendered.cy;
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_TRUE(WholeBmp(ReadBytes(path), w, h, &g_picture));
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].program, "xdg-open");
    EXPECT_EQ(launcher.Calls()[0].args.back(), path);
}

// The check of a saved picture fails on a broken one: a row short, the
// rows top-down, red and blue swapped, one pixel off, a wrong size.
TEST(SavedPictureCheck, FailsOnABrokenPicture)
{
    const fw::Bitmap picture = Pattern(13, 7); // rows of 39 bytes padded to 40
    const std::vector<std::uint8_t> good = bitmaps::PackedDibToFileBytes(bitmaps::PackedDibFromBitmap(picture));
    ASSERT_TRUE(WholeBmp(good, 13, 7, &picture));
    EXPECT_FALSE(WholeBmp(good, 14, 7, &picture));

    std::vector<std::uint8_t> shortRow = good;
    shortRow.resize(good.size() - 40);
    EXPECT_FALSE(WholeBmp(shortRow, 13, 7, &picture));

    std::vector<std::uint8_t> topDown = good;
    for (int y = 0; y < 7; ++y) std::copy_n(good.begin() + 54 + 40 * (6 - y), 40, topDown.begin() + 54 + 40 * y);
    EXPECT_FALSE(WholeBmp(topDown, 13, 7, &picture));

    std::vector<std::uint8_t> swapped = good;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) std::swap(swapped[54 + 40 * y + 3 * x], swapped[54 + 40 * y + 3 * x + 2]);
    EXPECT_FALSE(WholeBmp(swapped, 13, 7, &picture));

    std::vector<std::uint8_t> onePixel = good;
    onePixel[54 + 40 * 3 + 3 * 5] ^= 1;
    EXPECT_FALSE(WholeBmp(onePixel, 13, 7, &picture));
}

TEST_F(CallPaintOfLayouts, TipByItsSwitchAfterTheCapture)
{
    ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, true, kTopicPaint));
    int rendersAtTip = -1;
    S().OnDialog("IDD_SHOW_OR_NOT_PAINT", [&](Driver& d) {
        rendersAtTip = g_renders;
        d.Click(fw::IDOK);
    });
    S().OnFileDialog(std::nullopt);
    Press();
    // The picture was taken before the tip showed; Cancel left nothing.
    EXPECT_EQ(rendersAtTip, 1);
    EXPECT_TRUE(launcher.Calls().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // "NOSHOW": the file dialog comes straight away.
    ASSERT_TRUE(WriteNoteSwitch(kSwitchPaint, false, kTopicPaint));
    S().ClearRecord();
    S().OnFileDialog(std::nullopt);
    Press();
    for (const auto& shown : S().Record()) EXPECT_NE(shown.name, "IDD_SHOW_OR_NOT_PAINT");
    EXPECT_TRUE(launcher.Calls().empty());
}

} // namespace

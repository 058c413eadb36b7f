// The packed DIB and its BMP files: the bytes of a 270 x 150 capture, a
// palette picture read back with its colour count filled in, the files
// the reader refuses, the writer's result codes and drawing into a window.

#include "export/bitmap/PackedDib.h"

#include "framework/gfx/RecordingDC.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using bitmaps::PackedDib;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const Bytes& b)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A picture whose every pixel tells where it is.
fw::Bitmap Gradient(int w, int h)
{
    fw::Bitmap b;
    b.width = w;
    b.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pixels.push_back(fw::RGB(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y)));
    return b;
}

// A BMP file as other programs write it: 40-byte header, `colors` palette
// entries (0: none), rows at `offset` (0: right after the table).
Bytes File(int w, int h, int bpp, int colors, std::uint32_t used, bool offsetZero = false)
{
    const std::size_t stride = std::size_t((bpp * w + 31) / 32 * 4);
    const std::size_t table = std::size_t(colors) * 4, image = stride * std::size_t(h);
    Bytes b(54 + table + image, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, offsetZero ? 0 : std::uint32_t(54 + table));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(w));
    Put32(b, 22, std::uint32_t(h));
    Put16(b, 26, 1);
    Put16(b, 28, std::uint32_t(bpp));
    Put32(b, 46, used);
    for (int i = 0; i < colors; ++i) {
        b[54 + 4 * i] = std::uint8_t(i);          // blue
        b[54 + 4 * i + 1] = std::uint8_t(255 - i); // green
        b[54 + 4 * i + 2] = 7;                    // red
    }
    for (std::size_t k = 0; k < image; ++k) b[54 + table + k] = std::uint8_t(k % 3);
    return b;
}

class PackedDibFiles : public ::testing::Test {
protected:
    std::string folder = kolv::test::MakeTempDir("dib");
};

TEST_F(PackedDibFiles, CaptureOf270By150WritesTheExactHeaderAndRows)
{
    const fw::Bitmap picture = Gradient(270, 150);
    const PackedDib dib = bitmaps::PackedDibFromBitmap(picture);
    const std::string path = folder + "/layout.bmp";
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(dib, path), bitmaps::kBmpWritten);
    const Bytes b = ReadBytes(path);
    // Stride ((24 x 270 + 31) >> 5) x 4 = 203 x 4 = 812 (810 padded);
    // image 812 x 150 = 121800 = 0x1DBC8; file 54 + 121800 = 121854 = 0x1DBFE.
    ASSERT_EQ(b.size(), 121854u);
    const Bytes header = {
        'B',  'M',  0xFE, 0xDB, 0x01, 0x00, 0, 0, 0, 0, 0x36, 0, 0, 0, // file header, rows at 54
        0x28, 0,    0,    0,                                          // 40-byte header
        0x0E, 0x01, 0,    0,                                          // width 270
        0x96, 0,    0,    0,                                          // height 150, bottom-up
        1,    0,    24,   0,                                          // planes, bits
        0,    0,    0,    0,                                          // no compression
        0xC8, 0xDB, 0x01, 0x00,                                       // image size 121800
        0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // resolutions, colours
    };
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 54), header);
    // The first row of the file is the picture's bottom row (y 149): blue,
    // green, red of pixel (0, 149) and (1, 149), then 2 bytes of padding.
    EXPECT_EQ(b[54], 149);
    EXPECT_EQ(b[55], 149);
    EXPECT_EQ(b[56], 0);
    EXPECT_EQ(b[57], 150);
    EXPECT_EQ(b[58], 149);
    EXPECT_EQ(b[59], 1);
    EXPECT_EQ(b[54 + 810], 0);
    EXPECT_EQ(b[54 + 811], 0);

    // Read back: the same packed DIB (24 bits carry no used-colour count)
    // and the same pixels.
    const PackedDib back = bitmaps::ReadBmpToPackedDib(path);
    EXPECT_EQ(back, dib);
    const fw::Bitmap pixels = bitmaps::PackedDibToBitmap(back);
    EXPECT_EQ(pixels.width, 270);
    EXPECT_EQ(pixels.height, 150);
    EXPECT_TRUE(pixels.pixels == picture.pixels);
    EXPECT_EQ(bitmaps::DibHeaderHeight(back), 150);
    EXPECT_EQ(bitmaps::DibColorCount(back), 0);
}

TEST_F(PackedDibFiles, PalettePictureReadsBackWithItsColourCountFilledIn)
{
    // 8 bits, a full table of 256 entries but a used-colour count of 0:
    // rows at 54 + 1024 = 1078, as an 8-bit display's capture was stored.
    const Bytes eight = File(5, 3, 8, 256, 0);
    WriteBytes(folder + "/eight.bmp", eight);
    const PackedDib dib = bitmaps::ReadBmpToPackedDib(folder + "/eight.bmp");
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(bitmaps::DibColorCount(dib), 256);
    EXPECT_EQ(bitmaps::DibColorTableSize(dib), 1024);
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(dib, folder + "/again.bmp"), bitmaps::kBmpWritten);
    Bytes expected = eight;
    Put32(expected, 34, 8 * 3); // image size filled in: stride 8 x 3 rows
    Put32(expected, 46, 256); // used colours filled in
    EXPECT_EQ(ReadBytes(folder + "/again.bmp"), expected);

    // 1 bit with an offset of 0: the rows follow the two table entries.
    const Bytes one = File(9, 2, 1, 2, 0, true);
    const PackedDib mono = bitmaps::PackedDibFromFileBytes(one);
    ASSERT_FALSE(mono.empty());
    EXPECT_EQ(bitmaps::DibColorCount(mono), 2);
    const fw::Bitmap px = bitmaps::PackedDibToBitmap(mono);
    ASSERT_EQ(px.width, 9);
    // Bottom row first in the file: its first byte 0 is colour 0 for x 0 to 7.
    EXPECT_EQ(px.pixels[9], fw::RGB(7, 255, 0));

    // 16 and 32 bits as the framework reads them, without a table.
    EXPECT_FALSE(bitmaps::PackedDibFromFileBytes(File(4, 4, 16, 0, 0)).empty());
    EXPECT_FALSE(bitmaps::PackedDibFromFileBytes(File(4, 4, 32, 0, 0)).empty());
}

TEST_F(PackedDibFiles, ReaderRefusesWhatItCannotTrust)
{
    struct Case {
        const char* what;
        Bytes file;
    };
    const Bytes good = File(4, 4, 24, 0, 0);
    auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    const std::vector<Case> cases = {
        {"not BM", with([](Bytes& b) { b[0] = 'P'; })},
        {"shorter than 54 bytes", Bytes(good.begin(), good.begin() + 53)},
        {"core header of 12 bytes", with([](Bytes& b) { Put32(b, 14, 12); })},
        {"header size beyond the file", with([](Bytes& b) { Put32(b, 14, 0x7FFFFFFF); })},
        {"run-length coded", with([](Bytes& b) { Put32(b, 30, 1); })},
        {"channel masks", with([](Bytes& b) { Put32(b, 30, 3); })},
        {"2 bits per pixel", with([](Bytes& b) { Put16(b, 28, 2); })},
        {"2^32 - 1 colours", with([](Bytes& b) { Put32(b, 46, 0xFFFFFFFF); })},
        {"257 colours", with([](Bytes& b) { Put32(b, 46, 257); })},
        {"colour table beyond the file", with([](Bytes& b) { Put32(b, 46, 200); })},
        {"width beyond the file", with([](Bytes& b) { Put32(b, 18, 100000); })},
        {"height beyond the file", with([](Bytes& b) { Put32(b, 22, 0x7FFFFFFF); })},
        {"width 0", with([](Bytes& b) { Put32(b, 18, 0); })},
        {"negative height", with([](Bytes& b) { Put32(b, 22, 0xFFFFFFFC); })},
        {"rows beyond the end", with([](Bytes& b) { Put32(b, 10, std::uint32_t(b.size() - 10)); })},
        {"offset far past the end", with([](Bytes& b) { Put32(b, 10, 0xFFFFFFF0); })},
        {"8 bits, table of 256 missing", File(4, 4, 8, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(bitmaps::PackedDibFromFileBytes(c.file).empty());
        WriteBytes(folder + "/refused.bmp", c.file);
        EXPECT_TRUE(bitmaps::ReadBmpToPackedDib(folder + "/refused.bmp").empty());
    }
    EXPECT_TRUE(bitmaps::ReadBmpToPackedDib(folder + "/missing.bmp").empty());
    EXPECT_FALSE(bitmaps::PackedDibFromFileBytes(good).empty());
}

TEST_F(PackedDibFiles, WriterCodesAndNoPartialFile)
{
    const PackedDib dib = bitmaps::PackedDibFromBitmap(Gradient(3, 2));
    // No picture: 11, nothing created.
    EXPECT_EQ(bitmaps::WritePackedDibToBmp({}, folder + "/none.bmp"), bitmaps::kBmpNoDib);
    // A core header: 14, nothing created.
    PackedDib core = dib;
    core[0] = 12;
    EXPECT_EQ(bitmaps::WritePackedDibToBmp(core, folder + "/core.bmp"), bitmaps::kBmpNotInfoHeader);
    // A header that promises more rows than the block holds: 14.
    PackedDib shortRows(dib.begin(), dib.end() - 1);
    EXPECT_EQ(bitmaps::WritePackedDibToBmp(shortRows, folder + "/short.bmp"), bitmaps::kBmpNotInfoHeader);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // A folder that does not exist: 12 with the file in the reason.
    std::string reason;
    const std::string bad = folder + "/no-such-folder/x.bmp";
    EXPECT_EQ(bitmaps::WritePackedDibToBmp(dib, bad, &reason), bitmaps::kBmpWriteFailed);
    EXPECT_NE(reason.find(bad), std::string::npos);

    // An existing file is replaced by the whole picture.
    const std::string path = folder + "/old.bmp";
    WriteBytes(path, Bytes(100000, 0xAB));
    ASSERT_EQ(bitmaps::WritePackedDibToBmp(dib, path), bitmaps::kBmpWritten);
    // Two rows of 9 bytes padded to 12.
    EXPECT_EQ(ReadBytes(path).size(), 54u + 24u);
}

TEST(PackedDibDrawing, SameSizeIsUnscaledAndCutOtherSizesStretch)
{
    const PackedDib large = bitmaps::PackedDibFromBitmap(Gradient(400, 300));
    const PackedDib small = bitmaps::PackedDibFromBitmap(Gradient(100, 60));
    const fw::Rect source{0, 0, 270, 150};
    const fw::Rect place{379, 20, 649, 170};
    {
        // A larger picture: its top-left 270 x 150 pixels at the place.
        fw::RecordingDC dc;
        EXPECT_EQ(bitmaps::DrawPackedDib(dc, place, large, source), 150);
        ASSERT_EQ(dc.Items().size(), 1u);
        EXPECT_EQ(dc.Items()[0].rect, place);
        const fw::Bitmap& shown = *dc.Items()[0].bitmap;
        ASSERT_EQ(shown.width, 270);
        EXPECT_EQ(shown.pixels[149 * 270 + 269], fw::RGB(std::uint8_t(269), 149, std::uint8_t(269 + 149)));
    }
    {
        // A smaller one from the place's corner, at its own size.
        fw::RecordingDC dc;
        EXPECT_EQ(bitmaps::DrawPackedDib(dc, place, small, source), 60);
        EXPECT_EQ(dc.Items()[0].rect, (fw::Rect{379, 20, 479, 80}));
    }
    {
        // Other sizes stretch the source onto the destination.
        fw::RecordingDC dc;
        bitmaps::DrawPackedDib(dc, fw::Rect{0, 0, 135, 75}, large, source);
        EXPECT_EQ(dc.Items()[0].rect, (fw::Rect{0, 0, 135, 75}));
        EXPECT_EQ(dc.Items()[0].bitmap->width, 270);
    }
    fw::RecordingDC dc;
    EXPECT_EQ(bitmaps::DrawPackedDib(dc, place, {}, source), 0);
    EXPECT_TRUE(dc.Items().empty());
}

} // namespace

// Reading and writing Windows BMP files.

#include "framework/gfx/BmpFile.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace fw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits with the low byte first, as BMP stores numbers: 0x1234 becomes 34 12.
// Higher bits are dropped.
void Put16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so all four bytes come out in little-endian order.
void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A BMP with a 40-byte header; the palette (BGRA) and rows as given.
Bytes MakeBmp(int width, int height, int bpp, const Bytes& palette, const Bytes& rows)
{
    Bytes b{'B', 'M'};
    // The pixels follow the 14-byte file header, the 40-byte info header and the palette. A
    // palette of two colours takes 8 bytes, which puts the pixels at 62.
    const std::uint32_t offset = 54 + static_cast<std::uint32_t>(palette.size());
    Put32(b, offset + static_cast<std::uint32_t>(rows.size()));
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    // A negative height wraps to its two's complement form, so -2 is written as FFFFFFFE, the mark
    // of a top-down image.
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(bpp));
    Put32(b, 0);
    Put32(b, static_cast<std::uint32_t>(rows.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    // A palette entry takes four bytes, so 8 bytes make 2 colours.
    Put32(b, static_cast<std::uint32_t>(palette.size() / 4));
    Put32(b, 0);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// Gives neighbouring pixels different colours, so swapped rows, columns or channels show up in a
// comparison. Channels must stay below 256: the last pixel of a 5 x 3 image is (160, 120, 120).
Bitmap Sample(int w, int h)
{
    Bitmap bmp;
    bmp.width = w;
    bmp.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bmp.pixels.push_back(RGB(x * 40, y * 60, (x + y) * 20));
    return bmp;
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Bmp, SaveThenLoadGivesTheSamePixels)
{
    const std::string dir = kolv::test::MakeTempDir("bmp");
    const Bitmap bmp = Sample(5, 3); // 15 bytes a row: padded to 16
    ASSERT_TRUE(SaveBmp(dir + "/logo.bmp", bmp));
    const Bitmap back = LoadBmp(dir + "/logo.bmp");
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, bmp.pixels);

    // A null bitmap is refused, and a missing folder is not created.
    EXPECT_FALSE(SaveBmp(dir + "/null.bmp", Bitmap{}));
    EXPECT_FALSE(SaveBmp(dir + "/missing-folder/x.bmp", bmp));
}

TEST(Bmp, PaletteAndTrueColourFormatsBothRowOrders)
{
    const Color red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    const Bytes pal2{0, 0, 255, 0, 255, 0, 0, 0}; // index 0 red, 1 blue
    // 1-bit, 3 x 2, top-down (negative height): rows "010" and "101".
    {
        // The highest bit is the leftmost pixel: 0x40 starts with 010 and 0xA0 with 101. Each row
        // is filled up to four bytes.
        const Bitmap b = DecodeBmp(MakeBmp(3, -2, 1, pal2, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}));
        ASSERT_FALSE(b.IsNull());
        EXPECT_EQ(b.pixels, (std::vector<Color>{red, blue, red, blue, red, blue}));
    }
    // 4-bit, 3 x 1: indexes 1, 0, 1.
    {
        // The high half of a byte comes first, so 10 10 reads as 1, 0, 1 and an unused 0.
        const Bitmap b = DecodeBmp(MakeBmp(3, 1, 4, pal2, {0x10, 0x10, 0, 0}));
        EXPECT_EQ(b.pixels, (std::vector<Color>{blue, red, blue}));
    }
    // 8-bit, 2 x 2, bottom-up: the last row in the file is the top one.
    {
        // The file's first row, 1 1, is the bottom one; the second, 0 1, becomes the top row, red
        // then blue.
        const Bitmap b = DecodeBmp(MakeBmp(2, 2, 8, pal2, {1, 1, 0, 0, 0, 1, 0, 0}));
        EXPECT_EQ(b.pixels, (std::vector<Color>{red, blue, blue, blue}));
    }
    // 8-bit with an index past the palette: black, not a read out of bounds.
    {
        const Bitmap b = DecodeBmp(MakeBmp(1, 1, 8, pal2, {7, 0, 0, 0}));
        EXPECT_EQ(b.pixels, (std::vector<Color>{kBlack}));
    }
    // 32-bit BGRX.
    {
        // Blue is stored first, so the bytes 3, 2, 1 mean RGB(1, 2, 3); the fourth byte is
        // ignored.
        const Bitmap b = DecodeBmp(MakeBmp(2, 1, 32, {}, {3, 2, 1, 0, 30, 20, 10, 0}));
        EXPECT_EQ(b.pixels, (std::vector<Color>{RGB(1, 2, 3), RGB(10, 20, 30)}));
    }
    // 16-bit 5-5-5: pure red.
    {
        // The bytes 00 7C make 0x7C00, with all five red bits set. The value 31 has to be
        // stretched to 255, not merely shifted to 248.
        const Bitmap b = DecodeBmp(MakeBmp(1, 1, 16, {}, {0x00, 0x7C, 0, 0}));
        EXPECT_EQ(b.pixels, (std::vector<Color>{red}));
    }
}

TEST(Bmp, BadFilesGiveANullBitmap)
{
    // Rows of four 3-byte pixels need no padding, so even the last byte belongs to a pixel and
    // losing it must be noticed.
    const Bytes good = EncodeBmp(Sample(4, 4));
    ASSERT_FALSE(DecodeBmp(good).IsNull());
    // Every truncation is refused without reading past the end.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_TRUE(DecodeBmp(std::span(good.data(), n)).IsNull()) << n;

    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes rle = MakeBmp(1, 1, 8, {0, 0, 0, 0}, {0, 0, 0, 0});
    // Offset 30 is the low byte of the compression field, where 0 means plain pixels.
    rle[30] = 1; // run-length compressed
    Bytes huge = MakeBmp(1, 1, 24, {}, {0, 0, 0, 0});
    // Bytes 18 to 20 are the low three bytes of the width, making 16777215. The size has to be
    // checked against the data before memory is taken for the pixels.
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0xFF; // 16 million pixels wide with 4 bytes of data
    Bytes farOffset = good;
    // Bytes 10 and 11 are the low half of the pixel data offset, which now points far past the end
    // of the file.
    farOffset[10] = 0xFF;
    farOffset[11] = 0xFF;
    const Case cases[] = {
        {"not a BMP", Bytes(64, 'x')},
        {"run-length", rle},
        {"zero width", MakeBmp(0, 1, 24, {}, {0, 0, 0, 0})},
        {"odd depth", MakeBmp(1, 1, 7, {}, {0, 0, 0, 0})},
        {"huge", huge},
        {"data offset past the end", farOffset},
    };
    for (const Case& c : cases) EXPECT_TRUE(DecodeBmp(c.bytes).IsNull()) << c.what;

    const std::string dir = kolv::test::MakeTempDir("bmp");
    WriteFile(dir + "/cut.bmp", Bytes(good.begin(), good.begin() + 60));
    EXPECT_TRUE(LoadBmp(dir + "/cut.bmp").IsNull());
    EXPECT_TRUE(LoadBmp(dir + "/absent.bmp").IsNull());
    EXPECT_TRUE(LoadBmp(dir).IsNull()); // a folder
}

} // namespace
} // namespace fw

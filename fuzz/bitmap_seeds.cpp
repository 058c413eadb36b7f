// Writes the seed corpus of the BMP fuzzer: captures the program writes
// (24 bits, widths with and without row padding, the viewer's 270 x 150),
// palette pictures of 1, 4 and 8 bits with full and short tables, 16 and
// 32 bits, rows at offset 0, a longer information header; and files the
// reader must refuse, which it checks: a core header, run-length coding,
// channel masks, 2^32 - 1 colours, sizes beyond the file, a truncated
// picture, text.

#include "export/bitmap/PackedDib.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low byte first, as BMP fields are laid out: 0x1234 becomes 34 12. The buffer must
// already reach at + 1.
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

// Builds a BMP by hand instead of through the codec, so it can hold forms the program's own writer
// may not produce. `colors` sets the real length of the palette, `used` only the count stated in
// the header, where 0 means the full table for that depth.
Bytes File(int w, int h, int bpp, int colors, std::uint32_t used, std::uint32_t headerSize = 40, bool offsetZero = false)
{
    // Rows are padded to whole 4-byte units: 33 pixels of 1 bit give (33 + 31) / 32 * 4 = 8 bytes.
    const std::size_t stride = std::size_t((bpp * w + 31) / 32 * 4);
    const std::size_t at = 14 + headerSize, table = std::size_t(colors) * 4, image = stride * std::size_t(h);
    // Zero filling also leaves the compression field at offset 30 as 0, meaning uncompressed.
    Bytes b(at + table + image, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, offsetZero ? 0 : std::uint32_t(at + table));
    Put32(b, 14, headerSize);
    Put32(b, 18, std::uint32_t(w));
    Put32(b, 22, std::uint32_t(h));
    Put16(b, 26, 1);
    Put16(b, 28, std::uint32_t(bpp));
    Put32(b, 46, used);
    // Starts after the headers, so only palette and pixels get the pattern.
    for (std::size_t k = at; k < b.size(); ++k) b[k] = std::uint8_t(k * 37);
    return b;
}

Bytes Capture(int w, int h)
{
    fw::Bitmap b;
    b.width = w;
    b.height = h;
    // Each channel keeps the low 8 bits: pixel 300 gives 44, 42 and 23.
    for (int k = 0; k < w * h; ++k) b.pixels.push_back(fw::RGB(std::uint8_t(k), std::uint8_t(k / 7), std::uint8_t(k / 13)));
    return bitmaps::PackedDibToFileBytes(bitmaps::PackedDibFromBitmap(b));
}

int g_failures = 0;

void Write(const std::string& folder, const std::string& name, const Bytes& bytes, bool taken)
{
    // An empty result means refused, so equality with `taken` is a mismatch. The seed is written
    // either way; the exit code reports the failure.
    if (bitmaps::PackedDibFromFileBytes(bytes).empty() == taken) {
        std::fprintf(stderr, "%s: the reader %s it\n", name.c_str(), taken ? "refuses" : "takes");
        ++g_failures;
    }
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bitmap_seeds FOLDER\n");
        return 2;
    }
    const std::string out = argv[1];
    Write(out, "capture-270x150.bmp", Capture(270, 150), true);
    Write(out, "capture-7x5.bmp", Capture(7, 5), true);
    Write(out, "capture-1x1.bmp", Capture(1, 1), true);
    Write(out, "mono.bmp", File(33, 3, 1, 2, 0), true);
    Write(out, "sixteen.bmp", File(9, 4, 4, 16, 0), true);
    Write(out, "eight-full.bmp", File(5, 3, 8, 256, 0), true);
    // Three palette entries, yet the first pixel byte is 138, so indices beyond the table are
    // covered.
    Write(out, "eight-short.bmp", File(5, 3, 8, 3, 3), true);
    // With the offset field 0, the rows still begin at 14 + 40 + 64 = 118.
    Write(out, "rows-at-zero.bmp", File(6, 2, 4, 16, 0, 40, true), true);
    Write(out, "bits16.bmp", File(5, 3, 16, 0, 0), true);
    Write(out, "bits32.bmp", File(5, 3, 32, 0, 0), true);
    Write(out, "header108.bmp", File(4, 4, 24, 0, 0, 108), true);

    // Valid base of 54 + 48 = 102 bytes; several seeds below spoil one thing in a copy of it.
    Bytes b = File(4, 4, 24, 0, 0);
    Bytes core = b;
    Put32(core, 14, 12);
    Write(out, "core-header.bmp", core, false);
    Bytes rle = File(4, 4, 8, 256, 0);
    Put32(rle, 30, 1);
    Write(out, "rle.bmp", rle, false);
    Bytes masks = File(4, 4, 32, 0, 0);
    Put32(masks, 30, 3);
    Write(out, "masks.bmp", masks, false);
    Bytes colours = b;
    Put32(colours, 46, 0xFFFFFFFF);
    Write(out, "colours.bmp", colours, false);
    Bytes wide = b;
    Put32(wide, 18, 0x7FFFFFFF);
    Write(out, "wide.bmp", wide, false);
    Bytes upside = b;
    // As a signed number this is -4, the BMP form for rows stored top to bottom.
    Put32(upside, 22, 0xFFFFFFFC);
    Write(out, "top-down.bmp", upside, false);
    Write(out, "truncated.bmp", Bytes(b.begin(), b.end() - 5), false);
    // Starts with the BM signature, so the refusal has to come from the fields after it.
    const std::string text = "BM this is no picture at all, only some words of text";
    Write(out, "text.bmp", Bytes(text.begin(), text.end()), false);
    return g_failures == 0 ? 0 : 1;
}

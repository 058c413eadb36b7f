/*
 * Converts between BMP file bytes and Bitmap, whose pixels run top row first. Loading goes from
 * ReadBmpBytes to DecodeBmp, which checks the header fields, the palette and the pixel area
 * against the size of the input before it reads them, and gives a null Bitmap when a check fails.
 * Saving goes from EncodeBmp to WriteBinaryFile, and an empty encoding means there was nothing to
 * write. The small helpers above them handle the little-endian fields and the channel masks.
 */
#include "framework/gfx/BmpFile.h"

#include "framework/core/TextFile.h"

#include <fstream>
#include <iterator>

namespace fw {

namespace {

// Larger pictures are refused rather than allocated from a bad header.
constexpr std::int64_t kMaxSide = 32768;
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;
constexpr std::uintmax_t kMaxFileBytes = 512ULL * 1024 * 1024;

// Reads low byte first. There is no bounds check here: the caller must know that at + 1 lies
// inside the span.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int32_t>(U32(b, at));
}

// Position and width of the bits of a channel mask, for 16 and 32-bit pixels.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0, bits = 0;
    explicit Channel(std::uint32_t m) : mask(m)
    {
        // A zero mask has no set bit for the loop below to stop at; bits stays 0 and Get then
        // gives 0.
        if (!m) return;
        while (!((m >> shift) & 1u)) ++shift;
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1u)) ++bits;
    }
    std::uint8_t Get(std::uint32_t px) const
    {
        if (!bits) return 0;
        const std::uint32_t v = (px & mask) >> shift;
        // Shifting a 32-bit value by 32 is undefined, so a full-width mask gets its maximum
        // directly.
        const std::uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        // Scales 0..max to 0..255, rounding to nearest by adding half of max. With mask 0x07E0,
        // shift is 5, bits 6 and max 63, so a value of 32 gives (8160 + 31) / 63 = 130. The
        // product needs 64 bits for wide masks.
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
    }
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

Bitmap DecodeBmp(std::span<const std::uint8_t> b)
{
    // 26 bytes are the 14-byte file header and the 12-byte core header, the least that the reads
    // up to offset 25 need.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return {};
    const std::uint32_t dataOffset = U32(b, 10);
    const std::uint32_t headerSize = U32(b, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bpp = 0, compression = 0, colorsUsed = 0;
    std::size_t paletteAt = 0, paletteEntry = 4;
    if (headerSize == 12) { // the old core header
        width = U16(b, 18);
        // The cast through 16 bits brings back the sign: 0xFFFF becomes -1, a top-down picture of
        // one row.
        height = static_cast<std::int16_t>(U16(b, 20));
        bpp = U16(b, 24);
        paletteEntry = 3;
    } else if (headerSize >= 40 && headerSize <= 256) {
        // With at least 54 bytes present, the fixed fields read below, the last ending at offset
        // 49, are in range.
        if (b.size() < 14 + std::size_t{headerSize}) return {};
        width = S32(b, 18);
        height = S32(b, 22);
        bpp = U16(b, 28);
        compression = U32(b, 30);
        colorsUsed = U32(b, 46);
    } else {
        return {};
    }
    // The palette follows the info header; 14 is the size of the file header.
    paletteAt = 14 + headerSize;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    // The sides are 64-bit, so negating the lowest 32-bit height does not overflow. The side
    // limits also keep the product small before it is compared with kMaxPixels.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return {};

    // Channel masks: given for BI_BITFIELDS (after a 40-byte header, inside larger ones).
    std::uint32_t rMask = 0, gMask = 0, bMask = 0;
    if (compression == 3 && (bpp == 16 || bpp == 32)) {
        // The three masks take bytes 54 to 65 whatever the header size, so 66 bytes must be there.
        if (b.size() < 14 + 40 + 12) return {};
        rMask = U32(b, 54);
        gMask = U32(b, 58);
        bMask = U32(b, 62);
        // After a 40-byte header the masks lie between header and palette; larger headers already
        // count them in headerSize.
        if (headerSize == 40) paletteAt += 12;
    } else if (compression == 0) {
        if (bpp == 16) { rMask = 0x7C00; gMask = 0x03E0; bMask = 0x001F; }
        if (bpp == 32) { rMask = 0xFF0000; gMask = 0x00FF00; bMask = 0x0000FF; }
    } else {
        return {}; // run-length and embedded formats are not read
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return {};

    std::vector<Color> palette;
    if (bpp <= 8) {
        // Zero colours used means a full palette, 256 entries at 8 bits. A larger count than the
        // pixel bits can index is cut to that number.
        std::size_t count = colorsUsed ? colorsUsed : (std::size_t{1} << bpp);
        if (count > (std::size_t{1} << bpp)) count = std::size_t{1} << bpp;
        if (paletteAt + count * paletteEntry > b.size()) return {};
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = paletteAt + i * paletteEntry;
            palette.push_back(RGB(b[at + 2], b[at + 1], b[at]));
        }
    }

    // Rows are padded to whole 32-bit words: 10 pixels of 1 bit give (10 + 31) / 32 * 4 = 4 bytes,
    // 3 pixels of 24 bits give 12.
    const std::size_t stride = static_cast<std::size_t>((width * bpp + 31) / 32 * 4);
    // Comparing with what is left after dataOffset avoids a sum that could wrap. Once this holds,
    // the pixel reads below need no checks of their own.
    if (dataOffset > b.size() || stride * static_cast<std::size_t>(height) > b.size() - dataOffset) return {};

    const Channel rc(rMask), gc(gMask), bc(bMask);
    Bitmap bmp;
    bmp.width = static_cast<int>(width);
    bmp.height = static_cast<int>(height);
    bmp.pixels.resize(static_cast<std::size_t>(width * height));
    for (std::int64_t y = 0; y < height; ++y) {
        // The output is top row first, so a bottom-up file is read from its last stored row
        // backwards.
        const std::size_t row = dataOffset + stride * static_cast<std::size_t>(topDown ? y : height - 1 - y);
        Color* out = &bmp.pixels[static_cast<std::size_t>(y * width)];
        for (std::int64_t x = 0; x < width; ++x) {
            const std::size_t xs = static_cast<std::size_t>(x);
            Color c;
            switch (bpp) {
            case 1:
            case 4:
            case 8: {
                const std::size_t bit = xs * bpp;
                const unsigned byte = b[row + bit / 8];
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 for
                // the high half of the byte and x = 1 shifts by 0 for the low half.
                const unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                // A short palette can leave indexes without an entry; these pixels turn black.
                c = index < palette.size() ? palette[index] : kBlack;
                break;
            }
            case 16: {
                const std::uint32_t px = U16(b, row + xs * 2);
                c = Color{rc.Get(px), gc.Get(px), bc.Get(px)};
                break;
            }
            case 24:
                c = RGB(b[row + xs * 3 + 2], b[row + xs * 3 + 1], b[row + xs * 3]);
                break;
            default: {
                const std::uint32_t px = U32(b, row + xs * 4);
                c = Color{rc.Get(px), gc.Get(px), bc.Get(px)};
                break;
            }
            }
            out[x] = c;
        }
    }
    return bmp;
}

std::optional<std::vector<std::uint8_t>> ReadBmpBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which the first test catches together with an empty file. The
    // upper limit is applied before the buffer is allocated.
    if (size <= 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

Bitmap LoadBmp(const std::string& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBmpBytes(path);
    if (!bytes) return {};
    return DecodeBmp(*bytes);
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bmp)
{
    // The row loop indexes pixels by width and height, so a bitmap whose vector does not match its
    // sides is refused.
    if (bmp.IsNull() || bmp.pixels.size() != static_cast<std::size_t>(bmp.width) * static_cast<std::size_t>(bmp.height))
        return {};
    // Three bytes a pixel, rounded up to a multiple of 4: width 5 gives 15 bytes of colour and a
    // stride of 16.
    const std::size_t stride = (static_cast<std::size_t>(bmp.width) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = stride * static_cast<std::size_t>(bmp.height);
    std::vector<std::uint8_t> out;
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels written below.
    out.reserve(54 + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(54 + imageSize));
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(bmp.width));
    Put32(out, static_cast<std::uint32_t>(bmp.height)); // positive: bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0); // uncompressed
    Put32(out, static_cast<std::uint32_t>(imageSize));
    Put32(out, 3780); // 96 dpi in pixels per metre
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = bmp.height - 1; y >= 0; --y) {
        const Color* row = &bmp.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bmp.width)];
        std::size_t written = 0;
        for (int x = 0; x < bmp.width; ++x) {
            out.push_back(row[x].b);
            out.push_back(row[x].g);
            out.push_back(row[x].r);
            written += 3;
        }
        // Fills the row up to the stride that DecodeBmp and other readers step by.
        for (; written < stride; ++written) out.push_back(0);
    }
    return out;
}

bool SaveBmp(const std::string& path, const Bitmap& bmp)
{
    const std::vector<std::uint8_t> bytes = EncodeBmp(bmp);
    if (bytes.empty()) return false;
    return WriteBinaryFile(path, bytes).ok;
}

} // namespace fw

/*
 * Converts pictures between the framework's bitmap, a packed DIB held as bytes and the bytes of a
 * BMP file, and draws a packed DIB into a device context. Decoding to a bitmap and building file
 * bytes both go through one layout check, which finds the colour table and the rows and refuses a
 * header that asks for more bytes than are held. Reading from a file has its own tests and
 * rebuilds the DIB with a 40-byte header, so the result passes that same check.
 */
#include "export/bitmap/PackedDib.h"

#include "framework/gfx/BmpFile.h"
#include "framework/core/TextFile.h"

#include <algorithm>
#include <optional>

namespace bitmaps {

namespace {

constexpr std::uint32_t kMaxColors = 256;
// The longest information header of the format (the fifth version).
constexpr std::uint32_t kMaxInfoHeaderSize = 124;

// Fields are put together low byte first, so neither the host's byte order nor the alignment
// matters: 28 00 reads as 0x0028 = 40. The index is not checked here; callers test the length
// first.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

void Put32(std::uint8_t* at, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k) at[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// The 14-byte file header in front of a packed DIB of `dibSize` bytes
// whose rows start `rowsAt` bytes into it.
std::vector<std::uint8_t> FileHeader(std::size_t dibSize, std::size_t rowsAt)
{
    std::vector<std::uint8_t> h(kFileHeaderSize, 0);
    h[0] = 'B';
    h[1] = 'M';
    Put32(&h[2], static_cast<std::uint32_t>(kFileHeaderSize + dibSize));
    Put32(&h[10], static_cast<std::uint32_t>(kFileHeaderSize + rowsAt));
    return h;
}

// Header fields of a packed DIB that are needed to find its parts.
struct Layout {
    std::size_t table = 0; // bytes of the colour table
    std::size_t image = 0; // bytes of the rows
};

// The parts of a packed DIB with a 40-byte header, or nothing when the
// header does not describe the bytes.
bool LayoutOf(const PackedDib& dib, Layout& out)
{
    // The length test stands first because the fields below are read unchecked. Longer headers are
    // refused, as the parts are placed behind a fixed 40 bytes.
    if (dib.size() < kInfoHeaderSize || U32(dib, 0) != kInfoHeaderSize) return false;
    const std::int64_t width = S32(dib, 4), height = S32(dib, 8);
    const int bpp = static_cast<int>(U16(dib, 14));
    const std::uint32_t compression = U32(dib, 16);
    // A height below 0 marks top-down rows in this format; it is refused, because a packed DIB
    // here is bottom-up.
    if (width <= 0 || height <= 0 || bpp <= 0 || bpp > 32) return false;
    out.table = static_cast<std::size_t>(DibColorTableSize(dib));
    // Run-length coded rows are as long as the header says.
    const std::int64_t image =
        compression == 1 || compression == 2 ? std::int64_t{U32(dib, 20)} : DibStride(width, bpp) * height;
    // Bounding the image by the bytes held keeps the sum below small. At 24 bits without a table,
    // 5 x 2 pixels take 2 rows of 16 bytes, so the DIB must hold 40 + 32 = 72.
    if (image < 0 || static_cast<std::uint64_t>(image) > dib.size()) return false;
    out.image = static_cast<std::size_t>(image);
    return kInfoHeaderSize + out.table + out.image <= dib.size();
}

} // namespace

int DibColorCount(std::span<const std::uint8_t> header)
{
    if (header.size() < 12) return 0;
    const std::uint32_t size = U32(header, 0);
    std::uint32_t bpp = 0;
    if (size == 12) {
        bpp = U16(header, 10);
    } else {
        if (header.size() < kInfoHeaderSize) return 0;
        const std::uint32_t used = U32(header, 32);
        // The cap keeps the count positive as an int and the table size in range: 4 x 2^24 is 2^26
        // bytes.
        if (used != 0) return static_cast<int>(std::min<std::uint32_t>(used, 1u << 24));
        bpp = U16(header, 14);
    }
    switch (bpp) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int DibColorTableSize(std::span<const std::uint8_t> header)
{
    if (header.size() < 4) return 0;
    return DibColorCount(header) * (U32(header, 0) == 12 ? 3 : 4);
}

int DibHeaderHeight(std::span<const std::uint8_t> header)
{
    if (header.size() < 12) return 0;
    if (U32(header, 0) == 12) return static_cast<int>(U16(header, 6));
    return S32(header, 8);
}

// Rounds a row's bits up to whole 32-bit words, then counts bytes. For 5 pixels of 24 bits: 120 +
// 31 = 151, 151 >> 5 = 4 words, so 16 bytes, 15 of them pixels.
std::int64_t DibStride(std::int64_t width, int bitsPerPixel) { return ((bitsPerPixel * width + 31) >> 5) * 4; }

PackedDib PackedDibFromBitmap(const fw::Bitmap& picture)
{
    std::vector<std::uint8_t> file = fw::EncodeBmp(picture);
    if (file.size() < kFileHeaderSize + kInfoHeaderSize) return {};
    PackedDib dib(file.begin() + kFileHeaderSize, file.end());
    // A capture leaves the resolutions 0.
    std::fill(dib.begin() + 24, dib.begin() + 32, std::uint8_t{0});
    return dib;
}

fw::Bitmap PackedDibToBitmap(const PackedDib& dib)
{
    Layout layout;
    if (!LayoutOf(dib, layout)) return {};
    std::vector<std::uint8_t> file = FileHeader(dib.size(), kInfoHeaderSize + layout.table);
    file.insert(file.end(), dib.begin(), dib.end());
    return fw::DecodeBmp(file);
}

std::vector<std::uint8_t> PackedDibToFileBytes(const PackedDib& dib)
{
    Layout layout;
    if (!LayoutOf(dib, layout)) return {};
    // Counts the parts alone, so bytes held behind the rows do not reach the file. A 2 x 2 picture
    // at 24 bits without a table gives 40 + 16 = 56, and a file of 70.
    const std::size_t dibSize = kInfoHeaderSize + layout.table + layout.image;
    std::vector<std::uint8_t> file = FileHeader(dibSize, kInfoHeaderSize + layout.table);
    file.insert(file.end(), dib.begin(), dib.begin() + static_cast<std::ptrdiff_t>(dibSize));
    // Byte 20 of the information header is the image size, which may be 0 for uncompressed rows.
    // Only the copy is changed, not the caller's DIB.
    Put32(&file[kFileHeaderSize + 20], static_cast<std::uint32_t>(layout.image));
    return file;
}

int WritePackedDibToBmp(const PackedDib& dib, const std::string& path, std::string* reason)
{
    // Tested before the conversion, since an empty DIB also gives empty file bytes and would be
    // reported as a bad header.
    if (dib.empty()) return kBmpNoDib;
    const std::vector<std::uint8_t> file = PackedDibToFileBytes(dib);
    if (file.empty()) return kBmpNotInfoHeader;
    // Written whole or not at all: a failure leaves no part of a picture.
    const fw::FileResult written = fw::WriteBinaryFile(path, file);
    if (!written) {
        if (reason) *reason = written.message;
        return kBmpWriteFailed;
    }
    return kBmpWritten;
}

PackedDib PackedDibFromFileBytes(std::span<const std::uint8_t> file)
{
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') return {};
    const std::uint32_t headerSize = U32(file, 14);
    if (headerSize < kInfoHeaderSize || headerSize > kMaxInfoHeaderSize || kFileHeaderSize + headerSize > file.size())
        return {};
    const std::int64_t width = S32(file, 18), height = S32(file, 22);
    const std::uint32_t bpp = U16(file, 28), compression = U32(file, 30), used = U32(file, 46);
    if (width <= 0 || height <= 0) return {};
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return {};
    if (compression != 0 || used > kMaxColors) return {};

    const std::uint64_t colors = used != 0 ? used : (bpp <= 8 ? 1u << bpp : 0u);
    const std::uint64_t tableAt = kFileHeaderSize + headerSize, table = 4 * colors;
    // 64 unsigned bits hold this product even at the extremes: with both sides 2^31 - 1 at 32 bits
    // it is 4 x (2^31 - 1)^2, just below 2^64. The check below compares the row offset with the
    // file size before subtracting it, so the difference cannot wrap.
    const std::uint64_t image = static_cast<std::uint64_t>(DibStride(width, static_cast<int>(bpp))) *
                                static_cast<std::uint64_t>(height);
    const std::uint32_t offset = U32(file, 10);
    const std::uint64_t rowsAt = offset != 0 ? offset : tableAt + table;
    // Every part inside the file: the sizes can ask for no more than it holds.
    if (tableAt + table > file.size() || rowsAt > file.size() || image > file.size() - rowsAt) return {};

    PackedDib dib;
    dib.reserve(kInfoHeaderSize + table + image);
    // Of a longer header only the first 40 bytes are taken, and its size field is set to match.
    // Behind a 124-byte header the table starts at byte 138 of the file, but at byte 40 of the
    // DIB.
    dib.insert(dib.end(), file.begin() + kFileHeaderSize, file.begin() + kFileHeaderSize + kInfoHeaderSize);
    Put32(&dib[0], kInfoHeaderSize);
    Put32(&dib[20], static_cast<std::uint32_t>(image));
    // Written out even when the file had 0, so that DibColorCount finds the number of entries
    // copied below.
    Put32(&dib[32], static_cast<std::uint32_t>(colors));
    dib.insert(dib.end(), file.begin() + static_cast<std::ptrdiff_t>(tableAt),
               file.begin() + static_cast<std::ptrdiff_t>(tableAt + table));
    dib.insert(dib.end(), file.begin() + static_cast<std::ptrdiff_t>(rowsAt),
               file.begin() + static_cast<std::ptrdiff_t>(rowsAt + image));
    // The framework's decoder holds the limits on the picture's sides.
    if (PackedDibToBitmap(dib).IsNull()) return {};
    return dib;
}

PackedDib ReadBmpToPackedDib(const std::string& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = fw::ReadBmpBytes(path);
    if (!bytes) return {};
    return PackedDibFromFileBytes(*bytes);
}

int DrawPackedDib(fw::DC& dc, const fw::Rect& destination, const PackedDib& dib, const fw::Rect& source)
{
    const fw::Bitmap picture = PackedDibToBitmap(dib);
    if (picture.IsNull()) return 0;
    const fw::Rect cut{std::max(source.left, 0), std::max(source.top, 0), std::min(source.right, picture.width),
                       std::min(source.bottom, picture.height)};
    if (cut.IsEmpty()) return 0;
    fw::Bitmap part;
    part.width = cut.Width();
    part.height = cut.Height();
    part.pixels.reserve(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height));
    for (int y = cut.top; y < cut.bottom; ++y) {
        const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
        part.pixels.insert(part.pixels.end(), row + cut.left, row + cut.right);
    }
    // The sizes as asked for are compared, not those of the cut part. A source starting at -10 is
    // cut to 0, so the part lands 10 pixels right of the destination's left edge and keeps its
    // scale.
    if (destination.Width() == source.Width() && destination.Height() == source.Height()) {
        // Unscaled: what the picture has of the source, at its place.
        const int x = destination.left + cut.left - source.left, y = destination.top + cut.top - source.top;
        dc.StretchBitmap(part, fw::Rect{x, y, x + part.width, y + part.height});
    } else {
        dc.StretchBitmap(part, destination);
    }
    return part.height;
}

} // namespace bitmaps

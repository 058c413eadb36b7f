#pragma once
// The picture service of the exports: a packed DIB (the 40-byte bitmap
// information header, the colour table and the bottom-up pixel rows, each
// row padded to 4 bytes) held as bytes, written to and read from BMP files
// and drawn into windows. An empty packed DIB stands for "none". No
// operation here shows a message.

#include "framework/gfx/DC.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bitmaps {

using PackedDib = std::vector<std::uint8_t>;

// Result codes of WritePackedDibToBmp.
inline constexpr int kBmpWritten = 0;
inline constexpr int kBmpNoDib = 11;
// The file could not be created or not every byte was written; no file
// (or the earlier one, untouched) is left.
inline constexpr int kBmpWriteFailed = 12;
// 13 (a block that cannot be locked) has no counterpart: bytes are always
// at hand.
inline constexpr int kBmpNotInfoHeader = 14;

inline constexpr int kInfoHeaderSize = 40;
inline constexpr int kFileHeaderSize = 14;

// Colours of the table: the used-colour count of a 40-byte header when it
// is not 0, else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0. A
// 12-byte core header counts by its depth only.
int DibColorCount(std::span<const std::uint8_t> header);
// 4 bytes an entry after a 40-byte header, 3 after a core header.
int DibColorTableSize(std::span<const std::uint8_t> header);
int DibHeaderHeight(std::span<const std::uint8_t> header);
// ((bits per pixel x width + 31) >> 5) x 4.
std::int64_t DibStride(std::int64_t width, int bitsPerPixel);

// The picture at 24 bits, bottom-up, every field after the depth 0 but the
// image size. None for a null bitmap.
PackedDib PackedDibFromBitmap(const fw::Bitmap& picture);
// The pixels of a packed DIB (1, 4, 8, 16, 24 or 32 bits); null when the
// header does not describe the bytes.
fw::Bitmap PackedDibToBitmap(const PackedDib& dib);

// The BMP file's bytes: the 14-byte file header, then the packed DIB with
// its image size filled in; none when the header does not describe it.
std::vector<std::uint8_t> PackedDibToFileBytes(const PackedDib& dib);
// Writes the BMP file (14-byte file header, then the packed DIB) in one
// go: 0 only when every byte reached the file. `reason` receives
// "<path>: <why>" when the file could not be written.
int WritePackedDibToBmp(const PackedDib& dib, const std::string& path, std::string* reason = nullptr);

// Reads a BMP file into a packed DIB; none for anything but an
// uncompressed picture of 1, 4, 8, 16, 24 or 32 bits per pixel with a
// 40-byte (or longer) information header, at most 256 colours, positive
// sizes within the framework's bounds and every part inside the file. An
// offset of the pixel rows of 0 means the rows follow the colour table.
PackedDib ReadBmpToPackedDib(const std::string& path);
PackedDib PackedDibFromFileBytes(std::span<const std::uint8_t> file);

// Draws the source rectangle of the picture (top-down pixels) into the
// destination: unscaled, from the destination's top-left corner and cut to
// the picture, when both have the same size, else stretched. Gives the
// number of rows drawn, 0 without a picture.
int DrawPackedDib(fw::DC& dc, const fw::Rect& destination, const PackedDib& dib, const fw::Rect& source);

} // namespace bitmaps

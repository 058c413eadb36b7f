#pragma once
// Windows BMP files: the report logo the user chooses, and bitmap exports.

#include "framework/gfx/DC.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fw {

// Reads an uncompressed 1, 4, 8, 16, 24 or 32-bit BMP, bottom-up or
// top-down. A file that cannot be read or is not such a BMP gives a null
// Bitmap.
Bitmap LoadBmp(const std::string& path);
// The bytes of a picture file as LoadBmp reads them: nothing when the file
// cannot be read, is empty or is larger than any picture read here.
std::optional<std::vector<std::uint8_t>> ReadBmpBytes(const std::string& path);
Bitmap DecodeBmp(std::span<const std::uint8_t> bytes);

// Writes a 24-bit bottom-up BMP; false when the bitmap is null or the file
// cannot be written completely.
bool SaveBmp(const std::string& path, const Bitmap& bmp);
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bmp);

} // namespace fw

#pragma once
// The encoding of the project file: little-endian 32-bit ints, IEEE
// doubles and the archive strings (a UTF-16 marker, a length that grows
// from one byte to eight, the code units). The writer always writes the
// UTF-16 form; the reader also takes the older 8-bit form, read as
// Windows-1252. Text in memory is UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolv::file {

// Number of UTF-16 code units of a UTF-8 text; a byte that is not valid
// UTF-8 counts as one U+FFFD.
std::size_t Utf16Length(std::string_view utf8);

class ArchiveWriter {
public:
    void WriteInt(std::int32_t value);
    void WriteDouble(double value);
    void WriteString(std::string_view utf8);

    void Reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    const std::string& Bytes() const { return m_bytes; }
    std::string Take() { return std::move(m_bytes); }

private:
    void WriteU8(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteU64(std::uint64_t value);

    std::string m_bytes;
};

enum class ArchiveError {
    None,
    EndOfFile, // the file ends before the item does
    BadLength, // a 64-bit string length above 0x7FFFFFFF
};

// Reads items from the bytes of a file. Once a read fails every further
// read fails too and leaves its target alone; nothing is ever allocated
// beyond what the remaining bytes can hold.
class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : m_bytes(bytes) {}

    bool ReadInt(std::int32_t& value);
    bool ReadDouble(double& value);
    bool ReadString(std::string& utf8);
    // Reads a value of the type and throws it away.
    bool SkipInt();
    bool SkipDouble();

    bool Ok() const { return m_error == ArchiveError::None; }
    ArchiveError Error() const { return m_error; }
    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_bytes.size() - m_offset; }
    // When the read failed on a text whose length runs past the end: the
    // byte the text starts at and the bytes its length claims (0 when the
    // read failed otherwise). Offset() then stands just after the length.
    std::size_t TextStart() const { return m_textStart; }
    std::uint64_t TextBytesClaimed() const { return m_textBytesClaimed; }
    // Whether a text read so far holds a NUL character, which no text of a
    // project holds (no field takes one): the bytes read as text were
    // something else, the read has run out of step.
    bool TextWithNulRead() const { return m_textWithNul; }

private:
    bool Take(std::size_t count, const unsigned char*& data);
    bool ReadU8(std::uint8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadU64(std::uint64_t& value);
    bool Fail(ArchiveError error);

    std::string_view m_bytes;
    std::size_t m_offset = 0;
    ArchiveError m_error = ArchiveError::None;
    std::size_t m_textStart = 0;
    std::uint64_t m_textBytesClaimed = 0;
    bool m_textWithNul = false;
};

} // namespace kolv::file

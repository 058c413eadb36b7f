/*
 * Turns ints, doubles and texts into a byte string and back, item after item, with no tags between
 * them, so a reader must ask for the same sequence the writer wrote. Numbers go through the
 * fixed-width helpers, and a double travels as its 64 bits. Texts go out through NextCodePoint,
 * which both measures and encodes them, and come back through AppendUtf8. On the reading side Take
 * is the one gate to the bytes: it checks the room and moves the offset, and the first failure is
 * kept and stops later reads.
 */
#include "projectfile/ProjectArchive.h"

#include "framework/core/Text.h"

#include <cstring>

namespace kolv::file {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of a UTF-8 text, advancing pos. A byte that does not
// start a well-formed sequence (overlong, surrogate, above U+10FFFF, cut
// short) gives U+FFFD and advances by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 are left out because they could only lead overlong forms of values below 0x80, and
    // leads above F4 would pass U+10FFFF. Each branch keeps the payload bits of the lead and the
    // least value its length may encode.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    // The sequence needs extra + 1 bytes from pos. Stopping here when fewer are left also keeps
    // byte(pos + k) inside the text.
    if (text.size() - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(pos + k);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and then
        // 0x20AC, the euro sign.
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += extra + 1;
    return cp;
}

// Surrogates are not checked here, so a caller must replace them first, as ReadString does.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

// Decodes with the same routine as WriteString, so the length written there matches the units that
// follow even when the text is malformed.
std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();)
        units += NextCodePoint(utf8, pos) > 0xFFFF ? 2 : 1;
    return units;
}

// ---------------------------------------------------------------- writing

// Little-endian, whatever the machine: the bytes are put together first
// and appended at once, which a writer called some 4,000 times a save (and
// at every opening of a dialog that keeps what the project would save)
// does far faster than byte by byte.
void ArchiveWriter::WriteU16(std::uint16_t value)
{
    const char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    m_bytes.append(bytes, sizeof bytes);
}

void ArchiveWriter::WriteU32(std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    m_bytes.append(bytes, sizeof bytes);
}

void ArchiveWriter::WriteU64(std::uint64_t value)
{
    char bytes[8];
    for (int k = 0; k < 8; ++k) bytes[k] = static_cast<char>(value >> (8 * k));
    m_bytes.append(bytes, sizeof bytes);
}

void ArchiveWriter::WriteInt(std::int32_t value)
{
    WriteU32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    WriteU64(bits);
}

void ArchiveWriter::WriteString(std::string_view utf8)
{
    // The marker of UTF-16 text, then the length in code units.
    WriteU8(0xFF);
    WriteU16(0xFFFE);
    const std::uint64_t n = Utf16Length(utf8);
    // The length takes the narrowest form: 3 units give the byte 03, 300 units give FF 2C 01.
    // 0xFFFE is kept out of the 16-bit field, where it marks UTF-16 text, so 65534 units already
    // take the 32-bit form.
    if (n < 0xFF) {
        WriteU8(static_cast<std::uint8_t>(n));
    } else {
        WriteU8(0xFF);
        if (n < 0xFFFE) {
            WriteU16(static_cast<std::uint16_t>(n));
        } else {
            WriteU16(0xFFFF);
            if (n < 0xFFFFFFFFu) {
                WriteU32(static_cast<std::uint32_t>(n));
            } else {
                WriteU32(0xFFFFFFFFu);
                WriteU64(n);
            }
        }
    }
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp > 0xFFFF) {
            // Above U+FFFF a pair is needed: U+1F600 leaves v = 0xF600, which gives D83D and then
            // DE00.
            const char32_t v = cp - 0x10000;
            WriteU16(static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            WriteU16(static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            WriteU16(static_cast<std::uint16_t>(cp));
        }
    }
}

// ---------------------------------------------------------------- reading

bool ArchiveReader::Fail(ArchiveError error)
{
    // The first error stays, so Error() names the cause and not a later consequence. The false
    // result lets callers return Fail(...) directly.
    if (m_error == ArchiveError::None) m_error = error;
    return false;
}

// On success data points into the bytes the reader was given, not into a copy, so their owner must
// outlive the reader. Comparing count with Remaining() avoids an addition that could overflow.
bool ArchiveReader::Take(std::size_t count, const unsigned char*& data)
{
    if (!Ok()) return false;
    if (count > Remaining()) return Fail(ArchiveError::EndOfFile);
    data = reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_offset;
    m_offset += count;
    return true;
}

bool ArchiveReader::ReadU8(std::uint8_t& value)
{
    const unsigned char* p = nullptr;
    if (!Take(1, p)) return false;
    value = p[0];
    return true;
}

bool ArchiveReader::ReadU16(std::uint16_t& value)
{
    const unsigned char* p = nullptr;
    if (!Take(2, p)) return false;
    value = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool ArchiveReader::ReadU32(std::uint32_t& value)
{
    const unsigned char* p = nullptr;
    if (!Take(4, p)) return false;
    value = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return true;
}

bool ArchiveReader::ReadU64(std::uint64_t& value)
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    // The low half comes first, as WriteU64 lays it out. If only that half is present, the offset
    // has moved by 4 although value is untouched.
    if (!ReadU32(low) || !ReadU32(high)) return false;
    value = (static_cast<std::uint64_t>(high) << 32) | low;
    return true;
}

bool ArchiveReader::ReadInt(std::int32_t& value)
{
    std::uint32_t bits = 0;
    if (!ReadU32(bits)) return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ArchiveReader::ReadDouble(double& value)
{
    std::uint64_t bits = 0;
    if (!ReadU64(bits)) return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ArchiveReader::SkipInt()
{
    std::int32_t ignored = 0;
    return ReadInt(ignored);
}

bool ArchiveReader::SkipDouble()
{
    double ignored = 0.0;
    return ReadDouble(ignored);
}

bool ArchiveReader::ReadString(std::string& utf8)
{
    // The length: one byte, or 0xFF and a wider field. The marker FF FE
    // (after the first 0xFF) announces UTF-16 text and a length of its own.
    const std::size_t start = m_offset;
    bool wide = false;
    std::uint64_t length = 0;
    std::uint8_t b = 0;
    if (!ReadU8(b)) return false;
    if (b < 0xFF) {
        length = b; // 8-bit text with a short length
    } else {
        std::uint16_t w = 0;
        if (!ReadU16(w)) return false;
        bool found = false;
        if (w == 0xFFFE) {
            wide = true;
            if (!ReadU8(b)) return false;
            if (b < 0xFF) {
                length = b;
                found = true;
            } else if (!ReadU16(w)) {
                return false;
            }
        }
        // Here w is the 16-bit length of either form, 8-bit or UTF-16, so both share the wider
        // steps below.
        if (!found) {
            if (w < 0xFFFF) {
                length = w;
            } else {
                std::uint32_t d = 0;
                if (!ReadU32(d)) return false;
                if (d < 0xFFFFFFFFu) {
                    length = d;
                } else {
                    std::uint64_t q = 0;
                    if (!ReadU64(q)) return false;
                    // With this limit, doubling the length for UTF-16 text cannot overflow 64
                    // bits.
                    if (q > 0x7FFFFFFF) return Fail(ArchiveError::BadLength);
                    length = q;
                }
            }
        }
    }

    // The length is checked against what is left before anything is made.
    const std::uint64_t bytes = wide ? 2 * length : length;
    const unsigned char* p = nullptr;
    // Take would refuse these bytes too, but the start and the claimed size have to be recorded
    // for TextStart() and TextBytesClaimed() first.
    if (bytes > Remaining()) {
        m_textStart = start;
        m_textBytesClaimed = bytes;
        return Fail(ArchiveError::EndOfFile);
    }
    if (!Take(static_cast<std::size_t>(bytes), p)) return false;

    if (!wide) {
        utf8 = fw::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(bytes)));
        if (utf8.find('\0') != std::string::npos) m_textWithNul = true;
        return true;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (std::uint64_t k = 0; k < length; ++k) {
        const char32_t unit = static_cast<char32_t>(p[2 * k] | (p[2 * k + 1] << 8));
        // The test of k + 1 keeps the look ahead inside the text. D83D DE00 gives 0x10000 + 0xF400
        // + 0x200 = U+1F600, and the extra ++k steps over the low half.
        if (unit >= 0xD800 && unit <= 0xDBFF && k + 1 < length) {
            const char32_t low = static_cast<char32_t>(p[2 * k + 2] | (p[2 * k + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        // A surrogate without its partner has no UTF-8 form.
        AppendUtf8(text, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
    }
    if (text.find('\0') != std::string::npos) m_textWithNul = true;
    utf8 = std::move(text);
    return true;
}

} // namespace kolv::file

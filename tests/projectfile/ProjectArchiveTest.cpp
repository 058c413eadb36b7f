// The encoding of the project file's values: ints, doubles and the
// archive strings in both directions, and the reader's refusal of lengths
// the file cannot hold.

#include "projectfile/ProjectArchive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kolv::file::ArchiveError;
using kolv::file::ArchiveReader;
using kolv::file::ArchiveWriter;

// Checks the archive's byte format from both sides, by comparing what ArchiveWriter produces with
// literal bytes and by giving ArchiveReader both written and hand-built input. Hex makes the bytes
// readable in a failure message, and Encoded yields the bytes of a single string. Successful reads
// must also leave nothing remaining, which shows that the reader consumed exactly the value's
// length. The last test covers refused lengths, after which the target keeps its value and the
// reader stays failed.
std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    // The loop variable is unsigned because a signed char holding FF would be negative, and the
    // shift below would then index before the digits.
    for (unsigned char c : bytes) {
        // The space goes before each byte except the first, so n bytes give 3n - 1 characters. The
        // head size computed in the string test relies on this.
        if (!text.empty()) text += ' ';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string Encoded(const std::string& utf8)
{
    ArchiveWriter out;
    out.WriteString(utf8);
    return out.Take();
}

// The low byte comes first: 23 is hex 17 and gives 17 00 00 00, and 1.0, whose bits are 3FF0
// followed by zeros, ends in F0 3F.
TEST(ProjectArchiveTest, NumbersAreLittleEndianWithNoGap)
{
    ArchiveWriter out;
    out.WriteInt(23);
    out.WriteInt(-1);
    out.WriteDouble(1.0);
    EXPECT_EQ(Hex(out.Bytes()), "17 00 00 00 FF FF FF FF 00 00 00 00 00 00 F0 3F");

    ArchiveReader in(out.Bytes());
    int a = 0, b = 0;
    double c = 0.0;
    // The bytes carry no type marks, so the reads must follow the order of the writes.
    ASSERT_TRUE(in.ReadInt(a) && in.ReadInt(b) && in.ReadDouble(c));
    EXPECT_EQ(a, 23);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(in.Remaining(), 0u);
}

// The length takes one byte up to 254. FF announces 16 bits, and FF FF FF announces 32. The long
// form starts at 0xFFFE already, because FF FE FF would spell the marker again.
TEST(ProjectArchiveTest, StringsAreWrittenAsUtf16WithTheGrowingLength)
{
    struct Case {
        const char* what;
        std::string text;
        std::string head; // marker and length
        std::size_t units;
    };
    const Case cases[] = {
        {"empty", "", "FF FE FF 00", 0},
        {"abc", "abc", "FF FE FF 03", 3},
        {"254 units: one-byte length", std::string(254, 'a'), "FF FE FF FE", 254},
        {"255 units: 16-bit length", std::string(255, 'a'), "FF FE FF FF FF 00", 255},
        {"0xFFFD units: still 16-bit", std::string(0xFFFD, 'a'), "FF FE FF FF FD FF", 0xFFFD},
        {"0xFFFE units: 32-bit length", std::string(0xFFFE, 'a'), "FF FE FF FF FF FF FE FF 00 00", 0xFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = Encoded(c.text);
        // Reverses the 3n - 1 characters of Hex: "FF FE FF 03" has 11 characters, and (11 + 1) / 3
        // gives 4 bytes.
        const std::size_t headSize = (c.head.size() + 1) / 3;
        EXPECT_EQ(Hex(bytes.substr(0, headSize)), c.head);
        // Two bytes per unit and no terminator, so 254 units take 4 + 508 = 512 bytes.
        EXPECT_EQ(bytes.size(), headSize + 2 * c.units);
    }
    EXPECT_EQ(Hex(Encoded("abc")), "FF FE FF 03 61 00 62 00 63 00");
    // é is one code unit; the G clef beyond 16 bits is a surrogate pair.
    EXPECT_EQ(Hex(Encoded("\xC3\xA9\xF0\x9D\x84\x9E")), "FF FE FF 03 E9 00 34 D8 1E DD");
}

TEST(ProjectArchiveTest, WrittenStringsReadBackUnchanged)
{
    for (const std::string& text : {std::string(), std::string("abc"), std::string(254, 'q'), std::string(255, 'q'),
                                    std::string(70000, 'z'), std::string("Stützmauer € \xF0\x9D\x84\x9E \xE4\xB8\xAD")}) {
        const std::string bytes = Encoded(text);
        ArchiveReader in(bytes);
        // Starts non-empty, so reading the empty string has to overwrite it to pass.
        std::string back = "unchanged?";
        ASSERT_TRUE(in.ReadString(back));
        // Compares inside EXPECT_TRUE so that a failure prints two lengths and not 70000
        // characters.
        EXPECT_TRUE(back == text) << "length " << text.size() << " came back as " << back.size();
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(ProjectArchiveTest, ReadsTheOlderEightBitFormAsWindows1252)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    const std::string long8(300, 'k');
    // Byte counts are explicit because a zero byte would otherwise end the literal. "abc" stands
    // apart from its escape, since a, b and c are hex digits and would be read into it. The length
    // 2C 01 is 0x012C, or 300, the size of long8.
    const Case cases[] = {
        {"short", std::string("\x03"
                              "abc",
                              4),
         "abc"},
        {"Windows-1252 signs", std::string("\x03\x80\xE9\xFC", 4), "€éü"},
        {"16-bit length", std::string("\xFF\x2C\x01", 3) + long8, long8},
        {"32-bit length", std::string("\xFF\xFF\xFF\x03\x00\x00\x00", 7) + "abc", "abc"},
        {"wide with 64-bit length", std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x02\0\0\0\0\0\0\0a\0b\0", 22),
         "ab"},
        {"lone surrogate", std::string("\xFF\xFE\xFF\x02\x00\xD8\x41\x00", 8), "\xEF\xBF\xBD"
                                                                               "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveReader in(c.bytes);
        std::string text;
        ASSERT_TRUE(in.ReadString(text));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(ProjectArchiveTest, LengthsBeyondTheFileFailWithoutTouchingTheTarget)
{
    struct Case {
        const char* what;
        std::string bytes;
        ArchiveError error;
    };
    // The 64-bit form is checked against 0x7FFFFFFF before the file size: 0x80000000 gives
    // BadLength, while the limit itself gets through to EndOfFile. The 32-bit length 0xF0FFFFFE is
    // larger still, yet reports EndOfFile.
    const Case cases[] = {
        {"nothing", "", ArchiveError::EndOfFile},
        {"marker cut short", std::string("\xFF\xFE", 2), ArchiveError::EndOfFile},
        {"3 units, 2 bytes", std::string("\xFF\xFE\xFF\x03"
                                         "a\0",
                                         6),
         ArchiveError::EndOfFile},
        // About four thousand million units announced by a file of 16 bytes.
        {"32-bit length", std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFE\xFF\xFF\xF0xxxxxx", 16), ArchiveError::EndOfFile},
        {"8-bit text, 16-bit length beyond the file", std::string("\xFF\xFE\xFE", 3) + "abc", ArchiveError::EndOfFile},
        {"64-bit length above 0x7FFFFFFF",
         std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x80\0\0\0\0", 18), ArchiveError::BadLength},
        {"64-bit length at 0x7FFFFFFF, file too short",
         std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F\0\0\0\0", 18), ArchiveError::EndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveReader in(c.bytes);
        std::string text = "kept";
        EXPECT_FALSE(in.ReadString(text));
        EXPECT_EQ(in.Error(), c.error);
        EXPECT_EQ(text, "kept");
        // A failed reader stays failed.
        int value = 7;
        // In the 32-bit case six bytes follow the length, enough for an int, so it is the earlier
        // failure that refuses this read.
        EXPECT_FALSE(in.ReadInt(value));
        EXPECT_EQ(value, 7);
    }
}

} // namespace

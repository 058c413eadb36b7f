// The product database files: the placeholder files byte for byte, the
// Imperial values, older files without a code line, names and values at
// the limits of the format, round trips of generated tables, line ends and
// locales, and every kind of malformed file refused with its line.

#include "input/database/ProductDatabaseCodec.h"

#include <gtest/gtest.h>

#include "support/CommaLocale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace productdb;

const UnitFactors kSI = UnitFactorsFor(UNITS_SI);
const UnitFactors kImperial = UnitFactorsFor(UNITS_IMPERIAL);

std::string Lf(std::string crlf)
{
    std::string out;
    for (char c : crlf)
        if (c != '\r') out += c;
    return out;
}

// The file Create File writes with SI units, as the engineer's manual
// prints it: 70 values on 15 lines, each right-aligned in 15 characters.
const char* const kSIPlaceholder =
    "2001\n"
    "1\n"
    "DummyLayer #1\n"
    "       33.33000     1000.00000        2.00000        3.00000        5.00000\n"
    "       23.00000        2.00000        5.00000        0.90000\n"
    "       50.00000      100.00000 10000001.00000 10000001.00000 10000001.00000\n"
    "       30.00000       30.00000        1.00000        1.00000        1.00000\n"
    "        0.00000       50.00000 10000001.00000 10000001.00000 10000001.00000\n"
    "        0.00000       30.00000        1.00000        1.00000        1.00000\n"
    "       50.00000      100.00000 10000001.00000 10000001.00000 10000001.00000\n"
    "        0.90000        0.90000        1.00000        1.00000        1.00000\n"
    "        0.00000       50.00000 10000001.00000 10000001.00000 10000001.00000\n"
    "        0.00000        0.90000        1.00000        1.00000        1.00000\n"
    "        2.00000\n"
    "       50.00000      100.00000 10000001.00000 10000001.00000 10000001.00000\n"
    "        1.00000        1.00000        1.00000        1.00000        1.00000\n"
    "        0.00000       50.00000      100.00000 10000001.00000 10000001.00000\n"
    "        0.00000        0.60000        0.90000        0.90000        0.90000\n";

TEST(ProductDatabaseCodec, SIPlaceholderByteForByteWithCrLf)
{
    const WriteResult w = Write(PlaceholderTable(Kind::Geosynthetic, false, false, kSI), kSI);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(Lf(w.bytes), kSIPlaceholder);
    // Every line ends with CR LF on disk.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < w.bytes.size(); ++i)
        if (w.bytes[i] == '\n') {
            ++lines;
            EXPECT_EQ(w.bytes[i - 1], '\r') << i;
        }
    EXPECT_EQ(lines, 18u);
}

// Imperial: the file holds SI. T-ult 68000 lb/ft / 68.519 = 992.42546 kN/m,
// value 1 2250 / 68.519 = 32.83761, the first CRu Sigma 1000 lb/ft² /
// 20.8846 = 47.88217 kPa and a point not given 10000001 / 20.8846 =
// 478821.76340 kPa. Read back, they show again within the file's five decimals.
TEST(ProductDatabaseCodec, ImperialPlaceholderHoldsSIAndReadsBack)
{
    const WriteResult w = Write(PlaceholderTable(Kind::Geosynthetic, false, true, kImperial), kImperial);
    ASSERT_TRUE(w.ok());
    const std::string lf = Lf(w.bytes);
    EXPECT_NE(lf.find("       32.83761      992.42546        2.00000"), std::string::npos) << lf;
    EXPECT_NE(lf.find("       47.88217       95.76434   478821.76340"), std::string::npos) << lf;
    const ParseResult r = Parse(w.bytes, Kind::Geosynthetic, kImperial);
    ASSERT_TRUE(r.ok()) << r.diagnostic.Text();
    const Item& item = r.table->items.at(0);
    EXPECT_NEAR(item.values[1], 68000.0, 0.01);
    EXPECT_NEAR(item.values[0], 2250.0, 0.001);
    EXPECT_NEAR(item.values[29], 1000.0, 0.001);
    EXPECT_NEAR(item.values[31], 10000001.0, 1.0);
}

// A value comes back as the file gives it, every decimal: 0.2 in² is
// saved as 129.03226 mm², which single precision read as 129.032257080078
// (0.199999998474121 in²); 12345678.12345 it read as 12345678.
TEST(ProductDatabaseCodec, ValuesComeBackToTheirLastDecimal)
{
    const std::string bytes = "2007\r\n1\r\nStrip\r\n"
                              "      448.17695       50.80010        0.55000      129.03226 12345678.12345\r\n";
    const ParseResult si = Parse(bytes, Kind::Metal, kSI);
    ASSERT_TRUE(si.ok()) << si.diagnostic.Text();
    EXPECT_EQ(si.table->items[0].values[3], 129.03226);
    EXPECT_EQ(si.table->items[0].values[4], 12345678.12345);
    const ParseResult imperial = Parse(bytes, Kind::Metal, kImperial);
    ASSERT_TRUE(imperial.ok());
    EXPECT_EQ(imperial.table->items[0].values[3], 129.03226 * 0.00155);
    // Beyond what a single-precision field can hold: no value, as before.
    EXPECT_FALSE(Parse("2007\r\n1\r\nStrip\r\n" + std::string(10, ' ') + "1e+39        1.00000        0.55000      129.03226        0.90000\r\n",
                       Kind::Metal, kSI)
                     .ok());
}

TEST(ProductDatabaseCodec, MetalAndNcmaPlaceholders)
{
    // Imperial mats: 65 ksi / 0.145032 = 448.17695 MPa, 20 in / 0.03937 =
    // 508.00102 mm, 0.155 in² / 0.00155 = 100 mm².
    WriteResult mats = Write(PlaceholderTable(Kind::Metal, false, true, kImperial), kImperial);
    EXPECT_EQ(Lf(mats.bytes), "2007\n1\nDummy Layer #1\n"
                              "      448.17695      508.00102        0.48000      100.00000        0.90000\n");
    WriteResult strips = Write(PlaceholderTable(Kind::Metal, true, false, kSI), kSI);
    EXPECT_EQ(Lf(strips.bytes), "2007\n1\nDummy Layer #1\n"
                                "      450.00000       50.00000        0.55000      150.00000        0.90000\n");
    // NCMA in SI: Tult 1000 and the factors, then (10, 20) of the two
    // connection tables and the Vu and Vu' points.
    const std::string ncma = Lf(Write(PlaceholderTable(Kind::Ncma, false, false, kSI), kSI).bytes);
    EXPECT_EQ(ncma, "2003\n1\nDummyLayer #1\n"
                    "     1000.00000        2.00000        3.00000        5.00000\n"
                    "       10.00000 10000001.00000 10000001.00000 10000001.00000 10000001.00000\n"
                    "       20.00000        1.00000        1.00000        1.00000        1.00000\n"
                    "       10.00000 10000001.00000 10000001.00000 10000001.00000 10000001.00000\n"
                    "       20.00000        1.00000        1.00000        1.00000        1.00000\n"
                    "        0.00000        2.00000        5.00000       30.00000 10000001.00000\n"
                    "        0.00000        7.00000       60.00000       80.00000        1.00000\n"
                    "        0.00000        2.00000        5.00000       30.00000 10000001.00000\n"
                    "        0.00000        7.00000       45.00000       50.00000        1.00000\n");
    // Imperial NCMA: a point not given 10000001 / 68.519 = 145944.93498 kN/m.
    const std::string ncmaImp = Lf(Write(PlaceholderTable(Kind::Ncma, false, true, kImperial), kImperial).bytes);
    EXPECT_NE(ncmaImp.find("   145944.93498"), std::string::npos);
}

// The save clamps value 1 and value 6 of a geosynthetic item and T-ult of
// an NCMA item at 100000 (display units), in the table as well.
TEST(ProductDatabaseCodec, SaveClamp)
{
    Table g = PlaceholderTable(Kind::Geosynthetic, false, false, kSI);
    g.items[0].values[0] = 250000.0;
    g.items[0].values[5] = 100000.5;
    g.items[0].values[1] = 250000.0; // T-ult is not clamped
    Table n = PlaceholderTable(Kind::Ncma, false, false, kSI);
    n.items[0].values[0] = 250000.0;
    ApplySaveClamp(g);
    ApplySaveClamp(n);
    EXPECT_EQ(g.items[0].values[0], 100000.0);
    EXPECT_EQ(g.items[0].values[5], 100000.0);
    EXPECT_EQ(g.items[0].values[1], 250000.0);
    EXPECT_EQ(n.items[0].values[0], 100000.0);
}

// An older file: its first line is the count, each item 49 values on 10
// lines. The rest keep the table defaults (value 50 2.0, CRult Sigma 100
// in the first five slots, CRcr 0.9) and the next write adds the code line.
TEST(ProductDatabaseCodec, OlderFileWithoutCodeLine)
{
    std::string older = "3\n";
    const std::string body = std::string(kSIPlaceholder).substr(std::string("2001\n1\n").size());
    std::string tenLines;
    std::size_t at = 0;
    for (int line = 0; line < 11; ++line) at = body.find('\n', at) + 1; // name + 10 value lines
    tenLines = body.substr(0, at);
    for (int i = 0; i < 3; ++i) older += tenLines;
    const ParseResult r = Parse(older, Kind::Geosynthetic, kSI);
    ASSERT_TRUE(r.ok()) << r.diagnostic.Text();
    ASSERT_EQ(r.table->items.size(), 3u);
    for (const Item& item : r.table->items) {
        EXPECT_EQ(item.values[1], 1000.0);
        EXPECT_EQ(item.values[49], 2.0);
        EXPECT_EQ(item.values[50], 100.0);
        EXPECT_EQ(item.values[51], kNotGiven);
        EXPECT_EQ(item.values[65], 0.9);
    }
    const std::string saved = Lf(Write(*r.table, kSI).bytes);
    EXPECT_EQ(saved.substr(0, 7), "2001\n3\n");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2 + 3 * 16);
}

// The limits of a line: a name of 38 characters and values of 9 digits
// before the point survive; a 39th character or a 10th digit is refused
// naming the item, and CR or LF in a name are taken out.
TEST(ProductDatabaseCodec, NamesAndValuesAtTheLimits)
{
    Table t = PlaceholderTable(Kind::Geosynthetic, false, false, kSI);
    t.items[0].name = std::string(38, 'N');
    for (int v = 9; v < 29; ++v) t.items[0].values[static_cast<std::size_t>(v)] = -12345678.0 + v; // values 10-29
    t.items[0].values[9] = 999999936.0; // 9 digits, held exactly by single precision
    WriteResult w = Write(t, kSI);
    ASSERT_TRUE(w.ok());
    ParseResult r = Parse(w.bytes, Kind::Geosynthetic, kSI);
    ASSERT_TRUE(r.ok()) << r.diagnostic.Text();
    EXPECT_EQ(r.table->items[0].name, std::string(38, 'N'));
    // Saved again, the carried values come out as they went in.
    EXPECT_EQ(Write(*r.table, kSI).bytes, w.bytes);

    Table longName = t;
    longName.items.push_back(t.items[0]);
    longName.items[1].name = std::string(39, 'N');
    w = Write(longName, kSI);
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(w.problem->item, 1);
    EXPECT_TRUE(w.bytes.empty());

    Table wide = t;
    wide.items[0].values[12] = 1000000000.0; // "1000000000.00000" has 16 characters
    w = Write(wide, kSI);
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(w.problem->item, 0);

    Table crlf = t;
    crlf.items[0].name = "Grid\r\n 40";
    r = Parse(Write(crlf, kSI).bytes, Kind::Geosynthetic, kSI);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.table->items[0].name, "Grid 40");
}

// Names the earlier writer let run to 49 characters still open.
TEST(ProductDatabaseCodec, LongerNamesOfExistingFilesOpen)
{
    std::string file = kSIPlaceholder;
    file.replace(file.find("DummyLayer #1"), 13, std::string(49, 'x'));
    const ParseResult r = Parse(file, Kind::Geosynthetic, kSI);
    ASSERT_TRUE(r.ok()) << r.diagnostic.Text();
    EXPECT_EQ(r.table->items[0].name.size(), 49u);
}

// Generated tables of every kind: what is written reads back to a table
// that writes the same bytes. The file values are eighths, which single
// precision holds exactly; in Imperial the table holds them times the
// display factors.
TEST(ProductDatabaseCodec, RoundTripOfGeneratedTables)
{
    std::mt19937 random(20261214);
    for (Kind kind : {Kind::Geosynthetic, Kind::Metal, Kind::Ncma})
        for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
            const UnitFactors f = UnitFactorsFor(units);
            Table t;
            t.kind = kind;
            t.formatCode = FormatCode(kind);
            const int count = static_cast<int>(random() % 101);
            for (int i = 0; i < count; ++i) {
                Item item = DefaultItem(kind, i);
                item.name = "Product " + std::to_string(random() % 100000);
                for (std::size_t v = 0; v < item.values.size(); ++v) {
                    const int n = static_cast<int>(random() % 4000001) - 2000000;
                    item.values[v] = n / 8.0 * FactorOf(f, UnitOf(kind, static_cast<int>(v)));
                }
                t.items.push_back(std::move(item));
            }
            const WriteResult first = Write(t, f);
            ASSERT_TRUE(first.ok());
            const ParseResult back = Parse(first.bytes, kind, f);
            ASSERT_TRUE(back.ok()) << back.diagnostic.Text();
            EXPECT_EQ(Write(*back.table, f).bytes, first.bytes) << static_cast<int>(kind) << " " << units;
        }
}

// LF and CR LF files read alike, and a decimal-comma locale changes
// neither what is read nor what is written.
TEST(ProductDatabaseCodec, LineEndsAndLocaleAgree)
{
    const Table t = PlaceholderTable(Kind::Geosynthetic, false, false, kSI);
    const std::string crlf = Write(t, kSI).bytes;
    const ParseResult a = Parse(crlf, Kind::Geosynthetic, kSI);
    const ParseResult b = Parse(Lf(crlf), Kind::Geosynthetic, kSI);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(Write(*a.table, kSI).bytes, crlf);
    EXPECT_EQ(Write(*b.table, kSI).bytes, crlf);

    char probe[16];
    std::string written;
    {
        const kolv::test::CommaLocale comma;
        if (comma.Name().empty())
            GTEST_SKIP() << "no decimal-comma locale is installed, and localedef could not build de_DE.UTF-8 "
                            "(it takes localedef and the locale sources of the locales package)";
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        const ParseResult c = Parse(crlf, Kind::Geosynthetic, kSI);
        written = c.ok() ? Write(*c.table, kSI).bytes : std::string();
    }
    EXPECT_STREQ(probe, "1,5"); // the locale was in force
    EXPECT_EQ(written, crlf);
}

// Every malformed file is refused with the line that is wrong; nothing
// half read comes back.
TEST(ProductDatabaseCodec, MalformedFilesRefusedNamingTheLine)
{
    const std::string good = kSIPlaceholder;
    auto replaceLine = [&](int line, const std::string& text) {
        std::size_t at = 0;
        for (int i = 1; i < line; ++i) at = good.find('\n', at) + 1;
        const std::size_t end = good.find('\n', at);
        return good.substr(0, at) + text + good.substr(end);
    };
    struct Case {
        const char* what;
        std::string bytes;
        Kind kind;
        int line;
    };
    const std::string blankField = replaceLine(4, "       33.33000                       2.00000        3.00000        5.00000");
    const Case cases[] = {
        {"count over 100", "2001\n150\n", Kind::Geosynthetic, 2},
        {"first line neither code nor count", "150\n", Kind::Geosynthetic, 1},
        {"geosynthetic file in the metal dialog", good, Kind::Metal, 1},
        {"metal file in the geosynthetic dialog", "2007\n0\n", Kind::Geosynthetic, 1},
        {"NCMA file in the geosynthetic dialog", "2003\n0\n", Kind::Geosynthetic, 1},
        {"geosynthetic file in the NCMA dialog", good, Kind::Ncma, 1},
        {"blank field", blankField, Kind::Geosynthetic, 4},
        {"nan", replaceLine(5, "       23.00000            nan        5.00000        0.90000"), Kind::Geosynthetic, 5},
        {"text", replaceLine(5, "       23.00000        two.00        5.00000        0.90000"), Kind::Geosynthetic, 5},
        {"a value too many", replaceLine(5, "       23.00000        2.00000        5.00000        0.90000        1.00000"),
         Kind::Geosynthetic, 5},
        {"lines after the items", good + "extra\n", Kind::Geosynthetic, 19},
        {"empty file", "", Kind::Geosynthetic, 1},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.bytes, c.kind, kSI);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.diagnostic.line, c.line) << c.what << ": " << r.diagnostic.Text();
        EXPECT_FALSE(r.diagnostic.problem.empty()) << c.what;
    }
    // An NCMA file may carry 2001 when its lines are those of the NCMA record.
    std::string ncma = Lf(Write(PlaceholderTable(Kind::Ncma, false, false, kSI), kSI).bytes);
    ncma.replace(0, 4, "2001");
    EXPECT_TRUE(Parse(ncma, Kind::Ncma, kSI).ok());
}

// An NCMA file that carries the geosynthetic code 2001 reads like one with
// 2003 whatever blank lines end it. One trailing blank line used to make
// its line count 10 n + 1 and the file was refused as "format code 2001 of
// a geosynthetic database file"; an NCMA file with a fault of its own is
// told by its line, never called geosynthetic.
TEST(ProductDatabaseCodec, NcmaFileWithCode2001AndBlankLinesAtTheEnd)
{
    Table two = PlaceholderTable(Kind::Ncma, false, false, kSI);
    two.items.push_back(two.items[0]);
    two.items[1].name = "Second";
    std::string crlf = Write(two, kSI).bytes;
    crlf.replace(0, 4, "2001");
    const std::string lf = Lf(crlf);
    const struct {
        const char* what;
        std::string bytes;
    } accepted[] = {
        {"LF, one blank line", lf + "\n"},
        {"CR LF, one blank line", crlf + "\r\n"},
        {"three blank lines", lf + "\n\n\n"},
        {"a line of blanks", lf + "   \n"},
        {"a last line of blanks without a break", lf + "  \t "},
    };
    for (const auto& c : accepted) {
        const ParseResult r = Parse(c.bytes, Kind::Ncma, kSI);
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.diagnostic.Text();
        ASSERT_EQ(r.table->items.size(), 2u) << c.what;
        EXPECT_EQ(r.table->items[1].name, "Second") << c.what;
        EXPECT_EQ(r.table->formatCode, kCodeNcma) << c.what; // the next save writes 2003
        EXPECT_EQ(r.table->items[1].values, r.table->items[0].values) << c.what;
    }

    // The count says 3 items, the file holds 2: an NCMA file cut short.
    std::string three = lf;
    three.replace(5, 1, "3");
    const ParseResult cut = Parse(three + "\n", Kind::Ncma, kSI);
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.diagnostic.line, 2 + 2 * 10 + 2) << cut.diagnostic.Text(); // the blank line is the third name
    EXPECT_EQ(cut.diagnostic.Text().find("geosynthetic"), std::string::npos) << cut.diagnostic.Text();

    // A geosynthetic file is still refused as one, blank lines or not.
    const ParseResult geo = Parse(std::string(kSIPlaceholder) + "\n\n", Kind::Ncma, kSI);
    ASSERT_FALSE(geo.ok());
    EXPECT_EQ(geo.diagnostic.line, 1);
    EXPECT_NE(geo.diagnostic.problem.find("geosynthetic"), std::string::npos) << geo.diagnostic.Text();
}

// A file cut at any byte is refused, whatever kind it is.
TEST(ProductDatabaseCodec, FileCutAtEveryByteRefused)
{
    for (Kind kind : {Kind::Geosynthetic, Kind::Metal, Kind::Ncma}) {
        Table t = PlaceholderTable(kind, false, false, kSI);
        t.items.push_back(t.items[0]);
        const std::string bytes = Write(t, kSI).bytes;
        ASSERT_TRUE(Parse(bytes, kind, kSI).ok());
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(Parse(bytes.substr(0, n), kind, kSI).ok()) << static_cast<int>(kind) << " cut at " << n;
    }
}

} // namespace

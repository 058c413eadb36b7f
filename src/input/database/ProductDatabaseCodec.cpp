/*
 * Turns the bytes of a product file into a table of items and back, purely in memory. Parse takes
 * lines from LineReader, fills default items field by field and multiplies each value by its
 * display factor; Write walks the same line sizes and divides by the same factors. LineSizes,
 * ValueCount, UnitOf and TableDefault together describe the record of a kind and must change
 * together, or later values get the wrong unit or default. A refused file or table comes back as a
 * result with a reason and without partial data.
 */
#include "input/database/ProductDatabaseCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace productdb {

namespace {

// Values per line, in file order. The first ten entries add up to 5 + 4 + 8 x 5 = 49, the values
// of an older file, and all fifteen to 70. The sum must equal ValueCount, because Parse and Write
// use the running position as an index into the values.
const std::vector<int> kGeosynLines = {5, 4, 5, 5, 5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 5};
const std::vector<int> kMetalLines = {5};
// These add up to 4 + 8 x 5 = 44. With its name an item takes ten lines, against sixteen for a
// geosynthetic one, and Parse uses that difference when the format code is shared.
const std::vector<int> kNcmaLines = {4, 5, 5, 5, 5, 5, 5, 5, 5};

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Geosynthetic: return "geosynthetic";
    case Kind::Metal: return "metal";
    case Kind::Ncma: return "NCMA";
    }
    return "";
}

std::string Article(const char* kind) { return std::string(kind[0] == 'N' ? "an " : "a ") + kind; }

// Null means that the number is no known code, which lets Parse go on and try it as an item count.
const char* KindOfCode(int code)
{
    switch (code) {
    case kCodeGeosynthetic: return "geosynthetic";
    case kCodeNcma: return "NCMA";
    case kCodeMetal: return "metal";
    default: return nullptr;
    }
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole trimmed text must be one number: "12" passes, "12a" and "1.5" fail, and so does an
// overflow. A plus sign is taken off first because from_chars does not accept one. After a failure
// value may already have been changed ("12a" leaves 12), so it must not be used.
bool ParseInt(std::string_view text, int& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A field to the last digit the file gives: single precision would turn
// the 129.03226 mm² that 0.2 in² is saved as into 129.032257080078.
// Blank, text, NaN, infinities and numbers beyond the single-precision
// range that earlier versions read into are no value.
bool ParseField(std::string_view text, double& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double d = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::general);
    // from_chars reads "inf" and "nan" as numbers, hence the isfinite test. The end test refuses a
    // number with text behind it, such as "1.5x".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d)) return false;
    if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
    value = d;
    return true;
}

// The lines of a file; each must end with its line break.
class LineReader {
public:
    // The reader keeps a view and hands out views, so the bytes must outlive both it and the lines
    // it returns.
    explicit LineReader(std::string_view bytes) : m_rest(bytes) {}
    int Number() const { return m_number; }
    // The next line without CR LF; nothing (and the reason) at the end.
    std::optional<std::string_view> Next(Diagnostic& why)
    {
        ++m_number;
        if (m_rest.empty()) {
            why = {m_number, "the file ends before this line"};
            return std::nullopt;
        }
        const std::size_t lf = m_rest.find('\n');
        if (lf == std::string_view::npos) {
            // A number cut off after some of its digits would still parse, so a last line without
            // its break is refused rather than read.
            why = {m_number, "the line has no line break: the file is cut short"};
            return std::nullopt;
        }
        std::string_view line = m_rest.substr(0, lf);
        m_rest.remove_prefix(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }
    // True when nothing but blank lines is left.
    bool OnlyBlankLeft() const
    {
        for (char c : m_rest)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
        return true;
    }
    // The lines left up to the last one that is not blank: blank lines at
    // the end of a file are no part of it.
    int LinesLeft() const
    {
        std::string_view rest = m_rest;
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r' || rest.back() == '\n'))
            rest.remove_suffix(1);
        if (rest.empty()) return 0;
        // The count starts at 1 because the trimming took away the break of the last line: two
        // lines of text followed by three blank ones give 2. Blank lines before the last text
        // still count.
        int n = 1;
        for (char c : rest) n += c == '\n';
        return n;
    }

private:
    std::string_view m_rest;
    int m_number = 0;
};

ParseResult Refuse(int line, std::string problem)
{
    ParseResult r;
    r.diagnostic = {line, std::move(problem)};
    return r;
}

std::string Str(int n) { return std::to_string(n); }

} // namespace

std::string Diagnostic::Text() const { return "line " + std::to_string(line) + ": " + problem; }

int FormatCode(Kind kind)
{
    switch (kind) {
    case Kind::Geosynthetic: return kCodeGeosynthetic;
    case Kind::Metal: return kCodeMetal;
    case Kind::Ncma: return kCodeNcma;
    }
    return 0;
}

int ValueCount(Kind kind)
{
    switch (kind) {
    case Kind::Geosynthetic: return kGeosynValues;
    case Kind::Metal: return kMetalValues;
    case Kind::Ncma: return kNcmaValues;
    }
    return 0;
}

const std::vector<int>& LineSizes(Kind kind)
{
    switch (kind) {
    case Kind::Metal: return kMetalLines;
    case Kind::Ncma: return kNcmaLines;
    case Kind::Geosynthetic: break;
    }
    return kGeosynLines;
}

// Parse multiplies by the factor of this unit and Write divides by it, so a change here alters
// what files already saved mean. A position outside the record gives None.
Unit UnitOf(Kind kind, int v)
{
    switch (kind) {
    case Kind::Metal: {
        static constexpr Unit units[] = {Unit::Strength, Unit::SmallLength, Unit::None, Unit::Area, Unit::None};
        return v >= 0 && v < kMetalValues ? units[v] : Unit::None;
    }
    case Kind::Ncma:
        // T-ult and every weight and value of the four tables are forces per length.
        return v == 0 || (v >= 4 && v < kNcmaValues) ? Unit::ForcePerLength : Unit::None;
    case Kind::Geosynthetic: break;
    }
    if (v == 0 || v == 1 || v == 5) return Unit::ForcePerLength;
    // Positions 9 to 28 are four groups of five that alternate: v = 12 gives 3 / 5 = 0, even, a
    // pressure; v = 16 gives 7 / 5 = 1, odd, a force per length.
    if (v >= 9 && v < 29) return (v - 9) / 5 % 2 == 0 ? Unit::Pressure : Unit::ForcePerLength; // test points A and B
    // The five values after each of these groups have no unit and fall through to None.
    if ((v >= 29 && v < 34) || (v >= 39 && v < 44) || (v >= 50 && v < 55) || (v >= 60 && v < 65)) return Unit::Pressure;
    return Unit::None;
}

double FactorOf(const UnitFactors& f, Unit unit)
{
    switch (unit) {
    case Unit::None: return 1.0;
    case Unit::ForcePerLength: return f.forcePerLength;
    case Unit::Pressure: return f.pressure;
    case Unit::Strength: return f.steelStrength;
    case Unit::SmallLength: return f.smallLength;
    case Unit::Area: return f.area;
    }
    return 1.0;
}

double TableDefault(Kind kind, int v, int slot)
{
    switch (kind) {
    case Kind::Metal: {
        // The strip values in SI.
        static constexpr double values[] = {450.0, 50.0, 0.55, 150.0, 0.9};
        return v >= 0 && v < kMetalValues ? values[v] : 0.0;
    }
    case Kind::Ncma: {
        static constexpr double head[] = {1000.0, 2.0, 3.0, 5.0};
        if (v >= 0 && v < 4) return head[v];
        // Weight lines, then value lines: empty points.
        return (v - 4) / 5 % 2 == 0 ? kNotGiven : 1.0;
    }
    case Kind::Geosynthetic: break;
    }
    static constexpr double head[] = {33.0, 1000.0, 2.0, 3.0, 5.0, 23.0, 2.0, 5.0, 1.0};
    if (v >= 0 && v < 9) return head[v];
    if (v == 49) return 2.0;
    // This test must come before the pressure test, because 50 and 60 are pressures too and would
    // get kNotGiven. Slot 4 still holds 100 there, slot 5 the not-given mark.
    if ((v == 50 || v == 60) && slot < 5) return 100.0;
    // Asking UnitOf keeps the list of stress positions in one place. The values paired with them
    // go on to 0.9 or 1.
    if (UnitOf(kind, v) == Unit::Pressure) return kNotGiven;
    if (v >= 65 && v < 70) return 0.9;
    return 1.0;
}

Item DefaultItem(Kind kind, int slot)
{
    Item item;
    item.name = kind == Kind::Metal ? "Dummy" : "";
    const int n = ValueCount(kind);
    item.values.resize(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v) item.values[static_cast<std::size_t>(v)] = TableDefault(kind, v, slot);
    return item;
}

// The figures are display values already, picked by imperial, so no factor is applied here; Write
// divides them on the way to the file.
Table PlaceholderTable(Kind kind, bool strips, bool imperial, const UnitFactors&)
{
    Table t;
    t.kind = kind;
    t.formatCode = FormatCode(kind);
    Item item;
    const double ng = kNotGiven;
    switch (kind) {
    case Kind::Geosynthetic: {
        item.name = "DummyLayer #1";
        // Stresses 50 and 100 kPa (1000 and 2000 lb/ft²), forces 30 kN/m (2050 lb/ft).
        const double s1 = imperial ? 1000.0 : 50.0, s2 = imperial ? 2000.0 : 100.0;
        const double p = imperial ? 2050.0 : 30.0;
        // Each row is one line of the file, in the order of kGeosynLines, and together they must
        // give 70 values.
        item.values = {imperial ? 2250.0 : 33.33, imperial ? 68000.0 : 1000.0, 2.0, 3.0, 5.0,
                       imperial ? 1600.0 : 23.0, 2.0, 5.0, 0.9,
                       s1, s2, ng, ng, ng,
                       p, p, 1.0, 1.0, 1.0,
                       0.0, s1, ng, ng, ng,
                       0.0, p, 1.0, 1.0, 1.0,
                       s1, s2, ng, ng, ng,
                       0.9, 0.9, 1.0, 1.0, 1.0,
                       0.0, s1, ng, ng, ng,
                       0.0, 0.9, 1.0, 1.0, 1.0,
                       2.0,
                       s1, s2, ng, ng, ng,
                       1.0, 1.0, 1.0, 1.0, 1.0,
                       0.0, s1, s2, ng, ng,
                       0.0, 0.6, 0.9, 0.9, 0.9};
        break;
    }
    case Kind::Metal:
        item.name = "Dummy Layer #1";
        if (!imperial)
            item.values = strips ? std::vector<double>{450.0, 50.0, 0.55, 150.0, 0.9}
                                 : std::vector<double>{450.0, 450.0, 0.48, 100.0, 0.9};
        else
            item.values = strips ? std::vector<double>{65.0, 2.0, 0.55, 0.233, 0.9}
                                 : std::vector<double>{65.0, 20.0, 0.48, 0.155, 0.9};
        break;
    case Kind::Ncma: {
        item.name = "DummyLayer #1";
        const double w = imperial ? 700.0 : 10.0, c = imperial ? 1300.0 : 20.0;
        const std::vector<double> vuW = imperial ? std::vector<double>{0, 150, 500, 2000, ng}
                                                 : std::vector<double>{0, 2, 5, 30, ng};
        const std::vector<double> vu = imperial ? std::vector<double>{0, 500, 4000, 5000, 1}
                                                : std::vector<double>{0, 7, 60, 80, 1};
        const std::vector<double> vup = imperial ? std::vector<double>{0, 500, 3000, 3300, 1}
                                                 : std::vector<double>{0, 7, 45, 50, 1};
        item.values = {imperial ? 68000.0 : 1000.0, 2.0, 3.0, 5.0};
        // The first two tables are alike: one given point and four that are not. With the four
        // head values they fill positions 0 to 23, and the inserts after the loop fill 24 to 43,
        // weights before results each time.
        for (int table = 0; table < 2; ++table) {
            item.values.insert(item.values.end(), {w, ng, ng, ng, ng});
            item.values.insert(item.values.end(), {c, 1.0, 1.0, 1.0, 1.0});
        }
        item.values.insert(item.values.end(), vuW.begin(), vuW.end());
        item.values.insert(item.values.end(), vu.begin(), vu.end());
        item.values.insert(item.values.end(), vuW.begin(), vuW.end());
        item.values.insert(item.values.end(), vup.begin(), vup.end());
        break;
    }
    }
    t.items.push_back(std::move(item));
    return t;
}

ParseResult Parse(std::string_view bytes, Kind kind, const UnitFactors& f)
{
    const int code = FormatCode(kind);
    LineReader in(bytes);
    Diagnostic why;

    std::optional<std::string_view> line = in.Next(why);
    if (!line) return Refuse(why.line, why.problem);
    int first = 0;
    if (!ParseInt(*line, first)) return Refuse(1, "the format code or item count is not a whole number");

    bool withCode = false;
    int count = 0;
    // Counts end at 100 and the codes are above 2000, so the first number cannot be taken for the
    // wrong one of the two. An NCMA file may also carry the geosynthetic code 2001, which is
    // sorted out by its number of lines.
    if (first == code || (kind == Kind::Ncma && first == kCodeGeosynthetic)) {
        withCode = true;
        line = in.Next(why);
        if (!line) return Refuse(why.line, why.problem);
        if (!ParseInt(*line, count)) return Refuse(2, "the item count is not a whole number");
        if (count < 0 || count > kMaxItems)
            return Refuse(2, "the item count " + Str(count) + " is not between 0 and " + Str(kMaxItems));
        // Geosynthetic files share the code 2001: one whose lines are those
        // of the geosynthetic record (a name and 15 value lines per item) is
        // refused as such; any other is read as the NCMA file it claims to
        // be, and a fault of its lines is told by its line.
        if (first != code && count > 0 && in.LinesLeft() == (1 + static_cast<int>(kGeosynLines.size())) * count)
            return Refuse(1, "format code 2001 of a geosynthetic database file, not of an NCMA one");
    } else if (const char* other = KindOfCode(first)) {
        return Refuse(1, "format code " + Str(first) + " of " + Article(other) + " database file, not of " +
                             Article(KindName(kind)) + " one");
    } else if (first >= 0 && first <= kMaxItems) {
        count = first; // an older file without the format-code line
    } else {
        return Refuse(1, Str(first) + " is neither the format code " + Str(code) + " nor an item count of 0 to " +
                             Str(kMaxItems));
    }

    Table table;
    table.kind = kind;
    table.formatCode = code;
    const std::vector<int>& sizes = LineSizes(kind);
    // Older geosynthetic files end each item after its first ten value lines.
    const std::size_t lineCount = kind == Kind::Geosynthetic && !withCode ? 10 : sizes.size();
    table.items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Defaults go in first, so an older geosynthetic file, which fills positions 0 to 48,
        // leaves 49 to 69 as TableDefault has them for slot i.
        Item item = DefaultItem(kind, i);
        line = in.Next(why);
        if (!line) return Refuse(why.line, why.problem);
        // The name is taken as it stands, spaces included, and may be empty. Its length is not
        // limited here but in Write.
        item.name = std::string(*line);
        int v = 0;
        for (std::size_t l = 0; l < lineCount; ++l) {
            line = in.Next(why);
            if (!line) return Refuse(why.line, why.problem);
            const int fields = sizes[l];
            // Trailing blanks are dropped so that they do not count against the width: a line of
            // five fields may have 75 characters, one of four 60.
            std::string_view text = *line;
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
            if (text.size() > static_cast<std::size_t>(fields * kFieldWidth))
                return Refuse(in.Number(), "more than " + Str(fields) + " values of 15 characters");
            for (int k = 0; k < fields; ++k, ++v) {
                // Fields are found by column, not by separators, since full-width numbers stand
                // with no space between them. The third value starts at offset 30; a field beyond
                // the end of the line is empty and refused as blank.
                const std::size_t at = static_cast<std::size_t>(k * kFieldWidth);
                const std::string_view field = at < text.size() ? text.substr(at, kFieldWidth) : std::string_view{};
                double read = 0.0;
                if (!ParseField(field, read))
                    return Refuse(in.Number(), "value " + Str(k + 1) + " is " + (Trim(field).empty() ? "blank" : "not a number"));
                // v runs on across the lines of the item, so it is the position in the whole
                // record: the second value of the second geosynthetic line is 5 + 1 = 6.
                item.values[static_cast<std::size_t>(v)] = read * FactorOf(f, UnitOf(kind, v));
            }
        }
        table.items.push_back(std::move(item));
    }
    // Text after the last item means that the count and the content disagree, so the file is
    // refused although every item was read.
    if (!in.OnlyBlankLeft()) return Refuse(in.Number() + 1, "more lines than the " + Str(count) + " items hold");
    ParseResult r;
    // The table enters the result only here, after the last check, so a refusal never carries one.
    r.table = std::move(table);
    return r;
}

std::optional<std::string> FormatField(double value)
{
    // Infinities and NaN would be written as words, which ParseField refuses on the way back.
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    // A value too long for the buffer gives an error code, not a cut text.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    if (ec != std::errc()) return std::nullopt;
    const std::size_t n = static_cast<std::size_t>(end - buffer);
    // The point and five decimals take 6 of the 15 characters, which leaves 9 for digits and sign:
    // 999999999 fits, -999999999 does not. The not-given mark takes 14.
    if (n > static_cast<std::size_t>(kFieldWidth)) return std::nullopt;
    // Padding goes in front: 33.33 becomes "33.33000", 8 characters, behind 7 spaces. Without it
    // the columns Parse cuts by would shift.
    return std::string(static_cast<std::size_t>(kFieldWidth) - n, ' ') + std::string(buffer, n);
}

// Write does not call this, so a save that wants the clamp has to apply it first. The limit is
// compared with display values, so the figure in the file is 100000 divided by the display factor.
void ApplySaveClamp(Table& table)
{
    for (Item& item : table.items) {
        if (table.kind == Kind::Geosynthetic) {
            // An item with too few values is passed over here; Write is what refuses it.
            for (std::size_t v : {std::size_t{0}, std::size_t{5}})
                if (v < item.values.size() && item.values[v] > kSaveClamp) item.values[v] = kSaveClamp;
        } else if (table.kind == Kind::Ncma) {
            if (!item.values.empty() && item.values[0] > kSaveClamp) item.values[0] = kSaveClamp;
        }
    }
}

WriteResult Write(const Table& table, const UnitFactors& f)
{
    WriteResult r;
    const Kind kind = table.kind;
    if (table.items.size() > static_cast<std::size_t>(kMaxItems)) {
        r.problem = WriteProblem{kMaxItems, "the file holds at most 100 products"};
        return r;
    }
    const std::vector<int>& sizes = LineSizes(kind);
    const int n = ValueCount(kind);
    std::string out;
    // A geosynthetic item needs at most 38 + 70 x 15 characters and 16 line ends, 1120 in all, so
    // the string need not grow while it is filled.
    out.reserve(64 + table.items.size() * 1200);
    // The code follows from the kind, not from the formatCode of the table: an NCMA file read with
    // code 2001 is written with 2003.
    out += std::to_string(FormatCode(kind)) + "\r\n";
    out += std::to_string(table.items.size()) + "\r\n";
    for (std::size_t i = 0; i < table.items.size(); ++i) {
        const Item& item = table.items[i];
        const int index = static_cast<int>(i);
        std::string name;
        // A line break inside a name would shift every later line of the file. The length is
        // measured after both characters are gone.
        for (char c : item.name)
            if (c != '\r' && c != '\n') name += c;
        if (name.size() > static_cast<std::size_t>(kMaxNameLength)) {
            r.problem = WriteProblem{index, "its name is longer than 38 characters"};
            return r;
        }
        // This comes before the loop because v indexes the vector there without a test of its own.
        if (item.values.size() != static_cast<std::size_t>(n)) {
            r.problem = WriteProblem{index, "it has not the values of its kind"};
            return r;
        }
        out += name;
        out += "\r\n";
        int v = 0;
        for (int fields : sizes) {
            for (int k = 0; k < fields; ++k, ++v) {
                // The width is tested after the division, so it is the file value that has to fit,
                // not the one on display.
                const double value = item.values[static_cast<std::size_t>(v)] / FactorOf(f, UnitOf(kind, v));
                const std::optional<std::string> field = FormatField(value);
                if (!field) {
                    r.problem = WriteProblem{index, "a value does not fit the 15 characters of its field"};
                    return r;
                }
                out += *field;
            }
            out += "\r\n";
        }
    }
    // The bytes are handed over only once every item has passed; until then a failure returns an
    // empty text with its problem.
    r.bytes = std::move(out);
    return r;
}

} // namespace productdb

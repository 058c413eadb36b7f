/*
 * Writes a grid to a text file and rebuilds it from one, with one record per line that starts with
 * a keyword. Save collects the records in memory and hands them over in a single write; Load
 * parses them into a temporary Grid that replaces the caller's at the very end. The two share the
 * escaping and the order of the fields, so a change to a record in one needs the matching change
 * in the other. Style attributes travel with their stamps, where zero means not set.
 */
#include "framework/grid/GridFile.h"

#include "framework/core/Format.h"
#include "framework/core/TextFile.h"
#include "framework/grid/Grid.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fw {

namespace {

// Load compares the whole first line with this, so changing it makes existing files unreadable.
constexpr const char* kMagic = "KOLV-GRID 1";

// Keeps a text on one line, since Load splits the file at line breaks. The backslash is doubled so
// that a typed backslash followed by "n" does not come back as a line break.
std::string Escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += ch;
        }
    }
    return out;
}

// The inverse of Escape. On false, `out` holds only the part decoded so far, so callers use it
// only after true.
bool Unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // Steps to the character after the backslash; a backslash that ends the text has none and
        // is an error.
        if (++i == text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;
        }
    }
    return true;
}

std::string Hex(Color c) { return Format("%02X%02X%02X", c.r, c.g, c.b); }

bool ParseHex(const std::string& s, Color& c)
{
    // The digits are checked first because std::stoul throws on text without a number and would
    // let a sign or a "0x" prefix through. "FF8000" gives 255, 128, 0.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    unsigned long v = std::stoul(s, nullptr, 16);
    c = RGB(int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF));
    return true;
}

// The rest of the line after `count` blank-separated words.
std::string_view RestAfterWords(std::string_view line, int count)
{
    // For "text 2 5 a b" and a count of 3, `pos` moves to 5, 7 and 9, which leaves "a b". Exactly
    // one blank is skipped per word, so blanks that begin the text itself survive. The view points
    // into `line` and is valid only as long as that is.
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = line.find(' ', pos);
        if (pos == std::string_view::npos) return {};
        ++pos;
    }
    return line.substr(pos);
}

} // namespace

bool GridFile::Save(const Grid& g, const std::string& path, std::string* error)
{
    std::ostringstream out;
    out << kMagic << '\n';
    // Comes before the widths, spans and texts so that Load sizes the grid before it fills it.
    out << "shape " << g.m_headerRows << ' ' << g.m_maxCols << ' ' << g.m_maxRows << ' ' << g.m_visibleRows << '\n';
    // 17 significant digits bring a double back exactly. "*" marks the default width, written
    // ahead of the single columns so that Load applies those after it.
    out << "width * " << Format("%.17g", g.m_defaultWidth) << '\n';
    for (const auto& [col, w] : g.m_colWidths) out << "width " << col << ' ' << Format("%.17g", w) << '\n';
    if (g.m_hasRowColors)
        out << "rowcolors " << Hex(g.m_oddBack) << ' ' << Hex(g.m_oddFore) << ' ' << Hex(g.m_evenBack) << ' ' << Hex(g.m_evenFore) << '\n';
    const GridPrintSettings& p = g.m_print;
    // The last number is the grid's export formatting flag, which is not part of the print
    // settings but shares their record.
    out << "print " << p.headerWeight << ' ' << p.headerPoints << ' ' << p.orientation << ' ' << (p.fitToWidth ? 1 : 0) << ' '
        << (g.m_exportFormatting ? 1 : 0) << '\n';
    out << "header " << Escape(g.m_printHeader) << '\n';
    out << "footer " << Escape(g.m_printFooter) << '\n';
    for (const CellSpan& s : g.m_spans) out << "span " << s.col << ' ' << s.row << ' ' << s.cols << ' ' << s.rows << '\n';

    // Writes one line per attribute that is set, such as "style col 3 decimals 12 2" for stamp 12
    // and value 2. Attributes with stamp zero are left out, and Load rejects a zero stamp.
    auto layer = [&](const std::string& where, const Grid::StyleLayer& l) {
        auto put = [&](const char* name, std::uint64_t stamp, const std::string& value) {
            if (stamp) out << "style " << where << ' ' << name << ' ' << stamp << ' ' << value << '\n';
        };
        put("type", l.type.stamp, std::to_string(int(l.type.value)));
        put("decimals", l.decimals.stamp, std::to_string(l.decimals.value));
        put("align", l.align.stamp, std::to_string(int(l.align.value)));
        put("fore", l.fore.stamp, Hex(l.fore.value));
        put("back", l.back.stamp, Hex(l.back.value));
        put("locked", l.locked.stamp, l.locked.value ? "1" : "0");
        put("textmode", l.textMode.stamp, std::to_string(l.textMode.value));
    };
    layer("sheet", g.m_sheetStyle);
    for (const auto& [c, l] : g.m_colStyles) layer("col " + std::to_string(c), l);
    for (const auto& [r, l] : g.m_rowStyles) layer("row " + std::to_string(r), l);
    for (const auto& [k, l] : g.CellLayers()) layer("cell " + std::to_string(k.first) + ' ' + std::to_string(k.second), l);
    for (const auto& [k, text] : g.m_text) out << "text " << k.first << ' ' << k.second << ' ' << Escape(text) << '\n';
    // Lets Load tell a complete file from one that was cut off.
    out << "end\n";

    const FileResult written = WriteTextFile(path, out.str());
    if (!written.ok) {
        if (error) *error = "Cannot write " + written.message;
        return false;
    }
    return true;
}

// Works on the local `g` until every check has passed, so a failure leaves the caller's grid as it
// was.
bool GridFile::Load(Grid& grid, const std::string& path, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "Cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    Grid g;
    std::string line;
    int lineNo = 0;
    bool ended = false;
    std::uint64_t maxStamp = 0;
    // Returns false so that a caller can report and leave in one statement; the number is that of
    // the last line read, 0 for an empty file.
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ", line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(file, line)) {
        ++lineNo;
        if (lineNo == 1) {
            if (line != kMagic) return fail("not a grid file");
            continue;
        }
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "end") {
            ended = true;
            break;
        }
        if (word == "shape") {
            int h, c, r, v;
            if (!(in >> h >> c >> r >> v)) return fail("bad shape");
            g.SetColHeaderRows(h);
            g.SetMaxCols(c);
            g.SetMaxRows(r);
            g.SetVisibleRows(v);
        } else if (word == "width") {
            std::string col;
            double w;
            if (!(in >> col >> w)) return fail("bad width");
            if (col == "*") g.SetColWidth(Grid::kAll, w);
            else g.SetColWidth(std::atoi(col.c_str()), w);
        } else if (word == "rowcolors") {
            std::string a, b, c, d;
            Color ca, cb, cc, cd;
            if (!(in >> a >> b >> c >> d) || !ParseHex(a, ca) || !ParseHex(b, cb) || !ParseHex(c, cc) || !ParseHex(d, cd))
                return fail("bad row colours");
            g.SetOddEvenRowColor(ca, cb, cc, cd);
        } else if (word == "print") {
            GridPrintSettings p;
            int fit, fmt;
            if (!(in >> p.headerWeight >> p.headerPoints >> p.orientation >> fit >> fmt)) return fail("bad print settings");
            p.fitToWidth = fit != 0;
            g.m_print = p;
            g.m_exportFormatting = fmt != 0;
        } else if (word == "header" || word == "footer") {
            std::string text;
            // Taken from the raw line, because reading with >> would stop at the first blank.
            if (!Unescape(RestAfterWords(line, 1), text)) return fail("bad text");
            (word == "header" ? g.m_printHeader : g.m_printFooter) = text;
        } else if (word == "span") {
            int c, r, nc, nr;
            if (!(in >> c >> r >> nc >> nr) || !g.AddCellSpan(c, r, nc, nr)) return fail("bad span");
        } else if (word == "style") {
            std::string where;
            in >> where;
            // The layers are filled directly, not through setters, to keep the stamps from the
            // file. The [] lookups create a layer at its first attribute, and later lines for the
            // same place add to it.
            Grid::StyleLayer* l = nullptr;
            if (where == "sheet") {
                l = &g.m_sheetStyle;
            } else if (where == "col" || where == "row") {
                int n;
                if (!(in >> n)) return fail("bad style place");
                l = where == "col" ? &g.m_colStyles[n] : &g.m_rowStyles[n];
            } else if (where == "cell") {
                int c, r;
                if (!(in >> c >> r)) return fail("bad style place");
                l = &g.m_cellStyles[{c, r}];
            } else {
                return fail("bad style place");
            }
            std::string attr, value;
            std::uint64_t stamp;
            if (!(in >> attr >> stamp >> value) || stamp == 0) return fail("bad style");
            maxStamp = std::max(maxStamp, stamp);
            // Serves the numeric attributes; the colours parse `value` themselves and ignore it.
            int n = std::atoi(value.c_str());
            if (attr == "type") l->type = {CellType(n), stamp};
            else if (attr == "decimals") l->decimals = {n, stamp};
            else if (attr == "align") l->align = {HAlign(n), stamp};
            else if (attr == "locked") l->locked = {n != 0, stamp};
            else if (attr == "textmode") l->textMode = {n, stamp};
            else if (attr == "fore" || attr == "back") {
                Color c;
                if (!ParseHex(value, c)) return fail("bad colour");
                (attr == "fore" ? l->fore : l->back) = {c, stamp};
            } else {
                return fail("unknown style " + attr);
            }
        } else if (word == "text") {
            int c, r;
            if (!(in >> c >> r)) return fail("bad text place");
            std::string text;
            if (!Unescape(RestAfterWords(line, 3), text)) return fail("bad text");
            g.SetCellText(c, r, text);
        } else if (!word.empty()) {
            // Blank lines have no first word and are skipped; an unknown keyword fails the load.
            return fail("unknown record " + word);
        }
    }
    // An empty file never enters the loop, so the check of the first line has not run for it.
    if (lineNo == 0) return fail("empty file");
    if (!ended) return fail("file ends early");
    // No loaded attribute has a stamp above this one.
    g.m_stamp = maxStamp;
    // The handlers, the position and the block state are not in the file, so they are carried over
    // from the caller's grid. This has to happen before the assignment below overwrites it, and
    // after the last check, since the handlers are moved out.
    g.m_onClick = std::move(grid.m_onClick);
    g.m_onChange = std::move(grid.m_onChange);
    g.m_col = grid.m_col;
    g.m_row = grid.m_row;
    g.m_col2 = grid.m_col2;
    g.m_row2 = grid.m_row2;
    g.m_blockMode = grid.m_blockMode;
    grid = std::move(g);
    return true;
}

bool Grid::SaveToFile(const std::string& path, std::string* error) const { return GridFile::Save(*this, path, error); }

bool Grid::LoadFromFile(const std::string& path, std::string* error) { return GridFile::Load(*this, path, error); }

} // namespace fw

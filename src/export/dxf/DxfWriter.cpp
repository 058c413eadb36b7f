/*
 * Builds a DXF drawing as text in memory by appending pairs of lines, a group code and its value.
 * Every table, block and entity comes down to the same group call, and numbers pass through one
 * formatter first. Nothing checks nesting, so the caller keeps the order: header, tables, blocks,
 * entities, end of file. Several calls leave a table or section open for the next call to fill or
 * close.
 */
#include "export/dxf/DxfWriter.h"

#include <cstdio>

// Six significant digits are kept, so 1234567 becomes 1.23457e+006 and finer differences are lost
// in the file.
std::string FormatDxfNumber(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    std::string text = buf;
    // glibc writes at least two exponent digits; the file has always had three.
    const std::size_t e = text.find('e');
    // The part from e + 2 on is the exponent without its sign: 1e+08 has the digits 08, which are
    // padded to 008 and give 1e+008. Text without an e stays as it is.
    if (e != std::string::npos && e + 2 < text.size()) {
        std::string digits = text.substr(e + 2);
        while (digits.size() < 3) digits.insert(digits.begin(), '0');
        text = text.substr(0, e + 2) + digits;
    }
    return text;
}

// The value is appended unescaped, so a line break inside it would shift every following pair of
// code and value.
void DxfWriter::WriteGroup(int code, std::string_view value)
{
    m_text += std::to_string(code);
    m_text += "\r\n";
    m_text += value;
    m_text += "\r\n";
}

// Whole numbers such as counts and colours also come this way; they stay plain integers below
// 1000000.
void DxfWriter::WriteNumberGroup(int code, double value) { WriteGroup(code, FormatDxfNumber(value)); }

void DxfWriter::WriteHeaderSection(double xMin, double yMin, double xMax, double yMax)
{
    WriteGroup(0, "SECTION");
    WriteGroup(2, "HEADER");
    WriteGroup(9, "$EXTMIN");
    WriteNumberGroup(10, xMin);
    WriteNumberGroup(20, yMin);
    WriteGroup(9, "$EXTMAX");
    WriteNumberGroup(10, xMax);
    WriteNumberGroup(20, yMax);
    WriteGroup(0, "ENDSEC");
}

// The values are kept as text so that they appear exactly as listed; the number formatter would
// turn 0.0 into 0.
void DxfWriter::WriteLineTypeTable()
{
    struct LineType {
        const char* name;
        const char* description;
        const char* count;
        const char* length;
        const char* dashes[4];
    };
    // The count must equal the number of dashes given, and the length the sum of their sizes
    // without sign: for DASHDOT 0.5 + 0.2 + 0.1 + 0.2 = 1. Negative entries are gaps.
    static const LineType kTypes[] = {
        {"CONTINUOUS", "Solid line", "0", "0.0", {}},
        {"DASHED", "Dashed line", "2", "0.8", {"0.5", "-0.3"}},
        {"DOT", "Dotted line", "2", "0.2", {"0.1", "-0.1"}},
        {"DASHDOT", "Dotted line", "4", "1", {"0.5", "-0.2", "0.1", "-0.2"}},
        {"SMALLDOT", "Small dotted", "2", "0.1", {"0", "-0.1"}},
        {"CENTER", "Centerline", "4", "1.1", {"0.8", "-0.1", "0.1", "-0.1"}},
    };
    WriteGroup(0, "TABLE");
    WriteGroup(2, "LTYPE");
    WriteGroup(70, "4"); // the count the file has always declared
    for (const LineType& t : kTypes) {
        WriteGroup(0, "LTYPE");
        WriteGroup(2, t.name);
        WriteGroup(70, "64");
        WriteGroup(3, t.description);
        WriteGroup(72, "65");
        WriteGroup(73, t.count);
        WriteGroup(40, t.length);
        // Unused places in the array are null and are skipped, so CONTINUOUS writes no dash group
        // at all.
        for (const char* dash : t.dashes)
            if (dash) WriteGroup(49, dash);
    }
    WriteGroup(0, "ENDTAB");
}

void DxfWriter::WriteStyleTable()
{
    static const char* const kStyles[][2] = {
        {"STANDARD", "TXT"}, {"ROMAN", "ROMANS.SHX"}, {"TECHNIC", "te______.pfb"}, {"BLUEPRINT", "cibt____.pfb"}};
    WriteGroup(0, "TABLE");
    WriteGroup(2, "STYLE");
    WriteGroup(70, "2"); // the count the file has always declared
    for (const auto& s : kStyles) {
        WriteGroup(0, "STYLE");
        WriteGroup(2, s[0]);
        WriteGroup(70, "64");
        WriteGroup(40, "0");
        WriteGroup(41, "1");
        WriteGroup(50, "0");
        WriteGroup(71, "0");
        WriteGroup(3, s[1]);
        WriteGroup(42, "1");
        WriteGroup(4, "");
    }
    WriteGroup(0, "ENDTAB");
}

// Leaves the LAYER table open: AddLayer calls must follow directly, and BeginViewTable closes it.
void DxfWriter::BeginTablesSection(int layerCount)
{
    WriteGroup(0, "SECTION");
    WriteGroup(2, "TABLES");
    WriteLineTypeTable();
    WriteStyleTable();
    WriteGroup(0, "TABLE");
    WriteGroup(2, "LAYER");
    WriteNumberGroup(70, layerCount);
}

void DxfWriter::AddLayer(std::string_view name, int colour)
{
    WriteGroup(0, "LAYER");
    WriteGroup(2, name);
    WriteGroup(70, "0");
    WriteNumberGroup(62, colour);
    WriteGroup(6, "CONTINUOUS");
}

// The first ENDTAB belongs to the layer table, so this call is needed even with no views;
// EndTablesSection then closes the view table.
void DxfWriter::BeginViewTable(int viewCount)
{
    WriteGroup(0, "ENDTAB");
    WriteGroup(0, "TABLE");
    WriteGroup(2, "VIEW");
    WriteNumberGroup(70, viewCount);
}

void DxfWriter::EndTablesSection()
{
    WriteGroup(0, "ENDTAB");
    WriteGroup(0, "ENDSEC");
}

// The section stays open for blocks until EndSection is called.
void DxfWriter::BeginBlocksSection()
{
    WriteGroup(0, "SECTION");
    WriteGroup(2, "BLOCKS");
}

void DxfWriter::BeginBlock(double x, double y, double z, std::string_view name)
{
    WriteGroup(0, "BLOCK");
    WriteNumberGroup(10, x);
    WriteNumberGroup(20, y);
    WriteNumberGroup(30, z);
    WriteGroup(70, "0");
    WriteGroup(2, name);
}

void DxfWriter::EndBlock() { WriteGroup(0, "ENDBLK"); }

void DxfWriter::EndSection() { WriteGroup(0, "ENDSEC"); }

void DxfWriter::BeginEntitiesSection()
{
    WriteGroup(0, "SECTION");
    WriteGroup(2, "ENTITIES");
}

void DxfWriter::AddLine(double x1, double y1, double z1, double x2, double y2, double z2, std::string_view layer)
{
    WriteGroup(0, "LINE");
    WriteGroup(8, layer);
    WriteNumberGroup(10, x1);
    WriteNumberGroup(20, y1);
    WriteNumberGroup(30, z1);
    WriteNumberGroup(11, x2);
    WriteNumberGroup(21, y2);
    WriteNumberGroup(31, z2);
}

// The arc is given by angles and not by end points, so swapping start and end would draw the other
// part of the circle.
void DxfWriter::AddArc(double x, double y, double z, double radius, double startDeg, double endDeg,
                       std::string_view layer)
{
    WriteGroup(0, "ARC");
    WriteGroup(8, layer);
    WriteNumberGroup(10, x);
    WriteNumberGroup(20, y);
    WriteNumberGroup(30, z);
    WriteNumberGroup(40, radius);
    WriteNumberGroup(50, startDeg);
    WriteNumberGroup(51, endDeg);
}

// Group 66 announces that vertices follow, so AddVertex calls and a closing EndPolyline have to
// come next, before any other entity.
void DxfWriter::BeginPolyline(std::string_view layer, double width)
{
    WriteGroup(0, "POLYLINE");
    WriteGroup(8, layer);
    WriteNumberGroup(40, width);
    WriteNumberGroup(41, width);
    WriteGroup(66, "1");
}

void DxfWriter::AddVertex(double x, double y, double z, double startWidth, double endWidth, std::string_view layer)
{
    WriteGroup(0, "VERTEX");
    WriteGroup(8, layer);
    WriteNumberGroup(10, x);
    WriteNumberGroup(20, y);
    WriteNumberGroup(30, z);
    WriteNumberGroup(40, startWidth);
    WriteNumberGroup(41, endWidth);
}

void DxfWriter::EndPolyline() { WriteGroup(0, "SEQEND"); }

// The ENDSEC closes the section begun by BeginEntitiesSection, so EndSection must not be called
// before it.
void DxfWriter::FinishDxfFile()
{
    WriteGroup(0, "ENDSEC");
    WriteGroup(0, "EOF");
}

#pragma once
// The ASCII DXF writer of the export dialog: groups, sections, tables and
// entities appended to a text held in memory, every line ended by CR LF.
// The dialog writes the finished text to its file in one piece, so a
// failed write leaves no part of a drawing behind.

#include <string>
#include <string_view>

// A number as a DXF value: six significant digits, trailing zeros and point
// dropped, exponent form below 1e-4 and from 1e6 on with a sign and at
// least three digits (1e+008, 1e-017).
std::string FormatDxfNumber(double value);

class DxfWriter {
public:
    const std::string& Text() const { return m_text; }
    void Clear() { m_text.clear(); }

    void WriteGroup(int code, std::string_view value);
    void WriteNumberGroup(int code, double value);

    void WriteHeaderSection(double xMin, double yMin, double xMax, double yMax);
    // Also writes the fixed line-type and text-style tables.
    void BeginTablesSection(int layerCount);
    void AddLayer(std::string_view name, int colour);
    void BeginViewTable(int viewCount);
    void EndTablesSection();
    void BeginBlocksSection();
    void BeginBlock(double x, double y, double z, std::string_view name);
    void EndBlock();
    void EndSection();
    void BeginEntitiesSection();
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2, std::string_view layer);
    // Angles in degrees, counter-clockwise from start to end.
    void AddArc(double x, double y, double z, double radius, double startDeg, double endDeg, std::string_view layer);
    void BeginPolyline(std::string_view layer, double width);
    void AddVertex(double x, double y, double z, double startWidth, double endWidth, std::string_view layer);
    void EndPolyline();
    // Ends the entities section and the file.
    void FinishDxfFile();

private:
    void WriteLineTypeTable();
    void WriteStyleTable();

    std::string m_text;
};

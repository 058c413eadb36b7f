#pragma once
// Reading the sheet XML of an exported workbook: shown numbers are numeric
// cells (<c r="B4" s="3"><v>1.25</v></c>), texts shared strings
// (<c r="B4" s="3" t="s"><v>0</v></c>).

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

namespace kolv::test {

// The first sheet and the shared strings of a workbook, read by unzip.
inline std::string UnzippedSheet(const std::string& workbook)
{
    std::string out;
    const std::string command = "unzip -p '" + workbook + "' xl/worksheets/sheet1.xml xl/sharedStrings.xml";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
    return out;
}

// True when the sheet holds a numeric cell of this value, as the workbook
// writes it ("0.1667", "-0.1", "12").
inline bool HasNumberCell(const std::string& sheetXml, const std::string& value)
{
    const std::string tail = "\"><v>" + value + "</v>";
    for (std::size_t at = sheetXml.find(tail); at != std::string::npos; at = sheetXml.find(tail, at + 1))
        if (at > 0 && std::isdigit(static_cast<unsigned char>(sheetXml[at - 1]))) return true; // not t="s"
    return false;
}

} // namespace kolv::test

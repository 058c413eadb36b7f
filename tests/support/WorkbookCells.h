#pragma once
// Reading the sheet XML of an exported workbook: shown numbers are numeric
// cells (<c r="B4" s="3"><v>1.25</v></c>), texts shared strings
// (<c r="B4" s="3" t="s"><v>0</v></c>).

#include <cctype>
#include <string>

namespace kolv::test {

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

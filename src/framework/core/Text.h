#pragma once
// Small text helpers: the Windows-1252 code page of the project file and
// of legacy text files, and the trimming the program's readers do.

#include <string>
#include <string_view>

namespace fw {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters
// of the same number, as Windows does, so every byte string converts and
// converts back unchanged.
std::string Cp1252ToUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252. A character the code page lacks, and a byte that
// is not valid UTF-8, become '?', Windows' default character.
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 to ISO 8859-1, the one byte per character of the export files: a
// character above U+00FF, and a byte that is not valid UTF-8, become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

// True when the text is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The text without the carriage returns and line feeds at its end; blanks
// and tabs stay.
std::string_view StripLineEnd(std::string_view text);

// The text without blanks, tabs, carriage returns and line feeds at its
// start and end.
std::string_view TrimBlanks(std::string_view text);

// The text on one line: each run of blanks, tabs and line breaks as one
// blank, none at either end.
std::string OneLine(std::string_view text);

// A file name proposed from a title ("Pullout Results on 12/14/2026 at
// 11:35" -> "Pullout Results on 12-14-2026 at 11-35"): path separators,
// the characters other file systems refuse (\ : * ? " < > |) and control
// characters become '-'; blanks and dots at either end go, and the name is
// cut to 200 bytes on a character boundary (room for an extension). ""
// when nothing is left.
std::string FileNameFromTitle(std::string_view title);

// The name a save proposes for a file of a document titled `title`: the
// whole title as a file name (FileNameFromTitle) with the extension after
// it. A dot in the title stays part of the name ("Geogrid wall, 5.5 m" ->
// "Geogrid wall, 5.5 m.pdf"). "*.<extension>" when the title gives no
// name: no name proposed, the files of that kind shown.
std::string ProposedFileName(std::string_view title, std::string_view extension);

} // namespace fw

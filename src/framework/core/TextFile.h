#pragma once
// The small text files of the data folder (VUVAZUR.INF, COMPANY.INF,
// CoLogoK.INF, the SHOW*.INF switches) and any other whole-file text
// write. Readers take lines without their CR/LF; a file that cannot be
// opened is reported only by the line "open failed on input file" on the
// standard error stream, where the program has always reported it, and
// its default applies. Writers replace the whole file at once.

#include <optional>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Whether a reader reports a file it cannot open on stderr.
enum class MissingFile { Report, Silent };

// Writes "open failed on input file: <reason of errorNumber>" to stderr.
void ReportOpenFailed(int errorNumber);

// The first line without its CR/LF (blanks stay). A file that cannot be
// opened, an empty file and an empty first line give the fallback.
std::string ReadFirstLine(const std::string& path, std::string_view fallback,
                          MissingFile report = MissingFile::Report);

// The first line exactly as stored, line end included when it has one;
// "" for an empty file, nothing when the file cannot be opened. For
// readers that treat the line end themselves.
std::optional<std::string> ReadFirstLineRaw(const std::string& path, MissingFile report = MissingFile::Report);

// Every line without its CR/LF; nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path,
                                                      MissingFile report = MissingFile::Report);

// The whole file; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

struct FileResult {
    bool ok = true;
    int error = 0;       // errno of the failure
    std::string message; // "<path>: <reason>" when it failed

    explicit operator bool() const { return ok; }
};

// Replaces the whole file with the content: written to a temporary file in
// the same folder, flushed to disk and renamed over the target, so a
// reader sees either the old file or the new one, never a part. An
// existing file keeps its permissions; a symbolic link keeps pointing at
// the file it named. Nothing is left behind when it fails, and the
// temporary files that earlier writes of the same file left when their
// process was killed are removed first.
FileResult WriteTextFile(const std::string& path, std::string_view content);

// The same for bytes that are not text (pictures): replaced atomically,
// nothing left behind when it fails.
FileResult WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes);

// While one lives, the program leaves the user's files alone: no
// whole-file write reaches the disk (each fails as on a read-only file
// system and says so), and a file that cannot be opened goes unreported.
// The reading of the dialogs, which presses the buttons a user would,
// touches no file of the user's and says nothing of one.
class FilesLeftAlone {
public:
    FilesLeftAlone();
    ~FilesLeftAlone();
    FilesLeftAlone(const FilesLeftAlone&) = delete;
    FilesLeftAlone& operator=(const FilesLeftAlone&) = delete;
};
// Whether one lives: every writer of a file (a picture, a workbook) asks.
bool FilesAreLeftAlone();

// True when the path names an existing regular file (or a link to one).
bool FileExists(const std::string& path);

} // namespace fw

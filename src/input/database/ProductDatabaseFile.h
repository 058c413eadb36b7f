#pragma once
// The one way every database dialog finds, reads and saves its file.
//
// Opening: the remembered path (m_databaseFilePath) is read, read-only;
// when there is none, or it cannot be opened, or it is no file of the
// dialog's kind, the user is told why and the missing-file dialog offers
// to locate another file or create one (with its placeholder record),
// until a file is read or the user cancels. A refused file is never
// written. Its file dialogs start in the data folder.
//
// Saving: the table is checked against what the file format carries, then
// the whole file is replaced at once; a save that fails is reported and
// leaves the old file whole.

#include "input/database/ProductDatabaseCodec.h"

#include <optional>
#include <string>

namespace fw {
class Window;
}

namespace productdb {

struct FileKind {
    Kind kind = Kind::Geosynthetic;
    int reinforcementKind = 1; // 1 geogrid, 2 geotextile, 3 mats, 4 strips
};

// "*_GEOGRID.INF", "*_MATS.INF", "*_NCMA.INF"...
std::string FilePattern(const FileKind& kind);

struct OpenedFile {
    std::string path;
    Table table; // display units
};

// Finds and reads the file (see above); nothing when the user cancelled.
// On success m_databaseFilePath and m_lastDatabaseName hold the path.
std::optional<OpenedFile> OpenDatabaseFile(const FileKind& kind, const UnitFactors& f, bool imperial,
                                           fw::Window* parent = nullptr);

// Writes the table over the file of `path` (the clamp of the save
// included). False, after telling the user why, when the table cannot be
// written or the file cannot be replaced; the file is then as it was.
bool SaveDatabaseFile(const std::string& path, Table& table, const UnitFactors& f);

// The texts the user is shown.
std::string CannotOpenText(const std::string& path, const std::string& reason);
std::string CannotReadText(const std::string& path, const Diagnostic& diagnostic);
std::string CannotSaveText(const std::string& path, const std::string& reason);
std::string CannotWriteItemText(const WriteProblem& problem);

} // namespace productdb

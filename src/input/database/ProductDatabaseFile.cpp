/*
 * Finds, reads, creates and saves a product database file for a dialog, and words the messages
 * shown when one of these steps fails. OpenDatabaseFile tries the path remembered in the
 * application state and then keeps asking until ReadFile yields a table, a new file is created or
 * the user gives up. SaveDatabaseFile clamps the table, encodes it and then writes it. The file's
 * contents are handled by Parse and Write, and both directions use the unit factors the caller
 * passes in, so a table has to be saved with the factors it was read with.
 */
#include "input/database/ProductDatabaseFile.h"

#include "framework/core/DataFolder.h"
#include "framework/core/Format.h"
#include "framework/core/TextFile.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "input/database/CDataProblem.h"
#include "state/CQzApp.h"

#include <cerrno>
#include <cstring>

namespace productdb {

namespace {

constexpr const char* kFilter = "Files may be:  *.INF|*.INF||";

fw::FileDialogRequest Request(const FileKind& kind, bool save, fw::Window* parent)
{
    fw::FileDialogRequest r;
    r.save = save;
    r.filter = kFilter;
    r.defaultExtension = "INF";
    const std::string& folder = theApp().m_dataFolder;
    // The pattern itself serves as the initial path, so the file dialog starts out with names of
    // the wanted kind. Without a data folder it stands alone, with no directory in front.
    r.initialPath = folder.empty() ? FilePattern(kind) : fw::JoinDataPath(folder, FilePattern(kind));
    r.overwritePrompt = true;
    r.fileMustExist = true;
    r.owner = parent;
    return r;
}

void Tell(const std::string& text) { fw::AfxMessageBox(text, fw::MB_OK | fw::MB_ICONEXCLAMATION); }

// Reads and parses a file; tells the user why when it cannot.
std::optional<Table> ReadFile(const std::string& path, const FileKind& kind, const UnitFactors& f)
{
    // Cleared first, so that an error left by an earlier call is not reported as the reason for
    // this one.
    errno = 0;
    const std::optional<std::string> bytes = fw::ReadWholeFile(path);
    if (!bytes) {
        // A failed read that sets no errno is reported as a file that does not exist, so the
        // message has a reason in every case.
        const int error = errno != 0 ? errno : ENOENT;
        Tell(CannotOpenText(path, std::strerror(error)));
        return std::nullopt;
    }
    ParseResult read = Parse(*bytes, kind.kind, f);
    if (!read.ok()) {
        Tell(CannotReadText(path, read.diagnostic));
        return std::nullopt;
    }
    return std::move(*read.table);
}

} // namespace

std::string FilePattern(const FileKind& kind)
{
    // The NCMA kind is decided before the reinforcement kind, which does not matter for it.
    if (kind.kind == Kind::Ncma) return "*_NCMA.INF";
    switch (kind.reinforcementKind) {
    case REINF_GEOTEXTILE: return "*_GEOTEXTILE.INF";
    case REINF_METAL_MAT: return "*_MATS.INF";
    case REINF_METAL_STRIP: return "*_STRIPS.INF";
    // Geogrid ends up here, as does a reinforcement kind without a case of its own. A metal
    // database then still asks for strips: Kind::Metal with reinforcementKind 1 gives
    // "*_STRIPS.INF".
    default: return kind.kind == Kind::Metal ? "*_STRIPS.INF" : "*_GEOGRID.INF";
    }
}

std::string CannotOpenText(const std::string& path, const std::string& reason)
{
    return fw::Format("The database file\n%s\ncannot be opened: %s.", path.c_str(), reason.c_str());
}

std::string CannotReadText(const std::string& path, const Diagnostic& diagnostic)
{
    return fw::Format("The database file\n%s\ncannot be read, %s.\n\nThe file is left as it is.", path.c_str(),
                      diagnostic.Text().c_str());
}

std::string CannotSaveText(const std::string& path, const std::string& reason)
{
    return fw::Format("The database file\n%s\ncannot be saved:\n%s\n\nThe file is left as it was.", path.c_str(),
                      reason.c_str());
}

std::string CannotWriteItemText(const WriteProblem& problem)
{
    // The item index counts from 0 and the message from 1, so item 0 is reported as data line #1.
    return fw::Format("Data line #%d cannot be saved: %s.\nA name has at most 38 characters; a number at most 9 "
                      "digits before the decimal point.\n\nPlease correct.",
                      problem.item + 1, problem.problem.c_str());
}

std::optional<OpenedFile> OpenDatabaseFile(const FileKind& kind, const UnitFactors& f, bool imperial,
                                           fw::Window* parent)
{
    CQzApp& app = theApp();
    std::optional<OpenedFile> opened;
    if (!app.m_databaseFilePath.empty()) {
        if (std::optional<Table> t = ReadFile(app.m_databaseFilePath, kind, f))
            opened = OpenedFile{app.m_databaseFilePath, std::move(*t)};
    }
    while (!opened) {
        CDataProblem ask(parent);
        ask.DoModal();
        if (ask.m_choice == CDataProblem::kLocate) {
            const std::optional<std::string> path = fw::GetOpenFileName(Request(kind, false, parent));
            // Cancelling the file dialog ends the whole search; it does not lead back to the
            // question before it.
            if (!path) return std::nullopt;
            if (std::optional<Table> t = ReadFile(*path, kind, f)) opened = OpenedFile{*path, std::move(*t)};
        } else if (ask.m_choice == CDataProblem::kCreate) {
            const std::optional<std::string> path = fw::GetSaveFileName(Request(kind, true, parent));
            if (!path) return std::nullopt;
            Table t = PlaceholderTable(kind.kind, kind.reinforcementKind == REINF_METAL_STRIP, imperial, f);
            const WriteResult bytes = Write(t, f);
            const fw::FileResult written = fw::WriteTextFile(*path, bytes.bytes);
            // The table in memory is handed back as it is, without reading the new file again.
            // When the write fails, opened stays empty and the loop asks once more.
            if (written) opened = OpenedFile{*path, std::move(t)};
            else Tell(fw::Format("The database file\n%s\ncannot be created:\n%s", path->c_str(), written.message.c_str()));
        } else {
            return std::nullopt;
        }
    }
    // Reached with a table in hand, so a cancelled search leaves the remembered path as it was.
    app.m_databaseFilePath = opened->path;
    app.m_lastDatabaseName = opened->path;
    return opened;
}

bool SaveDatabaseFile(const std::string& path, Table& table, const UnitFactors& f)
{
    // The clamp changes the caller's table, and the change stays even when the save fails further
    // down.
    ApplySaveClamp(table);
    const WriteResult bytes = Write(table, f);
    // Tested before the file is touched: a table that cannot be encoded never reaches
    // WriteTextFile.
    if (!bytes.ok()) {
        Tell(CannotWriteItemText(*bytes.problem));
        return false;
    }
    const fw::FileResult written = fw::WriteTextFile(path, bytes.bytes);
    if (!written) {
        Tell(CannotSaveText(path, written.message));
        return false;
    }
    return true;
}

} // namespace productdb

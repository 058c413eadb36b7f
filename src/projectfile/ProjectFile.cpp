#include "projectfile/ProjectFile.h"

#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFileLimits.h"
#include "projectfile/ProjectFileSchema.h"

#include "framework/core/DataFolder.h"
#include "framework/core/Format.h"
#include "framework/core/TextFile.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace kolv::file {

namespace {

// A version-23 file of a new project is about 36 kB.
constexpr std::size_t kTypicalFileSize = 48 * 1024;

class WriteVisitor {
public:
    explicit WriteVisitor(ArchiveWriter& out) : m_out(out) {}

    void Item(FieldName, const int& value) { m_out.WriteInt(value); }
    void Item(FieldName, const double& value) { m_out.WriteDouble(value); }
    void Item(FieldName, const std::string& value) { m_out.WriteString(value); }
    // Written from the first field; the second is where a load puts it.
    template <class T>
    void Item(FieldName name, const T& from, const T&)
    {
        Item(name, from);
    }
    // Whatever version was read last, a save writes the current one.
    void Version(const int&) { m_out.WriteInt(kCurrentFileVersion); }
    template <class T>
    void Spare(int count, T value)
    {
        for (int k = 0; k < count; ++k) Item(FieldName{}, value);
    }
    bool Holds(int) const { return true; }

private:
    ArchiveWriter& m_out;
};

class ReadVisitor {
public:
    explicit ReadVisitor(ArchiveReader& in) : m_in(in) {}

    void Item(FieldName, int& value) { m_in.ReadInt(value); }
    void Item(FieldName, double& value) { m_in.ReadDouble(value); }
    void Item(FieldName, std::string& value) { m_in.ReadString(value); }
    template <class T>
    void Item(FieldName name, const T&, T& into)
    {
        Item(name, into);
    }
    void Version(int& field)
    {
        if (m_in.ReadInt(m_version)) {
            field = m_version;
            m_versionRead = true;
        }
    }
    template <class T>
    void Spare(int count, T)
    {
        for (int k = 0; k < count; ++k) {
            if constexpr (std::is_same_v<T, int>)
                m_in.SkipInt();
            else
                m_in.SkipDouble();
        }
    }
    // Signed: a negative version is older than any group. Beyond the last
    // group a newer file reads like the current one.
    bool Holds(int version) const { return m_in.Ok() && m_versionRead && m_version >= version; }

    int VersionRead() const { return m_version; }

private:
    ArchiveReader& m_in;
    int m_version = 0;
    bool m_versionRead = false;
};

// The areas of the design state that hold the file's fields: a load reads
// into a fresh set of them. The other areas (results only) are set back to
// their defaults when a load is taken over, so a refused file costs no
// more than these.
struct FileAreas : QzProjectState,
                   QzStructuresState,
                   QzWallState,
                   QzReinforcementState,
                   QzTypesState,
                   QzLayoutsState,
                   QzTerrainState,
                   QzFacingState,
                   QzSoilsState,
                   QzNcmaState,
                   QzRunModelState,
                   QzLayerValuesState,
                   QzThrustState {
};

template <class Area>
void Take(CQzApp& to, FileAreas& from)
{
    static_cast<Area&>(to) = std::move(static_cast<Area&>(from));
}

// As File New does: the old values go first, so that the fresh defaults,
// built on the heap, can reuse the memory they free.
template <class Area>
void ResetArea(Area& area)
{
    std::make_unique<Area>(std::move(area)).reset();
    area = std::move(*std::make_unique<Area>());
}

// Takes a loaded project over. What CQzApp keeps beside its areas (the
// environment it finds the data folder in, the data folder's pending
// messages) stays with the target.
void TakeOver(CQzApp& to, FileAreas& from)
{
    Take<QzProjectState>(to, from);
    Take<QzStructuresState>(to, from);
    Take<QzWallState>(to, from);
    Take<QzReinforcementState>(to, from);
    Take<QzTypesState>(to, from);
    Take<QzLayoutsState>(to, from);
    Take<QzTerrainState>(to, from);
    Take<QzFacingState>(to, from);
    Take<QzSoilsState>(to, from);
    Take<QzNcmaState>(to, from);
    Take<QzRunModelState>(to, from);
    Take<QzLayerValuesState>(to, from);
    Take<QzThrustState>(to, from);
    ResetArea<QzGlobalResultsState>(to);
    ResetArea<QzInternalResultsState>(to);
    ResetArea<QzExternalResultsState>(to);
    ResetArea<QzCheckResultsState>(to);
}

// The areas a project is opened into: the File New defaults, with the
// fields that belong to the running program rather than to any project
// taken from the current state.
std::unique_ptr<FileAreas> MakeOpenState(const CQzApp& current)
{
    auto fresh = std::make_unique<FileAreas>();
    // The default layouts sit in the default design height, as CQzApp sets them.
    fresh->SetDefaultLayouts(fresh->m_wallHeight + fresh->m_embedment);
    fresh->m_pProgramManager = current.m_pProgramManager;
    fresh->m_pWallGeometryWnd = current.m_pWallGeometryWnd;
    fresh->m_pTerrainWnd = current.m_pTerrainWnd;
    fresh->m_pDummyGrid = current.m_pDummyGrid;
    fresh->m_programFolder = current.m_programFolder;
    fresh->m_dataFolder = current.m_dataFolder;
    fresh->m_updateLabel = current.m_updateLabel;
    fresh->m_fileUpdateLabel = current.m_updateLabel; // as File New sets it
    fresh->m_hideDialogIds = current.m_hideDialogIds;
    fresh->m_unitLabelVariant = current.m_unitLabelVariant;
    fresh->m_databaseFilePath = current.m_databaseFilePath;
    fresh->m_documentOpen = current.m_documentOpen;
    fresh->m_documentPath = current.m_documentPath;
    return fresh;
}

template <class App>
ReadOutcome ReadInto(std::string_view bytes, App& app)
{
    ReadOutcome outcome;
    if (bytes.empty()) {
        outcome.status = LoadStatus::Empty;
        return outcome;
    }
    ArchiveReader in(bytes);
    ReadVisitor visitor(in);
    VisitProjectFile(app, visitor);
    outcome.version = visitor.VersionRead();
    outcome.bytesRead = in.Offset();
    switch (in.Error()) {
    case ArchiveError::None: outcome.status = LoadStatus::Ok; break;
    case ArchiveError::EndOfFile: outcome.status = LoadStatus::Truncated; break;
    case ArchiveError::BadLength: outcome.status = LoadStatus::BadStringLength; break;
    }
    return outcome;
}

LoadResult Refused(LoadStatus status, int version)
{
    LoadResult result;
    result.status = status;
    result.version = version;
    result.message = (status == LoadStatus::CannotOpen || status == LoadStatus::BadStringLength)
                         ? kMsgFailedToOpenDocument
                         : kMsgUnexpectedFileFormat;
    return result;
}

} // namespace

std::string WriteProjectBytes(const CQzApp& app)
{
    ArchiveWriter out;
    out.Reserve(kTypicalFileSize);
    WriteVisitor visitor(out);
    VisitProjectFile(app, visitor);
    return out.Take();
}

ReadOutcome ReadProjectBytes(std::string_view bytes, CQzApp& app)
{
    return ReadInto(bytes, app);
}

LoadResult LoadProjectBytes(CQzApp& target, std::string_view bytes)
{
    // A zero-byte file is no project, whatever an older program made of it.
    if (bytes.empty()) return Refused(LoadStatus::Empty, 0);

    std::unique_ptr<FileAreas> loaded = MakeOpenState(target);
    const ReadOutcome outcome = ReadInto(bytes, *loaded);
    if (outcome.status != LoadStatus::Ok) return Refused(outcome.status, outcome.version);

    if (const std::optional<RangeViolation> bad = FindValueOutOfRange(*loaded)) {
        LoadResult result = Refused(LoadStatus::ValueOutOfRange, outcome.version);
        result.field = bad->field;
        result.message += fw::Format("\n\nThe file gives %s the value %d; it must lie between %d and %d.",
                                     bad->field.c_str(), bad->value, bad->lo, bad->hi);
        return result;
    }

    TakeOver(target, *loaded);
    LoadResult result;
    result.version = outcome.version;
    return result;
}

LoadResult LoadProject(CQzApp& target, const std::string& path)
{
    const std::optional<std::string> bytes = fw::ReadWholeFile(path);
    if (!bytes) return Refused(LoadStatus::CannotOpen, 0);
    LoadResult result = LoadProjectBytes(target, *bytes);
    if (result.ok()) target.m_documentPath = path;
    return result;
}

SaveResult SaveProject(CQzApp& app, const std::string& path)
{
    const std::string bytes = WriteProjectBytes(app);
    const fw::FileResult written = fw::WriteTextFile(path, bytes);
    if (!written) {
        SaveResult result;
        result.ok = false;
        result.error = written.error;
        result.detail = written.message;
        const bool full = written.error == ENOSPC || written.error == EDQUOT || written.error == EFBIG;
        result.message = full ? kMsgDiskFull : kMsgFailedToSaveDocument;
        return result;
    }
    app.m_documentPath = path;
    WriteUnitLabelFile(app);
    return SaveResult{};
}

bool WriteUnitLabelFile(CQzApp& app)
{
    if (app.m_unitLabelVariant == UNIT_LABELS_UNREAD) app.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    const std::string path = fw::JoinDataPath(app.m_dataFolder, kUnitLabelFileName);
    const fw::FileResult written = fw::WriteTextFile(path, fw::Format("%d\n", app.m_unitLabelVariant));
    if (!written) fw::ReportOpenFailed(written.error);
    return written.ok;
}

} // namespace kolv::file

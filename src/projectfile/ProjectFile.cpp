#include "projectfile/ProjectFile.h"

#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "projectfile/ProjectFileLimits.h"
#include "projectfile/ProjectFileSchema.h"

#include "framework/core/DataFolder.h"
#include "framework/core/Format.h"
#include "framework/core/TextFile.h"
#include "state/AbutmentEccentricity.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolv::file {

namespace {

// A version-23 file of a new project is about 36 kB.
constexpr std::size_t kTypicalFileSize = 48 * 1024;

class WriteVisitor {
public:
    explicit WriteVisitor(ArchiveWriter& out) : m_out(out) {}

    // The number written for the field at `field` in place of what it holds.
    void WriteInstead(const double* field, double value)
    {
        m_instead = field;
        m_insteadValue = value;
    }

    void Item(FieldName, const int& value) { m_out.WriteInt(value); }
    void Item(FieldName, const double& value) { m_out.WriteDouble(&value == m_instead ? m_insteadValue : value); }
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
    const double* m_instead = nullptr;
    double m_insteadValue = 0.0;
};

// Once a read has failed, the walk goes on without reading, adding up the
// least the items still to come take (a text at least its one length
// byte), so that a failure can be told from a file that is merely short.
class ReadVisitor {
public:
    explicit ReadVisitor(ArchiveReader& in) : m_in(in) {}

    void Item(FieldName, int& value)
    {
        if (Failed(sizeof(std::int32_t))) return;
        m_in.ReadInt(value);
    }
    void Item(FieldName name, double& value)
    {
        if (Failed(sizeof(double))) return;
        // The first number that no project holds is noted: NaN, an
        // infinity, or one whose size no design quantity reaches. Noted as
        // read, so a field stored twice is looked at in both places.
        if (m_in.ReadDouble(value) && !m_badNumberFound && !NumberAProjectHolds(value)) {
            m_badNumberFound = true;
            m_badNumberField = FieldNameText(name);
            m_badNumber = value;
        }
    }
    void Item(FieldName, std::string& value)
    {
        if (Failed(1)) return;
        m_in.ReadString(value);
    }
    template <class T>
    void Item(FieldName name, const T&, T& into)
    {
        Item(name, into);
    }
    void Version(int& field)
    {
        if (Failed(sizeof(std::int32_t))) return;
        if (m_in.ReadInt(m_version)) {
            field = m_version;
            m_versionRead = true;
        }
    }
    template <class T>
    void Spare(int count, T)
    {
        for (int k = 0; k < count; ++k) {
            if (Failed(sizeof(T))) continue;
            if constexpr (std::is_same_v<T, int>)
                m_in.SkipInt();
            else
                m_in.SkipDouble();
        }
    }
    // Signed: a negative version is older than any group. Beyond the last
    // group a newer file reads like the current one. A read that failed
    // before the version counts what a file of the current one holds.
    bool Holds(int version) const { return m_versionRead ? m_version >= version : !m_in.Ok(); }

    int VersionRead() const { return m_version; }
    std::size_t BytesStillNeeded() const { return m_bytesStillNeeded; }

    bool m_badNumberFound = false;
    std::string m_badNumberField;
    double m_badNumber = 0.0;

private:
    bool Failed(std::size_t least)
    {
        if (m_in.Ok()) return false;
        m_bytesStillNeeded += least;
        return true;
    }

    ArchiveReader& m_in;
    int m_version = 0;
    bool m_versionRead = false;
    std::size_t m_bytesStillNeeded = 0;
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
    outcome.badNumberFound = visitor.m_badNumberFound;
    outcome.badNumberField = std::move(visitor.m_badNumberField);
    outcome.badNumber = visitor.m_badNumber;
    switch (in.Error()) {
    case ArchiveError::None: outcome.status = LoadStatus::Ok; break;
    case ArchiveError::EndOfFile: outcome.status = LoadStatus::Truncated; break;
    case ArchiveError::BadLength: outcome.status = LoadStatus::BadStringLength; break;
    }
    if (outcome.status != LoadStatus::Truncated) return outcome;
    // A text that claims more than the file holds, in a file long enough
    // for every item after it: the length is damaged. A file cut short,
    // even inside a text, lacks those items too.
    if (in.TextBytesClaimed() > 0 && in.Remaining() >= visitor.BytesStillNeeded()) {
        outcome.status = LoadStatus::LengthPastEnd;
        outcome.textStart = in.TextStart();
        outcome.textBytesClaimed = in.TextBytesClaimed();
    }
    // A file cut short holds, up to the cut, only what a program wrote. A
    // number, a code or a text read before the end that no project holds
    // shows the items out of step: a damaged length moved them and ran on
    // past the end of a file that is not short but damaged.
    else if (outcome.badNumberFound || in.TextWithNulRead() || FindValueOutOfRange(app)) {
        outcome.status = LoadStatus::LengthPastEnd;
    }
    return outcome;
}

const char* HeadlineOf(LoadStatus status)
{
    switch (status) {
    case LoadStatus::CannotOpen:
    case LoadStatus::NotRegularFile:
    case LoadStatus::BadStringLength: return kMsgFailedToOpenDocument;
    default: return kMsgUnexpectedFileFormat;
    }
}

LoadResult Refused(LoadStatus status, int version, std::string reason)
{
    LoadResult result;
    result.status = status;
    result.version = version;
    result.headline = HeadlineOf(status);
    result.reason = std::move(reason);
    result.message = result.headline + "\n\n" + result.reason;
    return result;
}

std::string NumberText(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "infinity" : "minus infinity";
    // As few digits as give the value back, so a value just past a bound
    // never reads as the bound itself (-1e15 - 100 is not "-1e+15").
    for (int digits = 6; digits < 17; ++digits) {
        std::string text = fw::Format("%.*g", digits, value);
        double read = 0.0;
        if (std::from_chars(text.data(), text.data() + text.size(), read).ec == std::errc() && read == value)
            return text;
    }
    return fw::Format("%.17g", value);
}

// Finds the first stored number that no project holds.
class BadNumberVisitor {
public:
    void Item(FieldName name, const double& value)
    {
        if (!m_found && !NumberAProjectHolds(value)) m_found = NumberNoProjectHolds{FieldNameText(name), NumberText(value)};
    }
    void Item(FieldName, const int&) {}
    void Item(FieldName, const std::string&) {}
    // A load fills the second field: that is the one a run reads.
    template <class T>
    void Item(FieldName name, const T&, const T& into)
    {
        Item(name, into);
    }
    void Version(const int&) {}
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }

    std::optional<NumberNoProjectHolds> m_found;
};

class AddressVisitor {
public:
    explicit AddressVisitor(const double* address) : m_address(address) {}
    void Item(FieldName name, const double& value)
    {
        if (&value == m_address) m_name = FieldNameText(name);
    }
    void Item(FieldName, const int&) {}
    void Item(FieldName, const std::string&) {}
    template <class T>
    void Item(FieldName name, const T& from, const T& into)
    {
        Item(name, from);
        Item(name, into);
    }
    void Version(const int&) {}
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }

    const double* m_address;
    std::string m_name;
};

// The checks of a file that was read to its end without an error: what
// no version of the program ever wrote. Nothing when the file passes.
// The reasons speak of "The file", or of "The project" when a save asks,
// and name a field as the user meets it.
std::optional<LoadResult> RefuseWhatNoVersionWrote(const FileAreas& loaded, const ReadOutcome& outcome,
                                                   std::size_t size, bool forSave = false)
{
    const char* subject = forSave ? "The project" : "The file";
    // A field in the dialog the project's own mode and reinforcement reach.
    const std::optional<ProjectReach> reach = ReachOf(loaded.m_mode, loaded.m_reinforcementKind);
    auto named = [&reach](const std::string& field) { return FieldAsTheUserSeesIt(field, reach); };
    if (outcome.version < 0)
        return Refused(LoadStatus::NegativeVersion, outcome.version,
                       fw::Format("The file gives the version number %d; no version of KOLV writes a negative one.",
                                  outcome.version));
    // A newer version may add groups after the last one read here, so
    // only a file of a version this program knows must end with it.
    if (outcome.version <= kCurrentFileVersion && outcome.bytesRead < size) {
        const std::size_t extra = size - outcome.bytesRead;
        return Refused(LoadStatus::TrailingBytes, outcome.version,
                       fw::Format("%zu %s the end of the version-%d project; KOLV never writes any there.", extra,
                                  extra == 1 ? "byte follows" : "bytes follow", outcome.version));
    }
    if (outcome.badNumberFound) {
        LoadResult result = Refused(
            LoadStatus::BadNumber, outcome.version,
            fw::Format("%s gives %s the value %s; a project holds only finite numbers between %g and %g.",
                       subject, named(outcome.badNumberField).c_str(), NumberText(outcome.badNumber).c_str(),
                       -kMaxProjectNumber, kMaxProjectNumber));
        result.field = outcome.badNumberField;
        return result;
    }
    if (const std::optional<RangeViolation> bad = FindValueOutOfRange(loaded)) {
        const std::string rule = bad->onOff ? std::string("it is a switch, 0 (off) or 1 (on)")
                                            : fw::Format("it must lie between %d and %d", bad->lo, bad->hi);
        LoadResult result = Refused(LoadStatus::ValueOutOfRange, outcome.version,
                                    fw::Format("%s gives %s the value %d; %s.", subject, named(bad->field).c_str(),
                                               bad->value, rule.c_str()));
        result.field = bad->field;
        return result;
    }
    return std::nullopt;
}

std::string ReasonOfReadError(const ReadOutcome& outcome, std::size_t size)
{
    switch (outcome.status) {
    case LoadStatus::Empty: return "The file is empty.";
    case LoadStatus::BadStringLength:
        return "A text in the file claims a length of more than 2147483647 characters.";
    case LoadStatus::LengthPastEnd:
        if (outcome.textBytesClaimed == 0)
            return fw::Format("A length in the file runs past its end: the file ends after %zu bytes, and the values "
                              "read up to there are out of step (some are values no project holds).",
                              size);
        return fw::Format("A length in the file runs past its end: the text at byte %zu claims %llu bytes, where "
                          "only %zu follow.",
                          outcome.textStart, static_cast<unsigned long long>(outcome.textBytesClaimed),
                          size - outcome.bytesRead);
    default: return fw::Format("The file ends after %zu bytes, before the project's data are complete.", size);
    }
}

// The content of a project file, read only when it is a regular file of
// a size a project can have. A pipe, a device or a socket is refused on
// its type alone: it is never opened for reading, so it cannot block the
// program or feed it without end.
std::optional<LoadResult> ReadProjectFile(const std::string& path, std::string& bytes)
{
    const auto failed = [](LoadStatus status, std::string reason) {
        return std::optional<LoadResult>(Refused(status, 0, std::move(reason)));
    };
    const auto notRegular = [&](const struct stat& st) {
        return failed(LoadStatus::NotRegularFile, S_ISDIR(st.st_mode)
                                                      ? "It is a folder, not a project file."
                                                      : "It is not a regular file (a device, pipe or socket).");
    };
    const auto cannot = [&](const char* what, int error) {
        return failed(LoadStatus::CannotOpen, fw::Format("It cannot be %s: %s.", what, std::strerror(error)));
    };
    const auto tooLarge = [&](unsigned long long size) {
        return failed(LoadStatus::TooLarge,
                      fw::Format("It holds %llu bytes; no project file is larger than %zu bytes (16 MB).", size,
                                 kMaxProjectFileBytes));
    };

    struct stat st {};
    if (path.empty()) return cannot("opened", ENOENT);
    if (::stat(path.c_str(), &st) != 0) return cannot("opened", errno);
    if (!S_ISREG(st.st_mode)) return notRegular(st);
    if (static_cast<unsigned long long>(st.st_size) > kMaxProjectFileBytes)
        return tooLarge(static_cast<unsigned long long>(st.st_size));

    // Non-blocking, in case the name was given to a pipe since the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return cannot("opened", errno);
    std::optional<LoadResult> refused;
    if (::fstat(fd, &st) != 0) {
        refused = cannot("read", errno);
    } else if (!S_ISREG(st.st_mode)) {
        refused = notRegular(st);
    } else {
        // Read at most one byte beyond the limit: a file that grew since is refused too.
        bytes.clear();
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                refused = cannot("read", errno);
                break;
            }
            if (got == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
            if (bytes.size() > kMaxProjectFileBytes) {
                refused = tooLarge(bytes.size());
                break;
            }
        }
    }
    ::close(fd);
    return refused;
}

// The abutment's calculated ef is written as calculated from what the
// project holds now, whatever its field was last set to: the choices and
// the dialogs that change what it follows do not set it, and the file must
// not depend on whether a run or an Open came between. The field, with the
// number written in `ef`; null where the project keeps no calculated ef or
// where it comes to a number no file holds (a footing no dialog would
// take), which leaves the field's own.
const double* CalculatedEfAsWritten(const CQzApp& app, double& ef)
{
    const double* field = sizes::CalculatedAbutmentEfField(app);
    if (!field) return nullptr;
    ef = sizes::CalculatedAbutmentEf(app);
    return NumberAProjectHolds(ef) ? field : nullptr;
}

} // namespace

std::string WriteProjectBytes(const CQzApp& app)
{
    ArchiveWriter out;
    out.Reserve(kTypicalFileSize);
    WriteVisitor visitor(out);
    double ef = 0.0;
    if (const double* field = CalculatedEfAsWritten(app, ef)) visitor.WriteInstead(field, ef);
    VisitProjectFile(app, visitor);
    return out.Take();
}

ReadOutcome ReadProjectBytes(std::string_view bytes, CQzApp& app)
{
    return ReadInto(bytes, app);
}

std::optional<NumberNoProjectHolds> FindNumberNoProjectHolds(const CQzApp& app)
{
    BadNumberVisitor visitor;
    VisitProjectFile(app, visitor);
    return visitor.m_found;
}

std::string NameOfStoredNumber(const CQzApp& app, const double* address)
{
    AddressVisitor visitor(address);
    VisitProjectFile(app, visitor);
    return visitor.m_name;
}

LoadResult LoadProjectBytes(CQzApp& target, std::string_view bytes)
{
    // A zero-byte file is no project, whatever an older program made of it.
    if (bytes.empty()) return Refused(LoadStatus::Empty, 0, "The file is empty.");

    std::unique_ptr<FileAreas> loaded = MakeOpenState(target);
    const ReadOutcome outcome = ReadInto(bytes, *loaded);
    if (outcome.status != LoadStatus::Ok)
        return Refused(outcome.status, outcome.version, ReasonOfReadError(outcome, bytes.size()));
    if (std::optional<LoadResult> refused = RefuseWhatNoVersionWrote(*loaded, outcome, bytes.size())) return *refused;
    // The file's delta is the project's, whatever the soils become.
    loaded->m_externalDeltaFollowsSoils = false;

    TakeOver(target, *loaded);
    LoadResult result;
    result.version = outcome.version;
    return result;
}

LoadResult CheckProjectBytes(std::string_view bytes)
{
    const auto loaded = std::make_unique<FileAreas>();
    const ReadOutcome outcome = ReadInto(bytes, *loaded);
    if (outcome.status != LoadStatus::Ok)
        return Refused(outcome.status, outcome.version, ReasonOfReadError(outcome, bytes.size()));
    if (std::optional<LoadResult> refused = RefuseWhatNoVersionWrote(*loaded, outcome, bytes.size(), true))
        return *refused;
    LoadResult result;
    result.version = outcome.version;
    return result;
}

LoadResult LoadProject(CQzApp& target, const std::string& path)
{
    std::string bytes;
    LoadResult result;
    if (std::optional<LoadResult> refused = ReadProjectFile(path, bytes))
        result = std::move(*refused);
    else
        result = LoadProjectBytes(target, bytes);
    if (result.ok())
        target.m_documentPath = path;
    else
        result.message = result.headline + "\n\n" + path + "\n" + result.reason;
    return result;
}

namespace {

SaveResult SaveFailed(int error, std::string detail)
{
    SaveResult result;
    result.ok = false;
    result.error = error;
    result.detail = std::move(detail);
    const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
    result.message = std::string(full ? kMsgDiskFull : kMsgFailedToSaveDocument) + "\n\n" + result.detail;
    return result;
}

// An existing file that may not be written. The save goes through a new
// file renamed over the old one, which the folder alone would allow; a
// file its owner made read-only must not be replaced that way. The mode
// is looked at too, since access() grants the superuser everything.
bool IsReadOnlyFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

// The errors of a folder that takes no new file: the file itself is never
// the cause, since an existing one that may not be written is told apart.
bool FolderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOTDIR || error == ENOENT;
}

std::string FolderOf(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : absolute).parent_path().string();
}

} // namespace

SaveResult SaveProject(CQzApp& app, const std::string& path)
{
    if (IsReadOnlyFile(path)) {
        SaveResult result = SaveFailed(EACCES, path + ": the file is read-only.");
        result.readOnly = true;
        return result;
    }
    const std::string bytes = WriteProjectBytes(app);
    // A file that Open would refuse is not written at all: the project
    // could not be opened again, and an earlier file of it would be lost.
    if (const LoadResult check = CheckProjectBytes(bytes); !check.ok()) {
        SaveResult result =
            SaveFailed(0, path + ": " + check.reason + " KOLV could not open such a file again; nothing was written.");
        result.field = check.field;
        return result;
    }
    const fw::FileResult written = fw::WriteTextFile(path, bytes);
    if (!written) {
        SaveResult result = SaveFailed(written.error, written.message);
        if (FolderRefuses(written.error)) {
            result.folderNotWritable = true;
            result.folder = FolderOf(path);
        }
        return result;
    }
    app.m_documentPath = path;
    // The project holds what it saved.
    double ef = 0.0;
    if (const double* field = CalculatedEfAsWritten(app, ef)) *const_cast<double*>(field) = ef;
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

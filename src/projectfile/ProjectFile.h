#pragma once
// Reading and writing the project file (.ZIRk): what the document's Open
// and Save call. The layout is ProjectFileSchema.h, the encoding
// ProjectArchive.h.
//
// A save writes the whole file into a temporary file in the same folder
// and replaces the target only after a complete, flushed write, so a
// failed save leaves the earlier file as it was. An open reads the file
// into a fresh design state that starts from the File New defaults, checks
// it, and only then takes it over; a refused file leaves the state exactly
// as it was.

#include "state/CQzApp.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kolv::file {

// Messages of Open and Save, shown with a warning icon.
inline constexpr const char* kMsgUnexpectedFileFormat = "Unexpected file format.";
inline constexpr const char* kMsgFailedToOpenDocument = "Failed to open document.";
inline constexpr const char* kMsgDiskFull = "Destination disk drive is full.";
inline constexpr const char* kMsgFailedToSaveDocument = "Failed to save document.";

// The unit-label file in the data folder.
inline constexpr const char* kUnitLabelFileName = "\\VUVAZUR.INF";

enum class LoadStatus {
    Ok,
    CannotOpen,      // the file cannot be opened or read: "Failed to open document."
    Empty,           // a file of zero bytes: "Unexpected file format."
    Truncated,       // the file ends inside an item: "Unexpected file format."
    BadStringLength, // a 64-bit string length above 0x7FFFFFFF: "Failed to open document."
    ValueOutOfRange, // a count, code or index beyond its bound: "Unexpected file format." and the field
};

struct LoadResult {
    LoadStatus status = LoadStatus::Ok;
    std::string message; // the text to show, "" on success
    std::string field;   // ValueOutOfRange: the field, "m_geoLayerType[12]"
    int version = 0;     // the version number read, once the header was read

    bool ok() const { return status == LoadStatus::Ok; }
};

struct SaveResult {
    bool ok = true;
    std::string message; // the text to show, "" on success
    std::string detail;  // "<path>: <reason>" of the failure, for a log
    int error = 0;       // errno of the failure

    explicit operator bool() const { return ok; }
};

// The bytes of a version-23 file of the state.
std::string WriteProjectBytes(const CQzApp& app);

// Reads a file's items into the state in place, exactly as the stream
// holds them: no reset before, no checks after. The building block of
// LoadProjectBytes; callers that want the Open behaviour use that.
struct ReadOutcome {
    LoadStatus status = LoadStatus::Ok; // Ok, Empty, Truncated or BadStringLength
    int version = 0;
    std::size_t bytesRead = 0;
};
ReadOutcome ReadProjectBytes(std::string_view bytes, CQzApp& app);

// Open on the bytes of a file: a fresh state from the File New defaults
// (keeping the fields that belong to the running program rather than to a
// project: the window pointers, the folders, the program's update label,
// the resource-name switch, the unit-label variant, the product database
// path, the open flag and the document path), the file read into it, every
// bounded value checked; then it replaces the target. On failure the
// target is untouched.
LoadResult LoadProjectBytes(CQzApp& target, std::string_view bytes);

// Open a project file: LoadProjectBytes on its content; on success the
// document path becomes the path.
LoadResult LoadProject(CQzApp& target, const std::string& path);

// Save the state to a project file. Only after the file is complete on
// disk does the document path become the path and the unit-label file get
// rewritten (WriteUnitLabelFile). On failure neither changes and the
// earlier file is left as it was.
SaveResult SaveProject(CQzApp& app, const std::string& path);

// The unit-label file VUVAZUR.INF: the variant as "%d\n" in the data
// folder. A variant not chosen yet (-1) becomes 0 first. A file that
// cannot be written is reported on stderr only, as ever; false then.
bool WriteUnitLabelFile(CQzApp& app);

} // namespace kolv::file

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
#include <cstdint>
#include <optional>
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

// No project file comes near this size (a version-23 file of a new
// project is about 36 kB); a larger file is refused before it is read.
inline constexpr std::size_t kMaxProjectFileBytes = 16u * 1024u * 1024u;
// No stored number of a project comes near this size either (the largest
// are fill values of 1e7). A larger one comes only from a damaged file and
// carries the design searches, which scale with the wall, towards
// overflow, so it is refused like NaN or infinity.
inline constexpr double kMaxProjectNumber = 1e15;

// Whether a project holds this number: finite and no larger than
// kMaxProjectNumber in size.
inline bool NumberAProjectHolds(double value) { return value >= -kMaxProjectNumber && value <= kMaxProjectNumber; }

// The first stored number of the state, in file order, that no project
// holds, named as a refusal of Open or Save names it ("m_gammaReinforced")
// with its value as such a refusal words it ("infinity", "1e+308"). A run
// refuses such a state as Open and Save do.
struct NumberNoProjectHolds {
    std::string field;
    std::string value;
};
std::optional<NumberNoProjectHolds> FindNumberNoProjectHolds(const CQzApp& app);
// The file's name of the stored number at `address` in `app`
// ("m_cFoundation", "m_isoB[2]"); empty when the file holds no such number.
std::string NameOfStoredNumber(const CQzApp& app, const double* address);

enum class LoadStatus {
    Ok,
    CannotOpen,      // the file cannot be opened or read: "Failed to open document."
    NotRegularFile,  // a folder, device, pipe or socket: "Failed to open document."
    TooLarge,        // above kMaxProjectFileBytes: "Unexpected file format."
    Empty,           // a file of zero bytes: "Unexpected file format."
    Truncated,       // the file ends inside an item: "Unexpected file format."
    LengthPastEnd,   // a length runs past the end of a file that is not merely short: "Unexpected file format."
    BadStringLength, // a 64-bit string length above 0x7FFFFFFF: "Failed to open document."
    NegativeVersion, // no version of the program writes one: "Unexpected file format."
    TrailingBytes,   // bytes after the last group of a version 0..23: "Unexpected file format."
    BadNumber,       // NaN, an infinity or a number beyond kMaxProjectNumber: "Unexpected file format."
    ValueOutOfRange, // a count, code or index beyond its bound: "Unexpected file format." and the field
};

struct LoadResult {
    LoadStatus status = LoadStatus::Ok;
    // The text to show, "" on success: the headline, a blank line, then
    // (from LoadProject) the file's path on a line of its own, then the reason.
    std::string message;
    std::string headline; // "Unexpected file format." or "Failed to open document."
    std::string reason;   // why, in a sentence of its own
    std::string field;    // ValueOutOfRange and BadNumber: the field, "m_geoLayerType[12]"
    int version = 0;      // the version number read, once the header was read

    bool ok() const { return status == LoadStatus::Ok; }
};

struct SaveResult {
    bool ok = true;
    // The existing file may not be written (no write permission, or a
    // read-only file system): nothing was written; the document offers
    // Save As.
    bool readOnly = false;
    // The folder cannot take the file (no write permission, a read-only
    // file system, a folder that is missing or is not a folder): nothing
    // was written; the document offers Save As. `folder` names it.
    bool folderNotWritable = false;
    std::string folder;
    std::string message; // the text to show, "" on success: the headline, a blank line, the detail
    std::string detail;  // "<path>: <reason>" of the failure
    int error = 0;       // errno of the failure; 0 for a project no file could hold
    std::string field;   // a project no file could hold: the field, "m_unitLabelVariant"

    explicit operator bool() const { return ok; }
};

// The bytes of a version-23 file of the state.
std::string WriteProjectBytes(const CQzApp& app);

// Reads a file's items into the state in place, exactly as the stream
// holds them: no reset before, no checks after. The building block of
// LoadProjectBytes; callers that want the Open behaviour use that.
struct ReadOutcome {
    LoadStatus status = LoadStatus::Ok; // Ok, Empty, Truncated, LengthPastEnd or BadStringLength
    int version = 0;
    std::size_t bytesRead = 0;
    // LengthPastEnd of a text whose length runs past the end while the file
    // holds at least what the items after it take: the byte the text starts
    // at and the bytes its length claims. 0 claimed: the read ran to the end
    // out of step, through values no project holds.
    std::size_t textStart = 0;
    std::uint64_t textBytesClaimed = 0;
    // The first stored number that is NaN, an infinity or beyond
    // kMaxProjectNumber in size, as read (it is stored all the same).
    bool badNumberFound = false;
    std::string badNumberField;
    double badNumber = 0.0;
};
ReadOutcome ReadProjectBytes(std::string_view bytes, CQzApp& app);

// Open on the bytes of a file: a fresh state from the File New defaults
// (keeping the fields that belong to the running program rather than to a
// project: the window pointers, the folders, the program's update label,
// the resource-name switch, the unit-label variant, the product database
// path, the open flag and the document path), the file read into it and
// checked; then it replaces the target. Refused besides files cut short:
// what no version of the program wrote (a negative version, bytes after
// the last group of a version up to the current one, a stored number that
// is NaN, infinite or beyond kMaxProjectNumber) and bounded values out of
// their bounds. A version above the current one reads as the current one,
// and whatever a newer program added after the last group is not read.
// On failure the target is untouched.
LoadResult LoadProjectBytes(CQzApp& target, std::string_view bytes);

// What an open would say of these bytes, without loading them anywhere:
// the same reading and the same checks as LoadProjectBytes, with reasons
// that speak of "The project" and name a refused field as the user meets
// it (its dialog and label, ProjectFieldPlaces.h). A save asks it before
// it writes anything.
LoadResult CheckProjectBytes(std::string_view bytes);

// Open a project file: LoadProjectBytes on its content; on success the
// document path becomes the path. Only a regular file of at most
// kMaxProjectFileBytes is read (a pipe or a device is never opened for
// reading, so it cannot block or exhaust memory); the message of a
// refused file names it.
LoadResult LoadProject(CQzApp& target, const std::string& path);

// Save the state to a project file. A state that Open would refuse (a
// count, code or index out of its bound, a number that is NaN, infinite or
// beyond kMaxProjectNumber) is not written: the save fails naming the
// field and its value. Only after the file is complete on disk does the
// document path become the path and the unit-label file get rewritten
// (WriteUnitLabelFile). On failure neither changes and the earlier file
// is left as it was. An existing file that may not be written is not
// replaced (readOnly), even where its folder would allow it; a folder
// that cannot be written is told as such (folderNotWritable).
SaveResult SaveProject(CQzApp& app, const std::string& path);

// The unit-label file VUVAZUR.INF: the variant as "%d\n" in the data
// folder. A variant not chosen yet (-1) becomes 0 first. A file that
// cannot be written is reported on stderr only, as ever; false then.
bool WriteUnitLabelFile(CQzApp& app);

} // namespace kolv::file

/*
 * Reads whole files into memory and replaces files by way of a temporary file and a rename. The
 * line readers all fetch their content through one helper that also decides whether a failure is
 * reported, and the binary writer hands its bytes to the text writer, so both follow the same
 * steps. Two process-wide atomic counters are shared: one numbers the temporary names, the other,
 * raised while a FilesLeftAlone object lives, makes writes fail and mutes the report. Failures
 * travel as errno values, so errno is saved before clean-up calls that could change it.
 */
#include "framework/core/TextFile.h"

#include "framework/core/Text.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace fs = std::filesystem;

namespace {

// Makes the temporary names of concurrent writes in one process differ.
std::atomic<unsigned> g_tempCounter{0};

// errno is cleared first so that an older error is not reported as the reason. An empty path is
// never opened, leaves errno at 0 and is reported as ENOENT.
std::optional<std::string> ReadOrReport(const std::string& path, MissingFile report)
{
    std::optional<std::string> content;
    errno = 0;
    if (!path.empty()) content = ReadWholeFile(path);
    if (!content && report == MissingFile::Report) ReportOpenFailed(errno != 0 ? errno : ENOENT);
    return content;
}

// A count rather than a flag, so FilesLeftAlone objects may overlap: writing resumes only when the
// last one is destroyed.
std::atomic<int> g_filesLeftAlone{0};

FileResult Failure(const std::string& path, int error)
{
    return FileResult{false, error, path + ": " + std::strerror(error)};
}

// write may take only part of the data, so the rest is offered again until nothing is left; a call
// interrupted by a signal is repeated. On false, errno still holds the reason.
bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The start of the names of the temporary files of writes of `target`;
// the process id and a counter follow.
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp-"; }

// Removes the temporary files that writes of `target` left when their
// process was killed part-way. A temporary file of a process that still
// runs (this one included) is left alone: its write may be going on.
void RemoveLeftoverTemporaries(const fs::path& target)
{
    const std::string prefix = TemporaryPrefix(target);
    // A bare file name has no parent path, and its temporaries lie in the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    // The error_code forms keep a folder that cannot be listed from throwing; the scan just ends
    // and the write goes on.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // "<pid>-<counter>", digits only.
        const std::string rest = name.substr(prefix.size());
        // For "notes.txt", the name ".notes.txt.tmp-1234-7" leaves "1234-7" here, with the dash at
        // 4. At most nine digits may precede the dash, so the number fits a pid_t. Names of
        // another shape are kept.
        const std::size_t dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size() || dash > 9 ||
            rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::strtol(rest.c_str(), nullptr, 10)); // stops at the dash
        // Signal 0 delivers nothing and only tests for the process. Only ESRCH shows that it is
        // gone; EPERM, for one, means it exists under another user.
        const bool alive = ::kill(pid, 0) == 0 || errno != ESRCH;
        std::error_code typeError;
        // symlink_status does not follow links, so a link or folder with a matching name is kept.
        if (alive || !fs::is_regular_file(fs::symlink_status(it->path(), typeError))) continue;
        ::unlink(it->path().c_str());
    }
}

} // namespace

void ReportOpenFailed(int errorNumber)
{
    if (g_filesLeftAlone > 0) return;
    std::fprintf(stderr, "open failed on input file: %s\n", std::strerror(errorNumber));
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string content;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
    // fread returns 0 both at the end and on an error, and only ferror tells them apart. On Linux
    // a folder, for example, opens for reading but fails here.
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        errno = error;
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> ReadFirstLineRaw(const std::string& path, MissingFile report)
{
    std::optional<std::string> content = ReadOrReport(path, report);
    if (!content) return std::nullopt;
    const std::size_t end = content->find('\n');
    // Keeps the line feed itself: "a\r\nb" becomes "a\r\n".
    if (end != std::string::npos) content->erase(end + 1);
    return content;
}

std::string ReadFirstLine(const std::string& path, std::string_view fallback, MissingFile report)
{
    const std::optional<std::string> raw = ReadFirstLineRaw(path, report);
    if (!raw) return std::string(fallback);
    const std::string_view line = StripLineEnd(*raw);
    return line.empty() ? std::string(fallback) : std::string(line);
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, MissingFile report)
{
    const std::optional<std::string> content = ReadOrReport(path, report);
    if (!content) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line feed at the very end starts no further line: "a\n\nb\n" gives "a", "" and "b", and an
    // empty file gives no lines.
    while (start < content->size()) {
        std::size_t end = content->find('\n', start);
        if (end == std::string::npos) end = content->size();
        lines.emplace_back(StripLineEnd(std::string_view(*content).substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

FileResult WriteBinaryFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    // The view carries its length, so zero bytes inside the data are written like any others.
    return WriteTextFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

FilesLeftAlone::FilesLeftAlone() { ++g_filesLeftAlone; }
FilesLeftAlone::~FilesLeftAlone() { --g_filesLeftAlone; }
bool FilesAreLeftAlone() { return g_filesLeftAlone > 0; }

FileResult WriteTextFile(const std::string& path, std::string_view content)
{
    if (path.empty()) return Failure(path, ENOENT);
    // Checked before anything touches the disk, so leftover temporaries are not removed either.
    if (g_filesLeftAlone > 0) return Failure(path, EROFS);

    // Write through a link to the file it names, rather than replacing it.
    fs::path target(path);
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        // The temporary file is then made beside the real file, not beside the link, so the rename
        // stays within one folder.
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (target.filename().empty()) return Failure(path, EISDIR);

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return Failure(path, EISDIR);

    RemoveLeftoverTemporaries(target);
    int fd = -1;
    fs::path temp;
    // O_EXCL refuses a name already in use, and the next counter value is tried. That can happen
    // when a killed process had the same id as this one, since its files then count as live. Any
    // other error ends the attempts at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target;
        temp.replace_filename(TemporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                              std::to_string(g_tempCounter++));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Failure(path, errno);

    int error = 0;
    // The mode given to open is narrowed by the umask, so the old file's permission bits are set
    // explicitly. From here on, each step runs only if error is still 0, which keeps the first
    // failure as the one returned.
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    if (error == 0 && !WriteAll(fd, content)) error = errno;
    // Must come before the rename; otherwise a system crash could leave the target's name on a
    // file whose data never reached the disk.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Closes the descriptor whatever happened before, but its error counts only when there was no
    // earlier one.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return Failure(path, error);
    }
    return FileResult{};
}

} // namespace fw

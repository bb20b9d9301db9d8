#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Opens a file for reading; -1 when it cannot be opened or is a folder.
int OpenForReading(const std::string& path, struct stat& st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::size_t SizeOf(const struct stat& st) { return st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0; }

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
    // One read into a buffer of the file's size: the data files are read
    // whole on every category load, and a stream copy costs several times
    // the read itself.
    struct stat st {};
    const int fd = OpenForReading(path, st);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    bytes.resize(SizeOf(st));
    std::size_t have = 0;
    for (;;) {
        ssize_t got = 0;
        if (have < bytes.size()) {
            got = ::read(fd, bytes.data() + have, bytes.size() - have);
        } else {
            // The size is read; a file that grew meanwhile is read on.
            char more[4096];
            got = ::read(fd, more, sizeof more);
            if (got > 0) bytes.append(more, static_cast<std::size_t>(got));
        }
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(have);
    return bytes;
}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        size_ = other.size_;
        other.fd_ = -1;
    }
    return *this;
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> FileReader::Read(char* into, std::size_t room) {
    if (fd_ < 0) return std::nullopt;
    for (;;) {
        const ssize_t got = ::read(fd_, into, room);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return std::nullopt;
    }
}

std::optional<FileReader> OpenFileReader(const std::string& path) {
    struct stat st {};
    const int fd = OpenForReading(path, st);
    if (fd < 0) return std::nullopt;
    FileReader reader;
    reader.fd_ = fd;
    reader.size_ = SizeOf(st);
    return reader;
}

bool FileHolds(const std::string& path, std::string_view bytes) {
    auto reader = OpenFileReader(path);
    if (!reader || reader->Size() != bytes.size()) return false;
    char piece[16384];
    std::size_t have = 0;
    for (;;) {
        const auto got = reader->Read(piece, sizeof piece);
        if (!got) return false;
        if (*got == 0) return have == bytes.size();
        if (*got > bytes.size() - have || std::memcmp(piece, bytes.data() + have, *got) != 0) return false;
        have += *got;
    }
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    // One allocation for the table of lines, not a growth per doubling.
    std::size_t ends = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) ++ends;
    lines.reserve(ends + 1);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? bytes.size() : nl;
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r') --stop;
        lines.emplace_back(bytes.substr(start, stop - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    std::size_t total = 0;
    for (const auto& l : lines) total += l.size() + 2;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

constexpr std::size_t kRewriteSuffix = 6;  // the XXXXXX of mkstemp

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + target.filename().string() + "." + std::string(kRewriteSuffix, 'X'))).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return Fail(error, "Cannot create a temporary file beside " + path + ": " + std::strerror(errno));
    const std::string tmp(name.data());
    // Held while the copy is written: the clean-up of abandoned copies (at
    // the start of another running copy of the program, say) leaves a
    // locked one alone.
    ::flock(fd, LOCK_EX);
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : std::strerror(errno);
    // Keep the permissions of the file we replace (a temporary file is 0600).
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (ok) ::fchmod(fd, mode);
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) std::remove(tmp.c_str());
    ::close(fd);
    if (ok) return true;
    return Fail(error, "Cannot write " + path + ": " + (why.empty() ? std::string("write failed") : why));
}

bool WriteFileAtomic(const std::string& path, const std::function<bool(std::ostream&)>& produce,
                     std::string* error) {
    std::ostringstream out(std::ios::binary);
    bool ok = false;
    try {
        ok = produce(out) && out.good();
    } catch (...) {
        ok = false;
    }
    if (!ok) return Fail(error, "Cannot write " + path + ": write failed");
    return WriteFileAtomic(path, std::string_view(out.view()), error);
}

bool IsRewriteTemporaryName(std::string_view name) {
    // ".<file>.XXXXXX": hidden, a file name of at least one character, a
    // point and the six letters or digits mkstemp puts in.
    if (name.size() < kRewriteSuffix + 3 || name.front() != '.') return false;
    if (name[name.size() - kRewriteSuffix - 1] != '.') return false;
    for (char c : name.substr(name.size() - kRewriteSuffix))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool RemoveAbandonedRewrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
    return WriteFileAtomic(path, JoinLines(lines), error);
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.Path = path;
    stamp.Device = static_cast<std::uint64_t>(st.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.Size = static_cast<std::int64_t>(st.st_size);
    stamp.ModifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.ChangedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !fs::exists(path, ec);
}

bool CopyFileOver(const std::string& from, const std::string& to, std::string* error) {
    auto bytes = ReadFileBytes(from);
    if (!bytes) return Fail(error, "Cannot read " + from);
    return WriteFileAtomic(to, *bytes, error);
}

bool RenameNoReplace(const std::string& from, const std::string& to, std::string* error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return Fail(error, std::strerror(errno));
    // A file system without the no-replace rename: a new link fails on an
    // existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return Fail(error, std::strerror(errno));
    if (::unlink(from.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(to.c_str());
        return Fail(error, why);
    }
    return true;
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

}  // namespace platform

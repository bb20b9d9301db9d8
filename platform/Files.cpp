#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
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

bool WriteFileAtomic(const std::string& path, const std::function<bool(std::ostream&)>& produce,
                     std::string* error) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) return Fail(error, "Cannot create a temporary file beside " + path + ": " + std::strerror(errno));
    std::string tmp(name.data());
    ::close(fd);
    bool ok = false;
    try {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        ok = out && produce(out);
        out.flush();
        ok = ok && out.good();
        out.close();
        ok = ok && !out.fail();
    } catch (...) {
        ok = false;
    }
    if (ok) {
        int sync = ::open(tmp.c_str(), O_RDONLY);
        if (sync >= 0) {
            ok = ::fsync(sync) == 0;
            ::close(sync);
        }
    }
    // Keep the permissions of the file we replace (a temporary file is 0600).
    std::error_code ec;
    if (ok && fs::exists(target, ec)) fs::permissions(tmp, fs::status(target, ec).permissions(), ec);
    else if (ok) fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read, ec);
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::string why = ok ? std::strerror(errno) : "write failed";
    std::remove(tmp.c_str());
    return Fail(error, "Cannot write " + path + ": " + why);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteFileAtomic(
        path,
        [&](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return bool(out);
        },
        error);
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

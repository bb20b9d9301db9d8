/*
 * Opens and reads regular files under a byte limit, so a name that leads to a device, a pipe or an
 * oversized file ends in a status instead of a hang. Type and size are taken from the opened
 * descriptor and the reading goes on through that same handle, so what was checked is what is
 * read. Lines are cut from a complete read; a failed one yields no value.
 */
#include "updater/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"
#include "platform/Text.h"

namespace updater {

std::string PlainFile::Why() const {
    switch (status) {
        case Status::Opened: return "was read";
        case Status::Missing: return "is missing";
        case Status::NotPlain: return "is not a plain file (a folder, a device or a pipe)";
        case Status::TooLarge: return "is larger than any such file can be";
        case Status::Unreadable: return "cannot be read (" + reason + ")";
    }
    return {};
}

PlainFile OpenPlainFile(const std::string& path, std::size_t limit) {
    PlainFile file;
    if (path.empty()) return file;
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a
    // writer; the type is then checked on what was opened, not on the name.
    Handle h(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!h || ::fstat(h.fd(), &st) != 0) {
        const int error = errno;
        // The status starts as Missing, so returning here reports a path that leads nowhere.
        if (error == ENOENT || error == ENOTDIR) return file;
        file.status = PlainFile::Status::Unreadable;
        file.reason = std::strerror(error);
        return file;
    }
    if (!S_ISREG(st.st_mode)) {
        file.status = PlainFile::Status::NotPlain;
        return file;
    }
    // A file of exactly `limit` bytes is still accepted, here and in the reading loop.
    if (static_cast<std::size_t>(st.st_size) > limit) {
        file.status = PlainFile::Status::TooLarge;
        return file;
    }
    file.status = PlainFile::Status::Opened;
    file.size = static_cast<std::size_t>(st.st_size);
    file.handle = std::move(h);
    return file;
}

std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit, PlainFile* out) {
    PlainFile file = OpenPlainFile(path, limit);
    std::optional<std::string> bytes;
    if (file.status == PlainFile::Status::Opened) {
        std::string all;
        // The size is a first guess: files under /proc report 0 and still give bytes, so the loop
        // runs until read returns 0.
        all.reserve(file.size);
        char buffer[65536];
        for (;;) {
            ssize_t got = ::read(file.handle.fd(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                file.status = PlainFile::Status::Unreadable;
                file.reason = std::strerror(errno);
                break;
            }
            if (got == 0) {
                // Set at the end of the file and nowhere else, so an error or an overrun never
                // hands out part of a text.
                bytes = std::move(all);
                break;
            }
            // A file that grows while it is read still stops at the limit.
            if (all.size() + static_cast<std::size_t>(got) > limit) {
                file.status = PlainFile::Status::TooLarge;
                break;
            }
            all.append(buffer, static_cast<std::size_t>(got));
        }
    }
    if (out) *out = std::move(file);
    return bytes;
}

std::optional<std::vector<std::string>> ReadPlainLines(const std::string& path, std::size_t limit, PlainFile* file) {
    auto bytes = ReadPlainFile(path, limit, file);
    if (!bytes) return std::nullopt;
    return platform::SplitLines(*bytes);
}

}  // namespace updater

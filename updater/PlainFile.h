#pragma once
// Reading the files the updater is pointed at: the settings file, the old
// program, its dataloc.txt and the deletion lists. Any of them may be
// something other than a file (a FIFO waits for a writer for ever, a link
// to /dev/zero never ends), so only a plain file is read, opened without
// waiting, and only up to a size that fits what it should be.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "updater/FolderHandle.h"

namespace updater {

// Size limits: the settings file and dataloc.txt are a few lines; a
// deletion list is a name per line; a program file is read in pieces.
inline constexpr std::size_t kSettingsFileLimit = 1 << 20;
inline constexpr std::size_t kDataLocLimit = 64 << 10;
inline constexpr std::size_t kDeletionListLimit = std::size_t{256} << 20;
inline constexpr std::size_t kProgramFileLimit = std::size_t{1} << 30;

struct PlainFile {
    enum class Status { Opened, Missing, NotPlain, TooLarge, Unreadable };
    Status status = Status::Missing;
    Handle handle;       // when Opened
    std::size_t size = 0;
    std::string reason;  // Unreadable: why
    // What is wrong, to follow the file's name in a report: "is not a plain
    // file", "is larger than 1048576 bytes", "cannot be read (...)".
    std::string Why() const;
};
// `path` opened for reading when it is a plain file of at most `limit`
// bytes. A link is followed: what counts is the file it leads to.
PlainFile OpenPlainFile(const std::string& path, std::size_t limit);

// The whole file, read the same way; no value with `file.status` saying why.
std::optional<std::string> ReadPlainFile(const std::string& path, std::size_t limit, PlainFile* file = nullptr);
// Its lines (as platform::SplitLines cuts them).
std::optional<std::vector<std::string>> ReadPlainLines(const std::string& path, std::size_t limit,
                                                      PlainFile* file = nullptr);

}  // namespace updater

#pragma once
// Line files and binary files of the data folder, and the one way every
// writer of the project replaces a file: write a temporary copy beside it,
// flush it to disk, then rename it over the original. A crash or a failed
// write never leaves a half-written file behind.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileStamp.h"

namespace platform {

// The whole file as bytes; no value when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::string& path);

// A file read piece by piece into the caller's room, for files worked on
// as they are read.
class FileReader {
public:
    FileReader() = default;
    FileReader(FileReader&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();
    // Bytes read into `into` (at most `room`); 0 at the end; no value when
    // the read failed.
    std::optional<std::size_t> Read(char* into, std::size_t room);
    // The file's size when it was opened.
    std::size_t Size() const { return size_; }

private:
    friend std::optional<FileReader> OpenFileReader(const std::string& path);
    int fd_ = -1;
    std::size_t size_ = 0;
};
// No value when the file cannot be opened or is a folder.
std::optional<FileReader> OpenFileReader(const std::string& path);

// Whether the file holds exactly `bytes`, compared piece by piece as it is
// read: false when it differs or cannot be read.
bool FileHolds(const std::string& path, std::string_view bytes);

// The lines of a text file, each without its line end. Lines may end with
// CR LF or LF; a last line without an end is kept, an empty tail is not a line.
std::optional<std::vector<std::string>> ReadLines(const std::string& path);
std::vector<std::string> SplitLines(std::string_view bytes);

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Writes `path` through a temporary copy. `produce` writes the new content;
// when it returns false or throws, or any write fails, the original stays as
// it was, the temporary copy is removed and the result is false (with a
// reason in *error when given).
bool WriteFileAtomic(const std::string& path, const std::function<bool(std::ostream&)>& produce,
                     std::string* error = nullptr);
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                      std::string* error = nullptr);

// Writes all of `bytes` to the open file `fd`, again after an interrupted or
// short write; false (errno set) when a write failed.
bool WriteAll(int fd, std::string_view bytes);

// Whether `name` is one WriteFileAtomic gives its temporary copies
// (".<file>.XXXXXX", six letters or digits).
bool IsRewriteTemporaryName(std::string_view name);
// Removes such a temporary copy, a plain file, unless a writer still holds it
// (it is being written right now). True when it was removed.
bool RemoveAbandonedRewrite(const std::string& path);

// The stamp of the file's present version; no value when it does not exist.
std::optional<FileStamp> StampOf(const std::string& path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
bool RemoveFile(const std::string& path);  // true when the file is gone afterwards
bool CopyFileOver(const std::string& from, const std::string& to, std::string* error = nullptr);
// Renames a file within its file system, but never over an existing file:
// false (with the reason alone, "File exists" say) when `to` exists or the
// rename failed.
bool RenameNoReplace(const std::string& from, const std::string& to, std::string* error = nullptr);
bool MakeFolders(const std::string& path);

}  // namespace platform

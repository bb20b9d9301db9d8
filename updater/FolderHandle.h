#pragma once
// Folders held open as handles and walked from a root downwards, never
// through a link. The updater often runs with more rights than the owner of
// the folders it cleans; a path names whatever is there at the moment it is
// used, so a folder swapped for a link between two looks could lead a path
// outside. A handle stays on the folder it was opened on, and each one is
// checked against the device and inode noted when the clean-up was planned.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stat;

namespace updater {

// What a name in a folder is, seen without following a link. Ambiguous:
// several entries differ from the name only in letter case.
enum class Found { Missing, File, Folder, Link, Other, Ambiguous };

// Which file or folder an entry is, whatever it is called.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend auto operator<=>(const FileId&, const FileId&) = default;
};
FileId IdOf(const struct stat& st);

// An open file descriptor, closed with the object.
class Handle {
public:
    Handle() = default;
    explicit Handle(int fd) : fd_(fd) {}
    Handle(Handle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The folder `path`, opened; invalid when it is missing, not a folder, or a
// link itself. `id` receives the folder's identity.
Handle OpenFolder(const std::string& path, FileId* id = nullptr);
// The folder `name` inside `folder`, opened the same way.
Handle OpenSubfolder(const Handle& folder, const std::string& name, FileId* id = nullptr);

// What `name` is inside `folder`; `id` receives its identity when it exists.
Found KindAt(const Handle& folder, const std::string& name, FileId* id = nullptr);
// What `path` itself is, the same way.
Found KindOfPath(const std::string& path, FileId* id = nullptr);

struct Entry {
    std::string name;
    Found kind = Found::Missing;
    FileId id;
};
// Every entry of `folder` but "." and "..", sorted by name. `ok` is false
// when the folder could not be read to its end.
std::vector<Entry> ListFolder(const Handle& folder, bool* ok = nullptr);

// A folder checked once and held open from then on. Every later look into
// it starts from `handle`, so a folder renamed over `path` after the check
// is never seen: the plan, the backup copies and the deletions all work in
// the folder that was checked, wherever it is now.
struct Root {
    std::string path;  // as it was checked, for messages
    FileId id;
    Handle handle;
};
using RootRef = std::shared_ptr<const Root>;
// `path` opened as a folder (not through a link); null when it cannot be.
RootRef OpenRoot(const std::string& path);

// Opens the folder that `names` lead to from `root`, checking that the root
// and each folder on the way is still the one `ids` records (ids[0] the root,
// ids[i + 1] for names[i]).
struct PlannedFolder {
    enum class Status { Opened, Gone, Changed, Unreadable };
    Status status = Status::Gone;
    Handle handle;         // when Opened
    std::string where;     // the part that is gone, changed or cannot be opened
    bool nowLink = false;  // Changed: that part is a link now
    std::string reason;    // Unreadable: why
};
PlannedFolder OpenPlanned(const Root& root, const std::vector<std::string>& names,
                          const std::vector<FileId>& ids);

}  // namespace updater

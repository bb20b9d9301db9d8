#include "updater/FolderHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace updater {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Found KindOf(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return Found::Link;
    if (S_ISREG(st.st_mode)) return Found::File;
    if (S_ISDIR(st.st_mode)) return Found::Folder;
    return Found::Other;
}

Handle Opened(int fd, FileId* id) {
    Handle h(fd);
    struct stat st {};
    if (h && id) {
        if (::fstat(h.fd(), &st) != 0) return {};
        *id = IdOf(st);
    }
    return h;
}

// What `name` is in the folder `at` (AT_FDCWD: `name` is a path).
Found KindIn(int at, const std::string& name, FileId* id) {
    struct stat st {};
    if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Found::Missing;
    if (id) *id = IdOf(st);
    return KindOf(st);
}

// Why a folder could not be opened: gone, or something else in its place.
void Refused(PlannedFolder& r, Found kind, const std::string& where) {
    r.where = where;
    r.status = kind == Found::Missing ? PlannedFolder::Status::Gone : PlannedFolder::Status::Changed;
    r.nowLink = kind == Found::Link;
}

// The planned folder is there but cannot be opened (no access, say).
void Unreadable(PlannedFolder& r, int error, const std::string& where) {
    r.where = where;
    r.status = PlannedFolder::Status::Unreadable;
    r.reason = std::strerror(error);
}

}  // namespace

FileId IdOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Handle::~Handle() {
    if (fd_ >= 0) ::close(fd_);
}

Handle OpenFolder(const std::string& path, FileId* id) {
    if (path.empty()) return {};
    return Opened(::open(path.c_str(), kFolderFlags), id);
}

Handle OpenSubfolder(const Handle& folder, const std::string& name, FileId* id) {
    if (!folder || name.empty()) return {};
    return Opened(::openat(folder.fd(), name.c_str(), kFolderFlags), id);
}

Found KindAt(const Handle& folder, const std::string& name, FileId* id) {
    return folder ? KindIn(folder.fd(), name, id) : Found::Missing;
}

Found KindOfPath(const std::string& path, FileId* id) { return KindIn(AT_FDCWD, path, id); }

std::vector<Entry> ListFolder(const Handle& folder, bool* ok) {
    std::vector<Entry> entries;
    if (ok) *ok = false;
    // A description of its own, so the listing starts at the beginning
    // whatever was read through `folder` before.
    int fd = folder ? ::openat(folder.fd(), ".", kFolderFlags) : -1;
    if (fd < 0) return entries;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return entries;
    }
    errno = 0;
    while (const dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) entries.push_back({name, KindOf(st), IdOf(st)});
        errno = 0;
    }
    bool complete = errno == 0;
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    if (ok) *ok = complete;
    return entries;
}

RootRef OpenRoot(const std::string& path) {
    auto root = std::make_shared<Root>();
    root->path = path;
    root->handle = OpenFolder(path, &root->id);
    if (!root->handle) return nullptr;
    return root;
}

PlannedFolder OpenPlanned(const Root& root, const std::vector<std::string>& names,
                          const std::vector<FileId>& ids) {
    PlannedFolder r;
    FileId id;
    // A description of its own, so each walk starts afresh from the root.
    Handle here = OpenSubfolder(root.handle, ".", &id);
    if (ids.size() != names.size() + 1 || !here || id != ids[0]) {
        Refused(r, Found::Other, root.path);
        return r;
    }
    std::string path = root.path;
    for (std::size_t i = 0; i < names.size(); ++i) {
        path += "/" + names[i];
        Handle next = OpenSubfolder(here, names[i], &id);
        if (!next) {
            const int error = errno;
            Found kind = KindAt(here, names[i], &id);
            if (kind == Found::Folder && id == ids[i + 1]) Unreadable(r, error, path);
            else Refused(r, kind, path);
            return r;
        }
        if (id != ids[i + 1]) {
            Refused(r, Found::Other, path);
            return r;
        }
        here = std::move(next);
    }
    r.status = PlannedFolder::Status::Opened;
    r.handle = std::move(here);
    return r;
}

}  // namespace updater

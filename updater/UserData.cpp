#include "updater/UserData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "updater/SafeDelete.h"

namespace fs = std::filesystem;

namespace updater {

std::vector<std::string> FindChangeLogs(const RootRef& dataFolder) {
    std::vector<std::string> found;
    if (!dataFolder) return found;
    for (const char* log : kChangeLogs) {
        Resolved r = ResolveInside(dataFolder, {log});
        if (r.kind == Found::File) found.push_back(r.path);
    }
    return found;
}

std::string BackupFolderFor(const std::string& dataFolder, const std::string& today) {
    fs::path parent = fs::path(dataFolder).parent_path();
    std::string base = kBackupPrefix + today;
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = parent / (n == 1 ? base : base + "_" + platform::IntText(n));
        if (!fs::exists(fs::symlink_status(candidate, ec)) &&
            !fs::exists(fs::symlink_status(candidate.string() + kIncompleteBackup, ec)))
            return candidate.string();
    }
}

std::vector<std::string> IncompleteBackupsIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : ListFolder(OpenFolder(folder))) {
        if (entry.kind == Found::Folder && entry.name.starts_with(kBackupPrefix) &&
            entry.name.ends_with(kIncompleteBackup))
            found.push_back(platform::JoinPath(folder, entry.name));
    }
    return found;
}

bool ReplaceFileIn(const Root& folder, const std::string& name, const std::string& bytes) {
    const std::string temporary = name + ".tmp";
    ::unlinkat(folder.handle.fd(), temporary.c_str(), 0);
    Handle out(::openat(folder.handle.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0644));
    struct stat st {};
    // The new file keeps the owner of the folder it is in.
    if (!out || ::fstat(folder.handle.fd(), &st) != 0) return false;
    if (::geteuid() == 0 && ::fchown(out.fd(), st.st_uid, st.st_gid) != 0) return false;
    if (!platform::WriteAll(out.fd(), bytes) || ::fsync(out.fd()) != 0 ||
        ::renameat(folder.handle.fd(), temporary.c_str(), folder.handle.fd(), name.c_str()) != 0) {
        ::unlinkat(folder.handle.fd(), temporary.c_str(), 0);
        return false;
    }
    return ::fsync(folder.handle.fd()) == 0;
}

namespace {

// A new folder filled with copies; on Discard everything it made goes again.
class BackupCopy {
public:
    explicit BackupCopy(const BackupOwner& owner) : owner_(owner) {}

    bool Begin(const std::string& folder, std::string& error) {
        fs::path path(folder);
        final_ = path.filename().string();
        name_ = final_ + kIncompleteBackup;
        parentPath_ = path.parent_path().string();
        parent_ = OpenFolder(parentPath_);
        if (!parent_ || ::mkdirat(parent_.fd(), name_.c_str(), 0777) != 0) {
            error = "cannot make the folder " + folder + kIncompleteBackup + ": " + std::strerror(errno);
            return false;
        }
        made_ = true;
        root_ = OpenSubfolder(parent_, name_);
        if (!root_) {
            error = "cannot open the folder " + folder + kIncompleteBackup + ": " + std::strerror(errno);
            return false;
        }
        return Own(root_.fd(), folder, error);
    }

    // Copies `name` of `from` (shown as `shown`) to `to` inside the backup.
    // A file that is gone is passed over; one that is not `expected` fails.
    bool Copy(const Handle& from, const std::string& name, const FileId& expected, const std::string& shown,
              const std::vector<std::string>& to, std::string& error) {
        // One place in the copy takes one file: the same file met twice (a
        // data file the lists name too) is copied once, another file meant
        // for the same place means the folders changed under the update.
        if (auto before = copied_.find(to); before != copied_.end()) {
            if (before->second == expected) return true;
            return Fail(error, shown + " was replaced after the update looked at it");
        }
        const std::string read = "cannot read " + shown, write = "cannot write the copy of " + shown;
        auto failed = [&](const std::string& what) { return Fail(error, what + ": " + std::strerror(errno)); };
        Handle in(::openat(from.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!in && errno == ENOENT) return true;
        if (!in || ::fstat(in.fd(), &st) != 0) return failed(read);
        if (!S_ISREG(st.st_mode) || IdOf(st) != expected)
            return Fail(error, shown + " was replaced after the update looked at it");
        Handle folder = FolderFor(to, error);
        if (!folder) return false;
        // The copy keeps the original's permissions: a private file stays private.
        Handle out(::openat(folder.fd(), to.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            st.st_mode & 0777));
        if (!out) return failed(write);
        copied_.emplace(to, expected);
        if (!Own(out.fd(), shown, error)) return false;
        char buffer[65536];
        for (;;) {
            ssize_t got = ::read(in.fd(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return failed(read);
            if (got == 0) break;
            for (ssize_t done = 0; done < got;) {
                ssize_t put = ::write(out.fd(), buffer + done, static_cast<std::size_t>(got - done));
                if (put < 0 && errno == EINTR) continue;
                if (put < 0) return failed(write);
                done += put;
            }
        }
        return ::fsync(out.fd()) == 0 || failed(write);
    }

    // The record of the run, beside the copies.
    bool Record(const std::string& text, std::string& error) {
        std::vector<std::string> to = {kRunRecordFile};
        Handle out(::openat(root_.fd(), kRunRecordFile, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!out || !platform::WriteAll(out.fd(), text))
            return Fail(error, std::string("cannot write the record of the update: ") + std::strerror(errno));
        copied_.emplace(to, FileId{});
        return Own(out.fd(), kRunRecordFile, error);
    }

    // Everything on disk before anything is deleted, and only then the
    // folder's final name.
    bool Finish(std::string& error) {
        if (::syncfs(root_.fd()) != 0)
            return Fail(error, std::string("cannot write the copies to disk: ") + std::strerror(errno));
        if (::renameat2(parent_.fd(), name_.c_str(), parent_.fd(), final_.c_str(), RENAME_NOREPLACE) != 0)
            return Fail(error, "cannot name the copy " + final_ + ": " + std::strerror(errno));
        name_ = final_;
        if (::fsync(parent_.fd()) != 0)
            return Fail(error, std::string("cannot write the copies to disk: ") + std::strerror(errno));
        return true;
    }

    RootRef Opened() const {
        auto root = std::make_shared<Root>();
        root->path = platform::JoinPath(parentPath_, final_);
        root->handle = OpenSubfolder(root_, ".", &root->id);
        return root->handle ? root : nullptr;
    }

    // Removes the copies, the folders made for them and the backup folder.
    void Discard() {
        for (const auto& [file, id] : copied_) RemoveMade(file, 0);
        // A folder's path sorts before the paths inside it, so backwards
        // each folder is reached once it is empty.
        for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) RemoveMade(*it, AT_REMOVEDIR);
        if (made_) ::unlinkat(parent_.fd(), name_.c_str(), AT_REMOVEDIR);
        copied_.clear();
        madeFolders_.clear();
        made_ = false;
    }

private:
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }

    bool Own(int fd, const std::string& shown, std::string& error) {
        if (!owner_.set || ::fchown(fd, owner_.uid, owner_.gid) == 0) return true;
        return Fail(error, "cannot give the copy of " + shown + " to its owner: " + std::strerror(errno));
    }

    // The folder of the backup that `to` goes in, made as needed.
    Handle FolderFor(const std::vector<std::string>& to, std::string& error) {
        Handle here = OpenSubfolder(root_, ".");
        std::vector<std::string> path;
        for (std::size_t i = 0; i + 1 < to.size(); ++i) {
            path.push_back(to[i]);
            if (!madeFolders_.count(path)) {
                if (::mkdirat(here.fd(), to[i].c_str(), 0777) != 0) {
                    error = "cannot make the folder " + to[i] + " in the copy: " + std::strerror(errno);
                    return {};
                }
                madeFolders_.insert(path);
                here = OpenSubfolder(here, to[i]);
                if (here && !Own(here.fd(), to[i], error)) return {};
            } else {
                here = OpenSubfolder(here, to[i]);
            }
            if (!here) {
                error = "cannot open the folder " + to[i] + " in the copy: " + std::strerror(errno);
                return {};
            }
        }
        return here;
    }

    void RemoveMade(const std::vector<std::string>& path, int flags) {
        Handle here = OpenSubfolder(root_, ".");
        for (std::size_t i = 0; i + 1 < path.size() && here; ++i) here = OpenSubfolder(here, path[i]);
        if (here) ::unlinkat(here.fd(), path.back().c_str(), flags);
    }

    BackupOwner owner_;
    Handle parent_, root_;
    std::string parentPath_, name_, final_;
    bool made_ = false;
    std::map<std::vector<std::string>, FileId> copied_;
    std::set<std::vector<std::string>> madeFolders_;
};

bool CopyAll(const TargetFolder& data, const Plan& plan, BackupCopy& copy, std::string& error) {
    if (data.usable && data.root) {
        if (!StillAtItsPath(*data.root)) {
            error = data.path + " was replaced after the update looked at it";
            return false;
        }
        bool complete = false;
        for (const auto& entry : ListFolder(data.root->handle, &complete))
            // A run record copied back with a restored backup is the
            // updater's own file, not the user's: this backup writes its own.
            if (entry.kind == Found::File && entry.name != kRunRecordFile &&
                !copy.Copy(data.root->handle, entry.name, entry.id, platform::JoinPath(data.path, entry.name),
                           {entry.name}, error))
                return false;
        if (!complete) {
            error = "cannot read " + data.path;
            return false;
        }
    }
    for (const auto& action : plan.actions) {
        if (action.kind != Action::Kind::DeleteFile || action.names.empty()) continue;
        PlannedFolder folder = OpenFolderOf(action);
        if (folder.status == PlannedFolder::Status::Gone) continue;
        if (folder.status != PlannedFolder::Status::Opened) {
            error = folder.where + (folder.status == PlannedFolder::Status::Changed
                                        ? " was replaced after the update looked at it"
                                        : " cannot be opened: " + folder.reason);
            return false;
        }
        std::vector<std::string> to = action.names;
        if (!data.usable || action.root != data.root) to.insert(to.begin(), kInstallationBackup);
        if (!copy.Copy(folder.handle, action.names.back(), action.ids.back(), action.path, to, error)) return false;
    }
    return true;
}

}  // namespace

RootRef BackUpUserData(const TargetFolder& data, const Plan& plan, const std::string& backupFolder,
                       const std::string& record, const BackupOwner& owner, std::string& error) {
    BackupCopy copy(owner);
    if (copy.Begin(backupFolder, error) && CopyAll(data, plan, copy, error) && copy.Record(record, error) &&
        copy.Finish(error))
        return copy.Opened();
    copy.Discard();
    return nullptr;
}

}  // namespace updater

#include "updater/UserData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "updater/SafeDelete.h"

namespace fs = std::filesystem;

namespace updater {

std::vector<std::string> FindChangeLogs(const std::string& dataFolder) {
    std::vector<std::string> found;
    if (dataFolder.empty()) return found;
    for (const char* log : kChangeLogs) {
        Resolved r = ResolveInside(dataFolder, {log});
        if (r.kind == Found::File) found.push_back(r.path);
    }
    return found;
}

std::string BackupFolderFor(const std::string& dataFolder, const std::string& today) {
    fs::path parent = fs::path(dataFolder).parent_path();
    std::string base = "Sorvanta_Update_Backup_" + today;
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = parent / (n == 1 ? base : base + "_" + platform::IntText(n));
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate.string();
    }
}

namespace {

// A new folder filled with copies; on Discard everything it made goes again.
class BackupCopy {
public:
    bool Begin(const std::string& folder, std::string& error) {
        fs::path path(folder);
        name_ = path.filename().string();
        parent_ = OpenFolder(path.parent_path().string());
        if (!parent_ || ::mkdirat(parent_.fd(), name_.c_str(), 0777) != 0) {
            error = "cannot make the folder " + folder + ": " + std::strerror(errno);
            return false;
        }
        made_ = true;
        root_ = OpenSubfolder(parent_, name_);
        if (!root_) error = "cannot open the folder " + folder + ": " + std::strerror(errno);
        return static_cast<bool>(root_);
    }

    // Copies `name` of `from` (shown as `shown`) to `to` inside the backup.
    // A file that is gone is passed over; one that is not `expected` fails.
    bool Copy(const Handle& from, const std::string& name, const FileId& expected, const std::string& shown,
              const std::vector<std::string>& to, std::string& error) {
        if (copied_.count(to)) return true;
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
        copied_.insert(to);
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

    // Everything on disk before anything is deleted.
    bool Finish(std::string& error) {
        if (::syncfs(root_.fd()) == 0) return true;
        return Fail(error, std::string("cannot write the copies to disk: ") + std::strerror(errno));
    }

    // Removes the copies, the folders made for them and the backup folder.
    void Discard() {
        for (const auto& file : copied_) RemoveMade(file, 0);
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
            }
            here = OpenSubfolder(here, to[i]);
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

    Handle parent_, root_;
    std::string name_;
    bool made_ = false;
    std::set<std::vector<std::string>> copied_, madeFolders_;
};

bool CopyAll(const TargetFolder& data, const Plan& plan, BackupCopy& copy, std::string& error) {
    if (data.usable) {
        FileId id;
        Handle top = OpenFolder(data.path, &id);
        if (!top || id != data.id) {
            error = data.path + " was replaced after the update looked at it";
            return false;
        }
        bool complete = false;
        for (const auto& entry : ListFolder(top, &complete))
            if (entry.kind == Found::File &&
                !copy.Copy(top, entry.name, entry.id, platform::JoinPath(data.path, entry.name), {entry.name}, error))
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
        if (!data.usable || action.root != data.path) to.insert(to.begin(), kInstallationBackup);
        if (!copy.Copy(folder.handle, action.names.back(), action.ids.back(), action.path, to, error)) return false;
    }
    return copy.Finish(error);
}

}  // namespace

bool BackUpUserData(const TargetFolder& data, const Plan& plan, const std::string& backupFolder, std::string& error) {
    BackupCopy copy;
    if (copy.Begin(backupFolder, error) && CopyAll(data, plan, copy, error)) return true;
    copy.Discard();
    return false;
}

}  // namespace updater

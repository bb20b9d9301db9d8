#include "platform/FileCommit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/WriteFaults.h"

namespace fs = std::filesystem;

namespace platform {

// Taken once per thread: the steps of a change that settle older journals,
// and a change a caller already holds the lock for, run under the lock held.
thread_local int FolderLock::depth_ = 0;

namespace {
FolderLockHook& LockHook() {
    static FolderLockHook hook;
    return hook;
}
}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    if (depth_++ > 0) return;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Without the lock (a folder that cannot be opened) the change goes
    // on and fails at its own first step, with that step's reason.
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    if (LockHook()) LockHook()(folder);
}

FolderLock::~FolderLock() {
    if (--depth_ > 0) return;
    if (fd_ >= 0) ::close(fd_);
}

ScopedFolderLockHook::ScopedFolderLockHook(FolderLockHook hook) : previous_(std::move(LockHook())) {
    LockHook() = std::move(hook);
}

ScopedFolderLockHook::~ScopedFolderLockHook() { LockHook() = std::move(previous_); }

namespace {

constexpr const char* kForward = "forward";
constexpr const char* kBackward = "backward";
constexpr const char* kJournalEnd = ".commit";

// One step of a change, by names inside the journal's folder. A file
// replaced has a temporary copy; a file removed has none; a rename has no
// target but a From and a To (paths relative to the folder).
struct Entry {
    std::string Target;
    std::string Temporary;
    std::string Backup;  // empty: the file did not exist before the change
    std::string From, To;
    bool IsRename() const { return Target.empty(); }
    bool IsRemoval() const { return !Target.empty() && Temporary.empty(); }
};

bool Fail(std::string* error, const std::string& why) {
    if (error && error->empty()) *error = why;
    return false;
}

std::string Reason() { return std::strerror(errno); }

std::string FolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string In(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

bool Exists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}


// Writes bytes to a new file and flushes it to disk, with the permissions of
// the file it will replace (or the usual ones for a new file).
bool WriteSynced(const std::string& path, const std::string& bytes, const std::string& modelPath, std::string* error) {
    mode_t mode = 0644;
    struct stat st{};
    if (::stat(modelPath.c_str(), &st) == 0) mode = st.st_mode & 07777;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return Fail(error, "Cannot create " + path + ": " + Reason());
    ::fchmod(fd, mode);
    // A fault asked for by a test leaves half a file, as a full disk would.
    const bool fault = WriteStepFails("temporary", path);
    bool ok = WriteAll(fd, std::string_view(bytes).substr(0, fault ? bytes.size() / 2 : bytes.size()));
    std::string why = ok ? std::string() : Reason();
    if (ok && fault) {
        ok = false;
        why = "no space left (test)";
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = Reason();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Reason();
    }
    if (!ok) {
        ::unlink(path.c_str());
        return Fail(error, "Cannot write " + path + ": " + why);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Keeps the old file under a second name: a hard link costs nothing; where
// the file system has none, a copy.
bool KeepBackup(const std::string& target, const std::string& backup, std::string* error) {
    ::unlink(backup.c_str());
    if (WriteStepFails("backup", target)) return Fail(error, "Cannot keep a copy of " + target + " (test)");
    if (::link(target.c_str(), backup.c_str()) == 0) return true;
    auto bytes = ReadFileBytes(target);
    if (!bytes) return Fail(error, "Cannot read " + target + ": " + Reason());
    return WriteSynced(backup, *bytes, target, error);
}

// Journal lines: "target TAB temporary TAB backup" for a file replaced (no
// temporary: removed), "TAB from TAB to" for a rename.
std::string JournalText(const char* mode, const std::vector<Entry>& entries) {
    std::vector<std::string> lines = {mode};
    for (const auto& e : entries)
        lines.push_back(e.IsRename() ? "\t" + e.From + "\t" + e.To : e.Target + "\t" + e.Temporary + "\t" + e.Backup);
    return JoinLines(lines);
}

bool WriteJournal(const std::string& journalPath, const char* mode, const std::vector<Entry>& entries,
                  std::string* error) {
    if (WriteStepFails("journal", journalPath)) return Fail(error, "Cannot write " + journalPath + " (test)");
    return WriteFileAtomic(journalPath, JournalText(mode, entries), error);
}

// A zero byte would end the name the system is given early: "bol.txt\0x"
// would act on bol.txt, and a name that is only "\0" on the folder itself.
bool IsPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\0') == std::string::npos && name != "." && name != "..";
}

// A path below the folder: relative, without empty, "." or ".." parts, and
// without a zero byte.
bool IsInside(const std::string& relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = relative.find('/', start);
        const std::string part = relative.substr(start, slash == std::string::npos ? slash : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

bool ReadJournal(const std::string& journalPath, std::string& mode, std::vector<Entry>& entries, std::string* error) {
    auto lines = ReadLines(journalPath);
    if (!lines || lines->empty()) return Fail(error, "Cannot read " + journalPath);
    const std::string notJournal = journalPath + " is not a change journal";
    mode = (*lines)[0];
    if (mode != kForward && mode != kBackward) return Fail(error, notJournal);
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (line.empty()) continue;
        std::size_t a = line.find('\t');
        std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) return Fail(error, notJournal);
        Entry e;
        if (a == 0) {
            // A rename, never reaching outside the folder.
            e.From = line.substr(1, b - 1);
            e.To = line.substr(b + 1);
            if (!IsInside(e.From) || !IsInside(e.To)) return Fail(error, notJournal);
        } else {
            e.Target = line.substr(0, a);
            e.Temporary = line.substr(a + 1, b - a - 1);
            e.Backup = line.substr(b + 1);
            // Names only: a journal never reaches outside its own folder.
            for (const std::string* name : {&e.Target, &e.Temporary, &e.Backup})
                if (!IsPlainName(*name)) return Fail(error, notJournal);
            if (e.Temporary.empty() && e.Backup.empty()) return Fail(error, notJournal);
        }
        entries.push_back(std::move(e));
    }
    return true;
}

// Brings every file to the state the journal's mode asks for. Each step can
// be repeated, so a crash in here is mended by running it again.
bool Settle(const std::string& folder, const std::string& mode, const std::vector<Entry>& entries,
            std::string* error) {
    bool ok = true;
    std::set<std::string> folders = {folder};
    auto rename = [&](const std::string& from, const std::string& to) {
        const std::string a = In(folder, from), b = In(folder, to);
        folders.insert(FolderOf(b));
        // Done already, or undone already; and never over another file.
        if (!Exists(a) || Exists(b)) return;
        std::string why;
        if (!RenameNoReplace(a, b, &why)) ok = Fail(error, "Cannot rename " + a + " to " + b + ": " + why);
    };
    if (mode == kForward) {
        for (const auto& e : entries) {
            if (e.IsRename()) continue;
            const std::string target = In(folder, e.Target);
            if (e.IsRemoval()) {
                if (Exists(target) && ::unlink(target.c_str()) != 0)
                    ok = Fail(error, "Cannot remove " + target + ": " + Reason());
                continue;
            }
            const std::string temp = In(folder, e.Temporary);
            if (Exists(temp) && std::rename(temp.c_str(), target.c_str()) != 0)
                ok = Fail(error, "Cannot replace " + target + ": " + Reason());
        }
        for (const auto& e : entries)
            if (e.IsRename()) rename(e.From, e.To);
    } else {
        for (auto e = entries.rbegin(); e != entries.rend(); ++e)
            if (e->IsRename()) rename(e->To, e->From);
        for (const auto& e : entries) {
            if (e.IsRename()) continue;
            const std::string target = In(folder, e.Target);
            const std::string backup = e.Backup.empty() ? std::string() : In(folder, e.Backup);
            const std::string temp = e.Temporary.empty() ? std::string() : In(folder, e.Temporary);
            if (!temp.empty() && Exists(temp)) {
                // Never put in place: the old file is still there, and its
                // kept copy goes with the new one. Kept, it would be put back
                // by a second settle (the new copy gone, the step could not
                // tell this file from one that was replaced), after a first
                // that stopped at another file.
                if (!backup.empty()) ::unlink(backup.c_str());
                ::unlink(temp.c_str());
            } else if (!backup.empty()) {
                if (!Exists(backup)) continue;
                if (WriteStepFails("put back", target))
                    ok = Fail(error, "Cannot put back " + target + " (test)");
                else if (std::rename(backup.c_str(), target.c_str()) != 0)
                    ok = Fail(error, "Cannot put back " + target + ": " + Reason());
            } else if (!e.IsRemoval() && Exists(target) && ::unlink(target.c_str()) != 0) {
                ok = Fail(error, "Cannot remove " + target + ": " + Reason());
            }
        }
    }
    if (!ok) return false;
    for (const auto& f : folders) SyncFolder(f);
    for (const auto& e : entries)
        if (!e.Backup.empty()) ::unlink(In(folder, e.Backup).c_str());
    return true;
}

// Settles one journal; the folder's lock is held.
bool FinishLocked(const std::string& journalPath, std::string* error) {
    if (!Exists(journalPath)) return true;
    std::string mode;
    std::vector<Entry> entries;
    if (!ReadJournal(journalPath, mode, entries, error)) return false;
    if (!Settle(FolderOf(journalPath), mode, entries, error)) return false;
    if (::unlink(journalPath.c_str()) != 0 && errno != ENOENT)
        return Fail(error, "Cannot remove " + journalPath + ": " + Reason());
    return true;
}

std::vector<std::string> JournalsOf(const std::string& folder) {
    std::vector<std::string> journals;
    for (const auto& name : ListFiles(folder, std::string("*") + kJournalEnd))
        if (name.ends_with(kJournalEnd)) journals.push_back(In(folder, name));
    return journals;
}

// Settles every journal of the folder; the folder's lock is held.
int FinishAllLocked(const std::string& folder, std::vector<std::string>& problems) {
    int settled = 0;
    for (const auto& journal : JournalsOf(folder)) {
        std::string error;
        if (FinishLocked(journal, &error))
            ++settled;
        else
            problems.push_back(error);
    }
    return settled;
}

// The temporary copy and the kept old file of a change of journal `stem`.
std::string TemporaryName(const std::string& name, const std::string& stem) { return "." + name + "." + stem + ".new"; }
std::string BackupName(const std::string& name, const std::string& stem) { return "." + name + "." + stem + ".old"; }

// A name a change gives its copies: hidden, ending in ".new" or ".old".
bool IsChangeTemporaryName(const std::string& name) {
    return name.size() > 5 && name.front() == '.' && (name.ends_with(".new") || name.ends_with(".old"));
}

}  // namespace

bool ReplaceFilesTogether(const std::string& journalPath, const std::vector<FileReplacement>& files,
                          std::string* error, bool* leftAsWas) {
    return ReplaceFilesTogether(journalPath, files, {}, error, leftAsWas);
}

bool ReplaceFilesTogether(const std::string& journalPath, const std::vector<FileReplacement>& files,
                          const std::vector<FileRename>& renames, std::string* error, bool* leftAsWas) {
    if (error) error->clear();
    if (leftAsWas) *leftAsWas = true;
    const std::string folder = FolderOf(journalPath);
    const std::string journalName = fs::path(journalPath).filename().string();
    if (!journalName.ends_with(kJournalEnd) || journalName.size() == std::strlen(kJournalEnd))
        return Fail(error, journalPath + " is not a name for a change journal");
    const std::string stem = journalName.substr(0, journalName.size() - std::strlen(kJournalEnd));
    std::vector<Entry> entries;
    for (const auto& f : files) {
        if (FolderOf(f.Path) != folder) return Fail(error, f.Path + " is not in the folder of " + journalPath);
        const std::string name = fs::path(f.Path).filename().string();
        entries.push_back({name, f.Remove ? std::string() : TemporaryName(name, stem), BackupName(name, stem), {}, {}});
    }
    for (const auto& r : renames) {
        Entry e;
        const fs::path base = fs::path(folder).lexically_normal();
        e.From = fs::path(r.From).lexically_normal().lexically_relative(base).generic_string();
        e.To = fs::path(r.To).lexically_normal().lexically_relative(base).generic_string();
        if (!IsInside(e.From) || !IsInside(e.To))
            return Fail(error, r.From + " or " + r.To + " is not below the folder of " + journalPath);
        entries.push_back(std::move(e));
    }

    FolderLock lock(folder);
    // Changes a crash interrupted are settled first: their copies must not
    // be taken for this change's, and a journal must not be overwritten
    // while it still holds the way back.
    std::vector<std::string> pending;
    if (FinishAllLocked(folder, pending) > 0)
        return Fail(error, "An interrupted earlier change of these files was completed first; nothing of this change "
                           "was made, as it was built on the files before. Please try again.");
    if (!pending.empty()) return Fail(error, "An earlier change could not be completed: " + pending.front());

    auto cleanUp = [&] {
        for (const auto& e : entries) {
            if (!e.Temporary.empty()) ::unlink(In(folder, e.Temporary).c_str());
            if (!e.Backup.empty()) ::unlink(In(folder, e.Backup).c_str());
        }
    };

    // 1. Every new content complete on disk; nothing replaced yet.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].Remove) continue;
        if (!WriteSynced(In(folder, entries[i].Temporary), files[i].Bytes, files[i].Path, error)) {
            cleanUp();
            return false;
        }
    }
    // 2. The old files kept, so a failure below can put them back.
    for (auto& e : entries) {
        if (e.IsRename()) continue;
        const std::string target = In(folder, e.Target);
        if (!Exists(target)) {
            e.Backup.clear();
        } else if (!KeepBackup(target, In(folder, e.Backup), error)) {
            cleanUp();
            return false;
        }
    }
    std::erase_if(entries, [](const Entry& e) { return e.IsRemoval() && e.Backup.empty(); });  // nothing to remove
    // 3. From here on the change is decided: a crash is completed by the journal.
    if (!WriteJournal(journalPath, kForward, entries, error)) {
        cleanUp();
        ::unlink(journalPath.c_str());
        return false;
    }
    // 4. The copies take the files' places, the files that go are removed,
    // then the renames.
    auto step = [&](const Entry& e) -> bool {
        std::string why = "test";
        if (e.IsRename()) {
            const std::string from = In(folder, e.From), to = In(folder, e.To);
            if (!WriteStepFails("rename", from) && RenameNoReplace(from, to, &why)) return true;
            return Fail(error, "Cannot rename " + from + " to " + to + ": " + why);
        }
        const std::string target = In(folder, e.Target);
        if (e.IsRemoval()) {
            if (!WriteStepFails("remove", target)) {
                if (::unlink(target.c_str()) == 0) return true;
                why = Reason();
            }
            return Fail(error, "Cannot remove " + target + ": " + why);
        }
        if (!WriteStepFails("replace", target)) {
            if (std::rename(In(folder, e.Temporary).c_str(), target.c_str()) == 0) return true;
            why = Reason();
        }
        return Fail(error, "Cannot replace " + target + ": " + why);
    };
    bool done = true;
    for (const auto& e : entries)
        if (!e.IsRename() && !(done = step(e))) break;
    for (const auto& e : entries)
        if (done && e.IsRename() && !(done = step(e))) break;
    if (!done) {
        // Undo what was put in place. The journal says so first, so that a
        // crash while undoing is undone too, not completed.
        WriteJournal(journalPath, kBackward, entries, nullptr);
        std::string ignored;
        if (Settle(folder, kBackward, entries, &ignored))
            ::unlink(journalPath.c_str());
        else if (leftAsWas)
            *leftAsWas = false;
        return false;
    }
    // 5. The kept old files and the journal go. Left behind (a crash, or a
    // test that stops here), the next settling only removes them.
    if (WriteStepFails("clean up", journalPath)) return true;
    std::string settleError;
    if (Settle(folder, kForward, entries, &settleError)) ::unlink(journalPath.c_str());
    return true;
}

bool FinishInterruptedReplacement(const std::string& journalPath, std::string* error) {
    if (error) error->clear();
    if (!Exists(journalPath)) return true;
    FolderLock lock(FolderOf(journalPath));
    return FinishLocked(journalPath, error);
}

bool FinishInterruptedReplacements(const std::string& folder, std::string* error) {
    if (error) error->clear();
    if (JournalsOf(folder).empty()) return true;
    FolderLock lock(folder);
    std::vector<std::string> problems;
    FinishAllLocked(folder, problems);
    return problems.empty() || Fail(error, problems.front());
}

FolderSettlement SettleFolder(const std::string& folder) {
    FolderSettlement out;
    if (!FolderExists(folder)) return out;
    FolderLock lock(folder);
    out.Settled = FinishAllLocked(folder, out.Problems);
    // The copies a journal left in the folder still names are its way back.
    std::set<std::string> named;
    bool known = true;
    for (const auto& journal : JournalsOf(folder)) {
        std::string mode;
        std::vector<Entry> entries;
        if (!ReadJournal(journal, mode, entries, nullptr)) known = false;
        for (const auto& e : entries) named.insert({e.Temporary, e.Backup});
    }
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) names.push_back(entry.path().filename().string());
    for (const auto& name : names) {
        if (IsChangeTemporaryName(name)) {
            // No change is under way while the lock is held: a copy that no
            // journal names was left by a change stopped before its journal.
            if (known && !named.count(name) && ::unlink(In(folder, name).c_str()) == 0) ++out.Removed;
        } else if (IsRewriteTemporaryName(name) && RemoveAbandonedRewrite(In(folder, name))) {
            ++out.Removed;
        }
    }
    return out;
}

}  // namespace platform

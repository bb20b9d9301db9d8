#pragma once
// Replacing several files of one folder as one change: all of them take their
// new content, or none does. Files that only make sense together (a record
// file and its character file, a change and its log entry, the common lists
// and photographs that follow a species' name) go through here, so a failure
// or a crash never leaves one new beside another old.
//
// How: every new content is written to a temporary copy beside its file and
// flushed; the old files are kept under a second name; a small journal file
// ("<name>.commit" in the folder) records the change; then the copies are
// renamed over the files, files that go are removed, and files to be renamed
// (photographs in a folder below) take their new names. A failure on the way
// puts everything back. A crash leaves the journal behind, and the journal is
// settled (the change completed, or undone when it was being undone) before
// the files are next read: at the next start, and before any later change of
// the folder.
//
// The temporary names carry the journal's name (".bol.txt.bol.new" beside
// "bol.txt" for the journal "bol.commit"), so two journals never share one.
// One change at a time per folder: a change and the settling of a journal
// hold a lock on the folder, which the system releases when a program ends
// (killed too), so a second running copy of the program waits for a change
// in progress instead of settling it under the first one's hands.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The one change at a time of a folder: an exclusive lock on the folder
// itself (no file is made for it), released by the system when the program
// ends. A change takes it before it reads the files it builds on and keeps
// it until its files are in place, so a second running copy can neither
// read them half changed nor put back what it read before. Taken once per
// thread: locks taken inside a held one (the commit of a change whose
// caller locked the folder) pass through.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
    static thread_local int depth_;
};

// A test seam: called each time a folder's lock has just been taken (not
// when a held one is taken again), so a test can let "another copy" change
// the folder at that very moment. The program never installs one.
using FolderLockHook = std::function<void(const std::string& folder)>;
class ScopedFolderLockHook {
public:
    explicit ScopedFolderLockHook(FolderLockHook hook);
    ~ScopedFolderLockHook();
    ScopedFolderLockHook(const ScopedFolderLockHook&) = delete;
    ScopedFolderLockHook& operator=(const ScopedFolderLockHook&) = delete;

private:
    FolderLockHook previous_;
};

struct FileReplacement {
    std::string Path;    // the file to replace (it need not exist yet)
    std::string Bytes;   // its whole new content
    bool Remove = false; // the file goes instead (Bytes unused); nothing when it does not exist
};

// A file that takes another name in the journal's folder or a folder below
// it (a photograph renamed with its species). Never over an existing file.
struct FileRename {
    std::string From;
    std::string To;
};

// Replaces every file with its new content, then makes the renames. All
// files must lie in the folder of `journalPath` (renames also below it), and
// the journal's name must end in ".commit". False (with a reason in *error)
// when anything failed; *leftAsWas then tells whether every file is as it
// was (false only when putting the old files back failed too: the journal
// then stays, and the next start puts them back). A change that finds an
// interrupted one still pending settles it and refuses itself: its new
// contents were built on files that were not yet whole (callers settle the
// folder before they read, so this guards against a missed call).
bool ReplaceFilesTogether(const std::string& journalPath, const std::vector<FileReplacement>& files,
                          std::string* error = nullptr, bool* leftAsWas = nullptr);
bool ReplaceFilesTogether(const std::string& journalPath, const std::vector<FileReplacement>& files,
                          const std::vector<FileRename>& renames, std::string* error = nullptr,
                          bool* leftAsWas = nullptr);

// Completes (or undoes) a replacement that was interrupted, as its journal
// says, and removes the journal. True when nothing was pending or the files
// are whole again; false (reason in *error) when the journal could not be
// read or a step failed, in which case the journal stays for the next try.
bool FinishInterruptedReplacement(const std::string& journalPath, std::string* error = nullptr);

// Settles every journal of the folder ("*.commit"): to be called before the
// files a change builds its new contents on are read. False (with the first
// problem in *error) when one could not be settled.
bool FinishInterruptedReplacements(const std::string& folder, std::string* error = nullptr);

// What settling a folder did.
struct FolderSettlement {
    std::vector<std::string> Problems;  // journals that could not be settled, and why
    int Settled = 0;                    // interrupted changes completed or undone
    int Removed = 0;                    // abandoned temporary files removed
};

// Settles every journal of the folder ("*.commit"), then removes the
// temporary files the program's writers leave when they are stopped before
// they finish: the copies of a change (".<file>.<journal>.new" and ".old",
// ".<file>.new" and ".old" of earlier versions) that no journal left in the
// folder names, and the copies of a single rewrite (".<file>.XXXXXX") that
// no writer holds open. Other files are never touched.
FolderSettlement SettleFolder(const std::string& folder);

}  // namespace platform

// Several files replaced as one change, a failure at any step undone, and a
// change a crash interrupted completed (or undone) from its journal.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/WriteFaults.h"
#include "tests/support/KillAtStep.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::TempDir;

std::map<std::string, std::string> Contents(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files[e.path().filename().string()] = dir.Read(e.path().filename().string());
    return files;
}

std::vector<platform::FileReplacement> NewPair(const TempDir& dir) {
    return {{dir / "a.txt", "new a"}, {dir / "b.dta", "new b"}, {dir / "log.txt", "new log"}};
}

TEST(FileCommit, ReplacesEveryFileAndLeavesNothingElse) {
    TempDir dir;
    dir.Write("a.txt", "old a");
    dir.Write("b.dta", "old b");
    std::string error;
    ASSERT_TRUE(platform::ReplaceFilesTogether(dir / "x.commit", NewPair(dir), &error)) << error;
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{
                                 {"a.txt", "new a"}, {"b.dta", "new b"}, {"log.txt", "new log"}}));
}

TEST(FileCommit, AFailureAtAnyStepLeavesTheOldFiles) {
    // Steps: 3 temporary copies, 2 backups (log.txt is new), the journal, 3 renames.
    for (int failing = 0; failing < 9; ++failing) {
        SCOPED_TRACE(failing);
        TempDir dir;
        dir.Write("a.txt", "old a");
        dir.Write("b.dta", "old b");
        const auto before = Contents(dir);
        int call = 0;
        platform::ScopedWriteFault fault([&](std::string_view, const std::string&) { return call++ == failing; });
        std::string error;
        EXPECT_FALSE(platform::ReplaceFilesTogether(dir / "x.commit", NewPair(dir), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Contents(dir), before);
    }
}

TEST(FileCommit, FilesOutsideTheJournalsFolderAreRefused) {
    TempDir dir, other;
    dir.Write("a.txt", "old a");
    std::string error;
    EXPECT_FALSE(platform::ReplaceFilesTogether(dir / "x.commit", {{dir / "a.txt", "x"}, {other / "b.txt", "y"}}, &error));
    EXPECT_EQ(dir.Read("a.txt"), "old a");
    EXPECT_FALSE(platform::FileExists(other / "b.txt"));
}

// The folder as a crash left it in the middle of the renames: a.txt already
// new, b.dta still old with its new copy waiting, log.txt not yet there.
void Interrupted(const TempDir& dir, const char* mode) {
    dir.Write("a.txt", "new a");
    dir.Write(".a.txt.old", "old a");
    dir.Write("b.dta", "old b");
    dir.Write(".b.dta.new", "new b");
    dir.Write(".b.dta.old", "old b");
    dir.Write(".log.txt.new", "new log");
    dir.Write("x.commit", std::string(mode) + "\r\na.txt\t.a.txt.new\t.a.txt.old\r\nb.dta\t.b.dta.new\t.b.dta.old\r\n"
                                              "log.txt\t.log.txt.new\t\r\n");
}

TEST(FileCommit, ACrashInTheMiddleIsCompletedFromTheJournal) {
    TempDir dir;
    Interrupted(dir, "forward");
    std::string error;
    ASSERT_TRUE(platform::FinishInterruptedReplacement(dir / "x.commit", &error)) << error;
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{
                                 {"a.txt", "new a"}, {"b.dta", "new b"}, {"log.txt", "new log"}}));
    // Nothing pending any more: a second call does nothing.
    EXPECT_TRUE(platform::FinishInterruptedReplacement(dir / "x.commit", &error));
}

TEST(FileCommit, ACrashWhileUndoingIsUndoneFromTheJournal) {
    TempDir dir;
    Interrupted(dir, "backward");
    dir.Write("log.txt", "new log");  // put in place before the failure
    platform::RemoveFile(dir / ".log.txt.new");
    std::string error;
    ASSERT_TRUE(platform::FinishInterruptedReplacement(dir / "x.commit", &error)) << error;
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"a.txt", "old a"}, {"b.dta", "old b"}}));
}

// An undo that stops at a rename it cannot make (the photo's folder is gone)
// is tried again at the next start: the file whose new copy was never put in
// place stays as it is, whatever its kept copy holds.
TEST(FileCommit, AnUndoThatStoppedChangesNothingWhenTriedAgain) {
    TempDir dir;
    dir.Write("b.dta", "old b");
    dir.Write(".b.dta.new", "new b");
    dir.Write(".b.dta.old", "old b, as kept");
    dir.Write("y.jpg", "photo");
    dir.Write("x.commit", "backward\r\nb.dta\t.b.dta.new\t.b.dta.old\r\n\tgone/x.jpg\ty.jpg\r\n");
    std::string error;
    EXPECT_FALSE(platform::FinishInterruptedReplacement(dir / "x.commit", &error));
    const auto once = Contents(dir);
    EXPECT_EQ(once.at("b.dta"), "old b");
    EXPECT_FALSE(platform::FinishInterruptedReplacement(dir / "x.commit", &error));
    EXPECT_EQ(Contents(dir), once);
}

TEST(FileCommit, AJournalThatPointsOutsideItsFolderIsNotFollowed) {
    TempDir dir, other;
    other.Write("victim.txt", "keep");
    dir.Write(".v.new", "overwrite");
    const std::string outside = std::filesystem::relative(other / "victim.txt", dir.path()).string();
    dir.Write("x.commit", "forward\r\n" + outside + "\t.v.new\t\r\n");
    std::string error;
    EXPECT_FALSE(platform::FinishInterruptedReplacement(dir / "x.commit", &error));
    EXPECT_EQ(other.Read("victim.txt"), "keep");
    EXPECT_TRUE(platform::FileExists(dir / "x.commit"));  // kept for whoever mends it
}

// A zero byte in a name would make the system act on the name before it
// (here the folder itself): such a journal is damaged, and nothing is done.
TEST(FileCommit, AJournalWithAZeroByteInANameIsNotFollowed) {
    const std::string zero(1, '\0');
    const std::string journals[] = {
        "backward\r\nbol.txt\t" + zero + "x.new\t.bol.txt.old\r\n",  // the copy's check would find the folder
        "forward\r\nbol.txt" + zero + "y\t.bol.txt.new\t\r\n",        // would replace bol.txt under another name
        "forward\r\n\ta.jpg" + zero + "\tb.jpg\r\n",                    // a rename
    };
    for (const auto& text : journals) {
        SCOPED_TRACE(text);
        TempDir dir;
        dir.Write("bol.txt", "new");
        dir.Write(".bol.txt.old", "old");
        dir.Write(".bol.txt.new", "newer");
        dir.Write("a.jpg", "photo");
        dir.Write("x.commit", text);
        std::string error;
        EXPECT_FALSE(platform::FinishInterruptedReplacement(dir / "x.commit", &error));
        EXPECT_NE(error.find("is not a change journal"), std::string::npos) << error;
        EXPECT_EQ(dir.Read("bol.txt"), "new");
        EXPECT_EQ(dir.Read(".bol.txt.old"), "old");
        EXPECT_EQ(dir.Read("a.jpg"), "photo");
        EXPECT_TRUE(platform::FileExists(dir / "x.commit"));
    }
}

// A change that finds an interrupted one pending settles it, and refuses
// itself once: its new content was built on the files before.
TEST(FileCommit, AnUnfinishedChangeIsSettledBeforeTheNextOne) {
    TempDir dir;
    Interrupted(dir, "forward");
    std::string error;
    bool leftAsWas = false;
    EXPECT_FALSE(platform::ReplaceFilesTogether(dir / "x.commit", {{dir / "a.txt", "newer a"}}, &error, &leftAsWas));
    EXPECT_TRUE(leftAsWas);
    EXPECT_NE(error.find("try again"), std::string::npos) << error;
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{
                                 {"a.txt", "new a"}, {"b.dta", "new b"}, {"log.txt", "new log"}}));
    ASSERT_TRUE(platform::ReplaceFilesTogether(dir / "x.commit", {{dir / "a.txt", "newer a"}}, &error)) << error;
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{
                                 {"a.txt", "newer a"}, {"b.dta", "new b"}, {"log.txt", "new log"}}));
}

}  // namespace

namespace {

// Files only, as a user sees the folder.
std::map<std::string, std::string> Tree(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        if (e.is_regular_file()) {
            const std::string rel = std::filesystem::relative(e.path(), dir.path()).string();
            files[rel] = dir.Read(rel);
        }
    return files;
}

// A change of every kind: a file replaced, a file made, a file removed and a
// photograph renamed in a folder below.
struct MixedChange {
    std::vector<platform::FileReplacement> files;
    std::vector<platform::FileRename> renames;
    explicit MixedChange(const TempDir& dir) {
        dir.Write("a.txt", "old a");
        dir.Write("gone.txt", "old gone");
        dir.Write("Images_N/Old name # X.jpg", "jpeg");
        files = {{dir / "a.txt", "new a"}, {dir / "log.txt", "new log"}, {dir / "gone.txt", "", true}};
        renames = {{dir / "Images_N/Old name # X.jpg", dir / "Images_N/New name # X.jpg"}};
    }
    bool Run(const TempDir& dir, std::string* error = nullptr, bool* leftAsWas = nullptr) const {
        return platform::ReplaceFilesTogether(dir / "x.commit", files, renames, error, leftAsWas);
    }
};

const std::map<std::string, std::string> kMixedAfter = {
    {"a.txt", "new a"}, {"log.txt", "new log"}, {"Images_N/New name # X.jpg", "jpeg"}};

TEST(FileCommit, RemovalsAndRenamesBelowAreOneChangeWithTheFiles) {
    {
        TempDir dir;
        MixedChange change(dir);
        std::string error;
        ASSERT_TRUE(change.Run(dir, &error)) << error;
        EXPECT_EQ(Tree(dir), kMixedAfter);
    }
    // A failure at any step, the last rename included, puts everything back.
    for (int failing = 0;; ++failing) {
        SCOPED_TRACE(failing);
        TempDir dir;
        MixedChange change(dir);
        const auto before = Tree(dir);
        int call = 0;
        std::string step;
        platform::ScopedWriteFault fault([&](std::string_view s, const std::string&) {
            if (call++ != failing) return false;
            step = s;
            return true;
        });
        std::string error;
        bool leftAsWas = false;
        const bool done = change.Run(dir, &error, &leftAsWas);
        if (step.empty()) {
            EXPECT_TRUE(done);
            EXPECT_GE(failing, 8);  // 2 copies, 2 backups, the journal, 2 files, the rename, clean up
            break;
        }
        if (step == "clean up") {
            // Complete; what is left over goes at the next settling.
            EXPECT_TRUE(done);
            platform::SettleFolder(dir.path());
            EXPECT_EQ(Tree(dir), kMixedAfter);
            continue;
        }
        EXPECT_FALSE(done) << step;
        EXPECT_TRUE(leftAsWas);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Tree(dir), before) << step;
    }
}

TEST(FileCommit, ARenameNeverReplacesAFileOfItsNewName) {
    TempDir dir;
    MixedChange change(dir);
    dir.Write("Images_N/New name # X.jpg", "another photo");
    const auto before = Tree(dir);
    std::string error;
    bool leftAsWas = false;
    EXPECT_FALSE(change.Run(dir, &error, &leftAsWas));
    EXPECT_TRUE(leftAsWas);
    EXPECT_NE(error.find("New name # X.jpg"), std::string::npos) << error;
    EXPECT_EQ(Tree(dir), before);
}

// A kill at every step of the change: settling the folder afterwards (as the
// next start does) leaves it all old or all new, and nothing else behind.
TEST(FileCommit, AKillAtAnyStepIsSettledToAllOldOrAllNew) {
    int step = 0;
    for (;; ++step) {
        SCOPED_TRACE(step);
        TempDir dir;
        MixedChange change(dir);
        const auto before = Tree(dir);
        const bool killed = testsupport::KilledAtStep(step, [&] { change.Run(dir); });
        const auto settled = platform::SettleFolder(dir.path());
        EXPECT_TRUE(settled.Problems.empty());
        const auto after = Tree(dir);
        EXPECT_TRUE(after == before || after == kMixedAfter) << after.size();
        if (!killed) {
            EXPECT_EQ(after, kMixedAfter);
            break;
        }
    }
    EXPECT_GE(step, 8);
}

// Two journals of one folder write copies of one shared file (a change log):
// each under its own name, so a change that a crash left pending keeps its
// copy while another change goes through, and is settled first.
TEST(FileCommit, TwoJournalsNeverShareATemporaryNameAndPendingOnesGoFirst) {
    TempDir dir;
    dir.Write("log.txt", "entry 0\r\n");
    // The first change (journal "one") is killed once its journal is
    // written, before its copies are put in place.
    const std::vector<platform::FileReplacement> first = {{dir / "a.txt", "a1"},
                                                          {dir / "log.txt", "entry 0\r\nentry 1\r\n"}};
    const int firstReplace = 4;  // after 2 copies, 1 backup (a.txt is new) and the journal
    ASSERT_TRUE(testsupport::KilledAtStep(firstReplace, [&] { platform::ReplaceFilesTogether(dir / "one.commit", first); }));
    ASSERT_TRUE(platform::FileExists(dir / "one.commit"));
    EXPECT_TRUE(platform::FileExists(dir / ".log.txt.one.new"));
    // The second change, of another journal, builds on what the first made,
    // once it is settled.
    std::string error;
    ASSERT_TRUE(platform::FinishInterruptedReplacements(dir.path(), &error)) << error;
    EXPECT_EQ(dir.Read("log.txt"), "entry 0\r\nentry 1\r\n");
    ASSERT_TRUE(platform::ReplaceFilesTogether(dir / "two.commit",
                                               {{dir / "b.txt", "b2"}, {dir / "log.txt", "entry 0\r\nentry 1\r\nentry 2\r\n"}},
                                               &error))
        << error;
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{
                                 {"a.txt", "a1"}, {"b.txt", "b2"}, {"log.txt", "entry 0\r\nentry 1\r\nentry 2\r\n"}}));
}

TEST(FileCommit, SettlingAFolderFinishesEveryJournalAndRemovesOnlyAbandonedCopies) {
    TempDir dir;
    Interrupted(dir, "forward");
    // Copies of changes stopped before their journals were written, of this
    // version and of earlier ones, and of single rewrites.
    for (const char* name : {".bol.txt.bol.new", ".bolData.dta.allcategories.old", ".gil.txt.new", ".user.txt.old",
                             ".bol.commit.a1B2c3", "._Latin_names.txt.Zz09Qx"})
        dir.Write(name, "left over");
    // What is not the program's own stays: the user's hidden files, names
    // that only look alike.
    for (const char* name : {".hidden", ".notes.txt", ".x.new.txt", "plain.new", ".photo.jpg.abc", ".a.b.c-d_ef"})
        dir.Write(name, "mine");
    // A journal that cannot be settled keeps the copies it names.
    dir.Write("stuck.commit", "sideways\r\n");
    const auto settled = platform::SettleFolder(dir.path());
    ASSERT_EQ(settled.Problems.size(), 1u);
    EXPECT_NE(settled.Problems[0].find("stuck.commit"), std::string::npos);
    EXPECT_EQ(settled.Settled, 1);
    // Nothing of the program's own is removed while a journal it cannot read
    // might name it.
    EXPECT_TRUE(platform::FileExists(dir / ".gil.txt.new"));
    EXPECT_FALSE(platform::FileExists(dir / ".bol.commit.a1B2c3"));
    platform::RemoveFile(dir / "stuck.commit");
    platform::SettleFolder(dir.path());
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"a.txt", "new a"},
                                                                 {"b.dta", "new b"},
                                                                 {"log.txt", "new log"},
                                                                 {".hidden", "mine"},
                                                                 {".notes.txt", "mine"},
                                                                 {".x.new.txt", "mine"},
                                                                 {"plain.new", "mine"},
                                                                 {".photo.jpg.abc", "mine"},
                                                                 {".a.b.c-d_ef", "mine"}}));
}

// A copy being written by another running program, and a change in
// progress in another one, are left alone: settling waits for the change.
TEST(FileCommit, SettlingLeavesWhatAnotherRunningCopyIsWriting) {
    TempDir dir;
    dir.Write(".a.txt.one.new", "in progress");
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The other program: a rewrite copy open and locked, the folder locked.
        const int copy = ::open((dir / ".a.txt.Ab12Cd").c_str(), O_RDWR | O_CREAT, 0600);
        const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
        ::flock(copy, LOCK_EX);
        ::flock(folder, LOCK_EX);
        char c = 1;
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        if (::read(release[0], &c, 1) != 1) ::_exit(1);
        ::flock(folder, LOCK_UN);
        if (::read(release[0], &c, 1) != 1) ::_exit(1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    platform::FolderSettlement settled;
    std::thread settling([&] { settled = platform::SettleFolder(dir.path()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(platform::FileExists(dir / ".a.txt.one.new"));  // waiting for the folder
    ASSERT_EQ(::write(release[1], &c, 1), 1);  // the other's change ends
    settling.join();
    EXPECT_EQ(settled.Removed, 1);
    EXPECT_FALSE(platform::FileExists(dir / ".a.txt.one.new"));
    EXPECT_TRUE(platform::FileExists(dir / ".a.txt.Ab12Cd"));  // still being written
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    platform::SettleFolder(dir.path());
    EXPECT_FALSE(platform::FileExists(dir / ".a.txt.Ab12Cd"));  // its writer is gone
}

}  // namespace

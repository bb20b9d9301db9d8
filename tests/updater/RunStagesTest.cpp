// A whole run with something happening between its steps, as another user
// or program might do it: folders swapped after their check, a program
// started during the backup, the run killed half way and run again.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/Version.h"
#include "tests/support/TempDir.h"
#include "tests/updater/FakeProgram.h"
#include "tests/updater/OldInstallFixture.h"
#include "updater/RunRecord.h"
#include "updater/UserData.h"

using namespace updater;
using platform::ScriptedPrompter;
using updatertest::OldInstall;
namespace fs = std::filesystem;

namespace {

bool AnyHas(const std::vector<Problem>& problems, const std::string& part) {
    for (const auto& p : problems)
        if (p.Text().find(part) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Backups(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(kBackupPrefix)) found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// Runs `run` in a child process, which ends the way a kill -9 ends it: no
// clean-up, no destructors. True when the child ended by `_exit(0)` or a
// signal, as planned.
bool InAChild(const std::function<void()>& run) {
    pid_t pid = ::fork();
    if (pid == 0) {
        run();
        std::_Exit(3);  // the kill never came: the test fails
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return (WIFEXITED(status) && WEXITSTATUS(status) == 0) || WIFSIGNALED(status);
}

std::string ProgramBytes(const std::string& version) {
    return std::string("\x7f" "ELF", 4) + std::string(100, '\0') + std::string(platform::kFileVersionTag) + version +
           std::string(1, '\0');
}

}  // namespace

// The folder checked is the folder cleaned: one swapped in at its path
// after the check, or after the plan, is never touched, and the checked
// one is not cleaned under a name that now means something else.
TEST(SwappedAfterTheCheck, ADecoyAtTheFoldersPathIsNeverCleaned) {
    const struct {
        const char* folder;  // "data" or "install"
        Stage when;
    } cases[] = {
        {"data", Stage::Checked},
        {"data", Stage::Planned},
        {"install", Stage::Checked},
        {"install", Stage::Planned},
    };
    for (const auto& c : cases) {
        const bool data = std::string(c.folder) == "data";
        SCOPED_TRACE(std::string(c.folder) + (c.when == Stage::Checked ? " after the check" : " after the plan"));
        OldInstall old;
        old.InstallProgram("2.0.0.0");
        old.WriteDataLoc(old.data);
        old.FillDataFolder(old.data);
        old.FillInstallFolder();
        // The decoy: names the lists and the old release's steps take, but
        // neither gil.txt nor gilData.dta, and plain text files called
        // Sorvanta and quiz.
        const std::string decoy = old.root / "decoy";
        const std::string& swapped = data ? old.data : old.install;
        fs::create_directories(decoy);
        for (const auto& step : old.named)
            for (const auto& f : step.second)
                if (data) OldInstall::Write(decoy + f.substr(old.data.size()), "decoy");
        for (const auto& f : updatertest::kOldProgramFiles) OldInstall::Write(decoy + "/" + f, "decoy");
        OldInstall::Write(decoy + "/Sorvanta", "decoy");
        if (data) {
            fs::remove(decoy + "/gil.txt");
            fs::remove(decoy + "/gilData.dta");
        }
        const auto decoyBefore = OldInstall::Contents(decoy);
        const auto swappedBefore = OldInstall::Contents(swapped);
        ScriptedPrompter prompter;
        UpdaterServices services = OldInstall::Services(prompter);
        services.onStage = [&](Stage at) {
            if (at != c.when) return;
            fs::rename(swapped, old.root / "moved");
            fs::rename(decoy, swapped);
        };
        RunResult r = updater::Run(old.Options(), services);
        EXPECT_EQ(OldInstall::Contents(swapped), decoyBefore);
        EXPECT_EQ(OldInstall::Contents(old.root / "moved"), swappedBefore);
        // Said: in the report, or in the message that stopped the run
        // before the backup could be made.
        std::string said = ProblemReport(r.problems);
        for (const auto& m : prompter.messages) said += "\n" + m.text;
        EXPECT_NE(said.find(swapped + " was replaced"), std::string::npos) << said;
    }
}

// A copy of the old quiz started while the backup is made is seen by the
// look right before the first deletion: nothing is deleted under it.
TEST(RunningCopies, OneStartedDuringTheBackupStopsTheRunBeforeAnyDeletion) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    old.FillInstallFolder();
    ScriptedPrompter prompter;
    UpdaterServices services = OldInstall::Services(prompter);
    services.running = [](const std::string& program, const std::string& folder) {
        SystemProcessTable processes;
        return CheckRunning(program, folder, processes);
    };
    std::unique_ptr<updatertest::FakeProgram> quiz;
    services.onStage = [&](Stage at) {
        if (at == Stage::BackedUp) quiz = std::make_unique<updatertest::FakeProgram>(old.install, "Quiz");
    };
    RunResult r = updater::Run(old.Options(), services);
    ASSERT_TRUE(quiz && quiz->pid() > 0);
    EXPECT_EQ(r.exitCode, kExitStopped);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_NE(prompter.messages.back().text.find("The Quiz is still running"), std::string::npos)
        << prompter.messages.back().text;
    EXPECT_TRUE(r.outcome.deleted.empty());
    for (const auto& [step, files] : old.named)
        for (const auto& f : files) EXPECT_TRUE(OldInstall::Exists(f)) << f;
    for (const auto& f : updatertest::kOldProgramFiles) EXPECT_TRUE(OldInstall::Exists(old.install + "/" + f)) << f;
}

// Release 2.2 without dataloc.txt keeps its data in the per-user folder;
// without the old program a new run would read the oldest release and look
// in the installation folder. The record in the backup carries the run on.
TEST(KilledAndRunAgain, TheNextRunFinishesWhatTheKilledOneDecided) {
    enum class Kill { AfterTheFirstDeletion, RightAfterTheProgramsDeletion, AfterTheBackupProgramGoneSince };
    for (Kill kill : {Kill::AfterTheFirstDeletion, Kill::RightAfterTheProgramsDeletion,
                      Kill::AfterTheBackupProgramGoneSince}) {
        SCOPED_TRACE(static_cast<int>(kill));
        OldInstall old;
        old.InstallProgram("2.2.0.0");
        old.FillDataFolder(old.commonData);
        old.FillInstallFolder();
        const bool killed = InAChild([&] {
            ScriptedPrompter prompter;
            UpdaterServices services = OldInstall::Services(prompter);
            services.onDeleted = [&](const std::string& path) {
                if (kill == Kill::AfterTheFirstDeletion || (kill == Kill::RightAfterTheProgramsDeletion &&
                                                            path == old.program))
                    std::_Exit(0);
            };
            services.onStage = [&](Stage at) {
                if (kill == Kill::AfterTheBackupProgramGoneSince && at == Stage::BackedUp) std::_Exit(0);
            };
            updater::Run(old.Options(), services);
        });
        ASSERT_TRUE(killed);
        if (kill == Kill::AfterTheBackupProgramGoneSince) fs::remove(old.program);
        if (kill != Kill::AfterTheFirstDeletion) {
            ASSERT_FALSE(OldInstall::Exists(old.program));
        }

        ScriptedPrompter prompter;
        RunResult r = old.Run(prompter);
        EXPECT_EQ(r.exitCode, kExitDone);
        EXPECT_EQ(r.state.VersionCode, 220);
        EXPECT_EQ(r.state.oldDataLoc, old.commonData);
        EXPECT_FALSE(AnyHas(r.problems, "holds neither")) << ProblemReport(r.problems);
        for (int step : {200, 210, 211, 220})
            for (const auto& f : old.named[step]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
        for (const auto& d : updatertest::kOldFolders) EXPECT_FALSE(OldInstall::Exists(old.commonData + "/" + d));
        for (const auto& f : updatertest::kUserFiles) EXPECT_TRUE(OldInstall::Exists(old.commonData + "/" + f)) << f;
        // Every record is finished now: a third run starts afresh.
        for (const auto& backup : Backups(old.root / "common")) {
            auto lines = platform::ReadLines(old.root / "common/" + backup + "/" + kRunRecordFile);
            auto record = lines ? ParseRecord(*lines) : std::nullopt;
            ASSERT_TRUE(record) << backup;
            EXPECT_TRUE(record->finished) << backup;
            EXPECT_EQ(record->versionCode, 220);
        }
        EXPECT_FALSE(FindUnfinishedRecord({old.root / "common"}, old.program));
    }
}

// A record lies in a folder its user may write: it is believed only where
// it names what this run could have chosen itself.
TEST(KilledAndRunAgain, ARecordNamingAnotherFolderIsNotBelieved) {
    OldInstall old;
    old.InstallProgram("2.3.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    OldInstall::Write(old.outside + "/gil.txt", "outside");
    OldInstall::Write(old.outside + "/Sorvanta.ini", "outside");
    RunRecord forged{200, old.program, old.install, old.outside, false, {}};
    OldInstall::Write(old.root / "share/" + kBackupPrefix + "2025-02-01/" + kRunRecordFile,
                      RecordText(forged, {}));
    const auto outside = OldInstall::Contents(old.outside);
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_FALSE(r.finishedEarlierRun);
    EXPECT_EQ(r.state.VersionCode, 230);
    EXPECT_EQ(OldInstall::Contents(old.outside), outside);
    for (const auto& f : old.named[230]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
}

// A deleted file's name may hold a line break: in the record's plan it is
// never read as the record's state or release.
TEST(KilledAndRunAgain, AFileNameInThePlanNeverRewritesTheRecord) {
    RunRecord record{230, "/opt/old/Sorvanta", "/opt/old", "/home/u/data", false, {}};
    Plan plan;
    plan.actions.push_back({Action::Kind::DeleteFile, "/home/u/data/a\nState=finished\nVersion=0\n.htm", {}, {}, {}});
    std::vector<std::string> lines;
    std::string text = RecordText(record, plan), line;
    for (char c : text) {
        if (c != '\n') line += c;
        else lines.push_back(std::exchange(line, {}));
    }
    auto read = ParseRecord(lines);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->finished);
    EXPECT_EQ(read->versionCode, 230);
}

// A run record among the data folder's own files (a restored backup brought
// it back) does not stop the next update's backup.
TEST(Backups, ARunRecordInTheDataFolderDoesNotStopTheBackup) {
    OldInstall old;
    old.InstallProgram("2.3.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    OldInstall::Write(old.data + "/" + kRunRecordFile, "QZUpdate: what this update decided\nState=finished\n");
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.exitCode, kExitDone) << ProblemReport(r.problems);
    for (const auto& f : old.named[230]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
}

// A folder that holds this release's programs is this release's own: the
// clean-up of an older release never runs on it, whatever the recorded
// program reads as. A program whose release cannot be read cleans nothing.
TEST(ThisReleasesFolders, AreNeverCleanedAsAnOlderReleasesWhateverTheRecordedProgramSays) {
    const std::string script = "#!/bin/sh\nexec /opt/fendrel/bin/Sorvanta \"$@\"\n";
    const struct {
        const char* name;
        std::string recorded;  // the recorded program's bytes
        bool quizOfThisRelease;
        bool dataloc;          // else the data lies in the installation folder
        const char* reported;
    } cases[] = {
        {"a script, this release's quiz beside it", script, true, true, "holds this release's programs"},
        {"a script, data in the installation folder", script, true, false, "holds this release's programs"},
        {"release 2.0, this release's quiz beside it", ProgramBytes("2.0.0.0"), true, true,
         "holds this release's programs"},
        {"a script and nothing of this release", script, false, true, "is not a compiled program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OldInstall old;
        old.InstallProgram("2.0.0.0");
        OldInstall::Write(old.program, c.recorded);
        if (c.quizOfThisRelease) OldInstall::Write(old.install + "/quiz", ProgramBytes(std::string(platform::kFileVersion)));
        const std::string data = c.dataloc ? old.data : old.install;
        if (c.dataloc) old.WriteDataLoc(old.data);
        // This release's layout: its glossary pictures, its browse pages.
        for (const char* f : {"gil.txt", "gilData.dta", "GlosItem/amanita.jpg", "browse/gilled.htm", "Either/capshape.bmp"})
            OldInstall::Write(data + "/" + f, std::string("live ") + f);
        const auto dataBefore = OldInstall::Contents(data), installBefore = OldInstall::Contents(old.install);
        ScriptedPrompter prompter;
        RunResult r = old.Run(prompter);
        EXPECT_EQ(r.exitCode, kExitDone);
        EXPECT_TRUE(r.plan.actions.empty()) << r.plan.actions.front().path;
        EXPECT_EQ(OldInstall::Contents(data), dataBefore);
        EXPECT_EQ(OldInstall::Contents(old.install), installBefore);
        EXPECT_TRUE(AnyHas(r.problems, c.reported)) << ProblemReport(r.problems);
        EXPECT_EQ(r.backupFolder, "");
    }
}

// The backup gets its name only once every copy is on disk. Here the run is
// killed by the file-size limit while it copies a large file.
TEST(Backups, AKilledBackupKeepsItsIncompleteNameAndTheNextRunSaysSo) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    OldInstall::Write(old.data + "/zzbig.dat", std::string(300000, 'x'));
    const auto before = OldInstall::Contents(old.data);
    const bool killed = InAChild([&] {
        rlimit limit{200000, 200000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        ScriptedPrompter prompter;
        UpdaterServices services = OldInstall::Services(prompter);
        updater::Run(old.Options(), services);
    });
    ASSERT_TRUE(killed);
    const std::string incomplete = std::string(kBackupPrefix) + "2025-03-01" + kIncompleteBackup;
    EXPECT_EQ(Backups(old.root / "share"), std::vector<std::string>{incomplete});
    EXPECT_EQ(OldInstall::Contents(old.data), before);  // nothing deleted

    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.exitCode, kExitDone);
    EXPECT_TRUE(AnyHas(r.problems, old.root / "share/" + incomplete + " is the copy of an update that stopped"))
        << ProblemReport(r.problems);
    EXPECT_EQ(Backups(old.root / "share"),
              (std::vector<std::string>{incomplete, std::string(kBackupPrefix) + "2025-03-01_2"}));
    EXPECT_EQ(r.backupFolder, old.root / "share/" + kBackupPrefix + "2025-03-01_2");
    EXPECT_EQ(platform::ReadFileBytes(r.backupFolder + "/zzbig.dat").value_or("").size(), 300000u);
}

TEST(Backups, ARootRunGivesTheBackupToTheOwnerOfTheDataFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give files away";
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    old.FillInstallFolder();
    const uid_t user = 4242;
    const gid_t group = 4343;
    ASSERT_EQ(::chown(old.data.c_str(), user, group), 0);
    for (const auto& e : fs::recursive_directory_iterator(old.data))
        ASSERT_EQ(::lchown(e.path().c_str(), user, group), 0);
    ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    ASSERT_EQ(r.exitCode, kExitDone);
    ASSERT_FALSE(r.backupFolder.empty());
    std::vector<std::string> all = {r.backupFolder};
    for (const auto& e : fs::recursive_directory_iterator(r.backupFolder)) all.push_back(e.path().string());
    EXPECT_GT(all.size(), 20u);  // the data files, the deleted ones, those of the installation, the record
    for (const auto& path : all) {
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_uid, user) << path;
        EXPECT_EQ(st.st_gid, group) << path;
    }
}

// A data file the lists name too is copied once, as the same file; a file
// put in its place after the plan is another file meant for the same place
// in the copy, and the run stops before deleting anything.
TEST(SwappedAfterTheCheck, AListedDataFileReplacedAfterThePlanStopsTheBackup) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    const std::string listed = old.data + "/Sorvanta.ini";  // named by 20_delete.txt, at the top of the data
    ASSERT_TRUE(old.named[200].count(listed));
    ScriptedPrompter prompter;
    UpdaterServices services = OldInstall::Services(prompter);
    services.onStage = [&](Stage at) {
        if (at != Stage::Planned) return;
        fs::rename(listed, old.root / "Sorvanta.ini.planned");
        OldInstall::Write(listed, "written after the plan");
    };
    const auto outside = OldInstall::Contents(old.outside);
    RunResult r = updater::Run(old.Options(), services);
    EXPECT_EQ(r.exitCode, kExitStopped);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_NE(prompter.messages.back().text.find(listed + " was replaced"), std::string::npos)
        << prompter.messages.back().text;
    EXPECT_TRUE(r.outcome.deleted.empty());
    EXPECT_EQ(platform::ReadFileBytes(listed).value_or(""), "written after the plan");
    for (const auto& f : old.named[200]) {
        if (f == listed) continue;
        EXPECT_TRUE(OldInstall::Exists(f)) << f;
    }
    EXPECT_EQ(Backups(old.root / "share"), std::vector<std::string>{});
}

// Backups of one day are numbered; the newest record is the one of the
// latest day with the highest number, not the last name in text order.
TEST(KilledAndRunAgain, TheNewestUnfinishedRecordIsTheLatestBackupByDayAndNumber) {
    struct Case {
        std::vector<std::pair<std::string, std::int16_t>> backups;  // name suffix, version code
        std::int16_t newest;
    };
    const Case cases[] = {
        {{{"2026-12-18", 1}, {"2026-12-18_2", 2}}, 2},
        {{{"2026-12-18_9", 9}, {"2026-12-18_10", 10}, {"2026-12-18", 1}}, 10},
        {{{"2026-12-18_10", 10}, {"2026-12-19", 19}}, 19},
    };
    for (const auto& c : cases) {
        testsupport::TempDir root;
        for (const auto& [suffix, code] : c.backups) {
            RunRecord record;
            record.versionCode = code;
            record.program = "/opt/Sorvanta";
            root.Write(kBackupPrefix + suffix + "/" + kRunRecordFile, RecordText(record, Plan{}));
        }
        auto found = FindUnfinishedRecord({root.path()}, "/opt/Sorvanta");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->versionCode, c.newest) << found->backupFolder;
    }
}

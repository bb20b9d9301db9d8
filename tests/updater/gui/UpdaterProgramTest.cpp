// The updater as it is shipped: the running-program marks it looks at, the
// version built into the programs, the lists beside it, and QZUpdate run as
// a separate process the way an installer runs it.
#include <gtest/gtest.h>
#include <thread>
#include <chrono>
#include <atomic>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <sys/wait.h>
#include <unistd.h>

#include "data/SampleData.h"
#include "platform/Version.h"
#include "platform/gui/RunningMark.h"
#include "tests/updater/OldInstallFixture.h"
#include "updater/Version.h"
#include "updater/gui/ProgramRuns.h"

using namespace updater;
using updatertest::OldInstall;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
};

// Runs QZUpdate; a run that shows a box would wait for a click, so it fails
// the test instead of hanging it.
ProgramRun RunQZUpdate(const QStringList& args) {
    QProcess p;
    p.start(QZUPDATE_PROGRAM, args);
    ProgramRun run;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "QZUpdate did not finish (a message box waiting?)";
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    return run;
}

QStringList Places(const OldInstall& old) {
    return {"--app-paths", QString::fromStdString(old.settings), "--common-data",
            QString::fromStdString(old.root / "common"), "--fixed-data", QString::fromStdString(old.fixedData)};
}

}  // namespace

TEST(RunningMark, AHeldMarkShowsItsProgramRunning) {
    QTemporaryDir dir;
    EXPECT_FALSE(platform::IsProgramRunning("Sorvanta", dir.path()));
    {
        platform::RunningMark mark("Sorvanta", dir.path());
        ASSERT_TRUE(mark.Held());
        EXPECT_TRUE(platform::IsProgramRunning("Sorvanta", dir.path()));
        EXPECT_FALSE(platform::IsProgramRunning("quiz", dir.path()));
        EXPECT_TRUE(platform::IsProgramRunning("Sorvanta", dir.path()));  // looking does not take it away
    }
    EXPECT_FALSE(platform::IsProgramRunning("Sorvanta", dir.path()));
    EXPECT_FALSE(QFile::exists(platform::RunningMarkPath("Sorvanta", dir.path())));
}

// A program starting while another looks for its mark (the look takes the
// lock for a moment) still takes the mark once the look is over, instead of
// running unseen for good.
TEST(RunningMark, AStartThatMeetsALookStillTakesItsMark) {
    QTemporaryDir dir;
    std::atomic<bool> looking{false};
    std::thread look([&] {
        QLockFile probe(platform::RunningMarkPath("quiz", dir.path()));
        probe.setStaleLockTime(0);
        ASSERT_TRUE(probe.tryLock(0));
        looking = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        probe.unlock();
    });
    while (!looking) std::this_thread::yield();
    platform::RunningMark mark("quiz", dir.path());
    look.join();
    EXPECT_TRUE(mark.Held());
}

TEST(RunningMark, TheMarkOfAProgramThatDiedIsNotRunning) {
    QTemporaryDir dir;
    pid_t child = fork();
    if (child == 0) {
        // Takes the mark and dies without giving it back.
        platform::RunningMark mark("quiz", dir.path());
        _exit(mark.Held() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(platform::RunningMarkPath("quiz", dir.path())));
    EXPECT_FALSE(platform::IsProgramRunning("quiz", dir.path()));
}

// A quiz of the old installation started in a session of its own (another
// user's, say) holds its mark in its own runtime folder, where the updater
// does not look; the updater still sees it, by its process.
TEST(RunningProgramSeen, ThroughAnotherRuntimeFolderThanTheUpdatersOwn) {
    OldInstall old;
    sampledata::BuildOptions o;
    o.sourceFolder = sampledata::DefaultSourceFolder();
    o.outputFolder = old.root / "xdg/Sorvanta";
    o.force = true;
    ASSERT_TRUE(sampledata::BuildSampleData(o).ok);
    const QString program = QString::fromStdString(old.install + "/quiz");
    ASSERT_TRUE(QFile::copy(QUIZ_PROGRAM, program));
    QTemporaryDir itsRuntime, ownRuntime;

    QProcess quiz;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", QString::fromStdString(old.root / "xdg"));
    env.insert("XDG_RUNTIME_DIR", itsRuntime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    quiz.setProcessEnvironment(env);
    quiz.setProcessChannelMode(QProcess::MergedChannels);
    quiz.start(program, {});
    ASSERT_TRUE(quiz.waitForStarted(10000));
    bool marked = false;
    // Generous: a loaded machine can be slow to start a program.
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && !marked && quiz.state() == QProcess::Running;) {
        marked = platform::IsProgramRunning("quiz", itsRuntime.path());
        if (!marked) QThread::msleep(50);
    }
    ASSERT_TRUE(marked) << "quiz did not open its window: " << quiz.readAll().toStdString();

    EXPECT_FALSE(platform::IsProgramRunning("quiz", ownRuntime.path()));  // no mark where the updater looks
    EXPECT_TRUE(ProgramRuns("quiz", {old.install}, ownRuntime.path()));
    EXPECT_FALSE(ProgramRuns("Sorvanta", {old.install}, ownRuntime.path()));
    quiz.kill();
    quiz.waitForFinished(5000);
}

// A program of this session is seen by its mark alone, wherever it runs from.
TEST(RunningProgramSeen, ByItsMarkInTheSameSession) {
    QTemporaryDir runtime;
    EXPECT_FALSE(ProgramRuns("Sorvanta", {}, runtime.path()));
    platform::RunningMark mark("Sorvanta", runtime.path());
    ASSERT_TRUE(mark.Held());
    EXPECT_TRUE(ProgramRuns("Sorvanta", {}, runtime.path()));
}

TEST(BuiltPrograms, CarryTheProjectVersionInTheirFiles) {
    for (const char* program : {QZUPDATE_PROGRAM, SORVANTA_PROGRAM}) {
        auto v = ReadFileVersion(program);
        ASSERT_TRUE(v) << program;
        auto want = ParseFileVersion(platform::kFileVersion);
        EXPECT_EQ(v->major, want->major);
        EXPECT_EQ(v->minor, want->minor);
        EXPECT_EQ(v->third, want->third);
        EXPECT_EQ(v->fourth, want->fourth);
        EXPECT_EQ(CheckSorvantaVersion(program), 242) << program;
    }
}

TEST(BuiltPrograms, TheDeletionListsLieBesideQZUpdate) {
    QString folder = QFileInfo(QZUPDATE_PROGRAM).absolutePath();
    for (const auto& list : kDeletionLists) EXPECT_TRUE(QFile::exists(folder + "/" + list.name)) << list.name;
}

TEST(QZUpdateProgram, HelpAndWrongArguments) {
    ProgramRun help = RunQZUpdate({"--help"});
    EXPECT_EQ(help.exitCode, kExitDone);
    EXPECT_TRUE(help.out.contains("--dry-run"));
    ProgramRun wrong = RunQZUpdate({"--lists"});
    EXPECT_EQ(wrong.exitCode, kExitUsage);
    EXPECT_TRUE(wrong.out.contains("--lists needs a value"));
}

TEST(QZUpdateProgram, CleansARelease20DataFolderWithItsOwnLists) {
    OldInstall old;
    old.FillDataFolder(old.fixedData);  // no settings file: the oldest steps on the fixed folder
    ProgramRun run = RunQZUpdate(Places(old));
    EXPECT_EQ(run.exitCode, kExitDone) << run.out.toStdString();
    for (int step : {200, 210, 211, 220})
        for (const auto& f : old.named[step]) EXPECT_FALSE(OldInstall::Exists(f)) << f;
    for (const auto& f : old.named[230]) EXPECT_TRUE(OldInstall::Exists(f)) << f;
    for (const auto& f : updatertest::kUserFiles) EXPECT_TRUE(OldInstall::Exists(old.fixedData + "/" + f)) << f;
    EXPECT_TRUE(run.out.contains("Deleted "));
    EXPECT_TRUE(OldInstall::Exists(old.root / "Sorvanta_Update_Backup_" +
                                   QDate::currentDate().toString(Qt::ISODate).toStdString() + "/user.txt"));
}

TEST(QZUpdateProgram, ADryRunChangesNothing) {
    OldInstall old;
    old.InstallProgram("2.3.0.0");
    old.WriteDataLoc(old.data);
    old.FillDataFolder(old.data);
    auto before = old.Snapshot();
    ProgramRun run = RunQZUpdate(Places(old) << "--dry-run");
    EXPECT_EQ(run.exitCode, kExitDone);
    EXPECT_TRUE(run.out.contains("version code 230")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Would delete " + QString::fromStdString(*old.named[230].begin())));
    EXPECT_EQ(old.Snapshot(), before);
}

TEST(CurrentRelease, UpdatingItselfDeletesNothingFromTheSampleData) {
    OldInstall old;
    sampledata::BuildOptions o;
    o.sourceFolder = sampledata::DefaultSourceFolder();
    o.outputFolder = old.data;
    o.force = true;
    ASSERT_TRUE(sampledata::BuildSampleData(o).ok);
    old.InstallProgram(std::string(platform::kFileVersion));
    old.WriteDataLoc(old.data);
    auto before = old.Snapshot();
    platform::ScriptedPrompter prompter;
    RunResult r = old.Run(prompter);
    EXPECT_EQ(r.state.VersionCode, 242);
    EXPECT_TRUE(r.plan.actions.empty()) << r.plan.actions.front().path;
    EXPECT_TRUE(r.problems.empty()) << r.problems.front().Text();
    EXPECT_EQ(r.backupFolder, "");
    EXPECT_EQ(old.Snapshot(), before);
}

// Seeing a running program of the old installation by its process, whoever
// runs it and whatever runtime folder it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <cerrno>
#include <map>

#include "tests/support/TempDir.h"
#include "tests/updater/FakeProgram.h"
#include "tests/updater/OldInstallFixture.h"
#include "updater/RunningPrograms.h"

using namespace updater;
using testsupport::TempDir;
using updatertest::FakeProgram;
namespace fs = std::filesystem;

namespace {

// Whether the system's process table shows `name` running from `folder`.
bool Seen(const std::string& name, const std::string& folder, const std::string& proc = "/proc") {
    SystemProcessTable table(proc);
    return CheckRunning(name, folder, table).seen;
}

}  // namespace

TEST(RunningPrograms, AProgramOfTheInstallationFolderIsSeenByItsProcess) {
    const struct {
        const char* name;
        const char* file;     // the running program's file name
        bool inInstall;       // it runs from the installation folder (else from another folder)
        const char* lookFor;  // the program asked about
        bool deleteFile;      // its file is deleted while it runs, as a new installation replaces it
        bool throughLink;     // the installation folder is named through a link
        bool seen;
    } cases[] = {
        {"quiz of the installation", "quiz", true, "quiz", false, false, true},
        {"any letter case", "Sorvanta", true, "sorvanta", false, false, true},
        {"same name elsewhere", "quiz", false, "quiz", false, false, false},
        {"another name", "quizzer", true, "quiz", false, false, false},
        {"file replaced while it runs", "quiz", true, "quiz", true, false, true},
        {"folder named through a link", "Sorvanta", true, "Sorvanta", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        const std::string install = root / "opt/fendrel";
        FakeProgram program(c.inInstall ? install : root / "elsewhere", c.file);
        ASSERT_GT(program.pid(), 0);
        if (c.deleteFile) fs::remove(program.path());
        std::string named = install;
        if (c.throughLink) {
            fs::create_directory_symlink(install, root / "link");
            named = root / "link";
        }
        fs::create_directories(install);
        EXPECT_EQ(Seen(c.lookFor, named), c.seen);
    }
}

TEST(RunningPrograms, NoFolderSeesNothingAndAMissingProcFolderIsQuiet) {
    TempDir root;
    FakeProgram program(root / "opt", "quiz");
    EXPECT_FALSE(Seen("quiz", {}));
    EXPECT_FALSE(Seen("quiz", ""));
    EXPECT_FALSE(Seen("quiz", root / "opt", root / "no-proc"));
}

namespace {

// The processes an updater that is not root sees: another user's program
// file cannot be looked at (EACCES), and with "hidepid" another user's
// processes are not listed at all.
struct Process {
    std::string program;  // "" when it may not be looked at
    std::string name;
    std::string user;
};
class FakeProcessTable : public ProcessTable {
public:
    std::map<int, Process> processes;
    bool hidesOthers = false;
    std::vector<int> Processes() override {
        std::vector<int> pids;
        for (const auto& [pid, p] : processes) pids.push_back(pid);
        return pids;
    }
    std::optional<std::string> ProgramOf(int pid, int& error) override {
        const Process& p = processes.at(pid);
        if (p.program.empty()) {
            error = EACCES;
            return std::nullopt;
        }
        return p.program;
    }
    std::string NameOf(int pid) override { return processes.at(pid).name; }
    std::string UserOf(int pid) override { return processes.at(pid).user; }
    bool HidesOthers() override { return hidesOthers; }
    bool SeesEveryUser() override { return root; }
    bool root = false;
};

}  // namespace

TEST(RunningPrograms, WhatCannotBeSeenIsSaidNeverTakenForNotRunning) {
    const std::string install = "/opt/fendrel";
    const struct {
        const char* name;
        std::map<int, Process> processes;
        bool hidepid;
        bool root;
        bool seen;
        bool unseen;
        std::vector<std::string> byName;
    } cases[] = {
        {"own quiz, seen by its file", {{10, {install + "/quiz", "quiz", "me"}}}, false, false, true, false, {}},
        {"own copy started through a link named myquiz", {{11, {install + "/quiz", "myquiz", "me"}}}, false, false,
         true, false, {}},
        {"another user's quiz through a link named myquiz", {{12, {"", "myquiz", "ann"}}}, false, false, false, true,
         {}},
        {"another user's program named quiz", {{13, {"", "quiz", "bob"}}}, false, false, false, true,
         {"process 13 of user bob"}},
        {"the name in another letter case", {{14, {"", "QUIZ", "bob"}}}, false, false, false, true,
         {"process 14 of user bob"}},
        {"hidepid: nothing of others listed", {}, true, false, false, true, {}},
        {"nothing else running", {{15, {"/usr/bin/bash", "bash", "me"}}}, false, false, false, false, {}},
        // Root sees every user's program; what even root may not look at
        // counts by its name alone.
        {"root, a system process it may not look at", {{1, {"", "init", "root"}}}, true, true, false, false, {}},
        {"root, such a process named quiz", {{2, {"", "quiz", "root"}}}, false, true, false, false,
         {"process 2 of user root"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProcessTable table;
        table.processes = c.processes;
        table.hidesOthers = c.hidepid;
        table.root = c.root;
        Running r = CheckRunning("quiz", install, table);
        EXPECT_EQ(r.seen, c.seen);
        EXPECT_EQ(r.othersUnseen, c.unseen);
        EXPECT_EQ(r.byNameOnly, c.byName);
    }
}

// Where other users' programs cannot be seen the user is asked; Cancel stops
// with nothing done, OK goes on. A process seen by its name alone is named.
TEST(RunningPrograms, WhatCannotBeSeenIsAskedAboutBeforeAnythingChanges) {
    for (platform::Answer answer : {platform::Answer::Cancel, platform::Answer::Ok}) {
        updatertest::OldInstall old;
        old.InstallProgram("2.3.0.0");
        old.WriteDataLoc(old.data);
        old.FillDataFolder(old.data);
        const auto before = old.Snapshot();
        platform::ScriptedPrompter prompter;
        prompter.answers = {platform::Answer::Ok, answer};
        UpdaterServices services = updatertest::OldInstall::Services(prompter);
        services.running = [&](const std::string& program, const std::string& folder) {
            FakeProcessTable table;
            table.processes = {{4321, {"", "quiz", "bob"}}, {4322, {"", "bash", "bob"}}};
            return CheckRunning(program, folder, table);
        };
        RunResult r = updater::Run(old.Options(), services);
        ASSERT_GE(prompter.messages.size(), 2u);
        const auto& question = prompter.messages[1];
        EXPECT_EQ(question.buttons, platform::Buttons::OkCancel);
        EXPECT_NE(question.text.find("cannot tell whether one of them runs"), std::string::npos) << question.text;
        EXPECT_NE(question.text.find("quiz: process 4321 of user bob"), std::string::npos) << question.text;
        if (answer == platform::Answer::Cancel) {
            EXPECT_EQ(r.exitCode, kExitStopped);
            EXPECT_EQ(old.Snapshot(), before);
        } else {
            EXPECT_EQ(r.exitCode, kExitDone);
            for (const auto& f : old.named[230]) EXPECT_FALSE(updatertest::OldInstall::Exists(f)) << f;
        }
    }
}

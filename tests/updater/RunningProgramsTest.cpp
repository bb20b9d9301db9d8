// Seeing a running program of the old installation by its process, whoever
// runs it and whatever runtime folder it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/TempDir.h"
#include "tests/updater/FakeProgram.h"
#include "updater/RunningPrograms.h"

using namespace updater;
using testsupport::TempDir;
using updatertest::FakeProgram;
namespace fs = std::filesystem;

namespace {

bool Has(const std::vector<int>& pids, int pid) { return std::find(pids.begin(), pids.end(), pid) != pids.end(); }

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
        EXPECT_EQ(Has(ProcessesRunning(c.lookFor, {named}), program.pid()), c.seen);
    }
}

TEST(RunningPrograms, NoFolderSeesNothingAndAMissingProcFolderIsQuiet) {
    TempDir root;
    FakeProgram program(root / "opt", "quiz");
    EXPECT_FALSE(Has(ProcessesRunning("quiz", {}), program.pid()));
    EXPECT_FALSE(Has(ProcessesRunning("quiz", {""}), program.pid()));
    EXPECT_TRUE(ProcessesRunning("quiz", {root / "opt"}, root / "no-proc").empty());
}

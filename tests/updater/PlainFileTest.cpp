// What QZUpdate reads is only ever a plain file: a FIFO in place of one
// would wait for a writer for ever, a link to /dev/zero never ends. Each
// run below happens in a child process with an alarm, so a read that blocks
// fails the test instead of hanging it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "tests/updater/OldInstallFixture.h"
#include "updater/PlainFile.h"

using namespace updater;
using updatertest::OldInstall;
namespace fs = std::filesystem;

TEST(PlainFileOnly, AFifoOrALinkToADeviceIsReportedByNameAndNeverBlocks) {
    enum class Kind { Fifo, LinkToZero };
    const struct {
        const char* file;  // which of the files QZUpdate reads is replaced
        Kind kind;
        const char* reported;  // the start of the problem's subject
    } cases[] = {
        {"settings", Kind::Fifo, "The settings file "},
        {"settings", Kind::LinkToZero, "The settings file "},
        {"dataloc", Kind::Fifo, "The old installation's "},
        {"dataloc", Kind::LinkToZero, "The old installation's "},
        {"program", Kind::Fifo, "The old program "},
        {"program", Kind::LinkToZero, "The old program "},
        {"list", Kind::Fifo, "The deletion list 23_delete.txt"},
        {"list", Kind::LinkToZero, "The deletion list 23_delete.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.kind == Kind::Fifo ? " as a FIFO" : " as a link to /dev/zero"));
        OldInstall old;
        old.InstallProgram("2.3.0.0");
        old.WriteDataLoc(old.data);
        old.FillDataFolder(old.data);
        const std::string path = std::string(c.file) == "settings" ? old.settings
                                 : std::string(c.file) == "dataloc" ? old.install + "/dataloc.txt"
                                 : std::string(c.file) == "program" ? old.program
                                                                    : old.lists + "/23_delete.txt";
        fs::remove(path);
        if (c.kind == Kind::Fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else fs::create_symlink("/dev/zero", path);
        // The child prints every problem and exits 0; a blocked read ends in
        // the alarm's signal instead.
        EXPECT_EXIT(
            {
                ::alarm(20);
                platform::ScriptedPrompter prompter;
                RunResult r = old.Run(prompter);
                for (const auto& p : r.problems) std::cerr << p.Text() << "\n";
                std::cerr.flush();
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), std::string(c.reported) + "[^\n]*is not a plain file");
        // Nothing of the user's was touched in the parent's view either.
        for (const auto& f : updatertest::kUserFiles) EXPECT_TRUE(OldInstall::Exists(old.data + "/" + f)) << f;
    }
}

TEST(PlainFileOnly, ReadsPlainFilesThroughLinksAndWithinTheirLimit) {
    OldInstall old;
    OldInstall::Write(old.root / "real.conf", "[Sorvanta.exe]\r\nDefault=/opt/x/Sorvanta\r\n");
    fs::create_symlink(old.root / "real.conf", old.root / "linked.conf");
    PlainFile file;
    EXPECT_EQ(ReadPlainFile(old.root / "linked.conf", 100, &file).value_or("?").size(), 41u);
    EXPECT_EQ(file.status, PlainFile::Status::Opened);
    EXPECT_FALSE(ReadPlainFile(old.root / "real.conf", 40, &file));
    EXPECT_EQ(file.status, PlainFile::Status::TooLarge);
    EXPECT_FALSE(ReadPlainFile(old.root / "absent.conf", 100, &file));
    EXPECT_EQ(file.status, PlainFile::Status::Missing);
    EXPECT_FALSE(ReadPlainFile(old.root.path(), 100, &file));
    EXPECT_EQ(file.status, PlainFile::Status::NotPlain);
}

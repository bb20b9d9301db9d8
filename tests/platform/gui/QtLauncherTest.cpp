// The desktop launcher's files going to xdg-open, with a stand-in xdg-open
// first on the PATH: one that gives up, one that opens.
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gui/QtLauncher.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Puts a script named xdg-open first on the PATH for the test's length. It
// notes its argument in `ran` and exits with `status`.
class FakeXdgOpen {
public:
    explicit FakeXdgOpen(int status) : path_(qgetenv("PATH")) {
        dir_.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + ran() + "\"\nexit " +
                                       std::to_string(status) + "\n");
        fs::permissions(dir_ / "bin/xdg-open", fs::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(dir_ / "bin") + ":" + path_);
    }
    ~FakeXdgOpen() { qputenv("PATH", path_); }
    std::string ran() const { return dir_ / "ran"; }
    bool Ran() const { return fs::exists(ran()); }

private:
    testsupport::TempDir dir_;
    QByteArray path_;
};

}  // namespace

TEST(QtLauncher, AFileXdgOpenGivesUpOnGoesToWhenUnopened) {
    struct Case {
        int status;
        bool unopened;
    };
    for (const Case& c : {Case{3, true}, Case{4, true}, Case{0, false}}) {
        FakeXdgOpen xdg(c.status);
        platform::QtLauncher launcher;
        std::vector<std::string> unopened;
        launcher.whenUnopened = [&](const std::string& path) { unopened.push_back(path); };
        const std::string page = "/data/Help/my help.htm";
        EXPECT_TRUE(launcher.OpenFile(page)) << c.status;
        ASSERT_TRUE(QTest::qWaitFor([&] { return xdg.Ran(); }, 5000)) << c.status;
        // Long enough for the watcher to hear of the exit.
        const bool heard = QTest::qWaitFor([&] { return !unopened.empty(); }, c.unopened ? 5000 : 300);
        EXPECT_EQ(heard, c.unopened) << c.status;
        EXPECT_EQ(unopened, c.unopened ? std::vector<std::string>{page} : std::vector<std::string>{}) << c.status;
    }
}

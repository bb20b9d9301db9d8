// The one rule by which Sorvanta and the quiz find their data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/DataLocation.h"
#include "tests/support/TempDir.h"

using namespace platform;
using testsupport::TempDir;

namespace {

// Sets or clears an environment variable for one test.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> content;  // no value: no dataloc.txt
    std::string expected;                // "@user" for the per-user folder
};

class DataFolderRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderRule, DatalocThenThePerUserFolder) {
    TempDir program, home;
    EnvVar xdg("XDG_DATA_HOME", home.path());
    if (GetParam().content) program.Write("dataloc.txt", *GetParam().content);
    std::string expected = GetParam().expected == "@user" ? home.path() + "/Sorvanta" : GetParam().expected;
    EXPECT_EQ(FindDataFolder(program.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderRule,
    ::testing::Values(FolderCase{"Missing", std::nullopt, "@user"},
                      FolderCase{"BlanksAndSeparator", "  /srv/fungi data/  \r\nsecond\r\n", "/srv/fungi data"},
                      FolderCase{"BackslashFromWindows", "D:\\Fungi\\\r\n", "D:\\Fungi"},
                      FolderCase{"TwoSeparatorsKeepOne", "/srv/fungi//\r\n", "/srv/fungi/"},
                      FolderCase{"Empty", "", "@user"},
                      FolderCase{"BlankFirstLine", "   \r\n/srv/other\r\n", "@user"}),
    [](const auto& info) { return std::string(info.param.name); });

// A dataloc.txt that is there but cannot be read names no folder: the rule
// goes on as when it is absent, for both programs alike.
TEST(DataFolderRuleUnreadable, FallsBackAsWhenAbsent) {
    TempDir program, home;
    program.Write("dataloc.txt/inside", "/srv/elsewhere");  // a folder where the file should be
    {
        EnvVar xdg("XDG_DATA_HOME", home.path());
        EXPECT_EQ(FindDataFolder(program.path()), home.path() + "/Sorvanta");
    }
    EnvVar xdg("XDG_DATA_HOME", std::nullopt), noHome("HOME", std::nullopt);
    EXPECT_EQ(FindDataFolder(program.path()), kPublicDataFolder);
}

}  // namespace

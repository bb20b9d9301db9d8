/*
 * Follows a program's version from the bytes of its file to the clean-up steps it leads to.
 * ReadFileVersion finds a tagged text in the file, ParseFileVersion turns it into four numbers,
 * VersionCodeOf makes one code of them, and StepsFor picks the steps for that code. A file with no
 * readable version ends as code 0, which gets the oldest steps.
 */
#include <gtest/gtest.h>

#include "platform/Version.h"
#include "tests/support/TempDir.h"
#include "updater/Steps.h"
#include "updater/Version.h"

using namespace updater;
using testsupport::TempDir;

namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failed
// parse, -999 matches no code in the table.
std::int16_t CodeOf(const char* text) {
    auto v = ParseFileVersion(text);
    EXPECT_TRUE(v) << text;
    return v ? VersionCodeOf(*v) : -999;
}

}  // namespace

TEST(VersionCode, FollowsTheReleaseTable) {
    const struct {
        const char* version;
        int code;
    } cases[] = {
        {"1.9.0.0", 0},     {"0.0.0.0", 0},     {"2.0.0.0", 200},   {"2.0.7.3", 200},   {"2.1.0.0", 210},
        {"2.1.4.0", 210},   {"2.1.0.3", 211},   {"2.2.0.0", 220},   {"2.2.0.3", 221},   {"2.3.0.0", 230},
        {"2.3.1.5", 231},   {"2.4.0.0", 240},   {"2.4.0.1", 241},   {"2.4.0.2", 242},   {"2.4.3.1", 241},
        {"2.5.0.0", 242},   {"2.9.0.0", 242},   {"3.0.0.0", 242},   {"3.1.0.1", 242},
        // The parts are signed 16-bit numbers: 65535 is -1.
        {"65535.4.0.0", 0}, {"2.65535.0.0", 200}, {"2.2.0.65535", 221}, {"2.1.0.32768", 211},
    };
    for (const auto& c : cases) EXPECT_EQ(CodeOf(c.version), c.code) << c.version;
}

// Tries both sides of the borders: 220 is still oldest, 221 isn't, and 229 still belongs with 221.
TEST(VersionCode, ChoosesTheStepsOfEachGroup) {
    const std::vector<int> oldest = {200, 210, 211, 220};
    EXPECT_EQ(StepsFor(0), oldest);
    EXPECT_EQ(StepsFor(220), oldest);
    EXPECT_EQ(StepsFor(221), (std::vector<int>{220, 221}));
    EXPECT_EQ(StepsFor(229), (std::vector<int>{220, 221}));
    EXPECT_EQ(StepsFor(230), std::vector<int>{230});
    EXPECT_EQ(StepsFor(231), std::vector<int>{230});
    EXPECT_EQ(StepsFor(240), (std::vector<int>{230, 240, 241}));
    EXPECT_EQ(StepsFor(242), (std::vector<int>{230, 240, 241}));
}

// Spaces, gaps and extra parts are refused, not trimmed or filled in; 65536 is one more than 16
// bits hold.
TEST(VersionText, AcceptsOnlyFourSmallNumbers) {
    for (const char* bad : {"", "2.4.0", "2.4.0.2.1", "2.4..2", "2.4.0.x", "65536.0.0.0", " 2.4.0.2", "2.4.0.2 "})
        EXPECT_FALSE(ParseFileVersion(bad)) << bad;
    auto v = ParseFileVersion("2.4.0.2");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->major, 2);
    EXPECT_EQ(v->minor, 4);
    EXPECT_EQ(v->third, 0);
    EXPECT_EQ(v->fourth, 2);
}

TEST(VersionText, IsTheProjectVersionOfThisRelease) {
    auto v = ParseFileVersion(platform::kFileVersion);
    ASSERT_TRUE(v) << platform::kFileVersion;
    EXPECT_EQ(VersionCodeOf(*v), 242);
}

TEST(ProgramFileVersion, FindsTheTagAnywhereInTheFile) {
    TempDir dir;
    const std::string tag(platform::kFileVersionTag);
    // The tag alone (as in the reader's own code) and a cut or oversized
    // version come first and are passed over.
    std::string bytes = std::string(100, '\0') + tag + std::string(1, '\0') + tag + "2.3" + std::string(1, '\0') +
                        tag + "2.70000.0.0" + std::string(1, '\0');
    // The real one straddles the 1 MiB read boundary.
    bytes += std::string((1 << 20) - bytes.size() - 10, 'z') + tag + "2.2.0.3" + std::string(1, '\0') + "tail";
    // The padding ends at byte 1,048,566, so the good tag starts ten bytes before the boundary.
    dir.Write("Sorvanta", bytes);
    auto v = ReadFileVersion(dir / "Sorvanta");
    ASSERT_TRUE(v);
    EXPECT_EQ(VersionCodeOf(*v), 221);
    EXPECT_EQ(CheckSorvantaVersion(dir / "Sorvanta"), 221);
}

// However the reads cut a program file, its version is found, and a cut or
// oversized one before it is passed over.
TEST(ProgramFileVersion, FoundWhereverTheReadsCutTheFile) {
    const std::string tag(platform::kFileVersionTag);
    const std::string bytes = "ab" + tag + "2.3" + std::string(1, '\0') + tag + "2.70000.0.0" + "z" + tag +
                              "2.2.0.3" + std::string(1, '\0') + "tail";
    // From single bytes up to the whole file in one piece, so tag and version are cut at every
    // possible place.
    for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
        // A new scan for each size, since it carries a half-seen tag from one Add to the next.
        VersionScan scan;
        std::optional<FileVersion> found;
        // The second argument marks the last piece; substr shortens that piece by itself at the
        // end of the text.
        for (std::size_t at = 0; !found && at < bytes.size(); at += piece)
            found = scan.Add(std::string_view(bytes).substr(at, piece), at + piece >= bytes.size());
        ASSERT_TRUE(found) << "pieces of " << piece;
        EXPECT_EQ(VersionCodeOf(*found), 221) << "pieces of " << piece;
    }
}

// A plain file, a version cut short, a missing file and an empty path are no errors: the reader
// returns nothing, and the code falls back to 0.
TEST(ProgramFileVersion, NoVersionGivesTheOldestCode) {
    TempDir dir;
    dir.Write("plain", std::string(5000, 'a'));
    dir.Write("cut", "header" + std::string(platform::kFileVersionTag) + "2.4.0");  // ends inside the version
    EXPECT_FALSE(ReadFileVersion(dir / "plain"));
    EXPECT_FALSE(ReadFileVersion(dir / "cut"));
    EXPECT_FALSE(ReadFileVersion(dir / "missing"));
    EXPECT_EQ(CheckSorvantaVersion(dir / "plain"), 0);
    EXPECT_EQ(CheckSorvantaVersion(dir / "missing"), 0);
    EXPECT_EQ(CheckSorvantaVersion(""), 0);
}

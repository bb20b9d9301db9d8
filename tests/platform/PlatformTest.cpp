#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <thread>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/DataLocation.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/ScreenMetrics.h"
#include "platform/Text.h"
#include "tests/support/TempDir.h"
#include "platform/ProgressPaint.h"

using namespace platform;
using testsupport::TempDir;

TEST(Codec, RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Codec, MapsTheSpecialRangeAndLatin1) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");           // euro sign
    EXPECT_EQ(Cp1252ToUtf8("Gr\xF6ger"), "Gr\xC3\xB6ger");      // o umlaut
    EXPECT_EQ(Utf8ToCp1252("\xE2\x80\x99"), "\x92");            // right single quote
    EXPECT_EQ(Utf8ToCp1252("\xE6\x97\xA5"), "?");                // not in the code page
}

// Texts cased eight bytes at a time agree with the table byte by byte: every
// byte, at every place of texts of every length up to 19 (whole eights, the
// tail after them, and texts shorter than eight).
// The first character Windows-1252 cannot hold, by its place in the
// converted text, where Utf8ToCp1252 puts its "?".
TEST(Codec, FindsTheFirstCharacterOutsideTheCodePage) {
    const struct {
        const char* utf8;
        std::optional<std::size_t> index;
        std::uint32_t codePoint;
    } cases[] = {
        {"plain text", std::nullopt, 0},
        {"caf\xC3\xA9 \xE2\x82\xAC \xC5\x92", std::nullopt, 0},    // é, the euro sign, OE: all in the code page
        {"\xC5\x81" "od\xC5\xBA", 0, 0x141},                         // Ł first
        {"caf\xC3\xA9 \xC5\x81", 5, 0x141},                           // after a two-byte é: place 5, not byte 6
        {"a\xF0\x9F\x8D\x84", 1, 0x1F344},                            // four bytes
        {"\xE9t\xE9 \xCE\xB1", 4, 0x3B1},                             // bytes that are no UTF-8 pass as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const auto found = platform::FirstOutsideCp1252(c.utf8);
        ASSERT_EQ(found.has_value(), c.index.has_value());
        if (!found) continue;
        EXPECT_EQ(found->Index, *c.index);
        EXPECT_EQ(found->CodePoint, c.codePoint);
        EXPECT_EQ(platform::Utf8ToCp1252(c.utf8)[*c.index], '?');
    }
}

TEST(Codec, UpperCasesEveryByteWhereverItStands) {
    for (std::size_t length = 1; length <= 19; ++length)
        for (int b = 0; b < 256; ++b)
            for (std::size_t at = 0; at < length; ++at) {
                std::string text = "abcxyzAZ@[`{09 mushroom";
                text.resize(length);
                text[at] = static_cast<char>(b);
                std::string expected;
                for (char c : text) expected += UpperCaseChar(c);
                ASSERT_EQ(UpperCase(text), expected) << "byte " << b << " at " << at << " of " << length;
            }
}

TEST(Codec, UpperCasesByTheCodePage) {
    EXPECT_EQ(UpperCase("boletus \xE9\xF6\xFF"), "BOLETUS \xC9\xD6\x9F");
    EXPECT_EQ(UpperCase("\xF7"), "\xF7");  // the division sign has no case
}

TEST(LineFiles, ReadsCrLfAndLfAlike) {
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}

// A file is found to hold given bytes only when every byte and the length
// agree, across the pieces it is read in; read piece by piece, in pieces of
// growing size, it gives every byte.
TEST(LineFiles, FileHoldsComparesEveryByteAndTheLength) {
    TempDir dir;
    const std::string path = dir / "held.txt";
    std::string big(40000, 'x');
    big[39999] = 'y';
    struct Case {
        std::string onDisk, asked;
        bool holds;
    } cases[] = {
        {"abc\r\n", "abc\r\n", true},
        {"", "", true},
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {big, big, true},
        {big, std::string(40000, 'x'), false},  // differs in the last piece
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(path, c.onDisk));
        EXPECT_EQ(FileHolds(path, c.asked), c.holds) << c.onDisk.size() << " / " << c.asked.size();
        auto reader = OpenFileReader(path);
        ASSERT_TRUE(reader);
        std::string read(c.onDisk.size() + 1, '\0');
        std::size_t have = 0;
        for (std::size_t piece = 1; auto got = reader->Read(read.data() + have, std::min(piece, read.size() - have));
             piece = piece * 2 + 1) {
            if (*got == 0) break;
            have += *got;
        }
        EXPECT_EQ(read.substr(0, have), c.onDisk);
    }
    EXPECT_FALSE(FileHolds(dir / "missing.txt", ""));
    EXPECT_FALSE(OpenFileReader(dir / "missing.txt"));
    EXPECT_FALSE(OpenFileReader(dir.path()));  // a folder is not a file
}

TEST(LineFiles, WritesCrLf) {
    TempDir dir;
    ASSERT_TRUE(WriteLinesAtomic(dir / "x.txt", {"one", "", "three"}));
    EXPECT_EQ(dir.Read("x.txt"), "one\r\n\r\nthree\r\n");
}

TEST(AtomicRewrite, FailedProducerLeavesOriginalWhole) {
    TempDir dir;
    dir.Write("gil.txt", "original");
    std::string error;
    bool ok = WriteFileAtomic(
        dir / "gil.txt",
        [](std::ostream& out) {
            out << "half of the new";
            return false;
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.Read("gil.txt"), "original");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "temporary copy left";
}

TEST(AtomicRewrite, ThrowingProducerLeavesOriginalWhole) {
    TempDir dir;
    dir.Write("gil.txt", "original");
    bool ok = WriteFileAtomic(dir / "gil.txt", [](std::ostream& out) -> bool {
        out << "partial";
        throw std::runtime_error("disk gone");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(dir.Read("gil.txt"), "original");
}

TEST(AtomicRewrite, MissingFolderIsAnErrorNotACrash) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dir / "nowhere/x.txt", "x", &error));
    EXPECT_NE(error.find("nowhere"), std::string::npos);
}

TEST(Paths, ResolvesWithoutRegardToCase) {
    TempDir dir;
    dir.Write("images_g/X.JPG", "j");
    EXPECT_EQ(ResolvePath(dir.path(), "Images_G\\x.jpg"), dir / "images_g/X.JPG");
    // A name that does not exist is kept as written, for files to be made.
    EXPECT_EQ(ResolvePath(dir.path(), "Images_G\\new.jpg"), dir / "images_g/new.jpg");
}

// A name resolves to what the folder holds now: an entry made, renamed or
// removed since the last look is seen at once.
TEST(Paths, ResolvesAnewAfterAFolderChanged) {
    TempDir dir;
    dir.Write("data/Journal.TMP", "j");
    const std::string folder = dir / "data";
    EXPECT_EQ(ResolvePath(folder, "journal.tmp"), folder + "/Journal.TMP");
    EXPECT_EQ(ResolvePath(folder, "JOURNAL.tmp"), folder + "/Journal.TMP");
    ASSERT_TRUE(RenameNoReplace(folder + "/Journal.TMP", folder + "/JOURNAL.tmp"));
    EXPECT_EQ(ResolvePath(folder, "journal.tmp"), folder + "/JOURNAL.tmp");
    dir.Write("data/Other.TXT", "o");
    EXPECT_EQ(ResolvePath(folder, "other.txt"), folder + "/Other.TXT");
    ASSERT_TRUE(RemoveFile(folder + "/JOURNAL.tmp"));
    EXPECT_EQ(ResolvePath(folder, "journal.tmp"), folder + "/journal.tmp");  // gone: kept as written
}

TEST(Paths, ListsMatchingFilesSortedIgnoringCase) {
    TempDir dir;
    for (auto n : {"b.jpg", "A.JPG", "c.txt", "bol_genera.txt", "gil_Genera.txt", "ab_genera.txt"})
        dir.Write(std::string("pics/") + n, "");
    EXPECT_EQ(ListFiles(dir.path(), "PICS", "*.jpg"), (std::vector<std::string>{"A.JPG", "b.jpg"}));
    // A folder is no file; a link is what it leads to.
    std::filesystem::create_directory(dir / "pics/sub.jpg");
    std::filesystem::create_symlink("b.jpg", dir / "pics/link.jpg");
    std::filesystem::create_symlink("sub.jpg", dir / "pics/folder.jpg");
    EXPECT_EQ(ListFiles(dir / "pics", "*.jpg"), (std::vector<std::string>{"A.JPG", "b.jpg", "link.jpg"}));
    EXPECT_EQ(ListFiles(dir / "pics", "???_genera.txt"),
              (std::vector<std::string>{"bol_genera.txt", "gil_Genera.txt"}));
    EXPECT_TRUE(ListFiles(dir / "missing", "*").empty());
}

TEST(Paths, FileTitleSplitsAtEitherSeparator) {
    EXPECT_EQ(FileTitle("/home/u/list.qzc"), "list.qzc");
    EXPECT_EQ(FileTitle("C:\\data\\Everything.qzc"), "Everything.qzc");
    EXPECT_EQ(FileTitle("plain"), "plain");
}

struct DataLocCase {
    std::string content;
    std::string expected;
};

class DataLocation : public ::testing::TestWithParam<DataLocCase> {};

TEST_P(DataLocation, ReadsFirstLine) {
    TempDir dir;
    dir.Write("dataloc.txt", GetParam().content);
    EXPECT_EQ(ReadDataLocationFile(dir.path()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataLocation,
                         ::testing::Values(DataLocCase{"  D:\\Fungi\\Data\\  \r\n", "D:\\Fungi\\Data"},
                                           DataLocCase{"D:\\Fungi\\Data\\\\\r\n", "D:\\Fungi\\Data\\"},
                                           DataLocCase{"/srv/fungi/\r\n/other\r\n", "/srv/fungi"},
                                           DataLocCase{"   \r\n/second\r\n", ""}, DataLocCase{"", ""},
                                           DataLocCase{"/srv/fungi", "/srv/fungi"}));

TEST(DataLocationFallback, MissingFileGivesUserFolder) {
    TempDir dir;
    EXPECT_EQ(ReadDataLocationFile(dir.path()), "");
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(FindDataFolder(dir.path()), dir / "xdg/Sorvanta");
}

TEST(ScreenMetrics, NormalAndLargeFontScreens) {
    ScreenInfo normal{15, 15, 1024, {0, 0, 1280, 994}};
    ScreenValues v = GetScreenMetrics(normal);
    EXPECT_FLOAT_EQ(v.ScreenScale, 1.0f);
    EXPECT_EQ(v.LargeScreen, 1);
    EXPECT_EQ(v.WorkArea[2], 1280 * 15);
    EXPECT_EQ(v.WorkArea[3], 994 * 15);

    ScreenInfo large{12, 12, 600, {0, 0, 800, 600}};
    v = GetScreenMetrics(large);
    EXPECT_FLOAT_EQ(v.ScreenScale, 0.8f);
    EXPECT_EQ(v.LargeScreen, 0);
    EXPECT_EQ(v.WorkArea[2], 800 * 12);
}

// An entry form is 9000 twips high at scale 1 (0.8 at 12 twips per pixel):
// a work area too low for it and its frame takes the largest scale, in
// hundredths, at which it fits, never below a half.
struct FitCase {
    const char* what;
    ScreenInfo screen;
    float scale;
};

class ScreenScaleFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenScaleFit, TheEntryFormFitsTheWorkArea) {
    const FitCase& c = GetParam();
    const ScreenValues v = GetScreenMetrics(c.screen);
    EXPECT_FLOAT_EQ(v.ScreenScale, c.scale);
    const int room = (c.screen.workAreaPx[3] - c.screen.workAreaPx[1] - c.screen.frameHeightPx) * c.screen.twipsPerPixelY;
    EXPECT_LE(9000.0f * v.ScreenScale, static_cast<float>(std::max(room, 4500)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenScaleFit,
    ::testing::Values(FitCase{"1024 x 768 under a 40-pixel panel", {15, 15, 768, {0, 0, 1024, 728}, 24}, 1.0f},
                      FitCase{"just high enough", {15, 15, 768, {0, 0, 1024, 620}, 20}, 1.0f},
                      FitCase{"one pixel too low", {15, 15, 768, {0, 0, 1024, 619}, 20}, 0.99f},
                      FitCase{"scaled by half again, panels", {15, 15, 512, {20, 0, 683, 485}, 14}, 0.78f},
                      FitCase{"scaled by a quarter, panels", {15, 15, 614, {24, 0, 819, 582}, 20}, 0.93f},
                      FitCase{"large fonts that fit", {12, 12, 600, {0, 0, 800, 600}, 0}, 0.8f},
                      FitCase{"large fonts on a low work area", {12, 12, 600, {0, 0, 800, 560}, 0}, 0.74f},
                      FitCase{"far too low", {15, 15, 300, {0, 0, 400, 200}, 0}, 0.5f}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// A bar painted by hand during a run that holds the event loop: never at
// the start, never at every step, but again once the pause has passed, so a
// long run still shows it moving; a full bar is left to the event loop.
TEST(ProgressPaintClock, PaintsALongRunAFewTimesASecondAndAShortOneNever) {
    platform::ProgressPaintClock clock;
    EXPECT_FALSE(clock.Due(0.0));
    EXPECT_FALSE(clock.Due(0.1));
    EXPECT_FALSE(clock.Due(0.2));
    std::this_thread::sleep_for(platform::ProgressPaintClock::kEvery + std::chrono::milliseconds(20));
    EXPECT_FALSE(clock.Due(1.0));
    EXPECT_TRUE(clock.Due(0.6));
    EXPECT_FALSE(clock.Due(0.7));
}

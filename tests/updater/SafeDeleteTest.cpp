/*
 * Runs the updater's deletion code on real temporary folders and checks what is gone, what stays
 * and which problems are told. Deleting takes two steps: a Planner turns list lines, single names
 * or whole folders into actions and problems held in a Plan, then Execute carries out that Plan
 * and fills an Outcome. What is noticed while planning is looked for in the Plan's problems, what
 * is noticed while deleting in the Outcome's. Some tests change the folder between the two steps,
 * so their order matters there. The last tests check which data and installation folders are
 * accepted as targets at all.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempDir.h"
#include "tests/updater/OldInstallFixture.h"
#include "updater/SafeDelete.h"

using namespace updater;
using testsupport::TempDir;
using updatertest::OldInstall;
namespace fs = std::filesystem;

namespace {

// Plans and carries out one list of lines under `root` (a usable folder).
Outcome DeleteLines(const std::string& root, const std::vector<std::string>& lines, Plan& plan,
                    const std::string& subfolder = "") {
    TempDir lists;  // apart from the folders under test
    std::string list = lists / "test_delete.txt";
    OldInstall::Write(list, platform::JoinLines(lines));
    // The planner fills the caller's plan, so after the return a test can tell problems found
    // while planning from those in the returned outcome.
    Planner planner(plan);
    planner.DeleteListed(list, OpenRoot(root), subfolder);
    Outcome outcome;
    // Files are deleted in this step; up to here the lines have only been turned into a plan.
    Execute(plan, outcome);
    return outcome;
}

// Searches for a part of the text in each problem, so a test depends neither on the order of the
// problems nor on their full wording. An empty list gives false.
bool AnyProblemHas(const std::vector<Problem>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.Text().find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

// Checks the parsing of single lines without any folder on disk. Both slashes separate parts, so
// "\Windows\win.ini" counts as absolute just like "/etc/passwd". Wildcards need the "pattern:"
// mark and may stand in the last part only, and even then a last part of "*" or "*.*" is refused
// because it would take every file.
TEST(DeletionListLine, RefusesNamesThatCouldReachOutside) {
    const struct {
        const char* line;
        const char* refusal;  // "" = usable
    } cases[] = {
        {"old.dat", ""},
        {"Help\\old.htm", ""},
        {"./Help/./old.htm", ""},
        {"pattern:*.gid", ""},
        {"pattern:Help\\old?.htm", ""},
        {"/etc/passwd", "absolute"},
        {"\\Windows\\win.ini", "absolute"},
        {"pattern:/tmp/*.txt", "absolute"},
        {"C:\\Sorvanta\\x.dat", "drive"},
        {"../outside.txt", ".."},
        {"Help\\..\\..\\x", ".."},
        {"..", ".."},
        {"*", "not marked"},
        {"old?.dat", "not marked"},
        {"pattern:*", "every file"},
        {"pattern:*.*", "every file"},
        {"pattern:Help\\*", "every file"},
        {"pattern:*\\old.dat", "before its last part"},
        {".", "no file"},
        {"pattern:", "no file"},
    };
    for (const auto& c : cases) {
        ListEntry e = ParseListLine(c.line);
        // A usable line must have exactly no refusal, while a refused one only has to mention the
        // given words, so the rest of the message may change freely.
        if (*c.refusal == '\0') EXPECT_EQ(e.refusal, "") << c.line;
        else EXPECT_NE(e.refusal.find(c.refusal), std::string::npos) << c.line << " -> " << e.refusal;
    }
    // Parts that are just "." are dropped: "./Help/./old.htm" has four parts and keeps two. That
    // is also why the line "." ends up naming no file.
    EXPECT_EQ(ParseListLine("./Help/./old.htm").components, (std::vector<std::string>{"Help", "old.htm"}));
    EXPECT_TRUE(ParseListLine("pattern:*.gid").pattern);
}

// Each line tries another way out of the data folder or towards too many files: climbing, absolute
// paths, unmarked or too wide wildcards, and links, reached by name, by pattern or as a folder on
// the way.
TEST(DeletionList, HostileLinesTouchNothingOutsideOrUnintended) {
    OldInstall old;
    old.FillDataFolder(old.data);
    // Links inside the data folder that lead outside it.
    fs::create_directory_symlink(old.outside, old.data + "/Escape");
    // This link is named outright by a list line, while the next one is reached through
    // "pattern:*.lnk", so both ways of finding a file are tried on a link.
    fs::create_symlink(old.outside + "/victim.txt", old.data + "/victimlink.txt");
    fs::create_symlink(old.outside + "/victim.txt", old.data + "/old.gid.lnk");
    // An ordinary file that "pattern:Help\*" would take if it were not refused.
    OldInstall::Write(old.data + "/Help/keep.htm", "kept");
    // Taken after the links and files above are in place, because the whole tree must compare
    // equal to it afterwards.
    auto before = old.Snapshot();
    Plan plan;
    // The last line holds zero bytes, so its length is passed explicitly: 5 bytes for each of the
    // two "..", zero, letter, slash groups, 7 for "outside", 1 for the slash and 10 for
    // "victim.txt" make 28. Without the length the string would end at the first zero byte,
    // leaving just "..".
    Outcome outcome = DeleteLines(old.data, {"../outside/victim.txt", "/" + old.outside.substr(1) + "/victim.txt",
                                             "*", "*.*", "pattern:*", "pattern:*.*", "pattern:Help\\*",
                                             "Escape/victim.txt", "pattern:Escape/*.txt", "victimlink.txt",
                                             "pattern:*.lnk", "Help\\..\\..\\outside\\victim.txt", "pattern:*/x.txt",
                                             std::string("..\0x/..\0y/outside/victim.txt", 28)},
                                  plan);
    // The lines must already be turned down while planning; an action that merely failed later
    // would not be good enough.
    EXPECT_TRUE(plan.actions.empty());
    EXPECT_TRUE(outcome.deleted.empty());
    EXPECT_EQ(old.Snapshot(), before);
    // A missing or unreadable file becomes "" here and so fails the comparison instead of reading
    // an empty optional.
    EXPECT_EQ(platform::ReadFileBytes(old.outside + "/victim.txt").value_or(""), "keep me");
    // Every line was refused or reported, none silently.
    EXPECT_GE(plan.problems.size(), 13u);
    EXPECT_TRUE(AnyProblemHas(plan.problems, "test_delete.txt, line 1: \"../outside/victim.txt\" climbs out"));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "Escape is a link"));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "victimlink.txt is a link"));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "test_delete.txt, line 14: \".."));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "\" holds a zero byte; nothing was deleted for it."));
}

// Names and folders are matched in any letter case, and blank lines and absent files, even in an
// absent folder, pass without a problem, since a list may name files this installation does not
// have.
TEST(DeletionList, DeletesNamedFilesInAnyLetterCase) {
    OldInstall old;
    for (const char* f : {"GILLED.DAT", "Help/Old.htm", "help2/a.gid", "help2/b.GID", "help2/keep.htm", "Keep.txt"})
        OldInstall::Write(old.data + "/" + f, "x");
    Plan plan;
    Outcome outcome = DeleteLines(old.data, {"gilled.dat", "", "HELP\\old.HTM", "pattern:Help2/*.gid", "absent.dat",
                                             "Help\\absent\\deeper.dat"},
                                  plan);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(plan.problems.empty()) << plan.problems.front().Text();
    // One for "gilled.dat", one for "HELP\old.HTM" and two for the pattern, which takes both a.gid
    // and b.GID; the blank and absent lines add nothing.
    EXPECT_EQ(outcome.deleted.size(), 4u);
    for (const char* gone : {"GILLED.DAT", "Help/Old.htm", "help2/a.gid", "help2/b.GID"})
        EXPECT_FALSE(OldInstall::Exists(old.data + "/" + gone)) << gone;
    EXPECT_TRUE(OldInstall::Exists(old.data + "/help2/keep.htm"));
    EXPECT_TRUE(OldInstall::Exists(old.data + "/Keep.txt"));
    EXPECT_TRUE(OldInstall::Exists(old.data + "/Help"));  // lists delete files, never folders
}

// When a listed name fits two files, there is no telling which one is meant, so neither is deleted
// and the clash is reported. The test needs a file system that tells letter cases apart, or the
// two writes would hit one file.
TEST(DeletionList, TwoFilesDifferingInCaseOnlyAreBothKept) {
    OldInstall old;
    OldInstall::Write(old.data + "/Old.dat", "a");
    OldInstall::Write(old.data + "/OLD.DAT", "b");
    OldInstall::Write(old.data + "/.hidden.dat", "c");
    Plan plan;
    // ".hidden.dat" is spelled exactly as on disk and still stays, so the rule for hidden files
    // holds for plain names as well as for patterns.
    Outcome outcome = DeleteLines(old.data, {"old.dat", ".hidden.dat"}, plan);
    EXPECT_TRUE(outcome.deleted.empty());
    EXPECT_TRUE(AnyProblemHas(plan.problems, "different letter case"));
    // A pattern names each file by its own name, so it takes both; hidden
    // files are not plain files and stay.
    Plan patternPlan;
    outcome = DeleteLines(old.data, {"pattern:*.dat"}, patternPlan);
    EXPECT_EQ(outcome.deleted.size(), 2u);
    EXPECT_FALSE(OldInstall::Exists(old.data + "/Old.dat"));
    EXPECT_FALSE(OldInstall::Exists(old.data + "/OLD.DAT"));
    EXPECT_TRUE(OldInstall::Exists(old.data + "/.hidden.dat"));
}

// Names on this system are bytes, mostly UTF-8: only ASCII letters are
// folded. "Ċ" (C4 8A) and "Ě" (C4 9A) differ in a bit that the Windows-1252
// table folds (Š and š), and must stay apart.
TEST(DeletionList, OnlyAsciiLettersMatchInAnotherCase) {
    OldInstall old;
    // A hex escape in C++ takes in every hex digit that follows, so a name whose next character is
    // a digit or a letter from a to f would need its string split there.
    for (const char* f : {"\xC4\x9A.dat", "\xC3\xA9t\xC3\xA9.txt", "Plain.DAT"}) OldInstall::Write(old.data + "/" + f, "x");
    Plan plan;
    // Only "plain.dat" may find its file. The accented line differs from the file on disk in bit
    // 0x20 (89 against A9), the same bit that separates upper and lower case ASCII letters, so
    // folding that bit in every byte would wrongly match it.
    Outcome outcome = DeleteLines(old.data, {"\xC4\x8A.dat", "\xC3\x89T\xC3\x89.TXT", "pattern:\xC4\x8A*", "plain.dat"}, plan);
    EXPECT_EQ(outcome.deleted, std::vector<std::string>{old.data + "/Plain.DAT"});
    EXPECT_TRUE(OldInstall::Exists(old.data + "/\xC4\x9A.dat"));
    EXPECT_TRUE(OldInstall::Exists(old.data + "/\xC3\xA9t\xC3\xA9.txt"));
    EXPECT_FALSE(SameNameIgnoringCase("\xC4\x8A.dat", "\xC4\x9A.dat"));
    EXPECT_TRUE(SameNameIgnoringCase("Sorvanta.EXE", "sorvanta.exe"));
    EXPECT_TRUE(PatternMatches("*.GID", "help.gid"));
    EXPECT_FALSE(PatternMatches("\xC4\x8A*", "\xC4\x9A.dat"));
}

TEST(DeletionList, AMissingListIsReportedAndDeletesNothing) {
    OldInstall old;
    OldInstall::Write(old.data + "/old.dat", "x");
    Plan plan;
    Planner(plan).DeleteListed(old.lists + "/99_delete.txt", OpenRoot(old.data), "");
    EXPECT_TRUE(plan.actions.empty());
    // Stops the test here if the count is wrong, because the next line reads the first problem.
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_NE(plan.problems[0].Text().find("99_delete.txt is missing"), std::string::npos);
}

TEST(FolderRemoval, EmptiesAndRemovesAFolderWithReadOnlyFiles) {
    OldInstall old;
    OldInstall::Write(old.data + "/large/a.jpg", "x");
    OldInstall::Write(old.data + "/large/b.jpg", "x");
    fs::permissions(old.data + "/large/a.jpg", fs::perms::owner_read);
    Plan plan;
    Planner(plan).RemoveFilesAndFolder(OpenRoot(old.data), "Large");
    Outcome outcome;
    Execute(plan, outcome);
    EXPECT_TRUE(outcome.problems.empty());
    EXPECT_FALSE(OldInstall::Exists(old.data + "/large"));
    // The removed folder counts as deleted too: two files and the folder make 3.
    EXPECT_EQ(outcome.deleted.size(), 3u);
}

// The plain files directly inside are deleted even when the folder itself has to stay. Subfolders
// are not entered, and a link given as the folder is not followed.
TEST(FolderRemoval, KeepsAFolderThatStillHoldsSubfoldersHiddenFilesOrLinksAndSaysWhich) {
    OldInstall old;
    for (const char* f : {"Small/a.jpg", "Small/sub/b.jpg", "Browse/c.htm", "Browse/.d", "GlosItem/e.jpg"})
        OldInstall::Write(old.data + "/" + f, "x");
    fs::create_symlink(old.outside + "/victim.txt", old.data + "/GlosItem/link.jpg");
    fs::create_directory_symlink(old.outside, old.data + "/Large");
    Plan plan;
    Planner planner(plan);
    const RootRef data = OpenRoot(old.data);
    for (const char* folder : {"Small", "Browse", "GlosItem", "Large", "Small_N"})
        planner.RemoveFilesAndFolder(data, folder);
    Outcome outcome;
    Execute(plan, outcome);
    for (const char* gone : {"Small/a.jpg", "Browse/c.htm", "GlosItem/e.jpg"})
        EXPECT_FALSE(OldInstall::Exists(old.data + "/" + gone)) << gone;
    for (const char* kept : {"Small/sub/b.jpg", "Browse/.d", "GlosItem/link.jpg", "Large"})
        EXPECT_TRUE(OldInstall::Exists(old.data + "/" + kept)) << kept;
    EXPECT_EQ(platform::ReadFileBytes(old.outside + "/victim.txt").value_or(""), "keep me");
    // Said when the plan is made, so a dry run says it too.
    EXPECT_TRUE(AnyProblemHas(plan.problems, "Large is a link"));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "Small holds folders, so it was left in place"));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "Browse holds hidden files, so it was left in place"));
    EXPECT_TRUE(AnyProblemHas(plan.problems, "GlosItem holds links, so it was left in place"));
    // The reasons were all known while planning, so Execute must not find new problems with these
    // folders.
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front().Text();
}

// The folder holds just one plain file when the plan is made, so its removal is planned. Execute
// must look again before removing it: the link added in between is neither deleted nor lost with
// the folder, and this time the problem is in the outcome, not in the plan.
TEST(FolderRemoval, AFolderThatFillsAfterThePlanIsKept) {
    OldInstall old;
    OldInstall::Write(old.data + "/Small/a.jpg", "x");
    Plan plan;
    Planner(plan).RemoveFilesAndFolder(OpenRoot(old.data), "Small");
    fs::create_symlink(old.outside + "/victim.txt", old.data + "/Small/late.jpg");
    Outcome outcome;
    Execute(plan, outcome);
    EXPECT_FALSE(OldInstall::Exists(old.data + "/Small/a.jpg"));
    EXPECT_TRUE(OldInstall::Exists(old.data + "/Small/late.jpg"));
    EXPECT_TRUE(AnyProblemHas(outcome.problems, "Small holds links, so it was left in place"));
    EXPECT_EQ(platform::ReadFileBytes(old.outside + "/victim.txt").value_or(""), "keep me");
}

// Between the plan and its execution (while a message waits for OK, say),
// a part of a planned path is swapped: the deletion must neither follow it
// nor delete in what took its place.
TEST(SwappedAfterThePlan, NothingSwappedInIsFollowedOrDeleted) {
    // FolderForFolder is the case that a check for links alone would miss: a real folder with the
    // same file names takes the place of the planned one.
    enum class Swap { FolderForLink, FolderForFolder, DeeperFolderForLink, RootForLink, FileForLink };
    const struct {
        const char* name;
        Swap swap;
        const char* replaced;  // the part reported as replaced, under the data folder ("" the root)
    } cases[] = {
        {"a folder for a link", Swap::FolderForLink, "/Browse"},
        {"a folder for another folder", Swap::FolderForFolder, "/Browse"},
        {"a folder deeper down for a link", Swap::DeeperFolderForLink, "/Browse/Pages"},
        {"the data folder for a link", Swap::RootForLink, ""},
        {"a file for a link", Swap::FileForLink, "/Browse/old1.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OldInstall old;
        for (const char* f : {"Browse/old1.htm", "Browse/Pages/old2.htm", "gil.txt"})
            OldInstall::Write(old.data + "/" + f, "old");
        // What a swap puts in reach: files of the same names outside.
        for (const char* f : {"old1.htm", "Pages/old2.htm", "Browse/old1.htm", "Browse/Pages/old2.htm"})
            OldInstall::Write(old.outside + "/" + f, "outside");
        Plan plan;
        Planner planner(plan);
        for (const char* name : {"Browse/old1.htm", "Browse/Pages/old2.htm"})
            planner.DeleteNamed(OpenRoot(old.data), "", name, "test");
        // With fewer planned deletions the checks below could pass without anything having been at
        // risk.
        ASSERT_EQ(plan.actions.size(), 2u);

        // The original is moved aside rather than deleted, so it still exists during Execute and
        // the system cannot give its inode number to what takes its place.
        const std::string kept = old.root / "kept";
        switch (c.swap) {
            case Swap::FolderForLink:
                fs::rename(old.data + "/Browse", kept);
                // Followed blindly, "Browse/old1.htm" would now delete old1.htm in the outside
                // folder, and "Browse/Pages/old2.htm" the one in its Pages.
                fs::create_directory_symlink(old.outside, old.data + "/Browse");
                break;
            case Swap::FolderForFolder:
                fs::rename(old.data + "/Browse", kept);
                fs::copy(old.outside, old.data + "/Browse", fs::copy_options::recursive);
                break;
            case Swap::DeeperFolderForLink:
                fs::rename(old.data + "/Browse/Pages", kept);
                // Only old2.htm lies behind this link. Browse itself is unchanged, so the checks
                // below allow old1.htm to be deleted.
                fs::create_directory_symlink(old.outside + "/Pages", old.data + "/Browse/Pages");
                break;
            case Swap::RootForLink:
                fs::rename(old.data, kept);
                // Here the paths lead to the Browse folder inside the outside folder, which is why
                // files of the same names were written at that depth too.
                fs::create_directory_symlink(old.outside, old.data);
                break;
            case Swap::FileForLink:
                fs::rename(old.data + "/Browse/old1.htm", kept);
                fs::create_symlink(old.outside + "/old1.htm", old.data + "/Browse/old1.htm");
                break;
        }
        // Both records are taken after the swap and before Execute, so a difference can only come
        // from the deletion.
        auto outside = OldInstall::Contents(old.outside);
        auto swappedIn = c.swap == Swap::FolderForFolder ? OldInstall::Contents(old.data + "/Browse")
                                                         : std::map<std::string, std::string>{};
        Outcome outcome;
        Execute(plan, outcome);
        EXPECT_EQ(OldInstall::Contents(old.outside), outside);
        if (c.swap == Swap::FolderForFolder) {
            EXPECT_EQ(OldInstall::Contents(old.data + "/Browse"), swappedIn);
        }
        // The replaced part also serves as a prefix below: rfind from position 0 gives 0 just when
        // a deleted path starts with it. For the swapped data folder it is "", so the prefix is
        // the data folder itself and nothing in it may count as deleted.
        EXPECT_TRUE(AnyProblemHas(outcome.problems, old.data + c.replaced + " was replaced")) << c.replaced;
        // Nothing at or under the swapped part counts as deleted.
        for (const auto& d : outcome.deleted) EXPECT_NE(d.rfind(old.data + c.replaced, 0), 0u) << d;
        // A swapped link itself stays, as a link.
        if (c.swap != Swap::FolderForFolder) {
            // is_symlink looks at the link itself, not at what it leads to.
            EXPECT_TRUE(fs::is_symlink(old.data + c.replaced));
        }
    }
}
// The marker alone is not enough: the home folder holds gil.txt and is refused all the same, also
// when written with a trailing "/.". An absent folder or an empty name is unusable without any
// message.
TEST(TargetFolders, OnlyAMarkedFolderThatIsNeitherRootNorHomeIsUsable) {
    OldInstall old;
    OldInstall::Write(old.data + "/gilData.dta", "x");
    OldInstall::Write(old.home + "/gil.txt", "x");  // even with the marker
    OldInstall::Write(old.fixedData + "/user.txt", "x");
    fs::create_directory_symlink(old.data, old.root / "datalink");
    const struct {
        std::string folder;
        bool usable;
        const char* refusal;  // "" = refused silently (nothing there) or usable
    } cases[] = {
        {old.data, true, ""},
        {old.root / "datalink", true, ""},  // a link to the folder itself is followed
        {"/", false, "root"},
        {old.home, false, "home"},
        {old.home + "/.", false, "home"},
        {old.fixedData, false, "not a data folder"},
        {"share/Sorvanta", false, "not a full path"},
        {old.root / "absent", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        TargetFolder t = CheckDataFolder(c.folder, old.home);
        EXPECT_EQ(t.usable, c.usable) << c.folder;
        if (*c.refusal == '\0') EXPECT_EQ(t.refusal, "") << c.folder;
        else EXPECT_NE(t.refusal.find(c.refusal), std::string::npos) << c.folder << " -> " << t.refusal;
    }
    // The path handed back is the real folder, not the link that was asked about.
    EXPECT_EQ(CheckDataFolder(old.root / "datalink", old.home).path, fs::canonical(old.data).string());
}

// Being in the folder is not enough for a file to count as the program: "ls" exists there and is
// still refused, while "SORVANTA" is accepted for its name in another letter case.
TEST(TargetFolders, AnInstallationFolderMustHoldTheProgramItNames) {
    OldInstall old;
    old.InstallProgram("2.0.0.0");
    OldInstall::Write(old.install + "/ls", "x");
    EXPECT_TRUE(CheckInstallFolder(old.install, old.program, old.home).usable);
    EXPECT_TRUE(CheckInstallFolder(old.install, old.install + "/SORVANTA", old.home).usable);  // any case
    TargetFolder other = CheckInstallFolder(old.install, old.install + "/ls", old.home);
    EXPECT_FALSE(other.usable);
    EXPECT_NE(other.refusal.find("does not hold the program"), std::string::npos);
    EXPECT_FALSE(CheckInstallFolder(old.home, old.home + "/Sorvanta", old.home).usable);
    // Done last, because the checks above need the program in place. The same call that was usable
    // at first must now fail.
    fs::remove(old.program);
    EXPECT_FALSE(CheckInstallFolder(old.install, old.program, old.home).usable);
}

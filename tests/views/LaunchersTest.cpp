// Opening addresses and documents through the launcher seam, the Links
// menu's links.txt, the Help documents of vista.txt, the version captions
// of the Pictorial Key/Tables menu and the start of the quiz.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "tests/support/TempDir.h"
#include "views/HelpCommands.h"
#include "views/Launchers.h"

namespace fs = std::filesystem;

namespace {

// Resolves symbolic links and dot segments, so an expected path compares equal to the recorded
// target even when the temporary folder is reached through a link. weakly_canonical accepts a path
// whose tail does not exist, so a wrong expectation fails as a string comparison and does not
// throw.
std::string Canonical(const std::string& path) { return fs::weakly_canonical(path).string(); }

// The third address has a blank on each side and the second a query with "&"; tests that compare
// launched targets must trim first, while those that compare messages take an entry as it stands.
const std::vector<std::string> kEightLinks = {
    "https://one.example/",   "https://two.example/a?x=1&y=2", " https://three.example/ ", "http://four.example/",
    "https://five.example/",  "https://six.example/",          "https://seven.example/",  "https://eight.example/"};

// One folder, launcher and prompter for each test. The launcher records a call even when its
// result is set to false, so a test can tell an address refused beforehand (no call) from one the
// desktop turned down (one call).
struct Seam {
    testsupport::TempDir dir;
    platform::RecordingLauncher launcher;
    platform::ScriptedPrompter prompter;
};

}  // namespace

TEST(LaunchAddress, OpensWebPagesOnlyAndAsOneAddress) {
    struct Case {
        const char* address;
        const char* opened;  // nullptr: refused
    };
    const Case cases[] = {
        {"  https://www.example.org/x?a=1&b=2  ", "https://www.example.org/x?a=1&b=2"},
        {"http://example.org/a&calc|more", "http://example.org/a&calc|more"},
        {"HTTPS://EXAMPLE.ORG", "HTTPS://EXAMPLE.ORG"},
        {"file:///bin/sh", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:someone@example.org", nullptr},
        {"https://", nullptr},
        {"https://a b.org/", nullptr},
        {"https://a.org/\t", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const std::string address = c.address;
        const char* opened = c.opened;
        // A fresh recorder for each row, so that an earlier row's call cannot satisfy or spoil the
        // count.
        platform::RecordingLauncher launcher;
        EXPECT_EQ(views::LaunchAddress(launcher, address), opened != nullptr) << address;
        if (opened) {
            // Must stop the test on a wrong count, since the next lines index calls[0].
            ASSERT_EQ(launcher.calls.size(), 1u);
            EXPECT_EQ(launcher.calls[0].kind, "address");
            EXPECT_EQ(launcher.calls[0].target, opened);
        } else {
            EXPECT_TRUE(launcher.calls.empty()) << address;
        }
    }
}

TEST(LaunchAddress, ReportsTheDesktopsRefusal) {
    platform::RecordingLauncher launcher;
    // The recorder still notes the call but answers false. One call together with a false return
    // shows that the address passed the check and that the answer came from the launcher.
    launcher.result = false;
    EXPECT_FALSE(views::LaunchAddress(launcher, "https://example.org/"));
    EXPECT_EQ(launcher.calls.size(), 1u);
}

TEST(LaunchDataFile, FolderWithBlanksAmpersandAndBracketsOpensAsOnePath) {
    testsupport::TempDir dir;
    // The name is full of characters that a shell would split on or expand. The recorded target
    // has to be this very path in one piece, so it must not pass through a command line on the
    // way.
    const std::string folder = dir / "My Data (copy) & [old] {x}; ^=!'+`~";
    dir.Write("My Data (copy) & [old] {x}; ^=!'+`~/browse/gil.htm", "<html></html>");
    platform::RecordingLauncher launcher;
    // The blanks at both ends go and the backslash becomes a folder separator: "  browse\gil.htm
    // " is looked up as browse/gil.htm below the folder.
    ASSERT_TRUE(views::LaunchDataFile(launcher, folder, "  browse\\gil.htm  "));
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].kind, "file");
    EXPECT_EQ(launcher.calls[0].target, Canonical(folder + "/browse/gil.htm"));
}

TEST(LaunchDataFile, OnlyExistingDocumentsInsideTheDataFolder) {
    testsupport::TempDir dir;
    const std::string folder = dir / "data";
    dir.Write("data/Tables/tables_gil.htm", "x");
    dir.Write("data/Help/help.PDF", "x");
    dir.Write("data/run.sh", "#!/bin/sh\n");
    dir.Write("data/start.desktop", "[Desktop Entry]\n");
    // This file does exist, so the rows with ".." are refused for leaving the data folder and not
    // because nothing is there. The script and the desktop entry above are likewise present and
    // are refused for their kind.
    dir.Write("outside.htm", "x");
    struct Case {
        const char* name;
        const char* opened;  // relative to the data folder; nullptr: refused
    };
    // "Tables\..\..\outside.htm" goes one folder down and two up, ending beside the data folder; a
    // check of the first segment alone would let it through. "Tables" is an existing folder and is
    // refused because it is no document.
    const Case cases[] = {
        {"tables\\TABLES_GIL.HTM", "Tables/tables_gil.htm"},  // letter case as on disk
        {"Help/help.pdf", "Help/help.PDF"},
        {"Tables\\missing.htm", nullptr},  // a missing page is reported, not passed on
        {"run.sh", nullptr},
        {"start.desktop", nullptr},
        {"..\\outside.htm", nullptr},
        {"Tables\\..\\..\\outside.htm", nullptr},
        {"", nullptr},       // an empty line would hand over the data folder itself
        {"   ", nullptr},
        {"Tables", nullptr},
    };
    for (const auto& c : cases) {
        platform::RecordingLauncher launcher;
        EXPECT_EQ(views::LaunchDataFile(launcher, folder, c.name), c.opened != nullptr) << c.name;
        if (c.opened) {
            ASSERT_EQ(launcher.calls.size(), 1u) << c.name;
            // The expected target has the spelling on disk: "tables\TABLES_GIL.HTM" must come back
            // as Tables/tables_gil.htm, because the name as given need not open where file names
            // are case-sensitive.
            EXPECT_EQ(launcher.calls[0].target, Canonical(folder + "/" + c.opened));
        } else {
            EXPECT_TRUE(launcher.calls.empty()) << c.name;
        }
    }
}

TEST(OpenLink, EachItemOpensItsOwnLineReadAfresh) {
    Seam s;
    auto lines = kEightLinks;
    lines.push_back("https://ninth.example/");  // lines after the eighth are never read
    s.dir.WriteLines("links.txt", lines);
    // Items count from 0 here, whereas OpenHelpDocument counts its lines from 1.
    for (int i = 0; i < 8; ++i) views::OpenLink(s.launcher, s.prompter, s.dir.path(), i);
    ASSERT_EQ(s.launcher.calls.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.launcher.calls[i].target, platform::TrimBlanks(kEightLinks[i]));
    EXPECT_TRUE(s.prompter.messages.empty());
    // The file is read on every click.
    s.dir.WriteLines("links.txt", {"https://changed.example/", "2", "3", "4", "5", "6", "7", "8"});
    // The lines "2" to "8" only fill the file up to eight, since a shorter file is reported as not
    // accessible even for a line it does hold.
    views::OpenLink(s.launcher, s.prompter, s.dir.path(), 0);
    EXPECT_EQ(s.launcher.calls.back().target, "https://changed.example/");
}

TEST(OpenLink, ShortOrMissingFileNamesTheAddressAsFarAsRead) {
    Seam s;
    // Five lines give two cases. Item 1 is present, yet the file counts as inaccessible because it
    // is short, and the message can still name the address. Item 6 lies past the end, so nothing
    // follows the heading.
    s.dir.WriteLines("links.txt", {kEightLinks.begin(), kEightLinks.begin() + 5});
    views::OpenLink(s.launcher, s.prompter, s.dir.path(), 1);
    views::OpenLink(s.launcher, s.prompter, s.dir.path(), 6);
    // With the file gone, even item 0 has no address to show.
    fs::remove(s.dir / "links.txt");
    views::OpenLink(s.launcher, s.prompter, s.dir.path(), 0);
    EXPECT_TRUE(s.launcher.calls.empty());
    ASSERT_EQ(s.prompter.messages.size(), 3u);
    const std::string head = "links.txt is not accessible\r\nThe address to try with your browser is\r\n";
    EXPECT_EQ(s.prompter.messages[0].text, head + kEightLinks[1]);
    EXPECT_EQ(s.prompter.messages[1].text, head);
    EXPECT_EQ(s.prompter.messages[2].text, head);
}

TEST(OpenLink, RefusedOrFailedAddressIsShownForTheBrowser) {
    Seam s;
    auto lines = kEightLinks;
    // The file keeps its eight lines, so the failure comes from the address itself and gets the
    // "not supported" wording instead of the "not accessible" one.
    lines[3] = "file:///bin/sh";
    s.dir.WriteLines("links.txt", lines);
    views::OpenLink(s.launcher, s.prompter, s.dir.path(), 3);
    // Checked before the launcher is made to fail, because the second OpenLink does reach it and
    // adds a call.
    EXPECT_TRUE(s.launcher.calls.empty());
    s.launcher.result = false;
    views::OpenLink(s.launcher, s.prompter, s.dir.path(), 0);
    ASSERT_EQ(s.prompter.messages.size(), 2u);
    // Both the refused scheme and the desktop's failure end in this text. It says "to use", where
    // the message for a short file says "to try", so the two headings cannot be shared.
    const std::string head = "Link procedure is not supported by your system\r\nThe address to use with your browser is\r\n";
    EXPECT_EQ(s.prompter.messages[0].text, head + "file:///bin/sh");
    EXPECT_EQ(s.prompter.messages[1].text, head + kEightLinks[0]);
}

TEST(OpenWebPage, FailureNamesTheAddress) {
    Seam s;
    views::OpenWebPage(s.launcher, s.prompter, views::MobileDownloadAddress());
    ASSERT_EQ(s.launcher.calls.size(), 1u);
    EXPECT_EQ(s.launcher.calls[0].target, std::string(views::kProductSite) + "/FendrelMobile.htm");
    s.launcher.result = false;
    views::OpenWebPage(s.launcher, s.prompter, views::TablesUpdateAddress());
    // Two pages were opened and one message exists, which also proves that the first, successful
    // opening said nothing.
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    EXPECT_EQ(s.prompter.messages[0].text,
              "Unable to launch website. Please visit " + std::string(views::kProductSite) + "/Tables");
}

TEST(HelpDocuments, OpenTheDocumentsVistaTxtNames) {
    Seam s;
    // The second line has blanks around it and the third differs from the disk in letter case;
    // both must still find their files.
    s.dir.WriteLines("vista.txt", {"Help\\help.htm", " Help\\sources.htm ", "help\\GLOSSARY.htm"});
    for (const char* f : {"Help/help.htm", "Help/sources.htm", "Help/glossary.htm"}) s.dir.Write(f, "x");
    for (int line = 1; line <= 3; ++line) views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), line);
    ASSERT_EQ(s.launcher.calls.size(), 3u);
    EXPECT_EQ(s.launcher.calls[0].target, Canonical(s.dir / "Help/help.htm"));
    EXPECT_EQ(s.launcher.calls[1].target, Canonical(s.dir / "Help/sources.htm"));
    EXPECT_EQ(s.launcher.calls[2].target, Canonical(s.dir / "Help/glossary.htm"));
    EXPECT_TRUE(s.prompter.messages.empty());
}

TEST(HelpDocuments, MissingVistaTxtNamesTheDataFolder) {
    Seam s;
    // Lines count from 1, one for each document.
    for (int line = 1; line <= 3; ++line) views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), line);
    EXPECT_TRUE(s.launcher.calls.empty());
    ASSERT_EQ(s.prompter.messages.size(), 3u);
    for (const auto& m : s.prompter.messages)
        EXPECT_EQ(m.text, "vista.txt is not accessible\r\nClick on this file:\r\n" + s.dir.path() + "/");
    // Two lines: the third item names nothing, the first its line.
    s.prompter.messages.clear();
    s.dir.WriteLines("vista.txt", {"Help\\help.htm", "Help\\sources.htm"});
    views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 1);
    views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 3);
    ASSERT_EQ(s.prompter.messages.size(), 2u);
    EXPECT_EQ(s.prompter.messages[0].text,
              "vista.txt is not accessible\r\nClick on this file:\r\n" + s.dir.path() + "/Help/help.htm");
    // With no name read, the path ends at the folder's slash.
    EXPECT_EQ(s.prompter.messages[1].text, "vista.txt is not accessible\r\nClick on this file:\r\n" + s.dir.path() + "/");
}

TEST(HelpDocuments, DocumentThatCannotBeOpenedIsNamedWithItsWording) {
    Seam s;
    s.dir.WriteLines("vista.txt", {"Help\\help.htm", "Help\\sources.htm", "Help\\glossary.htm"});
    // The documents must exist, or the missing-document message would come first and the launcher
    // would not be called.
    s.dir.Write("Help/help.htm", "x");
    s.dir.Write("Help/sources.htm", "x");
    s.launcher.result = false;  // the desktop has no program for it
    views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 1);
    views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 2);
    ASSERT_EQ(s.prompter.messages.size(), 2u);
    EXPECT_EQ(s.launcher.calls.size(), 2u);
    // Item 1 says "Click on the file" and item 2 "Click on this file". The wording belongs to the
    // item, so merging the two texts breaks one of these checks.
    EXPECT_EQ(s.prompter.messages[0].text, "Link procedure is not supported by your system\r\nClick on the file:\r\n" +
                                                s.dir.path() + "/Help/help.htm");
    EXPECT_EQ(s.prompter.messages[1].text, "Link procedure is not supported by your system\r\nClick on this file:\r\n" +
                                                s.dir.path() + "/Help/sources.htm");
}

TEST(HelpDocuments, MissingDocumentsAndPagesSaySoWithTheirPath) {
    // A document that is not there is never handed to the desktop, and the
    // message says it is missing, whatever the desktop could do.
    Seam s;
    // None of the named files is written. The paths in the messages are trimmed and use "/", so "
    // Help\sources.htm " appears as Help/sources.htm.
    s.dir.WriteLines("vista.txt", {"Help\\help.htm", " Help\\sources.htm ", "Help\\glossary.htm"});
    struct Case {
        std::function<void()> open;
        std::string text;
    };
    // The lambdas hold the seam by reference and run only in the loop below, while it is still
    // alive.
    const Case cases[] = {
        {[&] { views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 1); },
         "The help document is missing from the data folder:\r\n" + s.dir.path() + "/Help/help.htm"},
        {[&] { views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 2); },
         "The sources document is missing from the data folder:\r\n" + s.dir.path() + "/Help/sources.htm"},
        {[&] { views::OpenHelpDocument(s.launcher, s.prompter, s.dir.path(), 3); },
         "The glossary is missing from the data folder:\r\n" + s.dir.path() + "/Help/glossary.htm"},
        {[&] { views::OpenLocalPage(s.launcher, s.prompter, s.dir.path(), views::kAllTablesPage); },
         "This page is missing from the data folder:\r\n" + s.dir.path() + "/Tables/tables_Hadrel.htm"},
        {[&] { views::OpenLocalPage(s.launcher, s.prompter, s.dir.path(), views::kPictorialKeyPage); },
         "This page is missing from the data folder:\r\n" + s.dir.path() + "/PictorialKey/PictorialKey/index.htm"},
    };
    // Messages are cleared for each row, but calls gather over all five rows, so the single check
    // after the loop covers every one.
    for (const auto& c : cases) {
        s.prompter.messages.clear();
        c.open();
        ASSERT_EQ(s.prompter.messages.size(), 1u) << c.text;
        EXPECT_EQ(s.prompter.messages[0].text, c.text);
    }
    EXPECT_TRUE(s.launcher.calls.empty());
}

TEST(KeyTablesMenu, FirstFieldOfAVersionFile) {
    testsupport::TempDir dir;
    struct Case {
        std::string bytes;
        std::string field;
    };
    // The field ends at the first comma or line end, and blanks around it are dropped: "  4.1 ,x"
    // gives 4.1. Quotes are removed and protect a comma inside them, so "3,0",x gives 3,0. The
    // last row has no line end at all.
    const Case cases[] = {{"3.0\r\n", "3.0"},          {"3.0,beta\r\n", "3.0"},   {"\"2.2\"\r\n", "2.2"},
                          {"  4.1 ,x\r\n", "4.1"},     {"\"3,0\",x\r\n", "3,0"},  {"", ""},
                          {"5.0\r\nignored\r\n", "5.0"}, {"6.1", "6.1"}};
    for (const auto& c : cases) {
        dir.Write("version.txt", c.bytes);
        EXPECT_EQ(views::ReadFirstField(dir / "version.txt"), c.field) << c.bytes;
    }
    // A missing file gives a result that tests false, while the empty file above gives an empty
    // field. Callers can thus tell the two apart.
    EXPECT_FALSE(views::ReadFirstField(dir / "missing.txt"));
}

TEST(KeyTablesMenu, CaptionsFromTheVersionsAndTheOpenCategory) {
    testsupport::TempDir dir;
    // One menu serves all three openings on purpose: a caption set by an earlier opening is what
    // remains when a version file can no longer be read.
    views::KeyTablesMenu menu;
    views::OpenKeyTablesMenu(dir.path(), store::kGilled, menu);
    EXPECT_EQ(menu.allTables, "&All Tables (version 2.2)");  // no version files: as designed
    EXPECT_EQ(menu.pictorialKey, "Pictorial &Key (local v2.2)");
    EXPECT_EQ(menu.categoryTables, "&Tables for GILLED MUSHROOMS");
    EXPECT_TRUE(menu.categoryTablesEnabled);

    // The captions take only the first field, so "3.0,beta" shows as 3.0 and the quoted 1.5 loses
    // its quotes. The two file names differ in letter case, and both must be found.
    dir.WriteLines("tables/VERSION.txt", {"3.0,beta"});
    dir.WriteLines("PictorialKey/version.txt", {"\"1.5\""});
    views::OpenKeyTablesMenu(dir.path(), store::kOther, menu);
    EXPECT_EQ(menu.allTables, "&All Tables (version 3.0)");
    EXPECT_EQ(menu.pictorialKey, "Pictorial &Key (local v1.5)");
    EXPECT_EQ(menu.categoryTables, "&Tables for OTHER");
    // The caption still names the category when its item is disabled, so the two fields have to be
    // set independently.
    EXPECT_FALSE(menu.categoryTablesEnabled);

    // A version file removed after it was read keeps its caption.
    fs::remove(dir / "tables/VERSION.txt");
    // The caption stays at 3.0 and does not fall back to the 2.2 it had at first.
    views::OpenKeyTablesMenu(dir.path(), store::kBoletes, menu);
    EXPECT_EQ(menu.allTables, "&All Tables (version 3.0)");
    EXPECT_TRUE(menu.categoryTablesEnabled);
    // The page is named with a backslash, a form that LaunchDataFile accepts.
    EXPECT_EQ(views::CategoryTablesPage(store::kGilled), "Tables\\tables_gil.htm");
}

TEST(KeyTablesMenu, LocalPageTheDesktopCannotOpenIsNamed) {
    Seam s;
    // The page has to exist so that the desktop is asked; without it OpenLocalPage would report
    // the page as missing and make no call.
    s.dir.Write("Tables/tables_Hadrel.htm", "<html></html>");
    s.launcher.result = false;
    views::OpenLocalPage(s.launcher, s.prompter, s.dir.path(), views::kAllTablesPage);
    EXPECT_EQ(s.launcher.calls.size(), 1u);
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    EXPECT_EQ(s.prompter.messages[0].text, "Unable to open the page. Please open this file in your browser:\r\n" +
                                                s.dir.path() + "/Tables/tables_Hadrel.htm");
}

TEST(StartQuiz, StartsTheQuizBesideTheProgramWithoutArguments) {
    Seam s;
    s.dir.Write("quiz", "#!/bin/sh\n");
    // Gives the owner the right to execute, which a newly written file normally lacks.
    fs::permissions(s.dir / "quiz", fs::perms::owner_all);
    EXPECT_TRUE(views::StartQuizProgram(s.launcher, s.prompter, s.dir.path()));
    ASSERT_EQ(s.launcher.calls.size(), 1u);
    EXPECT_EQ(s.launcher.calls[0].kind, "program");
    // The program's path is expected just as joined from the folder, without the resolving that
    // document targets get.
    EXPECT_EQ(s.launcher.calls[0].target, s.dir / "quiz");
    EXPECT_TRUE(s.launcher.calls[0].arguments.empty());
    EXPECT_TRUE(s.prompter.messages.empty());
}

TEST(StartQuiz, MissingOrFailingQuizNamesTheFolder) {
    Seam s;
    // There is no quiz file yet, so the launcher must not be called at all.
    EXPECT_FALSE(views::StartQuizProgram(s.launcher, s.prompter, s.dir.path()));
    EXPECT_TRUE(s.launcher.calls.empty());
    s.dir.Write("quiz", "x");
    // Now the file is there and the start itself fails. Both causes lead to the same message,
    // which names the folder and not the file's full path.
    s.launcher.result = false;
    EXPECT_FALSE(views::StartQuizProgram(s.launcher, s.prompter, s.dir.path()));
    ASSERT_EQ(s.prompter.messages.size(), 2u);
    for (const auto& m : s.prompter.messages)
        EXPECT_EQ(m.text, "quiz is not accessible directly from Sorvanta\r\nDouble click on quiz in " + s.dir.path());
}

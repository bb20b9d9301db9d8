// The Help, Pictorial Key/Tables, Links, Mobile and Quiz menus and the
// welcome buttons on the main window: what each hands to the desktop
// (recorded, never opened), which page each shows, and the start of the quiz.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "mainwindow/MainWindow.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "views/About2.h"
#include "views/AboutBox.h"
#include "views/Launchers.h"
#include "views/PageReader.h"

using namespace mainwindow;
namespace fs = std::filesystem;

namespace {

// One address per line of links.txt. The position counts: the tests expect the first Links item to
// open the first line, and so on to the eighth. The third address holds "?" and "&", so a launch
// that changed or cut such characters would show.
const std::vector<std::string> kLinks = {"https://l1.example/", "https://l2.example/", "https://l3.example/?a&b",
                                         "https://l4.example/", "https://l5.example/", "https://l6.example/",
                                         "https://l7.example/", "https://l8.example/"};

// A main window on a temporary data folder, with a prompter and a launcher that record instead of
// acting. They are declared before main along with the folders and the program state, so they are
// destroyed after it; the window is handed the program, prompter and launcher by reference and
// must not outlive them. Tests trigger actions by name and then read the recorded calls, messages
// and pages.
struct Harness {
    mainwindowtest::DataFolder data;
    testsupport::TempDir programs;  // where the quiz is looked for
    matching::Program program;
    platform::ScriptedPrompter prompter;
    platform::RecordingLauncher launcher;
    std::unique_ptr<MainWindow> main;
    std::vector<int> pagesShown;
    std::vector<std::string> captionsShown;

    // The files are written first because FormLoad starts the window on this folder. The launcher
    // and the page hook are also in place before loading, so nothing reaches the real desktop. The
    // start argument goes into user.txt and selects the category to open; 0 gives the boletes.
    explicit Harness(int start = 0) {
        data.dir.WriteLines("user.txt", mainwindowtest::UserLines(start));
        data.dir.WriteLines("links.txt", kLinks);
        data.dir.WriteLines("vista.txt", {"Help\\help.htm", "Help\\sources.htm", "Help\\glossary.htm"});
        for (const char* f : {"Help/help.htm", "Help/sources.htm", "Help/glossary.htm", "Tables/tables_bol.htm",
                              "Tables/tables_Hadrel.htm", "PictorialKey/PictorialKey/index.htm"})
            data.dir.Write(f, "<html></html>");
        main = std::make_unique<MainWindow>(program, prompter);
        main->SetLauncher(launcher);
        // Notes the page and its caption and returns without showing the window, so a test can go
        // through several pages without anyone closing them.
        main->runAbout2 = [this](views::About2& w) {
            pagesShown.push_back(w.page());
            captionsShown.push_back(w.windowTitle().toStdString());
        };
        StartOptions o;
        o.dataFolder = data.path();
        o.programFolder = programs.path();
        o.showSplash = false;
        o.showChooser = false;
        o.formWindows = false;
        // A fixed work area keeps the start from depending on the screen of the machine running
        // the tests.
        platform::ScreenInfo screen;
        screen.workAreaPx = {0, 0, 1280, 984};
        o.screen = screen;
        main->FormLoad(o);
        // Messages from the start are dropped, so that each test counts only those it causes
        // itself.
        prompter.messages.clear();
    }
    // Gives the expected path in resolved form, without symbolic links or ".." steps, since a
    // temporary folder may be reached through a link. The weak variant also accepts a path whose
    // last parts do not exist.
    std::string Data(const std::string& relative) const { return fs::weakly_canonical(data.dir / relative).string(); }
    // The assertion returns from this helper only, not from the calling test. After an unknown
    // action name the test goes on, with the failure recorded under that name.
    void Trigger(const std::string& action) {
        QAction* a = main->Action(action);
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
};

}  // namespace

TEST(HelpMenus, EveryLauncherItemHandsItsTargetToTheDesktop) {
    Harness h(0);  // boletes
    // The quiz item looks for a program in this folder. Without the file it would show a message
    // instead of making a launch, as the test of the missing quiz expects.
    h.programs.Write("quiz", "#!/bin/sh\n");
    const std::string site = views::kProductSite;
    struct Case {
        std::string action, kind, target;
    };
    const std::vector<Case> cases = {
        {"mnuHelpShow", "file", h.Data("Help/help.htm")},
        {"mnuHelpSources", "file", h.Data("Help/sources.htm")},
        {"mnuHelpGlossary", "file", h.Data("Help/glossary.htm")},
        {"mnuKeyTablesPictorialKey", "file", h.Data("PictorialKey/PictorialKey/index.htm")},
        {"mnuKeyTablesPictorialKeyWeb", "address", views::kSocietyPictorialKeyPage},
        {"mnuKeyTablesUpdatePictorialKey", "address", site + "/PictorialKey"},
        {"mnuKeyTablesCategoryTables", "file", h.Data("Tables/tables_bol.htm")},
        {"mnuKeyTablesAllTables", "file", h.Data("Tables/tables_Hadrel.htm")},
        {"mnuKeyTablesUpdateTables", "address", site + "/Tables"},
        {"mnuLinksOrvendal", "address", kLinks[0]},
        {"mnuLinksLumewick", "address", kLinks[1]},
        {"mnuLinksBrantel", "address", kLinks[2]},
        {"mnuLinksQuarnow", "address", kLinks[3]},
        {"mnuLinksDelvish", "address", kLinks[4]},
        {"mnuLinksHalvicksFungi", "address", kLinks[5]},
        {"mnuLinksPentacre", "address", kLinks[6]},
        {"mnuLinksTessaly", "address", kLinks[7]},
        {"mnuMobileDownload", "address", site + "/FendrelMobile.htm"},
        {"mnuQuizStartQuiz", "program", h.programs / "quiz"},
    };
    for (const auto& c : cases) {
        // Cleared for each item, so a size of one proves that this item made exactly one launch.
        h.launcher.calls.clear();
        h.Trigger(c.action);
        ASSERT_EQ(h.launcher.calls.size(), 1u) << c.action;
        EXPECT_EQ(h.launcher.calls[0].kind, c.kind) << c.action;
        EXPECT_EQ(h.launcher.calls[0].target, c.target) << c.action;
        EXPECT_TRUE(h.launcher.calls[0].arguments.empty()) << c.action;
    }
    // The text after << is evaluated only when the check fails, that is when there is a message,
    // so front() is not called on an empty list. The same holds for the equal check in the next
    // test.
    EXPECT_TRUE(h.prompter.messages.empty()) << h.prompter.messages.front().text;
}

TEST(HelpMenus, PagesTheDesktopCannotOpenShowInTheReader) {
    // A desktop without a program for local pages: each help page and table
    // shows in the program's own reader window; web pages still go to the
    // desktop only and say so when it fails.
    Harness h(0);  // boletes
    // Replaces the plain page with one that declares windows-1252. Byte E9 is an e with acute
    // accent there but is not valid UTF-8 on its own, so the text check below passes only if the
    // reader follows the declared character set. The hex escape ends at the space; a following
    // letter from a to f would be taken into it.
    h.data.dir.Write("Help/help.htm", "<html><head><meta charset=\"windows-1252\"><title>Using the key</title></head>"
                                      "<body><p>Caf\xE9 au lait</p></body></html>");
    // From here each launch is recorded but reported as failed, which is what sends local pages to
    // the reader.
    h.launcher.result = false;
    struct Case {
        const char* action;
        std::string page;
    };
    const Case pages[] = {
        {"mnuHelpShow", h.Data("Help/help.htm")},
        {"mnuHelpSources", h.Data("Help/sources.htm")},
        {"mnuHelpGlossary", h.Data("Help/glossary.htm")},
        {"mnuKeyTablesPictorialKey", h.Data("PictorialKey/PictorialKey/index.htm")},
        {"mnuKeyTablesCategoryTables", h.Data("Tables/tables_bol.htm")},
        {"mnuKeyTablesAllTables", h.Data("Tables/tables_Hadrel.htm")},
    };
    for (const auto& c : pages) {
        h.Trigger(c.action);
        views::PageReader* reader = h.main->PageReaderWindow();
        // The pointer is used in the next lines, so a missing reader has to stop the test here.
        ASSERT_NE(reader, nullptr) << c.action;
        EXPECT_TRUE(reader->isVisible()) << c.action;
        EXPECT_EQ(reader->Browser()->source().toLocalFile().toStdString(), c.page) << c.action;
    }
    EXPECT_TRUE(h.prompter.messages.empty()) << h.prompter.messages.front().text;

    // The loop ended on the page of all tables, so the help page is opened again before its title
    // and text are checked.
    h.Trigger("mnuHelpShow");
    views::PageReader* reader = h.main->PageReaderWindow();
    EXPECT_EQ(reader->windowTitle(), "Using the key");
    EXPECT_TRUE(reader->Browser()->toPlainText().contains(QString::fromUtf8("Caf\u00e9 au lait")));
    EXPECT_EQ(reader->parentWidget(), h.main.get());

    // Web items take the other way on failure: one attempt at the desktop, one message, and the
    // reader still showing the help page it had before.
    for (const char* web : {"mnuLinksOrvendal", "mnuKeyTablesUpdateTables", "mnuMobileDownload"}) {
        h.prompter.messages.clear();
        h.launcher.calls.clear();
        h.Trigger(web);
        ASSERT_EQ(h.launcher.calls.size(), 1u) << web;
        EXPECT_EQ(h.launcher.calls[0].kind, "address") << web;
        EXPECT_EQ(h.prompter.messages.size(), 1u) << web;
        EXPECT_EQ(reader->Browser()->source().toLocalFile().toStdString(), h.Data("Help/help.htm")) << web;
    }
}

TEST(HelpMenus, MenusAndCaptionsOnTheBar) {
    Harness h;
    QStringList titles;
    for (QAction* a : h.main->menuBar()->actions()) titles << a->text();
    for (const char* t : {"Pictorial Key/&Tables", "&Quiz", "Lin&ks", "Mo&bile", "&Help"})
        EXPECT_TRUE(titles.contains(t)) << t;
    // Help has to be the last menu on the bar, not merely present like the others.
    EXPECT_EQ(titles.back(), "&Help");
    EXPECT_EQ(h.main->Action("mnuHelpShow")->text(), "Fendrel &Help");
    EXPECT_EQ(h.main->Action("mnuLinksHalvicksFungi")->text(), "&Halvick's Fungi");
    EXPECT_EQ(h.main->Action("mnuMobileDownload")->text(), "FendrelMobile Download");
    EXPECT_EQ(h.main->Action("mnuQuizStartQuiz")->text(), "Start &Quiz");
}

TEST(HelpMenus, HelpItemsOpenTheirPages) {
    Harness h;
    const std::pair<const char*, int> items[] = {
        {"mnuHelpBeginnersClickHere", 5}, {"mnuHelpTopicsOfInterest", 6},      {"mnuHelpAboutOrvendal", 2},
        {"mnuHelpAboutLumewick", 0},      {"mnuHelpAboutBrantel", 1},          {"mnuHelpAboutThePhotographers", 3},
        {"mnuHelpAboutTheAuthors", 4}};
    // The recorded pages pile up over the loop, so back() is the one just opened. The captions are
    // compared once at the end, all seven in the order of the triggers; page 5, for example, comes
    // first as "Beginners".
    for (const auto& [action, page] : items) {
        h.Trigger(action);
        ASSERT_FALSE(h.pagesShown.empty());
        EXPECT_EQ(h.pagesShown.back(), page) << action;
        EXPECT_EQ(h.main->WindowState().AboutPage, page) << action;
    }
    EXPECT_EQ(h.captionsShown, (std::vector<std::string>{"Beginners", "Topics of Interest", "Orvendal", "Lumewick",
                                                         "Brantel", "Photographers", "The Authors"}));
    // These pages belong to the program itself, so nothing may go to the desktop.
    EXPECT_TRUE(h.launcher.calls.empty());
}

TEST(HelpMenus, WelcomeButtonsOpenBeginnersTopicsAndTheMobilePage) {
    Harness h;
    // The first two buttons show pages 5 and 6, the same as the first two Help items in the test
    // above. The third shows no page and makes the single launch checked at the end.
    for (int i = 0; i < 3; ++i) {
        auto* button = h.main->findChild<QPushButton*>(QString("Command1_%1").arg(i));
        ASSERT_TRUE(button) << i;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(h.pagesShown, (std::vector<int>{5, 6}));
    EXPECT_EQ(h.captionsShown, (std::vector<std::string>{"Beginners", "Topics of Interest"}));
    ASSERT_EQ(h.launcher.calls.size(), 1u);
    EXPECT_EQ(h.launcher.calls[0].target, views::MobileDownloadAddress());
}

TEST(HelpMenus, MobilePageThatCannotBeOpenedIsNamed) {
    Harness h;
    h.launcher.result = false;
    h.Trigger("mnuMobileDownload");
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    // The message has to carry the address, so that the user can still visit the page by hand.
    EXPECT_EQ(h.prompter.messages[0].text, "Unable to launch website. Please visit " + views::MobileDownloadAddress());
}

TEST(HelpMenus, AboutBoxHandsItsKeysToTheMaintainerHook) {
    Harness h;
    std::vector<std::pair<int, int>> keys;
    h.main->AboutKeyDown = [&](int code, int shift) { keys.push_back({code, shift}); };
    bool shown = false;
    // Stands in for running the box: it shows it, sends one key and returns. The flag is needed
    // because the checks in here would silently not run if the hook were never called.
    h.main->runAbout = [&](views::AboutBox& box) {
        shown = true;
        EXPECT_EQ(box.windowTitle(), "About Sorvanta");
        box.show();
        // The key goes to the button, not to the box, and must still reach the hook. Ctrl+D
        // arrives as 68, the code of the letter D, with 2 as the shift value for Ctrl.
        QTest::keyClick(box.Command1, Qt::Key_D, Qt::ControlModifier);
    };
    h.Trigger("mnuHelpAbout");
    EXPECT_TRUE(shown);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{68, 2}}));
}

TEST(HelpMenus, TablesOpenerFollowsTheCategoryAndTheVersions) {
    Harness h(0);
    // Only the part before the comma appears in the caption: "3.0,beta" gives "version 3.0".
    h.data.dir.WriteLines("Tables/version.txt", {"3.0,beta"});
    h.main->mnuHelpShowInstructions_Click();
    ASSERT_TRUE(h.main->Instructions());
    h.main->mnuKeyTables_Click();
    // Lets pending events run, so that a window closed by the opener is gone before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.main->Instructions());  // the opener closes the instructions
    EXPECT_EQ(h.main->Action("mnuKeyTablesAllTables")->text(), "&All Tables (version 3.0)");
    EXPECT_EQ(h.main->Action("mnuKeyTablesPictorialKey")->text(), "Pictorial &Key (local v2.2)");
    EXPECT_EQ(h.main->Action("mnuKeyTablesCategoryTables")->text(), "&Tables for BOLETES");
    EXPECT_TRUE(h.main->Action("mnuKeyTablesCategoryTables")->isEnabled());

    // With the version file removed, the next opening is expected to keep showing 3.0, while the
    // category caption follows the switch to OTHER.
    fs::remove(h.data.dir / "Tables/version.txt");
    h.main->SwitchCategory(store::kOther);
    h.main->mnuKeyTables_Click();
    EXPECT_EQ(h.main->Action("mnuKeyTablesAllTables")->text(), "&All Tables (version 3.0)");
    EXPECT_EQ(h.main->Action("mnuKeyTablesCategoryTables")->text(), "&Tables for OTHER");
    EXPECT_FALSE(h.main->Action("mnuKeyTablesCategoryTables")->isEnabled());
    h.launcher.calls.clear();
    h.main->Action("mnuKeyTablesCategoryTables")->setEnabled(true);  // even if reached: OTHER has no page
    h.Trigger("mnuKeyTablesCategoryTables");
    EXPECT_TRUE(h.launcher.calls.empty());
    EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(HelpMenus, StartQuizClosesTheSecondaryWindowsAndNamesAMissingQuiz) {
    // No quiz file is written into the programs folder here, so the start has to end in the
    // message that names the folder.
    Harness h;
    h.main->mnuHelpShowInstructions_Click();
    ASSERT_TRUE(h.main->Instructions());
    h.Trigger("mnuQuizStartQuiz");
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.main->Instructions());
    EXPECT_TRUE(h.launcher.calls.empty());
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text,
              "quiz is not accessible directly from Sorvanta\r\nDouble click on quiz in " + h.programs.path());
    // The derived name files of every category were made current for the quiz.
    for (int c = 0; c < store::kCategoryCount; ++c) {
        // The prefix is turned into a string to build the file name: bol gives
        // bol_Latin_names.txt.
        const std::string code(store::Category(static_cast<store::CategoryIndex>(c)).Prefix);
        EXPECT_TRUE(fs::exists(h.data.dir / (code + "_Latin_names.txt"))) << code;
    }
    // The main program goes on.
    EXPECT_TRUE(h.main->isVisible());
    // A list that still has entries shows that closing the secondary windows left the main
    // window's own contents alone.
    EXPECT_GT(h.main->ListCount(), 0);
}

TEST(HelpMenus, QuizIsNotStartedOnDataThatCouldNotBeRefreshed) {
    Harness h;
    // The quiz is present, so the record that cannot be read is the only thing left that can stop
    // the launch.
    h.programs.Write("quiz", "#!/bin/sh\n");
    // Overwrites the records of one category that is not the open one. The refresh covers every
    // category, so this file alone has to hold the quiz back, and the first message has to name
    // it.
    h.data.dir.WriteLines("pol.txt", {"1", "5", "not a record"});
    h.Trigger("mnuQuizStartQuiz");
    EXPECT_TRUE(h.launcher.calls.empty());
    ASSERT_FALSE(h.prompter.messages.empty());  // the store names the file it could not read
    EXPECT_NE(h.prompter.messages[0].text.find("pol.txt"), std::string::npos) << h.prompter.messages[0].text;
}

TEST(HelpMenus, ClosingTheSecondaryWindowsClosesTheAboutBox) {
    Harness h;
    bool closed = false;
    // Closes the windows while the box is still up, from within the hook. The result is taken here
    // because the box is only known to exist until the hook returns; it must be hidden and count
    // as cancelled.
    h.main->runAbout = [&](views::AboutBox& box) {
        box.show();
        h.main->UnloadSecondaryForms();  // as a maintainer key's restore does
        closed = !box.isVisible() && box.result() == QDialog::Rejected;
    };
    h.Trigger("mnuHelpAbout");
    EXPECT_TRUE(closed);
    // Called again after the box has gone, to show that the main window no longer refers to it.
    h.main->UnloadSecondaryForms();  // and nothing is left to close afterwards
}

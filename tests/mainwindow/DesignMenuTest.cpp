// The Design Phase menu: its items in order, the mode switches with their
// check marks, Create Everything.cqz with its question before replacing the
// original, the single-field caption, and the two tool windows working in
// the folder the maintenance setting names.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "maintenance/MaintenanceSettings.h"
#include "maintenance/gui/CorrectionsWindow.h"
#include "maintenance/gui/LimitedListWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

using mainwindowtest::Harness;

// Each test gets its own harness and data folder, so modes, answers and files do not carry over
// from one test to the next. The order in SetUp matters: the chooser's pick is set before Start,
// and the settings path only after it, because it is a member of the main window.
struct DesignMenu : ::testing::Test {
    Harness h;
    void SetUp() override {
        h.chooserPick = 14;
        h.Start(0);
        // The tools must never read the settings of the user running the tests.
        h.main->maintenanceSettingsFile = h.data.dir / "config/maintenance.conf";
    }
    QMenu* Menu() const { return h.main->Action("mnuDesignPhaseOnly")->menu(); }
    // Sends the signal Qt emits just before a menu pops up, so that work tied to the opening runs
    // without a menu on the screen. Call it before reading a caption that is brought up to date at
    // that moment.
    void Open() const { emit Menu()->aboutToShow(); }
    std::string Caption(const char* item) const { return h.main->Action(item)->text().toStdString(); }
};

TEST_F(DesignMenu, HoldsItsItemsInOrderWithSeparators) {
    std::vector<std::string> items;
    // Separators become "-", so one comparison covers the names, their order and the places of the
    // separators.
    for (QAction* a : Menu()->actions()) items.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"mnuImageSort", "-", "mnuVerifyCommonFiles", "-", "mnuVerifyPhotos",
                                               "mnuCreateEverything", "mnuEmptyData", "-", "mnuCreateQZMFiles", "-",
                                               "mnuFixFloatingPoint", "-", "mnuSingleFieldDescription", "-",
                                               "mnuLimitedList", "mnuCorrections"}));
    EXPECT_EQ(Caption("mnuVerifyPhotos"), "Look for Orphaned Photos");
    EXPECT_EQ(Caption("mnuEmptyData"), "Look for species w/o data");
    EXPECT_EQ(Caption("mnuCorrections"), "Corrections Functions");
}

TEST_F(DesignMenu, ModeSwitchesFlipTheirModesAndCheckMarks) {
    QAction* sort = h.main->Action("mnuImageSort");
    sort->trigger();
    // The mode itself and the check mark are tested separately after each trigger, since one could
    // change without the other.
    EXPECT_EQ(h.main->Pictures().SortMode(), store::kTrue);  // the gallery's reorder mode
    EXPECT_TRUE(sort->isChecked());
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "To rearrange or delete photos, choose 'Illustrations/All Illustrations'");
    sort->trigger();
    EXPECT_EQ(h.main->Pictures().SortMode(), store::kFalse);
    EXPECT_FALSE(sort->isChecked());
    EXPECT_EQ(h.prompter.messages.size(), 1u);  // switching off says nothing

    QAction* verify = h.main->Action("mnuVerifyCommonFiles");
    verify->trigger();
    EXPECT_EQ(h.program.main.VerifyCommonMode, store::kTrue);
    EXPECT_TRUE(verify->isChecked());
    verify->trigger();
    EXPECT_EQ(h.program.main.VerifyCommonMode, store::kFalse);
    EXPECT_FALSE(verify->isChecked());
}

TEST_F(DesignMenu, CreateEverythingWritesTheListAndAsksBeforeReplacingIt) {
    // The verify mode is switched on first so that the test can see the create command switch it
    // off again, along with its check mark.
    h.main->Action("mnuVerifyCommonFiles")->trigger();
    const std::string path = h.data.dir / "Everything.cqz";
    // Cleared so that the counts and indexes below refer to this command alone.
    h.prompter.messages.clear();
    h.main->Action("mnuCreateEverything")->trigger();
    EXPECT_EQ(h.program.main.VerifyCommonMode, store::kFalse);
    EXPECT_FALSE(h.main->Action("mnuVerifyCommonFiles")->isChecked());
    auto lines = platform::ReadLines(path);
    ASSERT_TRUE(lines);
    // Four lines beside the names, then 14 categories with two species each: 4 + 28 = 32 lines.
    EXPECT_EQ(lines->size(), 4u + 14u * 2u);  // every species of every category
    EXPECT_NE(std::find(lines->begin(), lines->end(), "Amanita muscaria"), lines->end());
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    // rfind with start position 0 matches only at the very beginning, so this is a prefix test.
    // The rest of the text is left open.
    EXPECT_EQ(h.prompter.messages[0].text.rfind("Creating the file '", 0), 0u);

    // The list is now there: No keeps it as it is.
    platform::WriteLinesAtomic(path, {"kept"});
    h.prompter.messages.clear();
    // The answers are used in order: Ok for the message announcing the file, No for the question
    // whether to replace it. A further message before the question would shift them.
    h.prompter.answers = {platform::Answer::Ok, platform::Answer::No};
    h.main->Action("mnuCreateEverything")->trigger();
    ASSERT_EQ(h.prompter.messages.size(), 2u);
    EXPECT_EQ(h.prompter.messages[1].buttons, platform::Buttons::YesNo);
    // A replaced file would hold 32 lines again, so the single marker line shows that No left it
    // alone.
    EXPECT_EQ(platform::ReadLines(path), (std::vector<std::string>{"kept"}));
}

TEST_F(DesignMenu, SingleFieldDescriptionAsksAndItsCaptionFollows) {
    // The caption is read only after Open, here and after each change below, because the command
    // sets the field while the caption follows when the menu opens.
    Open();
    EXPECT_EQ(Caption("mnuSingleFieldDescription"), "First Description Field: Normal");
    h.prompter.inputs = {std::string("EDIBILITY")};
    h.main->Action("mnuSingleFieldDescription")->trigger();
    EXPECT_EQ(h.program.main.FirstDescriptionField, "EDIBILITY");
    Open();
    EXPECT_EQ(Caption("mnuSingleFieldDescription"), "First Description Field: EDIBILITY");
    h.prompter.inputs = {std::nullopt};  // Cancel: the normal order
    h.main->Action("mnuSingleFieldDescription")->trigger();
    Open();
    EXPECT_EQ(Caption("mnuSingleFieldDescription"), "First Description Field: Normal");
}

TEST_F(DesignMenu, SpeciesWithoutDataAndFloatingPointRunWithTheirMessages) {
    h.main->Action("mnuEmptyData")->trigger();
    ASSERT_EQ(h.prompter.messages.size(), 2u);  // every test species has a character
    EXPECT_EQ(h.prompter.messages.back().text, "All done");

    h.prompter.messages.clear();
    h.main->Action("mnuFixFloatingPoint")->trigger();
    ASSERT_FALSE(h.prompter.messages.empty());
    // Only the opening words are compared, again as a prefix test at position 0.
    EXPECT_EQ(h.prompter.messages[0].text.rfind("This will correct cm values of .09999999 back to .1", 0), 0u);
}

TEST_F(DesignMenu, ToolWindowsOpenOnceAndWorkInTheMaintenanceFolder) {
    const std::string tools = h.data.dir / "tools";
    std::filesystem::create_directories(tools);
    // Copies just the text files whose stem has three characters: bol.txt qualifies, user.txt with
    // its four does not. The tools thus get the category records in a folder of their own, apart
    // from the program's data.
    for (const auto& entry : std::filesystem::directory_iterator(h.data.path()))
        if (entry.path().extension() == ".txt" && entry.path().stem().string().size() == 3)
            std::filesystem::copy(entry.path(), tools + "/" + entry.path().filename().string());
    maintenance::MaintenanceSettings s;
    s.MaintenanceFolder = tools;
    // The settings file named in SetUp lies in this folder, which is created before the file is
    // written. Both steps come before the first tool window opens, so that the window finds the
    // maintenance folder already set.
    std::filesystem::create_directories(h.data.dir / "config");
    ASSERT_TRUE(maintenance::WriteMaintenanceSettings(h.main->maintenanceSettingsFile, s));

    h.main->Action("mnuLimitedList")->trigger();
    auto* limited = h.main->findChild<maintenance::gui::LimitedListWindow*>();
    ASSERT_TRUE(limited);
    EXPECT_TRUE(limited->isVisible());
    EXPECT_EQ(limited->windowTitle(), "LimitedList");
    // A second trigger must reuse the window: there is still exactly one child of this type
    // afterwards.
    h.main->Action("mnuLimitedList")->trigger();
    EXPECT_EQ(h.main->findChildren<maintenance::gui::LimitedListWindow*>().size(), qsizetype{1});

    limited->Command(1)->click();
    EXPECT_EQ(h.main->Maintenance().CompareFilesMode, "BC");
    // The lists have to appear in the maintenance folder and, as the last check shows, not in the
    // data folder. Checking only the first would miss a tool that writes to both.
    EXPECT_TRUE(platform::FileExists(tools + "/CompleteQZlist.txt"));
    EXPECT_TRUE(platform::FileExists(tools + "/BC_Species_in_Fendrel.txt"));
    EXPECT_FALSE(platform::FileExists(h.data.dir / "CompleteQZlist.txt"));

    h.main->Action("mnuCorrections")->trigger();
    auto* corrections = h.main->findChild<maintenance::gui::CorrectionsWindow*>();
    ASSERT_TRUE(corrections);
    EXPECT_TRUE(corrections->isVisible());
    EXPECT_EQ(corrections->windowTitle(), "Fendrel Corrections");
    h.prompter.messages.clear();
    // The corrections window is tried with one report, whose file must also land in the
    // maintenance folder.
    corrections->Button("Synonyms")->click();
    EXPECT_TRUE(platform::FileExists(tools + "/_proposed_names_in_synonyms.txt"));
}

}  // namespace

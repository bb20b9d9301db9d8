// The main window's ways to the originals and the maintainer keys: Advanced >
// Restore All Original Species, and Ctrl+D, Ctrl+S and Ctrl+R in the about
// box. (The backup itself is tested on its own: a backup here would be made
// beside the test's temporary folder.)
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "editing/RestoreOriginals.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/StartUp.h"
#include "platform/Files.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "views/AboutBox.h"

namespace {

using mainwindowtest::Harness;

// Presses a key with Ctrl (or without) in the about box, answering its questions.
void PressInAbout(Harness& h, Qt::Key key, Qt::KeyboardModifiers mods, std::vector<platform::Answer> answers = {}) {
    h.main->runAbout = [&](views::AboutBox& box) {
        box.show();
        h.prompter.answers = answers;
        QTest::keyClick(box.Command1, key, mods);
    };
    h.main->Action("mnuHelpAbout")->trigger();
}

TEST(MaintainerKeys, CtrlDShowsAndHidesTheDesignPhaseMenu) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    QAction* menu = h.main->Action("mnuDesignPhaseOnly");
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->text(), "Design Phase Only");

    PressInAbout(h, Qt::Key_D, Qt::NoModifier);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(h.prompter.messages.empty());
    PressInAbout(h, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(h.main->Maintenance().DesignMode, store::kTrue);
    PressInAbout(h, Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(h.prompter.messages.size(), 2u);
    EXPECT_EQ(h.prompter.messages[0].text, "Design Mode ON");
    EXPECT_EQ(h.prompter.messages[1].text, "Design Mode OFF");
}

TEST(MaintainerKeys, CtrlSAndCtrlRAskFirstAndNoChangesNothing) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    const std::string gil = h.data.dir.Read("gil.txt");
    PressInAbout(h, Qt::Key_S, Qt::ControlModifier, {platform::Answer::No});
    PressInAbout(h, Qt::Key_R, Qt::ControlModifier, {platform::Answer::No});
    ASSERT_EQ(h.prompter.messages.size(), 2u);
    EXPECT_EQ(h.prompter.messages[0].title, "Save changes?");
    EXPECT_EQ(h.prompter.messages[1].title, "Restore changes?");
    EXPECT_FALSE(platform::FileExists(h.data.dir / "gil_Origin.txt"));
    EXPECT_EQ(h.data.dir.Read("gil.txt"), gil);
}

// The originals of every category: the files as they are now.
void WriteOriginals(Harness& h) {
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code = store::CategoryPrefix(c);
        h.data.dir.Write(code + "_Origin.txt", h.data.dir.Read(code + ".txt"));
        h.data.dir.Write(code + "Data_Origin.dta", h.data.dir.Read(code + "Data.dta"));
    }
}

TEST(AdvancedMenu, RestoreAllOriginalSpeciesPutsTheOriginalsBackAndListsTheCategory) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    WriteOriginals(h);
    h.data.dir.Write("Everything.cqz", "Amanita muscaria\r\nCoprinus comatus\r\n");
    const std::string original = h.data.dir.Read("gil.txt");
    // The gilled records cut to the first two species.
    auto lines = *platform::ReadLines(h.data.dir / "gil.txt");
    lines[1] = "2";
    lines.resize(2 + 2 * 19);
    h.data.dir.WriteLines("gil.txt", lines);
    h.data.dir.Write("gilData.dta", h.data.dir.Read("bolData.dta"));
    h.main->ListCommand(mainwindow::ListCategory);
    ASSERT_EQ(h.main->Results().comboBox1()->ListCount(), 4);  // loaded before the cut

    QAction* restore = h.main->Action("mnuAdvancedRestoreAllOriginalSpecies");
    ASSERT_TRUE(restore);
    EXPECT_TRUE(restore->isEnabled());
    h.prompter.answers = {platform::Answer::No};
    restore->trigger();
    EXPECT_EQ(h.data.dir.Read("gil.txt"), platform::JoinLines(lines));

    h.prompter.messages.clear();
    h.prompter.answers = {platform::Answer::Yes};
    restore->trigger();
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, editing::RestoreWarningText());
    EXPECT_EQ(h.data.dir.Read("gil.txt"), original);
    EXPECT_EQ(h.data.dir.Read("Everything.qzc"), "Amanita muscaria\r\nCoprinus comatus\r\n");
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
    EXPECT_EQ(h.program.category.SpeciesCount, 4);
    EXPECT_EQ(h.program.category.CommonFlags, (std::vector<std::int16_t>{0, 1, 1, 0}));
}

// The restore reads the original settings back (all species, the first
// common list): the caption follows the list shown, not the common list
// chosen before.
TEST(AdvancedMenu, RestoreAllOriginalSpeciesPutsTheCaptionBackWithTheList) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    WriteOriginals(h);
    h.data.dir.WriteLines("Mine.qzc", {"Amanita muscaria"});
    h.prompter.fileNames = {h.data.dir / "Mine.qzc"};
    h.main->Action("mnuOptionsChooseCommonList")->trigger();
    ASSERT_TRUE(h.main->windowTitle().endsWith("Common Species - Mine.qzc"));

    h.prompter.answers = {platform::Answer::Yes};
    h.main->Action("mnuAdvancedRestoreAllOriginalSpecies")->trigger();
    ASSERT_EQ(h.program.settings.ShowCommonOnly, store::kFalse);
    EXPECT_TRUE(h.main->Action("mnuOptionsShowAllSpecies")->isChecked());
    EXPECT_EQ(h.main->windowTitle().toStdString(), mainwindow::MainCaption(store::kGilled, h.program.settings));
    EXPECT_TRUE(h.main->windowTitle().endsWith("All Species"));
}

}  // namespace

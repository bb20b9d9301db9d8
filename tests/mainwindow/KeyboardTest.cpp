// The key from the keyboard alone, offscreen, on the sample data: Ctrl+Q
// quits from any window of the key, Enter in the list's edit line, the
// menus' access letters, the category chooser's focus frame.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "entryforms/gui/CategoryEntryForm.h"
#include "mainwindow/ChooseDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "tests/mainwindow/SampleProgram.h"
#include "tests/support/MenuLetters.h"

using mainwindow::SimpleComboBox;
using mainwindowtest::SampleProgram;

TEST(Keyboard, ControlQQuitsFromTheMainWindowAndFromTheEntryForm) {
    for (bool fromForm : {false, true}) {
        SCOPED_TRACE(fromForm ? "entry form" : "main window");
        SampleProgram p;
        p.main->show();
        QWidget* active = p.main.get();
        if (fromForm) {
            p.main->mnuSorvantaMakeaNewMatch_Click();
            active = dynamic_cast<QWidget*>(&p.main->Framework()->Form());
            ASSERT_TRUE(active);
        }
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        QTest::keyClick(active, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(p.main->isVisible());
        EXPECT_FALSE(active->isVisible());
    }
}

// Typing a name in the results list's edit line and pressing Enter shows
// that species, as Down does; Enter on text that names no row picks nothing.
TEST(Keyboard, EnterInTheListsEditLineShowsTheTypedSpecies) {
    SampleProgram p;
    p.main->show();
    SimpleComboBox* combo = p.main->Results().comboBox1();
    struct Case {
        const char* typed;
        const char* shown;  // nullptr: no species is shown
    } cases[] = {{"amanita MUS", "Amanita muscaria"}, {"laccaria am", "Laccaria amethystina"}, {"Amanita mz", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        combo->Edit()->clear();
        QTest::keyClicks(combo->Edit(), c.typed);
        ASSERT_EQ(combo->ListIndex(), -1);
        QTest::keyClick(combo->Edit(), Qt::Key_Return);
        if (!c.shown) {
            EXPECT_EQ(combo->ListIndex(), -1);
            EXPECT_EQ(p.program.main.CurrentSpecies, -1);
            continue;
        }
        ASSERT_GE(combo->ListIndex(), 0);
        EXPECT_TRUE(combo->List(combo->ListIndex()).startsWith(c.shown));
        ASSERT_GE(p.program.main.CurrentSpecies, 0);
        EXPECT_EQ(p.program.category.LatinNames[static_cast<std::size_t>(p.program.main.CurrentSpecies)].rfind(c.shown, 0),
                  0u);
        EXPECT_FALSE(p.main->Descriptions().Text1(0)->isHidden());  // the description is on show
    }
    EXPECT_TRUE(p.prompter.messages.empty());
}

// Every item of a menu has an access letter no other item of that menu
// has, also once a menu has rewritten its captions on opening.
TEST(Keyboard, MenuLettersAreUniqueWithinEachMenu) {
    SampleProgram p;
    p.main->show();
    for (const std::string& fault : testsupport::MenuBarLetterFaults(p.main->menuBar())) ADD_FAILURE() << fault;
    // The List menu's first item keeps its letter once it names the category.
    EXPECT_EQ(p.main->Action("mnuListCategory")->text(), "&List GILLED MUSHROOMS as 'Genus species'");
}

// Choose Category opens with its first picture focused and framed: the
// frame shows from the start, not only once a Tab was pressed. The picture
// is compared with itself unfocused, so no font or style is pinned.
TEST(Keyboard, ChooseCategoryFramesItsFocusedPictureFromTheStart) {
    QWidget owner;
    mainwindow::ChooseDialog dialog(&owner, 0, 15);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QToolButton* first = dialog.Kind(14);
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QImage focused = first->grab().toImage();
    dialog.Kind(0)->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(first->hasFocus());
    EXPECT_NE(first->grab().toImage(), focused);
}

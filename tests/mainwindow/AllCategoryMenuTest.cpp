// The List menu's commands for the windows over all categories: the index,
// the search and the two trees open from the main window, and a category
// switch closes the tree and the index but leaves the search open.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "mainwindow/MainWindow.h"
#include "mainwindow/StartUp.h"
#include "platform/Prompter.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "views/ReadingList.h"

using namespace mainwindow;

namespace {

// Delivers the pending deferred deletions of every object at once. The test runs no event loop
// that would do it, so anything handed to deleteLater() would otherwise still be alive at the next
// check.
void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(ListMenuAllCategories, EachWindowOpensFromItsItem) {
    mainwindowtest::DataFolder data;
    data.dir.WriteLines("user.txt", mainwindowtest::UserLines(0));
    matching::Program program;
    platform::ScriptedPrompter prompter;
    MainWindow main(program, prompter);
    StartOptions o;
    o.dataFolder = data.path();
    o.showSplash = false;
    o.showChooser = false;
    main.FormLoad(o);
    // The category open after start is kept, because later checks compare against it and the
    // switch at the end has to pick a different one.
    const store::CategoryIndex open = program.main.CurrentCategory;

    // The four items close the menu, after a separator below the glossary.
    QMenu* list = main.findChild<QMenu*>("mnuList");
    ASSERT_NE(list, nullptr);
    // The items are addressed from the end of the menu, so entries added higher up do not disturb
    // the test. The size check must come first, since the separator is read at size - 5.
    const QList<QAction*> items = list->actions();
    ASSERT_GE(items.size(), 5);
    EXPECT_TRUE(items[items.size() - 5]->isSeparator());
    const char* names[] = {"mnuListIndexAllSpecies", "mnuListSearchAllSpecies", "mnuListTreeViewGroup",
                           "mnuListTreeViewAll"};
    const char* captions[] = {"Inde&x All Categories", "Sea&rch All Categories", "&Tree View This Category",
                              "Tree &View All Categories"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[items.size() - 4 + i]->objectName(), names[i]);
        EXPECT_EQ(items[items.size() - 4 + i]->text(), captions[i]);
    }

    main.Action("mnuListTreeViewGroup")->trigger();
    // The flag and the first top-level item have to agree: 0 goes with the title of the open
    // category, 1 with the tree that starts at a group of categories.
    EXPECT_EQ(main.WindowState().TreeAllCategories, 0);
    ASSERT_NE(main.AllCategories().Tree(), nullptr);
    EXPECT_EQ(main.AllCategories().Tree()->TreeView1->topLevelItem(0)->text(0).toStdString(),
              store::CategoryTitle(open));
    EXPECT_EQ(main.AllCategories().Tree()->parentWidget(), &main);

    main.Action("mnuListTreeViewAll")->trigger();
    ProcessDeletes();
    EXPECT_EQ(main.WindowState().TreeAllCategories, 1);
    EXPECT_EQ(program.category.AllSpeciesLoaded[1], store::kTrue);  // every category refreshed first
    EXPECT_EQ(main.AllCategories().Tree()->TreeView1->topLevelItem(0)->text(0), "Nongilled and gilled");
    // Loading all species must not move the user to another category.
    EXPECT_EQ(program.main.CurrentCategory, open);

    main.Action("mnuListIndexAllSpecies")->trigger();
    main.Action("mnuListSearchAllSpecies")->trigger();
    ASSERT_NE(main.AllCategories().IndexAll(), nullptr);
    EXPECT_GT(main.AllCategories().IndexAll()->Combo1->RowCount(), 40);
    EXPECT_TRUE(main.AllCategories().WindowLoaded("SearchAll"));
    // The prompter records what it is asked to show, so an empty list means that none of the four
    // commands raised a message.
    EXPECT_TRUE(prompter.messages.empty());

    // Boletes switch to gilled and anything else to boletes, so the target differs from the open
    // category whatever the start gave.
    main.SwitchCategory(open == store::kBoletes ? store::kGilled : store::kBoletes);
    // These checks stand before ProcessDeletes on purpose: a closed window has to count as not
    // loaded at once, even if its object is deleted later.
    EXPECT_FALSE(main.AllCategories().WindowLoaded("Tree"));
    EXPECT_FALSE(main.AllCategories().WindowLoaded("IndexAll"));
    EXPECT_TRUE(main.AllCategories().WindowLoaded("SearchAll"));
    ProcessDeletes();
}

}  // namespace

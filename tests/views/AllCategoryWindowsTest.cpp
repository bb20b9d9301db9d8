// The tree, index and search windows over all categories, offscreen: what
// they show, where they open, the keys, the edit line of the index, the
// skipped repeat search, files reported, and which of them the main window
// closes with its secondary windows.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/gui/QtText.h"
#include "store/CategoryLoad.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFit.h"
#include "views/AllCategoryWindows.h"
#include "views/ReadingList.h"

using namespace views;

namespace {

platform::ScreenValues TestScreen() { return platform::GetScreenMetrics(platform::ScreenInfo{}); }  // 15 twips/px
QSize TestScreenSize() { return {1280, 1024}; }

void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A data folder of all fifteen categories with the derived name files the
// data store writes when it loads them.
class AllCategoriesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteFixtureDataFolder(dir.path());
        testsupport::StoreHarness h(dir.path());
        ASSERT_TRUE(store::RefreshAllCategories(h.ctx));
    }
    TaxonTreeRequest Request(bool all, std::string current = {}) const {
        TaxonTreeRequest r;
        r.DataFolder = dir.path();
        r.AllCategories = all;
        r.CurrentCategory = store::kGilled;
        r.SpeciesCount = 3;
        r.CurrentSpeciesName = std::move(current);
        return r;
    }
    testsupport::TempDir dir;
    platform::ScriptedPrompter prompter;
    int refreshes = 0;
    std::vector<std::string> status;
};

std::vector<std::string> Rows(const ReadingList* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->RowCount(); ++i) rows.push_back(platform::FromQString(list->Row(i)));
    return rows;
}

TEST(AllCategoryPlaces, TreeAndCentredWindows) {
    TwipsRect t = TreeWindowPlace(19200, 15360);
    EXPECT_EQ(t.width, 7000);
    EXPECT_EQ(t.left, 6100);
    EXPECT_DOUBLE_EQ(t.top, 0.15 * 15360);
    EXPECT_DOUBLE_EQ(t.height, 0.7 * 15360);
    TwipsRect c = CentredPlace(19201, 15361, 7035, 3361);
    EXPECT_EQ(c.left, 9600 - 3517);
    EXPECT_EQ(c.top, 7680 - 1680);
}

TEST_F(AllCategoriesFolder, TreeOfTheOpenCategoryOpensAtTheCurrentSpecies) {
    AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
    windows.RefreshAllCategories = [&] { ++refreshes; };
    windows.ShowTree(Request(false, "Agaricus augustus*"));
    TreeWindow* w = windows.Tree();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(refreshes, 0);  // the open category's files are current
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(w->windowTitle(), "Classification of 3 Mushrooms");
    EXPECT_TRUE(w->TreeView1->isVisible());
    ASSERT_EQ(w->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->text(0), "GILLED MUSHROOMS");
    for (const char* key : {"A", "K0001", "P0001", "C0001", "O0001", "F0001", "G0001"})
        EXPECT_TRUE(w->Item(key) && w->Item(key)->isExpanded()) << key;
    EXPECT_EQ(w->Item("K0001")->text(0), "Kingdom Fungi");
    EXPECT_EQ(w->Item("F0001")->text(0), "Agaricusaceae");
    EXPECT_EQ(w->TreeView1->currentItem(), w->Item("S0001"));
    EXPECT_EQ(w->Item("S0001")->text(0), "augustus");
    EXPECT_FALSE(w->Item("G0002")->isExpanded());

    // 7000 twips wide, centred on the 1280 x 1024 screen; 0.7 of its height
    // from 0.15 down.
    EXPECT_EQ(w->width(), 467);
    // The frame stands at the place, title bar included.
    EXPECT_EQ(w->frameGeometry().x(), 407);
    EXPECT_EQ(w->frameGeometry().y(), 154);
    EXPECT_EQ(w->height(), 717);
    EXPECT_EQ(w->TreeView1->width(), 467 - 33);
    EXPECT_EQ(w->TreeView1->height(), 717 - 70);
    EXPECT_EQ(w->lblTreeInstructions->y(), 717 - 53);
    // Small windows: the view as high as the window, no width, the label at the top.
    w->resize(30, 50);
    EXPECT_EQ(w->TreeView1->width(), 0);
    EXPECT_EQ(w->TreeView1->height(), 50);
    EXPECT_EQ(w->lblTreeInstructions->y(), 0);

    // Escape closes it, also from the tree view.
    QTest::keyClick(w->TreeView1, Qt::Key_Escape);
    EXPECT_FALSE(windows.WindowLoaded("Tree"));
    ProcessDeletes();
}

TEST_F(AllCategoriesFolder, TreeOfAllCategoriesRefreshesFirstAndReportsMissingFiles) {
    std::remove((dir / "pol_Family_Order.txt").c_str());
    AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
    windows.RefreshAllCategories = [&] { ++refreshes; };
    windows.ShowTree(Request(true));
    EXPECT_EQ(refreshes, 1);
    TreeWindow* first = windows.Tree();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TreeView1->topLevelItem(0)->text(0), "Nongilled and gilled");
    // 44 species less the polypores.
    EXPECT_EQ(first->windowTitle(), "Classification of 41 Taxa");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("pol_Family_Order.txt"), std::string::npos);

    // Each command builds a new window.
    windows.ShowTree(Request(false));
    ProcessDeletes();
    EXPECT_NE(windows.Tree(), nullptr);
    EXPECT_EQ(windows.Tree()->windowTitle(), "Classification of 3 Mushrooms");
    windows.UnloadSecondaryForms();
    EXPECT_FALSE(windows.WindowLoaded("Tree"));
    ProcessDeletes();
}

TEST_F(AllCategoriesFolder, IndexListsEveryNameAndTypingScrollsToIt) {
    AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
    windows.RefreshAllCategories = [&] { ++refreshes; };
    windows.ShowStatus = [&](const std::string& s) { status.push_back(s); };
    windows.ShowListStatus = [&] { status.push_back("(list status)"); };
    windows.ShowIndex(dir.path());
    IndexAllWindow* w = windows.IndexAll();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(status, (std::vector<std::string>{"Adding items", "(list status)"}));
    EXPECT_EQ(w->windowTitle(), "Index All Species");
    const std::vector<std::string> rows = Rows(w->Combo1);
    EXPECT_EQ(rows, w->Index().Texts());
    EXPECT_EQ(w->Label1->text().toStdString(),
              std::to_string(rows.size()) + " entries.  Genus names given first, then species names.");
    EXPECT_EQ(w->Combo1->Edit()->text(), "Type name of species or genus or scroll down.");
    EXPECT_EQ(w->Combo1->Edit()->selectedText(), w->Combo1->Edit()->text());
    // Centred on the screen, never smaller than 7000 x 3000 twips.
    // Centred: the frame's corner is where the centred inside would begin.
    EXPECT_NEAR(w->frameGeometry().x() + w->width() / 2, 640, 1);
    EXPECT_NEAR(w->frameGeometry().y() + w->height() / 2, 512, 1);
    w->resize(100, 100);
    EXPECT_GE(w->width(), 466);
    EXPECT_GE(w->height(), 200);

    // Typing replaces the prompt and brings the first entry that begins with
    // the text to the top, whatever the letter case.
    w->Combo1->Edit()->setFocus();
    QTest::keyClicks(w->Combo1->Edit(), "amanita m");
    EXPECT_EQ(w->Combo1->Edit()->text(), "amanita m");
    const int row = w->Combo1->CurrentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(rows[static_cast<std::size_t>(row)], "Amanita muscaria var. formosa - GILLED MUSHROOMS");
    EXPECT_EQ(w->Combo1->TopRow(), row);
    QTest::keyClicks(w->Combo1->Edit(), "x");
    EXPECT_EQ(w->Combo1->CurrentRow(), -1);

    // A pick only shows the entry in the edit line; Down moves on.
    w->Combo1->List()->setCurrentIndex(w->Combo1->List()->model()->index(2, 0));
    EXPECT_EQ(platform::FromQString(w->Combo1->Edit()->text()), rows[2]);
    QTest::keyClick(w->Combo1->Edit(), Qt::Key_Down);
    EXPECT_EQ(platform::FromQString(w->Combo1->Edit()->text()), rows[3]);

    // Showing it again only brings it forward.
    windows.ShowIndex(dir.path());
    EXPECT_EQ(windows.IndexAll(), w);
    EXPECT_EQ(refreshes, 1);
    w->Command1->click();
    EXPECT_FALSE(windows.WindowLoaded("IndexAll"));
    ProcessDeletes();
    EXPECT_EQ(windows.IndexAll(), nullptr);
}

TEST_F(AllCategoriesFolder, IndexWithAMissingFileShowsTheRest) {
    std::remove((dir / "pol_Species_names.txt").c_str());
    AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
    windows.ShowIndex(dir.path());
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("pol_Species_names.txt"), std::string::npos);
    const std::vector<std::string> rows = Rows(windows.IndexAll()->Combo1);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Fomes fomentarius - POLYPORES"), rows.end());
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "fomentarius, Fomes - POLYPORES"), rows.end());
    QTest::keyClick(windows.IndexAll()->Combo1->List(), Qt::Key_Escape);
    EXPECT_FALSE(windows.WindowLoaded("IndexAll"));
    ProcessDeletes();
}

TEST_F(AllCategoriesFolder, SearchRunsOnEnterAndSkipsTheSameText) {
    AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
    windows.ShowSearch(dir.path());
    SearchAllWindow* w = windows.SearchAll();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Search All Categories");
    EXPECT_EQ(w->txtSearchBox->text(), "Type search word or phrase here (no quotation marks)");
    // Centred: the frame's corner is where the centred inside would begin.
    EXPECT_NEAR(w->frameGeometry().x() + w->width() / 2, 640, 1);
    EXPECT_NEAR(w->frameGeometry().y() + w->height() / 2, 512, 1);
    EXPECT_EQ(w->Combo1->RowCount(), 0);

    w->txtSearchBox->setText("  muscaria");
    QTest::keyClick(w->txtSearchBox, Qt::Key_Return);
    EXPECT_EQ(w->Searches(), 1);
    std::vector<std::string> rows = Rows(w->Combo1);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(rows[1], "GILLED MUSHROOMS");
    EXPECT_EQ(rows[2], "Amanita muscaria var. formosa");
    EXPECT_EQ(rows[3], "");
    EXPECT_EQ(rows[4], "BOLETES");
    EXPECT_EQ(rows[5], "none");

    // The same text again: nothing searched, the lines stay; Enter from the list too.
    w->txtSearchBox->setText("muscaria");
    QTest::keyClick(w->Combo1->List(), Qt::Key_Enter);
    EXPECT_EQ(w->Searches(), 1);
    EXPECT_EQ(Rows(w->Combo1), rows);
    w->txtSearchBox->setText("MUSCARIA");
    w->Command1->click();
    EXPECT_EQ(w->Searches(), 2);
    EXPECT_EQ(Rows(w->Combo1), rows);

    // The search stays open when the main window closes its secondary windows.
    windows.UnloadSecondaryForms();
    EXPECT_TRUE(windows.WindowLoaded("SearchAll"));
    QTest::keyClick(w->txtSearchBox, Qt::Key_Escape);
    EXPECT_FALSE(windows.WindowLoaded("SearchAll"));
    ProcessDeletes();
}

// The search and the index show every text whole, at any desktop font:
// the list, the edit line with its prompt from its start, the button, the
// count beside OK; also at their smallest, and the index after a search.
TEST_F(AllCategoriesFolder, SearchAndIndexShowEveryTextWholeAtAnyFontSize) {
    testsupport::AtEveryFontSize([&](qreal extra) {
        SCOPED_TRACE(::testing::Message() << "+" << extra << " points");
        AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
        windows.ShowSearch(dir.path());
        windows.ShowIndex(dir.path());
        for (QWidget* w : std::initializer_list<QWidget*>{windows.SearchAll(), windows.IndexAll()}) {
            SCOPED_TRACE(w->objectName().toStdString());
            QApplication::processEvents();
            EXPECT_EQ(testsupport::TextProblems(w), std::vector<std::string>{});
            w->resize(1, 1);  // to its smallest
            QApplication::processEvents();
            EXPECT_EQ(testsupport::TextProblems(w), std::vector<std::string>{}) << w->width() << " x " << w->height();
        }
        // The prompt reads from its start, selected so that typing replaces it.
        QLineEdit* box = windows.SearchAll()->txtSearchBox;
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(box->cursorPosition(), 0);
        windows.Unload("SearchAll");
        windows.Unload("IndexAll");
        ProcessDeletes();
    });
}

TEST_F(AllCategoriesFolder, SearchWithAMissingRecordFileSaysSo) {
    std::remove((dir / "pol.txt").c_str());
    AllCategoryWindows windows(nullptr, prompter, TestScreen, TestScreenSize);
    windows.ShowSearch(dir.path());
    windows.SearchAll()->txtSearchBox->setText("family");
    windows.SearchAll()->Command1_Click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("pol.txt"), std::string::npos);
    const std::vector<std::string> rows = Rows(windows.SearchAll()->Combo1);
    auto at = std::find(rows.begin(), rows.end(), "POLYPORES");
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(*(at + 1), "(pol.txt could not be read)");
    EXPECT_EQ(*(at + 3), "TOOTHED FUNGI");
    EXPECT_EQ(*(at + 4), "Hericium erinaceus");
}

}  // namespace

// Reading descriptions in the main window, offscreen: glossary links in the
// newest pane as panes open, move and close, the option switched, and the
// Edit menu (copy, find, find next).
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <set>

#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Files.h"
#include "platform/gui/QtText.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "views/FindBox.h"
#include "views/GlossaryLinker.h"

using namespace mainwindow;
using mainwindowtest::Harness;

namespace {

// The texts the pane links, in text order.
std::vector<std::string> Links(QTextBrowser* pane) {
    // Walks block by block and fragment by fragment, so a term linked twice is listed twice.
    // Neighbouring characters of one format share a fragment, which is why a whole linked word
    // comes back as one entry.
    std::vector<std::string> out;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) out.push_back(platform::FromQString(it.fragment().text()));
    return out;
}

// A cursor's charFormat describes the character before it, so the cursor is put one past the
// character asked about: position 0 is read with the cursor at 1.
QTextCharFormat FormatAt(QTextBrowser* pane, int position) {
    QTextCursor c(pane->document());
    c.setPosition(position + 1);
    return c.charFormat();
}

// The gilled category of the small data folder, with a link table whose
// terms stand in every species' description ("convex", "inrolled") and in
// the genus texts ("paragraph").
struct Reading : Harness {
    explicit Reading(const char* option = "-1 ") {
        data.dir.WriteLines("glossary2.txt", {"inrolled", "Rolled inward.", "convex", "Rounded like a dome.",
                                              "paragraph", "A run of sentences.", "convex", "Second sense."});
        auto lines = mainwindowtest::UserLines(0);
        lines[26] = option;
        userLines = lines;
        chooserPick = 14;  // gilled
        Start(0);
    }
    // Panes fill from index 0 upwards, so the newest description is in the highest pane open, up
    // to index 2.
    QTextBrowser* Pane(int i) const { return main->Descriptions().Text1(i); }
    // Selecting a row is what opens its description. In the species list row 1 is Amanita
    // muscaria, row 2 Coprinus comatus and row 3 Russula emetica.
    void Pick(int row) { main->Results().comboBox1()->SetListIndex(row); }
};

// In text order, not table order. "convex" is here once although the table holds it twice, since
// one word in the text gets one link.
const std::vector<std::string> kSpeciesLinks{"convex", "inrolled"};

TEST(GlossaryLinks, OnlyTheNewestPaneCarriesLinks) {
    Reading r;
    r.Pick(1);
    EXPECT_EQ(Links(r.Pane(0)), kSpeciesLinks);
    EXPECT_EQ(r.main->GlossaryLinker()->Watched(), r.Pane(0));
    // Kept for later: the same position is read again once the links are gone, to compare the
    // word's look before and after.
    const int convex = r.Pane(0)->toPlainText().indexOf("convex");
    EXPECT_TRUE(FormatAt(r.Pane(0), convex).fontUnderline());

    // A second pane opens: the first loses its links and gets its own look back.
    r.Pick(2);
    EXPECT_EQ(Links(r.Pane(0)), std::vector<std::string>{});
    EXPECT_EQ(Links(r.Pane(1)), kSpeciesLinks);
    EXPECT_EQ(r.main->GlossaryLinker()->Watched(), r.Pane(1));
    const QTextCharFormat own = FormatAt(r.Pane(0), convex);
    EXPECT_FALSE(own.fontUnderline());
    EXPECT_EQ(own.foreground().color(), QColor(0, 0, 0));
    // Taking the links away must leave the other colours alone. "LATIN NAME(S)  " is 15 characters
    // long, so position 1 is inside the heading and 16 is the second letter of the name.
    EXPECT_EQ(FormatAt(r.Pane(0), 1).foreground().color(), QColor(255, 0, 0));    // heading
    EXPECT_EQ(FormatAt(r.Pane(0), 16).foreground().color(), QColor(0, 0, 255));   // name

    // All three open: the texts move down without their links.
    r.Pick(3);
    // A fourth pick with three panes open drops the oldest text: rows 1, 2, 3 become rows 2, 3, 0,
    // which puts Russula emetica in pane 1.
    r.Pick(0);
    EXPECT_TRUE(r.Pane(1)->toPlainText().contains("Russula emetica"));
    EXPECT_EQ(Links(r.Pane(0)), std::vector<std::string>{});
    EXPECT_EQ(Links(r.Pane(1)), std::vector<std::string>{});
    EXPECT_EQ(Links(r.Pane(2)), kSpeciesLinks);
    EXPECT_FALSE(FormatAt(r.Pane(1), convex).fontUnderline());

    // Closing the newest links the pane that becomes the newest.
    QTest::mouseClick(r.main->Descriptions().cmdClose(2), Qt::LeftButton);
    EXPECT_EQ(Links(r.Pane(1)), kSpeciesLinks);
    EXPECT_EQ(r.main->GlossaryLinker()->Watched(), r.Pane(1));
    // Closing the oldest moves the newest text down, linked again.
    QTest::mouseClick(r.main->Descriptions().cmdClose(0), Qt::LeftButton);
    EXPECT_TRUE(r.Pane(0)->toPlainText().contains("Russula emetica"));
    EXPECT_EQ(Links(r.Pane(0)), kSpeciesLinks);
    EXPECT_EQ(r.main->GlossaryLinker()->Watched(), r.Pane(0));
}

TEST(GlossaryLinks, ClickOnALinkPopsUpEachDefinitionOfTheTerm) {
    Reading r;
    r.main->resize(1000, 700);
    r.Pick(1);
    std::vector<std::string> shown;
    // Replaces the showing of the menu with a note of its first entry, so the click leaves no menu
    // open. One call is expected for each definition, in table order.
    r.main->GlossaryLinker()->popup = [&shown](QMenu& menu, const QPoint&) {
        shown.push_back(platform::FromQString(menu.actions()[0]->text()));
    };
    QTextBrowser* pane = r.Pane(0);
    QTextCursor c(pane->document());
    // Two characters into the word, so that the click lands inside the link and not on its edge.
    // cursorRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the pane.
    c.setPosition(pane->toPlainText().indexOf("convex") + 2);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, pane->cursorRect(c).center());
    EXPECT_EQ(shown, (std::vector<std::string>{"Rounded like a dome.", "Second sense."}));
}

TEST(GlossaryLinks, OptionOffLinksNothing) {
    Reading r(" 0 ");
    r.Pick(1);
    EXPECT_EQ(Links(r.Pane(0)), std::vector<std::string>{});
    // With the option off there is no linker at all, so callers must expect a null pointer here.
    EXPECT_EQ(r.main->GlossaryLinker(), nullptr);
}

TEST(GlossaryLinks, SwitchingTheOptionSavesItAndShowsTheDescriptionAgain) {
    Reading r;
    r.Pick(1);
    r.Pick(2);
    r.main->SetGlossaryHyperlinks(false);
    EXPECT_EQ(r.main->GlossaryLinker(), nullptr);
    EXPECT_EQ(r.program.settings.ShowGlossaryHyperlinks, 0);
    EXPECT_EQ(platform::ReadLines(r.data.dir / "user.txt")->at(26), " 0 ");
    // Covers panes that are not open too, as a text left behind in one of them would still count.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Links(r.Pane(i)), std::vector<std::string>{}) << i;
    // Coprinus comatus was in pane 1 before the switch. Finding it in pane 0 shows that the panes
    // were started afresh with the picked row alone.
    EXPECT_TRUE(r.Pane(0)->toPlainText().contains("Coprinus comatus"));  // the picked row again

    r.main->SetGlossaryHyperlinks(true);
    EXPECT_EQ(platform::ReadLines(r.data.dir / "user.txt")->at(26), "-1 ");
    EXPECT_EQ(Links(r.Pane(0)), kSpeciesLinks);
}

TEST(GlossaryLinks, SwitchingAlsoReachesGenusTexts) {
    Reading r;
    // The list now holds genera, so the switch has to show a genus text again and not a species
    // description.
    r.main->ListCommand(ListGenera);
    r.Pick(0);
    EXPECT_EQ(Links(r.Pane(0)), std::vector<std::string>{"paragraph"});
    r.main->SetGlossaryHyperlinks(false);
    EXPECT_EQ(Links(r.Pane(0)), std::vector<std::string>{});
    r.main->SetGlossaryHyperlinks(true);
    EXPECT_EQ(Links(r.Pane(0)), std::vector<std::string>{"paragraph"});
}

// ---- Edit menu ----

void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(EditMenu, ItemsShortcutsAndEnabling) {
    Reading r;
    const auto menus = r.main->menuBar()->actions();
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(r.main->Action("mnuEditCopy")->text(), "&Copy Selected Text to Clipboard");
    EXPECT_EQ(r.main->Action("mnuEditCopy")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(r.main->Action("mnuEditFind")->text(), "&Find in Current Description");
    EXPECT_EQ(r.main->Action("mnuEditFind")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(r.main->Action("mnuEditFindNext")->text(), "Find &Next");

    // The enabled states are brought up to date when the Edit menu is opened, so the click handler
    // must run before they are read.
    auto enabled = [&r] {
        r.main->mnuEdit_Click();
        return std::pair{r.main->Action("mnuEditFind")->isEnabled(), r.main->Action("mnuEditFindNext")->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::pair(false, false));
    // Called directly because triggering a disabled action does nothing, and the handler itself
    // must cope with having no description.
    r.main->mnuEditFind_Click();  // Ctrl+F with no description: nothing
    EXPECT_EQ(r.main->FindBox(), nullptr);
    r.Pick(1);
    EXPECT_EQ(enabled(), std::pair(true, false));
    r.main->mnuEditFind_Click();
    ASSERT_NE(r.main->FindBox(), nullptr);
    // Find Next becomes available only once a search has been run; opening the find window is not
    // enough.
    r.main->FindBox()->Combo1->setEditText("text");
    r.main->FindBox()->Command1_Click();
    EXPECT_EQ(enabled(), std::pair(true, true));
    r.main->Descriptions().CloseDescriptionWindows();
    EXPECT_EQ(enabled(), std::pair(false, false));
}

TEST(EditMenu, FindOpensWithTheWordSearchAndFindsTheFirstWord) {
    Reading r;
    r.Pick(1);
    // Set before the window opens, as it takes its text and its match case box from the last word
    // search.
    r.program.match.SearchText = "LATIN";
    r.program.match.LastMatchCriteria.MatchCase = 1;
    r.main->mnuEditFind_Click();
    views::FindBox* box = r.main->FindBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Combo1->currentText(), "LATIN");
    EXPECT_TRUE(box->Check1->isChecked());
    EXPECT_FALSE(box->Check2->isChecked());
    box->Command1_Click();
    // A search that began one character in would miss this word.
    EXPECT_EQ(r.Pane(0)->textCursor().selectionStart(), 0);  // the description's very first word
    EXPECT_EQ(r.Pane(0)->textCursor().selectedText(), "LATIN");
}

TEST(EditMenu, FindNextSearchesTheLastTextAtOnceAfterTheWindowClosed) {
    Reading r;
    r.Pick(1);
    r.main->mnuEditFind_Click();
    r.main->FindBox()->Combo1->setEditText("More text");
    r.main->FindBox()->Command1_Click();
    const int first = r.Pane(0)->textCursor().selectionStart();
    EXPECT_GT(first, 0);
    r.main->UnloadFindBox();
    // The window is deleted later, not at once. No event loop runs here, so the pending deletion
    // is carried out by hand before the pointer is checked.
    ProcessDeletes();
    ASSERT_EQ(r.main->FindBox(), nullptr);

    r.main->mnuEditFindNext_Click();
    ASSERT_NE(r.main->FindBox(), nullptr);
    EXPECT_EQ(r.main->FindBox()->Combo1->currentText(), "More text");
    // Searching the same text again must not add it to the list a second time.
    EXPECT_EQ(r.main->FindBox()->Combo1->count(), 1);
    // The search goes on from the selection left in the pane, so it reaches the next place and not
    // the first one again.
    EXPECT_GT(r.Pane(0)->textCursor().selectionStart(), first);
    EXPECT_EQ(r.Pane(0)->textCursor().selectedText(), "More text");

    // Closing the secondary windows closes the find window too.
    r.main->UnloadSecondaryForms();
    ProcessDeletes();
    EXPECT_EQ(r.main->FindBox(), nullptr);
}

TEST(EditMenu, FindWorksOnTheNewestPane) {
    Reading r;
    r.Pick(1);
    r.Pick(3);  // Russula emetica on top
    r.main->mnuEditFind_Click();
    r.main->FindBox()->Combo1->setEditText("emetica");
    r.main->FindBox()->Command1_Click();
    EXPECT_EQ(r.Pane(1)->textCursor().selectedText(), "emetica");
    EXPECT_FALSE(r.Pane(0)->textCursor().hasSelection());
}

TEST(EditMenu, CopyTakesTheFocusedPanesSelectionAndNothingElse) {
    Reading r;
    r.Pick(1);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A marker: if it is still there after a copy, the clipboard was neither overwritten nor
    // emptied.
    clipboard->setText("kept");

    r.main->Results().comboBox1()->ListWidget()->setFocus();
    QTextCursor c(r.Pane(0)->document());
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    r.Pane(0)->setTextCursor(c);
    r.main->Action("mnuEditCopy")->trigger();
    EXPECT_EQ(clipboard->text(), "kept");  // the focus is on the list

    r.Pane(0)->setFocus();
    // textCursor returns a copy, so clearing its selection has no effect until it is set back on
    // the pane.
    QTextCursor none = r.Pane(0)->textCursor();
    none.clearSelection();
    r.Pane(0)->setTextCursor(none);
    r.main->Action("mnuEditCopy")->trigger();
    EXPECT_EQ(clipboard->text(), "kept");  // nothing selected

    c.setPosition(0);
    // Adds the 7 letters of "ENGLISH" so that the selection ends after the word and crosses a
    // paragraph break.
    c.setPosition(r.Pane(0)->toPlainText().indexOf("ENGLISH") + 7, QTextCursor::KeepAnchor);
    r.Pane(0)->setTextCursor(c);
    r.main->Action("mnuEditCopy")->trigger();
    // Qt's selectedText marks a paragraph break with U+2029; the clipboard must hold a plain line
    // feed.
    EXPECT_EQ(clipboard->text(), "LATIN NAME(S)  Amanita muscaria (L.) Fr.\nENGLISH");
}

}  // namespace

// A whole identification on the sample data, offscreen, through the main
// window and the real entry form: tick characters, Show Matches, read a
// match, change it, undo, reduce.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/SampleData.h"
#include "entryforms/CaptionColour.h"
#include "entryforms/gui/CategoryEntryForm.h"
#include "mainwindow/ChooseDialog.h"
#include "mainwindow/InstructionsWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Prompter.h"
#include "tests/mainwindow/SampleProgram.h"
#include "tests/support/TempDir.h"

using namespace mainwindow;
using entryforms::check;
using entryforms::Named;

namespace {

using mainwindowtest::SampleProgram;

bool HasRowStarting(const std::vector<std::string>& rows, const std::string& start) {
    for (const auto& r : rows)
        if (r.rfind(start, 0) == 0) return true;
    return false;
}

}  // namespace

TEST(Identification, TickShowMatchesPickChangeUndoReduce) {
    SampleProgram p;
    auto& m = p.program.main;
    ASSERT_EQ(m.CurrentCategory, store::kGilled);
    ASSERT_GT(p.program.category.SpeciesCount, 50);
    const int target = p.Species("Amanita muscaria");
    ASSERT_GE(target, 0);

    // Match > Make a New Match: the gilled form, empty, at 100 %.
    p.main->mnuSorvantaMakeaNewMatch_Click();
    entryforms::Framework* fw = p.main->Framework();
    ASSERT_TRUE(fw);
    auto& form = fw->Form();
    auto* window = dynamic_cast<entryforms::CategoryEntryForm*>(&form);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form.Text(Named("PercentMatch")), "100");

    // Tick three characters the fly agaric shows, as a user would.
    std::vector<int> ticks;
    for (int i = 0; i < 498 && ticks.size() < 3; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) ticks.push_back(i);
    ASSERT_EQ(ticks.size(), 3u);
    for (int i : ticks) {
        auto* box = qobject_cast<QCheckBox*>(window->Widget(check(i)));
        ASSERT_TRUE(box) << i;
        box->setChecked(true);
        EXPECT_EQ(form.Value(check(i)), 1);
    }

    // Required armed and left unused: it must not reach the restored ticks
    // of Change the Match below.
    fw->ArmRequired();

    // SHOW MATCHES: the matched list with percentages.
    auto* show = qobject_cast<QPushButton*>(window->Widget(Named("cmdShowMatches")));
    ASSERT_TRUE(show);
    show->click();
    EXPECT_EQ(m.CurrentListMode, ListSelectedSpecies);
    auto first = p.Rows();
    for (const auto& msg : p.prompter.messages) ADD_FAILURE() << msg.text;
    ASSERT_FALSE(first.empty()) << p.main->StatusText();
    EXPECT_TRUE(HasRowStarting(first, "Amanita muscaria")) << first.front();
    for (const auto& r : first) EXPECT_EQ(r.substr(r.size() - 6), "  100%") << r;
    EXPECT_TRUE(p.main->Action("mnuListSelectedSpecies")->isChecked());
    EXPECT_TRUE(p.main->Action("mnuSorvantaChangeTheMatch")->isEnabled());
    EXPECT_FALSE(p.main->cmdReducePercentBy10()->isHidden());
    EXPECT_EQ(p.main->lblPercentUsed()->text().toStdString(), "Matched at 100 %");
    EXPECT_FALSE(fw->FormLoaded());  // Show Matches closes the form

    // Pick the fly agaric: its description, name in blue.
    int row = -1;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i].rfind("Amanita muscaria", 0) == 0) row = static_cast<int>(i);
    p.main->Results().comboBox1()->SetListIndex(row);
    EXPECT_EQ(m.CurrentSpecies, target);
    EXPECT_TRUE(p.main->Descriptions().Text1(0)->toPlainText().contains("Amanita muscaria"));

    // Change the Match: the ticks come back; one more narrows the list.
    p.main->mnuSorvantaChangeTheMatch_Click();
    auto& again = p.main->Framework()->Form();
    for (int i : ticks) EXPECT_EQ(again.Value(check(i)), 1);
    int extra = -1;
    for (int i = ticks.back() + 1; i < 498 && extra < 0; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) extra = i;
    ASSERT_GE(extra, 0);
    again.SetValue(check(extra), 1);
    for (int i : ticks) EXPECT_EQ(p.program.match.WorkingCriteria.Required[static_cast<std::size_t>(i)], 0);
    p.main->Framework()->cmdShowMatches_Click();
    auto second = p.Rows();
    EXPECT_LE(second.size(), first.size());
    EXPECT_TRUE(HasRowStarting(second, "Amanita muscaria"));
    EXPECT_TRUE(p.main->Action("mnuSorvantaUndoLastMatch")->isEnabled());

    // Undo Last Match: the first match again, and Undo is spent.
    p.main->mnuSorvantaUndoLastMatch_Click();
    EXPECT_EQ(p.Rows(), first);
    EXPECT_FALSE(p.main->Action("mnuSorvantaUndoLastMatch")->isEnabled());

    // Reduce % and ReMatch: a lower threshold, at least as many species.
    p.main->cmdReducePercentBy10()->click();
    auto reduced = p.Rows();
    EXPECT_GE(reduced.size(), second.size());
    EXPECT_NE(p.main->lblPercentUsed()->text().toStdString(), "Matched at 100 %");
    EXPECT_TRUE(HasRowStarting(reduced, "Amanita muscaria"));
}

// From the keyboard alone: boxes ticked with Space, pages switched with
// Ctrl+Tab, the matches shown with Enter.
TEST(Identification, FromTheKeyboardEnterOnTheEntryFormShowsTheMatches) {
    SampleProgram p;
    const int target = p.Species("Amanita muscaria");
    ASSERT_GE(target, 0);
    p.main->show();
    p.main->mnuSorvantaMakeaNewMatch_Click();
    auto* form = dynamic_cast<entryforms::CategoryEntryForm*>(&p.main->Framework()->Form());
    ASSERT_TRUE(form);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* tabs = form->FindWidget<QTabBar>("SSTab1_tabs");
    ASSERT_TRUE(tabs);

    // Two characters of the fly agaric on two pages: the first page's with
    // Space, then Ctrl+Tab on to the page of the other.
    std::vector<int> ticks;
    for (int i = 0; i < 498; ++i)
        if (p.program.category.Characters.Get(target, i) == 1 && (ticks.empty() || i > 150)) ticks.push_back(i);
    ASSERT_GE(ticks.size(), 2u);
    const int second = ticks[1];
    auto* first = qobject_cast<QCheckBox*>(form->Widget(check(ticks[0])));
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->isVisible()) << "on the first page";
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(first->isChecked());
    auto* other = qobject_cast<QCheckBox*>(form->Widget(check(second)));
    ASSERT_TRUE(other);
    for (int n = 0; n < tabs->count() && !other->isVisible(); ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(other->isVisible());
    other->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other, Qt::Key_Space);
    EXPECT_TRUE(other->isChecked());

    // Enter: SHOW MATCHES, the matched list with the fly agaric.
    QTest::keyClick(other, Qt::Key_Return);
    for (const auto& msg : p.prompter.messages) ADD_FAILURE() << msg.text;
    EXPECT_EQ(p.program.main.CurrentListMode, mainwindow::ListSelectedSpecies);
    EXPECT_TRUE(HasRowStarting(p.Rows(), "Amanita muscaria")) << p.main->StatusText();
    EXPECT_FALSE(p.main->Framework()->FormLoaded());
}

// The entry form is a window in front of the main window: the instructions
// Make a New Match shows belong to it, so a window manager keeps them in
// front of it rather than behind it with the main window.
TEST(Identification, InstructionsOpenInFrontOfTheEntryForm) {
    SampleProgram p;
    p.main->show();
    p.main->mnuHelpShowInstructions_Click();  // no form yet: the main window's
    ASSERT_TRUE(p.main->Instructions());
    EXPECT_EQ(p.main->Instructions()->parentWidget(), p.main.get());

    p.program.settings.ShowInstructions = 1;
    p.main->mnuSorvantaMakeaNewMatch_Click();
    auto* form = dynamic_cast<entryforms::CategoryEntryForm*>(&p.main->Framework()->Form());
    ASSERT_TRUE(form && form->isVisible());
    InstructionsWindow* w = p.main->Instructions();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), form);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());

    // Opened afresh while the form is shown, they belong to the form too.
    w->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(p.main->Instructions());
    p.main->mnuHelpShowInstructions_Click();
    ASSERT_TRUE(p.main->Instructions());
    EXPECT_EQ(p.main->Instructions()->parentWidget(), form);
    EXPECT_TRUE(p.main->Instructions()->isVisible());
}

// Typing in the results list's edit line scrolls the list to the first row
// starting with the text, in any letter case, and highlights it without
// picking it; the arrow keys then pick from there.
TEST(Identification, TypingInTheEditLineBringsTheFirstMatchingRowIntoView) {
    SampleProgram p;
    p.main->resize(922, 672);
    p.main->show();
    QCoreApplication::processEvents();
    SimpleComboBox* combo = p.main->Results().comboBox1();
    QListWidget* list = combo->ListWidget();
    const auto rows = p.Rows();
    int muscaria = -1, first = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].rfind("Amanita muscaria", 0) == 0) muscaria = static_cast<int>(i);
        if (first < 0 && rows[i].rfind("Amanita m", 0) == 0) first = static_cast<int>(i);
    }
    ASSERT_GE(muscaria, 0);
    ASSERT_EQ(first, muscaria);
    combo->SetListIndex(0);  // a species is current until the user types
    ASSERT_GE(p.program.main.CurrentSpecies, 0);
    const int panes = p.main->Descriptions().OpenDescriptionWindows();

    struct Case {
        const char* typed;
        int row;
    } cases[] = {{"Amanita m", muscaria}, {"amanita MUS", muscaria}, {"Amanita mz", -1}, {"", -1}};
    for (const Case& c : cases) {
        combo->Edit()->clear();
        QTest::keyClicks(combo->Edit(), c.typed);
        if (!*c.typed) QTest::keyClick(combo->Edit(), Qt::Key_Backspace);  // an edit that empties the line
        EXPECT_EQ(combo->HighlightedRow(), c.row) << c.typed;
        EXPECT_EQ(combo->ListIndex(), -1) << c.typed;
        EXPECT_EQ(p.program.main.CurrentSpecies, -1) << c.typed;  // the Change rule: no row is selected
        if (c.row >= 0) {
            QListWidgetItem* item = list->item(c.row);
            EXPECT_TRUE(item->isSelected());
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(item))) << c.typed;
        } else {
            EXPECT_TRUE(list->selectedItems().isEmpty()) << c.typed;
        }
    }
    EXPECT_EQ(p.main->Descriptions().OpenDescriptionWindows(), panes);  // typing opened nothing

    // Down picks the highlighted row; Down again the row below it.
    combo->Edit()->clear();
    QTest::keyClicks(combo->Edit(), "Amanita m");
    QTest::keyClick(combo->Edit(), Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), muscaria);
    EXPECT_EQ(p.program.main.CurrentSpecies, p.Species("Amanita muscaria"));
    QTest::keyClick(combo->Edit(), Qt::Key_Down);
    EXPECT_EQ(combo->ListIndex(), muscaria + 1);
    QTest::keyClick(combo->Edit(), Qt::Key_Up);
    EXPECT_EQ(combo->ListIndex(), muscaria);
}

// Undo gives the list the keyboard focus. A list view makes its first row
// current when it takes the focus; here that would be a pick the user never
// made, opening the first species' description.
TEST(Identification, UndoFocusesTheListWithoutPickingARow) {
    SampleProgram p;
    auto& m = p.program.main;
    p.main->show();
    p.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.main.get()));

    p.main->mnuSorvantaMakeaNewMatch_Click();
    auto& form = p.main->Framework()->Form();
    const int target = p.Species("Amanita muscaria");
    std::vector<int> ticks;
    for (int i = 0; i < 498 && ticks.size() < 3; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) ticks.push_back(i);
    ASSERT_EQ(ticks.size(), 3u);
    form.SetValue(check(ticks[0]), 1);
    form.SetValue(check(ticks[1]), 1);
    p.main->Framework()->cmdShowMatches_Click();
    const auto first = p.Rows();
    ASSERT_GT(first.size(), 1u);

    p.main->mnuSorvantaChangeTheMatch_Click();
    p.main->Framework()->Form().SetValue(check(ticks[2]), 1);
    p.main->Framework()->cmdShowMatches_Click();
    p.main->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.main.get()));

    p.main->mnuSorvantaUndoLastMatch_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.Rows(), first);
    EXPECT_TRUE(p.main->Results().comboBox1()->ListWidget()->hasFocus());
    EXPECT_EQ(p.main->Results().comboBox1()->ListIndex(), -1);
    EXPECT_EQ(m.CurrentSpecies, -1);
    EXPECT_TRUE(p.main->Descriptions().Text1(0)->isHidden());

    // Leaving the list and coming back by the keyboard picks nothing either.
    p.main->Results().comboBox1()->Edit()->setFocus(Qt::TabFocusReason);
    p.main->Results().comboBox1()->ListWidget()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(m.CurrentSpecies, -1);

    // A row the user picks stays picked when the list takes the focus again.
    p.main->Results().comboBox1()->SetListIndex(1);
    const int picked = m.CurrentSpecies;
    EXPECT_GE(picked, 0);
    p.main->Results().comboBox1()->Edit()->setFocus(Qt::TabFocusReason);
    p.main->Results().comboBox1()->ListWidget()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.main->Results().comboBox1()->ListIndex(), 1);
    EXPECT_EQ(m.CurrentSpecies, picked);
}

// After Undo the restored match is the last match: Reduce lowers the
// threshold until more species match than in it, as after any match.
TEST(Identification, ReduceAfterUndoWidensTheRestoredMatch) {
    SampleProgram p;
    const int target = p.Species("Amanita muscaria");
    std::vector<int> ticks;
    for (int i = 0; i < 498 && ticks.size() < 3; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) ticks.push_back(i);
    ASSERT_EQ(ticks.size(), 3u);

    // Two characters: every species scores 100, 50 or 0 %.
    p.main->mnuSorvantaMakeaNewMatch_Click();
    p.main->Framework()->Form().SetValue(check(ticks[0]), 1);
    p.main->Framework()->Form().SetValue(check(ticks[1]), 1);
    p.main->Framework()->cmdShowMatches_Click();
    const auto first = p.Rows();
    // A third narrows it; Undo brings the two-character match back.
    p.main->mnuSorvantaChangeTheMatch_Click();
    p.main->Framework()->Form().SetValue(check(ticks[2]), 1);
    p.main->Framework()->cmdShowMatches_Click();
    ASSERT_LT(p.Rows().size(), first.size());
    p.main->mnuSorvantaUndoLastMatch_Click();
    ASSERT_EQ(p.Rows(), first);

    p.main->cmdReducePercentBy10()->click();
    EXPECT_GT(p.Rows().size(), first.size());
    EXPECT_EQ(p.main->lblPercentUsed()->text().toStdString(), "Matched at 50 %");
}

// A mode button pressed before SHOW MATCHES and never used is not applied to
// the ticks Reduce % and ReMatch puts back: the fly agaric, 100 % on both
// its characters, stays at 100 % in the widened match.
TEST(Identification, ReduceIgnoresAModeArmedButNeverUsed) {
    SampleProgram p;
    const int target = p.Species("Amanita muscaria");
    std::vector<int> ticks;
    for (int i = 0; i < 498 && ticks.size() < 2; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) ticks.push_back(i);
    ASSERT_EQ(ticks.size(), 2u);
    auto percentOf = [&](const std::vector<std::string>& rows) {
        for (const auto& r : rows)
            if (r.rfind("Amanita muscaria", 0) == 0) return r.substr(r.find("  ") + 2);
        return std::string("not listed");
    };
    for (auto arm : {&entryforms::Framework::ArmNever, &entryforms::Framework::ArmRequired,
                     &entryforms::Framework::ArmLinkOr}) {
        p.main->mnuSorvantaMakeaNewMatch_Click();
        for (int i : ticks) p.main->Framework()->Form().SetValue(check(i), 1);
        (p.main->Framework()->*arm)();
        p.main->Framework()->cmdShowMatches_Click();
        const auto first = p.Rows();
        ASSERT_EQ(percentOf(first), "100%");
        p.main->cmdReducePercentBy10()->click();
        const auto reduced = p.Rows();
        EXPECT_GE(reduced.size(), first.size());
        EXPECT_EQ(percentOf(reduced), "100%");
        for (int i : ticks) {
            EXPECT_EQ(p.program.match.LastMatchCriteria.Never[static_cast<std::size_t>(i)], 0) << i;
            EXPECT_EQ(p.program.match.LastMatchCriteria.Required[static_cast<std::size_t>(i)], 0) << i;
            EXPECT_EQ(p.program.match.LastMatchCriteria.OrPartner[static_cast<std::size_t>(i)], -1) << i;
        }
    }
}

// A pick in the results list puts the species on the category's entry form
// (loaded hidden when it is closed); while the form shows species it is
// coloured against the last match. The user's match comes back with Change
// the Match.
TEST(Identification, APickLoadsTheSpeciesIntoTheForm) {
    SampleProgram p;
    const auto& cat = p.program.category;
    const int target = p.Species("Amanita muscaria");
    std::vector<int> ticks;
    for (int i = 0; i < 498 && ticks.size() < 2; ++i)
        if (cat.Characters.Get(target, i) == 1) ticks.push_back(i);
    ASSERT_EQ(ticks.size(), 2u);
    p.main->mnuSorvantaMakeaNewMatch_Click();
    for (int i : ticks) p.main->Framework()->Form().SetValue(check(i), 1);
    p.main->Framework()->Form().SetText(Named("PercentMatch"), "50");  // species with one of the two too
    p.main->Framework()->cmdShowMatches_Click();
    ASSERT_FALSE(p.main->Framework()->FormLoaded());
    const auto rows = p.Rows();
    ASSERT_GT(rows.size(), 2u);

    // A species other than the fly agaric: its own characters, in blue.
    int other = -1;
    for (std::size_t r = 0; r < rows.size() && other < 0; ++r)
        if (p.program.main.ListItemSpecies[r] != target) other = static_cast<int>(r);
    ASSERT_GE(other, 0);
    p.main->Framework()->ArmNever();  // pressed and never used
    p.main->Results().comboBox1()->SetListIndex(other);
    const int s = p.program.main.CurrentSpecies;
    ASSERT_EQ(s, p.program.main.ListItemSpecies[static_cast<std::size_t>(other)]);
    ASSERT_TRUE(p.main->Framework()->FormLoaded());
    auto& form = p.main->Framework()->Form();
    EXPECT_FALSE(dynamic_cast<QWidget&>(form).isVisible());  // loaded, not shown
    int shown = 0;
    for (int i = 0; i < 498; ++i) {
        const int has = cat.Characters.Get(s, i) == 1 ? 1 : 0;
        EXPECT_EQ(form.Value(check(i)), has) << i;
        if (has) {
            EXPECT_EQ(form.ForeColour(check(i)), entryforms::CaptionColour::Blue) << i;
        }
        shown += has;
    }
    EXPECT_GT(shown, 0);
    EXPECT_FLOAT_EQ(std::stof(form.Text(entryforms::size(0))), p.program.category.Measurements.Get(s, 0));
    for (int i = 0; i < 498; ++i) EXPECT_EQ(p.program.match.WorkingCriteria.Never[static_cast<std::size_t>(i)], 0);

    // Show Species Characters, then a pick: green where the species has a
    // ticked character of the match, red where it lacks one.
    p.main->Framework()->ShowSpeciesCharactersMode();
    int lacking = -1;
    for (std::size_t r = 0; r < rows.size() && lacking < 0; ++r) {
        const int sp = p.program.main.ListItemSpecies[r];
        if (cat.Characters.Get(sp, ticks[0]) != cat.Characters.Get(sp, ticks[1])) lacking = static_cast<int>(r);
    }
    ASSERT_GE(lacking, 0) << "every listed species has both or neither";
    p.main->Results().comboBox1()->SetListIndex(lacking);
    const int l = p.program.main.CurrentSpecies;
    auto& shownForm = p.main->Framework()->Form();
    for (int i : ticks) {
        const auto expected = cat.Characters.Get(l, i) == 1 ? entryforms::CaptionColour::MatchedGreen
                                                            : entryforms::CaptionColour::UnmatchedRed;
        EXPECT_EQ(shownForm.ForeColour(check(i)), expected) << i;
    }

    // Change the Match: the user's own ticks, not the species'.
    p.main->mnuSorvantaChangeTheMatch_Click();
    auto& again = p.main->Framework()->Form();
    for (int i = 0; i < 498; ++i)
        EXPECT_EQ(again.Value(check(i)), std::find(ticks.begin(), ticks.end(), i) != ticks.end() ? 1 : 0) << i;
}

// The Close button lies on each pane's lower right corner. Scrolled to its
// end, a pane shows its last line above the button, not under it, also
// after its text was moved down from a newer pane.
TEST(Identification, LastLineOfAPaneScrollsClearOfItsCloseButton) {
    SampleProgram p;
    p.main->resize(1000, 700);
    p.main->show();
    QCoreApplication::processEvents();
    for (int row : {0, 1, 2, 3}) p.main->Results().comboBox1()->SetListIndex(row);  // the fourth moves the texts down
    ASSERT_EQ(p.main->Descriptions().OpenDescriptionWindows(), 3);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        QTextBrowser* pane = p.main->Descriptions().Text1(i);
        QPushButton* close = p.main->Descriptions().cmdClose(i);
        ASSERT_TRUE(pane->isVisible() && close->isVisible()) << i;
        QTextCursor end(pane->document());
        end.movePosition(QTextCursor::End);
        pane->setTextCursor(end);
        pane->ensureCursorVisible();
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        QRect last = pane->cursorRect(end);
        QPoint bottom = pane->viewport()->mapTo(close->parentWidget(), last.bottomLeft());
        EXPECT_LT(bottom.y(), close->y()) << "pane " << i;
    }
}

// On a 1024 by 768 screen the matched-list hint is wider than its room
// beside "Matched at ... %": it must still be read whole, not cut after
// "remove from"; in a window too narrow for any size it says it is cut and
// the tool tip holds it.
TEST(Identification, StatusHintBesideThePercentLabelStaysReadable) {
    SampleProgram p;
    p.main->resize(922, 672);  // the main window on a 1024 by 768 screen
    p.main->show();
    QCoreApplication::processEvents();
    p.main->mnuSorvantaMakeaNewMatch_Click();
    const int target = p.Species("Amanita muscaria");
    int ticked = 0;
    for (int i = 0; i < 498 && ticked < 2; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) {
            p.main->Framework()->Form().SetValue(check(i), 1);
            ++ticked;
        }
    p.main->Framework()->cmdShowMatches_Click();
    QCoreApplication::processEvents();
    QLabel* status = p.main->labelStatusLine();
    QLabel* percent = p.main->lblPercentUsed();
    ASSERT_TRUE(percent->isVisible());
    const QString hint = QString::fromStdString(p.main->StatusText());
    ASSERT_TRUE(hint.endsWith("Press DEL/F1 to remove from Matched List.")) << hint.toStdString();
    EXPECT_EQ(status->text(), hint);
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
    EXPECT_LE(status->geometry().right(), percent->x());
    EXPECT_GE(status->font().pointSizeF(), 7.0);

    p.main->resize(560, 672);
    QCoreApplication::processEvents();
    EXPECT_TRUE(status->text().endsWith(QChar(0x2026))) << status->text().toStdString();
    EXPECT_EQ(status->toolTip(), hint);
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());

    // Roomy again: the whole hint at the window's own size, no tool tip.
    p.main->resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(status->text(), hint);
    EXPECT_EQ(status->font().pointSizeF(), p.main->font().pointSizeF());
    EXPECT_TRUE(status->toolTip().isEmpty());
}

// What a match leaves on the window offers what may follow it: the reports,
// common-only matching, Undo from the second match on. A SHOW MATCHES with
// nothing entered, and a Reduce below 11 %, leave the match on show alone.
TEST(Identification, TheWindowOffersWhatMayFollowAMatch) {
    SampleProgram p;
    const int target = p.Species("Amanita muscaria");
    ASSERT_GE(target, 0);
    auto action = [&](const char* name) { return p.main->Action(name); };
    p.main->mnuSorvantaMakeaNewMatch_Click();
    entryforms::Framework* fw = p.main->Framework();
    int ticked = 0;
    for (int i = 0; i < 498 && ticked < 2; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) fw->Form().SetValue(check(i), 1), ++ticked;
    fw->cmdShowMatches_Click();
    const auto first = p.Rows();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(action("mnuSorvantaBestCharacters")->isEnabled());
    EXPECT_TRUE(action("mnuSorvantaViewCharactersChecked")->isEnabled());
    EXPECT_TRUE(action("mnuSorvantaMatchCommonOnly")->isEnabled());
    EXPECT_FALSE(action("mnuSorvantaMatchAllSpecies")->isEnabled());
    EXPECT_FALSE(action("mnuSorvantaUndoLastMatch")->isEnabled());  // nothing to go back to
    EXPECT_TRUE(action("mnuListSelectedSpecies")->isEnabled());
    EXPECT_FALSE(p.main->lblPercentUsed()->isHidden());

    // Nothing entered: the list, the status line and the caption stay.
    const std::string status = p.main->StatusText();
    p.main->mnuSorvantaMakeaNewMatch_Click();
    fw->cmdShowMatches_Click();
    EXPECT_EQ(p.Rows(), first);
    EXPECT_EQ(p.main->StatusText(), status);
    EXPECT_EQ(p.main->lblPercentUsed()->text().toStdString(), "Matched at 100 %");

    // Match Common Only: the same match on the common species only.
    p.main->mnuSorvantaMatchCommonOnly_Click();
    const auto common = p.Rows();
    EXPECT_LE(common.size(), first.size());
    for (const auto& r : common) EXPECT_NE(std::find(first.begin(), first.end(), r), first.end()) << r;
    EXPECT_TRUE(action("mnuSorvantaMatchAllSpecies")->isEnabled());
    EXPECT_FALSE(action("mnuSorvantaUndoLastMatch")->isEnabled());

    // A percent box below 11: Reduce does nothing.
    fw->Form().SetText(Named("PercentMatch"), "10");
    p.main->cmdReducePercentBy10()->click();
    EXPECT_EQ(p.Rows(), common);
}

// Revert to Genus Only runs the genus-only match again without the form:
// the list is the one a new match on the genus alone gives, at 100 %, and
// the form stays closed.
TEST(Identification, RevertToGenusOnlyListsTheGenusAlone) {
    SampleProgram p;
    const int target = p.Species("Amanita muscaria");
    int tick = -1;
    for (int i = 0; i < 498 && tick < 0; ++i)
        if (p.program.category.Characters.Get(target, i) == 1 && p.program.category.Characters.Get(0, i) == 0) tick = i;
    ASSERT_GE(tick, 0);
    auto genusMatch = [&](bool ticked, const std::string& percent) {
        p.main->mnuSorvantaMakeaNewMatch_Click();
        auto& form = p.main->Framework()->Form();
        form.SetText(Named("TextSpecies"), "amanita");
        if (ticked) form.SetValue(check(tick), 1);
        form.SetText(Named("PercentMatch"), percent);
        p.main->Framework()->cmdShowMatches_Click();
        return p.Rows();
    };
    const auto genusOnly = genusMatch(false, "100");
    ASSERT_FALSE(genusOnly.empty());
    const auto narrowed = genusMatch(true, "50");
    ASSERT_EQ(p.program.match.GenusFilter, "Amanita");
    ASSERT_NE(narrowed, genusOnly);

    p.main->mnuSorvantaOpening();
    ASSERT_TRUE(p.main->Action("mnuSorvantaRevertToGenusOnly")->isEnabled());
    p.main->UnloadInstructions();
    p.program.settings.ShowInstructions = 1;
    p.main->Action("mnuSorvantaRevertToGenusOnly")->trigger();
    EXPECT_TRUE(p.main->Instructions());  // as a new match opens them
    EXPECT_EQ(p.Rows(), genusOnly);
    EXPECT_EQ(p.main->lblPercentUsed()->text().toStdString(), "Matched at 100 %");
    EXPECT_EQ(p.program.match.GenusFilter, "Amanita");
    EXPECT_EQ(p.program.match.LastMatchCriteria.Checked[static_cast<std::size_t>(tick)], 0);
    auto* window = dynamic_cast<entryforms::CategoryEntryForm*>(&p.main->Framework()->Form());
    EXPECT_TRUE(window == nullptr || !window->isVisible());
    // Undo brings the narrowed match back.
    ASSERT_TRUE(p.main->Action("mnuSorvantaUndoLastMatch")->isEnabled());
    p.main->mnuSorvantaUndoLastMatch_Click();
    EXPECT_EQ(p.Rows(), narrowed);
}

// A click on a line of Best Characters adds its character to the match: the
// list keeps the species that have it, the window of best characters closes
// and Change the Match shows the character ticked.
TEST(Identification, ABestCharacterClickNarrowsTheMatchAndTicksTheForm) {
    SampleProgram p;
    const int target = p.Species("Amanita muscaria");
    int tick = -1;
    for (int i = 0; i < 498 && tick < 0; ++i)
        if (p.program.category.Characters.Get(target, i) == 1) tick = i;
    ASSERT_GE(tick, 0);
    p.main->mnuSorvantaMakeaNewMatch_Click();
    p.main->Framework()->Form().SetValue(check(tick), 1);
    p.main->Framework()->cmdShowMatches_Click();
    const auto before = p.Rows();

    p.main->Action("mnuSorvantaBestCharacters")->trigger();
    views::BestCharWindow* w = p.main->Reports().BestChar();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->List1->count(), 0);
    const int character = p.program.match.BestCharacterIndex[0];
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(w->List1->item(0)).center());

    EXPECT_FALSE(p.main->Reports().WindowLoaded("BestChar"));
    const auto after = p.Rows();
    EXPECT_LT(after.size(), before.size());
    for (int s : p.program.main.MatchedSpecies) EXPECT_EQ(p.program.category.Characters.Get(s, character), 1) << s;
    EXPECT_EQ(p.program.match.LastMatchCriteria.Checked[static_cast<std::size_t>(character)], 1);
    p.main->mnuSorvantaChangeTheMatch_Click();
    EXPECT_EQ(p.main->Framework()->Form().Value(check(character)), 1);
    EXPECT_EQ(p.main->Framework()->Form().Value(check(tick)), 1);
}

// The key from the keyboard alone, offscreen, on the sample data: boxes
// ticked with Space, pages switched with Ctrl+Tab, the matches shown with
// Enter; Ctrl+Q quits from any window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entryforms/gui/CategoryEntryForm.h"
#include "mainwindow/MainWindow.h"
#include "tests/mainwindow/SampleProgram.h"

using matching::check;
using mainwindowtest::SampleProgram;

namespace {

bool HasRowStarting(const std::vector<std::string>& rows, const std::string& start) {
    for (const auto& r : rows)
        if (r.rfind(start, 0) == 0) return true;
    return false;
}

}  // namespace

TEST(Keyboard, EnterOnTheEntryFormShowsTheMatches) {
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

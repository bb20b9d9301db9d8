// The desktop's quit key, offscreen, on the sample data: Ctrl+Q quits from
// any window of the key.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "entryforms/gui/CategoryEntryForm.h"
#include "mainwindow/MainWindow.h"
#include "tests/mainwindow/SampleProgram.h"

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

// Owned windows and frame placement on the offscreen platform, whose window
// frames are 2 pixels all round: secondary windows tied to their owner, a
// frame placed before and after the window is made, kept inside a work
// area, a layout made again once the real frame is known, the corner below
// an owner's menus, and the owner of message boxes.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/gui/QtPrompter.h"
#include "platform/gui/WindowPlace.h"

using namespace platform;

namespace {

// A shown window of its own, framed by the platform.
struct Owner {
    QWidget window;
    Owner() {
        window.setGeometry(100, 100, 400, 300);
        window.show();
    }
};

}  // namespace

TEST(KeptInside, MovesAFrameInsideAndShrinksOneTooLarge) {
    const QRect area(0, 24, 1024, 744);  // below a 24-pixel panel
    struct Case {
        QRect frame, kept;
    } cases[] = {
        {{10, 30, 200, 100}, {10, 30, 200, 100}},          // inside: unchanged
        {{900, 700, 200, 100}, {824, 668, 200, 100}},      // past the right and bottom edges
        {{-50, 0, 200, 100}, {0, 24, 200, 100}},           // above and left of the area
        {{100, 100, 2000, 900}, {0, 24, 1024, 744}},       // larger than the area
        {{500, -20, 300, 800}, {500, 24, 300, 744}},       // too tall: the title bar stays on screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame.x());
        EXPECT_EQ(KeptInside(c.frame, area), c.kept);
    }
    EXPECT_EQ(KeptInside({-50, -50, 10, 10}, QRect()), QRect(-50, -50, 10, 10));  // no area, no limit
}

TEST(OwnedWindow, IsADialogTiedToItsOwnersWindow) {
    // On X11 only a dialog-type window carries the bond to its owner, so the
    // type matters as much as the transient parent.
    Owner owner;
    auto* child = new QWidget(&owner.window);
    QWidget window(child, kOwnedWindow);
    window.show();
    ASSERT_TRUE(window.windowHandle());
    EXPECT_EQ(window.windowHandle()->transientParent(), owner.window.windowHandle());
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

TEST(FrameMargins, AreTheOwnersUntilTheWindowHasItsOwn) {
    Owner owner;
    const QMargins frame = owner.window.windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull());
    QWidget window(&owner.window, kOwnedWindow);
    EXPECT_FALSE(window.windowHandle());
    EXPECT_EQ(FrameMargins(&window), frame);
    window.show();
    EXPECT_EQ(FrameMargins(&window), window.windowHandle()->frameMargins());
    EXPECT_EQ(FrameMargins(nullptr), QMargins());
}

TEST(PlaceFrame, PutsTheFrameWhereAskedBeforeAndAfterTheWindowIsMade) {
    Owner owner;
    const QMargins frame = owner.window.windowHandle()->frameMargins();
    const QRect area(0, 0, 1280, 1024);
    for (bool made : {false, true}) {
        SCOPED_TRACE(made ? "made" : "not made yet");
        QWidget window(&owner.window, kOwnedWindow);
        if (made) window.show();
        PlaceFrame(&window, QRect(40, 0, 600, 400), area);
        window.show();
        EXPECT_EQ(window.frameGeometry(), QRect(40, 0, 600, 400));
        EXPECT_EQ(window.geometry(), QRect(40, 0, 600, 400).marginsRemoved(frame));
        // Asked past the work area's corner: the frame comes back inside.
        PlaceFrame(&window, QRect(1000, 900, 600, 400), area);
        EXPECT_EQ(window.frameGeometry(), QRect(680, 624, 600, 400));
    }
}

TEST(PlaceWindow, GivesTheInsideItsSizeAndTheFrameItsCorner) {
    Owner owner;
    QWidget window(&owner.window, kOwnedWindow);
    PlaceWindow(&window, QRect(10, 20, 300, 200));
    window.show();
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 20));
    // A work area moves the frame inside it and keeps the size.
    PlaceWindow(&window, QRect(900, 10, 300, 200), QRect(0, 0, 1024, 768));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.frameGeometry().right(), 1023);
}

TEST(WhenFramed, RunsTheLayoutAgainOnlyForAFrameOtherThanAssumed) {
    Owner owner;
    const QMargins real = owner.window.windowHandle()->frameMargins();
    struct Case {
        QMargins assumed;
        bool resizedMeanwhile;
        int expected;
    } cases[] = {
        {QMargins(), false, 1},
        {real, false, 0},
        // Resized by the program (or the user) before the frame was known:
        // the layout would undo that.
        {QMargins(), true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.assumed.top()) + (c.resizedMeanwhile ? " resized" : ""));
        QWidget window;
        window.resize(200, 100);
        int runs = 0;
        WhenFramed(&window, c.assumed, [&] { ++runs; });
        window.show();
        if (c.resizedMeanwhile) window.resize(220, 110);
        QCoreApplication::processEvents();
        window.move(50, 50);
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, c.expected);
    }
    // A window already framed: the layout had the real frame.
    QWidget framed;
    framed.show();
    int runs = 0;
    WhenFramed(&framed, QMargins(), [&] { ++runs; });
    framed.move(30, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

TEST(WhenFramed, ANewerLayoutReplacesTheOneWaiting) {
    QWidget window;
    int older = 0, newer = 0;
    WhenFramed(&window, QMargins(), [&] { ++older; });
    WhenFramed(&window, QMargins(), [&] { ++newer; });
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(older, 0);
    EXPECT_EQ(newer, 1);
}

TEST(BelowMenuBar, TheCornerUnderTheOwnersMenus) {
    const QRect area(0, 0, 1280, 1024);
    QMainWindow main;
    main.menuBar()->addMenu("&File");
    main.setCentralWidget(new QWidget);
    main.setGeometry(80, 60, 800, 600);
    main.show();
    const QWidget* bar = main.menuBar();
    const int below = bar->mapToGlobal(QPoint(0, bar->height())).y();
    ASSERT_GT(below, 60);
    EXPECT_EQ(BelowMenuBar(&main, area), QPoint(0, below));
    EXPECT_EQ(BelowMenuBar(main.centralWidget(), area), QPoint(0, below));  // any widget of the window
    // A work area the menus do not reach, an owner without menus, none.
    EXPECT_EQ(BelowMenuBar(&main, QRect(0, 700, 1280, 324)), QPoint(0, 700));
    QWidget plain;
    plain.show();
    EXPECT_EQ(BelowMenuBar(&plain, area), QPoint(0, 0));
    EXPECT_EQ(BelowMenuBar(nullptr, QRect(40, 24, 100, 100)), QPoint(40, 24));
}

TEST(QtPrompter, BoxesBelongToTheWindowTheUserIsWorkingIn) {
    QWidget main, other;
    QtPrompter prompter(&main);
    main.show();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(prompter.Owner(), &other);
    // A window closed while still marked active owns nothing.
    other.hide();
    EXPECT_EQ(prompter.Owner(), &main);
}

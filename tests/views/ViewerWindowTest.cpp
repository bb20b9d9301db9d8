// The picture window offscreen: what it shows of a set, zoom and browse by
// buttons and keys, the key target's say, Back, missing pictures, and the
// program's set of open picture windows.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/gui/QtText.h"
#include "tests/support/GuiTestSupport.h"
#include "views/ViewerWindow.h"

using namespace views;

using testsupport::ProcessDeletes;
using testsupport::Screen1280;

namespace {

struct Photos {
    testsupport::TempDir dir;
    std::vector<std::string> paths, names, credits;
    // Pictures of the given pixel sizes, "Amanita muscaria # Ann Lee.jpg", "%1", ...
    explicit Photos(const std::vector<QSize>& sizes) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            std::string marker = i == 0 ? "#" : "%" + std::to_string(i);
            std::string rel = "Images_G/Amanita muscaria " + marker + " Ann Lee.jpg";
            EXPECT_TRUE(testsupport::WritePicture(dir, rel, sizes[i], QColor::fromHsv(static_cast<int>(i) * 60, 200, 200)));
            paths.push_back(dir / rel);
            names.push_back("Amanita muscaria ");
            credits.push_back("\xA9 Ann Lee " + std::to_string(i));
        }
    }
};

struct Viewer {
    platform::ScriptedPrompter prompter;
    ViewerWindows windows{prompter, Screen1280};
    QPointer<ViewerWindow> w;
    std::vector<int> keysOffered;
    bool takeKeys = false;
    bool takeArrows = false;  // as the list does in one illustration mode
    int backs = 0;

    void Open(const Photos& p, int start = 0, int slot = 1, bool back = false) {
        w = windows.Create();
        w->SetImages(start, static_cast<int>(p.paths.size()), p.paths, slot, back, back ? std::function<void()>([this] { ++backs; }) : nullptr,
                     [this](int& key, int&) {
                         keysOffered.push_back(key);
                         const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
                                            key == Qt::Key_Right;
                         return takeKeys || (takeArrows && arrow);
                     },
                     p.names, p.credits);
        w->show();
    }
    void Key(Qt::Key key) { QTest::keyClick(w.data(), key); }
    QSize ImageSize() const { return w->Image1->size(); }
};

}  // namespace

TEST(ViewerWindow, OpensOnTheStartPhotoAtItsNaturalSize) {
    Photos p({{480, 360}, {300, 200}, {400, 400}});
    Viewer v;
    v.Open(p, 2);
    ASSERT_TRUE(v.w->Loaded());
    EXPECT_EQ(v.w->objectName(), "Display");
    EXPECT_EQ(v.w->windowTitle(), "Amanita muscaria ");
    EXPECT_EQ(v.ImageSize(), QSize(400, 400));
    EXPECT_EQ(v.w->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee 2"));
    EXPECT_EQ(v.w->Label1[1]->text(), "3 of 3");
    EXPECT_TRUE(v.w->cmdPrevious->isEnabled());
    EXPECT_FALSE(v.w->cmdNext->isEnabled());
    EXPECT_FALSE(v.w->cmdSizeUp->isEnabled());
    EXPECT_TRUE(v.w->cmdSizeDown->isEnabled());
    EXPECT_TRUE(v.w->cmdBack->isHidden());
    EXPECT_TRUE(v.w->VScroll1->isHidden());
    // The window's frame sits where the layout put it.
    const TwipsBox& place = v.w->Layout().window;
    const QRect frame = v.w->frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(platform::TwipsToPixels(place.left, 15), platform::TwipsToPixels(place.top, 15)));
    EXPECT_NEAR(frame.width(), place.width / 15.0, 1.0);
    EXPECT_NEAR(frame.height(), place.height / 15.0, 1.0);
    EXPECT_EQ(v.w->Picture1->geometry().size(), QSize(404, 404));  // the image and a 2-pixel border
    EXPECT_TRUE(v.prompter.messages.empty());
}

TEST(ViewerWindow, ASinglePhotoHasNoBrowseButtonsNorCounter) {
    Photos p({{480, 360}});
    Viewer v;
    v.Open(p);
    EXPECT_TRUE(v.w->cmdPrevious->isHidden());
    EXPECT_TRUE(v.w->cmdNext->isHidden());
    EXPECT_EQ(v.w->Label1[1]->text(), "");
    EXPECT_EQ(v.w->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee 0"));
    v.Key(Qt::Key_Right);
    EXPECT_EQ(v.w->Model().Position(), 0);
}

TEST(ViewerWindow, ZoomsInQuartersAndBrowsesAtTheSameStep) {
    Photos p({{480, 360}, {800, 600}});
    Viewer v;
    v.Open(p);
    QTest::mouseClick(v.w->cmdSizeDown, Qt::LeftButton);
    EXPECT_EQ(v.ImageSize(), QSize(360, 270));
    v.Key(Qt::Key_Down);
    EXPECT_EQ(v.ImageSize(), QSize(240, 180));
    v.Key(Qt::Key_Down);
    EXPECT_EQ(v.ImageSize(), QSize(120, 90));
    EXPECT_FALSE(v.w->cmdSizeDown->isEnabled());
    v.Key(Qt::Key_Down);
    EXPECT_EQ(v.w->Model().ZoomStep(), 1);
    v.Key(Qt::Key_Up);
    EXPECT_EQ(v.ImageSize(), QSize(240, 180));
    // The next photo at half its own natural size; the title stays.
    v.Key(Qt::Key_Right);
    EXPECT_EQ(v.ImageSize(), QSize(400, 300));
    EXPECT_EQ(v.w->Label1[1]->text(), "2 of 2");
    EXPECT_EQ(v.w->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee 1"));
    EXPECT_EQ(v.w->windowTitle(), "Amanita muscaria ");
    EXPECT_FALSE(v.w->cmdNext->isEnabled());
    // The centred window kept its centre while it grew and shrank.
    const QRect g = v.w->frameGeometry();
    EXPECT_NEAR(g.center().x(), 640, 1);
    EXPECT_NEAR(g.center().y(), 512, 1);
    // Back to the natural size of the photo shown, exactly.
    v.Key(Qt::Key_Up);
    v.Key(Qt::Key_Up);
    EXPECT_EQ(v.ImageSize(), QSize(800, 600));
}

// Each button's caption is its key: "-" and "+" zoom, "<" and ">" browse,
// as the tool tips say, also while the key target takes the arrows (the
// list's keys in one illustration mode).
TEST(ViewerWindow, TheButtonCaptionsAreKeysToo) {
    Photos p({{480, 360}, {800, 600}});
    Viewer v;
    v.Open(p);
    for (QPushButton* b : {v.w->cmdPrevious, v.w->cmdNext, v.w->cmdSizeDown, v.w->cmdSizeUp})
        EXPECT_TRUE(b->toolTip().contains("(" + b->text())) << b->objectName().toStdString();
    struct Step {
        Qt::Key key;
        QSize image;
        const char* counter;
    } steps[] = {
        {Qt::Key_Minus, {360, 270}, "1 of 2"}, {Qt::Key_Minus, {240, 180}, "1 of 2"},
        {Qt::Key_Plus, {360, 270}, "1 of 2"},  {Qt::Key_Greater, {600, 450}, "2 of 2"},
        {Qt::Key_Greater, {600, 450}, "2 of 2"}, {Qt::Key_Less, {360, 270}, "1 of 2"},
    };
    v.takeArrows = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        v.Key(s.key);
        EXPECT_EQ(v.ImageSize(), s.image);
        EXPECT_EQ(v.w->Label1[1]->text(), s.counter);
    }
    // The keypad's minus zooms as well.
    QTest::keyClick(v.w.data(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(v.ImageSize(), QSize(240, 180));
    EXPECT_TRUE(v.prompter.messages.empty());
}

TEST(ViewerWindow, ATallPhotoScrolls) {
    Photos p({{400, 1500}});
    Viewer v;
    v.Open(p);
    ASSERT_FALSE(v.w->VScroll1->isHidden());
    EXPECT_TRUE(v.w->HScroll1->isHidden());
    // The bar's range is the image's overhang beyond the largest viewport.
    const ViewerLayout& l = v.w->Layout();
    EXPECT_EQ(l.vertical.max, 1500 * 15 - l.viewport.height);
    EXPECT_EQ(v.w->VScroll1->maximum(), platform::TwipsToPixels(l.vertical.max, 15));
    v.w->VScroll1->setValue(100);
    EXPECT_EQ(v.w->Image1->y(), -100);
    // The window takes nearly the work area's height, centred in it.
    EXPECT_EQ(l.window.height, 15360 - 60 - 285);
    EXPECT_EQ(v.w->frameGeometry().top(), platform::TwipsToPixels((60 + 285) / 2, 15));
}

TEST(ViewerWindow, TheKeyTargetHearsEveryKeyFirst) {
    Photos p({{480, 360}, {480, 360}});
    Viewer v;
    v.Open(p);
    v.takeKeys = true;
    v.Key(Qt::Key_Down);   // taken: no zoom
    v.Key(Qt::Key_Right);  // taken: no browse
    EXPECT_EQ(v.keysOffered, (std::vector<int>{Qt::Key_Down, Qt::Key_Right}));
    EXPECT_EQ(v.w->Model().ZoomStep(), 4);
    EXPECT_EQ(v.w->Model().Position(), 0);
    // Keys reach the window whichever button has the focus.
    v.takeKeys = false;
    v.w->cmdSizeDown->setFocus();
    QTest::keyClick(v.w->cmdSizeDown, Qt::Key_Right);
    EXPECT_EQ(v.w->Model().Position(), 1);
    // Esc closes even when the target takes it.
    v.takeKeys = true;
    v.Key(Qt::Key_Escape);
    ProcessDeletes();
    EXPECT_TRUE(v.w.isNull());
    EXPECT_EQ(v.windows.OpenCount(), 0);
}

TEST(ViewerWindow, BackCallsItsTargetThenCloses) {
    Photos p({{480, 360}});
    Viewer v;
    v.Open(p, 0, 1, true);
    EXPECT_FALSE(v.w->cmdBack->isHidden());
    QTest::mouseClick(v.w->cmdBack, Qt::LeftButton);
    EXPECT_EQ(v.backs, 1);
    ProcessDeletes();
    EXPECT_TRUE(v.w.isNull());
}

TEST(ViewerWindow, AMissingPhotoIsReportedAndLosesNothing) {
    Photos p({{480, 360}, {300, 200}, {200, 100}});
    Viewer v;
    // At load: the window opens empty under its design caption.
    std::vector<std::string> gone = p.paths;
    gone[0] = p.dir / "Images_G/gone # Nobody.jpg";
    v.w = v.windows.Create();
    v.w->SetImages(0, 3, gone, 1, false, nullptr, nullptr, p.names, p.credits);
    v.w->show();
    ASSERT_EQ(v.prompter.messages.size(), 1u);
    EXPECT_EQ(v.prompter.messages[0].text, "Image file " + gone[0] + " not found");
    EXPECT_EQ(v.w->windowTitle(), "Genus species");
    EXPECT_TRUE(v.w->isVisible());
    // The user can browse on to a photo that is there: the first one shown
    // names the window and places it by its slot, as the start photo would.
    v.Key(Qt::Key_Right);
    EXPECT_EQ(v.ImageSize(), QSize(300, 200));
    EXPECT_EQ(v.w->Label1[1]->text(), "2 of 3");
    EXPECT_EQ(v.w->windowTitle(), "Amanita muscaria ");
    EXPECT_NEAR(v.w->frameGeometry().center().x(), 640, 1);
    EXPECT_NEAR(v.w->frameGeometry().center().y(), 512, 1);
    // Browsing to the last photo, which has gone: reported, and the window
    // stays on the photo it shows, with its counter and arrows.
    std::remove(p.paths[2].c_str());
    v.Key(Qt::Key_Right);
    ASSERT_EQ(v.prompter.messages.size(), 2u);
    EXPECT_EQ(v.prompter.messages[1].text, "Image file " + p.paths[2] + " not found");
    EXPECT_EQ(v.w->Model().Position(), 1);
    EXPECT_TRUE(v.w->cmdNext->isEnabled());
    EXPECT_TRUE(v.w->cmdPrevious->isEnabled());
    EXPECT_EQ(v.ImageSize(), QSize(300, 200));
    EXPECT_EQ(v.w->Label1[1]->text(), "2 of 3");
    EXPECT_EQ(v.w->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee 1"));
    // So does a move back to the start photo, which is gone too.
    v.Key(Qt::Key_Left);
    ASSERT_EQ(v.prompter.messages.size(), 3u);
    EXPECT_EQ(v.prompter.messages[2].text, "Image file " + gone[0] + " not found");
    EXPECT_EQ(v.w->Model().Position(), 1);
    EXPECT_EQ(v.ImageSize(), QSize(300, 200));
    EXPECT_EQ(v.w->Label1[1]->text(), "2 of 3");
    EXPECT_TRUE(v.w->cmdPrevious->isEnabled());
}

TEST(ViewerWindow, BrowsingPassesOverAPhotoThatCannotBeRead) {
    Photos p({{480, 360}, {300, 200}, {200, 100}, {320, 240}});
    p.names = {"First", "Second", "Third", "Fourth"};
    std::remove(p.paths[1].c_str());
    Viewer v;
    v.Open(p);
    EXPECT_EQ(v.w->Label1[1]->text(), "1 of 4");
    // Right: the second photo is reported, the third is shown, and every
    // part of the window speaks of the third.
    v.Key(Qt::Key_Right);
    ASSERT_EQ(v.prompter.messages.size(), 1u);
    EXPECT_EQ(v.prompter.messages[0].text, "Image file " + p.paths[1] + " not found");
    EXPECT_EQ(v.w->Model().Position(), 2);
    EXPECT_EQ(v.ImageSize(), QSize(200, 100));
    EXPECT_EQ(v.w->Label1[1]->text(), "3 of 4");
    EXPECT_EQ(v.w->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee 2"));
    EXPECT_EQ(v.w->windowTitle(), "Third");
    EXPECT_TRUE(v.w->cmdPrevious->isEnabled());
    EXPECT_TRUE(v.w->cmdNext->isEnabled());
    // ">" again shows the fourth; "<" twice goes back past the second to the first.
    v.Key(Qt::Key_Right);
    EXPECT_EQ(v.w->Label1[1]->text(), "4 of 4");
    EXPECT_EQ(v.w->windowTitle(), "Fourth");
    EXPECT_FALSE(v.w->cmdNext->isEnabled());
    QTest::mouseClick(v.w->cmdPrevious, Qt::LeftButton);
    QTest::mouseClick(v.w->cmdPrevious, Qt::LeftButton);
    EXPECT_EQ(v.prompter.messages.size(), 2u);
    EXPECT_EQ(v.w->Model().Position(), 0);
    EXPECT_EQ(v.ImageSize(), QSize(480, 360));
    EXPECT_EQ(v.w->Label1[1]->text(), "1 of 4");
    EXPECT_EQ(v.w->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee 0"));
    EXPECT_EQ(v.w->windowTitle(), "First");
    EXPECT_FALSE(v.w->cmdPrevious->isEnabled());
    EXPECT_TRUE(v.w->cmdNext->isEnabled());
}

namespace {

// The widgets' places in the window, for checks that hold in any font:
// from side to side within it (the row's height is the designed one).
bool Inside(const QWidget* w, const QWidget* window) {
    return w->geometry().left() >= 0 && w->geometry().right() < window->width();
}
bool Apart(const QWidget* a, const QWidget* b) { return !a->geometry().intersects(b->geometry()); }

}  // namespace

TEST(ViewerWindow, ANarrowPhotoKeepsItsButtonsCounterAndCreditInSight) {
    Photos p({{60, 50}, {60, 50}});
    Viewer v;
    v.Open(p, 0, 1, true);
    for (int i = 0; i < 3; ++i) v.Key(Qt::Key_Down);
    ASSERT_EQ(v.ImageSize(), QSize(15, 13));
    EXPECT_EQ(v.w->minimumWidth(), platform::TwipsToPixels(v.w->Layout().minimumWidth, 15));
    EXPECT_GE(v.w->width(), v.w->minimumWidth());
    QWidget* row[] = {v.w->cmdPrevious, v.w->cmdNext, v.w->cmdSizeDown, v.w->cmdSizeUp, v.w->cmdBack,
                      v.w->Label1[1], v.w->Label1[0]};
    for (QWidget* w : row) EXPECT_TRUE(Inside(w, v.w.data())) << w->objectName().toStdString();
    EXPECT_TRUE(Apart(v.w->cmdBack, v.w->Label1[1]));
    EXPECT_TRUE(Apart(v.w->Label1[1], v.w->Label1[0]));
    EXPECT_EQ(v.w->Label1[1]->text(), "1 of 2");
    // A credit of its own width fits after the counter, whatever the font.
    EXPECT_GE(v.w->Label1[0]->width(), v.w->Label1[0]->fontMetrics().horizontalAdvance(v.w->Label1[0]->text()));
}

TEST(ViewerWindow, APhotoLargerThanTheScreenKeepsTitleBarAndCreditOnIt) {
    // Real camera photographs: wider and taller than the 1280 x 1024 screen.
    Photos p({{3000, 2000}, {3000, 2000}});
    const QRect screen(0, 0, 1280, 1024);
    for (int slot : {1, 2, 3}) {
        SCOPED_TRACE(slot);
        Viewer v;
        v.Open(p, 0, slot);
        EXPECT_TRUE(screen.contains(v.w->frameGeometry())) << v.w->frameGeometry().x() << "," << v.w->frameGeometry().y();
        ASSERT_FALSE(v.w->HScroll1->isHidden());
        for (QWidget* w : {static_cast<QWidget*>(v.w->Label1[0]), static_cast<QWidget*>(v.w->Label1[1]),
                           static_cast<QWidget*>(v.w->cmdSizeUp)})
            EXPECT_TRUE(Inside(w, v.w.data())) << w->objectName().toStdString();
        // The credit ends inside what the viewport shows, left of the bar.
        EXPECT_LE(v.w->Label1[0]->geometry().right(), v.w->VScroll1->geometry().left());
    }
}

TEST(ViewerWindows, EachWindowBelongsToTheWindowThatOpenedIt) {
    Photos p({{480, 360}});
    platform::ScriptedPrompter prompter;
    QWidget main, gallery;
    main.show();
    gallery.show();
    ViewerWindows windows(prompter, Screen1280, &main);
    for (QWidget* opener : {static_cast<QWidget*>(nullptr), &gallery}) {
        ViewerWindow* w = windows.Create(opener);
        w->SetImages(0, 1, p.paths, 1, false, nullptr, nullptr, p.names, p.credits);
        w->show();
        const QWidget* owner = opener ? opener : &main;
        EXPECT_EQ(w->windowHandle()->transientParent(), owner->windowHandle());
        EXPECT_EQ(w->windowType(), Qt::Dialog);
    }
    windows.CloseAll();
    ProcessDeletes();
}

TEST(ViewerWindows, CountsOnlyOpenWindowsAndClosesThemAll) {
    Photos p({{480, 360}});
    platform::ScriptedPrompter prompter;
    ViewerWindows windows(prompter, Screen1280);
    ViewerWindow* a = windows.Create();
    EXPECT_EQ(windows.OpenCount(), 0);  // made, not yet shown
    a->SetImages(0, 1, p.paths, 1, false, nullptr, nullptr, p.names, p.credits);
    a->show();
    ViewerWindow* b = windows.Create();
    b->SetImages(0, 1, p.paths, 2, false, nullptr, nullptr, p.names, p.credits);
    b->show();
    ViewerWindow* shared = windows.Shared();
    EXPECT_EQ(windows.Shared(), shared);
    shared->SetImages(0, 1, p.paths, 3, false, nullptr, nullptr, p.names, p.credits);
    shared->show();
    EXPECT_EQ(windows.OpenCount(), 3);
    QPointer<ViewerWindow> closed(a);
    a->close();  // a window the user closed is not counted while it waits to go
    EXPECT_EQ(windows.OpenCount(), 2);
    ProcessDeletes();
    EXPECT_TRUE(closed.isNull());
    QPointer<ViewerWindow> pb(b), ps(shared);
    windows.CloseAll();
    EXPECT_EQ(windows.OpenCount(), 0);
    ProcessDeletes();
    EXPECT_TRUE(pb.isNull());
    EXPECT_TRUE(ps.isNull());
    EXPECT_NE(windows.Shared(), nullptr);  // a new shared window when needed again
}

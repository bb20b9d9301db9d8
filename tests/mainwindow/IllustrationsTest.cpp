// The main window's pictures, offscreen: double click and click modes, the
// Illustrations menu, placement slots, paging the list from a picture
// window, the notice for a row without pictures, glossary pictures and the
// browse pages handed to the desktop.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "mainwindow/MainWindow.h"
#include "mainwindow/NoticeWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/gui/QtText.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/GuiTestSupport.h"

using namespace mainwindow;

using testsupport::ProcessDeletes;

namespace {

// ASSERT_TRUE returns from this helper alone, so a failed write marks the test as failed while the
// constructor that called it runs on to its next picture.
void Picture(const testsupport::TempDir& dir, const std::string& relative, QSize size = {480, 360}) {
    ASSERT_TRUE(testsupport::WritePicture(dir, relative, size));
}

// One main window with all it is given, ready for Start. The window is declared after the data
// folder, program, prompter, launcher and config folder, and members are destroyed in reverse
// order, so it goes while they still exist. A test that needs a second program makes a second
// Pictures.
struct Pictures {
    mainwindowtest::DataFolder data;
    matching::Program program;
    platform::ScriptedPrompter prompter;
    platform::RecordingLauncher launcher;
    testsupport::TempDir config;
    std::unique_ptr<MainWindow> main;
    int notices = 0;
    bool tickNever = false;

    Pictures() {
        // Gilled rows: 0 Agaricus campestris (no picture), 1 Amanita muscaria
        // (three), 2 Coprinus comatus (one), 3 Russula emetica (one).
        Picture(data.dir, "Images_G/Amanita muscaria # Ann Lee.jpg");
        // The one portrait picture here. Its 300 x 400 size shows that paging really changed the
        // picture, since the others are 480 x 360, and it divides evenly when zoomed: three
        // quarters of it is 225 x 300.
        Picture(data.dir, "Images_G/Amanita muscaria %1 Bo Chen.jpg", {300, 400});
        Picture(data.dir, "Images_G/Amanita muscaria %2 Tamsen Holt.jpg");
        Picture(data.dir, "Crgllgrc/Coprinus comatus # Di Eve.jpg");
        Picture(data.dir, "Images_G/Russula emetica # Ed Fay.jpg");
        // Goes first so that the picture written next is the one the glossary tests find, with the
        // name they expect in its caption.
        platform::RemoveFile(data.dir / "GlosItem/Volva #A. Person.jpg");
        Picture(data.dir, "GlosItem/Volva # Ann Lee.jpg");
    }
    // Starts in `start` (StartupKindOrder; 14 gilled) with the illustration
    // mode, "Allow Multiple Illustrations" and the position given.
    void Start(int mode, int multiple = 0, int position = 1, int start = 14) {
        auto lines = mainwindowtest::UserLines(start);
        // Yes is stored as -1 and no as 0. The indexes into the lines count from 0, so 15 is the
        // sixteenth line of the file.
        lines[15] = multiple ? "-1 " : " 0 ";
        lines[22] = " " + std::to_string(mode) + " ";
        lines[23] = " " + std::to_string(position) + " ";
        // The settings must be on disk before FormLoad is handed the folder below.
        data.dir.WriteLines("user.txt", lines);
        main = std::make_unique<MainWindow>(program, prompter);
        // The recorder keeps each request in launcher.calls, where the browse tests read it, so no
        // real program opens on the desktop.
        main->SetLauncher(launcher);
        // Points into this test's temporary folder, so the "never show" choice starts unset and
        // the settings of whoever runs the tests stay untouched.
        main->noticeSettingsFile = config / "Sorvanta/Sorvanta.conf";
        // Stands in for showing the notice and waiting for the user: it counts the notice, sets
        // the check box and clicks OK. tickNever is read each time a notice comes, so a test may
        // change it between two double clicks. The lambda holds this, so the struct must not move
        // once Start has run.
        main->runNotice = [this](NoticeWindow& notice) {
            ++notices;
            notice.chkShowAgain->setChecked(tickNever);
            QTest::mouseClick(notice.cmdOK, Qt::LeftButton);
        };
        StartOptions o;
        o.dataFolder = data.path();
        o.showSplash = false;
        o.showChooser = false;
        o.formWindows = false;
        platform::ScreenInfo screen;
        // A fixed work area makes the window positions the same on every machine; the slot test
        // calculates with these 1280 x 1024 pixels.
        screen.workAreaPx = {0, 0, 1280, 1024};
        o.screen = screen;
        main->FormLoad(o);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    QListWidget* List() const { return main->Results().comboBox1()->ListWidget(); }
    // A double click as the mouse makes it: a click that picks the row, then
    // the second press that Qt reports as a double click.
    void DoubleClick(int row) {
        // visualItemRect gives viewport coordinates, which is why both clicks go to the viewport
        // and not to the list widget.
        const QPoint at = List()->visualItemRect(List()->item(row)).center();
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
    }
    std::vector<views::ViewerWindow*> Open() { return main->Pictures().Viewers().Open(); }
    // Records a failure unless exactly one window is open, but still returns: the first window if
    // there are several, nullptr if there is none. Callers therefore check for nullptr before they
    // use it. ASSERT_EQ would not compile here, as it needs a function returning void.
    views::ViewerWindow* OnlyViewer() {
        auto open = Open();
        EXPECT_EQ(open.size(), 1u);
        return open.empty() ? nullptr : open.front();
    }
};

}  // namespace

TEST(Illustrations, DoubleClickOnASpeciesOpensItsPictures) {
    Pictures t;
    t.Start(2);  // double click shows the main picture
    ASSERT_EQ(t.List()->item(1)->text(), "Amanita muscaria*");
    EXPECT_NE(t.main->StatusText().find("Double click for illustrations"), std::string::npos);
    t.DoubleClick(1);
    views::ViewerWindow* v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    // The blank at the end is part of the title of a species window; a glossary window has none
    // ("Volva").
    EXPECT_EQ(v->windowTitle(), "Amanita muscaria ");
    EXPECT_EQ(v->Model().Count(), 3);
    EXPECT_EQ(v->Model().Slot(), 1);
    EXPECT_EQ(v->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee"));
    EXPECT_EQ(v->Label1[1]->text(), "1 of 3");
    EXPECT_EQ(v->Image1->size(), QSize(480, 360));
    // Browse and zoom from the keyboard; Esc closes.
    QTest::keyClick(v, Qt::Key_Right);
    EXPECT_EQ(v->Label1[0]->text(), platform::ToQString("\xA9 Bo Chen"));
    EXPECT_EQ(v->Image1->size(), QSize(300, 400));
    QTest::keyClick(v, Qt::Key_Down);
    // One step down from full size shows three quarters: 300 x 400 becomes 225 x 300. Down zooms
    // here because mode 2 leaves the list alone; in mode 4 with one window allowed the same key
    // pages the list.
    EXPECT_EQ(v->Image1->size(), QSize(225, 300));
    QTest::keyClick(v, Qt::Key_Right);
    EXPECT_EQ(v->Label1[0]->text(), platform::ToQString("Tams\xF8n Holt \xA9"));
    // A QPointer turns null when its object is deleted. The deletion is deferred, so
    // ProcessDeletes has to run before the check, and v must not be used after it.
    QPointer<views::ViewerWindow> gone(v);
    QTest::keyClick(v, Qt::Key_Escape);
    ProcessDeletes();
    EXPECT_TRUE(gone.isNull());
    // A second double click replaces the one picture window.
    t.DoubleClick(2);
    t.DoubleClick(1);
    ASSERT_NE(t.OnlyViewer(), nullptr);
    EXPECT_EQ(t.OnlyViewer()->windowTitle(), "Amanita muscaria ");
    EXPECT_TRUE(t.prompter.messages.empty());
}

TEST(Illustrations, DoubleClickByIllustrationMode) {
    struct Case {
        int mode, row;
        std::size_t viewers;
        bool gallery;
    } cases[] = {
        {1, 1, 0, true},   // all pictures of a species with three: the gallery
        {1, 2, 1, false},  // the main picture of a species with one
        {2, 1, 1, false},
        {3, 1, 0, false},  // no pictures on double click
        {4, 1, 0, false},  // the pick showed it; with one window allowed a double click closes it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " row " + std::to_string(c.row));
        // A new program for each case, so that no window or setting of one mode carries over into
        // the next.
        Pictures t;
        t.Start(c.mode);
        t.DoubleClick(c.row);
        EXPECT_EQ(t.Open().size(), c.viewers);
        // Gallery() is nullptr when no gallery exists, so the pointer is tested before isVisible
        // is called.
        EXPECT_EQ(t.main->Pictures().Gallery() != nullptr && t.main->Pictures().Gallery()->isVisible(), c.gallery);
        EXPECT_EQ(t.notices, 0);
    }
}

TEST(Illustrations, AllIllustrationsShowTheGalleryAndBackReturnsToIt) {
    Pictures t;
    t.Start(1);
    t.DoubleClick(1);
    views::GalleryWindow* gallery = t.main->Pictures().Gallery();
    ASSERT_NE(gallery, nullptr);
    // The thumbnails arrive after the window does; the test waits up to ten seconds for them
    // before it counts and clicks them.
    ASSERT_TRUE(gallery->WaitForThumbnails(10000));
    EXPECT_EQ(gallery->numImages(), 3);
    EXPECT_EQ(gallery->parentWidget(), t.main.get());  // owned by the main window
    // The index counts from 0, so this is the second picture, the one by Bo Chen. The click closes
    // the gallery, and the pointer taken above is dead once the deletes are processed; from here
    // on the gallery is asked for anew.
    QTest::mouseClick(gallery->imgAllImage[1], Qt::LeftButton);
    ProcessDeletes();
    EXPECT_EQ(t.main->Pictures().Gallery(), nullptr);  // it closed when the viewer opened
    views::ViewerWindow* v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label1[0]->text(), platform::ToQString("\xA9 Bo Chen"));
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    ASSERT_NE(t.main->Pictures().Gallery(), nullptr);
    EXPECT_TRUE(t.main->Pictures().Gallery()->isVisible());
    EXPECT_EQ(t.main->Pictures().Gallery()->numImages(), 3);
    // The secondary windows go with a category switch.
    QPointer<views::GalleryWindow> last(t.main->Pictures().Gallery());
    t.main->SwitchCategory(store::kBoletes);
    ProcessDeletes();
    EXPECT_TRUE(last.isNull());
}

TEST(Illustrations, MenuItemsFollowThePickedRow) {
    Pictures t;
    t.Start(1);
    QAction* main = t.main->Action("mnuIllustrationsMainIllustration");
    QAction* all = t.main->Action("mnuIllustrationsAllIllustrations");
    struct Case {
        int row;
        // Yes and no as -1 and 0, as in the settings file. Row 2 comes twice because only this
        // flag decides whether a single picture is enough for the gallery item.
        store::Flag sortMode;
        bool main, all;
    } cases[] = {
        {-1, 0, false, false},  // nothing picked
        {0, 0, false, false},   // no "*": no picture
        {2, 0, true, false},    // one picture
        {2, -1, true, true},    // one picture, but the gallery may sort it
        {1, 0, true, true},     // three pictures
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        t.main->Pictures().SetSortMode(c.sortMode);
        t.main->Results().comboBox1()->SetListIndex(c.row);
        // Called directly, as opening the menu would; this is the step that sets the enabled state
        // of the two items for the row just picked.
        t.main->mnuIllustrations_Click();
        EXPECT_EQ(main->isEnabled(), c.main);
        EXPECT_EQ(all->isEnabled(), c.all);
    }
    // The menu stands after the List menu.
    QStringList titles;
    for (QAction* a : t.main->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles.indexOf("&Illustrations"), titles.indexOf("&List") + 1);
}

TEST(Illustrations, ThreeWindowsTakeTheThreeSlotsInTurn) {
    Pictures t;
    t.Start(1, /*multiple*/ 1, /*centre*/ 1);
    t.main->Results().comboBox1()->SetListIndex(1);
    // In mode 1 picking the row opens nothing, so the three calls account for exactly three
    // windows.
    for (int i = 0; i < 3; ++i) t.main->mnuIllustrationsMainIllustration_Click();
    auto open = t.Open();
    ASSERT_EQ(open.size(), 3u);
    // The slots go up by one and wrap after 2: starting from position 1 they are 1, 2, 0.
    EXPECT_EQ(open[0]->Model().Slot(), 1);
    EXPECT_EQ(open[1]->Model().Slot(), 2);
    EXPECT_EQ(open[2]->Model().Slot(), 0);
    // Centre, lower left and lower right of the 1280 x 1024 work area.
    const QRect centre = open[0]->frameGeometry(), left = open[1]->frameGeometry(), right = open[2]->frameGeometry();
    // Half of 1280 is 640 and half of 1024 is 512. QRect's right and bottom are the last pixel
    // inside, hence the + 1 below to reach the edge; a tolerance of 1 allows for rounding.
    EXPECT_NEAR(centre.center().x(), 640, 1);
    EXPECT_NEAR(centre.center().y(), 512, 1);
    EXPECT_EQ(left.left(), 0);
    EXPECT_NEAR(left.bottom() + 1, 1024, 1);
    EXPECT_NEAR(right.right() + 1, 1280, 1);
    EXPECT_NEAR(right.bottom() + 1, 1024, 1);
    // Close All Illustrations closes them all.
    t.main->Action("mnuIllustrationsClose")->trigger();
    EXPECT_TRUE(t.Open().empty());
}

TEST(Illustrations, ArrowKeysInAPictureWindowPageTheList) {
    Pictures t;
    t.Start(4);  // a click shows the main picture, one window at a time
    EXPECT_NE(t.main->StatusText().find("and illustrations"), std::string::npos);
    // In mode 4 picking the row is enough to open its window; no click is needed.
    t.main->Results().comboBox1()->SetListIndex(1);
    views::ViewerWindow* v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    QPointer<views::ViewerWindow> first(v);
    // The key goes to the picture window, yet the list moves from row 1 to row 2. A new window
    // replaces the old one, so v has to be fetched again after each move.
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(t.main->Results().comboBox1()->ListIndex(), 2);
    ProcessDeletes();
    EXPECT_TRUE(first.isNull());
    v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Coprinus comatus ");
    QTest::keyClick(v, Qt::Key_Down);
    v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Russula emetica ");
    // Down on the last row is swallowed: nothing moves, nothing zooms.
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(t.main->Results().comboBox1()->ListIndex(), 3);
    // Still the same window, not a new one for the same row, which also means that v may still be
    // used.
    ASSERT_EQ(t.OnlyViewer(), v);
    // 4 is full size. Had the key zoomed, this would be 3, as in the next test.
    EXPECT_EQ(v->Model().ZoomStep(), 4);
    // Up into rows without a picture closes the window and shows no notice.
    QTest::keyClick(v, Qt::Key_Up);
    // The rows go 3, 2, 1, 0, and each step replaces the window, so each key is sent to the one
    // open at that moment.
    QTest::keyClick(t.OnlyViewer(), Qt::Key_Up);
    QTest::keyClick(t.OnlyViewer(), Qt::Key_Up);
    EXPECT_EQ(t.main->Results().comboBox1()->ListIndex(), 0);
    EXPECT_TRUE(t.Open().empty());
    EXPECT_EQ(t.notices, 0);
    EXPECT_TRUE(t.prompter.messages.empty());
}

TEST(Illustrations, WithSeveralAllowedTheArrowsStayInThePictureWindow) {
    Pictures t;
    t.Start(4, /*multiple*/ 1);
    t.main->Results().comboBox1()->SetListIndex(1);
    views::ViewerWindow* v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(t.main->Results().comboBox1()->ListIndex(), 1);
    // With several windows allowed the same key zooms one step, from 4 to 3, and the list keeps
    // its row.
    EXPECT_EQ(v->Model().ZoomStep(), 3);
}

TEST(Illustrations, TheNoticeCanBeSwitchedOffForGood) {
    Pictures t;
    t.Start(1);
    t.DoubleClick(0);  // no picture
    EXPECT_EQ(t.notices, 1);
    EXPECT_EQ(ReadShowMessageFlag(t.main->noticeSettingsFile), 0);  // OK unticked stores "0"
    t.DoubleClick(0);
    EXPECT_EQ(t.notices, 2);
    t.tickNever = true;
    t.DoubleClick(0);
    EXPECT_EQ(t.notices, 3);
    EXPECT_EQ(ReadShowMessageFlag(t.main->noticeSettingsFile), 1);
    t.DoubleClick(0);
    EXPECT_EQ(t.notices, 3);
    EXPECT_TRUE(t.Open().empty());
    // The choice outlives the program.
    Pictures again;
    again.Start(1);
    // Must follow Start, which sets the path to this program's own empty folder. The first program
    // is still alive here, and its folder with it.
    again.main->noticeSettingsFile = t.main->noticeSettingsFile;
    again.DoubleClick(0);
    EXPECT_EQ(again.notices, 0);
}

TEST(Illustrations, NoNoticeInClickMode) {
    Pictures t;
    t.Start(4);
    t.main->Results().comboBox1()->SetListIndex(0);
    t.main->mnuIllustrationsMainIllustration_Click();
    EXPECT_EQ(t.notices, 0);
    EXPECT_TRUE(t.Open().empty());
}

TEST(NoticeWindow, DesignAndAFlagThatCannotBeSaved) {
    testsupport::TempDir dir;
    // A file bearing the folder's name makes it impossible to create the settings file below it,
    // so saving has to fail.
    dir.Write("blocked", "a file where the settings folder should be");
    platform::ScriptedPrompter prompter;
    NoticeWindow notice(nullptr, 15, dir / "blocked/Sorvanta.conf", prompter);
    EXPECT_EQ(notice.windowTitle(), "Fendrel");
    EXPECT_EQ(notice.lblMessage->text().toStdString(), NoticeWindow::kDesignText);
    EXPECT_EQ(notice.chkShowAgain->text(), "&Never show this message again");
    EXPECT_FALSE(notice.chkShowAgain->isChecked());
    // 1170 / 15 is 78 pixels, with the same 15 that was passed to the constructor. It is a lower
    // limit, as the window may grow with its text.
    EXPECT_GE(notice.height(), 1170 / 15);
    // Every control lies inside the window.
    for (QWidget* w : {static_cast<QWidget*>(notice.lblMessage), static_cast<QWidget*>(notice.chkShowAgain),
                       static_cast<QWidget*>(notice.cmdOK)})
        EXPECT_TRUE(notice.rect().contains(w->geometry())) << w->objectName().toStdString();
    const int before = notice.height();
    // Three times the text must make the window taller and still leave the OK button inside it.
    notice.SetMessage(QString(notice.lblMessage->text()).repeated(3));
    EXPECT_GT(notice.height(), before);
    EXPECT_TRUE(notice.rect().contains(notice.cmdOK->geometry()));
    notice.chkShowAgain->setChecked(true);
    notice.cmdOK_Click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the message begins and
    // leaves the rest open.
    EXPECT_EQ(prompter.messages[0].text.rfind("Your choice could not be saved", 0), 0u);
    // A flag that cannot be read counts as 0, so after a failed save the notice keeps coming.
    EXPECT_EQ(ReadShowMessageFlag(dir / "blocked/Sorvanta.conf"), 0);
}

TEST(Illustrations, GlossaryTermsShowTheirPictureInOneSharedWindow) {
    Pictures t;
    t.Start(4);
    t.main->mnuListGlossary_Click();
    SimpleComboBox* glossary = t.main->comboBox2();
    ASSERT_EQ(glossary->List(1), "Volva*");
    glossary->SetListIndex(1);
    views::ViewerWindow* v = t.OnlyViewer();
    ASSERT_NE(v, nullptr);
    // Glossary pictures use the one shared window rather than a window for each term.
    EXPECT_EQ(v, t.main->Pictures().Viewers().Shared());
    EXPECT_EQ(v->windowTitle(), "Volva");
    EXPECT_EQ(v->Label1[0]->text(), platform::ToQString("\xA9 Ann Lee"));
    EXPECT_EQ(v->Model().Slot(), 1);
    // A term without a picture: its window goes, a message says why.
    glossary->SetListIndex(0);
    EXPECT_TRUE(t.Open().empty());
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].text,
              "No illustration exists for this definition.\r\nDefinitions with illustrations have an asterisk (*).");
}

TEST(Illustrations, GlossaryDoubleClickShowsThePictureInDoubleClickModes) {
    Pictures t;
    t.Start(2);
    t.main->mnuListGlossary_Click();
    SimpleComboBox* glossary = t.main->comboBox2();
    glossary->SetListIndex(1);
    // In mode 2 picking the term shows nothing; only the double click, sent here as the combo
    // box's own signal, opens the picture.
    EXPECT_TRUE(t.Open().empty());
    emit glossary->DblClick();
    ASSERT_NE(t.OnlyViewer(), nullptr);
    EXPECT_EQ(t.OnlyViewer()->windowTitle(), "Volva");
}

TEST(Illustrations, ACategorySwitchClosesThePictureWindows) {
    Pictures t;
    t.Start(2);
    t.DoubleClick(1);
    ASSERT_EQ(t.Open().size(), 1u);
    t.main->SwitchCategory(store::kBoletes);
    // The windows leave the open list at once, so no ProcessDeletes is needed before this check.
    EXPECT_TRUE(t.Open().empty());
}

TEST(BrowseIllustrations, BuildsThePagesAndHandsTheCategoryPageToTheDesktop) {
    for (int start : {14, 0}) {  // gilled, boletes
        SCOPED_TRACE(start);
        Pictures t;
        t.Start(1, 0, 1, start);
        // Category and row count are noted before the pages are built, to be compared with the
        // state afterwards.
        const store::CategoryIndex category = t.program.main.CurrentCategory;
        const int rows = t.main->Results().comboBox1()->ListCount();
        ASSERT_FALSE(platform::FileExists(t.data.dir / "browse/gilled.htm"));  // removed at start-up
        t.main->Action("mnuIllustrationsBrowseIllustrations")->trigger();
        EXPECT_TRUE(platform::FileExists(t.data.dir / "browse/gilled.htm"));
        EXPECT_TRUE(platform::FileExists(t.data.dir / "browse/bol.htm"));
        ASSERT_EQ(t.launcher.calls.size(), 1u);
        EXPECT_EQ(t.launcher.calls[0].kind, "file");
        // Both pages are written whichever category is current, but only the page of the current
        // one is handed over.
        EXPECT_EQ(t.launcher.calls[0].target, t.data.dir / (start == 14 ? "browse/gilled.htm" : "browse/bol.htm"));
        // The user is back in the category they were in.
        EXPECT_EQ(t.program.main.CurrentCategory, category);
        EXPECT_EQ(t.program.category.LoadedCategory, category);
        EXPECT_EQ(t.main->Results().comboBox1()->ListCount(), rows);
        EXPECT_TRUE(t.prompter.messages.empty());
    }
}

TEST(BrowseIllustrations, FailuresSayWhichFileToOpen) {
    {
        // A desktop with no program for the page: the page shows in the
        // program's own reader, no dead end.
        Pictures t;
        t.Start(1, 0, 1, 0);
        // The recorder now answers that no program could open the file.
        t.launcher.result = false;
        t.main->mnuIllustrationsBrowseIllustrations_Click();
        EXPECT_TRUE(t.prompter.messages.empty());
        ASSERT_NE(t.main->PageReaderWindow(), nullptr);
        EXPECT_TRUE(t.main->PageReaderWindow()->isVisible());
        EXPECT_EQ(t.main->PageReaderWindow()->Browser()->source().toLocalFile().toStdString(),
                  t.data.dir / "browse/bol.htm");
        EXPECT_EQ(t.main->PageReaderWindow()->parentWidget(), t.main.get());
    }
    {
        Pictures t;
        t.Start(1, 0, 1, 0);
        // The folder has to go before a file can take its name. With that file in the way no page
        // can be written, and the launcher must not be called.
        std::filesystem::remove_all(t.data.dir / "browse");
        t.data.dir.Write("browse", "not a folder");
        t.main->mnuIllustrationsBrowseIllustrations_Click();
        EXPECT_TRUE(t.launcher.calls.empty());
        ASSERT_FALSE(t.prompter.messages.empty());
        // Only the last message is compared; others may come before it.
        EXPECT_EQ(t.prompter.messages.back().text,
                  "bol.htm is not accessible\r\nClick on this file:\r\n" + t.data.dir / "browse/bol.htm");
        // The user's category is kept even when building the pages fails.
        EXPECT_EQ(t.program.main.CurrentCategory, store::kBoletes);
    }
}

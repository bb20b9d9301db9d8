// Every secondary window of the key, opened from the main window on a
// 1024 x 768 screen with a panel along each of its four edges: each belongs
// to the window that opened it (a dialog-type window with that window as
// its transient parent, which a window manager keeps above it, so a click
// in the main window or a message box answered there never sends it
// behind), and each opens with its whole frame, title bar included, inside
// the work area.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <gtest/gtest.h>

#include "entryforms/gui/CategoryEntryForm.h"
#include "maintenance/gui/CorrectionsWindow.h"
#include "maintenance/gui/LimitedListWindow.h"
#include "mainwindow/InstructionsWindow.h"
#include "platform/Files.h"
#include "tests/mainwindow/SampleProgram.h"
#include "tests/support/TextFit.h"
#include "views/AllCategoryWindows.h"
#include "views/GalleryWindow.h"
#include "views/RangeWindow.h"
#include "views/ViewerWindow.h"

using namespace mainwindow;
using entryforms::check;

namespace {

// Panels of 30 (left), 24 (top), 20 (right) and 40 pixels (bottom).
const QRect kWorkArea(30, 24, 974, 704);

platform::ScreenInfo SmallScreen(const QRect& area = kWorkArea, int height = 768) {
    platform::ScreenInfo s;
    s.workAreaPx = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    s.screenHeightPx = height;
    return s;
}

void Photo(const std::string& folder, const std::string& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    ASSERT_TRUE(image.save(QString::fromStdString(folder + "/Images_G/" + name), "JPG"));
}

std::string Where(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// `window` is open, belongs to `owner` and lies in the work area.
void ExpectOwned(const QWidget* window, const QWidget* owner, const std::string& what, const QRect& area = kWorkArea) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->windowHandle());
    EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_TRUE(area.contains(window->frameGeometry())) << Where(window->frameGeometry());
}

int RowOf(const mainwindowtest::SampleProgram& p, const std::string& start) {
    const auto rows = p.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(SecondaryWindows, EachBelongsToItsOwnerAndOpensOnTheWorkArea) {
    mainwindowtest::SampleProgram p(
        [](const std::string& folder) {
            std::filesystem::create_directories(folder + "/Images_G");
            Photo(folder, "Amanita muscaria # Ann Lee.jpg", {1600, 1200});  // larger than the screen
            Photo(folder, "Amanita muscaria %1 Bo Chen.jpg", {60, 50});
        },
        SmallScreen());
    MainWindow& main = *p.main;
    main.show();
    EXPECT_TRUE(kWorkArea.contains(main.frameGeometry())) << Where(main.frameGeometry());
    // The category chooser: centred on a large screen, near the corner of
    // the work area on a small one.
    bool shown = false;
    main.runChooser = [&](ChooseDialog& d) {
        d.show();
        ExpectOwned(&d, &main, "chooser");
        shown = true;
        d.reject();
    };
    main.Action("mnuCategoryShowChoices")->trigger();
    EXPECT_TRUE(shown);
    {
        ChooseDialog small(&main, 0, 15, kWorkArea);
        small.show();
        ExpectOwned(&small, &main, "chooser on a small screen");
    }
    const int row = RowOf(p, "Amanita muscaria");
    ASSERT_GE(row, 0);
    main.Results().comboBox1()->SetListIndex(row);

    // The pictures.
    main.Action("mnuIllustrationsMainIllustration")->trigger();
    ASSERT_EQ(main.Pictures().Viewers().OpenCount(), 1);
    ExpectOwned(main.Pictures().Viewers().Open()[0], &main, "picture window");
    main.Action("mnuIllustrationsAllIllustrations")->trigger();
    ExpectOwned(main.Pictures().Gallery(), &main, "gallery");
    main.Pictures().CloseGallery();
    main.Pictures().CloseViewers();

    // The range map, below the main window's menus.
    main.mnuRange_Click();
    main.Action("mnuRangeMapForSpecies")->trigger();
    ExpectOwned(main.Range(), &main, "range map");
    if (main.Range()) {
        const QMenuBar* bar = main.menuBar();
        EXPECT_FALSE(main.Range()->frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    }

    // The windows over all categories.
    main.Action("mnuListTreeViewGroup")->trigger();
    ExpectOwned(main.AllCategories().Tree(), &main, "tree");
    main.Action("mnuListIndexAllSpecies")->trigger();
    ExpectOwned(main.AllCategories().IndexAll(), &main, "index");
    main.Action("mnuListSearchAllSpecies")->trigger();
    ExpectOwned(main.AllCategories().SearchAll(), &main, "search");

    // Find in the description shown.
    main.Action("mnuEditFind")->trigger();
    ExpectOwned(main.FindBox(), &main, "find");

    // A match: the entry form, the instructions over it, and the reports.
    main.mnuSorvantaMakeaNewMatch_Click();
    auto* form = dynamic_cast<entryforms::CategoryEntryForm*>(&main.Framework()->Form());
    ExpectOwned(form, &main, "entry form");
    main.Action("mnuHelpShowInstructions")->trigger();
    ExpectOwned(main.Instructions(), form, "instructions over the entry form");
    const int species = p.Species("Amanita muscaria");
    int ticked = 0;
    for (int i = 0; i < 498 && ticked < 2; ++i)
        if (p.program.category.Characters.Get(species, i) == 1) {
            main.Framework()->Form().SetValue(check(i), 1);
            ++ticked;
        }
    main.Framework()->cmdShowMatches_Click();
    main.Action("mnuSorvantaBestCharacters")->trigger();
    ExpectOwned(main.Reports().BestChar(), &main, "best characters");
    main.Action("mnuSorvantaViewCharactersChecked")->trigger();
    ExpectOwned(main.Reports().CharactersChecked(), &main, "characters checked");
    main.Results().comboBox1()->SetListIndex(0);
    main.Action("mnuSorvantaCompareTo")->setVisible(true);
    main.Action("mnuSorvantaCompareTo")->trigger();
    main.Results().comboBox1()->SetListIndex(1);
    ExpectOwned(main.Reports().Compare(), &main, "compare");
    if (main.Reports().Compare()) {
        const QMenuBar* bar = main.menuBar();
        EXPECT_FALSE(main.Reports().Compare()->frameGeometry().intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    }

    // The maintainers' tool windows.
    main.Action("mnuLimitedList")->trigger();
    ExpectOwned(main.findChild<maintenance::gui::LimitedListWindow*>(), &main, "limited list");
    main.Action("mnuCorrections")->trigger();
    ExpectOwned(main.findChild<maintenance::gui::CorrectionsWindow*>(), &main, "corrections");

    // A help page in the program's own reader.
    const std::string page = p.Folder() + "/page.htm";
    ASSERT_TRUE(platform::WriteFileAtomic(page, "<html><body><p>Spores</p></body></html>"));
    ASSERT_TRUE(main.ShowPageReader(page));
    ExpectOwned(main.PageReaderWindow(), &main, "page reader");
}

// A desktop scaled by half again (1024 x 768 pixels seen as 683 x 512) with
// panels at the left and the bottom leaves an entry form of 9000 twips and
// its frame no room: the form scales down to fit, and its buttons, filter
// boxes and progress bar lie inside it. The main window keeps its whole
// frame on the work area too.
TEST(SecondaryWindows, EntryFormFitsALowWorkArea) {
    const QRect area(18, 0, 665, 485);
    platform::ScreenInfo screen = SmallScreen(area, 512);
    screen.frameHeightPx = 14;  // what the window manager's title bar and borders take
    mainwindowtest::SampleProgram p({}, screen);
    MainWindow& main = *p.main;
    main.show();
    QCoreApplication::processEvents();  // the frame is known: the window is placed again
    EXPECT_TRUE(area.contains(main.frameGeometry())) << Where(main.frameGeometry());

    main.mnuSorvantaMakeaNewMatch_Click();
    QCoreApplication::processEvents();
    auto* form = dynamic_cast<entryforms::CategoryEntryForm*>(&main.Framework()->Form());
    ASSERT_TRUE(form);
    ExpectOwned(form, &main, "entry form", area);
    EXPECT_LE(form->height() + screen.frameHeightPx, area.height());
    EXPECT_LT(p.main->FormState().ScreenScale, 1.0f);
    for (const char* name : {"cmdShowMatches", "TextSpecies", "TextFamily", "TextSearch", "cmdLinkOr", "cmdNegative",
                             "PercentMatch"}) {
        SCOPED_TRACE(name);
        const QWidget* w = form->Widget(entryforms::Named(name));
        ASSERT_TRUE(w);
        EXPECT_TRUE(form->rect().contains(QRect(w->mapTo(form, QPoint(0, 0)), w->size())))
            << Where(QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    }
    // A match run shows its progress bar on the form.
    const int species = p.Species("Amanita muscaria");
    for (int i = 0, ticked = 0; i < 498 && ticked < 2; ++i)
        if (p.program.category.Characters.Get(species, i) == 1) {
            form->SetValue(check(i), 1);
            ++ticked;
        }
    main.Framework()->cmdShowMatches_Click();
    const QWidget* bar = form->Widget(entryforms::Named("shape2"));
    ASSERT_TRUE(bar);
    EXPECT_LE(bar->mapTo(form, QPoint(0, bar->height())).y(), form->height());
}

namespace {

// The screens a user meets: a large one, and 1024 x 768 with panels at the
// left and the bottom seen through a desktop scale of a quarter and of half
// again (as Qt sees them, in its own pixels).
struct Desktop {
    const char* what;
    QRect area;
    int height;
};
const Desktop kDesktops[] = {
    {"1280 x 1024", {0, 0, 1280, 984}, 1024},
    {"scaled by a quarter", {24, 0, 795, 582}, 614},
    {"scaled by half again", {18, 0, 665, 485}, 512},
};

// The program started on desktop `d`, its main window shown and placed.
std::unique_ptr<mainwindowtest::SampleProgram> StartOn(const Desktop& d) {
    platform::ScreenInfo screen = SmallScreen(d.area, d.height);
    screen.frameHeightPx = 14;  // what the window manager's title bar and borders take
    auto p = std::make_unique<mainwindowtest::SampleProgram>(nullptr, screen);
    p->main->show();
    QCoreApplication::processEvents();
    return p;
}

}  // namespace

// The welcome panel (its picture, buttons, credit and boxes) and the status
// line show every text whole and nothing lies over the picture, at the
// usual font and at fonts two, four and six points larger.
TEST(TextAtLargerFonts, TheWelcomePanelAndTheStatusLine) {
    for (const Desktop& d : kDesktops) {
        SCOPED_TRACE(d.what);
        const auto p = StartOn(d);
        MainWindow& main = *p->main;
        main.ShowStatus("144 taxa. Click for description. Double click for illustrations.");
        testsupport::AtEveryFontSize([&](qreal extra) {
            SCOPED_TRACE(extra);
            main.PositionMainControls();
            ASSERT_TRUE(main.Frame1()->isVisible());
            EXPECT_EQ(testsupport::TextProblems(main.centralWidget()), std::vector<std::string>{});
            // The panel's contents (a label's text) lie on the panel, the
            // copyright box's bottom edge too.
            for (const QWidget* w : main.Frame1()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (w->isVisibleTo(&main)) {
                    const QRect place = testsupport::textfit::TextPlace(w);
                    EXPECT_TRUE(main.Frame1()->rect().contains(place)) << Where(place);
                }
            }
        });
    }
}

// The description fields of the entry form, in an edit of a description,
// show whole lines of their text: a field of several lines at least two
// and never a horizontal scroll bar under them, a field of one line a
// whole line; on every desktop, the form scaled down where it must be.
TEST(TextAtLargerFonts, TheDescriptionFields) {
    for (const Desktop& d : kDesktops) {
        SCOPED_TRACE(d.what);
        const auto p = StartOn(d);
        MainWindow& main = *p->main;
        const int row = RowOf(*p, "Amanita muscaria");
        ASSERT_GE(row, 0);
        main.Results().comboBox1()->SetListIndex(row);
        main.Action("mnuAdvancedEditDescription")->trigger();
        auto* form = dynamic_cast<entryforms::CategoryEntryForm*>(&main.Framework()->Form());
        ASSERT_TRUE(form);
        const QWidget* panel = form->Widget(entryforms::Named("Frame4"));
        ASSERT_TRUE(panel && panel->isVisible());
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.area.contains(form->frameGeometry())) << Where(form->frameGeometry());
        testsupport::AtEveryFontSize([&](qreal extra) {
            SCOPED_TRACE(extra);
            EXPECT_EQ(testsupport::TextProblems(panel), std::vector<std::string>{});
        });
        main.Framework()->UnloadAllForms();
    }
}

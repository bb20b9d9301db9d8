// Every secondary window of the key, opened from the main window on a
// 1024 x 768 screen under a 24-pixel panel: each belongs to the window that
// opened it (a dialog-type window with that window as its transient parent,
// which a window manager keeps above it, so a click in the main window or a
// message box answered there never sends it behind), and each opens with
// its whole frame, title bar included, inside the work area.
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
#include "views/AllCategoryWindows.h"
#include "views/GalleryWindow.h"
#include "views/RangeWindow.h"
#include "views/ViewerWindow.h"

using namespace mainwindow;
using matching::check;

namespace {

const QRect kWorkArea(0, 24, 1024, 744);

platform::ScreenInfo SmallScreen() {
    platform::ScreenInfo s;
    s.workAreaPx = {kWorkArea.left(), kWorkArea.top(), kWorkArea.right() + 1, kWorkArea.bottom() + 1};
    s.screenHeightPx = 768;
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
void ExpectOwned(const QWidget* window, const QWidget* owner, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->windowHandle());
    EXPECT_EQ(window->windowHandle()->transientParent(), owner->windowHandle());
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_TRUE(kWorkArea.contains(window->frameGeometry())) << Where(window->frameGeometry());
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
    const int row = RowOf(p, "Amanita muscaria");
    ASSERT_GE(row, 0);
    main.comboBox1()->SetListIndex(row);

    // The pictures.
    main.Action("mnuIllustrationsMainIllustration")->trigger();
    ASSERT_EQ(main.Viewers().OpenCount(), 1);
    ExpectOwned(main.Viewers().Open()[0], &main, "picture window");
    main.Action("mnuIllustrationsAllIllustrations")->trigger();
    ExpectOwned(main.Gallery(), &main, "gallery");
    main.UnloadGallery();
    main.UnloadDisplayForms();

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
    main.comboBox1()->SetListIndex(0);
    main.Action("mnuSorvantaCompareTo")->setVisible(true);
    main.Action("mnuSorvantaCompareTo")->trigger();
    main.comboBox1()->SetListIndex(1);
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

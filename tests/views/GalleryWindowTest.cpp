// The photo gallery offscreen: thumbnails fitted in a 4 x 4 grid over the
// work area, a click opening a picture window with Back, and reorder mode's
// exchange and delete on disk with the shared lists following.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/gui/QtText.h"
#include "tests/support/GuiTestSupport.h"
#include "views/GalleryWindow.h"

using namespace views;

using testsupport::ProcessDeletes;
using testsupport::Screen1280;

namespace {

struct Gallery {
    testsupport::TempDir dir;
    platform::ScriptedPrompter prompter;
    ViewerWindows viewers{prompter, Screen1280};
    SpeciesImageLists lists;
    bool reorder = false;
    int showMe = 0;
    QPointer<GalleryWindow> window;

    // Photos "Boletus edulis # P0.jpg", "%1 P1", ... of the given sizes.
    explicit Gallery(const std::vector<QSize>& sizes) {
        lists.Paths.clear(), lists.Names.clear(), lists.Credits.clear();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            std::string marker = i == 0 ? "#" : "%" + std::to_string(i);
            std::string rel = "Images_N/Boletus edulis " + marker + " P" + std::to_string(i) + ".jpg";
            EXPECT_TRUE(testsupport::WritePicture(dir, rel, sizes[i], QColor::fromHsv(static_cast<int>(i) * 40 % 360, 180, 200)));
            lists.Paths.push_back(dir / rel);
            lists.Names.push_back("Boletus edulis ");
            lists.Credits.push_back("\xA9 P" + std::to_string(i));
        }
    }
    void Open() {
        GalleryWindow::Services s;
        s.viewers = &viewers;
        s.nextSlot = [] { return 1; };
        s.showMe = [this] { ++showMe; };
        s.reorderMode = [this] { return reorder; };
        s.measure = Screen1280;
        window = new GalleryWindow(nullptr, prompter, lists, std::move(s));
        window->FormLoad();
        window->show();
        ASSERT_TRUE(window->WaitForThumbnails(10000));
    }
    QLabel* Cell(int i) const { return window->imgAllImage[static_cast<std::size_t>(i)]; }
    void Press(int cell, Qt::MouseButton button) { QTest::mouseClick(Cell(cell), button); }
    void Key(Qt::Key key) { QTest::keyClick(window.data(), key); }
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir / "Images_N")) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    ~Gallery() {
        if (window) delete window.data();
    }
};

}  // namespace

TEST(FitInCell, KeepsThePictureShape) {
    struct Case {
        double w, h;
        int cellW, cellH, width, height;
    } cases[] = {
        {4, 3, 2300, 1600, 2133, 1600},   // height-limited
        {3, 2, 2300, 1600, 2300, 1533},   // width-limited
        {2300, 1600, 2300, 1600, 2300, 1600},
        {1000, 3000, 2300, 1600, 533, 1600},
        {0, 3, 2300, 1600, 0, 0},
    };
    for (const auto& c : cases) {
        FittedSize f = FitInCell(c.w, c.h, c.cellW, c.cellH);
        EXPECT_EQ(f.width, c.width) << c.w << " x " << c.h;
        EXPECT_EQ(f.height, c.height) << c.w << " x " << c.h;
    }
}

TEST(GalleryWindow, FillsTheWorkAreaWithFittedThumbnails) {
    Gallery g({{400, 300}, {300, 200}, {200, 400}});
    g.Open();
    EXPECT_EQ(g.window->objectName(), "AllImages");
    EXPECT_EQ(g.window->windowTitle(), "Click on an image to show it full size");
    EXPECT_EQ(g.window->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_NEAR(g.window->frameGeometry().width(), 1280, 1);
    EXPECT_NEAR(g.window->frameGeometry().height(), 1024, 1);
    EXPECT_EQ(g.window->numImages(), 3);
    const int gw = g.window->gridWidth(), gh = g.window->gridHeight();
    EXPECT_EQ(gw, static_cast<int>(std::lround(g.window->width() * 15.0 / 4 - 100)));
    for (int i = 0; i < 3; ++i) {
        const QSize natural = i == 0 ? QSize(400, 300) : i == 1 ? QSize(300, 200) : QSize(200, 400);
        FittedSize fit = FitInCell(natural.width(), natural.height(), gw, gh);
        EXPECT_EQ(g.Cell(i)->pixmap().size(), QSize(platform::TwipsToPixels(fit.width, 15), platform::TwipsToPixels(fit.height, 15)));
    }
    // Four a row, row by row.
    EXPECT_EQ(g.Cell(1)->y(), g.Cell(0)->y());
    EXPECT_GT(g.Cell(1)->x(), g.Cell(0)->x());
    EXPECT_GT(g.Cell(4)->y(), g.Cell(0)->y());
    EXPECT_EQ(g.Cell(4)->x(), g.Cell(0)->x());
    for (int i = 3; i < kGalleryCells; ++i) EXPECT_TRUE(g.Cell(i)->pixmap().isNull()) << i;
    EXPECT_TRUE(g.prompter.messages.empty());
}

TEST(GalleryWindow, AClickOpensAViewerWithBackAndTheGalleryGoes) {
    Gallery g({{400, 300}, {300, 200}, {200, 400}});
    g.Open();
    g.Press(2, Qt::LeftButton);
    ProcessDeletes();
    EXPECT_TRUE(g.window.isNull());
    auto open = g.viewers.Open();
    ASSERT_EQ(open.size(), 1u);
    ViewerWindow* v = open[0];
    EXPECT_EQ(v->Model().Position(), 2);
    EXPECT_EQ(v->Model().Count(), 3);
    EXPECT_FALSE(v->cmdBack->isHidden());
    QTest::mouseClick(v->cmdBack, Qt::LeftButton);
    EXPECT_EQ(g.showMe, 1);
}

TEST(GalleryReorder, TheViewerAClickOpensBelongsToTheGalleryThatStays) {
    // The gallery stays open under the viewer, which the window manager
    // keeps above it while the maintainer works in the gallery.
    Gallery g({{400, 300}, {300, 200}});
    g.reorder = true;
    g.Open();
    g.Press(1, Qt::LeftButton);
    ProcessDeletes();
    ASSERT_FALSE(g.window.isNull());
    EXPECT_TRUE(g.window->isVisible());
    auto open = g.viewers.Open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->parentWidget(), g.window.data());
    EXPECT_EQ(open[0]->windowHandle()->transientParent(), g.window->windowHandle());
    EXPECT_EQ(open[0]->windowType(), Qt::Dialog);
}

TEST(GalleryWindow, MoreThanSixteenShowSixteenButTheViewerBrowsesAll) {
    Gallery g(std::vector<QSize>(18, QSize(64, 48)));
    g.Open();
    EXPECT_EQ(g.window->numImages(), 18);
    for (int i = 0; i < kGalleryCells; ++i) EXPECT_FALSE(g.Cell(i)->pixmap().isNull()) << i;
    g.Press(15, Qt::LeftButton);
    auto open = g.viewers.Open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->Model().Count(), 18);
    EXPECT_EQ(open[0]->Label1[1]->text(), "16 of 18");
}

TEST(GalleryWindow, AnUnreadablePictureStopsTheFilling) {
    Gallery g({{400, 300}, {300, 200}, {200, 400}});
    g.dir.Write("Images_N/Boletus edulis %1 P1.jpg", "not a picture");
    g.Open();
    ASSERT_EQ(g.prompter.messages.size(), 1u);
    EXPECT_EQ(g.prompter.messages[0].text,
              "Error loading file. Make sure file is named like this:\r\n\"Agaricus augustus # Osmer Tharp.jpg\" "
              "or\r\n\"Agaricus augustus %1 Osmer Tharp.jpg\"");
    EXPECT_FALSE(g.Cell(0)->pixmap().isNull());
    EXPECT_TRUE(g.Cell(1)->pixmap().isNull());
    EXPECT_TRUE(g.Cell(2)->pixmap().isNull());
}

TEST(GalleryReorder, RightClicksExchangeTwoPhotosOnDiskAndInTheLists) {
    Gallery g({{400, 300}, {300, 200}, {200, 400}});
    g.reorder = true;
    g.Open();
    EXPECT_EQ(g.window->palette().color(QPalette::Window), QColor(0, 0, 208));
    EXPECT_EQ(g.window->windowTitle().left(33), "Left click to expand an image. Ri");
    const std::string content0 = g.dir.Read("Images_N/Boletus edulis # P0.jpg");
    const std::string content2 = g.dir.Read("Images_N/Boletus edulis %2 P2.jpg");
    g.Press(0, Qt::RightButton);
    EXPECT_EQ(g.window->SourceCell(), 0);
    EXPECT_NE(g.Cell(0)->frameStyle(), static_cast<int>(QFrame::NoFrame));
    g.Press(2, Qt::RightButton);
    EXPECT_EQ(g.window->SourceCell(), -1);
    EXPECT_EQ(g.Files(), (std::vector<std::string>{"Boletus edulis # P2.jpg", "Boletus edulis %1 P1.jpg",
                                                   "Boletus edulis %2 P0.jpg"}));
    EXPECT_EQ(g.dir.Read("Images_N/Boletus edulis # P2.jpg"), content2);
    EXPECT_EQ(g.dir.Read("Images_N/Boletus edulis %2 P0.jpg"), content0);
    EXPECT_EQ(g.lists.Paths[0], g.dir / "Images_N/Boletus edulis # P2.jpg");
    EXPECT_EQ(g.lists.Paths[2], g.dir / "Images_N/Boletus edulis %2 P0.jpg");
    EXPECT_EQ(g.lists.Credits[0], "\xA9 P2");
    EXPECT_EQ(g.lists.Credits[2], "\xA9 P0");
    ASSERT_TRUE(g.window->WaitForThumbnails(10000));
    EXPECT_EQ(g.Cell(0)->frameStyle(), static_cast<int>(QFrame::NoFrame));
    // The same cell twice changes no file.
    g.Press(1, Qt::RightButton);
    g.Press(1, Qt::RightButton);
    EXPECT_EQ(g.Files().size(), 3u);
    EXPECT_EQ(g.lists.Paths[1], g.dir / "Images_N/Boletus edulis %1 P1.jpg");
    EXPECT_EQ(g.window->SourceCell(), -1);
    // A left click in reorder mode opens a viewer and the gallery stays.
    g.Press(1, Qt::LeftButton);
    EXPECT_EQ(g.viewers.OpenCount(), 1);
    EXPECT_TRUE(g.window && g.window->isVisible());
}

TEST(GalleryReorder, DeleteAsksThenRenumbers) {
    Gallery g({{400, 300}, {300, 200}, {200, 400}, {300, 300}});
    g.reorder = true;
    g.Open();
    // Cancel: nothing changes, the selection goes.
    g.Press(1, Qt::RightButton);
    g.prompter.answers = {platform::Answer::Cancel};
    g.Key(Qt::Key_Delete);
    ASSERT_EQ(g.prompter.messages.size(), 1u);
    EXPECT_EQ(g.prompter.messages[0].text, "Are you sure you wish to Delete image 2 ?");
    EXPECT_EQ(g.Files().size(), 4u);
    EXPECT_EQ(g.window->SourceCell(), -1);
    // OK: the file goes and the later ones move down one.
    g.Press(1, Qt::RightButton);
    g.prompter.answers = {platform::Answer::Ok};
    g.Key(Qt::Key_Delete);
    EXPECT_EQ(g.Files(), (std::vector<std::string>{"Boletus edulis # P0.jpg", "Boletus edulis %1 P2.jpg",
                                                   "Boletus edulis %2 P3.jpg"}));
    EXPECT_EQ(g.lists.Paths, (std::vector<std::string>{g.dir / "Images_N/Boletus edulis # P0.jpg",
                                                       g.dir / "Images_N/Boletus edulis %1 P2.jpg",
                                                       g.dir / "Images_N/Boletus edulis %2 P3.jpg"}));
    EXPECT_EQ(g.lists.Credits, (std::vector<std::string>{"\xA9 P0", "\xA9 P2", "\xA9 P3"}));
    EXPECT_EQ(g.window->numImages(), 3);
    ASSERT_TRUE(g.window->WaitForThumbnails(10000));
    EXPECT_TRUE(g.Cell(3)->pixmap().isNull());
    // An empty cell can be selected, but Delete then does nothing.
    g.Press(10, Qt::RightButton);
    EXPECT_EQ(g.window->SourceCell(), 10);
    g.Key(Qt::Key_Delete);
    EXPECT_EQ(g.prompter.messages.size(), 2u);
    // Esc clears the selection; the gallery stays in reorder mode.
    g.Press(0, Qt::RightButton);
    g.Key(Qt::Key_Escape);
    EXPECT_EQ(g.window->SourceCell(), -1);
    EXPECT_TRUE(g.window->isVisible());
}

TEST(GalleryReorder, DeletingTheOnlyPhotoLeavesEveryCellEmpty) {
    Gallery g({{400, 300}});
    g.reorder = true;
    g.Open();
    g.Press(0, Qt::RightButton);
    g.Key(Qt::Key_Delete);
    EXPECT_TRUE(g.Files().empty());
    EXPECT_EQ(g.window->numImages(), 0);
    EXPECT_EQ(g.lists.Paths, std::vector<std::string>{""});
    EXPECT_TRUE(g.Cell(0)->pixmap().isNull());
}

TEST(GalleryReorder, ARefusedRenameChangesNeitherFilesNorLists) {
    Gallery g({{400, 300}, {300, 200}, {200, 400}});
    // A photo outside the numbering holds the name the delete would give.
    g.dir.Write("Images_N/Boletus edulis %1 P2.jpg", "a stray copy");
    g.reorder = true;
    g.Open();
    const auto files = g.Files();
    const auto lists = g.lists.Paths;
    g.Press(1, Qt::RightButton);
    g.Key(Qt::Key_Delete);
    ASSERT_EQ(g.prompter.messages.size(), 2u);
    EXPECT_EQ(g.prompter.messages[1].text.rfind("The photographs could not be changed.", 0), 0u);
    EXPECT_NE(g.prompter.messages[1].text.find("Every file is as it was."), std::string::npos);
    EXPECT_EQ(g.Files(), files);
    EXPECT_EQ(g.lists.Paths, lists);
}

TEST(GalleryReorder, EscOutsideReorderModeClosesTheGallery) {
    Gallery g({{400, 300}});
    g.Open();
    g.Key(Qt::Key_Escape);
    ProcessDeletes();
    EXPECT_TRUE(g.window.isNull());
}

// Pictures of reorder mode before and after exchanging the first and third
// photos (by right clicks) when FENDREL_SCREENSHOTS names a folder; run it
// under a real display to see the windows as a user does.
TEST(GalleryReorder, Screenshots) {
    const QString folder = qEnvironmentVariable("FENDREL_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "FENDREL_SCREENSHOTS not set";
    Gallery g({{600, 400}, {400, 600}, {600, 450}, {500, 500}, {640, 360}, {450, 600}});
    g.reorder = true;
    g.Open();
    QTest::qWait(500);
    g.window->grab().save(folder + "/gallery-reorder-before.png");
    g.Press(0, Qt::RightButton);
    QTest::qWait(300);
    g.window->grab().save(folder + "/gallery-reorder-source.png");
    g.Press(2, Qt::RightButton);
    ASSERT_TRUE(g.window->WaitForThumbnails(10000));
    QTest::qWait(500);
    g.window->grab().save(folder + "/gallery-reorder-after.png");
    EXPECT_EQ(g.Files()[0], "Boletus edulis # P2.jpg");
    EXPECT_EQ(g.Files()[2], "Boletus edulis %2 P0.jpg");
}

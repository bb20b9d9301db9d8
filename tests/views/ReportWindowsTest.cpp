// The three match report windows, offscreen: lines, font, placement,
// fitting, Escape, clicks handed back, and the Compare window's unload.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

#include "matching/Reports.h"
#include "platform/gui/QtText.h"
#include "store/TextHelpers.h"
#include "tests/support/TextFit.h"
#include "views/ReportWindows.h"

using namespace views;

namespace {

// A 1280 x 1000 pixel work area below a 24-pixel bar, at 15 twips per pixel.
platform::ScreenValues TestScreen() {
    platform::ScreenInfo info;
    info.workAreaPx = {0, 24, 1280, 1024};
    return platform::GetScreenMetrics(info);
}

std::vector<std::string> ListTexts(QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(platform::FromQString(list->item(i)->text()));
    return out;
}

// Pixels of a size in pixels less a margin in twips, at 15 twips per pixel.
int Less(int pixels, int marginTwips) { return static_cast<int>(std::lround((pixels * 15.0 - marginTwips) / 15.0)); }

// What a fixed-pitch list needs: the padded columns line up because every
// letter takes one width (a font database flag can say otherwise of a font
// that is fixed-pitch, as it does of Noto Sans Mono).
void ExpectColumnsLineUp(QWidget* list) {
    const QFontMetrics m(list->font());
    EXPECT_EQ(m.horizontalAdvance("i"), m.horizontalAdvance("W")) << QFontInfo(list->font()).family().toStdString();
    EXPECT_EQ(m.horizontalAdvance("iiiii"), m.horizontalAdvance("WWWWW"));
    EXPECT_EQ(list->font().pointSizeF(), 9.75);
}

void ProcessDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(ReportWindowPlace, CentredOrAtTheLeftEdge) {
    struct Case {
        std::array<std::int32_t, 4> area;
        int width;
        double left, top, height;
    } cases[] = {
        {{0, 0, 19500, 15000}, 9500, 5000, 1500, 12000},
        {{0, 0, 9500, 15000}, 9500, 0, 1500, 12000},
        {{0, 0, 9000, 10000}, 9500, 0, 1000, 8000},
        {{300, 360, 19501, 15360}, 8300, 5450, 1500, 12000},  // from the screen's edge
    };
    for (const auto& c : cases) {
        TwipsRect r = ReportWindowPlace(c.width, c.area);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.top, c.top);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.width, c.width);
    }
    EXPECT_EQ(LessMargin(1900, 1900), 0);
    EXPECT_EQ(LessMargin(2000, 1900), 100);
}

TEST(BestCharWindow, OpensWithTheLinesAndHandsClicksBack) {
    ReportWindows windows(nullptr, TestScreen);
    std::vector<int> applied;
    int byPercent = 0, byCharacter = 0;
    windows.ApplyBestCharacter = [&](int row) { applied.push_back(row); };
    windows.SortByPercent = [&] { ++byPercent; };
    windows.SortByCharacter = [&] { ++byCharacter; };
    const std::vector<std::string> lines{
        store::PadRight("CAP", 17) + store::PadRight("SHAPE", 23) + store::PadRight("Convex", 31) + "<1",
        store::PadRight("HABITAT    ", 17) + store::PadRight("", 23) + store::PadRight("On wood", 31) + "25",
    };
    windows.ShowBestCharacters(lines, matching::kBestCharactersFootnote, true);
    BestCharWindow* w = windows.BestChar();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(windows.WindowLoaded("BestChar"));
    EXPECT_EQ(w->windowTitle(), "Best Characters");
    EXPECT_EQ(ListTexts(w->List1), lines);
    ExpectColumnsLineUp(w->List1);
    ExpectColumnsLineUp(w->lblBestCharactersTitle);
    EXPECT_EQ(w->lblBestCharactersTitle->text().indexOf("FRAME"), 17);
    EXPECT_EQ(w->lblBestCharactersTitle->text().indexOf("CHARACTER"), 40);
    EXPECT_EQ(w->lblBestCharactersTitle->text().indexOf("%"), 71);
    EXPECT_TRUE(w->lblBestcharactersFootnote->text().startsWith("Click on known positive characters"));
    EXPECT_TRUE(w->cmdSortByCharacter->isEnabled());
    EXPECT_FALSE(w->cmdSortByPercent->isEnabled());

    // 9500 twips wide, centred in the 19200-twip work area; top 10 % and
    // height 80 % of the 15000-twip work-area height. The place is the
    // frame's, so the title bar lies inside the work area.
    EXPECT_EQ(w->width(), 633);
    EXPECT_EQ(w->frameGeometry().x(), 323);
    EXPECT_EQ(w->frameGeometry().y(), 100);
    EXPECT_EQ(w->height(), 800);

    QListWidgetItem* second = w->List1->item(1);
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(second).center());
    EXPECT_EQ(applied, (std::vector<int>{1}));
    w->List1->setCurrentRow(0);  // selection by key or program is no click
    EXPECT_EQ(applied.size(), 1u);
    w->cmdSortByCharacter->click();
    EXPECT_EQ(byCharacter, 1);

    windows.ShowBestCharacters(lines, matching::kBestCharactersFootnote, false);  // refilled in place
    EXPECT_EQ(windows.BestChar(), w);
    EXPECT_TRUE(w->cmdSortByPercent->isEnabled());
    w->cmdSortByPercent->click();
    EXPECT_EQ(byPercent, 1);

    QTest::keyClick(w->List1, Qt::Key_Escape);
    EXPECT_FALSE(windows.WindowLoaded("BestChar"));
    ProcessDeletes();
    EXPECT_EQ(windows.BestChar(), nullptr);
}

// Browsing with the arrow keys applies nothing; Enter or Space on the
// selected line applies it as a click does, without a selection nothing.
TEST(BestCharWindow, EnterOrSpaceAppliesTheSelectedLine) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        ReportWindows windows(nullptr, TestScreen);
        std::vector<int> applied;
        windows.ApplyBestCharacter = [&](int row) { applied.push_back(row); };
        windows.ShowBestCharacters({"first", "second", "third"}, "", true);
        BestCharWindow* w = windows.BestChar();
        w->List1->setFocus();
        QTest::keyClick(w->List1, key);  // nothing selected yet
        EXPECT_TRUE(applied.empty()) << key;
        w->List1->setCurrentRow(0);
        QTest::keyClick(w->List1, Qt::Key_Down);
        QTest::keyClick(w->List1, Qt::Key_Down);
        QTest::keyClick(w->List1, Qt::Key_Up);
        EXPECT_TRUE(applied.empty()) << key;
        ASSERT_EQ(w->List1->currentRow(), 1);
        QTest::keyClick(w->List1, key);
        EXPECT_EQ(applied, (std::vector<int>{1})) << key;
        windows.UnloadAll();
        ProcessDeletes();
    }
}

TEST(BestCharWindow, WidthSpringsBackAndTheListFollowsTheHeight) {
    ReportWindows windows(nullptr, TestScreen);
    windows.ShowBestCharacters({"a"}, "", true);
    BestCharWindow* w = windows.BestChar();
    w->resize(900, 400);
    EXPECT_EQ(w->width(), 633);
    EXPECT_EQ(w->List1->height(), Less(400, 1900));
    EXPECT_EQ(w->List1->width(), Less(633, 300));
    EXPECT_EQ(w->lblBestcharactersFootnote->y(), Less(400, 1100));
    w->resize(633, 100);  // not taller than the margin: the list has no height
    EXPECT_EQ(w->List1->height(), 0);

    // Maximised, the window is not held at 9500 twips: the list follows the
    // screen's width. Back in the normal state the width springs back.
    w->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->maximumWidth(), QWIDGETSIZE_MAX);  // what a window manager honours
    EXPECT_GT(w->width(), 633);
    EXPECT_EQ(w->List1->width(), Less(w->width(), 300));
    w->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), 633);
    EXPECT_EQ(w->maximumWidth(), 633);
    windows.UnloadAll();
}

TEST(CharactersCheckedWindow, OpensWithTheEngineLines) {
    matching::Program program;
    program.main.CurrentCategory = store::kGilled;
    auto& last = program.match.LastMatchCriteria;
    last.SizeValue.fill("0");
    last.SizeValue[0] = last.SizeValue[1] = "3";
    last.SizeText[0] = last.SizeText[1] = "3";
    last.Checked[363] = 1;
    last.Required[363] = 1;
    matching::CaptionTables captions;
    captions.Labels = {"Width"};
    captions.Checks.assign(498, "");
    captions.Checks[363] = "On wood";
    const auto lines = matching::CharactersCheckedLines(program, captions);

    ReportWindows windows(nullptr, TestScreen);
    windows.ShowCharactersChecked(lines);
    CharactersCheckedWindow* w = windows.CharactersChecked();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Characters Checked");
    EXPECT_EQ(ListTexts(w->List1), lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], store::PadRight("HABITAT    ", 17) + std::string(23, ' ') + store::PadRight("On wood -Req", 31));
    EXPECT_EQ(w->width(), 553);  // 8300 twips
    EXPECT_EQ(w->frameGeometry().x(), 363);  // (19200 - 8300) div 2 twips
    EXPECT_EQ(w->frameGeometry().y(), 100);
    ExpectColumnsLineUp(w->List1);
    EXPECT_EQ(w->lblBestCharactersTitle->text(), "TAB              FRAME                  CHARACTER");
    w->resize(553, 500);
    EXPECT_EQ(w->List1->height(), Less(500, 1000));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(windows.WindowLoaded("CharactersChecked"));
}

// The heading and the lines of the report stand whole in the window, a
// frame caption too long for its column included, at any desktop font.
TEST(CharactersCheckedWindow, ShowsItsHeadingAndLinesWholeAtAnyFontSize) {
    matching::Program program;
    program.main.CurrentCategory = store::kPolypores;
    program.match.LastMatchCriteria.SizeValue.fill("0");
    program.match.LastMatchCriteria.Checked[12] = 1;
    matching::CaptionTables captions;
    captions.Checks.assign(341, "");
    captions.Checks[12] = "Red";
    captions.Frames.assign(341, "");
    captions.Frames[12] = "COLOR OF CAP WHEN PRESENT";
    const auto lines = matching::CharactersCheckedLines(program, captions);
    ASSERT_EQ(lines.size(), 1u);
    testsupport::AtEveryFontSize([&](qreal extra) {
        SCOPED_TRACE(::testing::Message() << "+" << extra << " points");
        ReportWindows windows(nullptr, TestScreen);
        windows.ShowCharactersChecked(lines);
        CharactersCheckedWindow* w = windows.CharactersChecked();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::TextProblems(w), std::vector<std::string>{});
        // The line's three columns apart, and all of it in the list's width.
        const QString shown = w->List1->item(0)->text();
        EXPECT_TRUE(shown.contains("PRESENT Red")) << shown.toStdString();
        EXPECT_LE(w->List1->fontMetrics().horizontalAdvance(shown.trimmed()), w->List1->viewport()->width());
        windows.UnloadAll();
        ProcessDeletes();
    });
}

TEST(CompareWindow, EveryWayOfClosingRunsTheUnloadOnce) {
    ReportWindows windows(nullptr, TestScreen);
    int unloads = 0;
    windows.CompareUnloaded = [&] { ++unloads; };
    const std::string title = std::string(39, ' ') + store::PadRight("Amanita muscaria*", 25) + "Boletus edulis";
    const std::vector<std::string> lines{"CAP             WIDTH MIN            5 cm                     1 cm", ""};

    windows.ShowCompare(title, lines);
    CompareWindow* w = windows.Compare();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Differences in Matching Data (not characters) between Two Species");
    EXPECT_EQ(platform::FromQString(w->lblCompareTitle->text()), title);
    EXPECT_EQ(ListTexts(w->List1), lines);
    // The frame, title bar included, at the work area's top-left corner.
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 24));
    ExpectColumnsLineUp(w->List1);
    ExpectColumnsLineUp(w->lblCompareTitle);
    w->resize(800, 500);
    EXPECT_EQ(w->List1->width(), Less(800, 400));
    EXPECT_EQ(w->List1->height(), Less(500, 1200));

    w->cmdOK->click();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(windows.WindowLoaded("Compare"));

    windows.ShowCompare(title, lines);  // a closed window loads afresh
    QTest::keyClick(windows.Compare()->List1, Qt::Key_Escape);
    EXPECT_EQ(unloads, 2);

    windows.ShowCompare(title, lines);
    windows.Compare()->close();  // the close box
    EXPECT_EQ(unloads, 3);
    ProcessDeletes();
}

}  // namespace

#include "views/DefinitionCaptions.h"

namespace {

TEST(DefinitionCaptions, GilledAndVeinedColumns) {
    DefinitionCaptions gilled(store::kGilled);
    EXPECT_EQ(matching::CharacterGroupName(store::kGilled, 363, gilled), "HABITAT    ");
    EXPECT_EQ(matching::CharacterContainerCaption(store::kGilled, 200, gilled), "VEIL");
    EXPECT_EQ(matching::CharacterContainerCaption(store::kGilled, 361, gilled), "MELZER'S REACTION");
    EXPECT_EQ(matching::CharacterContainerCaption(store::kGilled, 433, gilled), "SULPH-VANILLIN");
    EXPECT_EQ(matching::NormaliseFrameCaption(store::kGilled, gilled.FrameCaption(411), true), "STAINING WHITE");
    EXPECT_FALSE(gilled.CheckCaption(0).empty());
    EXPECT_FALSE(gilled.LabelAboveCaption(0).empty());

    DefinitionCaptions veined(store::kVeined);
    for (int i : {0, 98, 363, 438})
        EXPECT_EQ(matching::CharacterGroupName(store::kVeined, i, veined),
                  veined.TabCaption(entryforms::defs::FormDefinition(store::kVeined).TabOfCharacter(i)))
            << i;
    EXPECT_EQ(matching::CharacterGroupName(store::kVeined, 98, veined), "UNDERSIDE");
}

}  // namespace

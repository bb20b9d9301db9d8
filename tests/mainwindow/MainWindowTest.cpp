// The main window on a small data folder, offscreen: start-up, the chooser,
// the results list, the panes and the glossary.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/ChooseDialog.h"
#include "mainwindow/InstructionsWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SimpleComboBox.h"
#include "mainwindow/StartUp.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Prompter.h"
#include "tests/mainwindow/MainWindowFixture.h"

using namespace mainwindow;

using mainwindowtest::Harness;

TEST(MainWindowStart, ChooserButtonSixOpensThePuffballs) {
    Harness h;
    h.chooserPick = 6;
    h.Start(0);
    EXPECT_EQ(h.program.main.CurrentCategory, store::kPuffballs);
    EXPECT_EQ(h.main->windowTitle().toStdString(),
              "Fendrel (Sorvanta) - PUFFBALLS, EARTHBALLS AND EARTHSTARS - All Species");
    EXPECT_EQ(h.Checked(), 1);
    EXPECT_TRUE(h.main->Action("mnuChoosePuffballs")->isChecked());
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 2);
    EXPECT_EQ(h.main->Results().comboBox1()->List(0).toStdString(), "Agenus pufalpha");
    // The start category in user.txt is unchanged without the tick.
    EXPECT_EQ(platform::ReadLines(h.data.dir / "user.txt")->at(0), " 0 ");
    // Start-up read the context help and removed the browse markers.
    EXPECT_EQ(h.main->FormState().ContextHelpLines[3], "Topic 3 \\ Help 3.");
    EXPECT_FALSE(platform::FileExists(h.data.dir / "browse/gilled.htm"));
    EXPECT_FALSE(platform::FileExists(h.data.dir / "browse/bol.htm"));
    EXPECT_EQ(h.main->property("SORVANTA_APPLICATION").toInt(), 1);
    EXPECT_TRUE(h.prompter.messages.empty());
}

TEST(MainWindowStart, DefaultTickStoresTheStartCategory) {
    Harness h;
    h.chooserPick = 4;
    h.tickDefault = true;
    h.Start(0);
    EXPECT_EQ(h.program.main.CurrentCategory, store::kCups);
    EXPECT_EQ(h.program.settings.StartCategory, 4);
    EXPECT_EQ(platform::ReadLines(h.data.dir / "user.txt")->at(0), " 4 ");
}

TEST(MainWindowStart, EscKeepsTheStartCategory) {
    Harness h;
    h.chooserPick = -1;
    h.Start(12);
    EXPECT_EQ(h.program.main.CurrentCategory, store::kBirdsNests);
    EXPECT_EQ(h.Checked(), 1);
}

TEST(MainWindowStart, StartCategoryOutOfRangeOpensAValidCategory) {
    Harness h;
    h.chooserPick = -1;
    h.Start(40);
    EXPECT_EQ(h.program.main.CurrentCategory, store::kGilled);
    EXPECT_EQ(h.main->Results().comboBox1()->ListCount(), 4);
}

TEST(MainWindowStart, MissingFilesNeverEndTheProgram) {
    Harness h;
    platform::RemoveFile(h.data.dir / "context_sensitive.txt");
    platform::RemoveFile(h.data.dir / "userorig.txt");
    h.data.dir.WriteLines("user.txt", {"broken"});
    h.main = std::make_unique<MainWindow>(h.program, h.prompter);
    StartOptions o;
    o.dataFolder = h.data.path();
    o.showSplash = false;
    o.showChooser = false;
    h.main->FormLoad(o);
    ASSERT_EQ(h.prompter.messages.size(), 1u);  // said once
    EXPECT_NE(h.prompter.messages[0].text.find("standard settings"), std::string::npos);
    EXPECT_EQ(h.program.main.CurrentCategory, store::kGilled);  // the built-in start category
    EXPECT_EQ(h.main->FormState().ContextHelpLines[0], "");
}

// A data folder that is missing, or holds no species, stops the start-up
// with one message that names the folder and says what to do, instead of a
// run of file errors that advise restoring species.
TEST(MainWindowStart, NoSpeciesDataSaysWhereAndWhatToDo) {
    testsupport::TempDir empty;
    const std::string missing = empty / "nowhere";
    struct Case {
        std::string folder;
        bool holds;
    };
    mainwindowtest::DataFolder good;
    for (const Case& c : {Case{missing, false}, Case{empty.path(), false}, Case{good.path(), true}}) {
        EXPECT_EQ(HoldsSpeciesData(c.folder), c.holds) << c.folder;
    }
    // Settings alone are not species data.
    empty.WriteLines("user.txt", mainwindowtest::UserLines());
    EXPECT_FALSE(HoldsSpeciesData(empty.path()));
    // One category's record file is enough (its name in any letter case).
    empty.WriteLines("BOL.txt", {"x"});
    EXPECT_TRUE(HoldsSpeciesData(empty.path()));

    matching::Program program;
    platform::ScriptedPrompter prompter;
    MainWindow main(program, prompter);
    StartOptions o;
    o.dataFolder = missing;
    o.showSplash = false;
    o.showChooser = false;
    EXPECT_FALSE(main.FormLoad(o));
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string& text = prompter.messages[0].text;
    EXPECT_NE(text.find("\"" + missing + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("dataloc.txt"), std::string::npos) << text;
    EXPECT_EQ(text.find("Restore"), std::string::npos) << text;
    EXPECT_FALSE(main.isVisible());
}

TEST(MainWindowList, PickShowsColouredDescriptionInPanes) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    auto* list = h.main->Results().comboBox1();
    ASSERT_EQ(list->ListCount(), 4);
    list->SetListIndex(1);
    EXPECT_EQ(h.program.main.CurrentSpecies, 1);
    EXPECT_EQ(h.program.main.CurrentSpeciesName, "Amanita muscaria");
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 1);
    QString text = h.main->Descriptions().Text1(0)->toPlainText();
    EXPECT_TRUE(text.startsWith("LATIN NAME(S)  Amanita muscaria (L.) Fr.")) << text.toStdString();
    EXPECT_TRUE(text.contains("\tMargin inrolled."));
    EXPECT_TRUE(h.main->Descriptions().Text1(0)->isVisible());
    // The heading is red, the name blue.
    QTextCursor c(h.main->Descriptions().Text1(0)->document());
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    c.setPosition(16);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_FALSE(h.main->Frame1()->isVisible());

    // Three panes, newest on top; a fourth pick drops the oldest text.
    list->SetListIndex(2);
    list->SetListIndex(3);
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 3);
    EXPECT_LT(h.main->Descriptions().Text1(2)->y(), h.main->Descriptions().Text1(1)->y());
    EXPECT_LT(h.main->Descriptions().Text1(1)->y(), h.main->Descriptions().Text1(0)->y());
    list->SetListIndex(0);
    EXPECT_TRUE(h.main->Descriptions().Text1(2)->toPlainText().contains("Agaricus campestris"));
    EXPECT_TRUE(h.main->Descriptions().Text1(1)->toPlainText().contains("Russula emetica"));
    EXPECT_TRUE(h.main->Descriptions().Text1(0)->toPlainText().contains("Coprinus comatus"));
    // Closing the bottom pane moves the others down.
    QTest::mouseClick(h.main->Descriptions().cmdClose(0), Qt::LeftButton);
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 2);
    EXPECT_TRUE(h.main->Descriptions().Text1(0)->toPlainText().contains("Russula emetica"));
    EXPECT_TRUE(h.main->Descriptions().Text1(1)->toPlainText().contains("Agaricus campestris"));
    EXPECT_FALSE(h.main->Descriptions().Text1(2)->isVisible());
    // Lowering the limit to one keeps the newest text only.
    h.program.settings.DescriptionWindowLimit = 1;
    h.main->Descriptions().CloseExtraDescriptionWindows();
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 1);
    EXPECT_TRUE(h.main->Descriptions().Text1(0)->toPlainText().contains("Agaricus campestris"));
    // A refill closes every pane and leaves no current species.
    h.main->ListCommand(ListBySpecies);
    EXPECT_EQ(h.main->Descriptions().OpenDescriptionWindows(), 0);
    EXPECT_EQ(h.program.main.CurrentSpecies, -1);
    EXPECT_EQ(list->List(0).toStdString(), "campestris, Agaricus");
    EXPECT_TRUE(h.main->Action("mnuListBySpecies")->isChecked());
    EXPECT_FALSE(h.main->Action("mnuListCategory")->isChecked());
}

TEST(MainWindowList, GeneraAndMissingFamilyFile) {
    Harness h;
    h.chooserPick = 0;
    h.Start(0);
    h.main->ListCommand(ListGenera);
    auto* list = h.main->Results().comboBox1();
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->List(0).toStdString(), "Agenus SECT. Primae");
    EXPECT_EQ(list->List(1).toStdString(), "Bgenus");
    EXPECT_EQ(h.main->StatusText(), "2 genera listed.  Click with left mouse button on genus desired.");
    list->SetListIndex(0);
    EXPECT_EQ(h.main->Descriptions().Text1(0)->toPlainText().toStdString(), "Agenus SECT. Primae\nAgenus text.\n\tSecond paragraph.");
    platform::RemoveFile(h.data.dir / "bol_Family.txt");
    h.main->ListCommand(ListFamilies);
    EXPECT_EQ(list->ListCount(), 0);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_NE(h.prompter.messages[0].text.find("bol_Family.txt"), std::string::npos);
}

TEST(MainWindowList, SimilarListKeepsItsReference) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    h.main->Results().comboBox1()->SetListIndex(1);
    h.main->ListCommand(ListSimilarSpecies);
    auto* list = h.main->Results().comboBox1();
    ASSERT_EQ(list->ListCount(), 4);
    EXPECT_EQ(h.program.main.CurrentSpecies, -1);
    EXPECT_TRUE(list->List(0).contains("(100%)"));
    QStringList before;
    for (int i = 0; i < 4; ++i) before << list->List(i);
    // A refill with no current species scores against the same reference.
    h.main->ShowList();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->List(i), before[i]);
}

TEST(MainWindowList, DeleteInMatchedListRemovesTheRowsOwnSpecies) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    auto& m = h.program.match;
    m.MatchFlags = {1, 1, 1, 1};
    m.MatchPercent = {90, 80, 70, 60};
    h.program.category.CommonFlags = {0, 1, 0, 1};
    h.program.main.MatchCommonOnly = -1;  // rows: species 1 and 3 only
    h.main->ListCommand(ListSelectedSpecies);
    auto* list = h.main->Results().comboBox1();
    ASSERT_EQ(list->ListCount(), 2);
    list->SetListIndex(1);  // species 3
    QTest::keyClick(list->ListWidget(), Qt::Key_Delete);
    EXPECT_EQ(m.MatchFlags, (std::vector<std::int16_t>{1, 1, 1, 0}));
    EXPECT_EQ(h.program.main.MatchedSpecies, (std::vector<std::int16_t>{0, 1, 2}));
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->ListIndex(), 0);  // the new last row is picked
    EXPECT_EQ(h.program.main.CurrentSpecies, 1);
    QTest::keyClick(list->ListWidget(), Qt::Key_Delete);
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
    h.main->ShowList();
    EXPECT_EQ(list->ListCount(), 0);  // removed species stay out
}

TEST(MainWindowList, GlossaryEscRestoresTheList) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    auto* list = h.main->Results().comboBox1();
    list->SetListIndex(2);
    std::string status = h.main->StatusText();
    h.main->mnuListGlossary_Click();
    EXPECT_EQ(h.program.main.CurrentListMode, ListGlossary);
    EXPECT_FALSE(list->isVisible());
    auto* glossary = h.main->comboBox2();
    ASSERT_EQ(glossary->ListCount(), 2);
    EXPECT_EQ(glossary->List(0).toStdString(), "Annulus");
    EXPECT_EQ(glossary->List(1).toStdString(), "Volva*");
    glossary->SetListIndex(0);
    EXPECT_EQ(h.main->Descriptions().Text1(0)->toPlainText().toStdString(), "Annulus\nA ring on the stem.\n\tSecond.\n\tThird.");
    // The glossary hints lie beneath the opened pane, not over the definition.
    for (const char* name : {"Label10", "Label12"}) {
        auto* hint = h.main->findChild<QLabel*>(name);
        ASSERT_TRUE(hint && hint->isVisible()) << name;
        QWidget* top = hint->parentWidget()->childAt(hint->geometry().center());
        ASSERT_TRUE(top) << name;
        EXPECT_TRUE(top == h.main->Descriptions().Text1(0) || h.main->Descriptions().Text1(0)->isAncestorOf(top)) << name;
    }
    // A second Glossary command keeps the state to return to.
    h.main->mnuListGlossary_Click();
    h.main->activateWindow();
    glossary->ListWidget()->setFocus();
    QTest::keyClick(glossary->ListWidget(), Qt::Key_Escape);
    EXPECT_EQ(h.main->WindowState().GlossaryMode, 0);
    EXPECT_EQ(h.program.main.CurrentListMode, ListCategory);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(h.program.main.CurrentSpecies, 2);
    EXPECT_TRUE(h.main->Descriptions().Text1(0)->toPlainText().contains("Coprinus comatus"));
    EXPECT_TRUE(h.main->Action("mnuListCategory")->isChecked());
    EXPECT_FALSE(h.main->Action("mnuListGlossary")->isChecked());
    EXPECT_EQ(h.main->StatusText(), status);
}

TEST(MainWindowList, SaveSpeciesListWritesBareNames) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    h.program.match.MatchFlags = {1, 0, 1, 0};
    h.program.match.MatchPercent = {90, 0, 75, 0};
    h.main->ListCommand(ListSelectedSpecies);
    h.prompter.fileNames.push_back(h.data.dir / "mine.qzc");
    h.main->SaveSpeciesList(true);
    EXPECT_EQ(h.data.dir.Read("mine.qzc"), "Agaricus campestris\r\nCoprinus comatus\r\n");
    h.prompter.fileNames.push_back(std::nullopt);  // cancel writes nothing
    h.main->SaveSpeciesList(false);
}

TEST(MainWindowList, SaveSpeciesListNeverWritesOverTheProgramsFiles) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    h.program.match.MatchFlags = {1, 0, 1, 0};
    h.program.match.MatchPercent = {90, 0, 75, 0};
    h.main->ListCommand(ListSelectedSpecies);
    const std::string list = "Agaricus campestris\r\nCoprinus comatus\r\n";
    struct Case {
        bool commonList;
        const char* name;
        bool written;
    };
    h.data.dir.Write("user.qzc", "Boletus edulis\r\n");
    const Case cases[] = {
        {false, "bir.txt", false},       {false, "BOLDATA.DTA", false},  {false, "gil_Latin_names.txt", false},
        {false, "user.txt", false},      {false, "Everything.qzc", false}, {false, "Help/help.htm", false},
        {true, "bir.txt", false},        {true, "gil_Origin.txt", false},  {true, "Everything.cqz", false},
        {false, "mine.txt", true},       {true, "user.qzc", true},         {true, "new list.qzc", true},
    };
    for (const Case& c : cases) {
        const std::string path = h.data.dir / c.name;
        const bool existed = platform::FileExists(path);
        const std::string before = existed ? h.data.dir.Read(c.name) : "";
        h.prompter.messages.clear();
        h.prompter.fileNames.push_back(path);
        h.main->SaveSpeciesList(c.commonList);
        if (c.written) {
            EXPECT_EQ(h.data.dir.Read(c.name), list) << c.name;
            EXPECT_TRUE(h.prompter.messages.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(platform::FileExists(path), existed) << c.name;
        if (existed) {
            EXPECT_EQ(h.data.dir.Read(c.name), before) << c.name;
        }
        ASSERT_EQ(h.prompter.messages.size(), 1u) << c.name;
        const std::string& text = h.prompter.messages[0].text;
        EXPECT_EQ(text.rfind(platform::FileTitle(c.name) + " is ", 0), 0u) << text;
        EXPECT_NE(text.find("The list was not saved."), std::string::npos) << text;
    }
    EXPECT_EQ(h.prompter.messages.size(), 0u);
}

TEST(MainWindowMatch, UndoRestoresThePreviousMatch) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    auto& m = h.program.match;
    m.UndoMatchFlags = {1, 1, 0, 0};
    m.UndoMatchPercent = {50, 40, 0, 0};
    m.MatchFlags = {0, 0, 1, 0};
    m.MatchPercent = {0, 0, 100, 0};
    m.UndoCriteria.PercentMatch = 50;
    h.main->Action("mnuSorvantaUndoLastMatch")->setEnabled(true);
    h.main->mnuSorvantaUndoLastMatch_Click();
    auto* list = h.main->Results().comboBox1();
    ASSERT_EQ(list->ListCount(), 2);
    EXPECT_EQ(list->List(0).toStdString(), "Agaricus campestris  50%");
    EXPECT_EQ(h.main->lblPercentUsed()->text().toStdString(), "Matched at 50 %");
    EXPECT_FALSE(h.main->Action("mnuSorvantaUndoLastMatch")->isEnabled());
    EXPECT_TRUE(h.main->Action("mnuListSelectedSpecies")->isChecked());
}

// Without user.txt the first start says once where it wrote the settings;
// the next start reads them without a word.
TEST(MainWindowStart, AMissingUserFileIsWrittenAndTheNextStartIsQuiet) {
    Harness h;
    h.writeUserFile = false;
    h.data.dir.WriteLines("userorig.txt", mainwindowtest::UserLines(14));
    platform::RemoveFile(h.data.dir / "user.txt");
    h.Start(0, false);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_NE(h.prompter.messages[0].text.find(h.data.dir / "user.txt"), std::string::npos);
    EXPECT_EQ(h.program.settings.StartCategory, 14);
    h.main.reset();
    h.prompter.messages.clear();
    h.Start(0, false);
    EXPECT_TRUE(h.prompter.messages.empty()) << h.prompter.messages[0].text;
    EXPECT_EQ(h.program.settings.StartCategory, 14);
}

// Desktop fonts run wider than those the design's places were drawn for:
// on a large and a small screen, at both screen scales (15 and 12 twips per
// pixel), with the usual and a larger desktop font, every fixed caption of
// the main window is shown whole.
TEST(MainWindowLayout, EveryFixedCaptionIsShownWhole) {
    const QFont usual = QApplication::font();
    struct Case {
        int width, height, twipsPerPixel;
        qreal extraPoints;
    } cases[] = {{1280, 984, 15, 0}, {1024, 728, 15, 0}, {1280, 984, 12, 0}, {1024, 728, 12, 0},
                 {1280, 984, 15, 2}, {1024, 728, 15, 2}, {1280, 984, 12, 2}, {1024, 728, 12, 2}};
    for (const Case& c : cases) {
        QFont wide = usual;
        wide.setPointSizeF(usual.pointSizeF() + c.extraPoints);
        QApplication::setFont(wide);
        Harness h;
        h.chooserPick = 14;
        h.screen.workAreaPx = {0, 0, c.width, c.height};
        h.screen.screenHeightPx = c.height + 40;
        h.screen.twipsPerPixelX = h.screen.twipsPerPixelY = c.twipsPerPixel;
        h.Start(0);
        h.main->show();
        h.main->lblPercentUsed()->setText("Matched at 100 %");
        h.main->lblPercentUsed()->show();
        h.main->cmdReducePercentBy10()->show();
        h.main->PositionMainControls();
        QCoreApplication::processEvents();
        const std::string where = std::to_string(c.width) + " at " + std::to_string(c.twipsPerPixel) + " +" +
                                  std::to_string(static_cast<int>(c.extraPoints));
        int checked = 0;
        for (QLabel* l : h.main->centralWidget()->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || l == h.main->labelStatusLine()) continue;  // the status line fits itself
            ++checked;
            const std::string what = where + " '" + l->text().toStdString() + "'";
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << what;
                continue;
            }
            const QSize need = l->fontMetrics().size(0, l->text());
            EXPECT_LE(need.width(), l->contentsRect().width()) << what;
            EXPECT_LE(need.height(), l->contentsRect().height()) << what;
        }
        for (QPushButton* b : h.main->centralWidget()->findChildren<QPushButton*>()) {
            ++checked;
            QStyleOptionButton option;
            option.initFrom(b);
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            const QSize need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
            const std::string what = where + " '" + b->text().toStdString() + "'";
            EXPECT_LE(need.width(), room.width()) << what;
            EXPECT_LE(need.height(), room.height()) << what;
        }
        EXPECT_GE(checked, 20);
    }
    QApplication::setFont(usual);
}

TEST(MainWindowMatch, InstructionsWindowCheckAndAnyKey) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    h.main->mnuHelpShowInstructions_Click();
    auto* w = h.main->Instructions();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Text1()->toPlainText().startsWith("CHOOSE 1 TO 5 VERY DISTINCTIVE FEATURES"));
    EXPECT_FALSE(w->Check1()->isChecked());
    w->Check1()->setChecked(true);
    EXPECT_EQ(platform::ReadLines(h.data.dir / "user.txt")->at(16), " 1 ");
    QTest::keyClick(w->Text1(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.main->Instructions());
}

TEST(MainWindowList, InsertAndDeleteEditTheCommonList) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    auto* list = h.main->Results().comboBox1();
    list->SetListIndex(2);  // Coprinus comatus
    h.prompter.answers = {platform::Answer::Yes};
    QTest::keyClick(list->ListWidget(), Qt::Key_Insert);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "OK to add Coprinus comatus to Common Species File \"Everything.qzc\"?");
    EXPECT_EQ(h.data.dir.Read("Everything.qzc"), "Amanita muscaria\r\nCoprinus comatus\r\n");
    EXPECT_EQ(h.program.category.CommonFlags, (std::vector<std::int16_t>{0, 1, 1, 0}));

    h.program.settings.ShowCommonOnly = -1;
    h.main->ListCommand(ListCategory);
    ASSERT_EQ(list->ListCount(), 2);
    list->SetListIndex(1);
    h.prompter.answers = {platform::Answer::No};
    QTest::keyClick(list->ListWidget(), Qt::Key_F1);  // declined: nothing changes
    EXPECT_EQ(h.data.dir.Read("Everything.qzc"), "Amanita muscaria\r\nCoprinus comatus\r\n");
    h.prompter.answers = {platform::Answer::Yes};
    QTest::keyClick(list->ListWidget(), Qt::Key_Delete);
    EXPECT_EQ(h.data.dir.Read("Everything.qzc"), "Amanita muscaria\r\n");
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->ListIndex(), 0);  // the last row is picked again
    EXPECT_EQ(h.program.main.CurrentSpeciesName, "Amanita muscaria");
}

TEST(MainWindowList, AllCategoriesAndTyping) {
    Harness h;
    h.chooserPick = 0;
    h.Start(0);
    h.main->ListCommand(ListAllSpecies);
    auto* list = h.main->Results().comboBox1();
    ASSERT_EQ(list->ListCount(), 14 * 2 + 4);
    EXPECT_EQ(list->List(0).toStdString(), "Agaricus campestris");
    EXPECT_NE(h.main->StatusText().find("(ALL CATEGORIES) "), std::string::npos);
    EXPECT_EQ(h.program.main.CurrentCategory, store::kBoletes);  // the category stays
    list->SetListIndex(0);
    EXPECT_EQ(h.program.main.CurrentSpecies, -1);
    EXPECT_EQ(h.program.main.CurrentSpeciesName, "Agaricus campestris");
    EXPECT_TRUE(h.main->Descriptions().Text1(0)->toPlainText().contains("Agaricus campestris"));
    // Typing in the edit line drops the pick.
    QTest::keyClicks(list->Edit(), "Am");
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(h.program.main.CurrentSpeciesName, "");
}

TEST(MainWindowMatch, MenuOpenerRules) {
    Harness h;
    h.chooserPick = 0;
    h.Start(0);
    auto& mt = h.program.match;
    h.main->Action("mnuSorvantaCompareTo")->setVisible(true);  // as the compare options show it
    h.main->mnuSorvantaOpening();
    EXPECT_EQ(h.main->Action("mnuSorvantaMakeANewMatch")->text().toStdString(), "Make a &New Match - BOLETES");
    EXPECT_FALSE(h.main->Action("mnuSorvantaCompareTo")->isEnabled());  // no row picked
    // A genus-only last match leaves Revert disabled; one tick enables it.
    mt.MatchMade = -1;
    mt.GenusFilter = "Agenus";
    mt.LastMatchCriteria.PercentMatch = 100;
    for (auto& v : mt.LastMatchCriteria.SizeValue) v = "0";
    h.main->mnuSorvantaOpening();
    EXPECT_FALSE(h.main->Action("mnuSorvantaRevertToGenusOnly")->isEnabled());
    mt.LastMatchCriteria.Checked[3] = 1;
    h.main->mnuSorvantaOpening();
    EXPECT_TRUE(h.main->Action("mnuSorvantaRevertToGenusOnly")->isEnabled());
    h.main->Results().comboBox1()->SetListIndex(0);
    ASSERT_EQ(h.main->Results().comboBox1()->ListIndex(), 0);
    h.main->mnuSorvantaOpening();
    EXPECT_TRUE(h.main->Action("mnuSorvantaCompareTo")->isEnabled());
    h.main->ListCommand(ListGenera);
    h.main->Results().comboBox1()->SetListIndex(0);
    h.main->mnuSorvantaOpening();
    EXPECT_FALSE(h.main->Action("mnuSorvantaCompareTo")->isEnabled());
    // Match All Species while common-only lists are on: Cancel changes nothing.
    h.program.settings.ShowCommonOnly = -1;
    h.prompter.answers = {platform::Answer::Cancel};
    h.main->mnuSorvantaMatchAllSpecies_Click();
    EXPECT_EQ(h.program.settings.ShowCommonOnly, -1);
    EXPECT_EQ(h.prompter.messages.back().title, "Show All Species");
}

TEST(MainWindowMatch, CompareToComparesThePreviousPickWithTheNext) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    auto* list = h.main->Results().comboBox1();
    list->SetListIndex(0);
    h.main->Action("mnuSorvantaCompareTo")->setVisible(true);
    h.main->Action("mnuSorvantaCompareTo")->trigger();
    EXPECT_EQ(h.program.main.CompareArmed, -1);
    list->SetListIndex(3);
    ASSERT_TRUE(h.main->Reports().Compare());
    EXPECT_TRUE(h.main->Reports().WindowLoaded("Compare"));
    EXPECT_EQ(h.program.settings.DescriptionWindowLimit, 2);
    EXPECT_EQ(h.program.main.PickedSpecies, 3);
    h.main->Reports().Compare()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.program.settings.DescriptionWindowLimit, 3);
    EXPECT_EQ(h.program.main.CompareArmed, 0);
    EXPECT_EQ(platform::ReadLines(h.data.dir / "user.txt")->at(14), " 3 ");
}

// Compare To compares two species the user picked from one list: a category
// switch or a new list ends the armed comparison and forgets the first pick,
// so the next pick is compared with nothing.
TEST(MainWindowMatch, ASwitchOrANewListEndsAnArmedComparison) {
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> between;
    } cases[] = {
        {"switch", [](MainWindow& w) { w.SwitchCategory(store::kBoletes); }},
        {"failed switch", [](MainWindow& w) { w.SwitchCategory(store::kPolypores); }},
        {"new list", [](MainWindow& w) { w.ListCommand(ListBySpecies); }},
    };
    for (const Case& c : cases) {
        Harness h;
        h.chooserPick = 14;
        h.Start(0);
        platform::RemoveFile(h.data.dir / "pol.txt");  // the polypores cannot be opened
        auto* list = h.main->Results().comboBox1();
        list->SetListIndex(1);
        h.main->Action("mnuSorvantaCompareTo")->setVisible(true);
        h.main->Action("mnuSorvantaCompareTo")->trigger();
        ASSERT_EQ(h.program.main.CompareArmed, -1);
        c.between(*h.main);
        EXPECT_EQ(h.program.main.CompareArmed, 0) << c.what;
        EXPECT_EQ(h.program.main.PickedSpecies, -1) << c.what;
        list->SetListIndex(0);
        EXPECT_FALSE(h.main->Reports().Compare()) << c.what;
        EXPECT_EQ(h.program.main.PickedSpecies, h.program.main.ListItemSpecies[0]) << c.what;
    }
}

TEST(MainWindowRange, MapForSpeciesFollowsThePick) {
    Harness h;
    h.chooserPick = 14;
    h.Start(0);
    // The menu sits between Illustrations and Match.
    QStringList menus;
    for (QAction* a : h.main->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus.indexOf("&Range"), menus.indexOf("&Illustrations") + 1) << menus.join(' ').toStdString();
    EXPECT_EQ(menus.indexOf("&Match"), menus.indexOf("&Range") + 1);

    auto* list = h.main->Results().comboBox1();
    QAction* map = h.main->Action("mnuRangeMapForSpecies");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->text().toStdString(), "&Map for Species");
    h.main->mnuRange_Click();
    EXPECT_FALSE(map->isEnabled());  // no species picked yet

    list->SetListIndex(1);  // Amanita muscaria
    ASSERT_EQ(h.program.main.CurrentSpecies, 1);
    h.program.category.RegionFlags[1][48] = 1;  // WA
    h.main->mnuRange_Click();
    ASSERT_TRUE(map->isEnabled());
    map->trigger();
    ASSERT_TRUE(h.main->Range());
    EXPECT_TRUE(h.main->Range()->isVisible());
    // At the work area's left edge, just below the main window's menus.
    const QMenuBar* bar = h.main->menuBar();
    const QRect menuBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_EQ(h.main->Range()->frameGeometry().topLeft(), QPoint(0, menuBar.bottom() + 1));
    const QImage shown = h.main->Range()->Picture()->pixmap().toImage();
    EXPECT_EQ(shown.pixel(177, 197), qRgb(255, 0, 0));      // WA
    EXPECT_EQ(shown.pixel(181, 238), qRgb(255, 255, 255));  // OR

    // Another pick unloads the map of the species picked before.
    list->SetListIndex(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(h.main->Range());
    // Closing the secondary windows closes it too.
    map->trigger();
    ASSERT_TRUE(h.main->Range());
    h.main->UnloadSecondaryForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(h.main->Range());

    // A list refill, and a pick in an all-category list, leave no species.
    h.main->ListCommand(ListBySpecies);
    h.main->mnuRange_Click();
    EXPECT_FALSE(map->isEnabled());
    h.main->ListCommand(ListAllSpecies);
    list->SetListIndex(0);
    h.main->mnuRange_Click();
    EXPECT_FALSE(map->isEnabled());
    map->trigger();  // even when reached, nothing is shown without a species
    EXPECT_FALSE(h.main->Range());
}

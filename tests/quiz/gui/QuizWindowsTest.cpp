// The quiz's windows: the main window at start-up and when it closes, the
// photo window (credit, place, zoom, scroll bars, a photograph that cannot
// be read), the high-score window, the about box, the help document, and the
// built quiz program on its data folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include "platform/Files.h"
#include "platform/Version.h"
#include "platform/gui/RunningMark.h"
#include "quiz/PhotoWindow.h"
#include "quiz/ScoreList.h"
#include "quiz/Scores.h"
#include "quiz/gui/AboutBox.h"
#include "quiz/gui/ScoreWindow.h"
#include "tests/quiz/gui/QuizWindowFixture.h"
#include "tests/support/TextFit.h"
#include "updater/Version.h"

using namespace quiz;
using quizguitest::Options;
using quizguitest::QuizWindowTest;

namespace {

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(QuizStart, OpensIdleMarkedAsRunningWithTheOptionsInTheMenus) {
    QuizWindowTest t(Options(1, 2, 25, 0, 1), quizguitest::Species(30));
    ASSERT_TRUE(t.Start());
    EXPECT_TRUE(t.W().isVisible());
    EXPECT_EQ(t.W().property("SORVANTA_APPLICATION").toInt(), 1);
    EXPECT_TRUE(t.W().RunningMarkHeld());
    EXPECT_EQ(t.W().windowTitle(), "Quiz Fendrel - All Species");
    EXPECT_EQ(t.W().MainButton()->text(), "New Quiz");
    EXPECT_EQ(t.W().MessageLine()->text(), "Photographers hold copyright for all photographs");
    EXPECT_FALSE(t.W().AnswerBox()->isVisible());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(t.W().AnswerButton(i)->isVisible());
    EXPECT_FALSE(t.W().MenuItem("mnuPlayViewDifferences")->isEnabled());
    for (const char* item : {"mnuOptionsNongilled", "mnuOptionsModeMultipleChoiceEasy",
                             "mnuOptionsChooseNumberOfQuestions25Questions", "mnuOptionsShowAllSpecies",
                             "mnuOptionsAdvancedDefaultFontForDescriptions"})
        EXPECT_TRUE(t.W().MenuItem(item)->isChecked()) << item;
    for (const char* item : {"mnuOptionsGilled", "mnuOptionsModeMultipleChoiceHard", "mnuOptionsModeTypeIn",
                             "mnuOptionsChooseNumberOfQuestions10Questions", "mnuOptionsShowCommonOnly"})
        EXPECT_FALSE(t.W().MenuItem(item)->isChecked()) << item;
    EXPECT_TRUE(t.prompter.messages.empty());
}

TEST(QuizStart, ABigQuizOpensAtItsIncreasedSize) {
    QuizWindowTest t(Options(0, 0, 10, 0, 0, 1));
    ASSERT_TRUE(t.Start());
    EXPECT_EQ(t.W().MenuItem("mnuOptionsIncreaseQuizSize")->text(), "Decrease Quiz &Size");
    EXPECT_EQ(t.W().centralWidget()->size(), QSize(495, 400));  // 7425 x 6007 twips
    EXPECT_EQ(t.W().MainButton()->geometry(), QRect(348, 24, 121, 37));
}

TEST(QuizStart, AnUnreadableOptionsFileClosesTheQuizWithAMessage) {
    QuizWindowTest t(Options(0, 0, 10));
    t.dir.WriteLines("quizuser.txt", {" 0 ", "zero"});
    EXPECT_FALSE(t.Start());
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_NE(t.prompter.messages[0].text.find("quizuser.txt"), std::string::npos);
    EXPECT_FALSE(t.W().isVisible());
    EXPECT_FALSE(t.W().RunningMarkHeld());
}

TEST(QuizStart, MissingMarkPicturesAreDrawnAndReportedOnce) {
    QuizWindowTest t(Options(0, 2, 10));
    for (Mark m : {Mark::Right, Mark::Arrow}) platform::RemoveFile(t.dir / MarkFileName(m));
    ASSERT_TRUE(t.Start());
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_NE(t.prompter.messages[0].text.find("quizchec.bmp, quizarro.bmp are missing"), std::string::npos);
    t.StartAs("Ann");
    const int right = t.RightButton();
    t.ClickAnswer(right);
    EXPECT_FALSE(t.W().MarkBox(right)->pixmap().isNull());
    EXPECT_EQ(t.prompter.messages.size(), 1u);
}

TEST(QuizStart, ClosingTheQuizClosesThePhotoWindowAndGivesBackTheMark) {
    QuizWindowTest t(Options(0, 0, 10));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    ASSERT_TRUE(t.W().Photo() && t.W().Photo()->isVisible());
    t.W().close();
    EXPECT_TRUE(!t.W().Photo() || !t.W().Photo()->isVisible());
    EXPECT_FALSE(t.W().RunningMarkHeld());
    EXPECT_FALSE(platform::IsProgramRunning("quiz"));
}

// Ctrl+Q ends the quiz as Exit Program does, from the photo window too.
TEST(QuizStart, ControlQQuitsFromTheQuizAndFromItsPhotoWindow) {
    for (bool fromPhoto : {false, true}) {
        SCOPED_TRACE(fromPhoto ? "photo window" : "quiz window");
        QuizWindowTest t(Options(0, 0, 10));
        ASSERT_TRUE(t.Start());
        t.StartAs("Ann");
        QWidget* active = &t.W();
        if (fromPhoto) active = t.W().Photo();
        ASSERT_TRUE(active && active->isVisible());
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        QTest::keyClick(active, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(t.W().isVisible());
        EXPECT_FALSE(t.W().RunningMarkHeld());
    }
}

// The photo window stands beside the quiz window and never covers its
// answers and buttons: the photograph takes the room the quiz window leaves
// (here the right of the screen), scaled down to it when larger, and the
// window stands at that room's lower right.
TEST(PhotoWindowOnScreen, ShowsThePhotographBesideTheQuizWindowAsLargeAsTheRoomAllows) {
    QuizWindowTest t(Options(0, 0, 10));
    // A photograph as wide as the screen, whatever screen the test runs on:
    // larger than any room the quiz window leaves.
    const int wide = WorkArea().width();
    quiztest::WritePhotoFiles(t.dir, quizguitest::PhotoBytes(wide, wide * 3 / 4));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    gui::PhotoWindow* photo = t.W().Photo();
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->windowTitle().isEmpty());
    EXPECT_EQ(photo->CreditLabel()->text(), QString::fromUtf8("\u00A9 Tester"));
    const QRect quiz = t.W().frameGeometry();
    const QRect frame = photo->frameGeometry();
    const QSize shown = photo->PhotoPixels();
    const int right = WorkArea().right() - quiz.right();
    EXPECT_FALSE(frame.intersects(quiz));
    EXPECT_TRUE(WorkArea().contains(frame));
    // Scaled to its room, its shape kept, at least as large as the room at
    // the right allows; no scroll bars.
    EXPECT_LT(shown.width(), wide);
    EXPECT_GE(shown.width(), right - (frame.width() - shown.width()) - 1);
    EXPECT_NEAR(shown.height(), shown.width() * 3 / 4, 1);
    EXPECT_FALSE(photo->VScroll()->isVisible());
    EXPECT_FALSE(photo->HScroll()->isVisible());
    // At the lower right of its room: beside the quiz window, the right
    // edge on the work area's; above it, the foot on the quiz window's top.
    EXPECT_TRUE(frame.right() == WorkArea().right() || frame.bottom() + 1 == quiz.top()) << frame.right() << " "
                                                                                          << frame.bottom();
    EXPECT_GE(photo->CreditLabel()->geometry().top(), shown.height());
    EXPECT_EQ(photo->CreditLabel()->geometry().right() + 1, photo->width());
    // Shown below its natural size: "+" leads back up to it.
    EXPECT_TRUE(photo->SizeUpButton()->isEnabled());

    // The next question brings a window of its own.
    QPointer<gui::PhotoWindow> first = photo;
    t.TypeAndEnter("Fungus sp100");
    t.ClickMain();
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_NE(t.W().Photo(), first.data());
    EXPECT_TRUE(t.W().Photo()->isVisible());
    EXPECT_FALSE(t.W().Photo()->frameGeometry().intersects(t.W().frameGeometry()));
}

// A photograph that fits beside the quiz window shows at its natural size;
// the player's zoom steps it down and back up, and the window keeps its
// corner where it stands, also where the player moved it.
TEST(PhotoWindowOnScreen, ZoomsDownThreeStepsAndBackToItsNaturalSize) {
    QuizWindowTest t(Options(0, 0, 10));
    quiztest::WritePhotoFiles(t.dir, quizguitest::PhotoBytes(160, 120));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    gui::PhotoWindow* photo = t.W().Photo();
    EXPECT_EQ(photo->PhotoPixels(), QSize(160, 120));
    EXPECT_FALSE(photo->SizeUpButton()->isEnabled());
    const QPoint corner = photo->frameGeometry().topLeft();
    const QSize down[] = {{120, 90}, {80, 60}, {40, 30}};
    for (const QSize& s : down) {
        QTest::mouseClick(photo->SizeDownButton(), Qt::LeftButton);
        EXPECT_EQ(photo->PhotoPixels(), s);
        EXPECT_TRUE(photo->SizeUpButton()->isEnabled());
        EXPECT_EQ(photo->frameGeometry().topLeft(), corner);
    }
    EXPECT_FALSE(photo->SizeDownButton()->isEnabled());
    photo->move(corner - QPoint(30, 40));  // the player moves the window
    const QSize up[] = {{80, 60}, {120, 90}, {160, 120}};
    for (const QSize& s : up) {
        photo->cmdSizeUp_Click();
        EXPECT_EQ(photo->PhotoPixels(), s);
        EXPECT_TRUE(photo->SizeDownButton()->isEnabled());
        EXPECT_EQ(photo->frameGeometry().topLeft(), corner - QPoint(30, 40));
    }
    EXPECT_FALSE(photo->SizeUpButton()->isEnabled());
    EXPECT_EQ(photo->width(), 160);

    photo->setWindowState(Qt::WindowMaximized);
    photo->cmdSizeDown_Click();
    EXPECT_EQ(t.prompter.messages.back().text, kZoomWhileMaximized);
    EXPECT_EQ(photo->Zoom().ZoomLevel, 4);
}

// A photograph larger than the screen starts scaled to the room beside the
// quiz window; zoomed up to its natural size by the player, it scrolls in
// that room, and the quiz window's answers stay uncovered.
TEST(PhotoWindowOnScreen, APhotographLargerThanTheScreenScrollsInItsRoom) {
    QuizWindowTest t(Options(0, 0, 10));
    quiztest::WritePhotoFiles(t.dir, quizguitest::PhotoBytes(1200, 900));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    gui::PhotoWindow* photo = t.W().Photo();
    EXPECT_FALSE(photo->VScroll()->isVisible());
    EXPECT_FALSE(photo->HScroll()->isVisible());
    while (photo->SizeUpButton()->isEnabled()) photo->cmdSizeUp_Click();
    EXPECT_EQ(photo->PhotoPixels(), QSize(1200, 900));
    ASSERT_TRUE(photo->VScroll()->isVisible());
    ASSERT_TRUE(photo->HScroll()->isVisible());
    EXPECT_FALSE(photo->frameGeometry().intersects(t.W().frameGeometry()));
    EXPECT_TRUE(WorkArea().contains(photo->frameGeometry()));
    photo->VScroll()->setValue(photo->VScroll()->maximum());
    EXPECT_EQ(photo->Photo()->y(), -photo->VScroll()->maximum());
    EXPECT_NEAR(photo->Photo()->height() + photo->Photo()->y(), photo->VScroll()->height(), 1);
    photo->HScroll()->setValue(40);
    EXPECT_EQ(photo->Photo()->x(), -40);
}

TEST(PhotoWindowOnScreen, ATallPhotographKeepsTheWindowOnTheScreenBesideTheQuiz) {
    QuizWindowTest t(Options(0, 0, 10));
    quiztest::WritePhotoFiles(t.dir, quizguitest::PhotoBytes(300, 3000));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    gui::PhotoWindow* photo = t.W().Photo();
    ASSERT_NE(photo, nullptr);
    // Title bar and credit line on the screen, the photograph whole.
    EXPECT_TRUE(WorkArea().contains(photo->frameGeometry()))
        << photo->frameGeometry().top() << " " << photo->frameGeometry().bottom();
    EXPECT_FALSE(photo->frameGeometry().intersects(t.W().frameGeometry()));
    EXPECT_FALSE(photo->VScroll()->isVisible());
    EXPECT_NEAR(photo->PhotoPixels().height(), 10 * photo->PhotoPixels().width(), 10);
    EXPECT_LE(photo->CreditLabel()->geometry().bottom(), photo->height());
    // The photo window belongs to the quiz window, which stays under it
    // while the player types the answer there.
    EXPECT_EQ(photo->windowHandle()->transientParent(), t.W().windowHandle());
    EXPECT_EQ(photo->windowType(), Qt::Dialog);
}

TEST(PhotoWindowOnScreen, APhotographThatCannotBeReadLeavesANoteAndTheCredit) {
    QuizWindowTest t(Options(0, 0, 10));
    quiztest::WritePhotoFiles(t.dir, "not a picture");
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    gui::PhotoWindow* photo = t.W().Photo();
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(photo->PhotoLoaded());
    EXPECT_EQ(photo->Photo()->text(), "This photograph cannot be shown.");
    EXPECT_EQ(photo->CreditLabel()->text(), QString::fromUtf8("\u00A9 Tester"));
    EXPECT_FALSE(photo->SizeDownButton()->isEnabled());
    EXPECT_TRUE(t.prompter.messages.empty());
    EXPECT_EQ(t.W().MainButton()->text(), "Done");  // the question stands
}

std::vector<std::string> WithScores() {
    auto lines = Options(0, 0, 10);
    const std::vector<std::string> section = {"Everything", " 3 ", "Ann                  ", NewScoreLine(10, 4),
                                              "Bob                  ", NewScoreLine(10, 6),
                                              "Cy                   ", NewScoreLine(10, 9),
                                              " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "};
    lines.insert(lines.end(), section.begin(), section.end());
    return lines;
}

TEST(ScoreWindowOnScreen, ListsTheBestFirstAndDeletesTheHighlightedScore) {
    QuizWindowTest t(WithScores());
    ASSERT_TRUE(t.Start());
    int shown = 0;
    t.W().modalRunner = [&](QDialog& dialog) {
        ++shown;
        auto& w = static_cast<gui::ScoreWindow&>(dialog);
        EXPECT_EQ(w.windowTitle(), "'All species' scores for Gilled Mushrooms Type-in Mode.");
        EXPECT_EQ(w.Header()->text(), kScoreHeader);
        ASSERT_EQ(w.List()->count(), 3);
        EXPECT_EQ(w.List()->item(0)->text().toStdString(), "Cy                   " + NewScoreLine(10, 9));
        EXPECT_EQ(w.List()->item(2)->text().left(3), "Ann");
        w.show();
        EXPECT_EQ(w.List()->height(), 990 / 15);
        w.List()->setCurrentRow(1);
        QTest::keyClick(w.List(), Qt::Key_Delete);
        EXPECT_EQ(w.List()->count(), 2);
        QTest::mouseClick(w.OkButton(), Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    };
    t.Trigger("mnuScoresAllHighScores");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(t.prompter.messages.back().text, kDeleteHighlighted);
    const auto lines = t.UserLines();
    EXPECT_EQ(lines[15], " 2 ");
    EXPECT_EQ(lines[16].substr(0, 3), "Ann");
    EXPECT_EQ(lines[18].substr(0, 2), "Cy");
}

// The caption names the list, the species and the mode: the window is wide
// enough for it in the title bar's font, however long the list's name, and
// shows its header, rows and button whole at any desktop font.
TEST(ScoreWindowOnScreen, IsWideEnoughForItsCaptionAndShowsEveryTextWhole) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const QFontMetrics tm(title);
    testsupport::AtEveryFontSize([&](qreal extra) {
        for (const char* list : {"", "Pacific Northwest.qzc"}) {
            SCOPED_TRACE(::testing::Message() << "+" << extra << " points, list '" << list << "'");
            QuizWindowTest t(WithScores());
            ASSERT_TRUE(t.Start());
            if (list[0]) {
                t.quiz.state.options.ShowCommonOnly = kTrue;
                t.quiz.state.options.CommonListFile = list;
            }
            t.quiz.state.options.QuizMode = 2;
            int shown = 0;
            t.W().modalRunner = [&](QDialog& dialog) {
                ++shown;
                dialog.show();
                QApplication::processEvents();
                EXPECT_GT(dialog.width(), tm.horizontalAdvance(dialog.windowTitle()) + 3 * tm.height())
                    << dialog.windowTitle().toStdString();
                EXPECT_EQ(testsupport::TextProblems(&dialog), std::vector<std::string>{});
            };
            t.Trigger("mnuScoresAllHighScores");
            EXPECT_EQ(shown, 1);
        }
    });
}

TEST(ScoreWindowOnScreen, YourScoresShowOneRowThatCannotBeDeleted) {
    QuizWindowTest t(WithScores());
    ASSERT_TRUE(t.Start());
    t.W().modalRunner = [&](QDialog& dialog) {
        auto& w = static_cast<gui::ScoreWindow&>(dialog);
        ASSERT_EQ(w.List()->count(), 1);
        EXPECT_EQ(w.List()->item(0)->text().left(3), "Bob");
        w.List()->setCurrentRow(0);
        QTest::keyClick(w.List(), Qt::Key_F1);
        EXPECT_EQ(w.List()->count(), 1);
    };
    t.Trigger("mnuScoresYourHighScores");
    EXPECT_EQ(t.W().MessageLine()->text(), "Type your name.");
    t.TypeAndEnter(" bob ");
    EXPECT_EQ(t.prompter.messages.back().text, kOnlyOneRowShown);
    EXPECT_EQ(t.W().MainButton()->text(), "New Quiz");
    EXPECT_EQ(t.UserLines()[15], " 3 ");
}

TEST(AboutAndHelp, TheAboutBoxShowsItsPictureMovedInAndClosesWithOK) {
    QuizWindowTest t(Options(0, 0, 10));
    ASSERT_TRUE(t.Start());
    bool shown = false;
    t.W().modalRunner = [&](QDialog& dialog) {
        shown = true;
        auto& box = static_cast<gui::AboutBox&>(dialog);
        EXPECT_EQ(box.windowTitle(), "About Quiz");
        const QRect designed = gui::AboutBox::DesignedPicturePlace();
        EXPECT_EQ(box.Picture()->pos(), designed.topLeft() + QPoint(designed.width() / 10, designed.height() / 10));
        EXPECT_EQ(box.Picture()->size(), designed.size());
        EXPECT_TRUE(box.findChild<QLabel*>("Label3")->text().contains(FENDREL_FILE_VERSION));
        box.show();
        QTest::mouseClick(box.OkButton(), Qt::LeftButton);
        EXPECT_EQ(box.result(), QDialog::Accepted);
    };
    t.Trigger("mnuHelpAboutQuiz");
    EXPECT_TRUE(shown);
}

TEST(AboutAndHelp, ShowHelpHandsQuizHtmToTheDesktop) {
    QuizWindowTest t(Options(0, 0, 10));
    t.dir.Write("Quiz.htm", "<html><body>Help</body></html>");
    ASSERT_TRUE(t.Start());
    t.Trigger("mnuHelpShowHelp");
    ASSERT_EQ(t.launcher.calls.size(), 1u);
    EXPECT_EQ(t.launcher.calls[0].kind, "file");
    EXPECT_EQ(t.launcher.calls[0].target, t.dir / "Quiz.htm");
    EXPECT_TRUE(t.prompter.messages.empty());
}

TEST(QuizProgram, StartsOnTheUsersDataFolderAndCarriesTheVersion) {
    auto version = updater::ReadFileVersion(QUIZ_PROGRAM);
    ASSERT_TRUE(version);
    EXPECT_EQ(updater::CheckSorvantaVersion(QUIZ_PROGRAM), 242);

    // The per-user data folder, as run.sh prepares it.
    testsupport::TempDir data, share;
    quiztest::Folder f = quizguitest::Species();
    f.QuizUser = Options(0, 2, 10);
    quiztest::WriteFolder(data, f);
    ASSERT_TRUE(QFile::link(QString::fromStdString(data.path()), QString::fromStdString(share / "Sorvanta")));
    QTemporaryDir runtime;

    QProcess quiz;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", QString::fromStdString(share.path()));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    quiz.setProcessEnvironment(env);
    quiz.setProcessChannelMode(QProcess::MergedChannels);
    quiz.start(QUIZ_PROGRAM, {});
    ASSERT_TRUE(quiz.waitForStarted(10000));
    bool running = false;
    // Generous: a loaded machine can be slow to start a program.
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && !running && quiz.state() == QProcess::Running;) {
        running = platform::IsProgramRunning("quiz", runtime.path());
        if (!running) QThread::msleep(50);
    }
    EXPECT_TRUE(running) << "quiz did not open its window (a message box waiting?), exit code " << quiz.exitCode()
                         << ": " << quiz.readAll().toStdString();
    quiz.kill();
    quiz.waitForFinished(5000);
}

}  // namespace

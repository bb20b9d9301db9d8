// Whole quizzes played in the quiz window with the mouse and keys, in each
// mode; a quiz saved and restored half-way; every option of the Options menu
// changed and saved.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "platform/Files.h"
#include "platform/gui/QtText.h"
#include "quiz/Numbers.h"
#include "quiz/Scores.h"
#include "tests/quiz/gui/QuizWindowFixture.h"
#include "tests/support/MenuLetters.h"

using namespace quiz;
using quizguitest::Options;
using quizguitest::QuizWindowTest;

namespace {

struct ModeCase {
    const char* name;
    int mode;
    int easy;
    int table;  // the mode's score table
};
class WholeQuiz : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WholeQuiz, TenQuestionsScoredAndKeptAsTheBest) {
    const ModeCase& m = GetParam();
    QuizWindowTest t(Options(0, m.mode, 10, 0, m.easy));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    for (int q = 0; q < 10; ++q) {
        ASSERT_NE(t.W().Photo(), nullptr);
        EXPECT_TRUE(t.W().Photo()->isVisible());
        EXPECT_TRUE(t.W().Photo()->PhotoLoaded());
        if (m.mode == 0) {
            EXPECT_EQ(t.W().MessageLine()->text(), "Type in Latin name.");
            EXPECT_EQ(t.W().MainButton()->text(), "Done");
        } else {
            EXPECT_FALSE(t.W().MainButton()->isVisible());
            for (int i = 0; i < 5; ++i) EXPECT_TRUE(t.W().AnswerButton(i)->isVisible());
        }
        t.Answer(q % 3 != 1);  // questions 2, 5 and 8 wrong
        if (q == 9) break;
        EXPECT_EQ(t.W().MainButton()->text(), QString("->Question %1").arg(q + 2));
        EXPECT_TRUE(t.W().MenuItem("mnuPlayViewDifferences")->isEnabled());
        if (m.mode == 0 && q % 2 == 0) t.PressEnter();  // Enter moves on too
        else t.ClickMain();
    }
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].text, "You got 7 out of 10.");
    EXPECT_EQ(t.W().Beeps(), 1);
    EXPECT_EQ(t.W().MainButton()->text(), "New Quiz");
    EXPECT_TRUE(t.W().MainButton()->isVisible());
    EXPECT_TRUE(!t.W().Photo() || !t.W().Photo()->isVisible());  // closed with the quiz

    const auto lines = t.UserLines();
    ASSERT_EQ(lines.size(), 14u + 1 + 8 + 2);
    EXPECT_EQ(lines[14], "Everything");
    EXPECT_EQ(lines[15 + m.table], " 1 ");
    EXPECT_EQ(lines[16 + m.table], "Ann                  ");
    EXPECT_EQ(lines[17 + m.table], NewScoreLine(10, 7));
}
INSTANTIATE_TEST_SUITE_P(Modes, WholeQuiz,
                         ::testing::Values(ModeCase{"TypedNames", 0, 0, 0}, ModeCase{"EnglishNames", 1, 0, 1},
                                           ModeCase{"HardChoice", 2, 0, 2}, ModeCase{"EasyChoice", 2, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuizWindow, AQuizSavedAfterThreeAnswersGoesOnAfterARestore) {
    QuizWindowTest t(Options(0, 2, 10));
    ASSERT_TRUE(t.Start());
    t.StartAs("Ann");
    for (int q = 0; q < 3; ++q) {
        t.Answer(q != 1);
        t.ClickMain();
    }
    t.Trigger("mnuFileSaveQuiz");  // in the middle of question 4
    EXPECT_EQ(platform::ReadLines(t.dir / "quizsave.txt").value(),
              (std::vector<std::string>{"Ann", " 0 ", " 2 ", t.dir / "Common.qzc", " 0 ", " 0 ", " 10 ", " 2 ", " 3 "}));

    t.Trigger("mnuOptionsModeTypeIn");  // another mode and player drop it
    t.Trigger("mnuPlayNewPlayer");
    t.TypeAndEnter("Bob");
    EXPECT_EQ(t.W().MainButton()->text(), "Done");
    EXPECT_EQ(t.quiz.engine.QuestionNumber, 0);

    t.Trigger("mnuFileRestoreQuiz");
    EXPECT_EQ(t.W().MainButton()->text(), "->Question 4");
    EXPECT_TRUE(t.W().MenuItem("mnuOptionsModeMultipleChoiceHard")->isChecked());
    EXPECT_FALSE(t.W().MenuItem("mnuOptionsModeTypeIn")->isChecked());
    EXPECT_EQ(t.W().AnswerButton(0)->text(), "Choice 1");
    t.ClickMain();
    for (int q = 3; q < 10; ++q) {
        t.Answer(true);
        if (q < 9) t.ClickMain();
    }
    EXPECT_EQ(t.prompter.messages.back().text, "You got 9 out of 10.");
    const auto lines = t.UserLines();
    EXPECT_EQ(lines[1], " 2 ");
    EXPECT_EQ(lines[18], "Ann                  ");
    EXPECT_EQ(lines[19], NewScoreLine(10, 9));
}

TEST(QuizWindow, NinetyNineAnswersRestoreTheHundredthQuestionWithoutArrow) {
    QuizWindowTest t(Options(0, 0, 100), quizguitest::Species(110));
    ASSERT_TRUE(t.Start());
    t.dir.WriteLines("quizsave.txt", {"Ann", " 0 ", " 0 ", "Common.qzc", " 0 ", " 0 ", " 100 ", " 50 ", " 99 "});
    t.Trigger("mnuFileRestoreQuiz");
    EXPECT_EQ(t.W().MainButton()->text(), "Question 100");
    t.ClickMain();
    t.Answer(true);
    EXPECT_EQ(t.prompter.messages.back().text, "You got 51 out of 100.");
}

// Each option command in turn: the line of quizuser.txt it saves, and the
// menu items checked afterwards.
struct OptionStep {
    const char* item;
    int line;  // 1-based option line that must hold `value`
    const char* value;
    std::vector<const char*> checked;
    std::vector<const char*> unchecked;
};

TEST(QuizWindow, EveryOptionIsSavedTheMomentItChanges) {
    quiztest::Folder f = quizguitest::Species(110);
    for (int k = 100; k < 120; ++k) f.CommonList.push_back("Fungus sp" + std::to_string(k));
    auto options = Options(0, 0, 10);
    options.push_back("Everything");  // a score section that every rewrite keeps
    for (int i = 0; i < 8; ++i) options.push_back(" 0 ");
    QuizWindowTest t(options, f);
    ASSERT_TRUE(t.Start());
    const std::vector<OptionStep> steps = {
        {"mnuOptionsNongilled", 1, " 1 ", {"mnuOptionsNongilled"}, {"mnuOptionsGilled"}},
        {"mnuOptionsGilled", 1, " 0 ", {"mnuOptionsGilled"}, {"mnuOptionsNongilled"}},
        {"mnuOptionsModeEnglishNames", 2, " 1 ", {"mnuOptionsModeEnglishNames"}, {"mnuOptionsModeTypeIn"}},
        {"mnuOptionsModeMultipleChoiceEasy", 14, " 1 ", {"mnuOptionsModeMultipleChoiceEasy"},
         {"mnuOptionsModeEnglishNames"}},
        {"mnuOptionsModeMultipleChoiceHard", 14, " 0 ", {"mnuOptionsModeMultipleChoiceHard"},
         {"mnuOptionsModeMultipleChoiceEasy"}},
        {"mnuOptionsModeTypeIn", 2, " 0 ", {"mnuOptionsModeTypeIn"}, {"mnuOptionsModeMultipleChoiceHard"}},
        {"mnuOptionsChooseNumberOfQuestions25Questions", 3, " 25 ", {"mnuOptionsChooseNumberOfQuestions25Questions"},
         {"mnuOptionsChooseNumberOfQuestions10Questions"}},
        {"mnuOptionsChooseNumberOfQuestions50Questions", 3, " 50 ", {"mnuOptionsChooseNumberOfQuestions50Questions"},
         {"mnuOptionsChooseNumberOfQuestions25Questions"}},
        {"mnuOptionsChooseNumberOfQuestions100Questions", 3, " 100 ",
         {"mnuOptionsChooseNumberOfQuestions100Questions"}, {"mnuOptionsChooseNumberOfQuestions50Questions"}},
        {"mnuOptionsChooseNumberOfQuestions10Questions", 3, " 10 ", {"mnuOptionsChooseNumberOfQuestions10Questions"},
         {"mnuOptionsChooseNumberOfQuestions100Questions"}},
        {"mnuOptionsShowCommonOnly", 13, "-1 ", {"mnuOptionsShowCommonOnly"}, {"mnuOptionsShowAllSpecies"}},
        {"mnuOptionsShowAllSpecies", 13, " 0 ", {"mnuOptionsShowAllSpecies"}, {"mnuOptionsShowCommonOnly"}},
        {"mnuOptionsAdvancedShortDescriptions", 4, " 1 ", {"mnuOptionsAdvancedShortDescriptions"}, {}},
        {"mnuOptionsAdvancedShortDescriptions", 4, " 0 ", {}, {"mnuOptionsAdvancedShortDescriptions"}},
        {"mnuOptionsAdvancedChooseFontForDescriptions", 7, "DejaVu Serif",
         {"mnuOptionsAdvancedChooseFontForDescriptions"}, {"mnuOptionsAdvancedDefaultFontForDescriptions"}},
        {"mnuOptionsAdvancedDefaultFontForDescriptions", 6, "-1 ", {"mnuOptionsAdvancedDefaultFontForDescriptions"},
         {"mnuOptionsAdvancedChooseFontForDescriptions"}},
        {"mnuOptionsIncreaseQuizSize", 5, " 1 ", {}, {}},
        {"mnuOptionsIncreaseQuizSize", 5, " 0 ", {}, {}},
    };
    t.W().fontChooser = [](const DescriptionFont&) { return DescriptionFont{"DejaVu Serif", 11, false, true}; };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        t.Trigger(step.item);
        const auto lines = t.UserLines();
        ASSERT_EQ(lines.size(), 23u);
        EXPECT_EQ(lines[static_cast<std::size_t>(step.line - 1)], step.value);
        EXPECT_EQ(lines[14], "Everything");
        for (const char* item : step.checked) EXPECT_TRUE(t.W().MenuItem(item)->isChecked()) << item;
        for (const char* item : step.unchecked) EXPECT_FALSE(t.W().MenuItem(item)->isChecked()) << item;
    }
    EXPECT_TRUE(t.prompter.messages.empty());
    EXPECT_EQ(t.W().windowTitle(), "Quiz Fendrel - All species");

    t.prompter.fileNames = {t.dir / "Common.qzc"};
    t.Trigger("mnuOptionsChooseCommonList");
    EXPECT_EQ(t.UserLines()[11], t.dir / "Common.qzc");
    EXPECT_EQ(t.UserLines()[12], "-1 ");
    EXPECT_EQ(t.W().windowTitle(), "Quiz Fendrel - Common.qzc");
}

TEST(QuizWindow, TheSizeItemGrowsAndShrinksTheWindowAndItsWriting) {
    QuizWindowTest t(Options(0, 2, 10));
    ASSERT_TRUE(t.Start());
    const QSize normal = t.W().centralWidget()->size();
    const int answerWidth = t.W().AnswerButton(0)->width();
    t.Trigger("mnuOptionsIncreaseQuizSize");
    EXPECT_EQ(t.W().MenuItem("mnuOptionsIncreaseQuizSize")->text(), "Decrease Quiz &Size");
    EXPECT_NEAR(t.W().centralWidget()->width(), normal.width() * 1.5, 1);
    EXPECT_NEAR(t.W().AnswerButton(0)->width(), answerWidth * 1.5, 1);
    EXPECT_EQ(t.W().MainButton()->font().pointSizeF(), 12);
    t.Trigger("mnuOptionsIncreaseQuizSize");
    EXPECT_EQ(t.W().centralWidget()->size(), normal);
    EXPECT_EQ(t.W().MainButton()->font().pointSizeF(), 8);
    EXPECT_EQ(t.W().AnswerBox()->font().pointSizeF(), 10);
}

TEST(QuizWindow, AnswerButtonsWaitForAQuestionAndTakeOneClick) {
    QuizWindowTest t(Options(0, 2, 10));
    ASSERT_TRUE(t.Start());
    t.ClickMain();  // the name prompt shows the buttons, which wait
    t.ClickAnswer(2);
    EXPECT_EQ(t.W().MarkBox(2)->pixmap().isNull(), true);
    t.TypeAndEnter("Ann");
    const int right = t.RightButton();
    t.ClickAnswer(right);
    EXPECT_FALSE(t.W().MarkBox(right)->pixmap().isNull());
    t.ClickAnswer((right + 1) % 5);  // ignored
    EXPECT_TRUE(t.W().MarkBox((right + 1) % 5)->pixmap().isNull());
    EXPECT_EQ(t.quiz.state.Score, 1);
    EXPECT_EQ(t.quiz.engine.QuestionNumber, 1);
}

// From the keyboard alone: Enter on the focused answer answers it, and the
// next Enter (the focus now on the main button) asks the next question.
TEST(QuizWindow, AnswersAndTheNextQuestionTakeOneEnterEach) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode == 1 ? "English names" : "multiple choice");
        QuizWindowTest t(Options(0, mode, 10));
        ASSERT_TRUE(t.Start());
        t.StartAs("Ann");
        for (int q = 0; q < 3; ++q) {
            const int right = t.RightButton();
            ASSERT_GE(right, 0);
            const int chosen = q == 1 ? (right + 1) % 5 : right;  // the second answer wrong
            t.W().AnswerButton(chosen)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(t.W().AnswerButton(chosen), Qt::Key_Return);
            EXPECT_FALSE(t.W().MarkBox(chosen)->pixmap().isNull()) << q;
            EXPECT_EQ(t.quiz.engine.QuestionNumber, q + 1);
            ASSERT_EQ(t.W().focusWidget(), t.W().MainButton()) << q;
            EXPECT_EQ(t.W().MainButton()->text(), QString("->Question %1").arg(q + 2));
            QTest::keyClick(t.W().MainButton(), Qt::Key_Return);
            EXPECT_FALSE(t.W().MainButton()->isVisible()) << q;  // a new question waits
            EXPECT_TRUE(t.W().MarkBox(chosen)->pixmap().isNull()) << q;
        }
        EXPECT_EQ(t.quiz.state.Score, 2);
        EXPECT_TRUE(t.prompter.messages.empty());
    }
}

// Each item of a menu has an access letter of its own, the size item in
// both its captions.
TEST(QuizWindow, MenuLettersAreUniqueWithinEachMenu) {
    for (int big : {0, 1}) {
        QuizWindowTest t(Options(0, 2, 10, 0, 0, big));
        ASSERT_TRUE(t.Start());
        for (const std::string& fault : testsupport::MenuBarLetterFaults(t.W().menuBar())) ADD_FAILURE() << fault;
    }
}

}  // namespace

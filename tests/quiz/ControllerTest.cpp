// The quiz window's behaviour without widgets: the main button's states, the
// answer buttons, the end of a quiz, missing photographs, the enough-species
// check at start-up, the option commands, the Scores and Help menus and a
// restored quiz, on a small data folder with a scripted random source.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Launcher.h"
#include "data/quizlabels/QuizLabels.h"
#include "quiz/Controller.h"
#include "quiz/Numbers.h"
#include "quiz/Options.h"
#include "quiz/PhotoWindow.h"
#include "quiz/Scores.h"
#include "quiz/SavedQuiz.h"
#include "tests/quiz/QuizFixture.h"

using namespace quiz;
using quiztest::Folder;
using quiztest::ManySpecies;
using quiztest::Pick;
using testsupport::TempDir;

namespace {

class FakeWindows : public QuizWindowServices {
public:
    int focus = 0, beeps = 0, scoreWindows = 0, abouts = 0, photoCloses = 0, ends = 0, compareCloses = 0;
    std::vector<CompareControls> compares;
    std::vector<std::pair<std::string, std::string>> photos;  // disk path, credit line
    std::optional<DescriptionFont> fontAnswer;
    std::vector<DescriptionFont> fontsAsked, fontsSet;

    void Refresh() override {}
    void FocusText2() override { ++focus; }
    void OpenPhoto(const std::string& path, const std::string& credit) override { photos.push_back({path, credit}); }
    void ClosePhoto() override { ++photoCloses; }
    void CloseCompare() override { ++compareCloses; }
    void Beep() override { ++beeps; }
    void ShowScoreWindow() override { ++scoreWindows; }
    void ShowAbout() override { ++abouts; }
    std::optional<DescriptionFont> ChooseFont(const DescriptionFont& current) override {
        fontsAsked.push_back(current);
        return fontAnswer;
    }
    void SetDescriptionFont(const DescriptionFont& font) override { fontsSet.push_back(font); }
    void ShowCompare(const CompareControls& controls) override { compares.push_back(controls); }
    char DecimalPoint() const override { return ','; }
    void EndProgram() override { ++ends; }
};

// 14 option lines: set, mode, questions, common only, easy; the rest as the
// fixture's defaults.
std::vector<std::string> Options(int set, int mode, int questions, int common = 0, int easy = 0) {
    auto lines = quiztest::DefaultQuizUser();
    lines[0] = NumberLine(set);
    lines[1] = NumberLine(mode);
    lines[2] = NumberLine(questions);
    lines[12] = NumberLine(common);
    lines[13] = NumberLine(easy);
    return lines;
}

Folder TwoSets(int gilled = 12, int nongilled = 12) {
    Folder f;
    f.Gilled = ManySpecies(gilled);
    f.Nongilled["bol"] = ManySpecies(nongilled, "Boletus");
    return f;
}

class Play : public ::testing::Test {
protected:
    TempDir dir;
    FakeWindows windows;
    platform::RecordingLauncher launcher;
    quiztest::ScriptedChance chance;
    platform::ScriptedPrompter prompter;
    QuizProgram quiz;
    QuizController c{quiz, chance, prompter, launcher, windows};

    bool Start(Folder folder = TwoSets(), bool photos = true) {
        quiztest::WriteFolder(dir, folder);
        if (photos) quiztest::WritePhotoFiles(dir);
        return c.FormLoad(dir.path(), platform::ScreenInfo{});
    }
    QuizControls& ctl() { return c.Controls(); }
    std::vector<std::string> UserLines() { return platform::ReadLines(dir / "quizuser.txt").value_or(std::vector<std::string>{}); }
    // Idle to an open question for player "Ann".
    void FirstQuestion() {
        c.Command1_Click();
        ctl().Text2 = "Ann";
        c.Command1_Click();
    }
    int RightButton() {
        for (int i = 0; i < 5; ++i)
            if (ctl().cmdAnswers[static_cast<std::size_t>(i)].Caption == quiz.state.TargetName) return i;
        return -1;
    }
};

TEST_F(Play, StartsIdleWithTheOptionsShownInTheMenus) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(quiz.state.QuizReady, kTrue);
    EXPECT_EQ(ctl().Command1, (ButtonState{"New Quiz", true, true}));
    EXPECT_EQ(ctl().Label1, kCopyrightLine);
    EXPECT_FALSE(ctl().Text2Visible);
    for (const auto& b : ctl().cmdAnswers) EXPECT_FALSE(b.Visible);
    EXPECT_FALSE(ctl().ViewDifferencesEnabled);
    EXPECT_EQ(ctl().Caption, "Quiz Fendrel - All Species");
    OptionChecks expected;
    expected.ShowAllSpecies = expected.Gilled = expected.TypeIn = expected.DefaultFont = true;
    expected.Questions = {true, false, false, false};
    EXPECT_EQ(ctl().Checks, expected);
    EXPECT_EQ(ctl().SizeItemCaption, "Increase Quiz Size");
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(Play, ANewPlayerNamesThemselfAndGetsATypeInQuestion) {
    ASSERT_TRUE(Start());
    c.Command1_Click();
    EXPECT_EQ(ctl().Label1, "Type Your Name.");
    EXPECT_EQ(ctl().Layout.Label1Font, 10);
    EXPECT_TRUE(ctl().Text2Visible);
    EXPECT_EQ(ctl().Command1.Caption, "OK");
    EXPECT_TRUE(windows.photos.empty());
    ctl().Text2 = "   ";
    c.Text2_KeyDown(13);  // Enter is the main button
    EXPECT_EQ(quiz.state.PlayerName, "Anonymous");
    EXPECT_EQ(ctl().Command1, (ButtonState{"Done", true, true}));
    EXPECT_EQ(ctl().Label1, "Type in Latin name.");
    EXPECT_EQ(ctl().Text2, "");
    ASSERT_EQ(windows.photos.size(), 1u);
    EXPECT_EQ(windows.photos[0].first, quiz.state.CurrentImagePath);
    EXPECT_EQ(windows.photos[0].second, "\xA9 Tester");
    EXPECT_EQ(quiz.state.PhotoShown, kTrue);
}

TEST_F(Play, OnlyTheLoopsOwnCaptionsDoAnything) {
    ASSERT_TRUE(Start());
    for (const char* caption : {"", "new quiz", "Done ", "Next"}) {
        ctl().Command1.Caption = caption;
        c.Command1_Click();
        EXPECT_EQ(ctl().Command1.Caption, caption);
    }
    EXPECT_TRUE(windows.photos.empty());
    quiz.state.PlayerName = "Ann";
    ctl().Command1.Caption = "->Question 7";
    c.Command1_Click();
    EXPECT_EQ(windows.photos.size(), 1u);
    EXPECT_EQ(ctl().Command1.Caption, "Done");
}

TEST_F(Play, TypedAnswersAreJudgedMarkedAndCounted) {
    ASSERT_TRUE(Start());
    FirstQuestion();
    ctl().Text2 = quiz.state.TargetName;
    c.Command1_Click();
    EXPECT_EQ(ctl().Label1, "Your answer is correct.");
    EXPECT_EQ(ctl().Image1[0], Mark::Right);
    EXPECT_EQ(quiz.state.Score, 1);
    EXPECT_EQ(ctl().Command1.Caption, "->Question 2");
    EXPECT_TRUE(ctl().ViewDifferencesEnabled);

    c.Text2_KeyDown(13);  // Enter between questions draws the next one
    EXPECT_EQ(ctl().Image1[0], Mark::None);
    EXPECT_FALSE(ctl().ViewDifferencesEnabled);
    EXPECT_EQ(ctl().Text2, "");
    const std::string asked = quiz.state.TargetName;
    ctl().Text2 = "Nothing like it";
    c.Command1_Click();
    EXPECT_EQ(ctl().Label1, "The correct answer is \r\n" + asked + ".");
    EXPECT_EQ(ctl().Image1[0], Mark::Wrong);
    EXPECT_EQ(quiz.state.Score, 1);
    EXPECT_EQ(quiz.engine.WrongChoice, "Nothing like");
}

TEST_F(Play, AWrongChoiceCanBeComparedUntilTheNextQuestion) {
    Folder f = TwoSets();
    f.QuizUser = Options(0, 2, 10);
    for (auto& s : f.Gilled) s.Sizes[0] = 1.5f;
    ASSERT_TRUE(Start(f));
    dir.WriteLines("quizlabels.txt", quizlabels::QuizLabelLines());
    c.ViewDifferences(1);  // nothing answered yet: the menu is off
    EXPECT_TRUE(windows.compares.empty());
    FirstQuestion();
    const int wrong = (RightButton() + 1) % 5;
    c.cmdAnswers_Click(wrong);
    c.ViewDifferences(2);
    ASSERT_EQ(windows.compares.size(), 1u);
    EXPECT_EQ(quiz.state.CompareShown, kTrue);
    const CompareControls& shown = windows.compares.back();
    EXPECT_EQ(shown.Caption, "Characters for Comparison");
    EXPECT_NE(shown.Titles[0].find(ctl().cmdAnswers[static_cast<std::size_t>(wrong)].Caption), std::string::npos);
    ASSERT_FALSE(shown.List1.empty());
    EXPECT_NE(shown.List1[0].find("1,5 cm"), std::string::npos) << shown.List1[0];
    EXPECT_EQ(c.Compare().List1, shown.List1);

    c.Command1_Click();  // the next question closes the comparison
    EXPECT_EQ(windows.compareCloses, 1);
    EXPECT_EQ(quiz.state.CompareShown, kFalse);
    EXPECT_TRUE(c.Compare().List1.empty());

    // Labels the quiz cannot read: a message, no window, the quiz goes on.
    c.cmdAnswers_Click(RightButton());
    std::remove((dir / "quizlabels.txt").c_str());
    prompter.messages.clear();
    c.ViewDifferences(1);
    EXPECT_EQ(windows.compares.size(), 1u);
    EXPECT_EQ(quiz.state.CompareShown, kFalse);
    EXPECT_EQ(prompter.messages.size(), 1u);
    EXPECT_FALSE(c.Ended());
}

TEST_F(Play, AnswerClicksCountOnlyWhileAQuestionWaits) {
    Folder f = TwoSets();
    f.QuizUser = Options(0, 2, 10);
    ASSERT_TRUE(Start(f));
    c.Command1_Click();  // the name prompt shows the answer buttons, but they wait for a question
    for (const auto& b : ctl().cmdAnswers) EXPECT_TRUE(b.Visible);
    c.cmdAnswers_Click(0);
    EXPECT_EQ(quiz.engine.QuestionNumber, 0);
    EXPECT_EQ(ctl().Image1[0], Mark::None);

    ctl().Text2 = "Ann";
    c.Command1_Click();
    EXPECT_FALSE(ctl().Command1.Visible);
    EXPECT_FALSE(ctl().Text2Visible);
    const int right = RightButton();
    ASSERT_GE(right, 0);
    c.cmdAnswers_Click(right);
    EXPECT_EQ(ctl().Image1[static_cast<std::size_t>(right)], Mark::Right);
    EXPECT_EQ(quiz.state.Score, 1);
    EXPECT_EQ(ctl().Command1, (ButtonState{"->Question 2", true, true}));
    c.cmdAnswers_Click((right + 1) % 5);  // a second click is ignored
    EXPECT_EQ(quiz.engine.QuestionNumber, 1);
    EXPECT_EQ(ctl().Image1[static_cast<std::size_t>((right + 1) % 5)], Mark::None);

    c.Command1_Click();
    EXPECT_FALSE(ctl().Command1.Visible);
    const int rightNow = RightButton();
    const int wrong = (rightNow + 2) % 5;
    c.cmdAnswers_Click(wrong);
    EXPECT_EQ(ctl().Image1[static_cast<std::size_t>(wrong)], Mark::Wrong);
    EXPECT_EQ(ctl().Image1[static_cast<std::size_t>(rightNow)], Mark::Arrow);
    EXPECT_EQ(quiz.engine.WrongChoice, ctl().cmdAnswers[static_cast<std::size_t>(wrong)].Caption);
}

TEST_F(Play, TheLastAnswerBeepsReportsKeepsTheScoreAndReturnsToIdle) {
    Folder f = TwoSets();
    f.QuizUser = Options(0, 2, 10);
    ASSERT_TRUE(Start(f));
    FirstQuestion();
    for (int q = 0; q < 10; ++q) {
        c.cmdAnswers_Click(q < 8 ? RightButton() : (RightButton() + 1) % 5);
        if (q < 9) c.Command1_Click();
    }
    EXPECT_EQ(windows.beeps, 1);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "You got 8 out of 10.");
    EXPECT_EQ(ctl().Command1, (ButtonState{"New Quiz", true, true}));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ctl().cmdAnswers[i].Caption, "Choice " + std::to_string(i + 1));
        EXPECT_EQ(ctl().Image1[i], Mark::None);
    }
    EXPECT_EQ(windows.photoCloses, 1);
    EXPECT_EQ(quiz.state.PhotoShown, kFalse);
    EXPECT_EQ(quiz.state.Score, 0);
    EXPECT_EQ(quiz.engine.QuestionNumber, 0);
    const auto lines = UserLines();
    ASSERT_EQ(lines.size(), 14u + 1 + 8 + 2);
    EXPECT_EQ(lines[14], "Everything");
    EXPECT_EQ(lines[17], " 1 ");  // gilled, hard multiple choice
    EXPECT_EQ(lines[18], "Ann                  ");
    EXPECT_EQ(lines[19], NewScoreLine(10, 8));
}

TEST_F(Play, AMissingPhotographLetsThePlayerGoOnWithAnUncountedQuestion) {
    ASSERT_TRUE(Start());
    const std::string firstPhoto = dir / ("Images_G/" + quiztest::MainPhoto(ManySpecies(1)[0]));
    ASSERT_TRUE(platform::RemoveFile(firstPhoto));
    chance.values = {Pick(0, 12), Pick(1, 12)};
    FirstQuestion();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(prompter.messages[0].text, MissingPhotoMessage(firstPhoto));
    ASSERT_EQ(windows.photos.size(), 1u);
    EXPECT_EQ(quiz.state.TargetName, "Fungus sp101");
    EXPECT_EQ(quiz.engine.QuestionNumber, 0);
    EXPECT_EQ(ctl().Command1.Caption, "Done");
}

TEST_F(Play, MissingPhotographsStopTheQuizAfterARunOrWhenCancelled) {
    ASSERT_TRUE(Start(TwoSets(), false));
    FirstQuestion();  // every answer is OK
    EXPECT_EQ(prompter.CountStartingWith("Error finding file or folder."), kMissingPhotosInARow);
    EXPECT_NE(prompter.messages.back().text.find("in a row are missing"), std::string::npos);
    EXPECT_TRUE(windows.photos.empty());
    EXPECT_EQ(ctl().Command1, (ButtonState{"New Quiz", true, true}));
    EXPECT_FALSE(c.Ended());

    prompter.answers = {platform::Answer::Cancel};
    c.Command1_Click();
    EXPECT_TRUE(c.Ended());
    EXPECT_EQ(windows.ends, 1);
}

TEST_F(Play, TooFewSpeciesSwitchTheSetOrEndTheQuiz) {
    ASSERT_TRUE(Start(TwoSets(5, 12)));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Sorry, not enough gilled species to make a quiz");
    EXPECT_EQ(quiz.state.options.NongilledSet, 1);
    EXPECT_TRUE(ctl().Checks.Nongilled);
    EXPECT_FALSE(ctl().Checks.Gilled);
    EXPECT_EQ(UserLines()[0], " 1 ");
}

TEST(PlayStart, BothSetsTooSmallEndTheQuizAtStartUp) {
    TempDir dir;
    quiztest::WriteFolder(dir, TwoSets(5, 4));
    FakeWindows windows;
    platform::RecordingLauncher launcher;
    quiztest::ScriptedChance chance;
    platform::ScriptedPrompter prompter;
    QuizProgram quiz;
    QuizController c{quiz, chance, prompter, launcher, windows};
    EXPECT_FALSE(c.FormLoad(dir.path(), platform::ScreenInfo{}));
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text, "Sorry, not enough nongilled species to make a quiz");
    EXPECT_EQ(windows.ends, 1);
}

TEST_F(Play, AModeCommandResetsTheWindowOnlyWhenTheModeChanges) {
    Folder f = TwoSets();
    f.QuizUser = Options(0, 2, 10);
    ASSERT_TRUE(Start(f));
    FirstQuestion();
    ASSERT_TRUE(platform::RemoveFile(dir / "quizuser.txt"));
    c.mnuOptionsModeMultipleChoiceHard_Click();
    EXPECT_EQ(windows.photoCloses, 0);  // the same mode: no reset
    EXPECT_EQ(UserLines().size(), 14u);  // but saved
    EXPECT_EQ(ctl().Command1, (ButtonState{"New Quiz", true, true}));
    EXPECT_EQ(quiz.engine.AwaitingAnswer, kFalse);

    c.mnuOptionsModeMultipleChoiceEasy_Click();
    EXPECT_EQ(windows.photoCloses, 1);
    EXPECT_TRUE(ctl().Checks.Easy);
    EXPECT_FALSE(ctl().Checks.Hard);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ctl().cmdAnswers[i], (ButtonState{"Choice " + std::to_string(i + 1), true, true}));
    EXPECT_EQ(UserLines()[13], " 1 ");
}

TEST_F(Play, FewerQuestionsEndARunningQuizOnlyOnceReached) {
    Folder f;
    f.Gilled = ManySpecies(60);
    f.QuizUser = Options(0, 0, 50);
    ASSERT_TRUE(Start(f));
    FirstQuestion();
    quiz.engine.QuestionNumber = 20;
    c.ChooseNumberOfQuestions(25);
    EXPECT_EQ(quiz.engine.QuestionNumber, 20);
    EXPECT_EQ(ctl().Command1.Caption, "Done");
    EXPECT_EQ(ctl().Checks.Questions, (std::array<bool, 4>{false, true, false, false}));

    c.ChooseNumberOfQuestions(50);
    quiz.engine.QuestionNumber = 30;
    c.ChooseNumberOfQuestions(25);
    EXPECT_EQ(quiz.engine.QuestionNumber, 0);
    EXPECT_EQ(ctl().Command1.Caption, "New Quiz");
    EXPECT_EQ(UserLines()[2], " 25 ");
}

TEST_F(Play, YourHighScoresAsksForTheNameFirst) {
    ASSERT_TRUE(Start());
    c.mnuScoresYourHighScores_Click();
    EXPECT_EQ(ctl().Label1, "Type your name.");
    EXPECT_EQ(ctl().Command1.Caption, "OK");
    EXPECT_TRUE(ctl().Text2Visible);
    EXPECT_EQ(windows.scoreWindows, 0);
    ctl().Text2 = "Ann";
    c.Command1_Click();
    EXPECT_EQ(windows.scoreWindows, 1);
    EXPECT_EQ(quiz.state.ShowAllScores, 0);
    EXPECT_EQ(ctl().Command1.Caption, "New Quiz");
    EXPECT_FALSE(ctl().Text2Visible);
    EXPECT_TRUE(windows.photos.empty());

    c.mnuScoresAllHighScores_Click();
    EXPECT_EQ(windows.scoreWindows, 2);
    EXPECT_EQ(quiz.state.ShowAllScores, 1);
}

TEST_F(Play, TheSizeItemSwitchesTheLayoutAndIsSaved) {
    ASSERT_TRUE(Start());
    c.mnuOptionsIncreaseQuizSize_Click();
    EXPECT_EQ(ctl().SizeItemCaption, "Decrease Quiz Size");
    EXPECT_EQ(ctl().Layout.Command1, (TwipRect{5220, 360, 1822, 562}));
    EXPECT_EQ(UserLines()[4], " 1 ");
    c.mnuOptionsIncreaseQuizSize_Click();
    EXPECT_EQ(ctl().SizeItemCaption, "Increase Quiz Size");
    EXPECT_EQ(ctl().Layout.cmdAnswers[2].width, 4094);
    EXPECT_EQ(UserLines()[4], " 0 ");
}

TEST_F(Play, TheDescriptionFontIsChosenKeptOrPutBack) {
    ASSERT_TRUE(Start());
    const auto before = UserLines();
    c.mnuOptionsAdvancedChooseFontForDescriptions_Click();  // cancelled
    EXPECT_TRUE(ctl().Checks.ChooseFont);
    ASSERT_EQ(windows.fontsSet.size(), 1u);
    EXPECT_EQ(windows.fontsSet[0].Name, "Times New Roman");
    EXPECT_EQ(UserLines(), before);

    windows.fontAnswer = DescriptionFont{" ", 11.6, true, false};
    c.mnuOptionsAdvancedChooseFontForDescriptions_Click();
    auto lines = UserLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 10),
              (std::vector<std::string>{" 0 ", "Times New Roman", " 12 ", "-1 ", " 0 "}));
    EXPECT_FALSE(ctl().Checks.DefaultFont);

    c.mnuOptionsAdvancedDefaultFontForDescriptions_Click();
    lines = UserLines();
    EXPECT_EQ(lines[5], "-1 ");
    EXPECT_EQ(lines[8], " 0 ");
    EXPECT_TRUE(ctl().Checks.DefaultFont);
    EXPECT_EQ(windows.fontsSet.back().Size, 10);
}

TEST_F(Play, ACommonListIsChosenThroughTheFileDialog) {
    Folder f = TwoSets();
    for (int k = 100; k < 110; ++k) f.CommonList.push_back("Fungus sp" + std::to_string(k));
    ASSERT_TRUE(Start(f));
    c.mnuOptionsChooseCommonList_Click();  // cancelled: nothing changes
    EXPECT_EQ(quiz.state.options.ShowCommonOnly, kFalse);
    EXPECT_EQ(prompter.prompts, std::vector<std::string>{"Choose Common List"});

    prompter.fileNames = {dir / "Common.qzc"};
    c.mnuOptionsChooseCommonList_Click();
    EXPECT_EQ(quiz.state.options.ShowCommonOnly, kTrue);
    EXPECT_EQ(ctl().Caption, "Quiz Fendrel - Common.qzc");
    EXPECT_TRUE(ctl().Checks.ShowCommonOnly);
    EXPECT_FALSE(ctl().Checks.ShowAllSpecies);
    EXPECT_EQ(UserLines()[11], dir / "Common.qzc");
    EXPECT_EQ(UserLines()[12], "-1 ");
    EXPECT_TRUE(prompter.messages.empty());

    // One line counts once, however many species it names: too few for a
    // quiz, so the check goes back to all species.
    dir.WriteLines("One.qzc", {"Fungus sp10"});
    prompter.fileNames = {dir / "One.qzc"};
    c.mnuOptionsChooseCommonList_Click();
    EXPECT_EQ(quiz.engine.set.CommonNames, std::vector<std::string>{"Fungus sp10"});
    EXPECT_EQ(prompter.messages.back().text, "Not enough gilled images of common species for this many questions");
    EXPECT_EQ(ctl().Caption, "Quiz Fendrel - All species");
    EXPECT_EQ(UserLines()[11], dir / "One.qzc");
    EXPECT_EQ(UserLines()[12], " 0 ");
}

TEST_F(Play, ShowHelpOpensQuizHtmThroughTheDesktop) {
    ASSERT_TRUE(Start());
    c.mnuHelpShowHelp_Click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("Quiz.htm is not in the data folder"), std::string::npos);
    EXPECT_TRUE(launcher.calls.empty());

    dir.Write("Quiz.htm", "<html></html>");
    c.mnuHelpShowHelp_Click();
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].kind, "file");
    EXPECT_EQ(launcher.calls[0].target, dir / "Quiz.htm");
    EXPECT_TRUE(c.LaunchLocal("  Quiz.htm "));
    EXPECT_EQ(launcher.calls[1].target, dir / "Quiz.htm");

    launcher.result = false;
    c.mnuHelpShowHelp_Click();
    EXPECT_EQ(prompter.messages.back().text,
              "Link procedure is not supported by your system\r\nClick on this file in Sorvanta folder\r\nQuiz.htm");
}

TEST_F(Play, ARestoredMultipleChoiceQuizTakesOverTheTypeInWindow) {
    ASSERT_TRUE(Start());
    dir.WriteLines("quizsave.txt", {"Ann", " 0 ", " 2 ", "Common.qzc", " 0 ", " 1 ", " 10 ", " 2 ", " 3 "});
    c.mnuFileRestoreQuiz_Click();
    EXPECT_TRUE(ctl().Checks.Easy);
    EXPECT_FALSE(ctl().Checks.TypeIn);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ctl().cmdAnswers[i], (ButtonState{"Choice " + std::to_string(i + 1), true, true}));
    EXPECT_EQ(ctl().Command1, (ButtonState{"->Question 4", true, true}));
    EXPECT_EQ(quiz.state.PlayerName, "Ann");
    EXPECT_EQ(UserLines()[1], " 2 ");

    c.Command1_Click();  // the restored quiz goes on with question 4
    EXPECT_EQ(quiz.engine.AwaitingAnswer, kTrue);
    EXPECT_EQ(quiz.engine.QuestionNumber, 3);
}

TEST_F(Play, ARestoreWithoutASavedQuizOnlyResetsTheWindow) {
    ASSERT_TRUE(Start());
    FirstQuestion();
    const QuizOptions before = quiz.state.options;
    c.mnuFileRestoreQuiz_Click();
    EXPECT_EQ(prompter.messages.back().text, kRestoreFailedMessage);
    EXPECT_EQ(ctl().Command1.Caption, "New Quiz");
    EXPECT_EQ(windows.photoCloses, 1);
    EXPECT_EQ(quiz.state.options, before);
    EXPECT_EQ(quiz.state.PlayerName, "Ann");
}

}  // namespace

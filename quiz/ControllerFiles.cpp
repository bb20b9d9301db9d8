// The quiz's start-up and its File, Scores and Help menus: the saved quiz,
// the high-score window, the help document and the about box.
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "quiz/Controller.h"
#include "quiz/Options.h"
#include "quiz/SavedQuiz.h"
#include "quiz/StartUp.h"
#include "store/RecordFile.h"

namespace quiz {

bool QuizController::FormLoad(const std::string& dataFolder, const platform::ScreenInfo& screen) {
    QuizState& s = quiz_.state;
    s.DataFolder = dataFolder;
    SetScreenMetrics(s, screen);
    const StartUpOutcome outcome = StartQuiz(quiz_, chance_, prompter_);
    if (!outcome.Ready) return false;
    SetMenuChecks();
    controls_.Caption = QuizWindowCaption(s.options);
    if (s.options.BigQuiz == 1) IncreaseSizeOfForm(controls_.Layout);
    ClearForm();
    CarryOutCheck(outcome.Check);
    return !ended_;
}

void QuizController::mnuFileExitProgram_Click() { EndProgram(); }

void QuizController::mnuFileSaveQuiz_Click() {
    if (!ended_) SaveQuiz(quiz_, prompter_);
}

void QuizController::mnuFileRestoreQuiz_Click() {
    if (ended_) return;
    ClearForm();
    const RestoreOutcome outcome = RestoreQuiz(quiz_, chance_, prompter_);
    if (!outcome.Restored) return;
    SetMenuChecks();
    controls_.Caption = QuizWindowCaption(quiz_.state.options);
    if (MultipleChoice()) AnswerButtonsReady();
    controls_.Command1.Caption = outcome.CommandCaption;
    controls_.Command1.Visible = true;
    CarryOutCheck(outcome.Check);
}

void QuizController::mnuScoresAllHighScores_Click() {
    if (ended_) return;
    quiz_.state.ShowAllScores = 1;
    services_.Refresh();
    services_.ShowScoreWindow();
}

void QuizController::mnuScoresYourHighScores_Click() {
    if (ended_) return;
    QuizState& s = quiz_.state;
    s.ShowAllScores = 0;
    if (!s.PlayerName.empty()) {
        services_.Refresh();
        services_.ShowScoreWindow();
        controls_.Label1.clear();
        controls_.Text2Visible = false;
        return;
    }
    controls_.Text2Visible = true;
    services_.FocusText2();
    controls_.Command1.Caption = "OK";
    controls_.Command1.Visible = true;
    SetMessage("Type your name.");
    s.ShowScoresAfterName = kTrue;
}

bool QuizController::LaunchLocal(const std::string& st) {
    return launcher_.OpenFile(platform::ResolvePath(quiz_.state.DataFolder, platform::TrimBlanks(st)));
}

void QuizController::mnuHelpShowHelp_Click() {
    if (ended_) return;
    const std::string path = platform::ResolvePath(quiz_.state.DataFolder, "Quiz.htm");
    if (!platform::FileExists(path)) {
        prompter_.MsgBox("The help document Quiz.htm is not in the data folder\r\n" +
                             store::PathForMessage(quiz_.state.DataFolder),
                         platform::Buttons::Ok, {}, platform::Icon::Warning);
        return;
    }
    if (!LaunchLocal("Quiz.htm"))
        prompter_.MsgBox("Link procedure is not supported by your system\r\nClick on this file in Sorvanta folder\r\nQuiz.htm",
                         platform::Buttons::Ok);
}

void QuizController::mnuHelpAboutQuiz_Click() {
    if (ended_) return;
    services_.Refresh();
    services_.ShowAbout();
}

}  // namespace quiz

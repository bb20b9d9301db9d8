#include "quiz/StartUp.h"

#include "quiz/Options.h"
#include "quiz/Scores.h"
#include "quiz/SpeciesData.h"

namespace quiz {

void SetScreenMetrics(QuizState& state, const platform::ScreenInfo& screen) {
    const platform::ScreenValues v = platform::GetScreenMetrics(screen);
    state.WorkArea = v.WorkArea;
    state.LargeScreen = v.LargeScreen != 0 ? "1" : "0";
}

StartUpOutcome StartQuiz(QuizProgram& quiz, Chance& chance, platform::Prompter& prompter) {
    StartUpOutcome outcome;
    QuizState& s = quiz.state;
    quiz.engine.SwitchedSet = {kFalse, kFalse};
    if (!GetUserOptions(s, prompter)) return outcome;
    GetHighScores(s, prompter);
    if (!LoadSpeciesSet(s.DataFolder, s.options, quiz.engine.set, chance, prompter)) return outcome;
    outcome.Check = CheckEnoughSpecies(s.options, quiz.engine);
    s.QuizReady = kTrue;
    outcome.Ready = true;
    return outcome;
}

}  // namespace quiz

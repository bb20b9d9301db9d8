#pragma once
// How the quiz starts: the screen metrics, and the order in which options,
// scores and species are read before the first quiz. (Its data folder is
// Sorvanta's: platform::FindDataFolder.)
#include "platform/Prompter.h"
#include "platform/ScreenMetrics.h"
#include "quiz/Chance.h"
#include "quiz/Questions.h"
#include "quiz/QuizState.h"

namespace quiz {

// WorkArea in twips and LargeScreen ("1" when 768 pixels fit the screen's
// height, else "0").
void SetScreenMetrics(QuizState& state, const platform::ScreenInfo& screen);

struct StartUpOutcome {
    bool Ready = false;   // false: a file the quiz needs could not be read (reported); the quiz closes
    EnoughDecision Check; // to carry out before the player starts
};

// The start-up after the data folder is known: the options (the window then
// sets its menu checks, caption and size from them), the high scores, the
// species of the set with its common list, and the enough-species check.
// QuizReady is set once the species are loaded. The window resets itself
// (Quiz.ClearForm) before it shows.
StartUpOutcome StartQuiz(QuizProgram& quiz, Chance& chance, platform::Prompter& prompter);

}  // namespace quiz

#pragma once
// Judging an answer: a typed Latin name, checked tolerantly against the
// species' accepted and alternate names, or a click on one of five answer
// buttons; and the main button, whose caption says what a click does.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Prompter.h"
#include "quiz/QuizState.h"

namespace quiz {

// What a click on the main button does, by its caption: a caption holding
// "Question" draws the next question; "New Quiz", "OK" and "Done" exactly
// start a quiz, take the player's name, judge a typed name; any other caption
// does nothing.
enum class MainButtonAction { Nothing, NextQuestion, NewQuiz, TakeName, JudgeTyped };
MainButtonAction MainButtonActionOf(std::string_view caption);

// The player's name from the name box: trimmed, "Anonymous" when empty.
std::string PlayerNameFromText(std::string_view text);

// The typed answer as judged: trimmed, and cut before a second blank, so
// "Amanita muscaria var. alba" is judged as "Amanita muscaria".
std::string NormaliseGuess(std::string_view text);

// Quiz.CheckGuess: 0 wrong, 1 the accepted name, 2 an alternate name;
// `badspell` becomes -1 when the answer is only close (and is otherwise left
// as it was). A name counts when it stands at the start of the line or at the
// start of a word of it (after a blank, "=" or ";") with its full epithet or
// one letter short; a misspelled name counts as close when more than 90
// percent of its four-letter windows find their letters, at most two
// differing, at the start of the line (the accepted name) or of an alternate
// name (after "=" or ";").
std::int16_t CheckGuess(std::string_view guess, std::string_view latinAll, Flag& badspell);

// The marks beside the answers.
enum class Mark { None, Right, Wrong, Arrow };
// The mark's picture in the data folder: "quizchec.bmp", "quizwron.bmp",
// "quizarro.bmp"; empty for None.
std::string MarkFileName(Mark mark);

// The message line after a typed answer (lines joined by CR LF).
std::string VerdictLabel(std::int16_t verdict, Flag badspell, std::string_view askedName);

// Line `index` (the species' index within category `code`) of the
// category's Latin-all file: the species' accepted name and its alternates.
// No value when the file cannot be read or lacks the line.
std::optional<std::string> LatinAllLine(const std::string& dataFolder, std::string_view code, std::int16_t index);

struct TypedVerdict {
    std::int16_t Verdict = 0;
    Flag Badspell = kFalse;
    std::string Label;        // for Label1
    Mark ImageMark = Mark::None;  // for Image1(0)
};

// "Done": judges the text of the answer box against the asked species'
// line of its Latin-all file, counts a right answer in Score and keeps a
// wrong one in WrongChoice. A Latin-all file that cannot be read (or lacks
// the line) is reported, and the answer is judged against the asked name
// alone. In the non-gilled set TargetIndex becomes the species' index within
// its category, as the line lookup leaves it. Counting the question is
// CountAnswer's (Scores.h).
TypedVerdict JudgeTypedAnswer(QuizProgram& quiz, std::string_view answerText, platform::Prompter& prompter);

struct ChoiceVerdict {
    bool Judged = false;  // false when no answer was awaited: nothing changed
    bool Right = false;
    std::array<Mark, 5> Marks{};  // the mark beside each answer button
};

// A click on answer button `button` whose five captions are `captions`:
// right when the caption is the asked name (multiple choice) or the asked
// species' English name (English names). Ignored unless AwaitingAnswer is -1.
ChoiceVerdict JudgeChoice(QuizProgram& quiz, int button, const std::array<std::string, 5>& captions);

}  // namespace quiz

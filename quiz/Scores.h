#pragma once
// Counting the questions of a quiz, ending it with the player's result, and
// the best results of every player kept in the score sections of
// quizuser.txt: one section per common-species list (or "Everything"), in it
// one table per species set and mode, one entry per player with the best
// score for each quiz length.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prompter.h"
#include "quiz/QuizState.h"

namespace quiz {

// "  7" for "7": a 3-character right-aligned field; a text of three or more
// characters comes back without the blanks around it, uncut.
std::string Ensure3(std::string_view strrg);
// The entry name: cut to 21 characters, then padded with blanks to 21; the
// caller's text becomes the result too.
std::string Ensure21(std::string& strrg);

// The section key: the file title of the common list up to its first "."
// while only common species are asked, else "Everything".
std::string ScoreKey(const QuizOptions& options);
// The table of the current options: [set][EasyMode + QuizMode].
int ModeIndex(const QuizOptions& options);
// The 1-based column of the field for a quiz length (1, 10, 19, 28); 0 for a
// length that has no field.
int ScoreColumn(int questionCount);
// A new ScoreLine: `score` in the field of `questionCount`, "  0" in the others.
std::string NewScoreLine(int questionCount, int score);

// Sorts entries left..right of one table by ScoreLine, byte order,
// ascending (the score window lists them from the last).
void QuickSortScores(ScoreTables& tables, int a, int b, int left, int right);

// The score sections after the 14 option lines of quizuser.txt, as read.
struct ScoreSection {
    std::string Key;
    std::size_t FirstLine = 0;  // index into the file's lines
    std::size_t LineCount = 0;
    ScoreTables Tables;
};
struct ScoreFile {
    std::vector<ScoreSection> Sections;
    // Index of the first line after the last whole section. The lines from
    // there on are blank, or damaged when Damaged is set.
    std::size_t End = 0;
    bool Damaged = false;
    std::size_t DamagedLine = 0;  // 1-based line of the file where reading stopped
};
ScoreFile ParseScoreFile(const std::vector<std::string>& lines);

// The lines of one section.
std::vector<std::string> SerializeScoreSection(const std::string& key, const ScoreTables& tables);

// Quiz.GetHighScores: loads the tables of the current key (empty when the
// file has no such section). A file that cannot be read, or score lines that
// are damaged before the key's section, are reported; the tables are then
// empty.
void GetHighScores(QuizState& state, platform::Prompter& prompter);

// Quiz.PutHighScores: rewrites quizuser.txt through a temporary copy with
// the current key's section from memory, in place of the old one or, when
// there is none, after the last whole section; every other line stays byte
// for byte. False (with a reason) when the file cannot be read or replaced.
bool PutHighScores(const QuizState& state, std::string* error = nullptr);
// The new bytes of quizuser.txt from its present ones (empty when there is
// none): the section of the options' key holds `tables`.
std::string WithHighScores(std::string_view bytes, const QuizOptions& options, const ScoreTables& tables);

// The caption of the main button between questions: "->Question 4", or
// "Question 100" before the hundredth.
std::string NextQuestionCaption(int questionNumber);

// Quiz.ProcessScores, first half: counts the answered question. When the
// quiz goes on, sets AwaitingAnswer to 0 and gives the main button's caption;
// when it ends, gives the message "You got 7 out of 10." for the window to
// show (after its beep) before it calls FinishQuiz.
struct AnswerCount {
    bool Ended = false;
    std::string Caption;     // the main button's caption while the quiz goes on
    std::string EndMessage;  // "You got X out of N."
};
AnswerCount CountAnswer(QuizState& state, QuizEngine& engine);

// The best-score update at the end of a quiz: the player's entry (the last
// one whose trimmed, upper-cased name equals the player's) gets the score in
// the field of the quiz length when it is better; a new player gets an
// entry, and PlayerName is cut and padded to 21 characters. The table is
// then sorted and written. True when the file was written; false when
// nothing changed or the write failed (reported; the tables in memory keep
// the new score).
bool UpdateBestScore(QuizState& state, platform::Prompter& prompter);

// The end of a quiz after its message: the best-score update, then Score,
// QuestionNumber and AwaitingAnswer back to 0.
void FinishQuiz(QuizState& state, QuizEngine& engine, platform::Prompter& prompter);

// The score window.
inline constexpr const char* kScoreHeader = "Number of Questions   10       25       50      100";
std::string ScoreWindowCaption(const QuizOptions& options);
struct ScoreRow {
    std::string Text;  // the 21-character name and the ScoreLine
    int Entry = 0;     // the entry of the current table the row shows
};
// The rows of the current table, its last entry first: all entries, or only
// the player's.
std::vector<ScoreRow> ScoreWindowRows(const QuizState& state, bool allScores);
// The height of the score list in twips when the window loads.
int ScoreListHeight(int entryCount, bool allScores);
// Removes entry `entry` of the current table and writes the scores; false
// (reported) when the write failed.
bool DeleteScoreEntry(QuizState& state, int entry, platform::Prompter& prompter);

}  // namespace quiz

#pragma once
// quizuser.txt: 14 option lines, then the high-score sections. The options
// are read once at start-up and the file is rewritten after every change,
// the score lines after line 14 kept byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Prompter.h"
#include "quiz/QuizState.h"

namespace quiz {

inline constexpr int kOptionLines = 14;
inline constexpr const char* kQuizUserFileName = "quizuser.txt";

// The path of quizuser.txt in the data folder.
std::string QuizUserPath(const std::string& dataFolder);

// The full path of a common-list value (option line 12, saved-quiz line 4):
// a value that does not start with "/" (or a drive letter and ":") names a
// file inside the data folder.
std::string CommonListFilePath(const std::string& dataFolder, const std::string& value);

// The options held by the first 14 lines. No value when there are fewer than
// 14 lines or a number line among 1 to 10 that is read holds no whole
// number; *badLine then names the 1-based line (15 when lines are missing).
// Lines 8 to 10 are read only when line 6 is 0. Values the quiz knows only
// as "anything else" are stored as the value they stand for: a set other
// than 0 as 1, a mode other than 0 or 2 as 1, line 13 other than -1 as 0,
// line 14 other than 1 (or outside multiple choice) as 0, lines 4 and 5
// other than 0 as 1.
std::optional<QuizOptions> ParseQuizOptions(const std::vector<std::string>& lines, const std::string& dataFolder,
                                             int* badLine = nullptr);

// The 14 option lines.
std::vector<std::string> SerializeQuizOptions(const QuizOptions& options);

// The new bytes of quizuser.txt from its present ones (empty when there is
// none): the 14 option lines of `options`, then every line after line 14.
std::string WithUserOptions(std::string_view bytes, const QuizOptions& options);
// Rewrites quizuser.txt through a temporary copy: the 14 option lines of
// `options`, then every line after line 14 of the file unchanged. A missing
// file gets the option lines alone; one that exists but cannot be read is
// left as it is (false, with a reason).
bool ChangeUserOptions(const std::string& dataFolder, const QuizOptions& options, std::string* error = nullptr);

// The same, reporting a failure to the player: the change stays in effect
// for this run.
bool SaveUserOptions(const QuizState& state, platform::Prompter& prompter);

// Reads the options at start-up. False (after a message naming the file and
// the problem) when quizuser.txt cannot be read or its options are damaged:
// the quiz then closes.
bool GetUserOptions(QuizState& state, platform::Prompter& prompter);

// The main window's caption: "Quiz Fendrel - " and the common list's file
// title while only common species are asked, else "All Species" after
// start-up or "All species" after the Use All Species menu item.
std::string QuizWindowCaption(const QuizOptions& options, bool afterAllSpeciesItem = false);

// The values a new quizuser.txt of the sample data starts with.
QuizOptions DeliveredQuizOptions();

}  // namespace quiz

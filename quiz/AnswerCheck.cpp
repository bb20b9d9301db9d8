#include "quiz/AnswerCheck.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "platform/Files.h"
#include "platform/Text.h"
#include "quiz/Questions.h"
#include "quiz/SpeciesData.h"
#include "store/RecordFile.h"

namespace quiz {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name of the line starts at its beginning or after a blank, "=" or ";";
// a match inside a word ("a muscaria" in "Amanita muscaria") is no name.
bool StartsWord(std::string_view text, std::size_t p) {
    return p == 0 || text[p - 1] == ' ' || text[p - 1] == '=' || text[p - 1] == ';';
}

// The 1-based position of the first occurrence of `guess` in `line` that
// starts a word; 0 when none.
std::size_t FindName(std::string_view line, std::string_view guess) {
    for (std::size_t p = line.find(guess); p != std::string_view::npos; p = line.find(guess, p + 1))
        if (StartsWord(line, p)) return p + 1;
    return 0;
}

// The length of a text's epithet: from after its first blank to the next
// blank or its end; 0 when it has no blank.
long EpithetLength(std::string_view t) {
    std::size_t blank = t.find(' ');
    if (blank == std::string_view::npos) return 0;
    std::string_view rest = t.substr(blank + 1);
    std::size_t next = rest.find(' ');
    return static_cast<long>(next == std::string_view::npos ? rest.size() : next);
}

std::string LowerLetters(std::string_view text) {
    std::string s(text);
    LeaveInAscii(s);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Two windows of four letters share at least two letters, in any order.
bool WindowsMatch(const char* a, const char* b) {
    std::array<int, 26> count{};
    for (int i = 0; i < 4; ++i) {
        ++count[static_cast<std::size_t>(a[i] - 'a')];
        --count[static_cast<std::size_t>(b[i] - 'a')];
    }
    int sum = 0;
    for (int c : count) sum += std::abs(c);
    return sum <= 4;
}

// Where in the letters-only line a name begins: shift 0 for the accepted
// name, and the letter index after each "=" or ";" for an alternate name.
// Shifts inside a name would let a fragment ("a muscaria") pass for one,
// since windows shifted by a letter still share three letters.
std::vector<std::size_t> NameShifts(std::string_view line) {
    std::vector<std::size_t> shifts{0};
    std::size_t letters = 0;
    for (char c : line) {
        if ((c == '=' || c == ';') && letters != shifts.back()) shifts.push_back(letters);
        if (IsLetter(c)) ++letters;
    }
    return shifts;
}

}  // namespace

MainButtonAction MainButtonActionOf(std::string_view caption) {
    if (caption.find("Question") != std::string_view::npos) return MainButtonAction::NextQuestion;
    if (caption == "New Quiz") return MainButtonAction::NewQuiz;
    if (caption == "OK") return MainButtonAction::TakeName;
    if (caption == "Done") return MainButtonAction::JudgeTyped;
    return MainButtonAction::Nothing;
}

std::string PlayerNameFromText(std::string_view text) {
    std::string name = platform::TrimBlanks(text);
    return name.empty() ? "Anonymous" : name;
}

std::string NormaliseGuess(std::string_view text) {
    std::string guess = platform::TrimBlanks(text);
    std::size_t first = guess.find(' ');
    if (first == std::string::npos) return guess;
    std::size_t second = guess.find(' ', first + 1);
    if (second != std::string::npos) guess.erase(second);
    return guess;
}

std::int16_t CheckGuess(std::string_view guess, std::string_view latinAll, Flag& badspell) {
    if (guess.empty()) return 0;
    const std::size_t blank = guess.find(' ');
    if (blank == std::string_view::npos) return 0;
    const std::string typedEpithet = platform::TrimBlanks(guess.substr(blank + 1));
    if (typedEpithet.size() < 3) return 0;
    const long typedLength = static_cast<long>(typedEpithet.size());

    const std::size_t j = FindName(latinAll, guess);
    if (j >= 1) {
        // The accepted name (at the start) or an alternate name later on,
        // with its full epithet or one letter short.
        const long d = EpithetLength(latinAll.substr(j - 1)) - typedLength;
        if (d > 1) return 0;
        if (d == 1) badspell = kTrue;
        return j == 1 ? 1 : 2;
    }
    const long d = EpithetLength(latinAll) - typedLength;
    if (latinAll.find(' ') != std::string_view::npos && d > 1) return 0;

    const std::string g = LowerLetters(guess);
    const std::string line = LowerLetters(latinAll);
    const std::size_t m = std::min(g.size(), line.size());
    if (m <= 3) return 0;
    for (std::size_t s : NameShifts(latinAll)) {
        if (s > line.size() - m) break;
        long matches = 0;
        for (std::size_t k = 0; k + 3 < m; ++k)
            if (WindowsMatch(g.data() + k, line.data() + s + k)) ++matches;
        if (matches * 100 / static_cast<long>(m - 3) > 90) {
            badspell = kTrue;
            return s == 0 ? 1 : 2;
        }
    }
    return 0;
}

std::string MarkFileName(Mark mark) {
    switch (mark) {
        case Mark::Right: return "quizchec.bmp";
        case Mark::Wrong: return "quizwron.bmp";
        case Mark::Arrow: return "quizarro.bmp";
        case Mark::None: break;
    }
    return {};
}

std::string VerdictLabel(std::int16_t verdict, Flag badspell, std::string_view askedName) {
    const std::string name = "\r\n" + std::string(askedName) + ".";
    const bool close = badspell == kTrue;
    if (verdict == 1) return close ? "Your answer is close to" + name : "Your answer is correct.";
    if (verdict == 2)
        return (close ? "Your answer is close to an alternate name for" : "You gave an alternate name for") + name;
    return "The correct answer is " + name;
}

std::optional<std::string> LatinAllLine(const std::string& dataFolder, std::string_view code, std::int16_t index) {
    auto lines = platform::ReadLines(LatinAllPath(dataFolder, code));
    if (!lines || index < 0 || static_cast<std::size_t>(index) >= lines->size()) return std::nullopt;
    return std::move((*lines)[static_cast<std::size_t>(index)]);
}

TypedVerdict JudgeTypedAnswer(QuizProgram& quiz, std::string_view answerText, platform::Prompter& prompter) {
    QuizState& s = quiz.state;
    const SpeciesSet& set = quiz.engine.set;
    const std::string guess = NormaliseGuess(answerText);
    const std::string asked = GetLatinName(s.CurrentImagePath);

    std::string latinAll = asked;
    if (s.TargetIndex >= 0 && s.TargetIndex < set.LatinCount) {
        std::string code(kGilledCode);
        if (s.options.NongilledSet != 0) {
            code = set.LatinCategories[static_cast<std::size_t>(s.TargetIndex)];
            std::int16_t within = 0;
            for (int k = 0; k < s.TargetIndex; ++k)
                if (set.LatinCategories[static_cast<std::size_t>(k)] == code) ++within;
            s.TargetIndex = within;
        }
        if (auto line = LatinAllLine(s.DataFolder, code, s.TargetIndex)) {
            latinAll = std::move(*line);
        } else {
            const std::string path = LatinAllPath(s.DataFolder, code);
            prompter.MsgBox("The names of the asked species cannot be read from\r\n" + store::PathForMessage(path) +
                                "\r\nYour answer is checked against " + asked + " alone.",
                            platform::Buttons::Ok, {}, platform::Icon::Warning);
        }
    }

    TypedVerdict v;
    v.Verdict = CheckGuess(guess, latinAll, v.Badspell);
    v.Label = VerdictLabel(v.Verdict, v.Badspell, asked);
    if (v.Verdict > 0) {
        v.ImageMark = Mark::Right;
        quiz.engine.WrongChoice.clear();
        ++s.Score;
    } else {
        v.ImageMark = Mark::Wrong;
        quiz.engine.WrongChoice = guess;
    }
    return v;
}

ChoiceVerdict JudgeChoice(QuizProgram& quiz, int button, const std::array<std::string, 5>& captions) {
    QuizState& s = quiz.state;
    QuizEngine& e = quiz.engine;
    ChoiceVerdict v;
    if (e.AwaitingAnswer != kTrue || button < 0 || button > 4) return v;
    const bool english = s.options.QuizMode == 1;
    std::string right;
    if (!english) right = GetLatinName(s.CurrentImagePath);
    else if (s.TargetIndex >= 0 && s.TargetIndex < e.set.LatinCount)
        right = e.set.EnglishNames[static_cast<std::size_t>(s.TargetIndex)];
    const auto b = static_cast<std::size_t>(button);
    v.Judged = true;
    v.Right = captions[b] == right;
    e.AwaitingAnswer = kFalse;  // a second click waits for the next question
    if (v.Right) {
        v.Marks[b] = Mark::Right;
        e.WrongChoice.clear();
        ++s.Score;
        return v;
    }
    e.WrongChoice = english ? s.AnswerNames[b] : captions[b];
    v.Marks[b] = Mark::Wrong;
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (captions[i] == right) v.Marks[i] = Mark::Arrow;
    return v;
}

}  // namespace quiz

#include "quiz/Scores.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "quiz/Numbers.h"
#include "quiz/Options.h"
#include "quiz/QuizFile.h"
#include "store/TextHelpers.h"

namespace quiz {
namespace {

constexpr int kLineWidth = 30;

ScoreTable& CurrentTable(QuizState& state) {
    return state.HighScores[static_cast<std::size_t>(state.options.NongilledSet != 0 ? 1 : 0)]
                           [static_cast<std::size_t>(ModeIndex(state.options))];
}
const ScoreTable& CurrentTable(const QuizState& state) {
    return state.HighScores[static_cast<std::size_t>(state.options.NongilledSet != 0 ? 1 : 0)]
                           [static_cast<std::size_t>(ModeIndex(state.options))];
}

std::string PlayerKey(std::string_view name) { return platform::UpperCase(platform::TrimBlanks(name)); }

// Ends the last line copied when the file's last line had no line end. A
// lone CR there is half of one (the readers take it as the end): it gets
// its LF, not a second CR, which would become part of the line.
void EndLine(std::string& out) {
    if (out.empty() || out.back() == '\n') return;
    out += out.back() == '\r' ? "\n" : "\r\n";
}

}  // namespace

std::string Ensure3(std::string_view strrg) {
    switch (strrg.size()) {
        case 0: return "   ";
        case 1: return "  " + std::string(strrg);
        case 2: return " " + std::string(strrg);
        default: return platform::TrimBlanks(strrg);
    }
}

std::string Ensure21(std::string& strrg) {
    if (strrg.size() > 21) strrg.resize(21);
    strrg = store::PadRight(strrg, 21);
    return strrg;
}

std::string ScoreKey(const QuizOptions& options) {
    if (options.ShowCommonOnly != kTrue) return "Everything";
    std::string title = platform::Utf8ToCp1252(platform::FileTitle(options.CommonListFile));
    if (std::size_t dot = title.find('.'); dot != std::string::npos) title.erase(dot);
    return title;
}

int ModeIndex(const QuizOptions& options) {
    const int m = options.EasyMode + options.QuizMode;
    return m < 0 ? 0 : (m > 3 ? 3 : m);
}

int ScoreColumn(int questionCount) {
    switch (questionCount) {
        case 10: return 1;
        case 25: return 10;
        case 50: return 19;
        case 100: return 28;
        default: return 0;
    }
}

std::string NewScoreLine(int questionCount, int score) {
    const int column = ScoreColumn(questionCount);
    std::string line;
    for (int field = 1; field <= 28; field += 9) {
        if (field > 1) line += "      ";
        line += field == column ? Ensure3(platform::IntText(score)) : "  0";
    }
    return line;
}

void QuickSortScores(ScoreTables& tables, int a, int b, int left, int right) {
    ScoreTable& table = tables[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    if (left >= right) return;
    std::vector<std::string> keys;
    keys.reserve(table.size());
    for (const auto& e : table) keys.push_back(e.Line);
    store::detail::QuickSortWithKeys(table, keys, left, right);
}

ScoreFile ParseScoreFile(const std::vector<std::string>& lines) {
    ScoreFile file;
    const std::size_t n = lines.size();
    std::size_t i = std::min<std::size_t>(kOptionLines, n);
    file.End = i;
    while (i < n) {
        bool restBlank = true;
        for (std::size_t k = i; k < n && restBlank; ++k) restBlank = lines[k].empty();
        if (restBlank) break;
        ScoreSection section;
        section.FirstLine = i;
        section.Key = lines[i++];
        bool whole = true;
        for (std::size_t g = 0; g < 2 && whole; ++g) {
            for (std::size_t m = 0; m < 4 && whole; ++m) {
                std::optional<std::int16_t> count;
                if (i < n) count = WholeNumber(lines[i]);
                if (!count || *count < 0 || i + 1 + 2 * static_cast<std::size_t>(*count) > n) {
                    whole = false;
                    file.DamagedLine = i + 1;
                    break;
                }
                ++i;
                ScoreTable& table = section.Tables[g][m];
                for (int e = 0; e < *count; ++e, i += 2) table.push_back({lines[i], lines[i + 1]});
            }
        }
        if (!whole) {
            file.Damaged = true;
            break;
        }
        section.LineCount = i - section.FirstLine;
        file.Sections.push_back(std::move(section));
        file.End = i;
    }
    return file;
}

std::vector<std::string> SerializeScoreSection(const std::string& key, const ScoreTables& tables) {
    std::vector<std::string> lines{key};
    for (const auto& set : tables)
        for (const auto& table : set) {
            lines.push_back(NumberLine(static_cast<long long>(table.size())));
            for (const auto& e : table) {
                lines.push_back(e.Name);
                lines.push_back(e.Line);
            }
        }
    return lines;
}

void GetHighScores(QuizState& state, platform::Prompter& prompter) {
    state.HighScores = ScoreTables{};
    auto lines = platform::ReadLines(QuizUserPath(state.DataFolder));
    if (!lines) {
        prompter.MsgBox("The high scores cannot be read from quizuser.txt.", platform::Buttons::Ok, {},
                        platform::Icon::Warning);
        return;
    }
    const ScoreFile file = ParseScoreFile(*lines);
    const std::string key = ScoreKey(state.options);
    for (const auto& section : file.Sections)
        if (section.Key == key) {
            state.HighScores = section.Tables;
            return;
        }
    if (file.Damaged)
        prompter.MsgBox("The high scores in quizuser.txt cannot be read from line " +
                            platform::IntText(static_cast<long long>(file.DamagedLine)) +
                            " on.\r\nThose lines are kept as they are; new scores are written before them.",
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
}

bool PutHighScores(const QuizState& state, std::string* error) {
    return RewriteQuizFile(
        QuizUserPath(state.DataFolder),
        [&](std::string_view bytes) { return WithHighScores(bytes, state.options, state.HighScores); }, error);
}

std::string WithHighScores(std::string_view bytes, const QuizOptions& options, const ScoreTables& tables) {
    const auto raw = RawLines(bytes);
    std::vector<std::string> texts;
    texts.reserve(raw.size());
    for (auto r : raw) texts.push_back(LineText(r));
    const ScoreFile file = ParseScoreFile(texts);

    std::string out;
    out.reserve(bytes.size() + 1024);
    // A file without its option lines gets those in force.
    if (raw.size() < static_cast<std::size_t>(kOptionLines)) out += platform::JoinLines(SerializeQuizOptions(options));
    else
        for (std::size_t i = 0; i < static_cast<std::size_t>(kOptionLines); ++i) out.append(raw[i]);

    const std::string key = ScoreKey(options);
    std::size_t cut = file.End, resume = file.End;  // where the section goes, where copying resumes
    for (const auto& section : file.Sections)
        if (section.Key == key) {
            cut = section.FirstLine;
            resume = section.FirstLine + section.LineCount;
            break;
        }
    for (std::size_t i = kOptionLines; i < cut && i < raw.size(); ++i) out.append(raw[i]);
    EndLine(out);
    out += platform::JoinLines(SerializeScoreSection(key, tables));
    for (std::size_t i = std::max<std::size_t>(resume, kOptionLines); i < raw.size(); ++i) out.append(raw[i]);
    return out;
}

std::string NextQuestionCaption(int questionNumber) {
    if (questionNumber == 99) return "Question 100";
    return "->Question " + platform::IntText(questionNumber + 1);
}

AnswerCount CountAnswer(QuizState& state, QuizEngine& engine) {
    AnswerCount count;
    if (engine.QuestionNumber + 1 < state.options.QuestionCount) {
        ++engine.QuestionNumber;
        engine.AwaitingAnswer = kFalse;
        count.Caption = NextQuestionCaption(engine.QuestionNumber);
        return count;
    }
    count.Ended = true;
    count.EndMessage = "You got " + platform::IntText(state.Score) + " out of " +
                       platform::IntText(state.options.QuestionCount) + ".";
    return count;
}

bool UpdateBestScore(QuizState& state, platform::Prompter& prompter) {
    const int column = ScoreColumn(state.options.QuestionCount);
    if (column == 0) return false;  // a quiz length without a field of its own keeps no best score
    ScoreTable& table = CurrentTable(state);
    const std::string player = PlayerKey(state.PlayerName);
    int found = -1;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (PlayerKey(table[i].Name) == player) found = static_cast<int>(i);
    if (found >= 0) {
        std::string& line = table[static_cast<std::size_t>(found)].Line;
        const std::string score = Ensure3(platform::IntText(state.Score));
        std::string padded = store::PadRight(line, kLineWidth);
        if (state.Score <= LeadingNumber(padded.substr(static_cast<std::size_t>(column - 1), 3))) return false;
        padded.replace(static_cast<std::size_t>(column - 1), 3, score);
        line = padded;
    } else {
        if (table.size() >= static_cast<std::size_t>(kMaxCount)) return false;
        if (state.PlayerName.size() > 21) state.PlayerName.resize(21);
        table.push_back({Ensure21(state.PlayerName), NewScoreLine(state.options.QuestionCount, state.Score)});
    }
    const int g = state.options.NongilledSet != 0 ? 1 : 0, m = ModeIndex(state.options);
    if (table.size() > 1) QuickSortScores(state.HighScores, g, m, 0, static_cast<int>(table.size()) - 1);
    std::string error;
    if (PutHighScores(state, &error)) return true;
    prompter.MsgBox("Your score could not be saved in quizuser.txt:\r\n" + platform::Utf8ToCp1252(error),
                    platform::Buttons::Ok, {}, platform::Icon::Warning);
    return false;
}

void FinishQuiz(QuizState& state, QuizEngine& engine, platform::Prompter& prompter) {
    UpdateBestScore(state, prompter);
    state.Score = 0;
    engine.QuestionNumber = 0;
    engine.AwaitingAnswer = kFalse;
}

std::string ScoreWindowCaption(const QuizOptions& o) {
    std::string caption = o.ShowCommonOnly == kTrue
                              ? "'" + platform::Utf8ToCp1252(platform::FileTitle(o.CommonListFile)) + "' "
                              : "'All species' ";
    caption += "scores for ";
    caption += o.NongilledSet != 0 ? "Nongilled " : "Gilled ";
    caption += "Mushrooms ";
    if (o.QuizMode == 0) caption += "Type-in ";
    else if (o.QuizMode == 1) caption += "English Names ";
    else caption += std::string("Multiple Choice ") + (o.EasyMode == 1 ? "Easy " : "Hard ");
    return caption + "Mode.";
}

std::vector<ScoreRow> ScoreWindowRows(const QuizState& state, bool allScores) {
    const ScoreTable& table = CurrentTable(state);
    const std::string player = PlayerKey(state.PlayerName);
    std::vector<ScoreRow> rows;
    for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i) {
        const ScoreEntry& e = table[static_cast<std::size_t>(i)];
        if (!allScores && PlayerKey(e.Name) != player) continue;
        std::string name = e.Name;
        rows.push_back({Ensure21(name) + e.Line, i});
    }
    return rows;
}

int ScoreListHeight(int entryCount, bool allScores) {
    if (!allScores) return 330;
    return entryCount < 9 ? 330 * entryCount : 2640;
}

bool DeleteScoreEntry(QuizState& state, int entry, platform::Prompter& prompter) {
    ScoreTable& table = CurrentTable(state);
    if (entry < 0 || static_cast<std::size_t>(entry) >= table.size()) return false;
    table.erase(table.begin() + entry);
    std::string error;
    if (PutHighScores(state, &error)) return true;
    prompter.MsgBox("The scores could not be saved in quizuser.txt:\r\n" + platform::Utf8ToCp1252(error),
                    platform::Buttons::Ok, {}, platform::Icon::Warning);
    return false;
}

}  // namespace quiz

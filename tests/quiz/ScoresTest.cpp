// Counting questions and keeping the best scores in quizuser.txt.
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "quiz/Numbers.h"
#include "quiz/Options.h"
#include "quiz/Scores.h"
#include "tests/quiz/QuizFixture.h"

using namespace quiz;
using testsupport::TempDir;

namespace {

TEST(ScoreFields, Ensure3AndEnsure21) {
    EXPECT_EQ(Ensure3(""), "   ");
    EXPECT_EQ(Ensure3("7"), "  7");
    EXPECT_EQ(Ensure3("10"), " 10");
    EXPECT_EQ(Ensure3("100"), "100");
    EXPECT_EQ(Ensure3(" 7 "), "7");  // the length counts before the blanks go
    EXPECT_EQ(Ensure3("1234"), "1234");
    std::string name = "Bartholomew Fitzgerald-Hargreaves";
    EXPECT_EQ(Ensure21(name), "Bartholomew Fitzgeral");
    EXPECT_EQ(name, "Bartholomew Fitzgeral");
    std::string shortName = "Ann";
    EXPECT_EQ(Ensure21(shortName), "Ann" + std::string(18, ' '));
}

TEST(ScoreFields, LinesKeysAndTables) {
    EXPECT_EQ(NewScoreLine(10, 7), "  7        0        0        0");
    EXPECT_EQ(NewScoreLine(100, 100), "  0        0        0      100");
    EXPECT_EQ(NewScoreLine(25, 12), "  0       12        0        0");
    QuizOptions o;
    EXPECT_EQ(ScoreKey(o), "Everything");
    o.CommonListFile = "/data/My.a.qzc";
    EXPECT_EQ(ScoreKey(o), "Everything");
    o.ShowCommonOnly = kTrue;
    EXPECT_EQ(ScoreKey(o), "My");
    o.CommonListFile = "/data/Everything.qzc";
    EXPECT_EQ(ScoreKey(o), "Everything");  // shares the all-species section
    o.CommonListFile = "/data/NoDot";
    EXPECT_EQ(ScoreKey(o), "NoDot");
    o.QuizMode = 2;
    o.EasyMode = 1;
    EXPECT_EQ(ModeIndex(o), 3);
}

TEST(ScoreSort, AscendingByScoreLineNotStable) {
    ScoreTables tables;
    auto& t = tables[0][2];
    t = {{"a", NewScoreLine(10, 9)}, {"b", NewScoreLine(10, 3)}, {"c", NewScoreLine(25, 20)}, {"d", NewScoreLine(10, 10)}};
    QuickSortScores(tables, 0, 2, 0, 3);
    std::string order;
    for (const auto& e : t) order += e.Name;
    // Right-aligned fields make byte order numeric order ("  9" < " 10"); the
    // entry without a 10-question score comes first.
    EXPECT_EQ(order, "cbad");
}

// quizuser.txt with two sections before and one after the "Everything" one,
// a final line without its line end.
std::string ScoreFileBytes(const std::vector<std::string>& options) {
    std::vector<std::string> lines = options;
    auto section = [&](const std::string& key, const std::string& who, int score) {
        ScoreTables t;
        t[0][0] = {{who + std::string(21 - who.size(), ' '), NewScoreLine(10, score)}};
        auto s = SerializeScoreSection(key, t);
        lines.insert(lines.end(), s.begin(), s.end());
    };
    section("Spring", "Rosa", 4);
    section("Everything", "Ann", 5);
    section("Autumn", "Lee", 6);
    std::string bytes = platform::JoinLines(lines);
    bytes.pop_back();
    bytes.pop_back();
    return bytes;
}

struct ScoreFolder {
    TempDir dir;
    QuizState state;
    platform::ScriptedPrompter prompter;
    ScoreFolder() {
        dir.Write("quizuser.txt", ScoreFileBytes(quiztest::DefaultQuizUser()));
        state.DataFolder = dir.path();
        EXPECT_TRUE(GetUserOptions(state, prompter));
        GetHighScores(state, prompter);
    }
    std::vector<std::string> Lines() const { return platform::ReadLines(dir / "quizuser.txt").value(); }
    // Ends a quiz of `count` questions with `score` right for `player`.
    bool End(const std::string& player, int count, int score) {
        state.PlayerName = player;
        state.options.QuestionCount = static_cast<std::int16_t>(count);
        state.Score = static_cast<std::int16_t>(score);
        return UpdateBestScore(state, prompter);
    }
};

TEST(HighScores, LoadsTheTablesOfTheKey) {
    ScoreFolder f;
    ASSERT_EQ(f.state.HighScores[0][0].size(), 1u);
    EXPECT_EQ(f.state.HighScores[0][0][0].Line, NewScoreLine(10, 5));
    f.state.options.ShowCommonOnly = kTrue;
    f.state.options.CommonListFile = "/x/Autumn.list.qzc";
    GetHighScores(f.state, f.prompter);
    EXPECT_EQ(f.state.HighScores[0][0][0].Name.substr(0, 3), "Lee");
    f.state.options.CommonListFile = "/x/Winter.qzc";
    GetHighScores(f.state, f.prompter);
    EXPECT_TRUE(f.state.HighScores[0][0].empty());
    EXPECT_TRUE(f.prompter.messages.empty());
}

TEST(HighScores, ANewPlayersEntryIsSortedInAndItsSectionRewrittenInPlace) {
    ScoreFolder f;
    const std::string before = f.dir.Read("quizuser.txt");
    ASSERT_TRUE(f.End("Bob", 10, 7));
    EXPECT_EQ(f.state.PlayerName, "Bob" + std::string(18, ' '));
    const auto lines = f.Lines();
    // Options and the Spring section unchanged; Everything now holds two
    // entries, Ann (5) before Bob (7); Autumn follows byte for byte.
    const auto old = platform::SplitLines(before);
    EXPECT_TRUE(std::equal(old.begin(), old.begin() + 14 + 11, lines.begin()));
    EXPECT_EQ(lines[25], "Everything");
    EXPECT_EQ(lines[26], " 2 ");
    EXPECT_EQ(lines[27].substr(0, 3), "Ann");
    EXPECT_EQ(lines[29], "Bob" + std::string(18, ' '));
    EXPECT_EQ(lines[30], "  7        0        0        0");
    const std::string autumnOnwards = before.substr(before.find("Autumn"));
    EXPECT_EQ(f.dir.Read("quizuser.txt").substr(f.dir.Read("quizuser.txt").find("Autumn")), autumnOnwards);
}

TEST(HighScores, OnlyABetterScoreIsWrittenAndOnlyInItsField) {
    ScoreFolder f;
    ASSERT_TRUE(f.End("Bob", 10, 7));
    const std::string once = f.dir.Read("quizuser.txt");
    EXPECT_FALSE(f.End("  BOB ", 10, 7));
    EXPECT_EQ(f.dir.Read("quizuser.txt"), once);
    ASSERT_TRUE(f.End("bob", 10, 9));
    ASSERT_TRUE(f.End("Bob", 25, 12));
    ASSERT_TRUE(f.End("Bob", 100, 100));
    const auto& table = f.state.HighScores[0][0];
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].Line, "  9       12        0      100");
    // Reading the file back gives the same tables.
    QuizState again = f.state;
    GetHighScores(again, f.prompter);
    EXPECT_EQ(again.HighScores, f.state.HighScores);
}

TEST(HighScores, ALongNameIsCutAndFoundAgainInTheSameRun) {
    ScoreFolder f;
    const std::string longName = "Bartholomew Fitzgerald-Hargreaves";
    ASSERT_TRUE(f.End(longName, 10, 3));
    EXPECT_EQ(f.state.PlayerName, "Bartholomew Fitzgeral");
    ASSERT_TRUE(f.End(f.state.PlayerName, 10, 4));
    EXPECT_EQ(f.state.HighScores[0][0].size(), 2u);
    // Typed again at a later name prompt it is compared uncut: a second entry.
    ASSERT_TRUE(f.End(longName, 10, 1));
    EXPECT_EQ(f.state.HighScores[0][0].size(), 3u);
}

TEST(HighScores, AMissingSectionIsAppendedWithItsEightCounts) {
    ScoreFolder f;
    f.state.options.ShowCommonOnly = kTrue;
    f.state.options.CommonListFile = f.dir / "Winter.qzc";
    f.state.options.NongilledSet = 1;
    f.state.options.QuizMode = 2;
    GetHighScores(f.state, f.prompter);
    const std::string before = f.dir.Read("quizuser.txt");
    ASSERT_TRUE(f.End("Ann", 10, 8));
    const std::string after = f.dir.Read("quizuser.txt");
    // The old last line gets its line end, then the new section follows.
    EXPECT_EQ(after.substr(0, before.size()), before);
    std::vector<std::string> tail = platform::SplitLines(after.substr(before.size() + 2));
    std::vector<std::string> expected{"Winter", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 1 ",
                                      "Ann" + std::string(18, ' '), "  8        0        0        0", " 0 "};
    EXPECT_EQ(tail, expected);
}

// A last line ended by a lone CR (its LF lost) reads without it; a section
// added after it gives it the LF it lacks, where a second CR once became
// part of the last score line.
TEST(HighScores, ASectionAddedAfterALastLineEndingInALoneCRLeavesThatLineAsItRead) {
    ScoreFolder f;
    f.dir.Write("quizuser.txt", ScoreFileBytes(quiztest::DefaultQuizUser()) + "\r");
    const std::vector<std::string> before = f.Lines();
    f.state.options.ShowCommonOnly = kTrue;
    f.state.options.CommonListFile = f.dir / "Winter.qzc";
    GetHighScores(f.state, f.prompter);
    ASSERT_TRUE(f.End("Ann", 10, 8));
    const std::vector<std::string> after = f.Lines();
    ASSERT_GT(after.size(), before.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size())),
              before);
    EXPECT_EQ(after[before.size()], "Winter");
}

TEST(HighScores, DamagedScoreLinesAreKeptAndNewScoresGoBeforeThem) {
    TempDir dir;
    auto lines = quiztest::DefaultQuizUser();
    lines.insert(lines.end(), {"Everything", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "Broken", " x ",
                               "rest"});
    dir.WriteLines("quizuser.txt", lines);
    QuizState state;
    state.DataFolder = dir.path();
    platform::ScriptedPrompter prompter;
    ASSERT_TRUE(GetUserOptions(state, prompter));
    state.options.QuizMode = 1;
    GetHighScores(state, prompter);  // Everything is found before the damage: no word
    EXPECT_TRUE(prompter.messages.empty());
    state.options.ShowCommonOnly = kTrue;
    state.options.CommonListFile = "/x/Mine.qzc";
    GetHighScores(state, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].text.find("line 25"), std::string::npos);
    state.PlayerName = "Ann";
    state.Score = 6;
    ASSERT_TRUE(UpdateBestScore(state, prompter));
    auto written = platform::ReadLines(dir / "quizuser.txt").value();
    EXPECT_EQ(written[23], "Mine");
    EXPECT_EQ(std::vector<std::string>(written.end() - 3, written.end()),
              (std::vector<std::string>{"Broken", " x ", "rest"}));
    GetHighScores(state, prompter);
    EXPECT_EQ(state.HighScores[0][1].size(), 1u);
}

TEST(HighScores, AWriteFailureIsReportedAndTheTableKeepsTheScore) {
    ScoreFolder f;
    f.state.DataFolder = f.dir / "gone";
    EXPECT_FALSE(f.End("Bob", 10, 7));
    EXPECT_EQ(f.state.HighScores[0][0].size(), 2u);
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.messages[0].text.rfind("Your score could not be saved in quizuser.txt:", 0), 0u);
}

TEST(HighScores, AQuizLengthWithoutAFieldKeepsNoScore) {
    ScoreFolder f;
    const std::string before = f.dir.Read("quizuser.txt");
    EXPECT_FALSE(f.End("Bob", 20, 15));
    EXPECT_EQ(f.dir.Read("quizuser.txt"), before);
}

TEST(QuestionCount, CaptionsUntilTheLastQuestionThenTheResult) {
    QuizState s;
    QuizEngine e;
    s.options.QuestionCount = 10;
    e.QuestionNumber = 2;
    e.AwaitingAnswer = kTrue;
    AnswerCount c = CountAnswer(s, e);
    EXPECT_FALSE(c.Ended);
    EXPECT_EQ(c.Caption, "->Question 4");
    EXPECT_EQ(e.QuestionNumber, 3);
    EXPECT_EQ(e.AwaitingAnswer, kFalse);
    s.options.QuestionCount = 100;
    e.QuestionNumber = 98;
    EXPECT_EQ(CountAnswer(s, e).Caption, "Question 100");
    e.QuestionNumber = 99;
    s.Score = 97;
    c = CountAnswer(s, e);
    EXPECT_TRUE(c.Ended);
    EXPECT_EQ(c.EndMessage, "You got 97 out of 100.");

    TempDir dir;
    s.DataFolder = dir.path();
    s.PlayerName = "Ann";
    platform::ScriptedPrompter prompter;
    FinishQuiz(s, e, prompter);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(e.QuestionNumber, 0);
    EXPECT_EQ(s.HighScores[0][0][0].Line, "  0        0        0       97");
    // quizuser.txt was missing: it now holds the options in force and the section.
    EXPECT_EQ(platform::ReadLines(dir / "quizuser.txt").value()[14], "Everything");
}

TEST(ScoreWindow, CaptionAndRowsLastEntryFirst) {
    QuizState s;
    s.options.QuizMode = 2;
    s.options.EasyMode = 1;
    EXPECT_EQ(ScoreWindowCaption(s.options), "'All species' scores for Gilled Mushrooms Multiple Choice Easy Mode.");
    s.options.ShowCommonOnly = kTrue;
    s.options.CommonListFile = "/d/Spring.qzc";
    s.options.NongilledSet = 1;
    s.options.QuizMode = 0;
    s.options.EasyMode = 0;
    EXPECT_EQ(ScoreWindowCaption(s.options), "'Spring.qzc' scores for Nongilled Mushrooms Type-in Mode.");

    auto& table = s.HighScores[1][0];
    table = {{"Ann", NewScoreLine(10, 3)}, {"Bob", NewScoreLine(10, 5)}, {"ann ", NewScoreLine(10, 8)}};
    s.PlayerName = "ANN";
    auto all = ScoreWindowRows(s, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Text, "ann" + std::string(18, ' ') + NewScoreLine(10, 8));
    EXPECT_EQ(all[0].Entry, 2);
    auto mine = ScoreWindowRows(s, false);
    ASSERT_EQ(mine.size(), 2u);
    // A row of the player's own view deletes the entry it shows.
    EXPECT_EQ(mine[1].Entry, 0);
    EXPECT_EQ(ScoreListHeight(3, true), 990);
    EXPECT_EQ(ScoreListHeight(12, true), 2640);
    EXPECT_EQ(ScoreListHeight(12, false), 330);

    TempDir dir;
    s.DataFolder = dir.path();
    platform::ScriptedPrompter prompter;
    ASSERT_TRUE(DeleteScoreEntry(s, mine[1].Entry, prompter));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Name, "Bob");
}

}  // namespace

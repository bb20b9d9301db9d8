// Start-up rules and the loaders of the quiz's species data.
#include <gtest/gtest.h>

#include "quiz/SpeciesData.h"
#include "quiz/StartUp.h"
#include "store/KeyArrays.h"
#include "tests/quiz/QuizFixture.h"

using namespace quiz;
using quiztest::Species;
using testsupport::TempDir;

namespace {

TEST(QuizScreen, LargeScreenFrom768PixelsUp) {
    QuizState state;
    platform::ScreenInfo screen;
    screen.screenHeightPx = 768;
    screen.workAreaPx = {0, 0, 1024, 738};
    SetScreenMetrics(state, screen);
    EXPECT_EQ(state.LargeScreen, "1");
    EXPECT_EQ(state.WorkArea, (std::array<std::int32_t, 4>{0, 0, 15360, 11070}));
    screen.screenHeightPx = 767;
    SetScreenMetrics(state, screen);
    EXPECT_EQ(state.LargeScreen, "0");
}

TEST(LatinNameEntries, DotsAndMarkGoAskableNeedsPhotoAndNoGroup) {
    EXPECT_EQ(LatinNameEntry("c Amanita muscaria var. formosa # J. Smith"), "Amanita muscaria var formosa # J Smith");
    EXPECT_EQ(LatinNameEntry("  Boletus edulis"), "Boletus edulis");
    EXPECT_EQ(LatinNameEntry("x"), "");
    EXPECT_TRUE(CanBeAsked("Boletus edulis # Tester"));
    EXPECT_FALSE(CanBeAsked("Boletus edulis"));
    EXPECT_FALSE(CanBeAsked("Suillus granulatus group # Tester"));
    EXPECT_FALSE(CanBeAsked("Russula species # Tester"));
}

TEST(QuizSpeciesData, NongilledEntriesJoinInQuizOrderWithCategoryIndexes) {
    TempDir dir;
    quiztest::Folder f;
    f.Nongilled["bol"] = {{"Boletus edulis", "A", {"King Bolete"}}, {"Leccinum scabrum", "", {"Birch Bolete"}}};
    f.Nongilled["pol"] = {{"Fomes fomentarius", "B", {"Tinder Polypore*", "Hoof, Tinder"}},
                          {"Trametes versicolor", "C", {"Turkey Tail", "Many-zoned Polypore"}}};
    f.Nongilled["oth"] = {{"Xylaria hypoxylon group", "D", {"Candlesnuff"}}};
    quiztest::WriteFolder(dir, f);
    quiztest::Harness h(dir, 1);
    h.Load();
    const SpeciesSet& set = h.quiz.engine.set;
    ASSERT_EQ(set.LatinCount, 5);
    EXPECT_EQ(set.LatinNames[2], "Fomes fomentarius # B");
    EXPECT_EQ(set.LatinCategories, (std::vector<std::string>{"bol", "bol", "pol", "pol", "oth"}));
    EXPECT_EQ(set.PhotoSpeciesCount, 3);  // no photo for Leccinum, the group is not asked
    // Row 0 of the polypores belongs to the entry after the last bolete; the
    // "*" mark goes, the inverted form is skipped, the last name stays.
    EXPECT_EQ(set.EnglishNames,
              (std::vector<std::string>{"King Bolete", "Birch Bolete", "Tinder Polypore", "Many-zoned Polypore",
                                        "Candlesnuff"}));
    EXPECT_EQ(set.EnglishCount, 7);
    EXPECT_EQ(set.EnglishPhotoCount, 4);  // rows, not species: Trametes counts twice
    EXPECT_EQ(set.ImageCount, 5);         // four photos and the closing one
    EXPECT_EQ(set.ImagePaths[0], dir.path() + "/Images_N/Boletus edulis # A.jpg");
}

TEST(QuizSpeciesData, EnglishRowsOutsideTheSetAreSkipped) {
    TempDir dir;
    quiztest::WriteFolder(dir, {});
    dir.WriteLines("gil_Latin_names.txt", {"  Amanita muscaria # A"});
    dir.WriteLines("gil_English_names.txt", {"3", "Fly Agaric", "0", "Ghost", "7", "Bad", "x"});
    quiztest::Harness h(dir);
    h.Load();
    EXPECT_EQ(h.quiz.engine.set.EnglishNames, std::vector<std::string>{"Fly Agaric"});
    EXPECT_EQ(h.quiz.engine.set.EnglishPhotoCount, 1);
}

TEST(QuizSpeciesData, CommonLinesCountOnceAndOnlyForAskableSpecies) {
    TempDir dir;
    quiztest::Folder f;
    f.Gilled = {{"Amanita muscaria", "A"}, {"Amanita muscaria var. guessowii", "B"}, {"Russula emetica", ""},
                {"Lactarius group", "C"}};
    f.CommonList = {"Amanita muscaria", "Russula emetica", "Lactarius", "Amanita muscaria var. guessowii", ""};
    quiztest::WriteFolder(dir, f);
    quiztest::Harness h(dir);
    h.quiz.state.options.CommonListFile = dir / "Common.qzc";
    h.Load();
    const SpeciesSet& set = h.quiz.engine.set;
    EXPECT_EQ(set.CommonCount, 5);
    EXPECT_EQ(set.CommonNames[3], "Amanita muscaria var guessowii");
    // Amanita muscaria and its variety count, Russula (no photo) and the group
    // do not; the empty line is contained in every entry.
    EXPECT_EQ(set.CommonPhotoCount, 3);
}

TEST(QuizSpeciesData, UnreadableCommonListIsEmptyWithoutAWord) {
    TempDir dir;
    quiztest::WriteFolder(dir, {});
    quiztest::Harness h(dir);
    h.quiz.state.options.CommonListFile = dir / "Missing.qzc";
    h.Load();
    EXPECT_EQ(h.quiz.engine.set.CommonCount, 0);
    EXPECT_TRUE(h.prompter.messages.empty());
}

// Three gilled species, loaded.
class ThreeGilled : public ::testing::Test {
protected:
    void SetUp() override {
        quiztest::Folder f;
        f.Gilled = quiztest::ManySpecies(3);
        quiztest::WriteFolder(dir, f);
        h.Load();
    }
    TempDir dir;
    quiztest::Harness h{dir};
};

TEST_F(ThreeGilled, MissingPhotoListIsReportedAndTheSetHasNoPhotos) {
    EXPECT_EQ(h.quiz.engine.set.ImageCount, 4);
    std::remove((dir / "latin_nongilled.txt").c_str());
    h.quiz.state.options.NongilledSet = 1;
    h.Load();
    EXPECT_EQ(h.quiz.engine.set.ImageCount, 0);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text,
              "latin_nongilled.txt was not found. Make sure that\r\n quiz.exe is located in the same folder as "
              "Sorvanta.exe");
}

TEST_F(ThreeGilled, UnreadableNameFileStopsTheLoadAndKeepsTheSet) {
    std::remove((dir / "cru_English_names.txt").c_str());
    h.quiz.state.options.NongilledSet = 1;
    EXPECT_FALSE(LoadSpeciesSet(dir.path(), h.quiz.state.options, h.quiz.engine.set, h.chance, h.prompter));
    EXPECT_EQ(h.quiz.engine.set.LatinCount, 3);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_NE(h.prompter.messages[0].text.find("cru_English_names.txt"), std::string::npos);
}

TEST(QuizSpeciesData, EveryPhotoListLoadSeedsTheGenerator) {
    TempDir dir;
    quiztest::WriteFolder(dir, {});
    quiztest::Harness h(dir);
    SpeciesSet set;
    GetImagePaths(dir.path(), 0, set, h.chance);
    GetImagePaths(dir.path(), 1, set, h.chance);
    EXPECT_EQ(h.chance.randomizes, 2);
}

TEST(QuizKeyArrays, ReadOnceAndReadOnWithTheAssertOnAWrongCount) {
    TempDir dir;
    quiztest::Folder f;
    f.Gilled = {{"A a", "x"}, {"B b", "x"}};
    f.Gilled[0].Characters = {3};
    f.Gilled[0].Sizes[0] = 1.5f;
    f.Gilled[1].Characters = {4};
    f.Gilled[1].Sizes[0] = 2.5f;
    quiztest::WriteFolder(dir, f);
    quiztest::Harness h(dir);
    h.Load();
    QuizState& s = h.quiz.state;
    ASSERT_TRUE(MakeKeyArray(s, h.quiz.engine.set, "gil", h.prompter));
    EXPECT_EQ(s.key.KeyCharacters.Get(1, 4), 1);
    EXPECT_FLOAT_EQ(s.key.KeyMeasures.Get(1, 0), 2.5f);
    // Cached: a changed file is not read again for the same category.
    dir.Write("gilData.dta", std::string("9\0", 2));
    ASSERT_TRUE(MakeKeyArray(s, h.quiz.engine.set, "gil", h.prompter));
    EXPECT_EQ(s.key.KeyCharacters.Get(1, 4), 1);
    EXPECT_TRUE(h.prompter.messages.empty());

    // A file of one species for a set of two: the assert, species 0 keeps its
    // own data, species 1 reads as nothing recorded.
    store::CharacterMatrix c;
    store::MeasurementTable m;
    c.Reset(1);
    m.Reset(1);
    c.Set(0, 7, 1);
    dir.Write("gilData.dta", store::EncodeKeyArrays(c, m, 1));
    s.key.KeyArrayCategory.clear();
    ASSERT_TRUE(MakeKeyArray(s, h.quiz.engine.set, "gil", h.prompter));
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "ASSERT! Key Array is Wrong Size!");
    EXPECT_EQ(s.key.KeyCharacters.Get(0, 7), 1);
    EXPECT_EQ(s.key.KeyCharacters.Get(1, 4), 0);
    EXPECT_EQ(s.key.KeyArrayCategory, "gil");
}

TEST(QuizKeyArrays, MissingFileIsReported) {
    TempDir dir;
    quiztest::WriteFolder(dir, {});
    quiztest::Harness h(dir);
    h.Load();
    std::remove((dir / "gilData.dta").c_str());
    EXPECT_FALSE(MakeKeyArray(h.quiz.state, h.quiz.engine.set, "gil", h.prompter));
    EXPECT_EQ(h.quiz.state.key.KeyArrayCategory, "");
    ASSERT_EQ(h.prompter.messages.size(), 1u);
}

struct CreditCase {
    const char* file;
    const char* credit;
};
class Credits : public ::testing::TestWithParam<CreditCase> {};
TEST_P(Credits, FromThePhotoFileName) { EXPECT_EQ(GetCredit(GetParam().file), GetParam().credit); }
INSTANTIATE_TEST_SUITE_P(Cases, Credits,
                         ::testing::Values(CreditCase{"/d/Images_G/Amanita muscaria # J Smith.jpg", "J Smith"},
                                           CreditCase{"Boletus edulis %2 Ann Lee.jpg", "Ann Lee"},
                                           CreditCase{"Boletus edulis %2.jpg", ""},
                                           CreditCase{"Boletus edulis.jpg", ""},
                                           CreditCase{"Boletus edulis # J. Smith.jpg", "J"}));

TEST(QuizPhotos, DiskPathConvertsTheFileNameOnly) {
    EXPECT_EQ(PhotoDiskPath("/data/Images_N/Cort\xE9 # A.jpg"), "/data/Images_N/Cort\xC3\xA9 # A.jpg");
}

}  // namespace

namespace {

TEST(QuizStartUp, ReadsOptionsScoresAndSpeciesThenChecks) {
    TempDir dir;
    quiztest::Folder f;
    f.Gilled = quiztest::ManySpecies(12);
    f.QuizUser = quiztest::DefaultQuizUser();
    f.QuizUser[2] = " 25 ";
    f.QuizUser.insert(f.QuizUser.end(), {"Everything", " 1 ", "Ann                  ", "  4        0        0        0",
                                         " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});
    quiztest::WriteFolder(dir, f);
    quiztest::Harness h(dir);
    h.quiz.engine.SwitchedSet = {kTrue, kTrue};
    StartUpOutcome out = StartQuiz(h.quiz, h.chance, h.prompter);
    ASSERT_TRUE(out.Ready);
    EXPECT_EQ(h.quiz.state.QuizReady, kTrue);
    EXPECT_EQ(h.quiz.engine.SwitchedSet, (std::array<Flag, 2>{kFalse, kFalse}));
    EXPECT_EQ(h.quiz.state.HighScores[0][0].size(), 1u);
    EXPECT_EQ(h.quiz.engine.set.PhotoSpeciesCount, 12);
    EXPECT_EQ(out.Check.Action, EnoughAction::TenQuestions);
}

TEST(QuizStartUp, StopsWhenAFileItNeedsCannotBeRead) {
    TempDir dir;
    quiztest::WriteFolder(dir, {});
    std::remove((dir / "gil_Latin_names.txt").c_str());
    quiztest::Harness h(dir);
    EXPECT_FALSE(StartQuiz(h.quiz, h.chance, h.prompter).Ready);
    EXPECT_EQ(h.quiz.state.QuizReady, kFalse);
    std::remove((dir / "quizuser.txt").c_str());
    EXPECT_FALSE(StartQuiz(h.quiz, h.chance, h.prompter).Ready);
    ASSERT_EQ(h.prompter.messages.size(), 2u);
    EXPECT_NE(h.prompter.messages[0].text.find("gil_Latin_names.txt"), std::string::npos);
    EXPECT_NE(h.prompter.messages[1].text.find("quizuser.txt"), std::string::npos);
}

}  // namespace

#pragma once
// The quiz's state as plain structs: the program-wide values that every
// window of the quiz reads (QuizState), and the working set of the quiz
// engine that the main window holds (QuizEngine). Counts are 16-bit, as the
// quiz's files and windows have always kept them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/State.h"

namespace quiz {

using store::Flag;
using store::kFalse;
using store::kTrue;

// The non-gilled category codes in the quiz's own order; the gilled
// category's files use kGilledCode.
inline constexpr std::array<std::string_view, 14> kCategoryCodes = {
    "bol", "pol", "too", "vei", "cup", "mor", "puf", "tru", "cor", "clu", "jel", "cru", "bir", "oth"};
inline constexpr std::string_view kGilledCode = "gil";

// The largest count a 16-bit counter holds; loaders stop there.
inline constexpr int kMaxCount = 32767;

// The 14 option lines of quizuser.txt, in file order.
struct QuizOptions {
    std::int16_t NongilledSet = 0;            // 1: 0 gilled, 1 non-gilled
    std::int16_t QuizMode = 0;                // 2: 0 type-in, 1 English names, 2 multiple choice
    std::int16_t QuestionCount = 10;          // 3: 10, 25, 50 or 100
    std::int16_t ShortDescriptions = 0;       // 4: 1 or 0
    std::int16_t BigQuiz = 0;                 // 5: 1 or 0
    std::int16_t DefaultDescriptionFont = -1; // 6: nonzero = the default font
    std::string DescriptionFontName = "Times New Roman";  // 7
    std::int16_t DescriptionFontSize = 10;    // 8
    std::int16_t DescriptionFontItalic = 0;   // 9: nonzero = italic
    std::int16_t DescriptionFontBold = 0;     // 10: nonzero = bold
    std::string ReservedOption;               // 11: kept and written back unchanged
    std::string CommonListFile;               // 12: full path of the chosen list
    Flag ShowCommonOnly = kFalse;             // 13: -1 ask common species only
    std::int16_t EasyMode = 0;                // 14: 1 easy; 0 hard or not multiple choice

    bool operator==(const QuizOptions&) const = default;
};

// The character data of one category: KeyMeasures(species, box) and
// KeyCharacters(species, character), species counted within the category.
struct KeyData {
    store::MeasurementTable KeyMeasures;
    store::CharacterMatrix KeyCharacters;
    std::string KeyArrayCategory;  // the code loaded; empty until the first load
};

// What the quiz knows about the species of the current set. Each array and
// its count are replaced whole by their loader.
struct SpeciesSet {
    // Full path of each photograph: the photo folder on disk, "/", and the
    // line of the photo list (a Windows-1252 file name; PhotoDiskPath gives
    // the name the file system uses).
    std::vector<std::string> ImagePaths;
    std::int16_t ImageCount = 0;
    // One entry per species: the bare Latin name without dots, for a species
    // with a main photograph followed by a blank and its "#" photo mark.
    std::vector<std::string> LatinNames;
    std::vector<std::string> LatinCategories;  // category code per entry (non-gilled set only)
    std::int16_t LatinCount = 0;
    std::int16_t PhotoSpeciesCount = 0;        // entries that can be asked
    std::vector<std::string> EnglishNames;     // parallel to LatinNames; "" when none
    store::NameRowCount EnglishCount = 0;       // English-name rows read
    store::NameRowCount EnglishPhotoCount = 0;  // rows of species that can be asked
    std::vector<std::string> CommonNames;      // the chosen list's lines, dots removed
    std::int16_t CommonCount = 0;
    std::int16_t CommonPhotoCount = 0;         // lines that match a species that can be asked
};

// One high-score entry: the name (21 characters) and its ScoreLine (four
// right-aligned 3-character fields for 10, 25, 50 and 100 questions).
struct ScoreEntry {
    std::string Name;
    std::string Line;
    bool operator==(const ScoreEntry&) const = default;
};
using ScoreTable = std::vector<ScoreEntry>;
// HighScores[g][m]: g the species set, m the mode index (EasyMode + QuizMode).
using ScoreTables = std::array<std::array<ScoreTable, 4>, 2>;

// A row of the similarity table: [0] the percentage, [1] the species'
// position in LatinNames.
using SimilarRow = std::array<std::int16_t, 2>;

// Program-wide state, one instance, read by every window of the quiz.
struct QuizState {
    std::string DataFolder;  // no trailing separator
    Flag QuizReady = kFalse;
    std::array<std::int32_t, 4> WorkArea{};  // left, top, right, bottom in twips
    std::string LargeScreen = "1";           // "1" when 768 pixels fit the screen height
    QuizOptions options;
    KeyData key;
    std::string CurrentImagePath;            // the asked photograph (see SpeciesSet::ImagePaths)
    std::int16_t TargetIndex = -1;           // the asked species in LatinNames; -1 none
    std::string TargetName;                  // its Latin name, from the photo's file name
    std::array<std::string, 5> AnswerNames;  // Latin name behind each answer button (English-names mode)
    std::int16_t Score = 0;
    std::string PlayerName;
    ScoreTables HighScores;                  // the tables of the current score key
    std::int16_t ShowAllScores = 0;
    Flag ShowScoresAfterName = kFalse;
    Flag PhotoShown = kFalse;
    Flag CompareShown = kFalse;
    std::int16_t DifferencesOnly = 0;
};

// The quiz engine's working set, held by the main window.
struct QuizEngine {
    SpeciesSet set;
    std::vector<SimilarRow> Similar;
    std::int16_t SimilarCount = 0;
    std::int16_t QuestionNumber = 0;               // questions answered in the running quiz
    std::array<std::int16_t, 2> CompareIndex{-1, -1};
    std::string WrongChoice;
    Flag AwaitingAnswer = kFalse;
    // [0] the enough-species check moved the quiz from gilled to non-gilled,
    // [1] the other way; cleared only at start-up.
    std::array<Flag, 2> SwitchedSet{kFalse, kFalse};
};

// Both, for the procedures that work on the whole quiz.
struct QuizProgram {
    QuizState state;
    QuizEngine engine;
};

}  // namespace quiz

// The quiz's own files: its options in quizuser.txt (variant 0), a saved
// quiz in quizsave.txt (variant 1), the high scores after the options in
// quizuser.txt (variant 2) and the comparison's labels in quizlabels.txt
// (variant 3).
//
// Round trips: options the quiz accepts, written back as it writes them
// (the score lines after them kept), read as the same options and the same
// scores; a saved quiz written and read again is the same quiz; a score
// section rewritten with its own tables, or a new section added, leaves the
// file reading as the same sections (with the new one). In the file case the
// quiz's file readers find what the cores found: the options file it refuses
// is refused with a word, a saved quiz is restored exactly when its core
// reads it (and is then the quiz restored), damaged scores are said once.
#include "fuzz/FuzzSupport.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "quiz/Comparison.h"
#include "quiz/Options.h"
#include "quiz/SavedQuiz.h"
#include "quiz/Scores.h"

using fuzzsupport::Check;

namespace {

// Draws that do not matter here: a restore only seeds the generator.
struct FixedChance final : quiz::Chance {
    double Rnd() override { return 0.5; }
    void Randomize() override {}
};

bool SameSections(const quiz::ScoreFile& a, const quiz::ScoreFile& b) {
    if (a.Sections.size() != b.Sections.size() || a.Damaged != b.Damaged || a.DamagedLine != b.DamagedLine ||
        a.End != b.End)
        return false;
    for (std::size_t k = 0; k < a.Sections.size(); ++k) {
        const auto& x = a.Sections[k];
        const auto& y = b.Sections[k];
        if (x.Key != y.Key || x.FirstLine != y.FirstLine || x.LineCount != y.LineCount || x.Tables != y.Tables)
            return false;
    }
    return true;
}

void OptionsCase(std::string_view bytes, bool throughFile) {
    const std::string& folder = fuzzsupport::DataFolder();
    const auto lines = fuzzsupport::Lines(bytes);
    int bad = 0;
    const auto options = quiz::ParseQuizOptions(lines, folder, &bad);
    if (!options) {
        // The quiz refuses a file its core refuses, says so and closes.
        if (throughFile) {
            fuzzsupport::WriteInput(quiz::kQuizUserFileName, bytes);
            quiz::QuizState state;
            platform::ScriptedPrompter prompter;
            state.DataFolder = folder;
            Check(!quiz::GetUserOptions(state, prompter) && prompter.messages.size() == 1,
                  "the file reader refuses the options the core refuses, and says so");
        }
        return;
    }
    const std::string written = quiz::WithUserOptions(bytes, *options);
    const auto again = fuzzsupport::Lines(written);
    Check(quiz::ParseQuizOptions(again, folder) == options, "written options read back the same");
    Check(SameSections(quiz::ParseScoreFile(again), quiz::ParseScoreFile(lines)),
          "written options keep the scores after them");
    if (throughFile) {
        fuzzsupport::WriteInput(quiz::kQuizUserFileName, bytes);
        static quiz::QuizState state;
        static platform::ScriptedPrompter prompter;
        state.DataFolder = folder;
        Check(quiz::GetUserOptions(state, prompter) && state.options == *options,
              "the file reader finds the options the core finds");
        prompter.messages.clear();
    }
}

void SavedQuizCase(std::string_view bytes, bool throughFile) {
    const std::string& folder = fuzzsupport::DataFolder();
    const auto saved = quiz::ParseSavedQuiz(fuzzsupport::Lines(bytes), folder);
    if (saved) {
        const auto again =
            quiz::ParseSavedQuiz(fuzzsupport::Lines(platform::JoinLines(quiz::SerializeSavedQuiz(*saved))), folder);
        Check(again == saved, "a saved quiz reads back the same");
    }
    // A restore reads the common list the saved quiz names: the run must
    // not read whatever a path of the machine holds.
    if (throughFile && (!saved || saved->CommonListFile.starts_with(folder + "/"))) {
        fuzzsupport::WriteInput(quiz::kQuizSaveFileName, bytes);
        // Restoring rewrites the options in quizuser.txt: from the folder's
        // own, whatever an earlier input left there.
        static const std::string options =
            platform::ReadFileBytes(platform::JoinPath(folder, quiz::kQuizUserFileName)).value_or("");
        fuzzsupport::WriteInput(quiz::kQuizUserFileName, options);
        quiz::QuizProgram quiz;
        quiz.state.DataFolder = folder;
        FixedChance chance;
        platform::ScriptedPrompter prompter;
        const quiz::RestoreOutcome outcome = quiz::RestoreQuiz(quiz, chance, prompter);
        Check(outcome.Restored == saved.has_value(), "the quiz restores exactly the saved quizzes the core reads");
        if (saved) {
            const quiz::QuizOptions& o = quiz.state.options;
            Check(quiz.state.PlayerName == saved->PlayerName && quiz.state.Score == saved->Score &&
                      quiz.engine.QuestionNumber == saved->QuestionNumber && o.NongilledSet == saved->NongilledSet &&
                      o.QuizMode == saved->QuizMode && o.CommonListFile == saved->CommonListFile &&
                      o.ShowCommonOnly == saved->ShowCommonOnly && o.EasyMode == saved->EasyMode &&
                      o.QuestionCount == saved->QuestionCount,
                  "a restored quiz is the saved quiz");
        } else {
            Check(!prompter.messages.empty() && prompter.messages.back().text == quiz::kRestoreFailedMessage,
                  "a saved quiz that cannot be restored is said to be so");
        }
    }
}

// Options whose score key is `key`; no value for a key no options make (a
// common list's title is cut at its first dot, and has no folder in it).
std::optional<quiz::QuizOptions> OptionsOfKey(const std::string& key) {
    quiz::QuizOptions options;
    if (key != "Everything") {
        options.ShowCommonOnly = quiz::kTrue;
        options.CommonListFile = "/lists/" + key + ".qzc";
    }
    if (quiz::ScoreKey(options) != key) return std::nullopt;
    return options;
}

void ScoresCase(std::string_view bytes, bool throughFile) {
    const auto lines = fuzzsupport::Lines(bytes);
    const quiz::ScoreFile file = quiz::ParseScoreFile(lines);
    bool everything = false;
    for (std::size_t k = 0; k < file.Sections.size() && k < 3; ++k) {
        const auto& section = file.Sections[k];
        everything = everything || section.Key == "Everything";
        const auto options = OptionsOfKey(section.Key);
        if (!options) continue;
        const quiz::ScoreFile again =
            quiz::ParseScoreFile(fuzzsupport::Lines(quiz::WithHighScores(bytes, *options, section.Tables)));
        // A section of the same key before it is the one rewritten.
        bool first = true;
        for (std::size_t j = 0; j < k; ++j) first = first && file.Sections[j].Key != section.Key;
        if (first) Check(SameSections(again, file), "a score section rewritten as it was reads back the same");
    }
    if (!everything && lines.size() >= static_cast<std::size_t>(quiz::kOptionLines)) {
        // A new section, with the first section's tables.
        quiz::ScoreTables tables;
        if (!file.Sections.empty()) tables = file.Sections[0].Tables;
        const quiz::ScoreFile again =
            quiz::ParseScoreFile(fuzzsupport::Lines(quiz::WithHighScores(bytes, quiz::QuizOptions{}, tables)));
        Check(again.Sections.size() == file.Sections.size() + 1, "a new score section is added");
        for (std::size_t k = 0; k < file.Sections.size(); ++k)
            Check(again.Sections[k].Key == file.Sections[k].Key && again.Sections[k].Tables == file.Sections[k].Tables,
                  "a new score section keeps the others");
        Check(again.Sections.back().Key == "Everything" && again.Sections.back().Tables == tables,
              "a new score section reads back as written");
    }
    if (throughFile && file.Damaged) {
        // The scores read as far as they go; the damage is said once.
        fuzzsupport::WriteInput(quiz::kQuizUserFileName, bytes);
        quiz::QuizState state;
        platform::ScriptedPrompter prompter;
        state.DataFolder = fuzzsupport::DataFolder();
        quiz::GetHighScores(state, prompter);
        Check(prompter.messages.size() == 1, "damaged scores are said to be so, once");
    }
    if (throughFile && !file.Sections.empty()) {
        if (const auto options = OptionsOfKey(file.Sections[0].Key)) {
            fuzzsupport::WriteInput(quiz::kQuizUserFileName, bytes);
            static quiz::QuizState state;
            static platform::ScriptedPrompter prompter;
            state.DataFolder = fuzzsupport::DataFolder();
            state.options = *options;
            quiz::GetHighScores(state, prompter);
            Check(state.HighScores == file.Sections[0].Tables, "the file reader finds the scores the core finds");
            prompter.messages.clear();
        }
    }
}

void LabelsCase(std::string_view bytes, bool throughFile) {
    const auto lines = fuzzsupport::Lines(bytes);
    if (throughFile) fuzzsupport::WriteInput(quiz::kQuizLabelsFileName, bytes);
    for (int section : {0, quiz::kOtherSection, quiz::kGilledSection}) {
        std::string error;
        const auto labels = quiz::ParseQuizLabels(lines, section, &error);
        if (!throughFile) continue;
        std::string fileError;
        const auto fromFile = quiz::ReadQuizLabels(fuzzsupport::DataFolder(), section, &fileError);
        // The file reader's reason names the file first.
        Check(fromFile.has_value() == labels.has_value() && fileError.size() >= error.size() &&
                  fileError.compare(fileError.size() - error.size(), error.size(), error) == 0,
              "the file reader accepts what the core accepts");
        if (labels)
            Check(fromFile->MeasureLabels == labels->MeasureLabels &&
                      fromFile->CharacterCaptions == labels->CharacterCaptions && fromFile->PageNames == labels->PageNames,
                  "the file reader finds the labels the core finds");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, 4);
    switch (input.Variant) {
        case 0: OptionsCase(input.Bytes, input.ThroughFile); break;
        case 1: SavedQuizCase(input.Bytes, input.ThroughFile); break;
        case 2: ScoresCase(input.Bytes, input.ThroughFile); break;
        default: LabelsCase(input.Bytes, input.ThroughFile); break;
    }
    return 0;
}

/*
 * Runs the quiz's readers over the files of a data folder and compares what they return with the
 * tables and record lines the key holds for the same category. The name check comes first and
 * yields the species set; the file check takes that set, finds where the category begins in it,
 * and reads descriptions and character tables through it. A species thus has two indexes, its
 * place in the set and its place within the category, and both functions translate between them. A
 * mismatch ends in Check, which stops the run.
 */
#include "fuzz/QuizChecks.h"

#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "mainwindow/ListRows.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "quiz/Comparison.h"
#include "quiz/SpeciesData.h"
#include "store/CategoryTable.h"

namespace fuzzsupport {

namespace {

// The quiz's Latin entry of a key's list row: the name as listed, no photo
// mark, no dots, no blanks around it.
std::string QuizEntryOfRow(const std::string& row, bool illustrated) {
    std::string name = row;
    // The mark is dropped before the dots and blanks: "Boletus edulis*" gives "Boletus edulis",
    // while an unillustrated name keeps a star of its own. Trimming comes last because either
    // removal can leave a blank at an end.
    if (illustrated && !name.empty()) name.pop_back();
    std::erase(name, '.');
    return platform::TrimBlanks(name);
}

}  // namespace

quiz::SpeciesSet CheckQuizNames(const std::string& folder, const store::CategoryState& c,
                                store::CategoryIndex category) {
    const std::int16_t nongilled = category == store::kGilled ? 0 : 1;
    const std::string code = store::CategoryPrefix(category);
    quiz::SpeciesSet set;
    std::string unreadable;
    Check(quiz::GetLatinNames(folder, nongilled, set, &unreadable), "the quiz reads the Latin name files");
    Check(quiz::GetEnglishNames(folder, nongilled, set, &unreadable), "the quiz reads the English name files");
    // positions[d] is the set index of the category's species d. The gilled set takes every name;
    // the nongilled one mixes categories, so only names carrying this category's code count.
    std::vector<std::size_t> positions;
    for (std::size_t k = 0; k < set.LatinNames.size(); ++k)
        if (nongilled == 0 || set.LatinCategories[k] == code) positions.push_back(k);
    const auto rows = mainwindow::NameListRows(mainwindow::ListCategory, c, false);
    // Both sides are capped at kMaxCount, so a longer list still passes. Equality also keeps
    // rows[d] below within range.
    Check(positions.size() == std::min<std::size_t>(rows.size(), quiz::kMaxCount),
          "the quiz finds every species the key listed");
    for (std::size_t d = 0; d < positions.size(); ++d) {
        const std::string& entry = set.LatinNames[positions[d]];
        // A name may end in "*" of its own: the photo mark is the key's.
        const bool illustrated = std::find(c.IllustratedSpecies.begin(), c.IllustratedSpecies.end(),
                                           static_cast<std::int16_t>(d)) != c.IllustratedSpecies.end();
        const std::string name = QuizEntryOfRow(rows[d].text, illustrated);
        // An illustrated entry is its photograph's name: the species' name,
        // then " #" and the credit (the entry is trimmed: an empty name
        // leaves the "#" first).
        Check(illustrated ? entry.starts_with(name.empty() ? "#" : name + " #") : entry == name,
              "the quiz reads the Latin name the key listed");
    }
    // Species without an unturned name stay empty here, and the quiz must have read them as empty
    // too.
    std::vector<std::string> english(positions.size());
    for (std::size_t r = 0; r < c.EnglishNames.size(); ++r) {
        std::string text(c.EnglishNames.Text(r));
        if (const std::size_t star = text.find('*'); star != std::string::npos) text.erase(star);
        const auto species = static_cast<std::size_t>(c.EnglishNames.Species(r));
        // A later row overwrites an earlier one, so the last name wins. "Bolete, King" is skipped
        // for its comma, "King Bolete*" is kept as "King Bolete". A negative species becomes a
        // huge index and fails the range test.
        if (text.find(',') == std::string::npos && species < english.size()) english[species] = text;
    }
    for (std::size_t d = 0; d < positions.size(); ++d)
        Check(set.EnglishNames[positions[d]] == english[d], "the quiz reads the English name the key listed");
    // Turned names count here as well, although the loop above skipped them.
    Check(set.EnglishCount == static_cast<std::int16_t>(std::min<std::size_t>(c.EnglishNames.size(), quiz::kMaxCount)),
          "the quiz counts the English rows the key wrote");
    return set;
}

void CheckQuizFiles(const std::string& folder, const quiz::SpeciesSet& set, store::CategoryIndex category,
                    const store::RecordFile& file, const store::CategoryState& c) {
    quiz::QuizState state;
    state.DataFolder = folder;
    state.options.NongilledSet = category == store::kGilled ? 0 : 1;
    platform::ScriptedPrompter prompter;
    const std::string code = store::CategoryPrefix(category);
    std::int16_t first = -1;  // the set's index of the category's first species
    for (std::int16_t k = 0; k < set.LatinCount; ++k)
        if (state.options.NongilledSet == 0 || set.LatinCategories[static_cast<std::size_t>(k)] == code) {
            first = k;
            break;
        }
    if (first < 0) return;
    // The first and last species stand for the rest. An empty file gives 0 and -1, both skipped
    // below.
    for (int s : {0, file.SpeciesCount - 1}) {
        // A species the key read: name files of their own may list more.
        if (s < 0 || s >= file.SpeciesCount || first + s >= set.LatinCount) continue;
        for (int shortened : {0, 1}) {
            state.options.ShortDescriptions = static_cast<std::int16_t>(shortened);
            // Made anew for each call, which changes it: with first 12 and s 3, 15 goes in and 3
            // must come back.
            auto ind = static_cast<std::int16_t>(first + s);
            const auto text = quiz::SpeciesDescription(state, set, ind, prompter);
            Check(text && ind == s && *text == quiz::DescriptionText(RecordOf(file, s), shortened == 1),
                  "the quiz reads a species' description as the key reads its record");
        }
    }
    // Descriptions may already have left messages, so only those added from here on are searched.
    const std::size_t said = prompter.messages.size();
    if (!quiz::MakeKeyArray(state, set, code, prompter)) return;
    const bool wrongSize = std::any_of(prompter.messages.begin() + static_cast<std::ptrdiff_t>(said),
                                       prompter.messages.end(),
                                       [](const auto& m) { return m.text == "ASSERT! Key Array is Wrong Size!"; });
    Check(wrongSize == (c.KeyArraysWrongSize != store::kFalse),
          "the quiz says the character file has the wrong size exactly when the key does");
    // Tables are compared only when the key found the size right.
    if (c.KeyArraysWrongSize == store::kFalse)
        Check(SameKeyTables(state.key.KeyCharacters, state.key.KeyMeasures, c.Characters, c.Measurements),
              "the quiz reads the character tables the key read");
}

}  // namespace fuzzsupport

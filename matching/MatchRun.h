#pragma once
// The match run: takes the category's tables and what the user entered,
// narrows the candidates by the word, family and genus filters and the
// required marks, then excludes (threshold 100) or scores (below 100) every
// candidate, lowering the threshold by tens while nothing is kept, and
// returns the flags and percents with the threshold it ended at. Keeping the
// result (the undo copies, the criteria of the last match) and undoing it
// are the other half of this file.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "matching/Program.h"

namespace matching {

// The pair-fit rule. vMin, vMax: the user's values of the pair (even box,
// odd box); mode: SizeMode of the even box; min, max: the species' values.
inline bool PairFits(float vMin, float vMax, std::int16_t mode, float min, float max) {
    switch (mode) {
        case 1: return vMin > max;  // "<": the species is smaller
        case 2: return vMin < min;  // ">": the species is larger
        default: return vMin >= min && vMax <= max;
    }
}

// A species' score: points x 100 div denominator, truncated. Computed in
// float so the run's loop vectorises: (x + 0.5) / D lies at least 0.5 / D
// from an integer, far beyond the float's error, so its truncation is the
// integer quotient.
inline std::int16_t ScorePercent(std::int32_t points, std::int32_t denominator) {
    return static_cast<std::int16_t>((static_cast<float>(points * 100) + 0.5f) *
                                     (1.0f / static_cast<float>(denominator)));
}

// The decimal text of a 32-bit float as SizeValue holds it: the shortest
// plain-decimal text that reads back as the same float, "0" for zero.
std::string SizeValueText(float value);

// SizeValue read back as the float the pair test uses (0 when not a number).
float SizeValueNumber(const std::string& sizeValue);

// Splits a size box's text into its mode and SizeValue text: a leading "<"
// (mode 1) or ">" (mode 2) is dropped when more follows; a text that is not
// a number counts as an empty box ("0").
struct SizeReading {
    std::int16_t mode = 0;
    std::string value = "0";
};
SizeReading ReadSizeText(const std::string& text);

// The percent box's text as a whole number, halves to even (" 95.5" -> 96).
// No value when the text is not a number.
std::optional<int> ParsePercentText(const std::string& text);

// Show Matches' tidying of one measurement pair (texts compared exactly): an
// empty box becomes "0"; then a minimum of "0" takes the maximum's text, or
// else a maximum of "0" takes the minimum's ("<5" beside an empty maximum
// gives "<5" in both).
void NormaliseSizeTexts(std::string& minText, std::string& maxText);
// The same for every pair of the first `measurementCount` boxes.
void NormaliseSizePairs(std::array<std::string, kBoxes>& texts, int measurementCount);

// The word search and the family and genus filters of a match (their
// texts as ParseSearchText left them in MatchState).
struct TextFilters {
    std::string SearchText;
    std::string SearchSection;
    std::string SearchPhrase1;
    std::string SearchPhrase2;
    bool SearchAnd = false;
    bool SearchOr = false;
    std::string FamilyFilter;
    std::string GenusFilter;

    bool Empty() const { return SearchText.empty() && FamilyFilter.empty() && GenusFilter.empty(); }
};
TextFilters TextFiltersOf(const MatchState& match);

// What a match reads besides what the user entered: the category's tables
// and where the record file the word search reads lies (the file the
// category was loaded from; when not known, the category's file in the
// data folder).
struct MatchTables {
    const store::CategoryState& category;
    store::CategoryIndex index;
    std::string recordFile;
    std::string dataFolder;
};

// Everything the user entered for one match, with the options in force.
struct MatchRequest {
    // Ticks with their marks, size texts, filter-box texts, word options.
    // Sizes' modes and values are read from their texts by the run.
    MatchCriteria criteria;
    // The percent box as typed (not read in the Other category).
    std::string percentText = "100";
    std::array<std::uint8_t, kBoxes> sizeRequired{};
    TextFilters filters;
    bool commonOnly = false;
    bool shortDescriptions = false;
    // Reduce % and ReMatch: keep lowering the threshold until more species
    // match than the last match kept.
    bool reduce = false;
    int lastMatchCount = 0;
};

// The stages of a run, for the status line: the run reports each as it
// starts, and the share done of the stage through the fraction.
enum class MatchStage { Matching, SearchingWords, CheckingRequired };
struct MatchProgress {
    std::function<void(MatchStage)> stage;
    std::function<void(double)> fraction;
};

enum class MatchOutcome {
    NoSpecies,       // nothing was done
    NothingToMatch,  // nothing entered: the last match stands
    Matched,
};

struct MatchResult {
    MatchOutcome outcome = MatchOutcome::NoSpecies;
    // The criteria as the run read them, PercentMatch the threshold used.
    MatchCriteria criteria;
    std::vector<std::int16_t> flags;    // per species: 1 matched
    std::vector<std::int16_t> percent;  // per species
    int percentUsed = 100;              // after any lowering
    int kept = 0;
    bool criteriaCounted = false;       // false when only filters were matched
    int criteriaCount = 0;
    bool commonOnly = false;
    bool genusFiltered = false;
    // What the user must be told (a record file the word search could not read).
    std::vector<std::string> problems;
};

MatchResult Match(const MatchTables& tables, const MatchRequest& request, const MatchProgress& progress = {});

// The species the matched list shows, in species order: those the match
// flagged, or under a negated word search those it did not.
void ListedSpecies(const MatchState& match, int speciesCount, std::vector<std::int16_t>& listed);

// ---- Keeping and undoing matches ----

// The first step of Show Matches for a new match (RefiningMatch 0): keeps
// the flags and percents of the match on show as the next run's undo copy,
// then makes every species a candidate again. True for a new match, after
// which Undo Last Match and Revert to Genus Only are not offered. A changed
// match keeps its candidates; RecordMatch copies them for undo itself.
bool ResetCandidatesForNewMatch(Program& program);

// What a run's request takes from the program: the filters, the marks of
// the sizes, the common-only option and the count of the last match.
// `reduce` for Reduce % and ReMatch (MatchRequest::reduce).
MatchRequest RequestFor(const Program& program, MatchCriteria criteria, std::string percentText,
                        bool reduce = false);
MatchTables TablesOf(const Program& program);

// Keeps a run's result as the last match: the undo copies, the criteria
// of the last match and of the one before, the counts. A run that found
// nothing to match leaves the last match and its undo copies as they were.
// True when Undo Last Match is to be offered (a match was made before).
bool RecordMatch(Program& program, MatchResult& result);

// Undo Last Match: the criteria, flags and percents of the match before
// come back; the common-only choice too. Returns the percent that match
// was made at.
int UndoLastMatch(Program& program);

}  // namespace matching

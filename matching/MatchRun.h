#pragma once
// The match run: reads the entry form's criteria, narrows the candidates by
// the word, family and genus filters and the required marks, then excludes
// (threshold 100) or scores (below 100) every candidate, lowering the
// threshold by tens while nothing is kept, and hands the result to the main
// window's results list.
#include <functional>
#include <optional>
#include <string>

#include "matching/EntryFormControls.h"
#include "matching/MatchServices.h"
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
// The same on the form's size boxes, pair by pair, each change written
// through the form so that it raises the box's Change.
void NormaliseSizePairs(EntryFormControls& form, int measurementCount);

// The first step of Show Matches for a new match (RefiningMatch 0): hands
// the flags and percents of the match on show to the run as its undo copy,
// then makes every species a candidate again. True for a new match, whose
// caller then disables "Undo Last Match" and "Revert to Genus Only". A
// changed match keeps its candidates; the run copies them for undo itself.
bool ResetCandidatesForNewMatch(Program& program);
// The same step with the menus disabled through the engine's services.
void PrepareShowMatches(Program& program, MatchServices& services);

// The match run on the current category's entry form.
void MatchSpecies(Program& program, EntryFormControls& form, MatchServices& services);

// "Reduce % Match by 10% and ReMatch": puts the last match back on the form,
// lowers its percent by 10 and reruns Show Matches (`showMatches`, the form's
// cmdShowMatches_Click) in the mode that keeps lowering the threshold until
// more species match than last time.
void ReducePercentAndRematch(Program& program, EntryFormControls& form, MatchServices& services,
                             const std::function<void()>& showMatches);

}  // namespace matching

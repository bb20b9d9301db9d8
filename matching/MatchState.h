#pragma once
// The state a match works on: the criteria of an entry form (three
// instances), what the form is doing, the per-species match arrays and the
// match scalars. Nothing here is saved to a file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/CategoryTable.h"
#include "store/Flag.h"

namespace matching {

using store::Flag;
using store::kFalse;
using store::kTrue;

inline constexpr int kCharacters = store::kMatrixCharacters;  // 498
inline constexpr int kBoxes = store::kMatrixBoxes;            // 10

// Everything the user set on an entry form for one match. A plain value:
// copying it copies every field and shares nothing.
struct MatchCriteria {
    std::array<std::int16_t, kCharacters> Checked{};   // 1 ticked
    std::array<std::string, kBoxes> SizeValue;          // the number as the match uses it
    std::array<std::string, kBoxes> SizeText;           // exactly as typed
    std::array<std::int16_t, kBoxes> SizeMode{};        // 0 plain, 1 "<", 2 ">"
    std::string TextSearch;
    std::string TextFamily;
    std::string TextSpecies;
    std::int16_t PercentMatch = 0;
    std::int16_t WholeWord = 0;
    std::int16_t MatchCase = 0;
    Flag AnyOr = kFalse;
    std::array<std::int16_t, kCharacters> OrPartner;
    Flag AnyAnd = kFalse;
    std::array<std::int16_t, kCharacters> AndPartner;
    std::array<std::uint8_t, kCharacters> Required{};
    Flag AnyRequired = kFalse;
    Flag AnyNever = kFalse;
    std::array<std::uint8_t, kCharacters> Never{};

    MatchCriteria() {
        OrPartner.fill(-1);
        AndPartner.fill(-1);
    }
};

// What the entry form is doing (the value lives in MatchState::EntryMode).
enum FormMode : std::int16_t {
    Identify = 0,
    AddSpecies = 1,
    ChangeCharacters = 2,
    DeleteSpecies = 3,
    RestoreOriginals = 4,
    EditDescription = 5,
    ShowCharacters = 6,
    Inert = 8,
};

struct MatchState {
    MatchCriteria WorkingCriteria;
    MatchCriteria LastMatchCriteria;
    MatchCriteria UndoCriteria;

    std::int16_t EntryMode = Identify;

    // Per species of the current category.
    std::vector<std::int16_t> MatchFlags;
    std::vector<std::int16_t> MatchPercent;
    std::vector<std::int16_t> UndoMatchFlags;
    std::vector<std::int16_t> UndoMatchPercent;

    std::int16_t CriteriaCount = 0;
    std::int16_t LastMatchCount = 0;
    Flag MatchMade = kFalse;
    Flag SearchNegated = kFalse;

    std::string GenusFilter;
    std::string FamilyFilter;
    std::string SearchText;

    std::array<std::uint8_t, kBoxes> SizeRequired{};

    // Results of the word-search parse (ParseSearchText), read by the filters.
    std::string SearchSection;   // heading in upper case, empty for the whole record
    std::string SearchPhrase1;
    std::string SearchPhrase2;
    Flag SearchAnd = kFalse;
    Flag SearchOr = kFalse;

    // The flags and percents as they stood before Show Matches made every
    // species a candidate again (ResetCandidatesForNewMatch); the undo copy
    // RecordMatch keeps.
    bool PendingUndoTaken = false;
    std::vector<std::int16_t> PendingUndoFlags;
    std::vector<std::int16_t> PendingUndoPercent;

    // The best-character list (ComputeBestCharacters and its sorts).
    std::vector<std::int16_t> BestCharacterIndex = std::vector<std::int16_t>(kCharacters);
    std::vector<std::int32_t> BestCharacterPercent = std::vector<std::int32_t>(kCharacters);
    std::int16_t BestCharacterCount = 0;
    std::vector<std::string> BestCharacterLines;

    // The description-window limit the first comparison saved; the Compare
    // window puts it back when it closes.
    std::uint8_t SavedDescriptionWindowLimit = 0;

    // Re-creates the four per-species arrays with `speciesCount` zeros.
    void RecreateMatchArrays(int speciesCount) {
        auto n = static_cast<std::size_t>(speciesCount);
        MatchFlags.assign(n, 0);
        MatchPercent.assign(n, 0);
        UndoMatchFlags.assign(n, 0);
        UndoMatchPercent.assign(n, 0);
    }
};

}  // namespace matching

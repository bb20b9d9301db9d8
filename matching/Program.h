#pragma once
// One object holds the state the core works on; procedures take the parts
// they read or write by reference. The windows above hold a reference to
// the Program they serve and keep their own state beside it.
#include <cstdint>
#include <vector>

#include "matching/MatchState.h"
#include "store/State.h"
#include "store/UserSettings.h"

namespace matching {

// The main window's values the match, its reports and the entry forms read,
// besides those of the data store: the species the results list shows, the
// species picked in it, and the flags of a match being refined or compared.
struct MainState : store::MainState {
    std::int16_t PickedSpecies = -1;
    std::vector<std::int16_t> ListItemSpecies;   // per row of the results list
    std::vector<std::int16_t> MatchedSpecies;
    std::int16_t MatchedSpeciesCount = 0;
    store::Flag CompareArmed = store::kFalse;
    std::int16_t RefiningMatch = 0;
    store::Flag MatchCommonOnly = store::kFalse;
    store::Flag UndoMatchCommonOnly = store::kFalse;
};

struct Program {
    MainState main;
    store::UserSettings settings;
    store::CategoryState category;
    MatchState match;
};

}  // namespace matching

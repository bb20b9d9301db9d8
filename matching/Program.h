#pragma once
// One object holds the program-wide state; procedures take the parts they
// read or write by reference. Windows hold a reference to the Program they
// serve.
#include "matching/MatchState.h"
#include "store/State.h"

namespace matching {

struct Program {
    store::MainState main;
    store::UserSettings settings;
    store::CategoryState category;
    MatchState match;
};

}  // namespace matching

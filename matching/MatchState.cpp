#include "matching/MatchState.h"
#include "matching/Program.h"

#include "matching/MatchState.h"
#include "matching/Program.h"
#include "matching/EntryFormControls.h"

#pragma once
// The exclusion pass of a scored match: a candidate that fails a required
// character (with its OR and never marks) or a required measurement pair
// leaves the match before scoring.
#include "matching/EntryFormControls.h"
#include "matching/MatchServices.h"
#include "matching/Program.h"

namespace matching {

void ApplyRequiredCharacters(Program& program, EntryFormControls& form, MatchServices& services);

}  // namespace matching

#pragma once
// The word search in the species descriptions and the family and genus
// filters of a match.
#include "matching/EntryFormControls.h"
#include "matching/MatchServices.h"
#include "matching/Program.h"

namespace matching {

// Splits MatchState::SearchText into a negation ("neggative ..."), a section
// heading ("CAP includes ...", "cap = ...") and one or two phrases joined by
// AND or OR; writes SearchText, SearchSection, SearchPhrase1/2, SearchAnd,
// SearchOr and SearchNegated. `category` decides the gilled aliases.
void ParseSearchText(MatchState& match, store::CategoryIndex category);

// Narrows MatchFlags by the word search (which re-reads the category's
// record file and rebuilds the flags of every species it holds), the family
// filter and the genus filter. Match case and whole word come from
// LastMatchCriteria, read from the form at the start of the run.
void ApplyTextFilters(Program& program, EntryFormControls& form, MatchServices& services);

}  // namespace matching

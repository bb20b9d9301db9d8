#pragma once
// The word search in the species descriptions and the family and genus
// filters of a match.
#include <string>
#include <vector>

#include "matching/MatchRun.h"

namespace matching {

// Splits MatchState::SearchText into a negation ("neggative ..."), a section
// heading ("CAP includes ...", "cap = ...") and one or two phrases joined by
// AND or OR; writes SearchText, SearchSection, SearchPhrase1/2, SearchAnd,
// SearchOr and SearchNegated. `category` decides the gilled aliases.
void ParseSearchText(MatchState& match, store::CategoryIndex category);

// Narrows `flags` by the word search (which re-reads the category's record
// file and rebuilds the flags of every species it holds), the family filter
// and the genus filter. A record file that cannot be read leaves the word
// search out and adds what to tell the user to `problems` (once per run).
void ApplyTextFilters(const MatchTables& tables, const MatchRequest& request, std::vector<std::int16_t>& flags,
                      const MatchProgress& progress, std::vector<std::string>& problems);

}  // namespace matching

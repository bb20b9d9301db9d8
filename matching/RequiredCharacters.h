#pragma once
// The exclusion pass of a scored match: a candidate that fails a required
// character (with its OR and never marks) or a required measurement pair
// leaves the match before scoring.
#include <array>
#include <vector>

#include "matching/MatchRun.h"

namespace matching {

// `criteria`: the marks and the sizes as the run read them.
void ApplyRequiredCharacters(const MatchTables& tables, const MatchCriteria& criteria,
                             const std::array<std::uint8_t, kBoxes>& sizeRequired, std::vector<std::int16_t>& flags,
                             const MatchProgress& progress);

}  // namespace matching

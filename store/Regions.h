#pragma once
// Range regions: the 50 states and DC, the 13 provinces and territories of
// Canada, Mexico and 13 countries of Central America and the Caribbean,
// found as whole words in a species' NOTES line.
#include <string>
#include <string_view>
#include <vector>

#include "store/State.h"

namespace store {

inline constexpr int kRegionCount = 78;
inline constexpr int kMexicoRegion = 74;

// The texts that set region r (1..78); most regions have one, 56 and 62 two.
const std::vector<std::string>& RegionTexts(int region);

// Sets to 1 every region that `notesLine` names; never writes 0.
void SetRegionsFromNotes(std::string_view notesLine, RegionRow& row);

// Sets the regions of `species` from RecordLines line 4. The species' row
// must exist; the caller clears it first.
void SetRangeRegions(CategoryState& category, std::int16_t species);

}  // namespace store

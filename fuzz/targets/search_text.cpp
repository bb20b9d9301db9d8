// The words typed into the search box, parsed into section and phrases.
#include "fuzz/FuzzSupport.h"
#include "matching/WordSearch.h"
#include "store/CategoryTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzsupport::Split(data, size, store::kCategoryCount);
    const int category = input.Variant;
    matching::MatchState match;
    match.SearchText.assign(input.Bytes);
    matching::ParseSearchText(match, static_cast<store::CategoryIndex>(category));
    return 0;
}

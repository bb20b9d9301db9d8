/*
 * Builds, compares and sorts name tables, reading each text through its row's place in the buffer,
 * so a sort changes the row order and leaves the buffer alone.
 */
#include "store/NameTable.h"

#include "store/TextHelpers.h"

namespace store {

NameTable::NameTable(std::initializer_list<std::pair<std::int16_t, std::string_view>> rows) {
    for (const auto& [species, text] : rows) Add(text, species);
}

bool operator==(const NameTable& a, const NameTable& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a.Species(i) != b.Species(i) || a.Text(i) != b.Text(i)) return false;
    return true;
}

void QuickSortTaxonArr(NameTable& table, int lo, int hi) {
    // An empty table arrives as 0 and -1 and stops here.
    if (lo >= hi) return;
    SortByUpperText(table.Rows(), [&table](const NameTable::Row& r) { return table.TextOf(r); }, lo, hi);
}

}  // namespace store

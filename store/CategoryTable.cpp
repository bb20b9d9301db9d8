#include "store/CategoryTable.h"

#include "platform/Paths.h"
#include "platform/Text.h"

namespace store {

namespace {
// form, code, title, characters, boxes, swatches, frames, description fields,
// record lines, number in StartupKindOrder
constexpr std::array<CategoryInfo, kCategoryCount> kTable{{
    {"IdBol", "bol", "BOLETES", 285, 10, 178, 25, 19, 19, 0},
    {"IdPol", "pol", "POLYPORES", 341, 10, 145, 28, 19, 19, 1},
    {"IdToo", "too", "TOOTHED FUNGI", 274, 10, 150, 23, 19, 19, 2},
    {"IdVei", "vei", "VEINED FUNGI", 498, 10, 198, 39, 19, 19, 3},
    {"IdMor", "mor", "MORELS & FALSE MORELS", 78, 10, 40, 10, 19, 19, 5},
    {"IdCup", "cup", "CUPS", 153, 10, 40, 14, 19, 19, 4},
    {"IdBir", "bir", "BIRD'S NESTS", 100, 10, 80, 9, 19, 15, 12},
    {"IdCor", "cor", "CORAL-LIKE FUNGI", 219, 10, 113, 24, 19, 19, 8},
    {"IdClu", "clu", "CLUB-SHAPED FUNGI", 219, 10, 72, 22, 19, 18, 9},
    {"IdJel", "jel", "JELLY FUNGI", 62, 10, 20, 7, 19, 11, 10},
    {"IdCru", "cru", "CRUSTS AND PARCHMENTS", 145, 6, 20, 11, 19, 11, 11},
    {"IdPuf", "puf", "PUFFBALLS, EARTHBALLS AND EARTHSTARS", 197, 10, 60, 16, 19, 19, 6},
    {"IdTru", "tru", "TRUFFLES & FALSE TRUFFLES", 214, 6, 106, 18, 19, 19, 7},
    {"IdOth", "oth", "OTHER", 0, 0, 0, 0, 0, 11, 13},
    {"IdGil", "gil", "GILLED MUSHROOMS", 498, 10, 198, 39, 21, 19, 14},
}};
}  // namespace

const std::array<CategoryInfo, kCategoryCount>& CategoryTable() { return kTable; }

const CategoryInfo& Category(CategoryIndex index) {
    if (index < 0 || index >= kCategoryCount) index = kGilled;
    return kTable[static_cast<std::size_t>(index)];
}

std::optional<CategoryIndex> CategoryFromStartupKind(int startupKind) {
    for (CategoryIndex i = 0; i < kCategoryCount; ++i)
        if (kTable[static_cast<std::size_t>(i)].StartupKind == startupKind) return i;
    return std::nullopt;
}

int StartupKindFromCategory(CategoryIndex index) { return Category(index).StartupKind; }

std::optional<CategoryIndex> CategoryFromPrefix(std::string_view code) {
    std::string want = platform::UpperCase(code);
    for (CategoryIndex i = 0; i < kCategoryCount; ++i)
        if (platform::UpperCase(kTable[static_cast<std::size_t>(i)].Prefix) == want) return i;
    return std::nullopt;
}

CategoryFilePaths SetCategoryFilePaths(const std::string& dataFolder, CategoryIndex category) {
    std::string code = CategoryPrefix(category);
    return {platform::ResolvePath(dataFolder, code + ".txt"), platform::ResolvePath(dataFolder, code + ".tmp")};
}

}  // namespace store

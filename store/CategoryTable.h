#pragma once
// The fifteen categories: their codes, titles and the counts that size every
// array and loop of a category. Constant for the life of the program.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace store {

using CategoryIndex = std::int16_t;

// The most species a category holds: the data files count species in 16 bits.
inline constexpr int kMaxSpecies = 32767;

// Category numbers in CategoryIndex order.
enum Category : CategoryIndex {
    kBoletes = 0,
    kPolypores = 1,
    kToothed = 2,
    kVeined = 3,
    kMorels = 4,
    kCups = 5,
    kBirdsNests = 6,
    kCorals = 7,
    kClubs = 8,
    kJelly = 9,
    kCrusts = 10,
    kPuffballs = 11,
    kTruffles = 12,
    kOther = 13,
    kGilled = 14,
};
inline constexpr int kCategoryCount = 15;

// Every species stores this many characters and measurement boxes, whatever
// its category uses.
inline constexpr int kMatrixCharacters = 498;
inline constexpr int kMatrixBoxes = 10;

struct CategoryInfo {
    std::string_view EntryForm;  // name of the category's entry form ("IdGil")
    std::string_view Prefix;     // three-letter code of the category's files
    std::string_view Title;      // title in capitals
    std::int16_t CharacterCount;
    std::int16_t MeasurementCount;
    std::int16_t SwatchCount;
    std::int16_t FrameCount;
    std::int16_t DescriptionFieldCount;
    std::int16_t RecordLineCount;
    std::int16_t StartupKind;  // this category's number in StartupKindOrder
};

// The table, indexed by CategoryIndex.
const std::array<CategoryInfo, kCategoryCount>& CategoryTable();
const CategoryInfo& Category(CategoryIndex index);
inline std::string CategoryPrefix(CategoryIndex index) { return std::string(Category(index).Prefix); }
inline std::string CategoryTitle(CategoryIndex index) { return std::string(Category(index).Title); }

// StartupKindOrder (the chooser, the saved start category, the quiz) to and
// from CategoryIndex. Out-of-range values give no value.
std::optional<CategoryIndex> CategoryFromStartupKind(int startupKind);
int StartupKindFromCategory(CategoryIndex index);

// The category whose code equals `code`, ignoring letter case ("GIL" -> 14).
std::optional<CategoryIndex> CategoryFromPrefix(std::string_view code);

// The record file and its temporary copy of one category.
struct CategoryFilePaths {
    std::string DataFile;  // <DataFolder>/<code>.txt
    std::string TempFile;  // <DataFolder>/<code>.tmp
};
CategoryFilePaths SetCategoryFilePaths(const std::string& dataFolder, CategoryIndex category);

}  // namespace store

#pragma once
// Loading a category: its record file read species by species and checked,
// every per-species table, the name lists and the six derived name files.
// A load returns the category as a value and leaves the loaded one alone, so
// other categories can be read beside it; making a value current replaces
// the loaded category's tables whole. A load either completes or changes
// nothing: the file is checked and parsed into new tables first, and only a
// complete load rewrites the derived files.
//
// The match state is not touched here: the category switch re-creates the
// match arrays (matching/CategorySwitch.h), and a refresh of the same
// category keeps the current match.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreContext.h"

namespace store {

class RecordReader;

// What a category's records give, built without touching the loaded
// category or a file: the new tables and the derived name files' bytes.
struct CategoryRecords {
    // SpeciesCount, the last record, the per-species tables, the sorted name
    // lists and the common list they were marked from.
    CategoryTables Tables;
    // <code>_Latin_names.txt, _Latin_all.txt, _Family_Order.txt,
    // _Alternate_names.txt, _Species_names.txt, _English_names.txt.
    std::string LatinNames, LatinAll, FamilyOrder, AlternateNamesFile, SpeciesNamesFile, EnglishNamesFile;
    bool NumberedWrong = false;   // a number line that is not its record's number
    int OutOfOrder = 0;           // records whose bare name sorts before the one above
    std::string FirstOutOfOrder;  // "ASSERT! <name> found after <name>"
};

// Reads every record `file` announces, for `category`: the main photos
// (sorted, as PhotoIndex holds them) mark illustrated species, the common
// list's names the common ones. False when the file ends before its last
// record (*error says why; `out` is then incomplete). `progress` hears every
// 30th record.
bool ReadCategoryRecords(RecordReader& file, CategoryIndex category, const std::vector<std::string>& mainPhotoNames,
                         std::vector<std::string> commonListNames, CategoryRecords& out, std::string* error,
                         const std::function<void(double)>& progress = {});

// A category as its files give it.
struct CategoryData {
    CategoryTables Tables;
    // The character data file's tables, when they were read (ReadCharacters).
    std::optional<CharacterTables> Characters;
    // The category's photo set as listed at the load.
    PhotoIndex Photos;
};

// Reads `category`: completes an interrupted change of its files, reads and
// checks its record file (what is wrong with it is reported), lists its
// photo set and rewrites the six derived name files and the set's photo
// list. The loaded category is not touched. No value when the record file
// could not be read: the user has been told which file and why, and the
// derived files are as they were.
std::optional<CategoryData> LoadCategory(StoreContext& ctx, CategoryIndex category);

// Reads the character data file of the category `data` holds into
// data.Characters, sized for its species. False when the file does not fit
// (reported; the tables are then marked so they are not written back).
bool ReadCharacters(StoreContext& ctx, CategoryData& data);

// Makes `data` the current category: CurrentCategory and its file paths,
// its tables (and its character tables when they were read), its photo
// set, and the glossary as it is now.
void MakeCurrent(StoreContext& ctx, CategoryData&& data);

// Loads ctx.main.CurrentCategory again and makes it current; the character
// tables are kept. False when its record file could not be read: the user
// has been told which file and why, and the tables and the derived files are
// as they were.
bool RefreshCategory(StoreContext& ctx);

// Reads every category once per run (AllSpeciesLoaded(1)), so their derived
// files are up to date; the current one's reading becomes the current
// tables. False when a category could not be loaded; the next call then
// tries again.
bool RefreshAllCategories(StoreContext& ctx);

// Reads gil.txt into GilledRecords when the current list kind shows gilled
// descriptions (kinds 0-4, 8-11; with the gilled category current or in the
// all-category kinds 9 and 11). False when the file could not be read
// (reported; GilledRecords unchanged).
bool LoadGilledRecords(StoreContext& ctx);
// Reads gil.txt into GilledRecords unconditionally.
bool ReadGilledRecords(StoreContext& ctx);

// The bare names of a category's species, one per species; no value when
// its record file cannot be read (reason in *error).
std::optional<int> ReadCategoryLatinNames(const std::string& dataFolder, std::vector<std::string>& names,
                                          CategoryIndex category, std::string* error = nullptr);

// The family and the family-order line of a FAMILY text (after its label),
// as views into that text.
struct FamilySplit {
    std::string_view Family;
    // The line: Head, then ", " and Tail when the text said "of Order".
    std::string_view Head, Tail;
    bool Joined = false;
    void AppendLine(std::string& out) const {
        out.append(Head.data(), Head.size());
        if (Joined) {
            out += ", ";
            out.append(Tail.data(), Tail.size());
        }
    }
    std::string Line() const {
        std::string line;
        AppendLine(line);
        return line;
    }
};
FamilySplit SplitFamily(std::string_view fam, bool gilled);

}  // namespace store

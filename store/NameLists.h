#pragma once
// The name lists of a category, built species by species while it loads:
// display Latin names with their common and photo marks, alternate names,
// species-epithet names and English names, each with a twin that holds the
// common species only; and the six derived name files other programs read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/State.h"

namespace store {

// Finds the main photo of a species by its key: the bare name without dots,
// upper-cased. Built from MainPhotoNames; a lookup rather than a forward walk,
// so a record out of order still finds its photo.
class MainPhotoLookup {
public:
    explicit MainPhotoLookup(const std::vector<std::string>& mainPhotoNames);
    // The main photo's file name, or nullptr.
    const std::string* Find(std::string_view key) const;
    // The same for a bare name whose dots are already removed: the key is
    // made in place, not as a string of its own.
    const std::string* FindDotless(std::string_view dotless) const;
    static std::string KeyOfBareName(std::string_view bare);
    // The same for a bare name whose dots are already removed.
    static std::string KeyOfDotlessName(std::string_view dotless);

private:
    const std::vector<std::string>& names_;
    std::string keys_;  // the keys back to back
    std::unordered_map<std::string_view, std::size_t> first_;  // views into keys_
};

// The names of the chosen common list, looked up as a set: a load asks for
// every species, and a common list can name hundreds.
class CommonNameSet {
public:
    explicit CommonNameSet(const std::vector<std::string>& commonListNames);
    bool Contains(std::string_view name) const;
    bool Empty() const;

private:
    std::unordered_set<std::string_view> names_;  // views into the list given
};

// Empties every list and count.
void ResetNameLists(CategoryTables& category);

// Sets LatinNames(i), CommonFlags(i) and the common and illustrated lists;
// returns the species' line of <code>_Latin_names.txt and sets `illustrated`.
std::string AddSpeciesListEntry(CategoryTables& category, const MainPhotoLookup& photos, std::string_view latin,
                                std::int16_t species, bool& illustrated);
// The same for a species whose bare name is known, with the common list as
// a set (category.CommonListNames, which the set views, as it is); appends
// the line to `latinNamesLine` instead.
void AddBareSpeciesListEntry(CategoryTables& category, const MainPhotoLookup& photos, const CommonNameSet& commonNames,
                             std::string_view bare, std::int16_t species, bool& illustrated,
                             std::string& latinNamesLine);
// `line` is the whole LATIN NAME(S) line, label included.
void AddAlternateNames(CategoryTables& category, std::string_view line, std::int16_t species, bool illustrated);
void AddSpeciesEpithetName(CategoryTables& category, std::string_view latin, std::int16_t species,
                           bool illustrated);
void AddEnglishNames(CategoryTables& category, std::string_view english, std::int16_t species, bool illustrated);

// Sorts the six lists by upper-cased text.
void SortNameLists(CategoryTables& category);

// A counted name file's bytes: the count, then text and species index of
// each row, each line ended by CR LF.
std::string CountedNameFileBytes(const NameTable& rows);
// The count on the first line of a counted name file, as every reader
// (the key's and the quiz's) takes it: a plain decimal number, as large as
// the rows of a category of the most species can be. No value for any other
// line.
std::optional<NameRowCount> CountedNameFileCount(std::string_view firstLine);

// Names of the derived files of a category (<code>_Latin_names.txt ...),
// resolved inside the data folder.
std::string DerivedFilePath(const std::string& dataFolder, CategoryIndex category, std::string_view suffix);
inline constexpr std::string_view kLatinNamesSuffix = "_Latin_names.txt";
inline constexpr std::string_view kLatinAllSuffix = "_Latin_all.txt";
inline constexpr std::string_view kFamilyOrderSuffix = "_Family_Order.txt";
inline constexpr std::string_view kAlternateNamesSuffix = "_Alternate_names.txt";
inline constexpr std::string_view kSpeciesNamesSuffix = "_Species_names.txt";
inline constexpr std::string_view kEnglishNamesSuffix = "_English_names.txt";

}  // namespace store

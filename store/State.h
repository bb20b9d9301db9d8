#pragma once
// The program-wide state the data store works on, as plain structs: the
// main window's values it reads, the loaded category's tables and what is
// kept across categories. Higher layers take them by reference; no hidden
// globals. The user's options are in store/UserSettings.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileStamp.h"
#include "store/CategoryTable.h"
#include "store/Flag.h"
#include "store/ListMode.h"
#include "store/NameTable.h"
#include "store/TextHelpers.h"

namespace store {

// The main window's values the data store reads: where the data lives and
// what the window shows now. Higher layers extend it with what they read
// (matching/Program.h); the window keeps its own state itself.
struct MainState {
    std::string DataFolder;             // no trailing separator; set once at start-up
    CategoryIndex CurrentCategory = kGilled;
    std::int16_t CurrentListMode = ListCategory;  // a ListMode
    std::int16_t CurrentSpecies = -1;   // -1 none
    std::string CurrentSpeciesName;
    // Maintainer switches read by the store.
    Flag VerifyCommonMode = kFalse;
    std::string FirstDescriptionField;
    // The record file of the current category and its temporary copy.
    CategoryFilePaths CategoryFiles;
};

// One byte (0 or 1) per species and character, stored character-major as in
// the character data file: the species of one character lie side by side,
// which is also the order the match reads them in.
class CharacterMatrix {
public:
    void Reset(int speciesCount) {
        species_ = speciesCount;
        bytes_.assign(static_cast<std::size_t>(speciesCount) * kMatrixCharacters, 0);
    }
    int SpeciesCount() const { return species_; }
    std::uint8_t Get(int species, int character) const {
        return bytes_[static_cast<std::size_t>(character) * static_cast<std::size_t>(species_) +
                      static_cast<std::size_t>(species)];
    }
    void Set(int species, int character, std::uint8_t value) {
        bytes_[static_cast<std::size_t>(character) * static_cast<std::size_t>(species_) +
               static_cast<std::size_t>(species)] = value;
    }
    // The species of one character, species 0 first.
    const std::uint8_t* Column(int character) const {
        return bytes_.data() + static_cast<std::size_t>(character) * static_cast<std::size_t>(species_);
    }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    int species_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// Ten 32-bit floats per species (even boxes a minimum, odd boxes a maximum),
// stored box-major as in the character data file. 0 means no value.
class MeasurementTable {
public:
    void Reset(int speciesCount) {
        species_ = speciesCount;
        values_.assign(static_cast<std::size_t>(speciesCount) * kMatrixBoxes, 0.0f);
    }
    int SpeciesCount() const { return species_; }
    float Get(int species, int box) const {
        return values_[static_cast<std::size_t>(box) * static_cast<std::size_t>(species_) +
                       static_cast<std::size_t>(species)];
    }
    void Set(int species, int box, float value) {
        values_[static_cast<std::size_t>(box) * static_cast<std::size_t>(species_) +
                static_cast<std::size_t>(species)] = value;
    }
    const float* Column(int box) const {
        return values_.data() + static_cast<std::size_t>(box) * static_cast<std::size_t>(species_);
    }
    std::vector<float>& Values() { return values_; }
    const std::vector<float>& Values() const { return values_; }

private:
    int species_ = 0;
    std::vector<float> values_;
};

// One photograph of a photo index: its folder (with a trailing "/") and its
// file name; folder + file name is the photo's full path.
struct PhotoRow {
    std::string Folder;
    std::string FileName;
    friend bool operator==(const PhotoRow&, const PhotoRow&) = default;
};

// One photo set as indexed: rows sorted by upper-cased file name (the gilled
// set with its tenth photos moved behind the ninth), the main photos sorted
// with their closing empty entry, and the lines of the set's photo list file.
struct PhotoIndex {
    std::vector<PhotoRow> Rows;
    std::vector<std::string> MainPhotoNames;
    std::vector<std::string> ListFileLines;
};

// One glossary term: the term text (for a pictured term followed by " #"
// and the picture's credit) and its definition.
struct GlossaryRow {
    std::string Term;
    std::string Definition;
};

// One row of the all-species index: the category code of the record file
// that describes the species, and the display name (bare name, "*" when the
// species has a main photo).
struct AllSpeciesRow {
    std::string Prefix;
    std::string DisplayName;
};

// The rows of a name list. A species gives a row for each of its alternate
// names, and two for each English name of two words or more: the rows of a
// category of 32,767 species go far past what 16 bits count.
using NameRowCount = std::int32_t;

inline constexpr int kRegionSlots = 101;  // regions 0..100; 1..78 are used
using RegionRow = std::array<std::uint8_t, kRegionSlots>;

// The tables of a category's character data file, for the species of its
// record file.
struct CharacterTables {
    CharacterMatrix Characters;
    MeasurementTable Measurements;

    // Set when the character data file did not fit the record file (wrong
    // count, short or unreadable): the tables then do not describe the file
    // and writing them back would make the damage permanent, so
    // WriteKeyArrays refuses until a good read clears it.
    Flag KeyArraysWrongSize = kFalse;
};

// The tables a category's record file gives. A load builds them as one value
// (store/CategoryLoad.h), and making a category current replaces them whole.
// Species index = 0-based position of the record in the file.
struct CategoryTables {
    std::int16_t SpeciesCount = 0;
    // The category whose tables these are; -1 before the first load.
    CategoryIndex LoadedCategory = -1;
    std::vector<std::string> RecordLines = std::vector<std::string>(20);
    std::vector<std::string> FamilyOfSpecies;  // per species
    std::vector<std::string> FullLatinNames;   // per species: LATIN NAME(S) text after its label
    std::vector<std::string> LatinNames;       // per species: bare name, "*" when illustrated
    std::vector<std::int16_t> CommonFlags;     // per species: > 0 in the chosen common list

    // Range regions: RegionFlags[species][region], 1 when the species' NOTES
    // line names the region (1..78).
    std::vector<RegionRow> RegionFlags;

    // Name lists of the loaded category. Rows: [0] species index as decimal
    // text, [1] the text shown.
    std::vector<std::string> CommonIndexes;
    std::int16_t CommonCount = 0;
    std::vector<std::int16_t> IllustratedSpecies;
    std::vector<std::int16_t> IllustratedCommonSpecies;
    std::array<std::int16_t, 2> IllustratedCounts{};   // (0) all, (1) common
    NameTable AlternateNames;
    NameTable CommonAlternateNames;
    std::array<NameRowCount, 2> AlternateNameCounts{}; // (0) common, (1) all
    NameTable SpeciesNames;
    NameTable CommonSpeciesNames;
    NameTable EnglishNames;
    NameTable CommonEnglishNames;
    std::array<NameRowCount, 2> EnglishNameCounts{};   // (0) all, (1) common

    // The chosen common-species list, sorted; at least one entry.
    std::vector<std::string> CommonListNames = std::vector<std::string>(1);
};

// The loaded category's tables, and what the program keeps across
// categories: the photo indexes of both sets, the glossary, the gilled
// records and the index of all categories.
struct CategoryState : CategoryTables, CharacterTables {
    std::array<Flag, 2> AllSpeciesLoaded{kFalse, kFalse};
    // The unreadable common list already reported in this run.
    std::string CommonListProblemReported;

    // Photo indexes and the sorted main photos of the set indexed last
    // (followed by one empty closing entry).
    std::vector<PhotoRow> GilledImages;
    std::int16_t GilledPhotoCount = 0;
    std::vector<PhotoRow> NongilledImages;
    std::int16_t NongilledPhotoCount = 0;
    std::vector<std::string> MainPhotoNames = std::vector<std::string>(1);

    // Glossary: sorted terms of glossary.txt, and the links of glossary2.txt
    // in file order.
    std::vector<GlossaryRow> GlossaryEntries;
    std::int16_t GlossaryCount = 0;
    std::vector<GlossaryRow> GlossaryLinks;
    std::int16_t GlossaryLinkCount = 0;

    // The whole gilled record file: GilledRecords[species][line].
    std::vector<std::vector<std::string>> GilledRecords;
    // The version of gil.txt GilledRecords was read from: a list refresh
    // reads the file again only when it changed.
    platform::FileStamp GilledRecordsStamp;

    // The lines of the species last shown, as read (for the description editor).
    std::vector<std::string> ShownRecordLines = std::vector<std::string>(20);

    // The index of all fifteen categories.
    std::vector<AllSpeciesRow> AllSpecies;
    std::array<std::int16_t, 2> AllSpeciesCounts{};    // (0) valid rows, (1) common rows
    std::vector<std::int16_t> AllCommonSpecies;
    std::vector<std::int16_t> AllIllustratedSpecies;
    std::vector<std::int16_t> AllIllustratedCommonSpecies;
    std::array<std::int16_t, 2> AllIllustratedCounts{}; // (0) all, (1) common
};

}  // namespace store

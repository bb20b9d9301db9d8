#pragma once
// The program-wide state the core works on, as plain structs. Each struct has
// one owner that creates and specifies it; the others read and write it by
// reference. No hidden globals: the Program object (matching/Program.h) holds
// one of each and hands out the parts a procedure needs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileStamp.h"
#include "store/CategoryTable.h"
#include "store/ListMode.h"
#include "store/NameTable.h"
#include "store/TextHelpers.h"

namespace store {

using Flag = std::int16_t;  // -1 true, 0 false: the only two values ever stored
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// The main window's global values that the core reads or writes. The main
// window owns them; they live here so the core can take them by reference.
struct MainState {
    std::string DataFolder;             // no trailing separator; set once at start-up
    CategoryIndex CurrentCategory = kGilled;
    std::int16_t StartCategory = 14;    // in StartupKindOrder
    std::int16_t CurrentListMode = ListCategory;  // a ListMode
    std::int16_t CurrentSpecies = -1;   // -1 none
    std::string CurrentSpeciesName;
    std::int16_t PickedSpecies = -1;
    std::vector<std::int16_t> ListItemSpecies;
    std::vector<std::int16_t> MatchedSpecies;
    std::int16_t MatchedSpeciesCount = 0;
    std::int16_t OpenDescriptionWindows = 0;
    std::int16_t TreeAllCategories = 0;  // 1: the tree window shows all categories
    Flag CompareArmed = kFalse;
    std::int16_t RefiningMatch = 0;
    Flag MatchCommonOnly = kFalse;
    Flag UndoMatchCommonOnly = kFalse;
    Flag GlossaryMode = kFalse;
    // Screen metrics (platform::GetScreenMetrics).
    std::int16_t LargeScreen = 1;
    float ScreenScale = 1.0f;
    std::array<std::int32_t, 4> WorkArea{};
    // Context help lines 0..2824, read at start-up.
    std::vector<std::string> ContextHelpLines = std::vector<std::string>(2825);
    // The about-and-help page to show next (0..6), set by the command that opens it.
    std::int16_t AboutPage = 0;
    // Maintainer switches read by the store.
    Flag VerifyCommonMode = kFalse;
    std::string FirstDescriptionField;
    // Editing flags read by the store and the forms.
    Flag SpeciesDataSaved = kFalse;
    Flag DescriptionEditPending = kFalse;
    // Edit flags of the entry forms: set by their boxes and description
    // fields, read by the save question, cleared when the form unloads.
    Flag SpeciesDataChanged = kFalse;
    Flag DescriptionEditing = kFalse;
    std::array<Flag, 21> DescriptionFieldChanged{};
    Flag ArrowNavigation = kFalse;  // a species arrow ran in ChangeCharacters mode
    // Tab-page captions of the entry form that last copied them (0..12).
    std::array<std::string, 13> TabCaptions{};
    // The record file of the current category and its temporary copy.
    CategoryFilePaths CategoryFiles;
};

// The user's options (user.txt, 28 lines). The main window reads and writes
// the file; the core reads the values it needs.
// The settings file of the data folder (user.txt), one value per line.
inline constexpr const char* kUserSettingsFileName = "user.txt";

struct UserSettings {
    std::int16_t StartCategory = 14;          // line 1, StartupKindOrder
    std::int16_t MeasurementUnits = 0;        // line 2: 0 cm, 1 inches
    std::int16_t DescriptionWindowLimit = 3;  // line 15: 1..3
    Flag GoodCharactersOnly = kFalse;         // line 20
    Flag CompareAllFeatures = kFalse;         // line 21
    Flag CompareDifferences = kTrue;          // line 22
    Flag ShortDescriptions = kFalse;          // line 25
    Flag ShowCommonOnly = kFalse;             // line 26
    std::string CommonListFile;               // line 28: full path, may be empty

    // The other lines of user.txt (the main window reads and writes them).
    std::int16_t DefaultListFont = -1;               // line 3: non-zero = Times New Roman 12
    std::int16_t DefaultDescriptionFont = -1;        // line 4
    std::string ListFontName = "Times New Roman";    // line 5
    std::int16_t ListFontSize = 12;                  // line 6
    std::int16_t ListFontItalic = 0;                 // line 7: -1 italic
    std::int16_t ListFontBold = 0;                   // line 8: -1 bold
    std::string DescriptionFontName = "Times New Roman";  // line 9
    std::int16_t DescriptionFontSize = 12;           // line 10
    std::int16_t DescriptionFontItalic = 0;          // line 11
    std::int16_t DescriptionFontBold = 0;            // line 12
    std::int32_t HeadingColor = 255;                 // line 13: 0x00BBGGRR, red
    std::int32_t SpeciesNameColor = 16711680;        // line 14: blue
    Flag AllowMultipleIllustrations = kFalse;        // line 16
    std::int16_t ShowInstructions = 1;               // line 17: 1 ticked, 0 not
    Flag ShowRequiredButton = kTrue;                 // line 18
    Flag ShowNeverButton = kTrue;                    // line 19
    std::int16_t IllustrationMode = 1;               // line 23: 1..4
    std::int16_t IllustrationPosition = 1;           // line 24: 1..3
    std::int16_t ShowGlossaryHyperlinks = kTrue;     // line 27: exactly -1 = on
    friend bool operator==(const UserSettings&, const UserSettings&) = default;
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

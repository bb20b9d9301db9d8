#pragma once
// Adding, changing and deleting a species of the current category. Each is
// one change of the data folder: the record file, the character file when
// species are added or removed, the change log entry, and what follows the
// species' name (its entry in the all-species list, its entries in every
// common list and its photographs when it is renamed) are written as new
// copies and put in place together, or not at all. The loaded category
// changes only after its files did. A failure says first that the data were
// left as they were, and why, and leaves the files, the tables and the
// caller's fields as they were.
//
// A change takes the data folder's lock, then checks the loaded category
// against its files (the record file's species, the character file's tables
// and the unit of the sizes), reads what it builds on, writes, and only then
// lets go. When another running copy of the program changed the files, the
// user is asked whether to read them again and make the change on them:
// only what this copy changed is then applied, so neither copy's changes are
// lost. Sizes entered in a unit another copy has since changed are refused.
//
// The change logs, appended to and never cut: "Sorvanta_Added.txt" and
// "Sorvanta_Edited.txt" (the bare name, then the record lines that were
// written or changed) and "Sorvanta_Deleted.txt" (the listed name).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/EditingState.h"
#include "editing/RecordEdits.h"
#include "editing/RecordLayout.h"
#include "platform/FileCommit.h"

namespace editing {

inline constexpr const char* kAddedLog = "Sorvanta_Added.txt";
inline constexpr const char* kEditedLog = "Sorvanta_Edited.txt";
inline constexpr const char* kDeletedLog = "Sorvanta_Deleted.txt";

// What else goes with a change of a species: common lists rewritten and
// photographs renamed after a change of its name.
struct FollowingChanges {
    std::vector<platform::FileReplacement> Files;
    std::vector<platform::FileRename> Renames;
};

// A change of the data folder under way: the folder's lock, held from
// before the change reads the files it builds on until they are written, and
// the category's record file as read under it.
struct ChangeScope {
    std::unique_ptr<platform::FolderLock> Lock;
    store::RecordFile Records;
    bool Reread = false;  // the files had changed: the category was read again on the user's Yes
};

// Takes the folder's lock and checks the loaded category against its files
// (the record file's species, the character file's tables, the unit the
// settings file names and, when `record` is given, the current species'
// record lines the change was built on). When another copy of the program
// changed them, asks whether to read them again and go on (with the folder
// free meanwhile); on Yes they are read again (the edit session
// learns it, and the current species, which must still be there when
// `needsSpecies`, keeps being current by its name). No value, with the
// reason told, when the change must not go on.
std::optional<ChangeScope> BeginChange(EditContext& ctx, bool needsSpecies,
                                       const std::vector<std::string>* record = nullptr);

// The species of the loaded category, other than `except`, that bears the
// bare name of `latin` (letter case and full stops aside): photographs and
// common-list entries go by that name, so no two species may share it.
// -1 when there is none.
int SpeciesBearingName(const store::CategoryState& category, const std::string& latin, int except);
// A species' full Latin name line as people read it: its primary name, up
// to the first alternate, without the mark that ends the short part.
std::string PrimaryLatinName(std::string_view full);
// True when no species of any category bears the name (photographs and
// common lists are shared by the categories); else says which species, and
// of which category, bears it. Reads the other categories' record files: to
// be called with the folder locked.
bool CheckNameIsFree(EditContext& ctx, const std::string& latin, int except);

// Inserts the species of `fields` at its alphabetical place with empty
// characters and sizes (EntryMode becomes AddSpecies), and adds it to the
// all-species list. In EditDescription mode it moves the current species
// instead: its old record goes, the new one is inserted where its name
// sorts, and it keeps its characters and sizes (a rename is one change,
// never a delete that went through followed by an insert that did not).
// `with` goes into the same change. A name another species of the category
// bears is refused. Reloads the category and makes the species current.
// Gives the species' index, or no value when nothing was changed.
std::optional<std::int16_t> AddSpeciesRecord(EditContext& ctx, const DescriptionFields& fields,
                                             const FollowingChanges& with = {});

// Rewrites the record of the current species from `fields`, in place, and
// logs it, with `with` in the same change. The caller reloads what the
// change affects. False when nothing was changed.
bool ReplaceSpeciesRecord(EditContext& ctx, const DescriptionFields& fields, const FollowingChanges& with = {});

// Removes the current species (record and rows) and its entries in every
// common list, logs it and reloads the category. Gives the species the results
// list selects next (the one now at the same place, or the last one; -1 when
// none is left), or no value when nothing was changed.
std::optional<std::int16_t> DeleteSpecies(EditContext& ctx);

// Stores the current species' sizes (boxes 0 on) and characters (0 on);
// the boxes and characters after them keep what they hold. The character
// file and the log entry (`logName` null: none) are written as one change,
// then the loaded tables take the row. False, with the reason told, when
// nothing was changed.
bool StoreSpeciesRow(EditContext& ctx, const std::vector<float>& sizes, const std::vector<std::uint8_t>& characters,
                     const char* logName, const std::vector<std::string>& logLines);

}  // namespace editing

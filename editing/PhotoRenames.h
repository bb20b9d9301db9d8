#pragma once
// A species' photographs carry its bare name: "<name> # <credit>.jpg" for the
// main photo, "<name> %<n> <credit>.jpg" for the others, in Images_G (gilled)
// or Images_N (the other categories). A renamed species' photos take its new
// name, and every rename is logged in "Sorvanta_Renamed.txt" (two lines a
// photo: the old path, then the new one, relative to the data folder) so the
// restore of the original species can undo it.
//
// A rename never overwrites a photo: when a new name is taken already, the
// species' photos keep their names and the user is told. Undoing the log
// renames only files inside the two photo folders, again never over an
// existing file; what could not be undone stays in the log. The renames and
// their log change together, with the species data they follow.
#include <optional>
#include <string>
#include <vector>

#include "platform/FileCommit.h"
#include "platform/Prompter.h"
#include "store/CategoryTable.h"

namespace editing {

inline constexpr const char* kRenameLog = "Sorvanta_Renamed.txt";

// "Images_G" for the gilled category, "Images_N" for the others.
const char* PhotoFolderName(store::CategoryIndex category);

// Whether `fileName` (Windows-1252) is a photo of the species `bareName`
// (without full stops): the name, letter case aside, then " #" or " %" with
// digits and a blank or the extension. A variety ("<name> var. x # ...") is
// another taxon and does not match.
bool IsPhotoOf(const std::string& fileName, const std::string& bareName);

// The renames that give the photos of oldName (without "*" and ".") the
// name newName (without ".") in the category's photo folder, the last-listed
// first, with the rename log that names them (in place before the first
// rename is made): to be made as part of the species' change. Nothing when
// there is no photo to rename; nothing either, with a message, when a new
// name is taken or the log cannot be read (the photos keep their names).
// Empty names show "ASSERT! Empty filename".
struct PhotoRenamePlan {
    std::vector<platform::FileRename> Renames;
    std::optional<platform::FileReplacement> Log;
};
PhotoRenamePlan PlanPhotoRenames(const std::string& dataFolder, store::CategoryIndex category,
                                 const std::string& oldName, const std::string& newName, platform::Prompter& prompter);

// The same renames made at once, as one change with their log. True when a
// photo was renamed.
bool RenameImageFiles(const std::string& dataFolder, store::CategoryIndex category, const std::string& oldName,
                      const std::string& newName, platform::Prompter& prompter);

struct RenameUndo {
    int Undone = 0;   // photos given their old names back
    int Gone = 0;     // renamed photos no longer there (moved or deleted since): dropped from the log
    int Kept = 0;     // renames that could not be undone: kept in the log
};

// The renames that undo the logged ones, the last first (a chain of renames
// back to the first name), and the log's change: removed, or rewritten with
// the renames that cannot be undone. No log change when there is no log (or
// it cannot be read: told).
struct RenameUndoPlan {
    std::vector<platform::FileRename> Renames;
    std::optional<platform::FileReplacement> Log;
    RenameUndo Counts;
    std::vector<std::string> Reasons;  // of the renames kept
};
RenameUndoPlan PlanPhotoRenameUndo(const std::string& dataFolder, platform::Prompter& prompter);
// Once the plan was carried out with its log change: says how many renames
// could not be undone, when any.
void ReportPhotoRenameUndo(const RenameUndoPlan& plan, platform::Prompter& prompter);

// Undoes the logged renames at once, as one change with the log's.
RenameUndo UndoPhotoRenames(const std::string& dataFolder, platform::Prompter& prompter);

// The journal of a change of photos alone ("photos.commit").
std::string PhotoJournalPath(const std::string& dataFolder);

}  // namespace editing

#pragma once
// What the user made in the old data folder: the change logs that species
// editing appends to, and the copy of the user's files taken before the
// clean-up deletes anything.
#include <array>
#include <string>
#include <vector>

#include "updater/SafeDelete.h"

namespace updater {

// Any of these shows that the user added, edited, deleted or changed species
// or renamed photographs.
inline constexpr std::array<const char*, 6> kChangeLogs = {
    "Sorvanta_Added.txt", "Sorvanta_Edited.txt", "Sorvanta_Deleted.txt",
    "Sorvanta_Added.dta", "Sorvanta_Changed.dta", "Sorvanta_Renamed.txt",
};

// The change logs present in `dataFolder` (full paths, any letter case).
std::vector<std::string> FindChangeLogs(const RootRef& dataFolder);

// Backups are named "Sorvanta_Update_Backup_<today>" (then "..._2", ...)
// and filled under that name followed by kIncompleteBackup, which they lose
// only once every copy is on disk: a folder still called so is the copy of a
// run that stopped half way and holds nothing to rely on.
inline constexpr const char* kBackupPrefix = "Sorvanta_Update_Backup_";
inline constexpr const char* kIncompleteBackup = ".incomplete";

// A folder beside `dataFolder` that does not exist yet, neither complete
// nor incomplete.
std::string BackupFolderFor(const std::string& dataFolder, const std::string& today);

// The incomplete backups in `folder`, by full path.
std::vector<std::string> IncompleteBackupsIn(const std::string& folder);

// Where in the backup the files of an installation folder go that is not
// the data folder itself.
inline constexpr const char* kInstallationBackup = "Installation";

// Who the backup and its copies belong to: unchanged (the user running the
// update) unless set. A root run gives them to the owner of the folder they
// back up, whose files they are.
struct BackupOwner {
    bool set = false;
    unsigned uid = 0;
    unsigned gid = 0;
};

// The record a backup holds of what its run decided, written before
// anything is deleted (see RunRecord.h).
inline constexpr const char* kRunRecordFile = "QZUpdate_run.txt";

// Copies into the new folder `backupFolder` every plain file at the top of
// the data folder `data` (the record and character files, settings,
// common-species lists, quiz scores and change logs) and every file the plan
// deletes, under its path in the data folder, or in the installation folder
// under kInstallationBackup, and `record` as kRunRecordFile. Each is read
// through the folder handles the plan checks: a file the plan deletes that
// is gone already is passed over, one that is not the file the plan saw
// stops the copy, and so do two different files meant for one place in it.
// The folder opened, or null with a reason when any of it fails; then
// nothing of the copy is left, its folder included.
RootRef BackUpUserData(const TargetFolder& data, const Plan& plan, const std::string& backupFolder,
                       const std::string& record, const BackupOwner& owner, std::string& error);

// Replaces the file `name` in `folder` with `bytes`, through a temporary
// copy in the same folder. False when it could not.
bool ReplaceFileIn(const Root& folder, const std::string& name, const std::string& bytes);

}  // namespace updater

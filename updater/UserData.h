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
std::vector<std::string> FindChangeLogs(const std::string& dataFolder);

// A folder beside `dataFolder` that does not exist yet:
// "Sorvanta_Update_Backup_<today>", then "..._2", "..._3" ...
std::string BackupFolderFor(const std::string& dataFolder, const std::string& today);

// Where in the backup the files of an installation folder go that is not
// the data folder itself.
inline constexpr const char* kInstallationBackup = "Installation";

// Copies into the new folder `backupFolder` every plain file at the top of
// the data folder `data` (the record and character files, settings,
// common-species lists, quiz scores and change logs) and every file the plan
// deletes, under its path in the data folder, or in the installation folder
// under kInstallationBackup. Each is read through the folder handles the
// plan checks: a file the plan deletes that is gone already is passed over,
// one that is not the file the plan saw stops the copy. False with a reason
// when any of it fails; then nothing of the copy is left, its folder
// included.
bool BackUpUserData(const TargetFolder& data, const Plan& plan, const std::string& backupFolder, std::string& error);

}  // namespace updater

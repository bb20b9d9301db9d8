#pragma once
// The maintainer keys of the about box: Ctrl+S backs the data folder up into
// the folder "Sorvanta_Backup_Data" beside it and makes the current species
// data the new originals, Ctrl+R restores the latest backup and then the
// originals, Ctrl+D shows or hides the Design Phase menu.
//
// A backup is a generation n (100, 101, ...; it exists when the backup
// folder holds "gil_Origin.<n>") plus un-numbered copies under the data
// folder's own names, the latest backup, which Ctrl+R reads:
//
//   <code>_Origin.<n>, <code>Data_Origin.<n>   the new originals (the current files)
//   <code>_Origin_before.<n>, ...               the originals they replace, kept
//   <code>Data_Origin_before.<n>                  before anything is overwritten
//   <list>_cqz_before.<n>                       the list originals they replace
//   <code>_Genera.<n>, <code>_Family.<n>, photogra.<n>, glossary_htm.<n>,
//   glossary.<n>, glossary2.<n>, Sorvanta.<n>, Sources.<n>, readme.<n>,
//   whatsnew.<n>, Sorvanta_Added_dta.<n>, Sorvanta_Added_txt.<n>,
//   Sorvanta_Changed.<n>, Sorvanta_Edited.<n>, Sorvanta_Deleted.<n>,
//   Sorvanta_Renamed.<n>, <base>_qzc.<n>       the files as they are
//
// The photo-rename log goes into the generation only and leaves the data
// folder: the new originals already carry the new photo names. A restore
// never puts a change log of the backup over one the data folder holds (the
// data folder's is the newer; the backup keeps its own copy), and never
// brings the rename log back. Everything a key copies is read and checked
// before the first file is written.
#include <optional>
#include <string>

#include "editing/RestoreOriginals.h"
#include "maintenance/MaintenanceState.h"
#include "platform/Prompter.h"

namespace matching {
struct Program;  // matching/Program.h
}  // namespace matching

namespace maintenance {

inline constexpr const char* kBackupFolderName = "Sorvanta_Backup_Data";
inline constexpr const char* kBackupError = "Some sort of error in backup procedure";

// The backup folder beside the data folder.
std::string BackupFolderPath(const std::string& dataFolder);

// The first generation from 100 up that the backup folder does not hold; no
// value past 32767.
std::optional<int> NextBackupGeneration(const std::string& backupFolder);

enum class KeyOutcome { Declined, Done, Failed };

// Ctrl+S. Asks first ("Save changes?"); says where the backup went when it
// is done.
KeyOutcome BackupDataFolder(const std::string& dataFolder, platform::Prompter& prompter);

// Ctrl+R. Asks first ("Restore changes?"), then, before anything is copied,
// the restore's own warning; then copies the latest backup into the data
// folder and restores the originals from it.
KeyOutcome RestoreLatestBackup(matching::Program& program, editing::RestoreServices& services,
                               platform::Prompter& prompter);

// Ctrl+D: says "Design Mode ON" or "Design Mode OFF" and switches the mode.
// True when the mode (and the Design Phase menu) is on afterwards.
bool ToggleDesignMode(MaintenanceState& state, platform::Prompter& prompter);

enum class MaintainerKey { None, Backup, Restore, DesignMode };

// The key of the about box's key-down (key code, shift state with Ctrl as
// bit 2): S, R and D count with Ctrl held, whatever else is held.
MaintainerKey MaintainerKeyOf(int keyCode, int shift);

}  // namespace maintenance

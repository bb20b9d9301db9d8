#pragma once
// The record a clean-up keeps in its backup of what it decided: the release
// it read, the folders and every deletion, written before the first one. A
// run that stops half way (killed, the machine off) may have deleted the very
// files a new run would decide by (the old program, which tells the
// release); the next run finds the record and finishes the same clean-up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "updater/FolderHandle.h"
#include "updater/SafeDelete.h"

namespace updater {

struct RunRecord {
    std::int16_t versionCode = 0;
    std::string program;        // the old program the settings file named
    std::string installFolder;  // "" when none was cleaned
    std::string dataFolder;     // "" when none was cleaned
    bool finished = false;
    std::string backupFolder;   // where the record lies (when read back)
};

std::string RecordText(const RunRecord& record, const Plan& plan);
// No value when the lines are not a record.
std::optional<RunRecord> ParseRecord(const std::vector<std::string>& lines);

// The newest unfinished record, in the complete backups of the folders
// `parents`, of a run on the program `program`.
std::optional<RunRecord> FindUnfinishedRecord(const std::vector<std::string>& parents, const std::string& program);

// Marks the record in `backup` finished.
bool MarkRecordFinished(const Root& backup);

}  // namespace updater

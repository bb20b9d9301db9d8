/*
 * Copies the data folder into a sister backup folder and back again, and answers the keys that
 * start this. Both directions follow one pattern: ask, read into memory while a Reader gathers
 * problems, stop if there are any, and only then write. A backup writes numbered copies, then
 * turns the current data into the originals, and last refreshes the un-numbered copies that a
 * restore reads. A restore puts those copies into the data folder and hands over to
 * RestoreOriginalFiles. Both directions build file names with the same helpers and tables, so a
 * name changed for one changes for the other.
 */
#include "maintenance/Backup.h"

#include <filesystem>
#include <map>
#include <vector>

#include "matching/Program.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CategoryChange.h"
#include "store/RecordFile.h"

namespace fs = std::filesystem;

namespace maintenance {

namespace {

// The fixed files of the data folder and their names in a generation.
struct FixedFile {
    // The name with its extension, used in the data folder and for the un-numbered copy in the
    // backup folder.
    const char* Name;
    // The numbered name up to its dot: the caller appends "." and the generation, so
    // "glossary_htm" becomes "glossary_htm.100".
    const char* Generation;
};
// The generation number takes the place of the extension, so names that differ only in their
// extension need distinct second names: glossary.htm and glossary.txt would otherwise both become
// glossary.100.
constexpr FixedFile kFixedFiles[] = {
    {"photogra.txt", "photogra"}, {"glossary.htm", "glossary_htm"}, {"glossary.txt", "glossary"},
    {"glossary2.txt", "glossary2"}, {"Sorvanta.htm", "Sorvanta"},   {"Sources.htm", "Sources"},
    {"readme.txt", "readme"},     {"whatsnew.txt", "whatsnew"},
};
// The change logs; the photo-rename log is handled apart.
constexpr FixedFile kLogs[] = {
    {"Sorvanta_Added.dta", "Sorvanta_Added_dta"}, {"Sorvanta_Added.txt", "Sorvanta_Added_txt"},
    {"Sorvanta_Changed.dta", "Sorvanta_Changed"}, {"Sorvanta_Edited.txt", "Sorvanta_Edited"},
    {"Sorvanta_Deleted.txt", "Sorvanta_Deleted"},
};
// Kept out of kLogs because the loops over kLogs also write an un-numbered copy and read it back
// on a restore, and neither may happen to this log.
constexpr FixedFile kRenameLog = {"Sorvanta_Renamed.txt", "Sorvanta_Renamed"};
constexpr int kFirstGeneration = 100;
constexpr int kLastGeneration = 32767;

// A file still to be written, with its full path and its bytes. Holding the bytes in memory lets a
// backup save an original and later overwrite the file it came from.
struct Write {
    std::string Path;
    std::string Bytes;
};

// Reads what a key copies, collecting every problem instead of stopping at
// the first, so the maintainer sees them all at once.
class Reader {
public:
    explicit Reader(std::string folder) : folder_(std::move(folder)) {}
    // The file's bytes when it exists; a problem when it exists but cannot be read.
    std::optional<std::string> Optional(const std::string& name) {
        // An absent file and an unreadable one both return no value; only the unreadable one adds
        // a problem. Callers can therefore skip on no value, but must look at problems before they
        // write anything.
        const std::string path = platform::ResolvePath(folder_, name);
        if (!platform::FileExists(path)) return std::nullopt;
        auto bytes = platform::ReadFileBytes(path);
        if (!bytes) problems.push_back("Cannot read " + store::PathForMessage(path));
        return bytes;
    }
    std::optional<editing::CategoryPair> Pair(const std::string& record, const std::string& characters,
                                              store::CategoryIndex c) {
        // Both files of a category are required here: a pair that cannot be read always adds a
        // problem, unlike a file missing in Optional.
        std::string problem;
        auto pair = editing::ReadCategoryPair(platform::ResolvePath(folder_, record),
                                              platform::ResolvePath(folder_, characters), c, &problem);
        if (!pair) problems.push_back(problem);
        return pair;
    }
    // Public because the callers add findings of their own, such as two lists with the same base
    // name, and test it once when the reading is over.
    std::vector<std::string> problems;

private:
    std::string folder_;
};

// Shows one box with the fixed heading and each reason on a line of its own. The restore uses the
// same heading as the backup.
void ShowError(platform::Prompter& prompter, const std::vector<std::string>& reasons) {
    std::string text = kBackupError;
    for (const auto& r : reasons) text += "\r\n" + r;
    prompter.MsgBox(text, platform::Buttons::Ok);
}

// Writes in the order of the list and stops at the first failure, leaving the files before it
// written and the reason in error. The order in which a caller fills the list therefore matters.
bool WriteAll(const std::vector<Write>& writes, std::string& error) {
    for (const auto& w : writes)
        if (!platform::WriteFileAtomic(w.Path, w.Bytes, &error)) return false;
    return true;
}

// A category's record file and character file put in place together.
bool WritePair(const std::string& dataFolder, store::CategoryIndex c, const std::string& record,
               const std::string& characters, const editing::CategoryPair& bytes, std::string& error) {
    // The two files belong together, so they are replaced through the category's journal rather
    // than by two separate writes.
    return platform::ReplaceFilesTogether(store::CategoryJournalPath(dataFolder, c),
                                          {{platform::ResolvePath(dataFolder, record), bytes.Record},
                                           {platform::ResolvePath(dataFolder, characters), bytes.Characters}},
                                          &error);
}

std::string OriginName(store::CategoryIndex c) { return store::CategoryPrefix(c) + "_Origin"; }
std::string DataOriginName(store::CategoryIndex c) { return store::CategoryPrefix(c) + "Data_Origin"; }

// A file name's text before its first dot.
std::string Base(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

std::string BackupFolderPath(const std::string& dataFolder) {
    // A trailing separator leaves the path without a file name, and its parent would then be the
    // data folder itself. For "/home/data/" the first step gives "/home/data", and the result is
    // "/home/Sorvanta_Backup_Data", not a folder inside the data.
    fs::path folder = fs::path(dataFolder).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return (folder.parent_path() / kBackupFolderName).string();
}

std::optional<int> NextBackupGeneration(const std::string& backupFolder) {
    // Takes the first gap, not the highest number plus one: with gil_Origin.100 and gil_Origin.102
    // present the answer is 101. Only this one file is looked at, so other files with that number
    // do not count.
    for (int n = kFirstGeneration; n <= kLastGeneration; ++n)
        if (!platform::FileExists(platform::ResolvePath(backupFolder, "gil_Origin." + std::to_string(n)))) return n;
    return std::nullopt;
}

KeyOutcome BackupDataFolder(const std::string& dataFolder, platform::Prompter& prompter) {
    if (prompter.MsgBox("Do you want to copy originals into sister folder Sorvanta_Backup_Data\r\n"
                        "and current .txt and .dta files over originals?",
                        platform::Buttons::YesNo, "Save changes?") != platform::Answer::Yes)
        return KeyOutcome::Declined;
    const std::string backup = BackupFolderPath(dataFolder);
    // The folder must exist before the free generation is looked up in it. It is created ahead of
    // the reading, so a backup that then fails on unreadable data can leave it behind.
    if (!platform::MakeFolders(backup)) {
        ShowError(prompter, {"Cannot create " + store::PathForMessage(backup)});
        return KeyOutcome::Failed;
    }
    const auto next = NextBackupGeneration(backup);
    if (!next) {
        ShowError(prompter, {"The backup folder holds every generation up to " + std::to_string(kLastGeneration)});
        return KeyOutcome::Failed;
    }
    const std::string n = "." + std::to_string(*next);
    auto inBackup = [&](const std::string& name) { return platform::ResolvePath(backup, name); };

    // Everything read and checked first.
    Reader data(dataFolder);
    // generation takes the numbered copies and latest the un-numbered ones. They are separate
    // lists because they are written at opposite ends of the procedure.
    std::vector<Write> generation, latest;
    std::vector<editing::CategoryPair> current(store::kCategoryCount);
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code = store::CategoryPrefix(c);
        // A failed pair leaves an empty entry in current. It is never written, because the failure
        // added a problem that ends the backup below.
        if (auto pair = data.Pair(code + ".txt", code + "Data.dta", c)) current[static_cast<std::size_t>(c)] = *pair;
        // The old originals are read now because step 2 overwrites them. A category without an
        // original simply gets no "_before" copy.
        if (auto old = data.Optional(OriginName(c) + ".txt"))
            generation.push_back({inBackup(OriginName(c) + "_before" + n), std::move(*old)});
        if (auto old = data.Optional(DataOriginName(c) + ".dta"))
            generation.push_back({inBackup(DataOriginName(c) + "_before" + n), std::move(*old)});
        for (const char* kind : {"_Genera", "_Family"})
            if (auto bytes = data.Optional(code + kind + ".txt")) {
                // The first use copies the bytes and the last one moves them; swapping the two
                // would write an emptied file.
                generation.push_back({inBackup(code + kind + n), *bytes});
                latest.push_back({inBackup(code + kind + ".txt"), std::move(*bytes)});
            }
    }
    for (const auto& f : kFixedFiles)
        if (auto bytes = data.Optional(f.Name)) {
            generation.push_back({inBackup(f.Generation + n), *bytes});
            latest.push_back({inBackup(f.Name), std::move(*bytes)});
        }
    for (const auto& f : kLogs)
        if (auto bytes = data.Optional(f.Name)) {
            generation.push_back({inBackup(f.Generation + n), *bytes});
            latest.push_back({inBackup(f.Name), std::move(*bytes)});
        }
    const std::string renameLog = platform::ResolvePath(dataFolder, kRenameLog.Name);
    const bool hasRenameLog = platform::FileExists(renameLog);
    // An unreadable log adds a problem here and ends the backup, so the log is not removed later
    // without its numbered copy.
    if (auto bytes = data.Optional(kRenameLog.Name)) generation.push_back({inBackup(kRenameLog.Generation + n), *bytes});
    for (const auto& name : platform::ListFiles(dataFolder, "*.cqz")) {
        // Cuts the four characters of ".cqz", so "Oaks.cqz" is kept as "Oaks_cqz_before.100".
        // These old list originals go into the generation only; the un-numbered .cqz copies come
        // from the .qzc lists below.
        const std::string stem = name.substr(0, name.size() - 4);
        if (auto old = data.Optional(name)) generation.push_back({inBackup(stem + "_cqz_before" + n), std::move(*old)});
    }
    // The working lists become originals under the text before their first
    // dot: two lists of one such text would overwrite each other.
    std::vector<Write> listOriginals;
    std::map<std::string, std::string> bases;
    for (const auto& name : platform::ListFiles(dataFolder, "*.qzc")) {
        const std::string base = Base(name);
        // The key is upper-cased, so names that differ only in case collide too. "Oaks.a.qzc" and
        // "OAKS.qzc" both give "OAKS": the second is reported and skipped, and the backup stops
        // below.
        auto [it, fresh] = bases.emplace(platform::UpperCase(base), name);
        if (!fresh) {
            data.problems.push_back("The lists " + store::PathForMessage(it->second) + " and " +
                                    store::PathForMessage(name) + " would both be saved as " +
                                    store::PathForMessage(base) + ".cqz");
            continue;
        }
        // "Oaks.qzc" in generation 100 yields three writes: Oaks_qzc.100 and Oaks.cqz in the
        // backup folder, and Oaks.cqz in the data folder as the new original.
        if (auto bytes = data.Optional(name)) {
            generation.push_back({inBackup(base + "_qzc" + n), *bytes});
            latest.push_back({inBackup(base + ".cqz"), *bytes});
            listOriginals.push_back({platform::ResolvePath(dataFolder, base + ".cqz"), std::move(*bytes)});
        }
    }
    // Up to here no file has been written, so stopping leaves the files of both folders as they
    // were.
    if (!data.problems.empty()) {
        ShowError(prompter, data.problems);
        return KeyOutcome::Failed;
    }

    // 1. The new generation, the gilled original first: it marks the
    // generation as taken, so no later backup writes over these copies.
    std::vector<Write> originals;
    // The test comes before the decrement, so the body sees the last category first and category 0
    // last.
    for (store::CategoryIndex c = store::kCategoryCount; c-- > 0;) {
        const auto& pair = current[static_cast<std::size_t>(c)];
        originals.push_back({inBackup(OriginName(c) + n), pair.Record});
        originals.push_back({inBackup(DataOriginName(c) + n), pair.Characters});
        latest.push_back({inBackup(OriginName(c) + ".txt"), pair.Record});
        latest.push_back({inBackup(DataOriginName(c) + ".dta"), pair.Characters});
    }
    std::string error;
    // The numbered copies, including the "_before" ones, must be complete before step 2 replaces
    // the originals they preserve. Each later step runs only while ok holds.
    bool ok = WriteAll(originals, error) && WriteAll(generation, error);
    // 2. The current files become the originals; the renames they carry
    // are no longer to be undone.
    for (store::CategoryIndex c = 0; ok && c < store::kCategoryCount; ++c)
        ok = WritePair(dataFolder, c, OriginName(c) + ".txt", DataOriginName(c) + ".dta",
                       current[static_cast<std::size_t>(c)], error);
    ok = ok && WriteAll(listOriginals, error);
    // The log goes only after its numbered copy is written and the new originals are in place;
    // until then it still describes renames made since the old originals.
    if (ok && hasRenameLog && !platform::RemoveFile(renameLog)) {
        ok = false;
        error = "Cannot remove " + renameLog;
    }
    // 3. The latest copies.
    ok = ok && WriteAll(latest, error);
    if (!ok) {
        ShowError(prompter, {store::PathForMessage(error)});
        return KeyOutcome::Failed;
    }
    prompter.MsgBox("The data folder was backed up as generation " + std::to_string(*next) + " in " +
                    store::PathForMessage(backup) + "; its current files are now the originals.");
    return KeyOutcome::Done;
}

KeyOutcome RestoreLatestBackup(matching::Program& program, editing::RestoreServices& services,
                               platform::Prompter& prompter) {
    if (prompter.MsgBox("Do you want to copy the most recently saved originals from sister folder "
                        "Sorvanta_Backup_Data\r\nand those .txt and .dta files over originals?",
                        platform::Buttons::YesNo, "Restore changes?") != platform::Answer::Yes)
        return KeyOutcome::Declined;
    // A copy of its own, so that the paths built from it stay the same while program is handed to
    // the calls below.
    const std::string dataFolder = program.main.DataFolder;
    const std::string backup = BackupFolderPath(dataFolder);
    if (!platform::FolderExists(backup)) {
        prompter.MsgBox("Backup Directory not found in expected location.", platform::Buttons::Ok);
        ShowError(prompter, {"There is no folder " + store::PathForMessage(backup)});
        return KeyOutcome::Failed;
    }
    auto inData = [&](const std::string& name) { return platform::ResolvePath(dataFolder, name); };

    // Everything read and checked before the questions that follow.
    Reader saved(backup);
    std::vector<editing::CategoryPair> originals(store::kCategoryCount);
    std::vector<Write> files;
    for (store::CategoryIndex c = 0; c < store::kCategoryCount; ++c) {
        const std::string code = store::CategoryPrefix(c);
        // Reads the un-numbered pair that the last step of a backup writes; the numbered
        // generations are not consulted.
        if (auto pair = saved.Pair(OriginName(c) + ".txt", DataOriginName(c) + ".dta", c))
            originals[static_cast<std::size_t>(c)] = *pair;
        for (const char* kind : {"_Genera.txt", "_Family.txt"})
            if (auto bytes = saved.Optional(code + kind)) files.push_back({inData(code + kind), std::move(*bytes)});
    }
    for (const auto& f : kFixedFiles)
        if (auto bytes = saved.Optional(f.Name)) files.push_back({inData(f.Name), std::move(*bytes)});
    // A log of the data folder is newer than the backup's: it stays.
    for (const auto& f : kLogs)
        if (!platform::FileExists(inData(f.Name)))
            if (auto bytes = saved.Optional(f.Name)) files.push_back({inData(f.Name), std::move(*bytes)});
    for (const auto& name : platform::ListFiles(backup, "*.cqz"))
        if (auto bytes = saved.Optional(name)) files.push_back({inData(name), std::move(*bytes)});
    // This file is looked for in the data folder, not in the backup, and is only checked, not
    // copied. Without it the restore ends before the first file is changed.
    const std::string userOriginal = inData(editing::kUserSettingsOriginal);
    if (!platform::ReadFileBytes(userOriginal) || !platform::FileExists(userOriginal))
        saved.problems.push_back("Cannot read " + store::PathForMessage(userOriginal));
    if (!saved.problems.empty()) {
        ShowError(prompter, saved.problems);
        return KeyOutcome::Failed;
    }

    prompter.MsgBox("The program will now refresh auxiliary files. Ignore the warning that comes next warning "
                    "about losing added data.",
                    platform::Buttons::Ok);
    // Runs before the second question, so a Declined result from that question means that no
    // backup file was copied, not that nothing was done.
    editing::PrepareRestore(program, services);
    if (prompter.MsgBox(editing::RestoreWarningText(), platform::Buttons::YesNo) != platform::Answer::Yes)
        return KeyOutcome::Declined;

    std::string error;
    bool ok = true;
    for (store::CategoryIndex c = 0; ok && c < store::kCategoryCount; ++c)
        ok = WritePair(dataFolder, c, OriginName(c) + ".txt", DataOriginName(c) + ".dta",
                       originals[static_cast<std::size_t>(c)], error);
    // The pairs go first and the other files follow only if each pair succeeded. Nothing is rolled
    // back: after a failure, the files already written stay.
    ok = ok && WriteAll(files, error);
    if (!ok) {
        ShowError(prompter, {store::PathForMessage(error)});
        return KeyOutcome::Failed;
    }
    // By now the backup's files are in the data folder, so Failed here does not mean that the
    // folder is unchanged.
    return editing::RestoreOriginalFiles(program, services, prompter) == editing::RestoreOutcome::Restored
               ? KeyOutcome::Done
               : KeyOutcome::Failed;
}

bool ToggleDesignMode(MaintenanceState& state, platform::Prompter& prompter) {
    // Any value other than kTrue counts as off, so the first press then switches the mode on and
    // stores kTrue.
    const bool on = state.DesignMode != store::kTrue;
    prompter.MsgBox(on ? "Design Mode ON" : "Design Mode OFF", platform::Buttons::Ok);
    state.DesignMode = on ? store::kTrue : store::kFalse;
    return on;
}

MaintainerKey MaintainerKeyOf(int keyCode, int shift) {
    // Tests the Ctrl bit alone: shift 3 (Shift and Ctrl) gives 3 & 2 = 2 and passes, while shift 1
    // gives 0 and returns None whatever the key.
    if ((shift & 2) == 0) return MaintainerKey::None;
    switch (keyCode) {
        case 83: return MaintainerKey::Backup;
        case 82: return MaintainerKey::Restore;
        case 68: return MaintainerKey::DesignMode;
        default: return MaintainerKey::None;
    }
}

}  // namespace maintenance

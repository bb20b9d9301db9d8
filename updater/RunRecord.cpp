/*
 * Keeps a clean-up resumable through a small text file in its backup folder: a title, "Key=value"
 * header lines, then one line per planned deletion. RecordText produces that text and ParseRecord
 * reads back its header. FindUnfinishedRecord goes through the backups for the latest record of a
 * given program that is still unfinished, and MarkRecordFinished flips the state line once the
 * work is done. Title, keys and their place before the plan are shared by all of these, so they
 * must change together.
 */
#include "updater/RunRecord.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "platform/Paths.h"
#include "updater/PlainFile.h"
#include "updater/UserData.h"

namespace updater {

namespace {

constexpr const char* kRecordTitle = "QZUpdate: what this update decided";

// A backup's place in time from its name: the day, then its number that day
// (the first has none). Compared as text, "_10" would come before "_9".
std::pair<std::string_view, long long> BackupAge(std::string_view name) {
    // Callers must have checked that the name starts with the prefix, as FindUnfinishedRecord
    // does. The returned text is a view into `name`.
    name.remove_prefix(std::string_view(kBackupPrefix).size());
    const auto cut = name.rfind('_');
    long long number = 1;
    if (cut == std::string_view::npos) return {name, number};
    const std::string_view digits = name.substr(cut + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // "<day>_10" gives {day, 10}, which sorts after {day, 9}. A tail that is not wholly a number,
    // such as "_12x", belongs to the name; the 1 is written out because from_chars has already
    // stored 12 in `number`.
    if (error != std::errc() || end != digits.data() + digits.size()) return {name, 1};
    return {name.substr(0, cut), number};
}

}  // namespace

// The header has to come first: ParseRecord stops at the first "Delete " or "Remove " line and
// would miss a key written after it.
std::string RecordText(const RunRecord& record, const Plan& plan) {
    std::string text = std::string(kRecordTitle) + "\n";
    text += std::string("State=") + (record.finished ? "finished" : "unfinished") + "\n";
    text += "Version=" + std::to_string(record.versionCode) + "\n";
    text += "Program=" + record.program + "\n";
    text += "Installation=" + record.installFolder + "\n";
    text += "Data=" + record.dataFolder + "\n";
    // The plan, for whoever reads the record; a later run plans again from
    // the release and the folders, checking each file as this one did.
    for (const auto& action : plan.actions)
        text += (action.kind == Action::Kind::DeleteFile ? "Delete " : "Remove ") + action.path + "\n";
    return text;
}

std::optional<RunRecord> ParseRecord(const std::vector<std::string>& lines) {
    if (lines.empty() || lines[0] != kRecordTitle) return std::nullopt;
    RunRecord record;
    bool state = false, version = false;
    for (const auto& line : lines) {
        // The plan follows the header; a file name in it (which may hold a
        // line break) is never read as a header line.
        if (line.starts_with("Delete ") || line.starts_with("Remove ")) break;
        // The '=' must follow the key at once, so "Versions=3" is not a Version. "Data=" gives an
        // empty text, not a missing value.
        auto value = [&](std::string_view key) -> std::optional<std::string> {
            if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') return std::nullopt;
            return line.substr(key.size() + 1);
        };
        if (auto v = value("State")) {
            if (*v != "finished" && *v != "unfinished") return std::nullopt;
            record.finished = *v == "finished";
            state = true;
        } else if (auto v = value("Version")) {
            // Parsed as an int so the range can be checked before narrowing: 40000 is refused
            // here, where a plain cast would turn it into -25536.
            int code = 0;
            auto [end, error] = std::from_chars(v->data(), v->data() + v->size(), code);
            if (error != std::errc() || end != v->data() + v->size() || code < -32768 || code > 32767)
                return std::nullopt;
            record.versionCode = static_cast<std::int16_t>(code);
            version = true;
        } else if (auto v = value("Program")) {
            record.program = *v;
        } else if (auto v = value("Installation")) {
            record.installFolder = *v;
        } else if (auto v = value("Data")) {
            record.dataFolder = *v;
        }
    }
    // State and Version are required; a record without one of the folders or the program still
    // parses, with that field empty.
    if (!state || !version) return std::nullopt;
    return record;
}

std::optional<RunRecord> FindUnfinishedRecord(const std::vector<std::string>& parents, const std::string& program) {
    std::optional<RunRecord> newest;
    std::pair<std::string, long long> newestAge;
    // An empty name would otherwise match a record whose "Program=" line is empty.
    if (program.empty()) return newest;
    for (const auto& parent : parents) {
        for (const auto& entry : ListFolder(OpenFolder(parent))) {
            // Complete backups only: an incomplete one was never acted on.
            if (entry.kind != Found::Folder || !entry.name.starts_with(kBackupPrefix) ||
                entry.name.ends_with(kIncompleteBackup))
                continue;
            const std::string folder = platform::JoinPath(parent, entry.name);
            auto lines = ReadPlainLines(platform::JoinPath(folder, kRunRecordFile), kDeletionListLimit);
            auto record = lines ? ParseRecord(*lines) : std::nullopt;
            // The program is compared byte for byte, so another spelling of the same path does not
            // count as the same run.
            if (!record || record->finished || record->program != program) continue;
            record->backupFolder = folder;
            const auto [day, number] = BackupAge(entry.name);
            // The day is copied because the view points into `entry`, which is gone before the
            // next comparison.
            std::pair<std::string, long long> age{std::string(day), number};
            // Pairs compare by day first and by number second; on a tie the record found earlier
            // stays.
            if (!newest || age > newestAge) {
                newest = std::move(record);
                newestAge = std::move(age);
            }
        }
    }
    return newest;
}

bool MarkRecordFinished(const Root& backup) {
    auto lines = ReadPlainLines(platform::JoinPath(backup.path, kRunRecordFile), kDeletionListLimit);
    // A file that does not parse as a record is left as it is.
    if (!lines || !ParseRecord(*lines)) return false;
    std::string text;
    bool marked = false;
    for (const auto& line : *lines) {
        // The first match is the header line, since RecordText writes it ahead of any path; a
        // later line with the same text is copied unchanged.
        const bool state = !marked && line == "State=unfinished";
        marked = marked || state;
        text += (state ? std::string("State=finished") : line) + "\n";
    }
    return ReplaceFileIn(backup, kRunRecordFile, text);
}

}  // namespace updater

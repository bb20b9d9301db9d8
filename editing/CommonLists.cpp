/*
 * Works out and writes the new contents of the common-species lists. For a change of the species
 * data the functions only return replacements, path and full text, which the caller puts in place;
 * the two commands on the chosen list ask the user, then read and rewrite it themselves under the
 * folder's lock and reload the category. Wherever a name is looked for, lists are split by
 * ListEntries and full stops are taken off both sides with Without, so "A. b" and "A b" are the
 * same entry. Files that cannot be read are reported and produce no new contents.
 */
#include "editing/CommonLists.h"

#include <optional>

#include "matching/CategorySwitch.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/CommonList.h"
#include "store/RecordFile.h"

namespace editing {

namespace {

void Warn(platform::Prompter& prompter, const std::string& text) {
    prompter.MsgBox(text, platform::Buttons::Ok, {}, platform::Icon::Warning);
}

// The message promises that the file is untouched, so a caller must return or skip the list after
// this, never go on to write it.
void CannotRead(platform::Prompter& prompter, const std::string& path) {
    Warn(prompter, "The common species file \"" + store::PathForMessage(path) +
                       "\" cannot be read.\r\nIt was left as it is.");
}

// Reports its own failure, so callers only pass the result on and show no second message.
bool Write(platform::Prompter& prompter, const std::string& path, const std::vector<std::string>& lines) {
    std::string error;
    if (platform::WriteLinesAtomic(path, lines, &error)) return true;
    Warn(prompter, "The common species file \"" + store::PathForMessage(path) + "\" could not be written (" +
                       store::PathForMessage(error) + ").\r\nIt was left as it is.");
    return false;
}

// The all-species list's lines; no value (reported) when it is missing or
// cannot be read. `doing` completes the message: "... was not added to it".
std::optional<std::vector<std::string>> ReadEverything(const std::string& path, const std::string& doing,
                                                       platform::Prompter& prompter) {
    if (!platform::FileExists(path)) {
        Warn(prompter, "The list of all species \"" + std::string(kEverythingList) +
                           "\" is not in the data folder: " + doing + ".");
        return std::nullopt;
    }
    auto lines = platform::ReadLines(path);
    if (!lines) CannotRead(prompter, path);
    return lines;
}

std::string ChosenListTitle(const store::UserSettings& settings) {
    return platform::FileTitle(platform::TrimBlanks(settings.CommonListFile));
}

// The flag is cleared before the refresh, so the refresh already finds it false.
void Reload(matching::Program& program, store::MainServices& services, platform::Prompter& prompter) {
    program.category.AllSpeciesLoaded[0] = store::kFalse;
    matching::RefreshCurrentCategory(program, services, prompter);
}

}  // namespace

// `chars` is a set of single characters, not a substring: "*A. b." without "*." gives "A b".
// Blanks stay, so "* A" becomes " A", which is why the chosen-list commands trim afterwards.
std::string Without(std::string_view text, std::string_view chars) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (chars.find(c) == std::string_view::npos) out += c;
    return out;
}

// Empty fields are kept as entries: a blank line gives one empty entry and "A,,B" gives three.
std::vector<std::string> ListEntries(const std::vector<std::string>& lines) {
    std::vector<std::string> entries;
    for (const auto& line : lines) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = line.find(',', start);
            // Without a further comma the length is npos, which takes the rest of the line. For
            // "A, B" the first pass takes "A" and the second " B", trimmed to "B".
            std::string field = platform::TrimBlanks(line.substr(start, comma == std::string::npos ? comma : comma - start));
            // The size test keeps a lone quote as it is; it would otherwise count as both the
            // opening and the closing one.
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
            entries.push_back(std::move(field));
            // Tested after the push, so the last field is stored before the loop ends.
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return entries;
}

std::optional<platform::FileReplacement> EverythingWithAdded(const std::string& dataFolder, const std::string& name,
                                                             platform::Prompter& prompter) {
    const std::string entry = Without(name, ".");
    const std::string path = platform::ResolvePath(dataFolder, kEverythingList);
    auto lines = ReadEverything(path, entry + " was not added to it", prompter);
    if (!lines) return std::nullopt;
    // Appended without looking for the name first; the lines already there go back unsplit and
    // unchanged.
    lines->push_back(entry);
    return platform::FileReplacement{path, platform::JoinLines(*lines)};
}

namespace {

// Every "*.qzc" of the data folder that holds the entry `from` (compared
// without full stops) with each such entry given `to`; when `to` is empty
// the first such entry is dropped (a name listed twice may stand for two
// species of older data). Lists without the entry are left out.
std::vector<platform::FileReplacement> ListsWithEntry(const std::string& dataFolder, const std::string& from,
                                                      const std::string& to, platform::Prompter& prompter) {
    std::vector<platform::FileReplacement> changes;
    // The pattern takes in the all-species list too, so renames and deletions reach it by this
    // same path.
    for (const auto& file : platform::ListFiles(dataFolder, "*.qzc")) {
        const std::string path = platform::JoinPath(dataFolder, file);
        auto lines = platform::ReadLines(path);
        if (!lines) {
            CannotRead(prompter, path);
            // One unreadable list does not keep the others from being changed.
            continue;
        }
        std::vector<std::string> entries;
        bool holds = false;
        for (auto& entry : ListEntries(*lines)) {
            entry = Without(entry, ".");
            // With A, B, A and `from` A: given C, the result is C, B, C; given an empty `to`, the
            // first A sets `holds` and is dropped, and the second is kept, giving B, A.
            if (entry != from || (holds && to.empty())) {
                entries.push_back(std::move(entry));
                continue;
            }
            holds = true;
            if (!to.empty()) entries.push_back(to);
        }
        if (holds) changes.push_back({path, platform::JoinLines(entries)});
    }
    return changes;
}

}  // namespace

std::vector<platform::FileReplacement> ListsWithRenamed(const std::string& dataFolder, const std::string& oldName,
                                                        const std::string& newName, platform::Prompter& prompter) {
    const std::string from = Without(oldName, "*.");
    const std::string to = Without(newName, ".");
    // Names that differ only in full stops, such as "A. b" and "A b", are the same entry, so no
    // list needs rewriting.
    if (from == to) return {};
    return ListsWithEntry(dataFolder, from, to, prompter);
}

std::vector<platform::FileReplacement> ListsWithout(const std::string& dataFolder, const std::string& name,
                                                    platform::Prompter& prompter) {
    const std::string key = Without(name, "*.");
    // An empty key would match the empty entry of a blank line and drop it.
    if (key.empty()) return {};
    return ListsWithEntry(dataFolder, key, {}, prompter);
}

CommonListChange AddToCommonList(matching::Program& program, store::MainServices& services,
                                 platform::Prompter& prompter, const std::string& name) {
    const std::string path = store::CommonListPath(program.main, program.settings);
    const std::string key = platform::TrimBlanks(Without(name, "*."));
    // Only a missing path or name stops here; a chosen file that does not exist yet is created by
    // the write below.
    if (path.empty() || key.empty()) return CommonListChange::NoList;
    if (prompter.MsgBox("OK to add " + key + " to Common Species File \"" + ChosenListTitle(program.settings) + "\"?",
                        platform::Buttons::YesNo) != platform::Answer::Yes)
        return CommonListChange::Declined;
    // Read and written under the data folder's lock: another copy's change
    // of the list lands before the read or after the write, never between.
    // The lock ends before a message or the reload of the list.
    std::optional<platform::FolderLock> lock(std::in_place, program.main.DataFolder);
    std::vector<std::string> lines;
    if (platform::FileExists(path)) {
        auto old = platform::ReadLines(path);
        if (!old) {
            lock.reset();
            CannotRead(prompter, path);
            return CommonListChange::Failed;
        }
        // A name listed already moves to the end instead of being listed twice.
        for (auto& entry : ListEntries(*old))
            if (Without(entry, ".") != key) lines.push_back(std::move(entry));
    }
    lines.push_back(key);
    if (!Write(prompter, path, lines)) return CommonListChange::Failed;
    lock.reset();
    Reload(program, services, prompter);
    return CommonListChange::Changed;
}

CommonListChange RemoveFromCommonList(matching::Program& program, store::MainServices& services,
                                      platform::Prompter& prompter, const std::string& name) {
    const std::string path = store::CommonListPath(program.main, program.settings);
    // Checked before the question, so the user is not asked about a list that does not exist.
    if (path.empty() || !platform::FileExists(path)) return CommonListChange::NoList;
    const std::string key = platform::TrimBlanks(Without(name, "*."));
    if (prompter.MsgBox("OK to remove " + key + " from Common Species File \"" + ChosenListTitle(program.settings) +
                            "\"?",
                        platform::Buttons::YesNo) != platform::Answer::Yes)
        return CommonListChange::Declined;
    // Taken only after the answer, so no other copy waits on the open question, and the read below
    // sees changes made meanwhile.
    std::optional<platform::FolderLock> lock(std::in_place, program.main.DataFolder);
    auto lines = platform::ReadLines(path);
    if (!lines) {
        lock.reset();
        CannotRead(prompter, path);
        return CommonListChange::Failed;
    }
    std::vector<std::string> kept;
    // Every match is dropped here, unlike in ListsWithEntry: A, B, A without A leaves B.
    bool dropped = false;
    for (auto& entry : ListEntries(*lines)) {
        std::string dotless = Without(entry, ".");
        if (dotless == key)
            dropped = true;
        else
            kept.push_back(std::move(dotless));
    }
    // Without a match the file is neither rewritten nor reloaded.
    if (!dropped) return CommonListChange::NotInList;
    // Removing the only name writes an empty list; the file is not deleted.
    if (!Write(prompter, path, kept)) return CommonListChange::Failed;
    lock.reset();
    Reload(program, services, prompter);
    return CommonListChange::Changed;
}

}  // namespace editing

#include "editing/PhotoRenames.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <sys/stat.h>

#include "editing/CommonLists.h"
#include "platform/FileCommit.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "store/RecordFile.h"

namespace fs = std::filesystem;

namespace editing {

namespace {

constexpr const char* kFolders[] = {"Images_G", "Images_N"};

// At most this many names in one message; the rest are counted.
constexpr std::size_t kNamesShown = 10;

std::string NameList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += "\r\n" + names[i];
    if (names.size() > kNamesShown) text += "\r\n... and " + std::to_string(names.size() - kNamesShown) + " more";
    return text;
}

// The log's entry of a photo: its folder and file name, as the data names them.
std::string LogEntry(const char* folder, const std::string& fileName) { return std::string(folder) + "\\" + fileName; }

bool Exists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

// What a photo folder holds, by upper-cased name, to find a new name that
// differs from a taken one only in letter case.
std::set<std::string> TakenNames(const std::string& folder) {
    std::set<std::string> taken;
    for (const auto& name : platform::ListFiles(folder, "*")) taken.insert(platform::UpperCase(name));
    return taken;
}

// A photo path of the log, checked: one of the two photo folders of the
// data folder (relative, as the log is written, or a full path into them),
// and a plain file name.
struct LoggedPhoto {
    bool Valid = false;
    std::string Folder;  // resolved photo folder on disk
    std::string Path;    // the file on disk
};

LoggedPhoto CheckLogged(const std::string& dataFolder, const std::string& entry) {
    LoggedPhoto photo;
    std::string path = platform::Cp1252ToUtf8(entry);
    for (char& c : path)
        if (c == '\\') c = '/';
    const std::size_t cut = path.rfind('/');
    if (cut == std::string::npos) return photo;
    const std::string folder = path.substr(0, cut), file = path.substr(cut + 1);
    if (file.empty() || file == "." || file == "..") return photo;
    for (const char* name : kFolders) {
        const std::string resolved = platform::ResolvePath(dataFolder, name);
        bool same = false;
        if (!folder.empty() && folder.front() == '/') {
            std::error_code e1, e2;
            const fs::path a = fs::weakly_canonical(folder, e1), b = fs::weakly_canonical(resolved, e2);
            same = !e1 && !e2 && a == b;
        } else {
            same = platform::UpperCase(folder) == platform::UpperCase(name);
        }
        if (same) {
            photo.Valid = true;
            photo.Folder = resolved;
            photo.Path = platform::JoinPath(resolved, file);
            return photo;
        }
    }
    return photo;
}

bool IsPlainFile(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const char* PhotoFolderName(store::CategoryIndex category) {
    return category == store::kGilled ? kFolders[0] : kFolders[1];
}

bool IsPhotoOf(const std::string& fileName, const std::string& bareName) {
    const std::size_t n = bareName.size();
    if (n == 0 || fileName.size() <= n + 2) return false;
    if (platform::UpperCase(fileName.substr(0, n)) != platform::UpperCase(bareName)) return false;
    if (fileName[n] != ' ') return false;
    if (fileName[n + 1] == '#') return true;
    if (fileName[n + 1] != '%') return false;
    std::size_t p = n + 2;
    const std::size_t digits = p;
    while (p < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[p]))) ++p;
    return p > digits && p < fileName.size() && (fileName[p] == ' ' || fileName[p] == '.');
}

PhotoRenamePlan PlanPhotoRenames(const std::string& dataFolder, store::CategoryIndex category,
                                 const std::string& oldName, const std::string& newName, platform::Prompter& prompter) {
    PhotoRenamePlan plan;
    if (oldName.empty() || newName.empty()) {
        prompter.MsgBox("ASSERT! Empty filename\r\nPlease contact the authors", platform::Buttons::Ok);
        return plan;
    }
    const std::string from = Without(oldName, "*."), to = Without(newName, ".");
    if (from == to) return plan;
    const char* folderName = PhotoFolderName(category);
    const std::string folder = platform::ResolvePath(dataFolder, folderName);

    struct Rename {
        std::string From, To;  // file names, Windows-1252
    };
    std::vector<Rename> found;
    for (const auto& name : platform::ListFiles(folder, "*.jpg")) {
        const std::string file = platform::Utf8ToCp1252(name);
        if (IsPhotoOf(file, from)) found.push_back({file, to + file.substr(from.size())});
    }
    if (found.empty()) return plan;

    // A photo of the new name would be lost under the renamed one.
    const std::set<std::string> taken = TakenNames(folder);
    std::vector<std::string> clashes;
    for (const auto& r : found) {
        const std::string target = platform::Cp1252ToUtf8(r.To);
        const bool caseOnly = platform::UpperCase(r.To) == platform::UpperCase(r.From);
        if (Exists(platform::JoinPath(folder, target)) ||
            (!caseOnly && taken.count(platform::UpperCase(target))))
            clashes.push_back(r.To);
    }
    if (!clashes.empty()) {
        prompter.MsgBox("The photographs of " + from + " keep their names: these names of " + to +
                            " are taken already in " + folderName + "." + NameList(clashes),
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
        return plan;
    }

    const std::string logPath = platform::ResolvePath(dataFolder, kRenameLog);
    std::string log;
    if (platform::FileExists(logPath)) {
        auto bytes = platform::ReadFileBytes(logPath);
        if (!bytes) {
            prompter.MsgBox("The photographs of " + from + " keep their names: the log of photo renames " +
                                store::PathForMessage(logPath) + " cannot be read.",
                            platform::Buttons::Ok, {}, platform::Icon::Warning);
            return plan;
        }
        log = std::move(*bytes);
        if (!log.empty() && log.back() != '\n') log += "\r\n";
    }
    // The last-listed first; the log names them in the order they are made,
    // and it is in place before the first of them.
    for (auto r = found.rbegin(); r != found.rend(); ++r) {
        plan.Renames.push_back({platform::JoinPath(folder, platform::Cp1252ToUtf8(r->From)),
                                platform::JoinPath(folder, platform::Cp1252ToUtf8(r->To))});
        log += platform::JoinLines({LogEntry(folderName, r->From), LogEntry(folderName, r->To)});
    }
    plan.Log = platform::FileReplacement{logPath, std::move(log)};
    return plan;
}

bool RenameImageFiles(const std::string& dataFolder, store::CategoryIndex category, const std::string& oldName,
                      const std::string& newName, platform::Prompter& prompter) {
    // Planned on the folder as it is while the renames are made.
    platform::FolderLock lock(dataFolder);
    platform::FinishInterruptedReplacements(dataFolder);
    const PhotoRenamePlan plan = PlanPhotoRenames(dataFolder, category, oldName, newName, prompter);
    if (plan.Renames.empty()) return false;
    std::string error;
    if (platform::ReplaceFilesTogether(PhotoJournalPath(dataFolder), {*plan.Log}, plan.Renames, &error)) return true;
    prompter.MsgBox("The photographs of " + Without(oldName, "*.") + " keep their names: " +
                        store::PathForMessage(error),
                    platform::Buttons::Ok, {}, platform::Icon::Warning);
    return false;
}

RenameUndoPlan PlanPhotoRenameUndo(const std::string& dataFolder, platform::Prompter& prompter) {
    RenameUndoPlan plan;
    const std::string logPath = platform::ResolvePath(dataFolder, kRenameLog);
    if (!platform::FileExists(logPath)) return plan;
    auto lines = platform::ReadLines(logPath);
    if (!lines) {
        prompter.MsgBox("The photo renames could not be undone: " + store::PathForMessage(logPath) +
                            " cannot be read. It was left as it is.",
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
        return plan;
    }
    struct Pair {
        std::vector<std::string> Lines;  // old path, new path (one line when the log ends early)
        bool Keep = false;
        std::string Why;
    };
    std::vector<Pair> pairs;
    for (const auto& line : *lines) {
        if (line.empty()) continue;
        if (pairs.empty() || pairs.back().Lines.size() == 2) pairs.emplace_back();
        pairs.back().Lines.push_back(line);
    }

    // The folder as the renames planned so far will leave it: a chain of
    // renames is undone step by step, each finding the file the one after
    // it puts back.
    std::map<std::string, bool> planned;
    auto present = [&](const std::string& path) {
        auto it = planned.find(path);
        return it != planned.end() ? it->second : Exists(path);
    };
    // Files whose rename back failed: an earlier rename that led to them
    // must not be undone over them either.
    std::set<std::string> blocked;
    RenameUndo& result = plan.Counts;
    for (auto p = pairs.rbegin(); p != pairs.rend(); ++p) {
        auto keep = [&](const std::string& why) {
            p->Keep = true;
            p->Why = why;
            ++result.Kept;
        };
        if (p->Lines.size() < 2) {
            keep("an old path without its new one");
            continue;
        }
        const LoggedPhoto old = CheckLogged(dataFolder, p->Lines[0]);
        const LoggedPhoto now = CheckLogged(dataFolder, p->Lines[1]);
        if (!old.Valid || !now.Valid || old.Folder != now.Folder) {
            keep("not a photo of the data folder's photo folders");
            continue;
        }
        if (blocked.count(now.Path)) {
            blocked.insert(old.Path);
            keep("a later rename of this photo could not be undone");
            continue;
        }
        if (!present(now.Path)) {
            ++result.Gone;
            continue;
        }
        const bool planned_here = planned.count(now.Path) > 0;
        if (!planned_here && !IsPlainFile(now.Path)) {
            blocked.insert(old.Path);
            keep("not a plain file");
        } else if (present(old.Path)) {
            blocked.insert(old.Path);
            keep("a photo of the old name exists");
        } else {
            plan.Renames.push_back({now.Path, old.Path});
            planned[now.Path] = false;
            planned[old.Path] = true;
            ++result.Undone;
        }
    }

    std::vector<std::string> keptLines;
    for (const auto& p : pairs) {
        if (!p.Keep) continue;
        keptLines.insert(keptLines.end(), p.Lines.begin(), p.Lines.end());
        plan.Reasons.push_back(p.Lines.back() + ": " + p.Why);
    }
    // The log goes, or keeps what could not be undone.
    plan.Log = keptLines.empty() ? platform::FileReplacement{logPath, {}, true}
                                 : platform::FileReplacement{logPath, platform::JoinLines(keptLines)};
    return plan;
}

void ReportPhotoRenameUndo(const RenameUndoPlan& plan, platform::Prompter& prompter) {
    if (plan.Counts.Kept == 0) return;
    prompter.MsgBox(std::to_string(plan.Counts.Kept) + " photo renames could not be undone; they are kept in " +
                        std::string(kRenameLog) + "." + NameList(plan.Reasons),
                    platform::Buttons::Ok, {}, platform::Icon::Warning);
}

RenameUndo UndoPhotoRenames(const std::string& dataFolder, platform::Prompter& prompter) {
    platform::FolderLock lock(dataFolder);
    platform::FinishInterruptedReplacements(dataFolder);
    const RenameUndoPlan plan = PlanPhotoRenameUndo(dataFolder, prompter);
    if (!plan.Log) return plan.Counts;
    std::string error;
    if (!platform::ReplaceFilesTogether(PhotoJournalPath(dataFolder), {*plan.Log}, plan.Renames, &error)) {
        prompter.MsgBox("The photo renames could not be undone: " + store::PathForMessage(error),
                        platform::Buttons::Ok, {}, platform::Icon::Warning);
        return {};
    }
    ReportPhotoRenameUndo(plan, prompter);
    return plan.Counts;
}

std::string PhotoJournalPath(const std::string& dataFolder) {
    return platform::ResolvePath(dataFolder, "photos.commit");
}

}  // namespace editing

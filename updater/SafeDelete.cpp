/*
 * Plans deletions as exact entries below a root folder held open, then carries them out after
 * checking that nothing has been swapped in between. List lines are parsed and refused first, then
 * walked one component at a time, and the walk records the identity of each folder it passes.
 * Planner collects these results as actions and problems; Execute opens each action's folder again
 * by those identities and removes the entry if it is still the same one. Actions run in the order
 * planned, which is why a folder's files come before the folder. A link met on a walk is not
 * entered.
 */
#include "updater/SafeDelete.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "updater/PlainFile.h"

namespace fs = std::filesystem;

namespace updater {

namespace {

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

bool IsHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The entry of `folder` (which is `id`) called `name`, in its exact
// spelling or as the one entry that differs only in letter case. Empty when
// there is none; sets `ambiguous` when there are several.
std::string FindEntry(const Handle& folder, const FileId& id, const std::string& name, bool& ambiguous,
                      FolderIndex& index) {
    ambiguous = false;
    // Only a name that is one entry of the folder: never the folder itself,
    // its parent, or a name the system would cut short at a zero byte.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos) return {};
    // An exact spelling wins outright: with "a.txt" and "A.txt" side by side, asking for "a.txt"
    // is not ambiguous, while "A.TXT" is.
    if (KindAt(folder, name) != Found::Missing) return name;
    // This refers to storage inside the index that the next call to Matches overwrites.
    const auto& matches = index.Matches(folder, id, name);
    if (matches.size() > 1) ambiguous = true;
    return matches.size() == 1 ? matches.front() : std::string();
}

// `folder` and one of its entries, as a walk that went one step further.
Resolved Child(const Resolved& folder, const Entry& entry) {
    // The name and the identity are added together, which keeps `ids` one longer than `names`, the
    // first identity being the root's. Planner::Add and OpenFolderOf rely on that.
    Resolved child = folder;
    child.kind = entry.kind;
    child.path = platform::JoinPath(folder.path, entry.name);
    child.names.push_back(entry.name);
    child.ids.push_back(entry.id);
    return child;
}

// Compares what the paths lead to, not their text, so a linked or differently spelled home folder
// is still recognised. An error, such as a missing folder, counts as different.
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

// The checks both kinds of target share; `path` gets the resolved folder,
// `root` the folder held open from now on.
TargetFolder CheckFolder(const std::string& folder, const std::string& home) {
    TargetFolder target;
    if (folder.empty()) return target;
    if (folder.front() != '/') {
        target.refusal = "is not a full path";
        return target;
    }
    std::error_code ec;
    // An empty path or one that is no folder comes back without a refusal text: there is nothing
    // to clean, so there is nothing to explain.
    if (!fs::is_directory(folder, ec)) return target;
    // Links and ".." are worked out before the checks below, so "/usr/.." is recognised as the
    // root of the file system.
    fs::path real = fs::canonical(folder, ec);
    RootRef root = ec ? nullptr : OpenRoot(real.string());
    if (!root) {
        target.refusal = "cannot be read";
        return target;
    }
    target.path = real.string();
    target.id = root->id;
    if (real == real.root_path()) {
        target.refusal = "is the root of the file system";
    } else if (SameFolder(target.path, home)) {
        target.refusal = "is your home folder";
    } else {
        target.usable = true;
        // The root is handed over for a usable target alone; a refused one still carries its path
        // and identity.
        target.root = std::move(root);
    }
    return target;
}

// What a folder holds besides the plain files the clean-up deletes, as
// "links and hidden files"; empty when nothing.
std::string HeldBesidesFiles(const std::vector<Entry>& entries) {
    // Visible plain files set no flag. A hidden folder counts under "folders", since the hidden
    // test applies to files.
    bool links = false, folders = false, hidden = false, other = false;
    for (const auto& e : entries) {
        links = links || e.kind == Found::Link;
        folders = folders || e.kind == Found::Folder;
        hidden = hidden || (e.kind == Found::File && IsHidden(e.name));
        other = other || e.kind == Found::Other;
    }
    std::vector<std::string> kinds;
    if (links) kinds.push_back("links");
    if (folders) kinds.push_back("folders");
    if (hidden) kinds.push_back("hidden files");
    if (other) kinds.push_back("entries that are not plain files");
    std::string text;
    // Three kinds come out as "links, folders and hidden files": the last takes " and ", the ones
    // between take ", ".
    for (std::size_t i = 0; i < kinds.size(); ++i)
        text += (i == 0 ? "" : i + 1 == kinds.size() ? " and " : ", ") + kinds[i];
    return text;
}

Problem HoldsMore(const std::string& folder, const std::string& held) {
    return {folder, "holds " + held + ", so it was left in place."};
}

Problem Replaced(const std::string& where, bool byLink) {
    return {where, byLink ? "was replaced by a link after the update looked at it; it was left alone."
                          : "was replaced after the update looked at it; it was left alone."};
}

}  // namespace

// The result is either a refusal or at least one component free of "..", with a wildcard allowed
// in the last one alone. DeleteNamed builds on this without checking again.
ListEntry ParseListLine(std::string_view line) {
    ListEntry entry;
    // The system ends a name at a zero byte: "..\0x" would be checked as
    // one name and opened as "..".
    if (line.find('\0') != std::string_view::npos) {
        entry.refusal = "holds a zero byte";
        return entry;
    }
    // The mark is removed before the path checks, so a marked line with an absolute path or a
    // drive is refused like an unmarked one.
    if (line.substr(0, kPatternMark.size()) == kPatternMark) {
        entry.pattern = true;
        line.remove_prefix(kPatternMark.size());
    }
    if (!line.empty() && (line.front() == '/' || line.front() == '\\')) {
        entry.refusal = "is an absolute path";
        return entry;
    }
    if (line.size() >= 2 && line[1] == ':') {
        entry.refusal = "names a drive";
        return entry;
    }
    std::string part;
    auto take = [&] {
        // Empty parts and "." are dropped and both slashes separate, so "a//./b\c" gives a, b and
        // c.
        if (!part.empty() && part != ".") entry.components.push_back(part);
        part.clear();
    };
    for (char c : line) {
        if (c == '/' || c == '\\') take();
        else part += c;
    }
    take();
    for (std::size_t i = 0; i < entry.components.size(); ++i) {
        const std::string& c = entry.components[i];
        bool last = i + 1 == entry.components.size();
        if (c == "..") entry.refusal = "climbs out of its folder with \"..\"";
        else if (HasWildcard(c) && !entry.pattern) entry.refusal = "holds a wildcard but is not marked as a pattern";
        else if (HasWildcard(c) && !last) entry.refusal = "has a wildcard before its last part";
        else if (last && entry.pattern && c.find_first_not_of("*?.") == std::string::npos)
            entry.refusal = "would match every file";
        if (!entry.refusal.empty()) return entry;
    }
    // Reached by an empty line, a bare mark or something like "./"; without it, callers would take
    // the last of no components.
    if (entry.components.empty()) entry.refusal = "names no file";
    return entry;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AsciiUpperCase(a) == AsciiUpperCase(b);
}

namespace {

// Changes a to z and nothing else, whatever the locale, so the bytes of UTF-8 letters outside
// ASCII stay intact and must match exactly.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string AsciiUpperCase(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = AsciiUpper(c);
    return upper;
}

bool PatternMatches(std::string_view pattern, std::string_view name) {
    return platform::WildcardMatch(pattern, name, AsciiUpper);
}

const std::vector<std::string>& FolderIndex::Matches(const Handle& folder, const FileId& id, const std::string& name) {
    auto [at, made] = byFolder_.try_emplace(id);
    // The folder is listed on the first question about its identity and answered from memory
    // afterwards, so entries added later are not found through this index. "Readme" and "README"
    // are both kept under the key "README", which is how several matches can arise.
    if (made)
        for (auto& entry : ListFolder(folder)) at->second.emplace(AsciiUpperCase(entry.name), std::move(entry.name));
    // The answer lives in a member and holds until the next call.
    found_.clear();
    auto [from, to] = at->second.equal_range(AsciiUpperCase(name));
    for (auto it = from; it != to; ++it) found_.push_back(it->second);
    return found_;
}

// Each component is looked up in the folder opened before it, so the walk never hands a whole path
// to the system. On success `names` holds the real spellings and `ids` the root's identity plus
// one per name. When a component is missing or ambiguous, `path` includes it but `names` and `ids`
// stop before it.
Resolved ResolveInside(const RootRef& base, const std::vector<std::string>& components, FolderIndex* index) {
    Resolved found;
    found.base = base;
    FolderIndex ownIndex;
    if (!index) index = &ownIndex;
    FileId id;
    // Opening "." gives the walk a handle of its own that it can replace while going down, leaving
    // the root's handle alone, and reads the root's identity.
    Handle here = base ? OpenSubfolder(base->handle, ".", &id) : Handle();
    if (!here) {
        found.kind = Found::Missing;
        if (base) found.path = base->path;
        return found;
    }
    found.path = base->path;
    found.kind = Found::Folder;
    found.ids.push_back(id);
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Components remain but there is no folder to look in: "a.txt/b" is Missing when a.txt is
        // a file. A link keeps its kind so that LeftAlone can report it.
        if (found.kind != Found::Folder) {
            // A file or a missing folder cannot hold anything; a link is not entered.
            if (found.kind != Found::Link) found.kind = Found::Missing;
            return found;
        }
        bool ambiguous = false;
        std::string name = FindEntry(here, found.ids.back(), components[i], ambiguous, *index);
        std::string next = platform::JoinPath(found.path, name.empty() ? components[i] : name);
        if (ambiguous || name.empty()) {
            found.kind = ambiguous ? Found::Ambiguous : Found::Missing;
            found.path = next;
            return found;
        }
        found.kind = KindAt(here, name, &id);
        found.path = next;
        found.names.push_back(name);
        found.ids.push_back(id);
        // The last component is looked at but not opened; a caller that wants to list it goes
        // through OpenPlanned.
        if (found.kind == Found::Folder && i + 1 < components.size()) {
            FileId opened;
            here = OpenSubfolder(here, name, &opened);
            // Swapped between the look and the opening: not what was seen.
            if (!here || opened != id) found.kind = here ? Found::Other : Found::Missing;
        }
    }
    return found;
}

TargetFolder CheckDataFolder(const std::string& folder, const std::string& home) {
    TargetFolder target = CheckFolder(folder, home);
    if (!target.usable) return target;
    // One of the two files is enough, in any letter case that is not ambiguous. It must be a plain
    // file, so a link of that name does not count.
    if (ResolveInside(target.root, {"gil.txt"}).kind != Found::File &&
        ResolveInside(target.root, {"gilData.dta"}).kind != Found::File) {
        target.usable = false;
        target.root = nullptr;
        target.refusal = "holds neither gil.txt nor gilData.dta, so it is not a data folder of Fendrel";
    }
    return target;
}

TargetFolder CheckInstallFolder(const std::string& folder, const std::string& programPath, const std::string& home) {
    TargetFolder target = CheckFolder(folder, home);
    if (!target.usable) return target;
    std::string program = platform::FileTitle(programPath);
    // The old program's path supplies just its last part: "/old/SORVANTA.EXE" passes the name test
    // and is then looked up in the checked folder, where it must be a plain file.
    if ((!SameNameIgnoringCase(program, "Sorvanta") && !SameNameIgnoringCase(program, "Sorvanta.exe")) ||
        ResolveInside(target.root, {program}).kind != Found::File) {
        target.usable = false;
        // Dropped together with `usable`, so a refused folder gives no root to plan with.
        target.root = nullptr;
        target.refusal = "does not hold the program Sorvanta";
    }
    return target;
}

void Planner::Add(Action::Kind kind, const Resolved& found) {
    // A walk that never opened its root has no identities and is turned away here. The path is
    // recorded after that test, so a file named by two lists is planned once.
    if (found.ids.size() != found.names.size() + 1 || !planned_.insert(found.path).second) return;
    plan_.actions.push_back({kind, found.path, found.base, found.names, found.ids});
}

// Missing, File and Folder add no problem: a listed name that is already gone needs no report, and
// a hidden file or a folder named by a list simply stays.
void Planner::LeftAlone(const Resolved& found) {
    if (found.kind == Found::Link) plan_.problems.push_back({found.path, "is a link; it was left alone."});
    else if (found.kind == Found::Ambiguous)
        plan_.problems.push_back(
            {found.path + ":", "several files have this name in different letter case; none was deleted."});
    else if (found.kind == Found::Other)
        plan_.problems.push_back({found.path, "is not a plain file; it was left alone."});
}

void Planner::DeleteNamed(const RootRef& root, const std::string& subfolder, std::string_view name,
                          const std::string& source) {
    ListEntry entry = ParseListLine(name);
    if (!entry.refusal.empty()) {
        plan_.problems.push_back({source + ": " + Quoted(name), entry.refusal + "; nothing was deleted for it."});
        return;
    }
    std::vector<std::string> path;
    // The subfolder comes from the caller and is used as a single name; it does not pass through
    // ParseListLine.
    if (!subfolder.empty()) path.push_back(subfolder);
    // Taking the end minus one needs at least one component, which the refusal test above ensures.
    path.insert(path.end(), entry.components.begin(), entry.components.end() - 1);
    const std::string& last = entry.components.back();
    // The mark alone does not make a pattern: a marked line without a wildcard is handled as an
    // ordinary name.
    if (!HasWildcard(last)) {
        path.push_back(last);
        Resolved found = ResolveInside(root, path, &index_);
        // Hidden is judged by the name found on disk.
        if (found.kind == Found::File && !IsHidden(platform::FileTitle(found.path)))
            Add(Action::Kind::DeleteFile, found);
        else
            LeftAlone(found);
        return;
    }
    Resolved folder = ResolveInside(root, path, &index_);
    if (folder.kind != Found::Folder) {
        LeftAlone(folder);
        return;
    }
    // The walk kept names and identities but no handle, so the folder is opened again by them. If
    // it no longer matches, nothing is planned for the line.
    PlannedFolder opened = OpenPlanned(*root, folder.names, folder.ids);
    if (opened.status != PlannedFolder::Status::Opened) return;
    for (const auto& item : ListFolder(opened.handle)) {
        // Hidden names are left out before matching, so "*rc.txt" does not reach ".rc.txt".
        if (IsHidden(item.name) || !PatternMatches(last, item.name)) continue;
        if (item.kind == Found::File) Add(Action::Kind::DeleteFile, Child(folder, item));
        else if (item.kind == Found::Link) LeftAlone(Child(folder, item));
    }
}

void Planner::DeleteListed(const std::string& listFile, const RootRef& root, const std::string& subfolder) {
    PlainFile file;
    auto lines = ReadPlainLines(listFile, kDeletionListLimit, &file);
    std::string title = platform::FileTitle(listFile);
    if (!lines) {
        plan_.problems.push_back({"The deletion list " + title, file.Why() + "; the files it names were not deleted."});
        return;
    }
    // Empty lines are skipped but still counted, so the number in a problem is the line's place in
    // the list, starting at 1.
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        if (line.empty()) continue;
        DeleteNamed(root, subfolder, line, title + ", line " + platform::IntText(static_cast<long long>(i + 1)));
    }
}

void Planner::RemoveFilesAndFolder(const RootRef& root, const std::string& folder) {
    Resolved found = ResolveInside(root, {folder}, &index_);
    if (found.kind != Found::Folder) {
        LeftAlone(found);
        return;
    }
    PlannedFolder opened = OpenPlanned(*root, found.names, found.ids);
    if (opened.status != PlannedFolder::Status::Opened) return;
    bool complete = false;
    std::vector<Entry> entries = ListFolder(opened.handle, &complete);
    // Files go into the plan before their folder, because Execute keeps this order and a folder
    // can be removed only once it is empty. They are planned even when the folder itself has to
    // stay. One that a list already named is not added twice.
    for (const auto& e : entries)
        if (e.kind == Found::File && !IsHidden(e.name)) Add(Action::Kind::DeleteFile, Child(found, e));
    // Hidden files, links and subfolders are not plain files: they stay, and
    // so does the folder that holds them.
    if (!complete) {
        plan_.problems.push_back({found.path, "could not be read to its end, so it was left in place."});
    } else if (std::string held = HeldBesidesFiles(entries); !held.empty()) {
        plan_.problems.push_back(HoldsMore(found.path, held));
    } else {
        Add(Action::Kind::RemoveFolder, found);
    }
}

// Opens the folder that holds the entry by leaving out the last name and identity: names {a, b}
// with ids {root, a, b} open a, checked against {root, a}. With a single name that folder is the
// root itself.
PlannedFolder OpenFolderOf(const Action& action) {
    if (!action.root || action.names.empty() || action.ids.size() != action.names.size() + 1) return {};
    return OpenPlanned(*action.root, std::vector<std::string>(action.names.begin(), action.names.end() - 1),
                       std::vector<FileId>(action.ids.begin(), action.ids.end() - 1));
}

// A held handle keeps working after its folder is moved or renamed, so the path is looked up again
// to see whether it still leads to the same folder.
bool StillAtItsPath(const Root& root) {
    FileId id;
    return KindOfPath(root.path, &id) == Found::Folder && id == root.id;
}

void Execute(const Plan& plan, Outcome& outcome, const std::function<void(const std::string&)>& afterEach) {
    std::set<std::string> reported;
    // Problems with equal text are kept once: a replaced folder with a hundred planned files gives
    // one line in the report.
    auto report = [&](Problem problem) {
        if (reported.insert(problem.Text()).second) outcome.problems.push_back(std::move(problem));
    };
    std::map<const Root*, bool> rootsInPlace;
    for (const auto& action : plan.actions) {
        if (action.names.empty() || !action.root) continue;
        // Each root is looked up at its first action and the answer is reused for the rest, so a
        // replaced root stops all of its actions.
        auto [inPlace, first] = rootsInPlace.try_emplace(action.root.get(), false);
        if (first) inPlace->second = StillAtItsPath(*action.root);
        if (!inPlace->second) {
            report(Replaced(action.root->path, KindOfPath(action.root->path) == Found::Link));
            continue;
        }
        PlannedFolder folder = OpenFolderOf(action);
        if (folder.status == PlannedFolder::Status::Gone) continue;  // an earlier step took it already
        if (folder.status == PlannedFolder::Status::Changed) {
            report(Replaced(folder.where, folder.nowLink));
            continue;
        }
        if (folder.status == PlannedFolder::Status::Unreadable) {
            report({folder.where, "cannot be opened (" + folder.reason + "); nothing in it was deleted."});
            continue;
        }
        const std::string& name = action.names.back();
        const bool isFile = action.kind == Action::Kind::DeleteFile;
        FileId id;
        Found kind = KindAt(folder.handle, name, &id);
        // Something else has already removed the entry; it is neither a problem nor listed as
        // deleted.
        if (kind == Found::Missing) continue;
        // Both kind and identity must agree: a new file saved under the same name has another
        // identity and is kept.
        if (kind != (isFile ? Found::File : Found::Folder) || id != action.ids.back()) {
            report(Replaced(action.path, kind == Found::Link));
            continue;
        }
        // The folder is the one planned (held by its handle, checked folder
        // by folder from the root); the name is removed from it, never
        // followed. One gap stays: a file renamed over this name between the
        // look just above and the unlinkat below is deleted in place of the
        // planned one, whose copy is the one in the backup. Linux has no
        // "unlink only if it is still this inode"; closing the gap would
        // need a lock every other program honours. So nothing may come
        // between the two calls: keep them next to each other.
        if (::unlinkat(folder.handle.fd(), name.c_str(), isFile ? 0 : AT_REMOVEDIR) == 0) {
            outcome.deleted.push_back(action.path);
            if (afterEach) afterEach(action.path);
            continue;
        }
        // Saved at once, since the listing and text building below may change errno.
        const int error = errno;
        // The folder was empty of everything but planned files when it was planned, so something
        // was added since or one of those files stayed. Systems may report this with either code.
        if (!isFile && (error == ENOTEMPTY || error == EEXIST)) {
            // Listed again to name what is there now. Visible plain files give an empty text, so a
            // folder that gained just "a.txt" is reported as holding "new files".
            std::string held = HeldBesidesFiles(ListFolder(OpenSubfolder(folder.handle, name)));
            report(HoldsMore(action.path, held.empty() ? "new files" : held));
        } else {
            report({action.path, std::string("could not be deleted: ") + std::strerror(error) + "."});
        }
    }
}

}  // namespace updater

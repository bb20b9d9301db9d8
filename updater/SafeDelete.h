#pragma once
// Deleting inside an old installation without ever reaching outside it.
//
// The clean-up works in two passes: a plan of every file and folder to remove
// is made first, checking each name against the folder it belongs to, and
// only then carried out. Nothing outside a checked folder is ever planned:
//   - a name is relative, never holds "..", and is followed component by
//     component without following links (a link is left alone, never
//     deleted or entered);
//   - wildcards count only on lines marked as patterns, and only in the last
//     component;
//   - only plain files are deleted; a folder is removed only once empty;
//   - a folder is a target only when it holds the files that show it is what
//     it claims to be, and never when it is the root or the home folder;
//   - the plan notes which folder and file each step of a path was, and the
//     deletion goes through folder handles checked against that, so nothing
//     swapped in after the plan was made is ever followed.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "updater/FolderHandle.h"
#include "updater/Problem.h"

namespace updater {

// A deletion-list line starting with this mark is a pattern: "*" and "?" in
// its last component match any text and any one character.
inline constexpr std::string_view kPatternMark = "pattern:";

// One line of a deletion list, checked.
struct ListEntry {
    bool pattern = false;
    std::vector<std::string> components;  // the relative name split at "/" and "\"
    std::string refusal;                  // why the line cannot be used; empty when it can
};
ListEntry ParseListLine(std::string_view line);

// Whether two names differ only in letter case. Only ASCII letters are
// folded: the bytes of a name on this system are UTF-8 or anything else,
// and a table for one code page would make other letters equal ("Ċ" and
// "Ě" share their first byte and differ in a bit that code page folds).
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// A name in upper case, ASCII letters only.
std::string AsciiUpperCase(std::string_view name);
// Whether `name` matches `pattern` ("*" any text, "?" any one byte), ASCII
// letter case ignored.
bool PatternMatches(std::string_view pattern, std::string_view name);

// The entries of the folders a plan looks into by letter case, each folder
// listed once however many names are looked up in it: a deletion list of a
// million names costs one listing per folder, not one per name. The plan
// is made before anything is deleted, so a listing stays true while it is
// made.
class FolderIndex {
public:
    // The names in `folder` (which is `id`) that differ from `name` only in
    // letter case.
    const std::vector<std::string>& Matches(const Handle& folder, const FileId& id, const std::string& name);

private:
    std::map<FileId, std::multimap<std::string, std::string>> byFolder_;
    std::vector<std::string> found_;
};

// What a relative name leads to inside a folder. Each component is matched
// in its exact spelling, else as the one entry that differs only in letter
// case (two such entries are Ambiguous). A link met on the way stops the walk.
// The walk goes through folder handles from the checked root, so what it
// records is what it saw.
struct Resolved {
    Found kind = Found::Missing;
    RootRef base;                    // where the walk started
    std::string path;                // as far as the walk went
    std::vector<std::string> names;  // the components in their spelling on disk, as far as found
    std::vector<FileId> ids;         // the base, then each component in `names`
};
Resolved ResolveInside(const RootRef& base, const std::vector<std::string>& components,
                       FolderIndex* index = nullptr);

// A folder the clean-up may delete in.
struct TargetFolder {
    std::string path;     // the folder with links to it resolved
    FileId id;            // which folder that was when it was checked
    bool usable = false;
    std::string refusal;  // why it is refused; empty when it is simply not there
    RootRef root;         // the folder, held open since the check; null when there is none
};
// A data folder shows "gil.txt" or "gilData.dta".
TargetFolder CheckDataFolder(const std::string& folder, const std::string& home);
// An installation folder holds the main program the settings file names.
TargetFolder CheckInstallFolder(const std::string& folder, const std::string& programPath, const std::string& home);

// One deletion, with what the plan saw on the way to it: `root` and each
// folder in `names` down to the file or folder itself, by `ids` (ids[0] the
// root). It is carried out only while every one of them is still the same.
struct Action {
    enum class Kind { DeleteFile, RemoveFolder };
    Kind kind = Kind::DeleteFile;
    std::string path;  // root and names joined, for the report
    RootRef root;
    std::vector<std::string> names;
    std::vector<FileId> ids;
};

// The folder that holds an action's file or folder, opened from its root
// downwards and checked as OpenPlanned does.
PlannedFolder OpenFolderOf(const Action& action);

struct Plan {
    std::vector<Action> actions;
    std::vector<Problem> problems;  // what was refused, for the report
};

// Adds deletions under a usable folder `root` to a plan.
class Planner {
public:
    explicit Planner(Plan& plan) : plan_(plan) {}
    // The file `name` names under root/`subfolder` ("" for root itself).
    // `source` says where the name came from, for the report.
    void DeleteNamed(const RootRef& root, const std::string& subfolder, std::string_view name,
                     const std::string& source);
    // Every line of a deletion list, under root/`subfolder`.
    void DeleteListed(const std::string& listFile, const RootRef& root, const std::string& subfolder);
    // The plain files of root/`folder`, then the folder once it is empty.
    void RemoveFilesAndFolder(const RootRef& root, const std::string& folder);

private:
    void Add(Action::Kind kind, const Resolved& found);
    void LeftAlone(const Resolved& found);
    Plan& plan_;
    std::set<std::string> planned_;
    FolderIndex index_;
};

// Whether `root.path` still names the folder that was checked: a folder
// renamed away after the check is not cleaned under a name that now means
// something else.
bool StillAtItsPath(const Root& root);

// Carries out a plan in its order, through folder handles taken from each
// action's root downwards. A file already gone is passed over; a file or
// folder on the way that is no longer the one planned (a link now, or
// another folder) is reported and left alone, as is what cannot be deleted;
// the rest goes on.
struct Outcome {
    std::vector<std::string> deleted;
    std::vector<Problem> problems;
};
// `afterEach` (for tests) is called with the path of each deletion.
void Execute(const Plan& plan, Outcome& outcome, const std::function<void(const std::string&)>& afterEach = {});

}  // namespace updater

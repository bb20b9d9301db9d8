#pragma once
// Restore All Original Species: the originals shipped beside the working
// files take their places again, the photo renames are undone, and every
// category is loaded anew.
//
//   userorig.txt                -> user.txt
//   <code>_Origin.txt           -> <code>.txt        } together, for each
//   <code>Data_Origin.dta       -> <code>Data.dta    } of the 15 categories
//   <name>.cqz                  -> <name before its first dot>.qzc
//
// Nothing is copied until every original has been read and found sound
// (a record file and its character file holding the same species count).
// Then the settings, every list, every category's two files and the undone
// photo renames change as one (one journal for the data folder, completed
// at the next start should the program be stopped in the middle): all of
// them, or none. A list original
// whose working list would replace a list of another name's making (one
// that differs from it and belongs to no original of its own name, or that
// two originals compete for) is reported and left alone. The change logs
// other than the photo-rename log are not touched.
#include <optional>
#include <string>

#include "platform/Prompter.h"
#include "store/CategoryTable.h"
#include "store/MainServices.h"

namespace matching {
struct Program;  // matching/Program.h
}  // namespace matching

namespace editing {

inline constexpr const char* kUserSettingsOriginal = "userorig.txt";

// What the main window does around a restore.
class RestoreServices : public store::MainServices {
public:
    // Closes every secondary window and entry form.
    virtual void UnloadSecondaryForms() = 0;
    // Reads user.txt again and applies it.
    virtual void LoadUserSettings() = 0;
    // Lists the current category (List This Category).
    virtual void ListCategory() = 0;
};

enum class RestoreOutcome {
    Declined,  // the user answered No: no file changed
    Refused,   // an original is missing or unsound: no file changed (the user was told)
    Failed,    // writing failed (told): no file changed, or, when that could not be undone
               // either, the categories were loaded from what is on disk
    Restored,
};

// The warning asked before a restore (Yes and No, no title).
std::string RestoreWarningText();

// The steps before the question: EntryMode becomes RestoreOriginals and the
// secondary windows close.
void PrepareRestore(matching::Program& program, RestoreServices& services);

// Copies the originals, undoes the photo renames and reloads every category,
// without asking. A maintainer's restore of the latest backup asks its
// questions first and then calls this.
RestoreOutcome RestoreOriginalFiles(matching::Program& program, RestoreServices& services,
                                    platform::Prompter& prompter);

// The command: PrepareRestore, the warning, then RestoreOriginalFiles on Yes.
RestoreOutcome RestoreAllOriginalSpecies(matching::Program& program, RestoreServices& services,
                                         platform::Prompter& prompter);

// A category's record file and character file, read and checked as a pair
// that may become (or replace) the working files: both readable, the record
// file whole, and the character file holding the same number of species.
// No value when not: *problem says which file and why.
struct CategoryPair {
    std::string Record;
    std::string Characters;
};
std::optional<CategoryPair> ReadCategoryPair(const std::string& recordPath, const std::string& characterPath,
                                             store::CategoryIndex category, std::string* problem);

}  // namespace editing

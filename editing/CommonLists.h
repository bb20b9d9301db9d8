#pragma once
// The common-species lists follow the species data: the all-species list
// "Everything.qzc" gains every species added, a deleted species leaves every
// working list ("*.qzc"), a renamed species takes its new name in every working list
// ("*.qzc") of the data folder, and the results list's keys add the picked
// species to the chosen list or remove it.
//
// A list is a text of bare Latin names, one a line, CR LF, no header. The
// operations here write names without full stops. The lists that follow a
// species change are put in place with it; the results list's keys rewrite
// the chosen list through a temporary copy beside it. A list that cannot be
// read is reported and left as it is, never rewritten as if it were empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileCommit.h"
#include "platform/Prompter.h"
#include "store/MainServices.h"

namespace matching {
struct Program;  // matching/Program.h
}  // namespace matching

namespace editing {

inline constexpr const char* kEverythingList = "Everything.qzc";

// The text without any of `chars`.
std::string Without(std::string_view text, std::string_view chars);

// The entries of a list's lines as the list operations read them: each line
// split at its commas, blanks around a field and enclosing double quotes
// removed.
std::vector<std::string> ListEntries(const std::vector<std::string>& lines);

// The list changes that go with a change of the species data, as new
// contents to put in place with it (nothing is written here). A list that is
// missing or cannot be read is reported and left out.
//
// "Everything.qzc" with `name` (without full stops) as its last line.
std::optional<platform::FileReplacement> EverythingWithAdded(const std::string& dataFolder, const std::string& name,
                                                             platform::Prompter& prompter);
// Every "*.qzc" of the data folder that holds the entry oldName (without "*"
// and ".") with newName (without ".") in its place; lists without the name
// are left out.
std::vector<platform::FileReplacement> ListsWithRenamed(const std::string& dataFolder, const std::string& oldName,
                                                        const std::string& newName, platform::Prompter& prompter);

// Every "*.qzc" of the data folder that holds the entry `name` (without "*"
// and ".") without its first such entry, and without full stops in its
// entries; lists without the name are left out.
std::vector<platform::FileReplacement> ListsWithout(const std::string& dataFolder, const std::string& name,
                                                    platform::Prompter& prompter);

enum class CommonListChange { Changed, Declined, NotInList, NoList, Failed };

// The results list's Insert/F2: asks "OK to add <name> to Common Species
// File "<list>"?", then moves the name to the end of the chosen list (or
// creates the list with it) and reloads the category.
CommonListChange AddToCommonList(matching::Program& program, store::MainServices& services,
                                 platform::Prompter& prompter, const std::string& name);

// The results list's Delete/F1: when the chosen list exists, asks "OK to
// remove <name> from Common Species File "<list>"?", then removes every
// entry of the name and reloads the category. The caller shows the list
// again when the result is Changed.
CommonListChange RemoveFromCommonList(matching::Program& program, store::MainServices& services,
                                      platform::Prompter& prompter, const std::string& name);

}  // namespace editing

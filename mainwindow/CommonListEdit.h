#pragma once
// The common-list keys of the results list: Insert/F2 adds the picked
// species to the chosen common-species list, Delete/F1 removes it. Each asks
// first and rewrites the list through a temporary copy.
#include <string>

#include "platform/Prompter.h"

namespace mainwindow {

enum class CommonListEdit { Declined, Changed, NotInList, NoList, Failed };

// `path` is the list file on disk; `displayName` the species as listed
// ("*" and "." are dropped from it).
CommonListEdit AddToCommonList(const std::string& path, const std::string& displayName, platform::Prompter& prompter);
CommonListEdit RemoveFromCommonList(const std::string& path, const std::string& displayName,
                                    platform::Prompter& prompter);

}  // namespace mainwindow

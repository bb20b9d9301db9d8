#pragma once
// The chosen common-species list (one bare Latin name per line), read at
// every category load.
#include <string>
#include <vector>

#include "store/StoreContext.h"

namespace store {

// The path on disk of the chosen list: CommonListFile (a Windows-1252 text)
// as is when absolute, else inside the data folder. Empty when none is set.
std::string CommonListPath(const MainState& main, const UserSettings& settings);

// A list's names from its lines, sorted by upper-cased text; one empty text
// for a list without lines.
std::vector<std::string> CommonListNames(std::vector<std::string> lines);

// Reads the chosen list, sorted by upper-cased text; always at least one
// entry (one empty text when there is no list or its file does not exist
// yet). A list that exists but cannot be read is reported once per run and
// path; the load goes on with no common species. With VerifyCommonMode on and the all-species index
// built, reports every entry that names no species of any category.
std::vector<std::string> ReadCommonList(StoreContext& ctx);

// Reads the list into ctx.category.CommonListNames.
void LoadCommonList(StoreContext& ctx);

}  // namespace store

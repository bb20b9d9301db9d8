#pragma once
// What the quiz reads of the files a category load wrote, checked against
// what the key itself read: shared by the targets that run a load (the
// start-up) and the one that feeds the quiz's readers directly.
#include <string>

#include "quiz/QuizState.h"
#include "store/RecordFile.h"
#include "store/State.h"

namespace fuzzsupport {

// The quiz reads the name files the load wrote into `folder` (every other
// category's files there are empty): the category's species in order under
// the names the key listed, and the last English name of each species that
// the list shows unturned. Returns the set the quiz read.
quiz::SpeciesSet CheckQuizNames(const std::string& folder, const store::CategoryState& c,
                                store::CategoryIndex category);

// The quiz's own readers of the record file (a species' description) and of
// the character file find what the key's readers found in `file` and `c`.
void CheckQuizFiles(const std::string& folder, const quiz::SpeciesSet& set, store::CategoryIndex category,
                    const store::RecordFile& file, const store::CategoryState& c);

}  // namespace fuzzsupport

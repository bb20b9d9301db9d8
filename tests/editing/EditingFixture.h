#pragma once
// A fixture data folder opened as the program opens it, with an editing
// context around it; and a check that reads a category back from disk the way
// a fresh start would, species by species.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editing/EditingState.h"
#include "editing/RecordEdits.h"
#include "editing/RecordLayout.h"
#include "tests/support/StoreFixture.h"
#include "tests/support/TempDir.h"

namespace editingtest {

// Every species of a category as the files hold it: its LATIN NAME(S) text
// and its character and measurement row.
struct LoadedCategory {
    bool ok = false;
    std::vector<std::string> messages;
    std::vector<std::string> latin;                       // in file order
    std::map<std::string, editing::SpeciesRow> rows;      // by LATIN NAME(S) text
    std::vector<std::string> recordLines;                 // the record file's lines
};
LoadedCategory LoadFromDisk(const std::string& folder, store::CategoryIndex category);

// The rows of the loaded category by LATIN NAME(S) text.
std::map<std::string, editing::SpeciesRow> RowsByName(const store::CategoryState& c);

// The stage of an editing test, usable inside a test as well as around it.
struct EditingWorld {
    testsupport::TempDir dir;
    matching::Program program;
    editing::EditingState editing;
    testsupport::RecordingServices services;
    platform::ScriptedPrompter prompter;
    editing::EditContext ctx{program, editing, services, prompter};

    // Writes the fixture folder and opens `category`; no message expected.
    void Open(store::CategoryIndex category, const testsupport::FixtureOptions& options = {});
    // Opens an existing data folder.
    void OpenFolder(const std::string& folder, store::CategoryIndex category);
    // Makes `species` current as a pick in the list does.
    void Pick(int species);
    std::string Read(const std::string& name) const { return dir.Read(name); }
    std::vector<std::string> Lines(const std::string& name) const;
};

class EditingFixture : public ::testing::Test, public EditingWorld {};

// The user typed into description field `k` of the edit: it now differs
// from what it was opened with (the fields open for typing if they were not).
inline void TypeInField(editing::EditSession& session, int k) {
    if (!session.FieldsOpen()) session.OpenFields();
    session.ChangeField(k, true);
}

// The fields of a new species of `category` named `latin`: a sound family
// and order, and every written field filled.
editing::DescriptionFields NewSpeciesFields(store::CategoryIndex category, const std::string& latin);

}  // namespace editingtest

// Started by the crash test: opens the gilled category of the folder given
// and adds species one after another (names it has not added in an earlier
// run), writing one byte to its output after the category opened and after
// every add, until it has added the number given or is killed.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "editing/SpeciesWriter.h"
#include "tests/editing/CrashFixture.h"
#include "tests/support/RecordingServices.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string folder = argv[1];
    const int adds = std::atoi(argv[2]);
    matching::Program program;
    editing::EditingState state;
    testsupport::RecordingServices services;
    platform::ScriptedPrompter prompter;
    editing::EditContext ctx{program, state, services, prompter};
    program.settings.CommonListFile = folder + "/Everything.qzc";
    if (!testsupport::OpenFixtureCategory(program, folder, store::kGilled, prompter)) return 3;
    auto tell = [] { return ::write(STDOUT_FILENO, "+", 1) == 1; };
    if (!tell()) return 4;
    for (int j = 0, added = 0; added < adds; ++j) {
        editing::DescriptionFields f;
        f[0] = "Fixtaceae";
        f[1] = crashtest::AddedName(j);
        // Added by an earlier run: a name is never given twice.
        if (editing::SpeciesBearingName(program.category, f[1], -1) >= 0) continue;
        ++added;
        f[3] = "Added by the crash test.";
        f[20] = "Agaricales";
        program.match.EntryMode = matching::Identify;
        if (!editing::AddSpeciesRecord(ctx, f)) return 5;
        if (!tell()) return 4;
    }
    return prompter.messages.empty() ? 0 : 6;
}

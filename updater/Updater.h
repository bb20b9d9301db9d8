#pragma once
// QZUpdate's whole run: find the old installation, make sure its programs are
// closed, warn about the user's own changes, keep a copy of the user's data,
// and delete what the older releases left behind.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "updater/OldInstallation.h"
#include "updater/RunningPrograms.h"
#include "updater/SafeDelete.h"

namespace updater {

inline constexpr const char* kTitle = "QZUpdate";

// Exit codes: the clean-up ran (what it left in place was reported); it
// stopped before deleting anything (the user cancelled, a program was still
// running, the data could not be copied); the command line was wrong.
inline constexpr int kExitDone = 0;
inline constexpr int kExitStopped = 1;
inline constexpr int kExitUsage = 2;

inline constexpr const char* kCloseProgramsMessage =
    "Please make sure Fendrel (Sorvanta) and the Quiz are not running, then press OK to install Fendrel";
inline constexpr const char* kUserEditsMessage =
    "You appear to have Added, Edited, or Changed some species information in Fendrel\r\n"
    "If you need to preserve these changes, please contact the authors.";

struct UpdaterOptions {
    InstallationPlaces places;
    std::string listFolder;  // where the deletion lists lie: the updater's own folder
    std::string homeFolder;  // never a target, whatever names it
    std::string today;       // "2025-03-01": names the backup folder
    bool dryRun = false;     // only print what would be deleted
};

// The points between the steps of a run, where a test may act (swap a
// folder, start a program) as another user or program might.
enum class Stage {
    Checked,   // the folders are checked and held open
    Planned,   // every deletion is planned
    BackedUp,  // the copy and the record are on disk; nothing is deleted yet
};

struct UpdaterServices {
    platform::Prompter& prompter;
    // Whether a program ("Sorvanta", "quiz") is running, for any user;
    // `installFolder` is the old installation's folder (empty when none).
    std::function<Running(const std::string& program, const std::string& installFolder)> running;
    std::ostream* log = nullptr;  // one line per deletion and per problem
    std::function<void(Stage)> onStage;                   // for tests
    std::function<void(const std::string&)> onDeleted;   // for tests: after each deletion
};

struct RunResult {
    int exitCode = kExitDone;
    UpdaterState state;
    Plan plan;
    Outcome outcome;
    std::string backupFolder;       // empty when no copy was made
    bool finishedEarlierRun = false;  // it went on with the record of a run that stopped
    std::vector<Problem> problems;  // everything reported at the end
};

// The report of the problems: each kind once, with how many there were and
// one of them for an example.
std::string ProblemReport(const std::vector<Problem>& problems);

RunResult Run(const UpdaterOptions& options, UpdaterServices& services);

}  // namespace updater

#include "updater/Updater.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "updater/RunRecord.h"
#include "updater/Steps.h"
#include "updater/UserData.h"
#include "updater/Version.h"

namespace updater {

namespace {

// Messages are Windows-1252 like every text the prompter shows; paths are
// UTF-8 on this system.
platform::Answer Show(UpdaterServices& services, const std::string& utf8, platform::Buttons buttons,
                      platform::Icon icon) {
    return services.prompter.MsgBox(platform::Utf8ToCp1252(utf8), buttons, kTitle, icon);
}

void Log(UpdaterServices& services, const std::string& line) {
    if (services.log) *services.log << line << '\n';
}

// What the running-program check found, for both programs.
struct RunningBoth {
    std::string stop;      // a copy runs for certain: the message that stops the run
    std::string question;  // copies may run unseen: the question that lets the user go on
};

RunningBoth CheckPrograms(UpdaterServices& services, const std::string& installFolder) {
    RunningBoth r;
    if (!services.running) return r;
    const Running main = services.running("Sorvanta", installFolder), quiz = services.running("quiz", installFolder);
    if (main.seen && quiz.seen) r.stop = "Fendrel (Sorvanta) and the Quiz are still running. Please close them";
    else if (main.seen) r.stop = "Fendrel (Sorvanta) is still running. Please close it";
    else if (quiz.seen) r.stop = "The Quiz is still running. Please close it";
    if (!r.stop.empty() || (!main.othersUnseen && !quiz.othersUnseen && main.byNameOnly.empty() &&
                            quiz.byNameOnly.empty()))
        return r;
    r.question = "QZUpdate may not look at the programs other users run, so it cannot tell whether one of them "
                 "runs Fendrel (Sorvanta) or the Quiz.";
    std::string named;
    for (const auto& [program, running] : {std::pair{"Sorvanta", &main}, std::pair{"quiz", &quiz}})
        for (const auto& process : running->byNameOnly)
            named += std::string(named.empty() ? "" : "; ") + program + ": " + process;
    if (!named.empty())
        r.question += "\r\nThese are named like them, but QZUpdate cannot see which program they run: " + named + ".";
    r.question += "\r\n\r\nPlease make sure no copy of Fendrel (Sorvanta) or the Quiz runs, for any user, then press "
                  "OK to go on, or Cancel to stop the update without changing anything.";
    return r;
}

// Whether `folder` holds a program of this release or a later one: the
// programs carry the release's version marker, so a folder that holds one
// is a live installation, whose data no older release's clean-up may touch.
bool HoldsThisRelease(const RootRef& folder) {
    if (!folder) return false;
    for (const auto& entry : ListFolder(folder->handle)) {
        if (entry.kind != Found::File) continue;
        if (!SameNameIgnoringCase(entry.name, "Sorvanta") && !SameNameIgnoringCase(entry.name, "quiz") &&
            !SameNameIgnoringCase(entry.name, "Sorvanta.exe") && !SameNameIgnoringCase(entry.name, "quiz.exe"))
            continue;
        ProgramVersion version = ReadProgramVersion(platform::JoinPath(folder->path, entry.name));
        if (version.version && VersionCodeOf(*version.version) >= kThisReleaseCode) return true;
    }
    return false;
}

std::string ParentOf(const std::string& folder) {
    if (folder.empty()) return {};
    return std::filesystem::path(folder).parent_path().string();
}

// Where backups of earlier runs may lie: beside every folder a run may
// have cleaned.
std::vector<std::string> BackupPlaces(const UpdaterState& s, const InstallationPlaces& places) {
    std::vector<std::string> parents;
    for (const std::string& folder :
         {s.oldInstallDir, s.oldDataLoc, places.commonDataFolder, places.fixedDataFolder}) {
        std::string parent = ParentOf(folder);
        if (!parent.empty() && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    }
    return parents;
}

// Takes up the record of a run that stopped: its release and data folder
// decide again, since the files they were read from may be gone. A record
// lies in a folder its owner may write, so it is believed only where it
// repeats what this run can see: the same program, and a data folder that
// one of the rules gives.
bool TakeUpRecord(const RunRecord& record, const UpdaterOptions& options, UpdaterState& s) {
    const std::string fromDataLoc = ReadOldDataLoc(s.oldInstallDir);
    const std::vector<std::string> allowed = {"", fromDataLoc, s.oldInstallDir, options.places.commonDataFolder,
                                              options.places.fixedDataFolder};
    if (record.installFolder != s.oldInstallDir && !record.installFolder.empty()) return false;
    if (std::find(allowed.begin(), allowed.end(), record.dataFolder) == allowed.end()) return false;
    s.VersionCode = record.versionCode;
    s.oldDataLoc = record.dataFolder;
    s.versionUnknown = false;
    return true;
}

Problem Refused(const char* what, const std::string& folder, const TargetFolder& target) {
    return {std::string(what) + " " + folder, target.refusal + "; nothing in it was deleted."};
}

void LogProblems(UpdaterServices& services, const std::vector<Problem>& problems) {
    for (const auto& problem : problems) Log(services, "Problem: " + problem.Text());
}

}  // namespace

std::string ProblemReport(const std::vector<Problem>& problems) {
    // Kinds in the order they first came up, each with its first example.
    std::vector<std::pair<const Problem*, long long>> kinds;
    for (const auto& problem : problems) {
        auto same = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const auto& kind) { return kind.first->detail == problem.detail; });
        if (same == kinds.end()) kinds.emplace_back(&problem, 1);
        else ++same->second;
    }
    std::string text = "The update left some things as they were:";
    for (const auto& [example, count] : kinds)
        text += "\r\n" + (count == 1 ? example->Text()
                                      : platform::IntText(count) + " like this, for example: " + example->Text());
    return text;
}

RunResult Run(const UpdaterOptions& options, UpdaterServices& services) {
    RunResult r;
    UpdaterState& s = r.state;
    r.problems = FindOldInstallation(options.places, s);
    auto stage = [&](Stage at) {
        if (services.onStage) services.onStage(at);
    };

    // A run that stopped half way left its record: finish what it decided.
    std::optional<RunRecord> earlier = FindUnfinishedRecord(BackupPlaces(s, options.places), s.oldInstallExe);
    if (earlier && TakeUpRecord(*earlier, options, s)) {
        r.finishedEarlierRun = true;
        std::erase_if(r.problems, [&](const Problem& p) { return p.subject == "The old program " + s.oldInstallExe; });
        Log(services, "Finishing the update recorded in " + earlier->backupFolder);
    } else {
        earlier.reset();
    }
    for (const auto& parent : BackupPlaces(s, options.places))
        for (const auto& incomplete : IncompleteBackupsIn(parent))
            r.problems.push_back({incomplete, "is the copy of an update that stopped before it was complete; nothing "
                                              "was deleted after it, and it was left as it is."});
    Log(services, "Old program: " + (s.oldInstallExe.empty() ? std::string("(none)") : s.oldInstallExe) +
                      ", version code " + (s.versionUnknown ? std::string("unknown") : platform::IntText(s.VersionCode)));
    Log(services, "Old data folder: " + (s.oldDataLoc.empty() ? std::string("(none)") : s.oldDataLoc));

    if (!options.dryRun) {
        if (!s.oldInstallExe.empty() && platform::FileExists(s.oldInstallExe))
            Show(services, kCloseProgramsMessage, platform::Buttons::Ok, platform::Icon::Information);
        RunningBoth running = CheckPrograms(services, s.oldInstallDir);
        if (!running.stop.empty()) {
            Show(services, running.stop + ", then run the installation again. Nothing was changed.",
                 platform::Buttons::Ok, platform::Icon::Warning);
            r.exitCode = kExitStopped;
            return r;
        }
        if (!running.question.empty() &&
            Show(services, running.question, platform::Buttons::OkCancel, platform::Icon::Warning) !=
                platform::Answer::Ok) {
            r.exitCode = kExitStopped;
            return r;
        }
    }

    // The folders, checked once and held open from here to the last deletion.
    TargetFolder data = CheckDataFolder(s.oldDataLoc, options.homeFolder);
    TargetFolder install = CheckInstallFolder(s.oldInstallDir, s.oldInstallExe, options.homeFolder);
    if (!data.refusal.empty()) r.problems.push_back(Refused("The old data folder", s.oldDataLoc, data));
    if (!install.refusal.empty())
        r.problems.push_back(Refused("The old installation folder", s.oldInstallDir, install));
    // A folder that holds this release's programs is never cleaned as an
    // older release's, whatever the recorded program reads as (a script
    // that starts the real one reads as nothing); a release that cannot be
    // read cleans nothing at all, since no release's clean-up is known to fit.
    if (s.VersionCode < kThisReleaseCode || s.versionUnknown) {
        const bool liveInstall = HoldsThisRelease(install.root);
        auto keepLive = [&](TargetFolder& target, const char* what) {
            if (!target.usable) return;
            r.problems.push_back({std::string(what) + " " + target.path,
                                  "holds this release's programs, so no older release's clean-up was run on it."});
            target.usable = false;
            target.root = nullptr;
        };
        if (liveInstall || HoldsThisRelease(data.root)) keepLive(data, "The old data folder");
        if (liveInstall) keepLive(install, "The old installation folder");
    }
    if (s.versionUnknown) {
        data.usable = install.usable = false;
        data.root = install.root = nullptr;
    }
    stage(Stage::Checked);

    StepFolders folders{data.usable ? data.root : nullptr, install.usable ? install.root : nullptr,
                        platform::FileTitle(s.oldInstallExe), options.listFolder};
    Planner planner(r.plan);
    for (int step : StepsFor(s.VersionCode)) PlanStep(step, folders, planner);
    // The old program goes last: it tells a later run which release this
    // was, should this one stop half way.
    std::stable_partition(r.plan.actions.begin(), r.plan.actions.end(), [&](const Action& a) {
        return !(install.root && a.root == install.root && a.names.size() == 1 &&
                 a.names[0] == platform::FileTitle(s.oldInstallExe));
    });
    r.problems.insert(r.problems.end(), r.plan.problems.begin(), r.plan.problems.end());
    stage(Stage::Planned);

    if (options.dryRun) {
        for (const auto& action : r.plan.actions)
            Log(services, (action.kind == Action::Kind::DeleteFile ? "Would delete " : "Would remove the folder ") +
                              action.path);
        LogProblems(services, r.problems);
        return r;
    }

    // The user's own changes, and a copy of the user's files and of every
    // file the clean-up deletes first: beside the data folder, or beside the
    // installation folder when only that one is cleaned.
    std::vector<std::string> logs = data.usable ? FindChangeLogs(data.root) : std::vector<std::string>{};
    const TargetFolder& beside = data.usable ? data : install;
    if (beside.usable && (!r.plan.actions.empty() || !logs.empty()))
        r.backupFolder = BackupFolderFor(beside.path, options.today);
    if (!logs.empty()) {
        std::string text = std::string(kUserEditsMessage) + "\r\n\r\n";
        text += "Press OK to copy your data files, your change logs and every file the update deletes to " +
                r.backupFolder + " and go on with the update, or Cancel to stop it without changing anything.";
        if (Show(services, text, platform::Buttons::OkCancel, platform::Icon::Warning) != platform::Answer::Ok) {
            r.exitCode = kExitStopped;
            r.backupFolder.clear();
            return r;
        }
    }
    RootRef backup;
    if (!r.backupFolder.empty()) {
        RunRecord record{s.VersionCode, s.oldInstallExe, install.usable ? install.path : "",
                         data.usable ? s.oldDataLoc : "", false, {}};
        BackupOwner owner;
        struct stat st {};
        // A root run works for the user whose data it backs up: the copy is theirs.
        if (::geteuid() == 0 && ::fstat(beside.root->handle.fd(), &st) == 0) owner = {true, st.st_uid, st.st_gid};
        std::string error;
        backup = BackUpUserData(data, r.plan, r.backupFolder, RecordText(record, r.plan), owner, error);
        if (!backup) {
            Show(services, "Your files could not be copied before the update: " + error +
                               ".\r\nThe update was stopped; nothing was deleted.",
                 platform::Buttons::Ok, platform::Icon::Critical);
            r.exitCode = kExitStopped;
            r.backupFolder.clear();
            return r;
        }
        Log(services, "Copied the data files and every file to delete to " + r.backupFolder);
    }
    stage(Stage::BackedUp);

    // A copy started while the backup was made would have its files deleted
    // under it: look again right before the first deletion.
    if (!r.plan.actions.empty()) {
        if (std::string running = CheckPrograms(services, s.oldInstallDir).stop; !running.empty()) {
            Show(services, running + ", then run the installation again. Nothing was deleted.",
                 platform::Buttons::Ok, platform::Icon::Warning);
            r.exitCode = kExitStopped;
            return r;
        }
    }

    Execute(r.plan, r.outcome, services.onDeleted);
    for (const auto& path : r.outcome.deleted) Log(services, "Deleted " + path);
    if (backup) MarkRecordFinished(*backup);
    if (earlier)
        if (RootRef folder = OpenRoot(earlier->backupFolder)) MarkRecordFinished(*folder);
    r.problems.insert(r.problems.end(), r.outcome.problems.begin(), r.outcome.problems.end());
    LogProblems(services, r.problems);
    if (!r.problems.empty()) Show(services, ProblemReport(r.problems), platform::Buttons::Ok, platform::Icon::Warning);
    return r;
}

}  // namespace updater

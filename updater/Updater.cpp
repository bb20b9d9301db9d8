#include "updater/Updater.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "updater/Steps.h"
#include "updater/UserData.h"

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

std::string RunningPrograms(UpdaterServices& services, const std::string& installFolder) {
    if (!services.isRunning) return {};
    bool main = services.isRunning("Sorvanta", installFolder), quiz = services.isRunning("quiz", installFolder);
    if (main && quiz) return "Fendrel (Sorvanta) and the Quiz are still running. Please close them";
    if (main) return "Fendrel (Sorvanta) is still running. Please close it";
    if (quiz) return "The Quiz is still running. Please close it";
    return {};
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
    Log(services, "Old program: " + (s.oldInstallExe.empty() ? std::string("(none)") : s.oldInstallExe) +
                      ", version code " + platform::IntText(s.VersionCode));
    Log(services, "Old data folder: " + (s.oldDataLoc.empty() ? std::string("(none)") : s.oldDataLoc));

    if (!options.dryRun) {
        if (!s.oldInstallExe.empty() && platform::FileExists(s.oldInstallExe))
            Show(services, kCloseProgramsMessage, platform::Buttons::Ok, platform::Icon::Information);
        if (std::string running = RunningPrograms(services, s.oldInstallDir); !running.empty()) {
            Show(services, running + ", then run the installation again. Nothing was changed.",
                 platform::Buttons::Ok, platform::Icon::Warning);
            r.exitCode = kExitStopped;
            return r;
        }
    }

    // The plan, made whole before anything is deleted.
    TargetFolder data = CheckDataFolder(s.oldDataLoc, options.homeFolder);
    TargetFolder install = CheckInstallFolder(s.oldInstallDir, s.oldInstallExe, options.homeFolder);
    if (!data.refusal.empty()) r.problems.push_back(Refused("The old data folder", s.oldDataLoc, data));
    if (!install.refusal.empty())
        r.problems.push_back(Refused("The old installation folder", s.oldInstallDir, install));
    StepFolders folders{data.usable ? data.path : "", install.usable ? install.path : "",
                        platform::FileTitle(s.oldInstallExe), options.listFolder};
    Planner planner(r.plan);
    for (int step : StepsFor(s.VersionCode)) PlanStep(step, folders, planner);
    r.problems.insert(r.problems.end(), r.plan.problems.begin(), r.plan.problems.end());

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
    std::vector<std::string> logs = data.usable ? FindChangeLogs(data.path) : std::vector<std::string>{};
    const std::string backupBeside = data.usable ? data.path : install.usable ? install.path : "";
    if (!backupBeside.empty() && (!r.plan.actions.empty() || !logs.empty()))
        r.backupFolder = BackupFolderFor(backupBeside, options.today);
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
    if (!r.backupFolder.empty()) {
        std::string error;
        if (!BackUpUserData(data, r.plan, r.backupFolder, error)) {
            Show(services, "Your files could not be copied before the update: " + error +
                               ".\r\nThe update was stopped; nothing was deleted.",
                 platform::Buttons::Ok, platform::Icon::Critical);
            r.exitCode = kExitStopped;
            r.backupFolder.clear();
            return r;
        }
        Log(services, "Copied the data files and every file to delete to " + r.backupFolder);
    }

    Execute(r.plan, r.outcome);
    for (const auto& path : r.outcome.deleted) Log(services, "Deleted " + path);
    r.problems.insert(r.problems.end(), r.outcome.problems.begin(), r.outcome.problems.end());
    LogProblems(services, r.problems);
    if (!r.problems.empty()) Show(services, ProblemReport(r.problems), platform::Buttons::Ok, platform::Icon::Warning);
    return r;
}

}  // namespace updater

/*
 * Turns an installed version code into an ordered list of steps, and each step into deletions
 * added to the caller's planner; nothing is deleted here. The caller passes the steps to PlanStep
 * one by one, in order, since the plan is carried out in the order it was filled. A null folder in
 * StepFolders skips the deletions that need it.
 */
#include "updater/Steps.h"

#include "platform/Paths.h"

namespace updater {

namespace {

// A null `name` takes every list of the step, in table order; otherwise both step and name must
// match, so a misspelt name plans nothing.
void PlanLists(int step, const char* name, const StepFolders& folders, Planner& planner) {
    for (const auto& list : kDeletionLists) {
        if (list.step != step || (name && std::string(list.name) != name)) continue;
        planner.DeleteListed(platform::JoinPath(folders.listFolder, list.name), folders.data, list.subfolder);
    }
}

void PlanProgramFile(const StepFolders& folders, const std::string& name, Planner& planner) {
    planner.DeleteNamed(folders.install, "", name, "the old installation");
}

// Release 2.0 kept its pictures and non-gilled data in folders of their own,
// and its help beside the programs.
void Uninstall200(const StepFolders& folders, Planner& planner) {
    if (folders.data) {
        for (const char* list : {"20g_delete.txt", "20n_delete.txt", "20_delete.txt", "20ng_delete.txt"})
            PlanLists(200, list, folders, planner);
    }
    if (folders.install) {
        // The main program is planned first here, but Run moves it behind all other deletions.
        for (const std::string& name :
             {folders.program, std::string("Sorvanta.hlp"), std::string("Sorvanta.gid"), std::string("Quiz.hlp"),
              std::string("Quiz.gid"), std::string("Quenvale/Quenvale")})
            PlanProgramFile(folders, name, planner);
    }
    if (folders.data) {
        PlanLists(200, "20_uninstall.txt", folders, planner);
        for (const char* folder : {"Browse", "GlosItem", "Large", "Large_N", "Small", "Small_N", "nongilled"})
            planner.RemoveFilesAndFolder(folders.data, folder);
    }
    if (folders.install) PlanProgramFile(folders, "quiz", planner);
}

}  // namespace

std::vector<int> StepsFor(std::int16_t versionCode) {
    // For example, 215 also gets step 220, while 225 starts at 220 and skips 200 to 211.
    if (versionCode < 221) return {200, 210, 211, 220};
    if (versionCode <= 229) return {220, 221};
    if (versionCode <= 239) return {230};
    return {230, 240, 241};
}

void PlanStep(int step, const StepFolders& folders, Planner& planner) {
    if (step == 200) Uninstall200(folders, planner);
    else if (folders.data) PlanLists(step, nullptr, folders, planner);
}

}  // namespace updater

#pragma once
// The clean-up steps of each older release: which deletion lists they read,
// which program files and folders they remove, and which steps an installed
// version needs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "updater/SafeDelete.h"

namespace updater {

// A deletion list beside the updater and the folder its names are relative
// to ("" is the data folder itself).
struct DeletionList {
    const char* name;
    const char* subfolder;
    int step;  // the Uninstall step that reads it
};
inline constexpr std::array<DeletionList, 12> kDeletionLists{{
    {"20g_delete.txt", "Either", 200},
    {"20n_delete.txt", "Either_N", 200},
    {"20_delete.txt", "", 200},
    {"20ng_delete.txt", "nongilled", 200},
    {"20_uninstall.txt", "", 200},
    {"21_delete.txt", "", 210},
    {"211_delete.txt", "", 211},
    {"22_delete.txt", "", 220},
    {"221_delete.txt", "", 221},
    {"23_delete.txt", "", 230},
    {"24_delete.txt", "", 240},
    {"241_delete.txt", "", 241},
}};

// The steps for an installed version, in order: 200, 210, 211 and 220 below
// 221; 220 and 221 up to 229; 230 up to 239; 230, 240 and 241 from 240 on.
std::vector<int> StepsFor(std::int16_t versionCode);

// The folders a step may delete in; null when a folder is not usable.
struct StepFolders {
    RootRef data;            // the old data folder
    RootRef install;         // the old installation folder
    std::string program;     // the installed main program's file name
    std::string listFolder;  // where the deletion lists lie
};

// Uninstall200 ... Uninstall241: plans the deletions of one step.
void PlanStep(int step, const StepFolders& folders, Planner& planner);

}  // namespace updater

#pragma once
// Seeing a running Sorvanta or quiz of any user, whatever session or runtime
// folder it started in: by the processes the system lists, each with the
// program file it runs.
#include <string>
#include <vector>

namespace updater {

// The processes listed in `procFolder` (the system's "/proc") that run the
// program `name` ("Sorvanta", "quiz"; letter case ignored) from
// `programFolder`. A program file the kernel marks as deleted (replaced
// while it ran) still counts from its folder. A process whose program file
// cannot be looked at (another user's, for an updater that is not root)
// counts by its name alone: better to ask once too often than to delete
// under a running program. Empty when no folder is given.
std::vector<int> ProcessesRunning(const std::string& name, const std::string& programFolder,
                                  const std::string& procFolder = "/proc");

}  // namespace updater

#pragma once
// QZUpdate's command line. The installer runs it without arguments; the
// options point it at other places, for a test or an unusual installation.
#include <string>
#include <vector>

#include "updater/Updater.h"

namespace updater {

struct CommandLine {
    UpdaterOptions options;
    bool help = false;
    std::string error;  // what is wrong with the arguments; empty when nothing
};

// `args` without the program name. Defaults: the settings file kAppPathsFile,
// the deletion lists in `programFolder`, the per-user data folder for later
// releases, the legacy folder kLegacyDataFolder for release 2.0, and $HOME.
// The current release's data folders (public, per-user, and the one a
// dataloc.txt in `programFolder` names) are kept from the 2.0 fallback.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& programFolder);

std::string UsageText();

}  // namespace updater

#include "updater/CommandLine.h"

#include <cstdlib>

#include "platform/DataLocation.h"
#include "platform/Paths.h"

namespace updater {

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& programFolder) {
    CommandLine c;
    UpdaterOptions& o = c.options;
    o.places.commonDataFolder = platform::UserDataFolder();
    o.places.fixedDataFolder = kLegacyDataFolder;
    o.places.currentDataFolders = {platform::kPublicDataFolder, platform::UserDataFolder(),
                                   platform::FindDataFolder(programFolder)};
    o.listFolder = programFolder;
    if (const char* home = std::getenv("HOME")) o.homeFolder = home;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            c.help = true;
            continue;
        }
        if (arg == "--dry-run") {
            o.dryRun = true;
            continue;
        }
        std::string* target = arg == "--app-paths"     ? &o.places.appPathsFile
                              : arg == "--lists"       ? &o.listFolder
                              : arg == "--common-data" ? &o.places.commonDataFolder
                              : arg == "--fixed-data"  ? &o.places.fixedDataFolder
                                                       : nullptr;
        if (!target) {
            c.error = "Unknown argument: " + arg;
            return c;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            c.error = arg + " needs a value";
            return c;
        }
        *target = args[++i];
        if (arg == "--common-data") *target = platform::JoinPath(*target, "Sorvanta");
    }
    return c;
}

std::string UsageText() {
    return "Usage: QZUpdate [options]\n"
           "Cleans up what an older Fendrel installation left behind, before a new one is installed.\n"
           "\n"
           "  --app-paths FILE     settings file naming the installed Sorvanta program\n"
           "                       (default " +
           std::string(kAppPathsFile) +
           ")\n"
           "  --lists FOLDER       folder of the deletion lists (default: QZUpdate's own folder)\n"
           "  --common-data FOLDER data folder of releases above 2.0 is FOLDER/Sorvanta\n"
           "                       (default: the per-user data folder)\n"
           "  --fixed-data FOLDER  data folder of 2.0 releases without an installation folder\n"
           "                       (default " +
           std::string(kLegacyDataFolder) +
           "; never a folder this release\n"
           "                       keeps its data in)\n"
           "  --dry-run            print what would be deleted and change nothing\n"
           "  --help               show this text\n"
           "\n"
           "Exit status: 0 the clean-up ran, 1 it stopped before deleting anything, 2 wrong arguments.\n";
}

}  // namespace updater

#pragma once
// Finding the installation that a new release replaces: the installed main
// program named by the system's application-paths settings file, its folder,
// its data folder and its version.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "updater/PlainFile.h"
#include "updater/Problem.h"

namespace updater {

// The settings file the installer writes, naming the installed main program:
//   [Sorvanta.exe]
//   Default=/opt/fendrel/Sorvanta
inline constexpr const char* kAppPathsFile = "/etc/xdg/Sorvanta/AppPaths.conf";
inline constexpr const char* kAppPathsSection = "Sorvanta.exe";
inline constexpr const char* kAppPathsKey = "Default";

// What the updater knows of the old installation.
struct UpdaterState {
    std::string oldInstallExe;  // the installed main program, as the settings file names it
    std::string oldInstallDir;  // its folder, without a trailing "/"
    std::string oldDataLoc;     // its data folder, without a trailing separator
    std::int16_t VersionCode = 0;
    // The program is there but says nothing of its release (a script, a
    // file that cannot be read): no release's clean-up fits it.
    bool versionUnknown = false;
};

// Where release 2.0 kept its data when it had no installation folder of its
// own: a legacy folder with a name of its own, apart from every folder the
// current release uses for its data.
inline constexpr const char* kLegacyDataFolder = "/usr/local/share/Sorvanta_Data";

// Where the updater looks, each replaceable for tests.
struct InstallationPlaces {
    std::string appPathsFile = kAppPathsFile;
    // The data folder of releases above 2.0 that name none (the common
    // application-data folder followed by "/Sorvanta").
    std::string commonDataFolder;
    // The data folder of 2.0 releases installed without a folder of their own.
    std::string fixedDataFolder = kLegacyDataFolder;
    // The data folders of the current release (public, per-user, the one its
    // dataloc.txt names): the 2.0 fallback is never taken when it is one of them.
    std::vector<std::string> currentDataFolders;
};

// The value of `key` in `[section]` of an INI-style settings file, without
// the blanks around it and without enclosing double quotes. Empty when the
// file, the section or the key is missing, or the value is longer than 2047
// bytes. `file` tells why a file was not read.
std::string ReadRegistryValue(const std::string& settingsFile, const std::string& section, const std::string& key,
                              PlainFile* file = nullptr);
// The same from the settings file's lines. A UTF-8 byte-order mark before
// the first line is no part of it.
std::string RegistryValueIn(const std::vector<std::string>& lines, const std::string& section, const std::string& key);

// The folder of a program path: the text before its last "/" (or "\").
// Empty for a path that is not absolute, since a relative one names a
// different folder depending on where the updater happens to start.
std::string InstallDirOf(const std::string& programPath);

// The first comma-delimited field of a line: leading blanks skipped, a field
// in double quotes taken without them (commas inside kept), otherwise the
// text up to the first comma without trailing blanks.
std::string FirstDelimitedField(std::string_view line);

// The data folder named by `oldInstallDir`/dataloc.txt: the first field of
// its first line, one trailing "\" or "/" dropped. Empty when the file is
// missing or empty. `file` tells why a file was not read.
std::string ReadOldDataLoc(const std::string& oldInstallDir, PlainFile* file = nullptr);
// The same from dataloc.txt's lines.
std::string OldDataLocOf(const std::vector<std::string>& lines);

// The data folder of an installation whose dataloc.txt names none.
std::string DataFolderRule(std::int16_t versionCode, const std::string& oldInstallDir,
                           const InstallationPlaces& places);

// Fills every field of `state` from what is installed. A settings value that
// is not a full path is ignored, as if there were none; a 2.0 fallback folder
// that the current release uses for its data is not taken (oldDataLoc stays
// empty); a settings file, dataloc.txt or program that is there but cannot
// be read is named. Each is returned as a problem.
std::vector<Problem> FindOldInstallation(const InstallationPlaces& places, UpdaterState& state);

}  // namespace updater

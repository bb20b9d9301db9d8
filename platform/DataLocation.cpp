/*
 * Finds the data folder by trying sources in turn, each answering with an empty string when it has
 * none; no step checks that the folder exists.
 */
#include "platform/DataLocation.h"

#include <cstdlib>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

std::string ReadDataLocationFile(const std::string& programFolder) {
    auto lines = ReadLines(JoinPath(programFolder, "dataloc.txt"));
    return lines ? DataLocationOf(*lines) : std::string();
}

std::string DataLocationOf(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    // A first line of "/data/" gives "/data", while a lone "/" becomes empty and so counts as
    // naming no folder.
    std::string folder = TrimBlanks(lines[0]);
    // Only one trailing separator goes: a path ending in two keeps one.
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

std::string UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable set to an empty string counts as unset, hence the second test.
    if (xdg && *xdg) return JoinPath(xdg, "Sorvanta");
    const char* home = std::getenv("HOME");
    if (home && *home) return JoinPath(home, ".local/share/Sorvanta");
    return {};
}

std::string FindDataFolder(const std::string& programFolder) {
    std::string folder = ReadDataLocationFile(programFolder);
    if (folder.empty()) folder = UserDataFolder();
    if (folder.empty()) folder = kPublicDataFolder;
    return folder;
}

}  // namespace platform

#pragma once
// Where the data folder is: the first line of "dataloc.txt" beside the
// program; else the per-user data folder; else a fixed public folder.
#include <string>
#include <vector>

namespace platform {

// The data folder named by "dataloc.txt" in `programFolder`: its first line
// without the blanks around it and without one trailing "\" (or "/"). Empty
// when the file is missing, cannot be read (a folder of that name, no
// access), has no line, or its first line is blank.
std::string ReadDataLocationFile(const std::string& programFolder);
// The same from the file's lines.
std::string DataLocationOf(const std::vector<std::string>& lines);

// The per-user data folder: $XDG_DATA_HOME/Sorvanta, else ~/.local/share/Sorvanta;
// empty when neither variable is set.
std::string UserDataFolder();

// The fixed public folder used when nothing else names a data folder.
inline constexpr const char* kPublicDataFolder = "/usr/local/share/Sorvanta";

// The whole rule, the one both Sorvanta and the quiz follow: dataloc.txt,
// then the per-user folder, then the public one. A dataloc.txt that names no
// folder, readable or not, counts as absent.
std::string FindDataFolder(const std::string& programFolder);

}  // namespace platform

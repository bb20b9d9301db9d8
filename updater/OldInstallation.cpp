#include "updater/OldInstallation.h"

#include <filesystem>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "updater/Version.h"

namespace updater {

namespace {

// Whether two paths name one folder, by the folder itself where it exists,
// else by the path with "." and ".." worked out.
bool SameFolder(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    auto worked = [](const std::string& path) {
        std::error_code error;
        std::string text = std::filesystem::weakly_canonical(path, error).string();
        if (error) text = std::filesystem::path(path).lexically_normal().string();
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        return text;
    };
    return worked(a) == worked(b);
}

std::string Unquoted(std::string text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

std::string ReadRegistryValue(const std::string& settingsFile, const std::string& section, const std::string& key,
                              PlainFile* file) {
    auto lines = ReadPlainLines(settingsFile, kSettingsFileLimit, file);
    return lines ? RegistryValueIn(*lines, section, key) : std::string();
}

std::string RegistryValueIn(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view raw = lines[i];
        if (i == 0 && raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
        std::string line = platform::TrimBlanks(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            inSection = line.back() == ']' && line.substr(1, line.size() - 2) == section;
            continue;
        }
        std::size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos || platform::TrimBlanks(line.substr(0, eq)) != key) continue;
        std::string value = Unquoted(platform::TrimBlanks(line.substr(eq + 1)));
        return value.size() > 2047 ? std::string() : value;
    }
    return {};
}

std::string InstallDirOf(const std::string& programPath) {
    if (programPath.empty() || programPath.front() != '/') return {};
    return programPath.substr(0, programPath.find_last_of("/\\"));
}

std::string FirstDelimitedField(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && line[at] == ' ') ++at;
    if (at < line.size() && line[at] == '"') {
        std::size_t close = line.find('"', at + 1);
        return std::string(line.substr(at + 1, close == std::string_view::npos ? close : close - at - 1));
    }
    std::size_t comma = line.find(',', at);
    return platform::TrimRightBlanks(line.substr(at, comma == std::string_view::npos ? comma : comma - at));
}

std::string ReadOldDataLoc(const std::string& oldInstallDir, PlainFile* file) {
    if (oldInstallDir.empty()) return {};
    auto lines = ReadPlainLines(platform::ResolvePath(oldInstallDir, "dataloc.txt"), kDataLocLimit, file);
    return lines ? OldDataLocOf(*lines) : std::string();
}

std::string OldDataLocOf(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string folder = FirstDelimitedField(lines[0]);
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

std::string DataFolderRule(std::int16_t versionCode, const std::string& oldInstallDir,
                           const InstallationPlaces& places) {
    if (versionCode > 200) return places.commonDataFolder;
    return oldInstallDir.empty() ? places.fixedDataFolder : oldInstallDir;
}

std::vector<Problem> FindOldInstallation(const InstallationPlaces& places, UpdaterState& state) {
    state = {};
    std::vector<Problem> problems;
    PlainFile settings, dataloc;
    auto unread = [&](const std::string& what, const PlainFile& file) {
        if (file.status != PlainFile::Status::Missing && file.status != PlainFile::Status::Opened)
            problems.push_back({what, file.Why() + "; it was not read."});
    };
    state.oldInstallExe = ReadRegistryValue(places.appPathsFile, kAppPathsSection, kAppPathsKey, &settings);
    unread("The settings file " + places.appPathsFile, settings);
    if (!state.oldInstallExe.empty() && state.oldInstallExe.front() != '/') {
        problems.push_back({"The settings file " + places.appPathsFile + " names the program \"" +
                                state.oldInstallExe + "\",",
                            "which is not a full path; it was ignored."});
        state.oldInstallExe.clear();
    }
    state.oldInstallDir = InstallDirOf(state.oldInstallExe);
    state.oldDataLoc = ReadOldDataLoc(state.oldInstallDir, &dataloc);
    unread("The old installation's " + platform::JoinPath(state.oldInstallDir, "dataloc.txt"), dataloc);
    const ProgramVersion version = ReadProgramVersion(state.oldInstallExe);
    state.VersionCode = version.version ? VersionCodeOf(*version.version) : 0;
    if (version.status == ProgramVersion::Status::Unreadable) {
        state.versionUnknown = true;
        problems.push_back({"The old program " + state.oldInstallExe,
                            version.why + "; no older release's clean-up was run."});
    }
    if (state.oldDataLoc.empty()) {
        state.oldDataLoc = DataFolderRule(state.VersionCode, state.oldInstallDir, places);
        // The legacy fallback names no installation of its own: it must never
        // lead the clean-up into the data the current release works on.
        const bool fallback = state.VersionCode <= 200 && state.oldInstallDir.empty();
        for (const auto& current : places.currentDataFolders) {
            if (!fallback || !SameFolder(state.oldDataLoc, current)) continue;
            problems.push_back({"The folder " + state.oldDataLoc,
                                "is where this release keeps its data, not a folder of release 2.0; nothing in it "
                                "was deleted."});
            state.oldDataLoc.clear();
            break;
        }
    }
    return problems;
}

}  // namespace updater

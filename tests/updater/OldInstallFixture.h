#pragma once
// An older installation in a temporary folder: the settings file naming its
// program, the program file with a version in it, a data folder holding the
// user's files and every file the deletion lists name, the folders and
// program files of release 2.0, and the deletion lists themselves, copied
// from the source tree. Nothing outside the temporary folder is named.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Prompter.h"
#include "tests/support/TempDir.h"
#include "updater/Steps.h"
#include "updater/Updater.h"

namespace updatertest {

namespace fs = std::filesystem;

// Files of the user that no release's clean-up may take.
inline const std::vector<std::string> kUserFiles = {
    "gil.txt", "gilData.dta", "bol.txt", "user.txt", "Everything.qzc", "quizuser.txt", "quizsave.txt",
    "Images_G/Amanita muscaria # A Tester.jpg"};

// The release 2.0 files beside the programs, and its folders in the data.
inline const std::vector<std::string> kOldProgramFiles = {"Sorvanta.hlp", "Sorvanta.gid", "Quiz.hlp",
                                                          "Quiz.gid",     "Quenvale/Quenvale", "quiz"};
inline const std::vector<std::string> kOldFolders = {"Browse", "GlosItem", "Large", "Large_N",
                                                     "Small",  "Small_N",  "nongilled"};

class OldInstall {
public:
    testsupport::TempDir root;
    std::string install = root / "opt/fendrel";
    std::string program = install + "/Sorvanta";
    std::string data = root / "share/Sorvanta";
    std::string lists = root / "lists";
    std::string commonData = root / "common/Sorvanta";
    std::string fixedData = root / "fixed";
    std::string home = root / "home";
    std::string settings = root / "AppPaths.conf";
    std::string outside = root / "outside";  // must never change

    OldInstall() {
        for (const auto& dir : {install, data, lists, home, outside}) fs::create_directories(dir);
        for (const auto& list : updater::kDeletionLists)
            fs::copy_file(std::string(FENDREL_SOURCE_DIR) + "/updater/lists/" + list.name, lists + "/" + list.name);
        Write(outside + "/victim.txt", "keep me");
    }

    static void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        platform::WriteFileAtomic(path, bytes);
    }
    static bool Exists(const std::string& path) {
        std::error_code ec;
        return fs::exists(fs::symlink_status(path, ec));
    }

    // The settings file names `program`, which carries `version` ("" for none).
    void InstallProgram(const std::string& version) {
        Write(settings, "; written by the installer\n[Sorvanta.exe]\nDefault=" + program + "\n");
        std::string bytes = std::string("\x7f" "ELF", 4) + std::string(3000, '\0');
        if (!version.empty()) bytes += "SORVANTA_FILE_VERSION=" + version + std::string(1, '\0');
        Write(program, bytes + std::string(500, 'x'));
    }
    void WriteDataLoc(const std::string& firstLine) { Write(install + "/dataloc.txt", firstLine + "\r\n"); }

    // The user's files, the files every deletion list names (a pattern line
    // gets one file it matches), the 2.0 folders and program files.
    void FillDataFolder(const std::string& folder) {
        for (const auto& f : kUserFiles) Write(folder + "/" + f, "user data " + f);
        for (const auto& list : updater::kDeletionLists) {
            auto lines = platform::ReadLines(lists + "/" + list.name);
            for (std::string line : lines.value_or(std::vector<std::string>{})) {
                if (line.empty()) continue;
                if (line.rfind("pattern:", 0) == 0) line = line.substr(8);
                for (char& c : line) {
                    if (c == '\\') c = '/';
                    if (c == '*' || c == '?') c = 'o';
                }
                std::string path = platform::JoinPath(platform::JoinPath(folder, list.subfolder), line);
                Write(path, "old");
                named[list.step].insert(path);
            }
        }
        for (const auto& dir : kOldFolders) {
            Write(folder + "/" + dir + "/old1.jpg", "old");
            Write(folder + "/" + dir + "/OLD2.HTM", "old");
        }
    }
    void FillInstallFolder() {
        for (const auto& f : kOldProgramFiles) Write(install + "/" + f, "old program");
    }

    updater::UpdaterOptions Options() const {
        updater::UpdaterOptions o;
        o.places.appPathsFile = settings;
        o.places.commonDataFolder = commonData;
        o.places.fixedDataFolder = fixedData;
        o.listFolder = lists;
        o.homeFolder = home;
        o.today = "2025-03-01";
        return o;
    }

    // `running`: the programs that run for certain.
    updater::RunResult Run(platform::Prompter& prompter, const std::set<std::string>& running = {}) const {
        updater::UpdaterServices services = Services(prompter, running);
        return updater::Run(Options(), services);
    }
    static updater::UpdaterServices Services(platform::Prompter& prompter, const std::set<std::string>& running = {}) {
        return {prompter, [running](const std::string& p, const std::string&) { return Seen(running.count(p) > 0); },
                nullptr, {}, {}};
    }
    static updater::Running Seen(bool seen) {
        updater::Running r;
        r.seen = seen;
        return r;
    }

    // Every file and folder under the root, for "nothing changed" checks.
    std::set<std::string> Snapshot() const { return SnapshotOf(root.path()); }
    static std::set<std::string> SnapshotOf(const std::string& folder) {
        std::set<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(folder)) all.insert(e.path().string());
        return all;
    }
    // Every plain file under `folder` with its bytes, for "nothing lost" checks.
    static std::map<std::string, std::string> Contents(const std::string& folder) {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file() && !e.is_symlink())
                all[fs::relative(e.path(), folder).string()] = platform::ReadFileBytes(e.path().string()).value_or("?");
        return all;
    }

    std::map<int, std::set<std::string>> named;  // files each step's lists name, by step
};

}  // namespace updatertest

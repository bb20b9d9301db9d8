/*
 * Decides whether a program runs from a given folder by comparing each listed process's program
 * file with that folder. CheckRunning does the judging and gets its facts through ProcessTable;
 * SystemProcessTable takes them from a proc file system. A process whose file may not be read is
 * matched by name alone and reported apart from a certain match. Limits on what the user can see
 * are gathered in the same result, so "not seen" can be told from "not running".
 */
#include "updater/RunningPrograms.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "updater/PlainFile.h"
#include "updater/SafeDelete.h"

namespace fs = std::filesystem;

namespace updater {

namespace {

// The kernel adds this to the program file of a process whose file was
// deleted or replaced after it started.
constexpr std::string_view kDeletedMark = " (deleted)";

// Whether the program file `file` of a process is `name` in `folder`.
bool RunsFrom(std::string file, const std::string& name, const fs::path& folder) {
    // "/opt/s/Sorvanta (deleted)" becomes "/opt/s/Sorvanta", so a copy replaced while it ran still
    // matches its folder.
    if (file.size() > kDeletedMark.size() && file.ends_with(kDeletedMark)) file.resize(file.size() - kDeletedMark.size());
    fs::path program(file);
    return SameNameIgnoringCase(program.filename().string(), name) && program.parent_path() == folder;
}

// The kernel gives program files with links already resolved, so the folder has to be resolved too
// before the two are compared. If that fails, the folder is used as given.
fs::path WorkedOut(const std::string& folder) {
    std::error_code ec;
    fs::path worked = fs::weakly_canonical(folder, ec);
    return ec ? fs::path(folder) : worked;
}

// Splits at runs of spaces, so no field is empty.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        fields.push_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

// At most nine digits, so std::stoi in Processes cannot overflow: 999999999 fits an int.
bool IsProcessNumber(const std::string& name) {
    return !name.empty() && name.size() < 10 && name.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<int> SystemProcessTable::Processes() {
    std::vector<int> pids;
    std::error_code ec;
    // With `ec` given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(proc_, ec)) {
        const std::string pid = entry.path().filename().string();
        if (IsProcessNumber(pid)) pids.push_back(std::stoi(pid));
    }
    return pids;
}

std::optional<std::string> SystemProcessTable::ProgramOf(int pid, int& error) {
    std::string file(4096, '\0');
    const std::string link = proc_ + "/" + std::to_string(pid) + "/exe";
    ssize_t length = ::readlink(link.c_str(), file.data(), file.size());
    if (length < 0) {
        error = errno;
        return std::nullopt;
    }
    // readlink reports a length and adds no zero byte, so the buffer is cut to that length.
    file.resize(static_cast<std::size_t>(length));
    return file;
}

std::string SystemProcessTable::NameOf(int pid) {
    // The kernel keeps no more than 15 characters here, so a longer program name would not match
    // in full.
    auto comm = ReadPlainFile(proc_ + "/" + std::to_string(pid) + "/comm", 4096);
    std::string name = comm.value_or("");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

std::string SystemProcessTable::UserOf(int pid) {
    struct stat st {};
    // The process may have ended since it was listed; "?" then stands for its owner.
    if (::stat((proc_ + "/" + std::to_string(pid)).c_str(), &st) != 0) return "?";
    if (const passwd* user = ::getpwuid(st.st_uid)) return user->pw_name;
    return std::to_string(st.st_uid);
}

bool SystemProcessTable::HidesOthers() {
    // hidepid=1/2 (or noaccess/invisible) hides other users' processes from
    // everyone but root.
    if (::geteuid() == 0) return false;
    auto mounts = ReadPlainLines("/proc/self/mounts", 1 << 20);
    for (const auto& line : mounts.value_or(std::vector<std::string>{})) {
        const auto fields = Fields(line);
        if (fields.size() < 4 || fields[1] != proc_) continue;
        // Commas at both ends let the first and last option match as whole words: "rw,hidepid=2"
        // becomes ",rw,hidepid=2,".
        const std::string options = "," + fields[3] + ",";
        for (const char* hiding : {",hidepid=1,", ",hidepid=2,", ",hidepid=noaccess,", ",hidepid=invisible,",
                                   ",hidepid=ptraceable,", ",subset=pid,"})
            if (options.find(hiding) != std::string::npos) return true;
    }
    return false;
}

bool SystemProcessTable::SeesEveryUser() { return ::geteuid() == 0; }

Running CheckRunning(const std::string& name, const std::string& programFolder, ProcessTable& table) {
    Running result;
    // Without an installation there is no program of it to look for.
    if (programFolder.empty()) return result;
    const fs::path folder = WorkedOut(programFolder);
    const bool seesEveryUser = table.SeesEveryUser();
    result.othersUnseen = !seesEveryUser && table.HidesOthers();
    for (int pid : table.Processes()) {
        int error = 0;
        std::optional<std::string> file = table.ProgramOf(pid, error);
        if (!file) {
            // A process without a program file (a kernel thread, one that
            // ended) runs nothing; one the updater may not look at is unseen.
            if (error != EACCES && error != EPERM) continue;
            // For root a refusal does not mean another user's program went unseen, so the flag
            // keeps its value; the name is still compared below.
            result.othersUnseen = result.othersUnseen || !seesEveryUser;
            if (SameNameIgnoringCase(table.NameOf(pid), name))
                result.byNameOnly.push_back("process " + std::to_string(pid) + " of user " + table.UserOf(pid));
            continue;
        }
        // The loop goes on after a match so that `byNameOnly` and `othersUnseen` cover the whole
        // list.
        if (RunsFrom(*file, name, folder)) result.seen = true;
    }
    return result;
}

}  // namespace updater

#include "updater/RunningPrograms.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "platform/Files.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace updater {

namespace {

// The kernel adds this to the program file of a process whose file was
// deleted or replaced after it started.
constexpr std::string_view kDeletedMark = " (deleted)";

bool IsProcessNumber(const std::string& name) {
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::vector<int> ProcessesRunning(const std::string& name, const std::string& programFolder,
                                  const std::string& procFolder) {
    // Without an installation there is no program of it to look for.
    if (programFolder.empty()) return {};
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(programFolder, ec);
    if (ec) folder = programFolder;
    const std::string want = platform::UpperCase(name);
    std::vector<int> found;
    for (const auto& entry : fs::directory_iterator(procFolder, ec)) {
        const std::string pid = entry.path().filename().string();
        if (!IsProcessNumber(pid)) continue;
        const std::string process = entry.path().string();
        std::string file(4096, '\0');
        ssize_t length = ::readlink((process + "/exe").c_str(), file.data(), file.size());
        if (length < 0) {
            // Only a file the updater may not look at counts by name; a
            // process without one (a kernel thread, one that ended) does not.
            if (errno != EACCES && errno != EPERM) continue;
            auto comm = platform::ReadFileBytes(process + "/comm");
            if (!comm) continue;
            if (!comm->empty() && comm->back() == '\n') comm->pop_back();
            if (platform::UpperCase(*comm) == want) found.push_back(std::stoi(pid));
            continue;
        }
        file.resize(static_cast<std::size_t>(length));
        if (file.size() > kDeletedMark.size() && file.ends_with(kDeletedMark))
            file.resize(file.size() - kDeletedMark.size());
        fs::path program(file);
        if (platform::UpperCase(program.filename().string()) == want && program.parent_path() == folder)
            found.push_back(std::stoi(pid));
    }
    return found;
}

}  // namespace updater

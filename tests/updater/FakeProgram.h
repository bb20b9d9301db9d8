#pragma once
// A running process whose program file has a chosen name and folder: a copy
// of the system's "sleep" that waits until the test ends, then is killed.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace updatertest {

class FakeProgram {
public:
    // Runs `folder`/`name`; `environment` ("NAME=value" each) replaces the
    // test's own when given.
    FakeProgram(const std::string& folder, const std::string& name, std::vector<std::string> environment = {})
        : path_(folder + "/" + name) {
        namespace fs = std::filesystem;
        fs::create_directories(folder);
        fs::copy_file(fs::exists("/bin/sleep") ? "/bin/sleep" : "/usr/bin/sleep", path_);
        std::string seconds = "600";
        char* argv[] = {path_.data(), seconds.data(), nullptr};
        std::vector<char*> envp;
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        // posix_spawn returns once the program runs, so its process already
        // names the new file.
        if (::posix_spawn(&pid_, path_.c_str(), nullptr, nullptr, argv, environment.empty() ? environ : envp.data()) !=
            0)
            pid_ = -1;
    }
    ~FakeProgram() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    FakeProgram(const FakeProgram&) = delete;
    FakeProgram& operator=(const FakeProgram&) = delete;

    int pid() const { return pid_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    pid_t pid_ = -1;
};

}  // namespace updatertest

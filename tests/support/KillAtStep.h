#pragma once
// A kill at a chosen moment of a file change, made certain: the change runs
// in a child process whose write-fault hook ends it (as SIGKILL would: no
// clean-up, no destructors) just before the n-th step the file layer asks
// about. What the child leaves on disk is what the next start must mend.
#include <cerrno>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/WriteFaults.h"

namespace testsupport {

inline constexpr int kKilledStatus = 86;

// Runs `change` in a child killed just before step `step` (0-based). True
// when the child was killed there; false when the change finished first
// (every step has then been tried).
inline bool KilledAtStep(int step, const std::function<void()>& change) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        int calls = 0;
        platform::ScopedWriteFault kill([&](std::string_view, const std::string&) {
            if (calls++ == step) ::_exit(kKilledStatus);
            return false;
        });
        change();
        ::_exit(0);
    }
    int status = 0;
    // Only an interruption is waited out; any other failure ends the wait.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kKilledStatus;
}

}  // namespace testsupport

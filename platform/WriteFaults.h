#pragma once
// A test seam for the file layer: a test installs a hook that makes one step
// of a file change fail (as a full disk or a lost permission would), to show
// that a failure at that step loses nothing. Without a hook every step runs
// normally; the program itself never installs one.
//
//   int calls = 0;
//   platform::ScopedWriteFault fault([&](std::string_view, const std::string&) { return calls++ == 2; });
//
// The writers that ask the seam name their steps: "temporary" (writing a
// temporary copy), "backup" (keeping the old file until the change is
// complete), "journal" (recording a change in progress), "replace" (putting
// a temporary copy in place of its file), "remove" (removing a file the
// change drops), "rename" (giving a file its new name), "put back" (an old
// file taking its place again when a change is undone) and "clean up"
// (removing the kept old files and the journal of a change that is complete;
// failed, they are left for the next start to remove).
//
// A hook may also end the process at a step, to show what a crash at that
// moment leaves for the next start.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Returns true to make the step on `path` fail.
using WriteFaultHook = std::function<bool(std::string_view step, const std::string& path)>;

// Installs a hook for its own lifetime (hooks do not nest: the newest wins,
// and the previous one comes back at the end of the scope).
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFaultHook hook);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

private:
    WriteFaultHook previous_;
};

// What a writer asks before a step: true when a test wants it to fail.
bool WriteStepFails(std::string_view step, const std::string& path);

}  // namespace platform

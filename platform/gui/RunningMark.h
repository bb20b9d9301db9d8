#pragma once
// The mark a program holds while its main window is open, so that the other
// programs (the updater above all) can see it running: a lock file in the
// user's runtime folder. The lock names its process, so the mark of a
// program that died counts as gone.
#include <QLockFile>
#include <QString>
#include <memory>

namespace platform {

// "<folder>/sorvanta-<program>.lock"; `folder` defaults to the user's
// runtime folder. Empty when there is no folder.
QString RunningMarkPath(const QString& program, const QString& folder = {});

// Holds the mark of `program` ("Sorvanta", "quiz") from construction on.
// A mark a live process holds stays its own; a start waits up to
// kWaitForALookMs for it, the time another program's look takes at most.
class RunningMark {
public:
    static constexpr int kWaitForALookMs = 500;
    explicit RunningMark(const QString& program, const QString& folder = {});
    bool Held() const { return lock_ && lock_->isLocked(); }

private:
    std::unique_ptr<QLockFile> lock_;
};

// Whether a live process holds the mark of `program`.
bool IsProgramRunning(const QString& program, const QString& folder = {});

}  // namespace platform

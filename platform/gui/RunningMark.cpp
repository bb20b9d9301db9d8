#include "platform/gui/RunningMark.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString RunningMarkPath(const QString& program, const QString& folder) {
    QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    if (dir.isEmpty()) return {};
    return QDir(dir).filePath("sorvanta-" + program + ".lock");
}

RunningMark::RunningMark(const QString& program, const QString& folder) {
    QString path = RunningMarkPath(program, folder);
    if (path.isEmpty()) return;
    lock_ = std::make_unique<QLockFile>(path);
    // Never stale by age: only a dead holder frees the mark.
    lock_->setStaleLockTime(0);
    // Another program looking for the mark takes the lock for a moment
    // (IsProgramRunning): a start that meets such a look waits it out
    // rather than running without its mark for good.
    if (!lock_->tryLock(kWaitForALookMs)) lock_.reset();
}

bool IsProgramRunning(const QString& program, const QString& folder) {
    QString path = RunningMarkPath(program, folder);
    if (path.isEmpty()) return false;
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

}  // namespace platform
